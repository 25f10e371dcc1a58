// The application's menu layer: the program's one menu bar and menu-id
// administration, and the short routines through which the rest of the
// program names menus and items by command id. It also builds the menu bar at
// start-up, inserts the current category's object menu and attaches the bar
// to the graphics window.
//
// Start-up calls XSetupMenuBar, then XSetupDefaultMenus, and once the graphics
// window exists XAddMenuBarToWindow. Every routine returns the menu engine's
// code (0 success, -50, 12 or a tree code) unless stated.
#pragma once

#include <cstdint>
#include <string>

#include "toolbox/MenuBar.h"
#include "toolbox/MenuEngine.h"
#include "toolbox/Str255.h"

struct _GtkWindow;
class xWindow;

inline constexpr int32_t kFirstMenuID = 1;

// The unit's start state: MBMenuAdminInit(gMenuAdmin, kFirstMenuID) and
// MBTopMenuBarInit(gMenuBar).
inline MenuAdmin gMenuAdmin{kFirstMenuID, 0, {}};
inline MenuBar gMenuBar;

// Constants of the menu definitions.
inline constexpr bool kEnable = true;
inline constexpr bool kDisable = false;
inline constexpr bool kNoCheckMark = false;
inline constexpr char kNoCommandChar = 0;
inline constexpr int16_t kNoModifiers = 0;
inline const MBAppString kNoAppStr;
inline constexpr int32_t kNoCmdID = 0;
inline constexpr MenuDefProcPtr kNoMenuDefProc = nullptr;
inline constexpr void* kNoMenuRefCon = nullptr;
inline constexpr int32_t kNoMenuWidth = 0;

// ---- menus and items (all on gMenuBar / gMenuAdmin)
OSErr XAppendMainMenu(const Str255& title, int32_t menuCmdID);
OSErr XAddMainMenu(const Str255& title, int32_t beforeMenuCmdID, int32_t menuCmdID);
OSErr XAppendSubMenu(int32_t parentMenuCmdID, const Str255& label, bool enabled, bool checked, int32_t subMenuCmdID);
OSErr XAppendMenuItem(int32_t menuCmdID, const Str255& label, bool enabled, bool checked, char key,
                      int16_t modifiers, const MBAppString& appStr, int32_t itemCmdID);
OSErr XAppendIconMenuItem(int32_t menuCmdID, const Str255& label, bool enabled, bool checked, char key,
                          int16_t modifiers, int32_t iconID, const MBAppString& appStr, int32_t itemCmdID);
OSErr XAddMenuItemAfter(int32_t menuCmdID, int32_t afterCmdID, const Str255& label, bool enabled, bool checked,
                        char key, int16_t modifiers, const MBAppString& appStr, int32_t itemCmdID);
OSErr XAppendSimpleMenuItem(int32_t menuCmdID, const Str255& label, bool enabled, int32_t itemCmdID);
OSErr XAppendMenuLine(int32_t menuCmdID, int32_t lineCmdID);
OSErr XFindOrInsertItemAfter(int32_t menuCmdID, int32_t afterCmdID, int32_t itemCmdID, const Str255& label,
                             const MBAppString& appStr);
OSErr XSetMenuEnable(int32_t cmdID, bool enabled);
OSErr XEnableMenuItem(int32_t cmdID);
OSErr XDisableMenuItem(int32_t cmdID);
OSErr XCheckMenuItem(int32_t itemCmdID, bool checked);
OSErr XSetMenuItemStr(int32_t cmdID, const Str255& label);
OSErr XDeleteMenuItem(int32_t itemCmdID);
OSErr XShrinkMenuByCmdID(int32_t menuCmdID, int32_t keepCmdID);
bool XMenuItemExists(int32_t itemCmdID);
int32_t XCountMenuItems(int32_t menuCmdID);
OSErr XIterateMenuItems(int32_t menuCmdID, const MBMenuItemFunction& function);
OSErr XDeleteMainMenu(int32_t menuCmdID, bool redraw);
bool XFindItemByName(const Str255& itemName, int32_t& parentMenuCmdID, int32_t& itemCmdID, MBAppString& appStr,
                     int32_t& mainMenuCmdID);
bool XFindItemByCmdID(int32_t itemCmdID, int32_t& parentMenuCmdID, Str255& itemName, MBAppString& appStr);
bool XFindMenu(int32_t menuID, int32_t itemIndex, int32_t& itemCmdID, Str255& itemName, MBAppString& appStr);
void XDrawMenuBar();
void XDeHiliteMenuBar();
// Packs the bar at the top of the window (nothing for a nil window).
void XAddMenuBarToWindow(xWindow* window);
void XAddMenuBarToWindow(_GtkWindow* window);
OSErr XAddAppleMenu();

// ---- set-up
// Creates the bar with DoMenuEvent2 as its select callback.
OSErr XSetupMenuBar();
// Apple (adds nothing), File, Edit, Category, Surfaces, Documentation,
// Action, Settings, View, Animate; stops at the first failing menu.
OSErr XSetupDefaultMenus(const std::string& documentsFolderPath);
// Builds the object menu with that menu command id before Documentation;
// -50 for any other id.
OSErr XAddCategoryMenu(int32_t menuCmdID);
