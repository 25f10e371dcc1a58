// The menus' state after every command.
#include "shell/MenuState.h"

#include "shell/InputWindows.h"
#include "shell/MenuLayer.h"
#include "toolbox/Polling.h"

void DoUpdateMenus() {
  if (AnInputWindowShows) return;
  XUpdateMenus(OptionIsPressed());
}

void XUpdateMenus(bool) {
  // Seam: the menu-state work adds here, in order, the routines of the File,
  // Edit, Category and ODE menus, the current object menu, Documentation,
  // Action, View, Settings, Animate and their submenus.
  XDrawMenuBar();
}

void XUpdateCategoryMenu() {
  // Seam: filled by the menu-state work (check mark on the item of the
  // current category in the Category menu).
}
