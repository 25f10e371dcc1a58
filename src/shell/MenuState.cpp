// The menus' state after every command.
#include "shell/MenuState.h"

void DoUpdateMenus() {
  // Seam: filled by the menu-state work (nothing while an input window shows;
  // otherwise every enable, check mark and label from the current state).
}

void XUpdateCategoryMenu() {
  // Seam: filled by the menu-state work (check mark on the item of the
  // current category in the Category menu).
}
