// Loops on the unit sphere.
#include "surfaces/SphereLoops.h"

#include <cmath>

#include "math/MyGlobals.h"
#include "math/Vectors.h"

// Swings the vector from the centre S to XUnit around the axis P, so the loop starts at XUnit and
// closes when BB is an integer.
vector LoopOnS2(double u) {
  constexpr double kPi = 3.1415926535898;
  const double alpha = kPi * AA / 2.0;
  const vector P{std::sin(alpha), 0.0, std::cos(alpha)};
  const vector S = ScalarTimesVector(std::sin(alpha), P);
  // XUnit has the component sin(alpha) along P, so E is normal to P with length |cos(alpha)|.
  const vector E = VectorDiffFcn(XUnit, S);
  const vector C = CrossFcn(P, E);
  const double tau = 2.0 * kPi * BB * u;
  return VectorSumFcn(S, VectorSumFcn(ScalarTimesVector(std::cos(tau), E), ScalarTimesVector(std::sin(tau), C)));
}
