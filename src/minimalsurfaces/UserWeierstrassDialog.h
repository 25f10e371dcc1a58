// The user-defined minimal surface (object 936): its defaults and its formula
// dialog "Define User Surface" in the expression window, with the four
// examples ("k-fold Enneper", "Henneberg", "Catenoid", "k-Noid") as a radio
// group, the formulas g(z) and f(z), and the OK, Create, Cancel and hidden
// Default buttons (dialogs/UserSurfaceButtons.h).
#pragma once

// The path of the user-defined Weierstrass surface in the minimal-surface
// defaults: the surface's defaults when it is not the current object yet,
// then the formula dialog. Draws nothing.
//
// The example group is made on the first visit and kept while
// WhichWeierUserDefinedIsSetUp holds; a visit after the flag was cleared
// frees the group still standing before it makes a new one. The explanation,
// the two fields and the four buttons are made anew on every visit, after
// those of an earlier visit that are still alive were freed.
void SetUserDefinedWeierstrassDefaults();

// Frees the example group still standing in the expression window (hidden
// once the dialog closed) and clears its flag, so that the next visit makes a
// new one.
void FreeUserWeierstrassExampleGroup();

// The example selection back to the first example.
void ReinitializeWhichUserDefinedWeierstrassButtons();

// The Default button's example: view, parameters, ranges and the formulas of
// the example chosen in the group, then the two fields and the four buttons
// made again (the Default button hidden). The explanation stays.
void InstallUserWeierstrassExample();

// The dialog built again from UserXString, UserZString and
// SelectedWeierUserDefined after a settings file was read, then OK pressed:
// both formulas compiled and the parameters applied.
void RebuildUserDefinedWeierstrassDialog();
