// A test seam: object choices and Category items made bare, as the object
// menus' handlers and the category switch make them with no table of the
// user's choices beside them. While it is on, an object chosen from its menu
// runs only its own defaults routine (with the standard defaults it begins
// with; for the objects whose routine here gives none, the choice gives them
// first) and its drawing; a Category item (or an ODE submenu item) runs only
// the switch's own steps. Nothing is given from the user's record and
// nothing recorded (RecordUsersChoice records nothing, and an open records
// nothing), so that no routine finds a value of the record. The tests compare what the program keeps from object to
// object with what such bare choices keep. Off by default; the program never
// sets it.
#pragma once

#include <cstdint>

// Whether object choices and Category items are bare.
bool ObjectChoicesAreBare();
void SetObjectChoicesBare(bool bare);

// Whether the object's defaults routine, run by itself, begins with the
// standard defaults. Those of the ODEs, conformal maps, fractals, polyhedra,
// voxel clouds, waves and Ward solitons leave them to the choice, and so do
// those of the user's plane curves and of "User Defined (Implicit)..."; those
// of the polar and cylindrical user space curves give them only in some
// states (not while the form before them is still the current one). The
// program's choice gives them first for every object and holds them while
// the routine runs; the bare choice runs the routine as it stands, unheld.
bool ItsDefaultsRoutineGivesTheStandardDefaults(int32_t theObjectItemCmdID);

// Whether a bare choice of the object gives the standard defaults before its
// defaults routine, for the objects whose routine here does not begin with
// them: not for the user's plane curves, whose routine keeps the state
// before it, nor for "User Defined (Implicit)..." while an implicit surface
// set up since the last standard defaults is active; for the others yes.
bool BareChoiceGivesTheStandardDefaults(int32_t theObjectItemCmdID);

// The category switch's own steps for a main category's item (2401-2405,
// 2407, 2409) and for an item of the ODE submenu (2301-2308).
void BareCategoryMenu2(int32_t theItemCmdID);
void BareODECategoriesMenu2(int32_t theItemCmdID);
