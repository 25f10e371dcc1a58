// Closed loops on the unit sphere built from the current parameters.
//
// Seam: the surfaces work fills LoopOnS2. Until then the loop stays at the
// north pole (0, 0, 1).
#pragma once

#include "math/MyTypes.h"

// A unit vector: the point of the loop at parameter u.
vector LoopOnS2(double u);
