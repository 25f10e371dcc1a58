// The View menu and the viewing modes.
#include "shell/ViewMenu.h"

void DoViewMenu2(int32_t, const Str255&) {
  // Seam: filled by the View menu work.
}

void SwitchToColorViewing() {
  // Seam: filled by the View menu work.
}

void SwitchToTwoSidedViewing() {
  // Seam: filled by the View menu work.
}
