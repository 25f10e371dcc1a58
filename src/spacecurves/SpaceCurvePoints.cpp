// Seam of the space-curve library (see SpaceCurvePoints.h).
#include "spacecurves/SpaceCurvePoints.h"

#include <limits>

vector XYZCoord(double /*t*/) {
  // Filled by the space-curve library: evaluates the current space curve.
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  return vector{NaN, NaN, NaN};
}
