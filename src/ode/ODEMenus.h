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
// Seams: the central-force and lattice-model menus.
void DoCentralForceMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoLatticeModelMenu2(int32_t theItemCmdID, const Str255& theItemName);

void DoMagneticFieldMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoModelsMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoInitialValuesMenu2(int32_t theItemCmdID);

// Defaults of the ODE categories: only the drawing delay of 100 microseconds.
void SetODEDefaults(int32_t theItemCmdID, const Str255& theItemName);

// Hides the ODE controls window; WantsCurrentValues := false.
void HideODEControls();
// The graphics window's title (and GraphicsWindowTitle) := the item's name.
void SetWindowTitleToItemName(const Str255& theItemName);
// For the forced oscillators 3603 and 3604: a whole number of steps per
// forcing period (PeriodSteps) and a whole number of periods per run
// (TimeSteps). A period of no steps, or counts beyond -32768 .. 32767,
// leave step and span as they are.
void ReadjustStepSizeAndTimeSpan();
