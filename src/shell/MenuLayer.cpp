// The application's menu layer over the toolbox menu bar.
#include "shell/MenuLayer.h"

#include "math/MyMenuCmds.h"
#include "shell/CommandDispatch.h"
#include "shell/CurveAndConformalMapMenus.h"
#include "shell/FractalMenus.h"
#include "shell/GeneralMenus.h"
#include "shell/PolyhedraODEAndWaveMenus.h"
#include "shell/SurfacesMenu.h"
#include "toolbox/Windows.h"

// ---- menus and items

OSErr XAppendMainMenu(const Str255& title, int32_t menuCmdID) {
  // The engine fills in the new menu's pointer and id, but both are dropped here. Callers get only
  // the error code and reach the menu later through menuCmdID.
  MenuPtr menu = nullptr;
  int32_t newMenuID = 0;
  return MBMenuBarAddMainMenu(gMenuAdmin, gMenuBar, kMBAppendMenuID, title, kNoMenuDefProc, kNoMenuRefCon, menuCmdID,
                              kNoAppStr, kNoMenuWidth, menu, newMenuID);
}

// Places a main menu ahead of the one whose command id is beforeMenuCmdID. The engine's add call
// wants a menu id for the position, so the command id is translated first.
OSErr XAddMainMenu(const Str255& title, int32_t beforeMenuCmdID, int32_t menuCmdID) {
  int32_t beforeMenuID = kMBAppendMenuID;
  MenuPtr before = nullptr;
  int32_t index = 0;
  // An anchor of kNoCmdID, or one that is not on the bar, leaves beforeMenuID at kMBAppendMenuID.
  // The menu is then added as XAppendMainMenu would add it, and the missing anchor is not reported
  // as an error.
  if (beforeMenuCmdID != kNoCmdID && MBMenuBarGetMainMenuByCmdID(gMenuBar, beforeMenuCmdID, before, index))
    beforeMenuID = before->mrMainMenuID;
  MenuPtr menu = nullptr;
  int32_t newMenuID = 0;
  return MBMenuBarAddMainMenu(gMenuAdmin, gMenuBar, beforeMenuID, title, kNoMenuDefProc, kNoMenuRefCon, menuCmdID,
                              kNoAppStr, kNoMenuWidth, menu, newMenuID);
}

OSErr XAppendSubMenu(int32_t parentMenuCmdID, const Str255& label, bool enabled, bool checked,
                     int32_t subMenuCmdID) {
  // The two kNoCmdID arguments name no neighbouring item, so the submenu has no anchor within its
  // parent. gMenuAdmin goes along here, as in the calls that add or delete main menus; adding a
  // plain item or a line takes only gMenuBar.
  return MBMenuBarAddSubMenuByCmdID(gMenuAdmin, gMenuBar, parentMenuCmdID, kNoCmdID, kNoCmdID, label, enabled,
                                    checked, subMenuCmdID, kNoAppStr);
}

OSErr XAppendMenuItem(int32_t menuCmdID, const Str255& label, bool enabled, bool checked, char key,
                      int16_t modifiers, const MBAppString& appStr, int32_t itemCmdID) {
  return MBMenuBarAddItemByCmdID(gMenuBar, menuCmdID, kNoCmdID, kNoCmdID, label, enabled, checked, key, modifiers,
                                 itemCmdID, appStr);
}

// The icon id parameter is unnamed and ignored: the result is the same item that XAppendMenuItem
// makes from the other arguments.
OSErr XAppendIconMenuItem(int32_t menuCmdID, const Str255& label, bool enabled, bool checked, char key,
                          int16_t modifiers, int32_t, const MBAppString& appStr, int32_t itemCmdID) {
  return XAppendMenuItem(menuCmdID, label, enabled, checked, key, modifiers, appStr, itemCmdID);
}

OSErr XAddMenuItemAfter(int32_t menuCmdID, int32_t afterCmdID, const Str255& label, bool enabled, bool checked,
                        char key, int16_t modifiers, const MBAppString& appStr, int32_t itemCmdID) {
  // The second of the two position arguments carries the anchor, the item the new one follows.
  // XAppendMenuItem passes kNoCmdID in both places.
  return MBMenuBarAddItemByCmdID(gMenuBar, menuCmdID, kNoCmdID, afterCmdID, label, enabled, checked, key, modifiers,
                                 itemCmdID, appStr);
}

OSErr XAppendSimpleMenuItem(int32_t menuCmdID, const Str255& label, bool enabled, int32_t itemCmdID) {
  return XAppendMenuItem(menuCmdID, label, enabled, kNoCheckMark, kNoCommandChar, kNoModifiers, kNoAppStr, itemCmdID);
}

OSErr XAppendMenuLine(int32_t menuCmdID, int32_t lineCmdID) {
  return MBMenuBarAddLineByCmdID(gMenuBar, menuCmdID, kNoCmdID, kNoCmdID, lineCmdID);
}

