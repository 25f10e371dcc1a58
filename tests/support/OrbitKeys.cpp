/*
 * Both functions change the input queue first, then reread the orbit's pending key, even after a
 * failed send.
 */
#include "support/OrbitKeys.h"

#include "ode/ODEOrbitFrame.h"
#include "support/GuiFixture.h"

namespace gui {

bool QueueOrbitKey(unsigned keyval) {
  const bool sent = QueueKey(keyval);
  RereadPendingOrbitKey();
  return sent;
}

void DropQueuedOrbitInput() {
  DropQueuedInput();
  RereadPendingOrbitKey();
}

}  // namespace gui
