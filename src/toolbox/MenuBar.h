// The menu bar: the main menus of a window in bar order, the GtkMenuBar and
// its accel group, the program's select callback, and every operation on
// menus and items named by command id (find, add before or after another
// item, add separators and submenus, delete, shrink, check, enable, rename,
// count, iterate).
//
// Command ids are looked up through an index kept beside the menus, so that
// finding, enabling, checking and renaming an item by its id takes constant
// time; the index answers exactly what a walk of the menus in bar order,
// depth first, would answer (the first item carrying the id).
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "toolbox/MenuEngine.h"
#include "toolbox/Rects.h"

struct _GtkWindow;

using MBItemSelectCallback = void (*)(int32_t cmdID, const Str255& itemName, const MBAppString& appStr);
using MBMenuBarUpdateCallback = void (*)(MenuBarPtr bar);

struct MenuBar {
  MenuType mbrMenuType = eMenuTypeTop;
  bool mbrIsEnabledFlag = false;  // true once the widgets exist
  bool mbrIsHiddenFlag = false;
  Rect mbrBounds{};
  int32_t mbrWidthOffs = 0;
  _GtkWidget* mbrMenuBarRef = nullptr;
  _GtkAccelGroup* mbrAccelGroup = nullptr;
  MBItemSelectCallback mbrSelectCallback = nullptr;
  MBMenuBarUpdateCallback mbrMenuBarUpdateCallback = nullptr;
  bool mbrInUpdateCallback = false;
  DiffTree mbrMenus{nullptr, 0, kDiffTreeElementOffset + static_cast<int32_t>(sizeof(MenuRecord))};  // by index

  // Command id -> the first menu or item carrying it, in bar and depth-first
  // order. Rebuilt from the menus when it has been invalidated.
  struct CmdIndexEntry {
    MenuPtr menu = nullptr;      // the main menu
    MenuItemPtr item = nullptr;  // nil when the id is the main menu's own
  };
  std::unordered_map<int32_t, CmdIndexEntry> mbrCmdIndex;
  bool mbrCmdIndexValid = true;
};

using MBMenuItemFunction = std::function<OSErr(MenuItemPtr item)>;

// ---- the bar
void MBTopMenuBarInit(MenuBar& bar);
OSErr MBTopMenuBarCreate(MenuBar& bar);
void MBMenuBarSetCallbacks(MenuBar& bar, MBItemSelectCallback select, MBMenuBarUpdateCallback update);
int MBMenuBarOpenCallback(_GtkWidget* widget, void* event, MenuBarPtr bar);
// Packs the bar at the top of the window and attaches the bar's accel group,
// so that the window answers the items' key equivalents.
void MBMenuBarAddToWindow(MenuBar& bar, _GtkWindow* window);
void MBMenuBarDraw(MenuBar& bar, const Rect* area);
void MBMenuBarDehilite(MenuBar& bar);

// ---- main menus
OSErr MBMenuBarAddMainMenu(MenuAdmin& admin, MenuBar& bar, int32_t beforeMenuID, const Str255& title,
                           MenuDefProcPtr defProc, void* refCon, int32_t cmdID, const MBAppString& appStr,
                           int32_t windowMenuWidth, MenuPtr& menu, int32_t& newMenuID);
OSErr MBMenuBarDeleteMainMenuByCmdID(MenuAdmin& admin, MenuBar& bar, int32_t cmdID, bool redraw);
bool MBMenuBarFindMainMenu(MenuBar& bar, int32_t menuID, MenuPtr& menu, int32_t& index);
bool MBMenuBarGetMainMenuByCmdID(MenuBar& bar, int32_t cmdID, MenuPtr& menu, int32_t& index);

// ---- look-ups
bool MBMenuBarFindByCmdID(MenuBar& bar, int32_t cmdID, MenuPtr& mainMenu, int32_t& mainIndex,
                          int32_t& parentMenuID, int32_t& parentCmdID, MenuItemsPtr& parentItems,
                          int32_t& menuID, MenuItemsPtr& items, MenuItemPtr& item, int32_t& itemIndex);
bool MBMenuBarFindItemByName(MenuBar& bar, const Str255& name, MenuPtr& mainMenu, int32_t& mainIndex,
                             int32_t& parentMenuID, int32_t& parentCmdID, MenuItemsPtr& parentItems,
                             MenuItemPtr& item, int32_t& itemIndex);
bool MBMenuBarFindMenu(MenuBar& bar, int32_t menuID, int32_t itemIndex, MenuPtr& mainMenu,
                       MenuItemsPtr& items, MenuItemPtr& item);
OSErr MBMenuBarGetMenuByCmdID(MenuBar& bar, int32_t cmdID, MenuPtr& mainMenu, int32_t& parentMenuID,
                              int32_t& parentCmdID, int32_t& menuID);
OSErr MBMenuBarGetCmdMenuAndBeforeCmdItem(MenuBar& bar, int32_t menuCmdID, MenuPtr& mainMenu,
                                          int32_t& menuID, int32_t beforeCmdID, int32_t afterCmdID,
                                          int32_t& beforeIndex);

// The first menu or item with the command id, in constant time (nil item for
// a main menu's own id). False for id 0 and unknown ids.
bool MBMenuBarLookUpCmdID(MenuBar& bar, int32_t cmdID, MenuPtr& mainMenu, MenuItemPtr& item);

// ---- operations by command id
OSErr MBMenuBarAddItemByCmdID(MenuBar& bar, int32_t menuCmdID, int32_t beforeCmdID, int32_t afterCmdID,
                              const Str255& label, bool enabled, bool checked, char key, int16_t modifiers,
                              int32_t itemCmdID, const MBAppString& appStr);
OSErr MBMenuBarAddLineByCmdID(MenuBar& bar, int32_t menuCmdID, int32_t beforeCmdID, int32_t afterCmdID,
                              int32_t itemCmdID);
OSErr MBMenuBarAddSubMenuByCmdID(MenuAdmin& admin, MenuBar& bar, int32_t parentMenuCmdID, int32_t beforeCmdID,
                                 int32_t afterCmdID, const Str255& label, bool enabled, bool checked,
                                 int32_t subMenuCmdID, const MBAppString& appStr);
OSErr MBMenuBarDeleteItemByCmdID(MenuAdmin& admin, MenuBar& bar, int32_t itemCmdID);
OSErr MBMenuBarShrinkMenuByCmdID(MenuAdmin& admin, MenuBar& bar, int32_t menuCmdID, int32_t keepCmdID);
OSErr MBMenuBarCheckItemByCmdID(MenuBar& bar, int32_t itemCmdID, bool checked);
OSErr MBMenuBarEnableByCmdID(MenuBar& bar, int32_t cmdID, bool enabled);
OSErr MBMenuBarIsEnabledByCmdID(MenuBar& bar, int32_t cmdID, bool& enabled);
OSErr MBMenuBarSetStrByCmdID(MenuBar& bar, int32_t cmdID, const Str255& label);
OSErr MBMenuBarCountMenuItemsByCmdID(MenuBar& bar, int32_t menuCmdID, int32_t& count);
OSErr MBMenuBarIterateMenuItemsByCmdID(MenuBar& bar, int32_t menuCmdID, const MBMenuItemFunction& function);

// Kept in step by the engine: a menu or item with a command id was added, or
// menus were removed (the index is then rebuilt on the next look-up).
void MBMenuBarNoteAdded(MenuBar& bar, int32_t cmdID, MenuPtr menu, MenuItemPtr item);
void MBMenuBarNoteRemoved(MenuBar& bar);
