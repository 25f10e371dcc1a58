// Menu handlers of the ODE categories: the entry point that the command
// dispatcher sends every ODE object id to, the six equation menus with their
// presets, and the services that the ODE controls window, the Action menu and
// the ODE dialogs share (initial values, erasing, title, forcing period).
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

// Entry point of the ODE object menus: clears film strip and morph state,
// refreshes the controls window when it shows, prepares the screen by the
// equation current before the choice and calls the handler of TheCategory.
void DoMasterODEMenu2(int32_t theItemCmdID, const Str255& theItemName);
// The six equation menus: a built-in item loads its preset and draws the
// orbit; the user item loads its preset only when it is not the current
// equation already, and opens the formula dialog.
void DoODE1D1stOrderMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoODE1D2ndOrderMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoODE2D1stOrderMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoODE2D2ndOrderMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoODE3D1stOrderMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoODE3D2ndOrderMenu2(int32_t theItemCmdID, const Str255& theItemName);
// The Central Force menu: the preamble, the law's preset and its orbit; the
// user law loads its preset only when it is not the current law already and
// opens the force-law dialog.
void DoCentralForceMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoLatticeModelMenu2(int32_t theItemCmdID, const Str255& theItemName);

// The Charged Particle submenu (3801-3806), dispatched directly: a digit held
// sets DotSize, the field's preset, and the orbit with the controls window
// shown (3801 draws the needle field first); the user field opens its dialog.
void DoMagneticFieldMenu2(int32_t theItemCmdID, const Str255& theItemName);
// "Models and Morphs" of the forced Duffing oscillator: the parameter sets
// 5801-5808 redraw, 5810-5812 record their morphs; the item is checked.
void DoModelsMenu2(int32_t theItemCmdID, const Str255& theItemName);
// The item of Action > Models and Morphs whose parameters aa, bb, cc, hh and
// ii hold (0: none, and for the parameters the forced Duffing oscillator's
// menu item starts with).
std::int32_t ModelOfTheParameters();
// "Suggested Initial Values" (4101-4106): saves the initial values; for the
// fields 3801, 3802 and 3804 draws from the suggested start and makes the end
// of the orbit the next initial values.
void DoInitialValuesMenu2(int32_t theItemCmdID);
// The start, velocity, span and step of choice chc (1 .. 6) for the current
// field; InitialTime := 0 and FinalTime from the span for every equation.
void SetInitialValuesForMagneticField(std::int16_t chc);
// Waits up to 500 ticks for a press in the graphics window, then follows the
// drag: in categories 41 and 51 the press becomes the initial position and
// twice the drag the initial velocity (51 also restarts the time at 0). True
// when the user pressed in time and dragged; on time-out the user is told and
// nothing changes.
bool GetInitialConditionByMouse_Drag();

// Defaults of the ODE categories: only the drawing delay of 100 microseconds.
void SetODEDefaults(int32_t theItemCmdID, const Str255& theItemName);

// Hides the ODE controls window; WantsCurrentValues := false.
void HideODEControls();
// The graphics window's title (and GraphicsWindowTitle) := the item's name.
void SetWindowTitleToItemName(const Str255& theItemName);
// What the drawing of the current equation (TheODE) reads besides the values
// a settings file holds, set as its menu item sets it, so that the item and
// the open of its file draw the same: whether its right-hand side depends on
// t (an autonomous equation's direction field is drawn once, behind the
// orbit), the planes and needle length of the three-dimensional direction
// field, and for the forced oscillators 3603 and 3604 the forcing period
// from their parameters, the Duffing oscillator's marks of whole periods on
// when bb and cc are both nonzero. The file has no line for the marks or the
// period: marks turned off by "Mark Forcing Period On Orbits", and a period
// kept from before cc (dd) was changed by a dialog or a Models item, open as
// the item sets them.
void SetTheEquationsOwnState();

// What a lattice model's menus read besides the values a settings file
// holds, as its menu item sets it: the lattices do not morph (Settings > Set
// Morphing... and Animate > Morph are greyed).
void SetTheLatticeModelsOwnState();
// For the forced oscillators 3603 and 3604: a whole number of steps per
// forcing period (PeriodSteps) and a whole number of periods per run
// (TimeSteps). A period of no steps, or counts beyond -32768 .. 32767,
// leave step and span as they are.
void ReadjustStepSizeAndTimeSpan();

// The orbit of the equation or central force shown drawn anew from the
// values a Settings dialog has just stored (its start, span, step, mass,
// dot spacing or drawing delay), as the open of a file saved now draws it:
// the pane, with the projections' pane below it, erased, then the orbit. So
// the picture after the dialog's OK is the state a save then holds. Nothing
// for the other categories, or while no object is shown.
void DrawTheOrbitAnewFromItsSettings();
