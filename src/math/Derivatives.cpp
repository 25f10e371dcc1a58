// The user graph's ordinate and its Taylor series (see Derivatives.h).
#include "math/Derivatives.h"

#include <limits>

#include "planecurves/PlaneCurvePoints.h"

double UserGraphFunction(double T) {
  // The parameter is shifted off the sample points a little; the sum is formed
  // in extended precision and rounded to double.
  const double Shifted = static_cast<double>(static_cast<long double>(T) + 5.4321e-07L);
  return XYCoord(Shifted).Y;
}

void GetUserGraphTaylorSeriesAt(double X0) { FillTaylorSeriesAt(UserGraphFunction, X0); }

double UserGraphTaylorPoly(int16_t Order, double X0, double T) {
  if (Order < 0 || Order > 30) return std::numeric_limits<double>::quiet_NaN();
  double R = UserGraphTaylorSeries[Order];
  for (int I = 1; I <= Order; ++I) R = (T - X0) * R + UserGraphTaylorSeries[Order - I];
  return R;
}
