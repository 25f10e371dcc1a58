// A test seam: object choices and Category items made bare, as the object
// menus' handlers and the category switch make them with no table of the
// user's choices beside them. While it is on, an object chosen from its menu
// is given only the standard defaults its defaults routine once began with
// and runs that routine and its drawing; a Category item (or an ODE submenu
// item) runs only the switch's own steps. Nothing is given from the user's record and
// nothing recorded (RecordUsersChoice records nothing, and an open records
// nothing), so that no routine finds a value of the record. The tests compare what the program keeps from object to
// object with what such bare choices keep. Off by default; the program never
// sets it.
#pragma once

#include <cstdint>

// Whether object choices and Category items are bare.
bool ObjectChoicesAreBare();
void SetObjectChoicesBare(bool bare);

// Whether a bare choice of the object gives the standard defaults before its
// defaults routine (no routine gives them itself; the program's choice gives
// them first for every object): not for the user's plane curves, which keep
// the state before them, nor for "User Defined (Implicit)..." while an
// implicit surface set up since the last standard defaults is active; for
// the others yes.
bool BareChoiceGivesTheStandardDefaults(int32_t theObjectItemCmdID);

// The standard defaults of a bare choice, where it gives them, as the
// object's defaults routine once began with them: a plane curve keeps the
// morphing strip's length, a space curve leaves the curve shown first, and a
// minimal surface makes Surfaces the category first.
void GiveTheStandardDefaultsOfABareChoice(int32_t theObjectItemCmdID);

// The category switch's own steps for a main category's item (2401-2405,
// 2407, 2409) and for an item of the ODE submenu (2301-2308).
void BareCategoryMenu2(int32_t theItemCmdID);
void BareODECategoriesMenu2(int32_t theItemCmdID);
