// The Plane Curves menu: its handler and the object defaults of its curves.
//
// Choosing an item runs DoPlaneCurveMenu2, which hands the id to the defaults
// dispatcher SetDefaults2; that calls SetPlaneCurveDefaults, which makes the
// curve current with its own parameters, range, resolution, scale, window and
// morph ends and sets the window title. The handler then draws the curve, or
// opens the user-curve formula dialog for the user items 2544 .. 2548.
#pragma once

#include <cstdint>

#include "toolbox/Str255.h"

void DoPlaneCurveMenu2(int32_t theItemCmdID, const Str255& theItemName);
// Gives the curve's own defaults over the standard defaults its caller gave
// (an object choice gives them, for the user's curves too).
void SetPlaneCurveDefaults(int32_t theItemCmdID, const Str255& theItemName);

// The standard defaults a plane curve starts from where no object choice
// gives them (a curve an Action item chooses): the morphing strip keeps its
// length.
void GiveThePlaneCurvesStandardDefaults();

// The defaults of the implicit curves (2534, 2535, 2539 .. 2542) and of the
// user-defined curves (2544 .. 2548); other ids get only the common steps.
void SetImplicitAndUserPlaneCurveDefaults(int32_t theItemCmdID);

// What the current curve's drawing and menus read besides the values a
// settings file holds, set as its menu item sets it, so that the item and
// the open of its file draw the same and build the same menus: the cuspidal
// cubic's demonstration starts collinear; the Action menu's parallel curves,
// generalized cycloids and osculating circles and Animate > Morph are
// offered as far as the curve has them.
void SetThePlaneCurvesOwnState();
