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
// Gives the curve's own defaults over the standard defaults its caller gave
// (an object choice gives them; a user's form shown again keeps its state).
void SetSpaceCurveDefaults(int32_t theItemCmdID, const Str255& theItemName);

// What every curve chosen leaves of the curve shown (its decoration, tube,
// strips, developable, satellite knot, frame and symmetry elements with the
// pen they kept) and the category, display style and drawing every curve
// starts with: the first steps of SetSpaceCurveDefaults, which the standard
// defaults leave as they are.
void LeaveTheSpaceCurveShown();
// The curve shown left, then the standard defaults: the start of a curve
// chosen where no object choice gives them (a closed curve's preset of the
// Action menu, another form of the user's curve shown).
void LeaveTheSpaceCurveForTheStandardDefaults();

// What the current curve's menus read besides the values a settings file
// holds, set as its menu item sets it, so that the item and the open of its
// file build the same menus: whether Settings > Set Morphing... and Animate >
// Morph are offered.
void SetTheSpaceCurvesOwnState();
