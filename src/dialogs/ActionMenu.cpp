// The Action menu: its handler and its rebuild after each command.
#include "dialogs/ActionMenu.h"

void DoActionMenu2(int32_t) {
  // Seam: filled by the dialogs and Action menu work.
}

void DoActionMenuUpdate2(int16_t) {
  // Seam: filled by the dialogs and Action menu work.
}
