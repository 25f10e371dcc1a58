// The Action menu: the one menu whose contents follow the current category
// and object. It holds "Create" (7001) and the separator 7003; below them a
// block of appended items that DoActionMenuUpdate2(1) throws away and builds
// anew after every menu command.
//
// The command dispatcher routes the ids 7001 .. 7400 to DoActionMenu2, which
// passes them to the handler of the current category. The category routines
// (handler, special actions, choices, enable and check) are reached through
// one table, ActionMenuRoutines(), which tests may replace.
#pragma once

#include <cstdint>
#include <vector>

#include "toolbox/Str255.h"

// Runs one Action command: the stereo pre-translation, then the command's
// handler (7001 Create; 7002 reserved, no handler; a space curve shown as a
// tube or developable goes to the space-curve handler, every other id to the
// handler of TheCategory), then the enabled and checked states are refreshed.
void DoActionMenu2(int32_t theItemCmdID);

// With ch 1 rebuilds the appended block for the current category and object,
// then enables and checks; with 0 only enables and checks; any other value
// does nothing. Items are chosen by TheCategory, their states by
// TheOriginalCategory.
void DoActionMenuUpdate2(int16_t ch);

// Removes every item after the separator 7003.
void DeleteAppendedActionItems();

// The routines through which the category routines build the appended block.
namespace ActionMenuUpdate {
// An enabled, unchecked item without key equivalent.
void Append(int32_t TheItemCmdID, const Str255& TheItemStr);
// The same with a key equivalent (an upper-case letter, modifier flags 0).
void AppendWithKeyEq(int32_t TheItemCmdID, const Str255& TheItemStr, char TheCommandChar,
                     int16_t TheCommandModifiers);
// An enabled, unchecked submenu; 0 when it was made. Only then may the caller
// fill it.
int32_t AppendSubmenu(int32_t TheSubmenuCmdID, const Str255& TheSubmenuStr);
// A separator, command id 0.
void AppendLine();

// The three passes of a rebuild.
void AppendCategorySpecialActions();
void AppendChoices();
void EnableDisableAndCheckMenuItems();
}  // namespace ActionMenuUpdate

// The Action routines of one category. A nil routine does nothing.
struct ActionCategoryRoutines {
  int16_t Category = 0;
  void (*Handler)(int32_t theItemCmdID) = nullptr;
  void (*AppendSpecialActions)() = nullptr;
  void (*AppendChoices)() = nullptr;
  void (*EnableDisableAndCheck)() = nullptr;
};

struct ActionMenuTable {
  // Command 7001.
  void (*CreateItem)() = nullptr;
  // One entry per category that has Action routines; a category without an
  // entry gets no items and dispatches no command.
  std::vector<ActionCategoryRoutines> Categories;
};

// The program's table.
const ActionMenuTable& DefaultActionMenuRoutines();
// The table in use: the program's, unless a test put its own in place.
ActionMenuTable& ActionMenuRoutines();
// The entry of a category in the table in use; nil when it has none.
const ActionCategoryRoutines* ActionRoutinesOfCategory(int16_t category);
