// Menu handlers and object defaults of the Surfaces category.
//
// Seam: the command dispatcher routes its command ids here. The bodies are
// filled by the surfaces subsystem; until then a routed command does nothing.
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
