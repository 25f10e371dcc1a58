// The menus' state after every command: enabling, check marks and changing
// texts recomputed from the program-wide state, never stored in the widgets.
//
// Seam: the command dispatcher calls DoUpdateMenus after every command; the
// menu-state work fills its body.
#pragma once

void DoUpdateMenus();

// Checks the current category's item in the Category menu (start-up).
void XUpdateCategoryMenu();
