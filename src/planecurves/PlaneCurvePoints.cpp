// Seams of the plane-curve library (see PlaneCurvePoints.h).
#include "planecurves/PlaneCurvePoints.h"

#include <limits>

Point2D XYCoord(double /*t*/) {
  // Filled by the plane-curve library: evaluates the current curve.
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  return Point2D{NaN, NaN};
}

void JustDrawMyPlaneCurve() {
  // Filled by the plane-curve library: draws MyPlaneCurve into the current port.
}
