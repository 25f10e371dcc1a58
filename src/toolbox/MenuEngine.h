// The menu engine: a classic toolbox menu model over GTK+ menus. A menu is
// named by a small numeric menu id and its items by their 1-based index; every
// menu, submenu, item and separator carries a command id, a name and an
// application string. The engine keeps its records and the GTK+ widgets in
// step; when the user chooses an item it calls the menu bar's select callback
// with the item's command id, name and application string.
//
// A click on a check item never changes its mark by itself: the mark always
// shows what the program last set with MBMenuCheckItem.
//
// The menu bar and the look-ups by command id are in MenuBar.h. This header
// does not include GTK+; widgets are held through opaque pointers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolbox/DifferenceTree.h"
#include "toolbox/ErrorCodes.h"
#include "toolbox/Str255.h"

struct _GtkWidget;
struct _GtkAccelGroup;

// 0 means append, or none, in every id and index argument.
inline constexpr int32_t kMBAppendMenuID = 0;
inline constexpr int32_t kMBAppendItemIndex = 0;
inline constexpr int32_t kMBAppendItemCmdID = 0;
inline constexpr int32_t kMBNoItemCmdID = 0;
inline constexpr int32_t kMBMaxMenuID = 32767;

enum MenuType : int32_t {
  eMenuTypePopUp = 0,
  eMenuTypeContext = 1,
  eMenuTypeWindow = 2,
  eMenuTypeTop = 3,  // menus of a top menu bar: the only kind the program uses
};

// Allocator of menu ids, one per program.
struct MenuAdmin {
  int32_t maFirstID = 0;
  int32_t maLastID = 0;             // highest id handed out so far, 0 = none
  std::vector<int32_t> maFreeIDs;   // ids given back, reused last in first out
};

struct MenuBar;
struct MenuRecord;
struct MenuItemRecord;
using MenuBarPtr = MenuBar*;
using MenuPtr = MenuRecord*;
using MenuItemPtr = MenuItemRecord*;
using MenuItemsPtr = DiffTree*;  // an item tree: mrMainItems or some miSubItems

// The application string of a menu or item: a text of any length (a document
// name for the documentation items, a value text for the fractal items).
using MBAppString = std::string;

// Unused by the program; carried for the toolbox signature.
using MenuDefProcPtr = void*;

// One main menu, an element of its bar's menu tree.
struct MenuRecord {
  MenuBarPtr mrMenuBarPtr = nullptr;
  MenuType mrMenuType = eMenuTypeTop;
  bool mrIsEnabledFlag = false;  // true once the menu is in the bar
  bool mrIsHiddenFlag = false;
  int32_t mrMainMenuID = 0;
  _GtkWidget* mrMainMenuRef = nullptr;      // the GtkMenu holding the items
  _GtkWidget* mrMainMenuItemRef = nullptr;  // the GtkMenuItem showing the title
  _GtkAccelGroup* mrAccelGroup = nullptr;   // the bar's accel group (referenced)
  Str255 mrMenuTitle;
  void* mrMainMenuRefCon = nullptr;
  int32_t mrMainCmdID = 0;
  MBAppString mrMainAppStr;
  OSErr mrMainMenuErr = 0;  // result of obtaining the menu id
  DiffTree mrMainItems;     // MenuItemRecord by index
  bool mrIsInHilite = false;
};

// One item, separator or submenu entry, an element of its menu's item tree.
struct MenuItemRecord {
  MenuPtr miMenuPtr = nullptr;           // the main menu, also for items of submenus
  int32_t miParentMenuID = 0;            // menu id of the menu that contains the item
  _GtkWidget* miParentMenuRef = nullptr; // that menu's GtkMenu
  _GtkWidget* miItemRef = nullptr;       // the item's own GtkMenuItem
  int32_t miCmdID = 0;
  MBAppString miAppStr;
  Str255 miName;  // the label as given, Mac Roman
  int32_t miCommandModifiers = 0;
  char miCommandKey = 0;  // 0 = no key equivalent
  char miCommandKeyUpperCase = 0;
  char miCommandKeyLowerCase = 0;
  bool miGtkActivateBug = false;  // re-entrance guard of the toggle handler
  bool miCanCheckFlag = false;    // the widget is a check menu item
  bool miIsEnabledFlag = false;
  bool miIsCheckedFlag = false;   // the check state the program has set
  bool miIsSubMenuFlag = false;
  int32_t miSubMenuID = 0;
  _GtkWidget* miSubMenuRef = nullptr;
  DiffTree miSubItems;  // the submenu's items by index (empty for plain items)
  // Where the record sits: the item tree that holds it and the submenu entry
  // that owns that tree (nil when it is the main menu's tree).
  MenuItemsPtr miParentItems = nullptr;
  MenuItemPtr miParentEntry = nullptr;
};

