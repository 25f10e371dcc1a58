#include "support/PointWaitInput.h"

#include "toolbox/EventQueue.h"

namespace gui {

bool QueuePointWaitInput(GdkDrawable* pane, const PointWaitInput& input) {
  bool sent = true;
  if (input.keyval != 0) {
    sent = SendKeyPressForTesting(pane, input.keyval, input.state);
  } else {
    sent = SendKeyForTesting(pane, false, GDK_Return, 0) && SendKeyForTesting(pane, false, GDK_a, 0) &&
           SendButtonForTesting(pane, true, 1, 0) && SendButtonForTesting(pane, false, 1, GDK_BUTTON1_MASK);
  }
  gdk_display_sync(gdk_display_get_default());
  return sent;
}

}  // namespace gui
