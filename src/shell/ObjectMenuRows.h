// Rows of the object menus and of their submenus: each builder lists its rows
// in building order (the order on screen) and hands them to AddRows, which
// appends them to the menu with that command id.
//
// Items are enabled, unchecked, with no key and no application string unless
// the row says otherwise; a submenu entry is filled by its filler right after
// it is appended, with the submenu's command id.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "toolbox/ErrorCodes.h"
#include "toolbox/Str255.h"

namespace objectmenus {

enum class RowKind { Item, Line, SubMenu };

using SubItemsFiller = OSErr (*)(int32_t menuCmdID);

struct MenuRow {
  RowKind Kind = RowKind::Item;
  int32_t CmdID = 0;
  Str255 Text;
  char Key = 0;
  bool Enabled = true;
  SubItemsFiller Filler = nullptr;
};

inline MenuRow Item(int32_t cmdID, const Str255& text) { return {RowKind::Item, cmdID, text}; }
// An item with a key equivalent and no modifier.
inline MenuRow KeyItem(int32_t cmdID, const Str255& text, char key) {
  MenuRow row{RowKind::Item, cmdID, text};
  row.Key = key;
  return row;
}
// An item created insensitive (a heading, or one the menu update enables).
inline MenuRow DisabledItem(int32_t cmdID, const Str255& text) {
  MenuRow row{RowKind::Item, cmdID, text};
  row.Enabled = false;
  return row;
}
inline MenuRow Line(int32_t cmdID) { return {RowKind::Line, cmdID, Str255()}; }
inline MenuRow SubMenu(int32_t cmdID, const Str255& text, SubItemsFiller filler) {
  MenuRow row{RowKind::SubMenu, cmdID, text};
  row.Filler = filler;
  return row;
}

// Appends the rows in order and stops at the first call that does not
// return 0, returning its code (0 when all succeed).
OSErr AddRows(int32_t menuCmdID, std::initializer_list<MenuRow> rows);
// Appends every row whatever the earlier ones returned; the code of the last.
OSErr AddAllRows(int32_t menuCmdID, std::initializer_list<MenuRow> rows);
// Inserts the main menu before the Documentation menu (appends it when there
// is none yet), then its rows as AddRows does.
OSErr AddObjectMenu(const Str255& title, int32_t menuCmdID, std::initializer_list<MenuRow> rows);

// The command ids of the items a menu builder lists, in its submenus too
// (no separators, no submenu entries), without building the menu: builder is
// an object menu's XAdd...Menu, whose rows go through AddObjectMenu and
// AddRows.
std::vector<int32_t> ItemsOfMenu(OSErr (*builder)());
// The same items with their labels.
struct LabelledItem {
  int32_t cmdID;
  Str255 label;
};
std::vector<LabelledItem> LabelledItemsOfMenu(OSErr (*builder)());

}  // namespace objectmenus
