// Ribaucour, localized, Ward and Anand-Ward surfaces.
#include "surfaces/RibaucourSurfaces.h"

#include <cmath>

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/Complex.h"
#include "math/Elementary.h"
#include "math/MyGlobals.h"
#include "toolbox/NumericPrimitives.h"
#include "waves/AnandMonads.h"
#include "waves/WardSoliton.h"

namespace {
// Maps a parameter pair (u, v) to a point in space for several surface families, reading the shape
// parameters from the globals on each call. Five entry points forward to one surface of
// revolution, and the two cylinder transforms share a helper that differs only by a sign. The Ward
// routine delegates to the current soliton object. Of the Anand-Ward routines, one evaluates
// explicit polynomials, while the other refreshes the parameters for the point and then calls a
// numeric function.
vector CurvatureOneRevolution(double u, double v) {
  const double r = CC * std::cos(v);
  return vector{r * std::cos(u), r * std::sin(u), EllipticEReal(v, CC * CC)};
}

// sigma = +1 for 875, -1 for 876.
vector RibaucourOfCylinder(double u, double v, double sigma) {
  // BB = 1.25 gives w = 0.75, and the v lines then close after 8 pi, when v has made 4 turns and
  // BB v has made 5. BB = 1 makes w and with it D zero.
  const double w = Power(BB * BB - 1.0, 0.5);
  const double sb = std::sin(BB * v), cb = std::cos(BB * v);
  // With AA > w > 0 the cosh term outweighs w sb and D stays positive: w = 0.75 and AA = 1 give at
  // least 0.75 * 0.25 = 0.1875.
  const double D = sigma > 0 ? w * (w * sb + AA * std::cosh(w * u)) : w * (AA * std::cosh(w * u) - w * sb);
  // As |u| grows, the cosh in D drives the y and z fractions to zero, leaving the unit circle of
  // the cylinder.
  return vector{2.0 * AA * std::sinh(w * u) / D - u,
                2.0 * (-BB * std::cos(v) * cb - std::sin(v) * sb) / D + sigma * std::sin(v),
                2.0 * (std::cos(v) * sb - BB * std::sin(v) * cb) / D + sigma * (1.0 - std::cos(v))};
}
}  // namespace

vector Loc_RibaucourOfVacuum1XYZ(double u, double v) { return CurvatureOneRevolution(u, v); }
vector Loc_RibaucourOfVacuum2XYZ(double u, double v) { return CurvatureOneRevolution(u, v); }
vector Loc_KEqualMinus1BreatherXYZ(double u, double v) { return CurvatureOneRevolution(u, v); }
vector Loc_KEqualMinus12SolitonXYZ(double u, double v) { return CurvatureOneRevolution(u, v); }
vector Isothermic_RibaucourOfLine2XYZ(double u, double v) { return CurvatureOneRevolution(u, v); }

vector Isothermic_RibaucourOfLine1XYZ(double u, double v) {
  const double X = std::cosh(AA) * std::cosh(BB * u) - std::cos(BB * v);
  const double f = 2.0 * X / BB;
  return vector{f * std::cosh(AA) * std::sinh(BB * u) - u, f * std::sin(BB * v) + v, -f * std::sinh(AA)};
}

vector Isothermic_RibaucourOfCylinder1XYZ(double u, double v) { return RibaucourOfCylinder(u, v, 1.0); }
vector Isothermic_RibaucourOfCylinder2XYZ(double u, double v) { return RibaucourOfCylinder(u, v, -1.0); }

vector WardSolitonXYZ(double u, double v) {
  // Without a soliton every grid point falls on the origin instead of going through a null
  // pointer.
  if (MyWardSoliton == nullptr) return vector{0.0, 0.0, 0.0};
  return MyWardSoliton->ItsXYZ(u, v);
}

vector AnandXYZ(double u, double v) {
  const double a = AA, c = CC, d = DD;
  const double u2 = u * u, u3 = u2 * u, u4 = u2 * u2;
  const double v2 = v * v, v3 = v2 * v, v4 = v2 * v2;
  const double a2 = a * a;
  const double c2 = c * c, c3 = c2 * c, c4 = c2 * c2, c5 = c4 * c, c6 = c3 * c3;
  const double d2 = d * d;
  // Every term of N has total degree 6 in u, v, a, c, d and every term of Q degree 4, a quick
  // check when editing a coefficient line. At u = v = a = d = 0 the quotient N / Q^2 is 3157 /
  // (169^2 c^2), about 0.1105 / c^2.
  const double N = 3584 * u3 * c3 + 3328 * v4 * c2 - 2048 * u4 * c * d - 3944 * c5 * d + 7200 * v2 * c4 +
                   2048 * v2 * a2 * c2 - 2048 * v4 * c * d + 512 * v4 * d2 + 512 * u4 * d2 + 3328 * u4 * c2 +
                   4096 * v3 * a * c2 - 2048 * v3 * a * c * d - 512 * u3 * c2 * d - 256 * u2 * c2 * d2 -
                   2048 * u2 * v * a * c * d + 2048 * u2 * c3 * d + 3616 * u2 * c4 + 2048 * u2 * a2 * c2 +
                   3584 * u * v2 * c3 + 9216 * u * v * a * c3 + 1024 * u2 * v2 * d2 - 512 * u * v2 * c2 * d +
                   5408 * u * c4 * d + 2048 * u * a2 * c3 - 2048 * u * v * a * c2 * d + 256 * v2 * c2 * d2 -
                   4096 * u2 * v2 * c * d - 2048 * v2 * c3 * d + 4096 * u2 * v * a * c2 + 6656 * u2 * v2 * c2 +
                   2112 * a2 * c4 - 5408 * u * c5 + 3584 * v * a * c4 + 1682 * c4 * d2 + 3157 * c6 -
                   512 * v * a * c3 * d;
  const double Q = 320 * a2 * c2 + 768 * v * a * c2 + 672 * v2 * c2 - 1024 * u * v * a * c + 512 * u * v2 * d -
                   768 * u2 * c * d - 768 * v2 * c * d - 32 * u * c2 * d + 320 * v2 * d2 + 224 * u * c3 -
                   640 * v * a * c * d - 512 * u * v2 * c + 320 * u2 * d2 + 672 * u2 * c2 + 512 * u2 * v2 -
                   512 * u3 * c + 256 * v4 + 169 * c4 + 256 * u4 + 512 * u3 * d;
  return vector{u, v, 512.0 * BB * N / (Q * Q)};
}

vector Anand2XYZ(double u, double v) {
  // The point is published before the update, and the parameters are read only after it, so values
  // refreshed there belong to this point.
  EXPR_U = u;
  EXPR_V = v;
  UpdateParameterReferences();
  const double h = CC * Anand2(u, v, AA);
  // The validity test is needed because a NaN fails both comparisons and would pass as a height.
  // With DD = 4, h = 5 and h = -0.1 become EE, while h = 4 stays.
  const double z = (!IsValidDouble(h) || h > DD || h < 0.0) ? EE : h;
  return vector{BB * u, BB * v, z};
}
