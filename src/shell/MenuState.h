// The menus' state after every command: enabling, check marks and changing
// texts recomputed from the program-wide state, never stored in the widgets.
//
// DoUpdateMenus is called by the command dispatcher after every command. The
// per-menu routines are a seam that the menu-state work fills; the update's
// frame (skipped while an input window shows, the bar shown at the end) is
// here.
#pragma once

// Nothing while an input window shows; otherwise XUpdateMenus with whether
// Alt is held.
void DoUpdateMenus();
// The whole update: every menu's routine in order, then the bar is shown.
void XUpdateMenus(bool theOptionKeyFlag);

// Checks the current category's item in the Category menu (start-up).
void XUpdateCategoryMenu();
