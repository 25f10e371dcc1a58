// Plane curves given by their curvature as a function of arc length: the
// clothoid (2518, curvature t) and the user's curvature curve (2548). The
// curve is integrated once into the shared arrays (MyPlaneCurve, the tangent
// and normal fields, SegmentLengths); afterwards XYCoord of these curves
// starts from the nearest stored sample.
#pragma once

#include <cstdint>

// Integrates the current curve with PrecisionDivisor steps per stored sample
// (kept in 2 .. 30) from the origin with tangent (1, 0) at t = 0; sample i
// lies at TMin + (i - 1)(TMax - TMin)/(TResolution - 1). Clears the graphics
// screen first (with the axes when VisibleAxes) and draws nothing else but the
// pen move to sample 1.
void CreatePlaneCurveFromCurvature(std::int16_t PrecisionDivisor);

// The computation of CreatePlaneCurveFromCurvature without the window: the
// parameter array, the curvature field and the integration into the arrays.
// Returns the precision divisor used.
std::int16_t IntegratePlaneCurveFromCurvature(std::int16_t PrecisionDivisor);
