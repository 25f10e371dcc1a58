// Real elementary functions in the forms the program relies on (inverse
// trigonometric and hyperbolic functions, hyperbolic functions through the
// exponential), and the Jacobi elliptic functions sn, cn, dn and the elliptic
// integral of the second kind of a real argument.
//
// Singular arguments give the infinities and NaNs of masked IEEE arithmetic;
// nothing here reports to the user.
#pragma once

#include <cmath>

#include "math/MyTypes.h"

// Pi/2 as the decimal the program writes, held in extended precision.
inline constexpr long double kHalfPiDecimalX = 1.5707963267949L;

// Pi/2 - ArcSin(T), formed in extended precision and rounded to double. ArcSin
// cuts off at |T| >= 0.9999999, so ArcCos never gives NaN: ArcCos(1) is the
// tiny difference between the extended and the double decimal (about -1.1e-16).
inline double ArcCos(double T) {
  return static_cast<double>(kHalfPiDecimalX - static_cast<long double>(ArcSin(T)));
}

// arctan2(1/T, 1), in (-pi/2, pi/2); T = +0 gives pi/2.
inline double ArcCot(double T) { return std::atan2(1.0 / T, 1.0); }

inline double Cosh(double T) {
  const double e = std::exp(T);
  return (e + 1.0 / e) * 0.5;
}
inline double Sinh(double T) {
  const double e = std::exp(T);
  return (e - 1.0 / e) * 0.5;
}
// Tanh and Coth: beyond |T| of about 709 e or 1/e overflows and the quotient
// would be inf/inf; the value there is +-1.
inline double Tanh(double T) {
  const double e = std::exp(T);
  if (std::isinf(e)) return 1.0;
  if (std::isinf(1.0 / e)) return -1.0;
  return (e - 1.0 / e) / (e + 1.0 / e);
}
inline double Coth(double T) {
  const double e = std::exp(T);
  if (std::isinf(e)) return 1.0;
  if (std::isinf(1.0 / e)) return -1.0;
  return (e + 1.0 / e) / (e - 1.0 / e);
}
inline double Sech(double T) {
  const double e = std::exp(T);
  return 2.0 / (e + 1.0 / e);
}
inline double ArcSinh(double T) { return std::log(T + std::sqrt(T * T + 1.0)); }
inline double ArcCoth(double T) { return std::log(std::sqrt((T + 1.0) / (T - 1.0))); }
inline double ArcSech(double T) { return std::log((std::sqrt(1.0 - T * T) + 1.0) / T); }

// The tangent of a - b from X = tan a and Y = tan b.
inline double Tan_Dif(double X, double Y) { return (X - Y) / (1.0 + X * Y); }

// sn, cn, dn of UU for the complementary parameter EmmC = 1 - M (descending
// Landen transformation). EmmC < 0 (M > 1) is reduced to 0 < M < 1.
void SnCnDn(double UU, double EmmC, double& SN, double& CN, double& DN);

// sn, cn, dn of U for the parameter M = k^2.
double JacobiSNReal(double U, double M);
double JacobiCNReal(double U, double M);
double JacobiDNReal(double U, double M);

// The general elliptic integral of the second kind (Bulirsch): the integral
// from 0 to X of (AA + BB t^2) / ((1 + t^2) sqrt((1 + t^2)(1 + QQC^2 t^2))) dt,
// that is, over theta = arctan t from 0 to arctan X of
// (AA + BB tan^2) / sqrt((1 + tan^2)(1 + QQC^2 tan^2)) dtheta.
// QQC = 0 has no defined value and gives NaN (X = 0 still gives 0).
double El2(double X, double QQC, double AA, double BB);

// E(Phi | M) = El2(tan Phi, sqrt(1 - M), 1, 1 - M): correct for |Phi| < pi/2
// and repeating with period pi outside.
double EllipticEReal(double Phi, double M);
