// The category switch: the Category menu (DoCategoryMenu2) and the eight ODE
// categories of its ODE submenu (DoODECategoriesMenu2).
//
// A switch leaves stereo, resets the standard defaults and light sources,
// frees what the previous category built, sets the new category's flags and
// name, walks the rows of math/UsersChoicesTable.h: sets anew the values
// of the rows it sets anew and records them, and gives the user's values of
// the rows it keeps that every object choice gives; then it swaps the
// object menu in the bar and clears the screen. Choosing the current
// category again keeps its object menu.
#pragma once

#include <cstdint>

// theItemCmdID: 2401-2405, 2407 or 2409. With 0 the common steps run, then
// "In: DoCategoryMenu, no Category selected"; any other id runs the common
// steps only and leaves the category and menus as they were.
void DoCategoryMenu2(int32_t theItemCmdID);
// theItemCmdID: 2301-2308; any other id runs the common steps only.
void DoODECategoriesMenu2(int32_t theItemCmdID);

// An object chosen from its object menu starts from the values its category
// gives and from what the user chose: theCategoryItemCmdID is the item of the
// menu's category in the Category menu or its ODE submenu (2401-2405, 2407,
// 2409, 2301-2308). The steps of that item run, sharing their code with it,
// except that the object menu stays and that the choice walks the rows of
// the table of the user's choices (math/UsersChoicesTable.h). The standard
// defaults of the category run first, once per choice, for every object:
// then the objects' start values and the category's values, then each row
// Kept at an object choice whose givenIn names the category gives the
// record's value over them (the user's anaglyph and the surfaces' memory of
// one once the screen is cleared); the other rows leave the standard
// defaults', the category's or the object's value (the standard defaults
// hide the axes outside the space curves, the conformal maps and the
// central force and give a pen no key made sticky the width 1 outside the
// space curves: the rows give them in those categories only). The object's
// own defaults run after the choice with the standard defaults held
// (shell/StandardDefaults.h), so that they do not give them again. The ODE
// categories' steps run also when the category stays. With keepPicture the
// pane and the window's title stay (a user's object keeps the picture before
// it on the screen while its dialog shows). Any other id does nothing.
void StartObjectChoice(int32_t theCategoryItemCmdID, int32_t theObjectItemCmdID, bool keepPicture);

// An open arrives in the file's category as its Category item does: the
// values the item sets anew (the rows of math/UsersChoicesTable.h) are
// recorded as the item gives them (the item's values, worked out without
// running it, each row taking its own). Then the
// file's value of each row the file tells (fileTellsIt) becomes the user's,
// as if the user had chosen it on the object the file holds, except where
// the object shown sets it for itself (the row's ownIn: a stereo view's
// background, Kepler Orbits' black, the solid body's axes, a curve's own
// strip, a value held only by another category's objects): there the value
// the file's Category item gives stays the user's. No file tells the user's
// anaglyph or pens from an object's own: no anaglyph is the user's after an
// open, and the user's pens stay as they were.
void RecordTheOpenedStateAsTheUsers();

// The object menu's command id of a category id (2401 -> 2500, 53 -> 4000,
// ...), 0 for any other value.
void GetCategoryMenuCmdID(int16_t theCategory, int32_t& theMenuCmdID);
int32_t GetCategoryMenuCmdID(int16_t theCategory);

// The steps a switch shares with the bare Category items of the test seam
// (shell/BareObjectChoice.h): the old object menu removed and the new one
// inserted unless the category stays (the menu engine's codes are not
// tested); the first-order equations of one variable drawing in black on
// white whatever the background says (nothing for another category).
void SwapObjectMenu(int16_t newCategory);
void PortColoursOfTheCategory(int16_t category);

// Leaves anaglyph stereo (nothing when it is off).
void SwitchOutOfStereo();
// The graphics pane alone, cleared with pen mode 8 (pattern copy), copied into
// the update buffer, the window untitled.
void ReInitializeScreen();

// The title the window carries after a switch.
inline constexpr const char kCategorySwitchTitle[] = "Orlanvis...Ready";
