// Surfaces of constant curvature in closed form.
#include "surfaces/ConstantCurvatureSurfaces.h"

#include <cmath>

#include "math/Elementary.h"
#include "math/MyGlobals.h"

namespace {
constexpr double kPi = 3.1415926535898;
}  // namespace

vector DiniXYZ(double u, double v) {
  double psi = AA;
  // The clamp acts on the local copy and keeps SinPsi, the divisor below, away from zero; AA
  // itself is unchanged. AA = 0.5 gives a right angle, t = u, and the point (u - tanh u, sech u
  // cos v, sech u sin v).
  if (psi < 0.001) psi = 0.001;
  if (psi > 0.999) psi = 0.999;
  psi = kPi * psi;
  Psi = psi;
  SinPsi = std::sin(psi);
  CosPsi = std::cos(psi);
  const double t = (u - v * CosPsi) / SinPsi;
  const double ep = std::exp(t), em = std::exp(-t);
  const double tanhT = (ep - em) / (ep + em);
  const double sechT = 2.0 / (ep + em);
  return vector{u - SinPsi * tanhT, SinPsi * sechT * std::cos(v), SinPsi * sechT * std::sin(v)};
}

vector KuenXYZ(double u, double v) {
  const double chv = Cosh(v);
  // q is at least 1 because cosh is, so the divisions are defined for all finite u and v. At u = v
  // = 0 the point is (2, 0, 0).
  const double q = u * u + chv * chv;
  return vector{2.0 * chv * (std::cos(u) + u * std::sin(u)) / q, 2.0 * chv * (std::sin(u) - u * std::cos(u)) / q,
                v - 2.0 * Sinh(v) * chv / q};
}

vector ParametricBreatherXYZ(double u, double v) {
  const double w = std::sqrt(1.0 - AA * AA);
  const double c = Cosh(AA * u), s = Sinh(AA * u);
  const double swv = std::sin(w * v), cwv = std::cos(w * v);
  const double q = (w * c) * (w * c) + (AA * swv) * (AA * swv);
  // BB ends up multiplying every coordinate, so it is a plain scale factor. AA must be nonzero as
  // well as below 1 in size. For AA = 0.5 and BB = 1, the point at u = v = 0 is (0, -4, 0).
  const double d = AA * q / BB;
  return vector{2.0 * w * w * c * s / d - BB * u, 2.0 * w * c * (-w * std::cos(v) * cwv - std::sin(v) * swv) / d,
                2.0 * w * c * (std::cos(v) * swv - w * std::sin(v) * cwv) / d};
}

vector ParametricBreather2XYZ(double u, double v) {
  const double c = Cosh(AA * u), s = Sinh(AA * u);
  const double sbv = std::sin(BB * v), cbv = std::cos(BB * v);
  // The formula of ParametricBreatherXYZ with BB in the place of w and no scale factor; the two
  // agree when BB here is sqrt(1 - AA^2) and BB there is 1.
  const double q = (BB * c) * (BB * c) + (AA * sbv) * (AA * sbv);
  const double d = AA * q;
  return vector{2.0 * BB * BB * c * s / d - u, 2.0 * BB * c * (-BB * std::cos(v) * cbv - std::sin(v) * sbv) / d,
                2.0 * BB * c * (std::cos(v) * sbv - BB * std::sin(v) * cbv) / d};
}

vector ParametricTwoSolitonXYZ(double u, double v) {
  // Writes to the shared parameter, so later readers of AA see 1.01 as well.
  if (AA < 1.0) AA = 1.01;
  const double w = std::sqrt(AA * AA - 1.0);
  const double c = Cosh(AA * u), s = Sinh(AA * u);
  const double q = (w * c) * (w * c) + (AA * v * v) * (AA * v * v);
  const double d = AA * q;
  const double shwv = Sinh(w * v);
  return vector{2.0 * (AA * AA - 1.0) * c * s / d - u, 2.0 * w * c * (-w * std::cos(v) - v * shwv) / d,
                2.0 * w * c * (v * shwv - w * std::sin(v)) / d};
}

vector SievertEnneperXYZ(double u, double v) {
  const double e = std::exp(AA);
  const double cu = std::cos(u), su = std::sin(u), sv = std::sin(v);
  // d is at least 1, because e is positive and the product of squares is at most 1.
  const double d = e + 1.0 - e * cu * cu * sv * sv;
  const double r = (2.0 / d) * std::sqrt((1.0 + e * su * su) * (1.0 + e)) * sv / std::sqrt(e);
  // The arctangent jumps at u = pi/2, so phi is continuous only between -pi/2 and pi/2. With AA =
  // 0, u = 0 and v = pi/2, phi is 0, r is 2 sqrt(2), and the point is (2.828, 0, 0).
  const double phi = -u / std::sqrt(e + 1.0) + std::atan(std::sqrt(e + 1.0) * std::tan(u));
  return vector{r * std::cos(phi), (2.0 * (e + 1.0) * std::cos(v) / d + std::log(std::tan(v / 2.0))) / std::sqrt(e),
                r * std::sin(phi)};
}
