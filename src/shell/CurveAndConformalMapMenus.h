// The Plane Curves, Space Curves and Conformal Maps object menus, the
// precompose and postcompose submenus of Conformal Maps, and the two
// closed-curve submenus that the Action menu of the space curves appends.
//
// An object item's command id is the object id of the curve or map it
// chooses. Each object menu is inserted directly before the Documentation
// menu, so that it takes the place of the one it replaces. Each builder
// returns the code of its first failing call, or 0.
#pragma once

#include <cstdint>

#include "toolbox/ErrorCodes.h"

OSErr XAddPlanarCurvesMenu();
OSErr XAddSpaceCurvesMenu();
OSErr XAddConformalMapsMenu();
OSErr XAddPrecomposeSubItems(int32_t menuCmdID);
OSErr XAddPostcomposeSubItems(int32_t menuCmdID);

// Submenus of the Action menu of the space curves.
OSErr XAddClosedCurvesSubItems(int32_t menuCmdID);
OSErr XAddClosedTorsionCurvesSubItems(int32_t menuCmdID);
