// A test seam: object choices and Category items made bare, as the object
// menus' handlers and the category switch make them with no table of the
// user's choices beside them. While it is on, an object chosen from its menu
// runs only the standard defaults, then its own defaults routine (which
// does not give them again) and its drawing; a Category item (or an ODE
// submenu item) runs only the switch's own steps. Nothing is given from the
// user's record and nothing recorded. The tests compare what the program
// keeps from object to object with what such bare choices keep. Off by
// default; the program never sets it.
#pragma once

#include <cstdint>

// Whether object choices and Category items are bare.
bool ObjectChoicesAreBare();
void SetObjectChoicesBare(bool bare);

// The category switch's own steps for a main category's item (2401-2405,
// 2407, 2409) and for an item of the ODE submenu (2301-2308).
void BareCategoryMenu2(int32_t theItemCmdID);
void BareODECategoriesMenu2(int32_t theItemCmdID);
