// The Animate menu.
#include "shell/AnimateMenu.h"

void DoAnimateMenu2(int32_t) {
  // Seam: filled by the Animate menu work.
}
