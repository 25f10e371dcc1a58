// Points of the current space curve, as the rest of the program asks for them.
//
// Seam: the space-curve library fills XYZCoord in. Until it is built, XYZCoord
// answers with a point that is not a number, so that callers see no valid
// curve (the arc-length measurement then samples uniformly).
#pragma once

#include "math/MyTypes.h"

// The point of the current space curve (TheSpaceCurve, with its parameters) at
// parameter t.
vector XYZCoord(double t);
