// Closed loops on the unit sphere built from the current parameters.
#pragma once

#include "math/MyTypes.h"

// The circle of radius cos(pi aa/2) about sin(pi aa/2) P on the unit sphere,
// P = cos(pi aa/2) (0, 0, 1) + sin(pi aa/2) (1, 0, 0), run bb times as u goes
// from 0 to 1.
vector LoopOnS2(double u);
