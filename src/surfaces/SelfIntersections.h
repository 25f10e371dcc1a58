// Self-intersection curves of a parametric surface.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// Traces the curve along which the parameter points ps and qs map to the same
// surface point, NrSteps steps of dt, appends its segments to the segment
// list and counts them in count.
// Seam: filled by the self-intersection work; until then nothing is traced.
void CreateIntersectionCurve(double dt, std::int32_t NrSteps, const Point2D& ps, const Point2D& qs,
                             std::int32_t& count);
