// What each test of a test process starts from when many tests share the
// process: the test binaries' main calls this before every test.
#pragma once

namespace gui {

// Gives the next test the input and seams a fresh test process has: every
// test seam of the program back to its real behaviour (clock, sleeping,
// modifier keys, pointer, frame observers, file chooser, desktop opener) and,
// once GTK+ runs, no queued input and the pointer at the centre of the
// screen, where a new X server puts it. So the tests of one process never
// see each other's pointer, keys or seams.
void ResetInputAndSeams();

}  // namespace gui
