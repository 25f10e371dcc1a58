// Rows of the object menus.
#include "shell/ObjectMenuRows.h"

#include <vector>

#include "math/MyMenuCmds.h"
#include "shell/MenuLayer.h"

namespace objectmenus {

namespace {

// While the item ids of a menu are collected: where they go (the menus are
// left as they are), and, when wanted, where their labels go.
std::vector<int32_t>* gCollected = nullptr;
// Consulted only while gCollected is set; AddRow pushes to both vectors together, which keeps
// their indices matched.
std::vector<Str255>* gCollectedLabels = nullptr;

OSErr AddRow(int32_t menuCmdID, const MenuRow& row) {
  if (gCollected != nullptr) {
    if (row.Kind == RowKind::Item) {
      gCollected->push_back(row.CmdID);
      if (gCollectedLabels != nullptr) gCollectedLabels->push_back(row.Text);
    }
    // The filler comes back through AddRows with gCollected still set, so the submenu's items land
    // at the place of its entry.
    if (row.Kind == RowKind::SubMenu && row.Filler != nullptr) return row.Filler(row.CmdID);
    return 0;
  }
  switch (row.Kind) {
    case RowKind::Item:
      return XAppendMenuItem(menuCmdID, row.Text, row.Enabled, kNoCheckMark, row.Key, kNoModifiers, kNoAppStr,
                             row.CmdID);
    case RowKind::Line:
      return XAppendMenuLine(menuCmdID, row.CmdID);
    case RowKind::SubMenu: {
      const OSErr err = XAppendSubMenu(menuCmdID, row.Text, kEnable, kNoCheckMark, row.CmdID);
      if (err != 0 || row.Filler == nullptr) return err;
      return row.Filler(row.CmdID);
    }
  }
  return 0;
}

}  // namespace

OSErr AddRows(int32_t menuCmdID, std::initializer_list<MenuRow> rows) {
  for (const MenuRow& row : rows) {
    const OSErr err = AddRow(menuCmdID, row);
    if (err != 0) return err;
  }
  return 0;
}

OSErr AddAllRows(int32_t menuCmdID, std::initializer_list<MenuRow> rows) {
  // Earlier codes are overwritten: results -1 then 0 give 0, as does an empty list.
  OSErr err = 0;
  for (const MenuRow& row : rows) err = AddRow(menuCmdID, row);
  return err;
}

OSErr AddObjectMenu(const Str255& title, int32_t menuCmdID, std::initializer_list<MenuRow> rows) {
  // While collecting, no main menu may be created, so the rows are walked directly.
  if (gCollected != nullptr) return AddRows(menuCmdID, rows);
  const OSErr err = XAddMainMenu(title, kCmdDocumentationMenu, menuCmdID);
  return err != 0 ? err : AddRows(menuCmdID, rows);
}

std::vector<int32_t> ItemsOfMenu(OSErr (*builder)()) {
  std::vector<int32_t> items;
  // Points to a local vector, so it must be nil again before returning. A builder must not call
  // ItemsOfMenu itself: the inner call would clear the pointer and the outer builder's remaining
  // rows would really be appended.
  gCollected = &items;
  builder();
  gCollected = nullptr;
  return items;
}

std::vector<LabelledItem> LabelledItemsOfMenu(OSErr (*builder)()) {
  std::vector<int32_t> items;
  std::vector<Str255> labels;
  // Set before ItemsOfMenu runs the builder, so that labels[k] belongs to items[k].
  gCollectedLabels = &labels;
  items = ItemsOfMenu(builder);
  gCollectedLabels = nullptr;
  std::vector<LabelledItem> labelled;
  for (std::size_t k = 0; k < items.size(); ++k) labelled.push_back({items[k], labels[k]});
  return labelled;
}

}  // namespace objectmenus
