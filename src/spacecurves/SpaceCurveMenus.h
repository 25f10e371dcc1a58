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

// What the current curve's menus read besides the values a settings file
// holds, set as its menu item sets it, so that the item and the open of its
// file build the same menus: whether Settings > Set Morphing... and Animate >
// Morph are offered.
void SetTheSpaceCurvesOwnState();
