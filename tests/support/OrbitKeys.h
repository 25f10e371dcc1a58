// Keys for the ODE orbits, which read a pending key of their own besides the
// polled input: both are read again after every queued or dropped event.
#pragma once

namespace gui {

// Queues a press of keyval for the graphics window; false when it could not
// be sent.
bool QueueOrbitKey(unsigned keyval);
// Takes every queued input event and forgets the orbit's pending key.
void DropQueuedOrbitInput();

}  // namespace gui