// Menu ids.
void MBMenuAdminInit(MenuAdmin& admin, int32_t firstID);
OSErr MBMenuAdminNewID(MenuAdmin& admin, int32_t& newID);
// Gives an id back. Id 0, ids never handed out and ids already given back
// are ignored, so that no two menus can ever share an id.
void MBMenuAdminRecycleID(MenuAdmin& admin, int32_t id);

// Fills a fresh menu record and obtains its menu id (also in mrMainMenuErr).
OSErr MBMenuInit(MenuAdmin& admin, MenuRecord& menu, MenuBarPtr bar, MenuType type,
                 MenuDefProcPtr defProc, void* refCon, int32_t cmdID, const MBAppString& appStr,
                 int32_t& mainMenuID);

// Creates a GtkMenu and, for a top menu without a given title item, the item
// that shows the title.
OSErr MBNewMenu(int32_t menuID, void* refCon, MenuType type, const Str255& title,
                _GtkWidget*& titleItem, _GtkWidget*& gtkMenu);

// Creates the widget of an item: a plain or check item, or a separator for
// the label "-". With a record, "activate" (and "toggled" for check items)
// are connected to the engine's handlers.
OSErr MBNewMenuItemRef(const Str255& label, bool canCheck, _GtkWidget*& widget, MenuItemPtr item);

// Locates a menu or submenu of a main menu by menu id.
OSErr MBGetMenu(MenuRecord& menu, int32_t menuID, _GtkWidget*& gtkMenu, _GtkWidget*& entryWidget,
                MenuItemsPtr& items, int32_t& mainIndex);
OSErr MBMenuGetMenu(MenuRecord& menu, int32_t menuID, MenuItemsPtr& items, int32_t& mainIndex);

OSErr MBMenuAddItem(MenuRecord& menu, int32_t menuID, int32_t beforeIndex, const Str255& label,
                    bool enabled, bool checked, char key, int16_t modifiers, int32_t cmdID,
                    const MBAppString& appStr);
OSErr MBMenuAddLine(MenuRecord& menu, int32_t menuID, int32_t beforeIndex, int32_t cmdID);
OSErr MBMenuAddSubMenu(MenuAdmin& admin, MenuRecord& menu, int32_t menuID, int32_t beforeIndex,
                       const Str255& label, bool enabled, bool checked, int32_t cmdID,
                       const MBAppString& appStr, int32_t& newSubMenuID);
OSErr MBMenuDeleteItem(MenuAdmin& admin, MenuRecord& menu, int32_t menuID, int32_t index);
OSErr MBMenuCheckItem(MenuRecord& menu, int32_t menuID, int32_t index, bool checked);
OSErr MBMenuEnableItem(MenuRecord& menu, int32_t menuID, int32_t index, bool enabled);
OSErr MBMenuSetItemStr(MenuRecord& menu, int32_t menuID, int32_t index, const Str255& label);
OSErr MBMainMenuSetMenuStr(MenuRecord& menu, const Str255& title);
OSErr MBMainMenuEnableMenu(MenuRecord& menu, bool enabled);
// Destroys a main menu's items and widgets and gives its menu id back.
OSErr MBMenuDone(MenuAdmin& admin, MenuRecord& menu);

// The same per-item state changes on a record already found (the look-ups by
// command id use these).
OSErr MBMenuItemCheck(MenuItemRecord& item, bool checked);
OSErr MBMenuItemEnable(MenuItemRecord& item, bool enabled);
OSErr MBMenuItemSetStr(MenuItemRecord& item, const Str255& label);

// Signal handlers of the item widgets ("activate" and "toggled").
void MBMenuItemSelectCallback(_GtkWidget* widget, MenuItemPtr item);
void MBMenuItemToggleCallback(_GtkWidget* widget, MenuItemPtr item);

// Key value = the character's code; modifier mask = the modifiers sign-extended
// plus Control. A key equivalent stands for the command key with its letter,
// and on this desktop Control plays the command key's part: the menus answer
// Ctrl+letter (Shift+Ctrl+letter for the equivalents with Shift) and show it so
// beside the labels, while a bare letter typed into the window stays a key.
void MBGetGtkAccelarator(char key, int16_t modifiers, uint32_t& gtkKey, int32_t& gtkModifiers);
