// Plane curves integrated from their curvature (see CurveFromCurvature.h).
#include "planecurves/CurveFromCurvature.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/CurveFromCurvatureSteps.h"
#include "planecurves/PlaneCurveFields.h"
#include "planecurves/PlaneCurveSampling.h"
#include "shell/SharedArrays.h"

std::int16_t IntegratePlaneCurveFromCurvature(std::int16_t PrecisionDivisor) {
  return IntegrateCurveFromCurvature(PrecisionDivisor, [](const Point2D&) {}, [] {});
}
