// The initial point and frame of the sine-Gordon soliton surfaces: where the
// integration of the surface starts (PInitial) and its first and third frame
// vectors there.
#pragma once

#include "math/MyTypes.h"

inline vector PInitial, E1Initial, E3Initial;
