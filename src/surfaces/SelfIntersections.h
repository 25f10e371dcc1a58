// Self-intersection curves of a parametric surface.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// Traces the curve along which the parameter points ps and qs map to the same
// surface point, NrSteps steps of dt, appends its segments to the segment
// list and counts them in count.
// A failed step ends the curve; so does a failed correction after a good
// step (whose segment stays), except on the right conoid.
void CreateIntersectionCurve(double dt, std::int32_t NrSteps, const Point2D& ps, const Point2D& qs,
                             std::int32_t& count);