// Can be called repeatedly for the same itemCmdID without making duplicates. An item already there
// keeps its label, string and place, since the arguments for them are used only when it has to be
// inserted.
OSErr XFindOrInsertItemAfter(int32_t menuCmdID, int32_t afterCmdID, int32_t itemCmdID, const Str255& label,
                             const MBAppString& appStr) {
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  // The lookup covers the whole bar, not just menuCmdID, so an item with this id in another menu
  // also counts as present and gives 0. A lookup that succeeds but yields no item does not count.
  if (MBMenuBarLookUpCmdID(gMenuBar, itemCmdID, menu, item) && item != nullptr) return 0;
  return XAddMenuItemAfter(menuCmdID, afterCmdID, label, kEnable, kNoCheckMark, kNoCommandChar, kNoModifiers, appStr,
                           itemCmdID);
}

OSErr XSetMenuEnable(int32_t cmdID, bool enabled) { return MBMenuBarEnableByCmdID(gMenuBar, cmdID, enabled); }
OSErr XEnableMenuItem(int32_t cmdID) { return XSetMenuEnable(cmdID, true); }
OSErr XDisableMenuItem(int32_t cmdID) { return XSetMenuEnable(cmdID, false); }

OSErr XCheckMenuItem(int32_t itemCmdID, bool checked) {
  return MBMenuBarCheckItemByCmdID(gMenuBar, itemCmdID, checked);
}

OSErr XSetMenuItemStr(int32_t cmdID, const Str255& label) { return MBMenuBarSetStrByCmdID(gMenuBar, cmdID, label); }

OSErr XDeleteMenuItem(int32_t itemCmdID) { return MBMenuBarDeleteItemByCmdID(gMenuAdmin, gMenuBar, itemCmdID); }

OSErr XShrinkMenuByCmdID(int32_t menuCmdID, int32_t keepCmdID) {
  return MBMenuBarShrinkMenuByCmdID(gMenuAdmin, gMenuBar, menuCmdID, keepCmdID);
}

// Uses the same test as XFindOrInsertItemAfter: the id must be found and must lead to an item.
bool XMenuItemExists(int32_t itemCmdID) {
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  return MBMenuBarLookUpCmdID(gMenuBar, itemCmdID, menu, item) && item != nullptr;
}

int32_t XCountMenuItems(int32_t menuCmdID) {
  int32_t count = 0;
  // An engine error is turned into a count of 0, so a caller cannot tell a menu that could not be
  // counted from an empty one.
  if (MBMenuBarCountMenuItemsByCmdID(gMenuBar, menuCmdID, count) != 0) return 0;
  return count;
}

OSErr XIterateMenuItems(int32_t menuCmdID, const MBMenuItemFunction& function) {
  return MBMenuBarIterateMenuItemsByCmdID(gMenuBar, menuCmdID, function);
}

OSErr XDeleteMainMenu(int32_t menuCmdID, bool redraw) {
  return MBMenuBarDeleteMainMenuByCmdID(gMenuAdmin, gMenuBar, menuCmdID, redraw);
}

// Looks an item up by its text and gives back the command ids of the item, its parent menu and its
// main menu. The outputs are cleared first, so after a false result they hold 0 or an empty string
// and nothing left from an earlier call.
bool XFindItemByName(const Str255& itemName, int32_t& parentMenuCmdID, int32_t& itemCmdID, MBAppString& appStr,
                     int32_t& mainMenuCmdID) {
  MenuPtr mainMenu = nullptr;
  int32_t mainIndex = 0;
  int32_t parentMenuID = 0;
  MenuItemsPtr parentItems = nullptr;
  MenuItemPtr item = nullptr;
  int32_t itemIndex = 0;
  parentMenuCmdID = 0;
  itemCmdID = 0;
  appStr.clear();
  mainMenuCmdID = 0;
  if (!MBMenuBarFindItemByName(gMenuBar, itemName, mainMenu, mainIndex, parentMenuID, parentMenuCmdID, parentItems,
                               item, itemIndex)) {
    // parentMenuCmdID is handed straight to the engine as an output, so it is cleared again in
    // case the failed search wrote to it.
    parentMenuCmdID = 0;
    return false;
  }
  itemCmdID = item->miCmdID;
  appStr = item->miAppStr;
  mainMenuCmdID = mainMenu->mrMainCmdID;
  return true;
}

bool XFindItemByCmdID(int32_t itemCmdID, int32_t& parentMenuCmdID, Str255& itemName, MBAppString& appStr) {
  MenuPtr mainMenu = nullptr;
  int32_t mainIndex = 0;
  int32_t parentMenuID = 0;
  MenuItemsPtr parentItems = nullptr;
  int32_t menuID = 0;
  MenuItemsPtr items = nullptr;
  MenuItemPtr item = nullptr;
  int32_t itemIndex = 0;
  parentMenuCmdID = 0;
  itemName.Clear();
  appStr.clear();
  // A match without an item is treated as a failure too, because the name and string below are
  // read from the item. The parent id may already be filled in by then, hence the second reset.
  if (!MBMenuBarFindByCmdID(gMenuBar, itemCmdID, mainMenu, mainIndex, parentMenuID, parentMenuCmdID, parentItems,
                            menuID, items, item, itemIndex) ||
      item == nullptr) {
    parentMenuCmdID = 0;
    return false;
  }
  itemName = item->miName;
  appStr = item->miAppStr;
  return true;
}

