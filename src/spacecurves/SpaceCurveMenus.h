// Menu handlers and object defaults of the Space Curves category.
//
// The command dispatcher routes the ids of the Space Curves menu and of its
// two closed-curve preset submenus here: each handler sets the curve's
// defaults and draws it.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoSpaceCurveMenu2(int32_t theItemCmdID, const Str255& theItemName);
void DoClosedCurvesMenu2(int32_t theItemCmdID);
void DoClosedTorsionCurvesMenu2(int32_t theItemCmdID);
void SetSpaceCurveDefaults(int32_t theItemCmdID, const Str255& theItemName);
