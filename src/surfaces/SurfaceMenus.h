// Menu handlers and object defaults of the Surfaces category.
//
// The command dispatcher routes the ids of the Surfaces menu and its
// submenus here: each handler sets the surface's defaults and draws it, or
// opens the dialog of a user surface.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoSurfaceOfRevolutionMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoParametricSurfaceMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoSphericalSurfaceMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoNonOrientableMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoCurvatureMinusOneMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoImplicitSurfaceMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoCMCMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoGridLineSpacingMenu2(int32_t theItemCmdID);
void DoSurfaceColorationMenu2(int32_t theItemCmdID);
void SetParametricSurfaceDefaults(int32_t theItemCmdID, const Str255& theItemName);
void SetCurvatureMinusOneSurfaceDefaults(int32_t theItemCmdID, const Str255& theItemName);
void SetImplicitSurfaceDefaults(int32_t theItemCmdID, const Str255& theItemName);
// What an implicit surface's item sets that its settings file does not hold,
// so that the item and the open of its file build the same menus: the
// specular highlight it is ray traced with (Settings > Set Light Sources
// shows Medium Specularity, High for the Clebsch cubic and the user's
// surface), and whether Action > Flow To Minimum Set is offered.
void SetImplicitSurfaceSpecularity(int32_t id);
bool ImplicitSurfaceCanFlow(int32_t id);