// Goes the other way from the command id lookups: it takes a menu id and an item's index in that
// menu and gives the item's command id, name and string.
bool XFindMenu(int32_t menuID, int32_t itemIndex, int32_t& itemCmdID, Str255& itemName, MBAppString& appStr) {
  MenuPtr mainMenu = nullptr;
  MenuItemsPtr items = nullptr;
  MenuItemPtr item = nullptr;
  itemCmdID = 0;
  itemName.Clear();
  appStr.clear();
  if (!MBMenuBarFindMenu(gMenuBar, menuID, itemIndex, mainMenu, items, item)) return false;
  itemCmdID = item->miCmdID;
  itemName = item->miName;
  appStr = item->miAppStr;
  return true;
}

void XDrawMenuBar() { MBMenuBarDraw(gMenuBar, nullptr); }

void XDeHiliteMenuBar() { MBMenuBarDehilite(gMenuBar); }

void XAddMenuBarToWindow(xWindow* window) {
  // The wrapper can exist without a window reference, so both are checked before the cast. The
  // cast relies on fxWindowRef really pointing to a GTK window.
  if (window != nullptr && window->fxWindowRef != nullptr)
    MBMenuBarAddToWindow(gMenuBar, reinterpret_cast<_GtkWindow*>(window->fxWindowRef));
}

void XAddMenuBarToWindow(_GtkWindow* window) {
  if (window != nullptr) MBMenuBarAddToWindow(gMenuBar, window);
}

// Adds nothing and reports success, so that the chain in XSetupDefaultMenus goes on to the File
// menu.
OSErr XAddAppleMenu() { return 0; }

// ---- set-up

OSErr XSetupMenuBar() {
  const OSErr err = MBTopMenuBarCreate(gMenuBar);
  // The callback is set whatever the creation returned; the caller gets the creation's code.
  MBMenuBarSetCallbacks(gMenuBar, DoMenuEvent2, nullptr);
  return err;
}

OSErr XSetupDefaultMenus(const std::string& documentsFolderPath) {
  OSErr err = XAddAppleMenu();
  // Each step runs only while err is still 0. If XAddEditMenu returned -50, for example,
  // Categories and all later menus would be skipped and -50 returned, with the File menu left in
  // place.
  if (err == 0) err = XAddFileMenu();
  if (err == 0) err = XAddEditMenu();
  if (err == 0) err = XAddCategoriesMenu();
  if (err == 0) err = XAddSurfacesMenu();
  if (err == 0) err = XAddDocumentationMenu(documentsFolderPath);
  if (err == 0) err = XAddActionMenu();
  if (err == 0) err = XAddSettingsMenu();
  if (err == 0) err = XAddViewMenu();
  if (err == 0) err = XAddAnimateMenu();
  return err;
}

// Only picks the builder for the id and passes on its code. It deletes no menu itself;
// XDeleteMainMenu is the routine for taking one off the bar.
OSErr XAddCategoryMenu(int32_t menuCmdID) {
  switch (menuCmdID) {
    case kCmdSurfacesMenu: return XAddSurfacesMenu();
    case kCmdPlanarCurvesMenu: return XAddPlanarCurvesMenu();
    case kCmdSpaceCurvesMenu: return XAddSpaceCurvesMenu();
    case kCmdConformalMapsMenu: return XAddConformalMapsMenu();
    case kCmdPolyhedraMenu: return XAddPolyhedraMenu();
    case kCmdODE3D_1stOrderMenu: return XAddODE3D_1stOrderMenu();
    case kCmdODE2D_1stOrderMenu: return XAddODE2D_1stOrderMenu();
    case kCmdCentralForceMenu: return XAddCentralForceMenu();
    case kCmdODE1D_2ndOrderMenu: return XAddODE1D_2ndOrderMenu();
    case kCmdODE2D_2ndOrderMenu: return XAddODE2D_2ndOrderMenu();
    case kCmdODE3D_2ndOrderMenu: return XAddODE3D_2ndOrderMenu();
    case kCmdODE1D_1stOrderMenu: return XAddODE1D_1stOrderMenu();
    case kCmdLatticeModelsMenu: return XAddLatticeModelsMenu();
    case kCmdWavesMenu: return XAddWavesMenu();
    case kCmdFractalsMenu: return XAddFractalsAndChaosMenu();
    // An unlisted id reaches no builder, so the bar stays as it was.
    default: return kMBBadParameter;
  }
}
