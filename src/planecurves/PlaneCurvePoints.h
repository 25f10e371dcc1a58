// Points of the current plane curve, as the rest of the program asks for them.
// The plane-curve library fills these in; until it is built, XYCoord answers
// with a point that is not a number (so callers see no valid curve) and
// JustDrawMyPlaneCurve draws nothing.
#pragma once

#include "math/MyTypes.h"

// The point of the current plane curve (ThePlaneCurve, with its parameters) at
// parameter t.
Point2D XYCoord(double t);

// Draws the sampled plane curve (MyPlaneCurve, TResolution points) into the
// current port, with its axes and, when WantsCaustics, the caustic rays for the
// ray angle UMax.
void JustDrawMyPlaneCurve();
