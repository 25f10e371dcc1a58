// Complex powers and roots, the trigonometric quotients, the inverse
// trigonometric functions, the maps of disc and half-planes and the complex
// Jacobi elliptic functions.
#include "math/Complex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "math/MyConstants.h"
#include "toolbox/NumericPrimitives.h"

complex IdentityFcn(complex Z) { return Z; }

namespace {

// (+inf, +inf) for 0 to a negative power, raising the division-by-zero
// condition as the division would.
complex ZeroToNegativePower() {
  volatile double zero = 0.0;
  const double inf = 1.0 / zero;
  return complex{inf, inf};
}

}  // namespace

complex ComplexIntegerPower(complex Z, int16_t K) {
  if (K == 0) return One_C;
  if (K < 0) {
    if (Z.Re == 0.0 && Z.Im == 0.0) return ZeroToNegativePower();
    // -K as int: K = -32768 has no positive int16 twin.
    const int m = -static_cast<int>(K);
    if (m <= 32767) return Inverse(ComplexIntegerPower(Z, static_cast<int16_t>(m)));
    return Inverse(ComplexProduct(ComplexIntegerPower(Z, 32767), Z));
  }
  switch (K) {
    case 1: return Z;
    case 2: return SqrC(Z);
    case 3: return SqrC(Z) * Z;
    case 4: return SqrC(SqrC(Z));
    case 5: return SqrC(SqrC(Z)) * Z;
    case 6: return SqrC(SqrC(Z) * Z);
    case 7: return SqrC(SqrC(Z) * Z) * Z;
    case 8: return SqrC(SqrC(SqrC(Z)));
    case 9: return SqrC(SqrC(SqrC(Z))) * Z;
    case 10: return SqrC(SqrC(SqrC(Z)) * Z);
    case 11: {
      const complex a = SqrC(Z);
      const complex b = a * Z;
      return SqrC(b) * b * a;
    }
    case 12: return SqrC(SqrC(SqrC(Z) * Z));
    case 13: return SqrC(SqrC(SqrC(Z) * Z)) * Z;
    case 14: return SqrC(SqrC(SqrC(Z) * Z) * Z);
    case 15: {
      const complex c = SqrC(SqrC(Z)) * Z;
      return SqrC(c) * c;
    }
    case 16: return SqrC(SqrC(SqrC(SqrC(Z))));
    default: break;
  }
  // K >= 17: hexadecimal digits d0 (lowest) .. d3 with P = Z^16, Q = P^16, R = Q^16.
  const int d0 = K & 0xF;
  const int d1 = (K >> 4) & 0xF;
  const int d2 = (K >> 8) & 0xF;
  const int d3 = (K >> 12) & 0xF;
  const complex P = ComplexIntegerPower(Z, 16);
  const complex Q = ComplexIntegerPower(P, 16);
  complex result = ComplexIntegerPower(Z, static_cast<int16_t>(d0)) * ComplexIntegerPower(P, static_cast<int16_t>(d1));
  if (d2 >= 1) result = result * ComplexIntegerPower(Q, static_cast<int16_t>(d2));
  if (d3 >= 1) {
    const complex R = ComplexIntegerPower(Q, 16);
    result = result * ComplexIntegerPower(R, static_cast<int16_t>(d3));
  }
  return result;
}

complex ComplexIntegerPowerA(complex TheBase, int64_t TheExponent) {
  uint64_t e = 0;
  if (TheExponent < 0) {
    if (TheBase.Re == 0.0 && TheBase.Im == 0.0) return ZeroToNegativePower();
    e = static_cast<uint64_t>(-(TheExponent + 1)) + 1u;  // safe for INT64_MIN
  } else {
    e = static_cast<uint64_t>(TheExponent);
  }
  complex result = One_C;
  complex b = TheBase;
  while (e != 0) {
    if (e & 1u) result = result * b;
    e >>= 1;
    if (e != 0) b = b * b;
  }
  return (TheExponent < 0) ? Inverse(result) : result;
}

complex ComplexPower(complex Z, complex W) {
  if (Z.Re == 0.0 && Z.Im == 0.0 && W.Re > 0.0 && W.Im == 0.0) return Zero_C;
  const complex L = Logarithm(Z);
  return Exponential(ComplexProduct(L, W));
}

complex ComplexIntegerRoot(complex Z, int16_t K) {
  return ComplexPower(Z, complex{1.0 / K, 0.0});
}

complex SquareRoot(complex Z) {
  if (Z.Re <= 0.0 && Z.Im == 0.0) return complex{0.0, std::sqrt(-Z.Re)};
  const double r = AbsComplex(Z);
  return complex{std::sqrt((r + Z.Re) / 2.0), Sgn(Z.Im) * std::sqrt((r - Z.Re) / 2.0)};
}

int64_t Power(int64_t Base, uint32_t Exponent) { return IntPowerI(Base, Exponent); }
double Power(double Base, int64_t Exponent) { return IntPowerA(Base, Exponent); }
double Power(double Base, double Exponent) { return std::pow(Base, Exponent); }
long double Power(long double Base, int64_t Exponent) { return IntPowerAX(Base, Exponent); }
long double Power(long double Base, long double Exponent) { return powl(Base, Exponent); }
complex Power(complex Base, int64_t Exponent) { return ComplexIntegerPowerA(Base, Exponent); }

// Once cosh of the doubled part overflows (|Im| or |Re| beyond about 355) the
// quotients sinh/cosh would be inf/inf: their value there is the sign of that part.

complex Tangent(complex Z) {
  const double d = std::cos(2.0 * Z.Re) + Cosh(2.0 * Z.Im);
  if (std::isinf(d)) return complex{std::sin(2.0 * Z.Re) / d, std::copysign(1.0, Z.Im)};
  return complex{std::sin(2.0 * Z.Re) / d, Sinh(2.0 * Z.Im) / d};
}

complex Cotangent(complex Z) {
  const double d = Cosh(2.0 * Z.Im) - std::cos(2.0 * Z.Re);
  if (std::isinf(d)) return complex{std::sin(2.0 * Z.Re) / d, -std::copysign(1.0, Z.Im)};
  return complex{std::sin(2.0 * Z.Re) / d, -Sinh(2.0 * Z.Im) / d};
}

complex TangentH(complex Z) {
  const double d = Cosh(2.0 * Z.Re) + std::cos(2.0 * Z.Im);
  if (std::isinf(d)) return complex{std::copysign(1.0, Z.Re), std::sin(2.0 * Z.Im) / d};
  return complex{Sinh(2.0 * Z.Re) / d, std::sin(2.0 * Z.Im) / d};
}

complex CotangentH(complex Z) {
  const double d = Cosh(2.0 * Z.Re) - std::cos(2.0 * Z.Im);
  if (std::isinf(d)) return complex{std::copysign(1.0, Z.Re), -std::sin(2.0 * Z.Im) / d};
  return complex{Sinh(2.0 * Z.Re) / d, -std::sin(2.0 * Z.Im) / d};
}

// ----------------------------------------------- inverse trigonometric functions
//
// ArcSine and ArcCosine work with the distances r1 = |z + 1| and r2 = |z - 1|:
// alpha = (r1 + r2)/2 >= 1 and beta = (r1 - r2)/2 = x/alpha in [-1, 1] give
// arcsin z = (arcsin beta, sign(y) arccosh alpha) and
// arccos z = (arccos beta, -sign(y) arccosh alpha). The quantities are formed in
// the first quadrant (x, y >= 0) and the symmetries restore the signs; near the
// real segment [-1, 1] and near its end points, alpha - 1 and arcsin beta are
// rewritten to avoid cancellation.

namespace {

struct AlphaBeta {
  double RealAsin;   // arcsin beta for x, y >= 0
  double RealAcos;   // arccos beta for x, y >= 0
  double Acosh;      // arccosh alpha >= 0
};

// Beyond this size 1 is negligible beside z^2: arcsin z = pi/2 - arg z + i ln 2|z|
// in the first quadrant, formed without squaring |z|.
constexpr double kHugeArgument = 1e150;

AlphaBeta ArcSineParts(double x, double y) {
  // x, y >= 0
  if (x > kHugeArgument || y > kHugeArgument) {
    const double m = std::max(x, y);
    const double n = std::min(x, y);
    AlphaBeta out{};
    out.RealAsin = std::atan2(x, y);
    out.RealAcos = std::atan2(y, x);
    out.Acosh = std::isinf(m) ? m : std::log(2.0) + std::log(m) + 0.5 * std::log1p((n / m) * (n / m));
    return out;
  }
  const double r1 = std::hypot(x + 1.0, y);
  const double r2 = std::hypot(x - 1.0, y);
  const double alpha = 0.5 * (r1 + r2);
  const double beta = x / alpha;
  const double y2 = y * y;
  AlphaBeta out{};

  if (beta <= 0.6417) {
    out.RealAsin = std::asin(beta);
    out.RealAcos = std::acos(beta);
  } else if (x <= 1.0) {
    const double apx = alpha + x;
    const double s = std::sqrt(0.5 * apx * (y2 / (r1 + (x + 1.0)) + (r2 + (1.0 - x))));
    out.RealAsin = std::atan(x / s);
    out.RealAcos = std::atan(s / x);
  } else {
    const double apx = alpha + x;
    const double s = y * std::sqrt(0.5 * (apx / (r1 + (x + 1.0)) + apx / (r2 + (x - 1.0))));
    out.RealAsin = std::atan(x / s);
    out.RealAcos = std::atan(s / x);
  }

  if (alpha <= 1.5) {
    double am1;  // alpha - 1 without cancellation
    if (x < 1.0)
      am1 = 0.5 * (y2 / (r1 + (x + 1.0)) + y2 / (r2 + (1.0 - x)));
    else
      am1 = 0.5 * (y2 / (r1 + (x + 1.0)) + (r2 + (x - 1.0)));
    out.Acosh = std::log1p(am1 + std::sqrt(am1 * (alpha + 1.0)));
  } else if (alpha < 1e150) {
    out.Acosh = std::log(alpha + std::sqrt(alpha * alpha - 1.0));
  } else {
    out.Acosh = std::log(alpha) + std::log(2.0);
  }
  return out;
}

// A point on the real axis outside [-1, 1] counts as lying just below it.
bool CountsAsBelowRealAxis(complex Z) { return Z.Im < 0.0 || (Z.Im == 0.0 && std::fabs(Z.Re) > 1.0); }

}  // namespace

complex ArcSine(complex Z) {
  if (std::isnan(Z.Re) || std::isnan(Z.Im)) return complex{Z.Re + Z.Im, Z.Re + Z.Im};
  const AlphaBeta p = ArcSineParts(std::fabs(Z.Re), std::fabs(Z.Im));
  const double re = std::signbit(Z.Re) ? -p.RealAsin : p.RealAsin;
  const double im = CountsAsBelowRealAxis(Z) ? -p.Acosh : p.Acosh;
  return complex{re, im};
}

complex ArcCosine(complex Z) {
  if (std::isnan(Z.Re) || std::isnan(Z.Im)) return complex{Z.Re + Z.Im, Z.Re + Z.Im};
  const AlphaBeta p = ArcSineParts(std::fabs(Z.Re), std::fabs(Z.Im));
  const double re = std::signbit(Z.Re) ? (3.14159265358979323846 - p.RealAcos) : p.RealAcos;
  const double im = CountsAsBelowRealAxis(Z) ? p.Acosh : -p.Acosh;
  return complex{re, im};
}

complex ArcTangent(complex Z) {
  const double x = Z.Re;
  const double y = Z.Im;
  if (std::isnan(x) || std::isnan(y)) return complex{x + y, x + y};
  const double ax = std::fabs(x);
  const double ay = std::fabs(y);
  // On the cuts (x = 0, |y| > 1) the point counts as lying just left of the axis.
  if (ax > kHugeArgument || ay > kHugeArgument) {
    // arctan z = +-pi/2 - 1/z + ...: the real part is +-pi/2 to the last bit and
    // the imaginary part y/|z|^2, formed without squaring |z|.
    const double re = (x == 0.0) ? -0.5 * 3.14159265358979323846 : std::copysign(0.5 * 3.14159265358979323846, x);
    const double m = std::max(ax, ay);
    if (std::isinf(m)) return complex{re, std::copysign(0.0, y)};
    const double t = std::min(ax, ay) / m;
    return complex{re, (y / m) / m / (1.0 + t * t)};
  }
  // 1 - x^2 - y^2 with the larger of |x|, |y| taken as (1 - a)(1 + a): exact
  // near the unit circle's points +-1 and +-i, where it nearly vanishes.
  const double den = (ax >= ay) ? (1.0 - ax) * (1.0 + ax) - y * y : (1.0 - ay) * (1.0 + ay) - x * x;
  const double twoX = (x == 0.0 && den < 0.0) ? -0.0 : 2.0 * x;
  const double re = 0.5 * std::atan2(twoX, den);
  // (1/4) ln((x^2 + (|y|+1)^2)/(x^2 + (|y|-1)^2)) = (1/4) log1p(4|y|/(x^2 + (|y|-1)^2)),
  // with the sign of y: accurate near both i and -i, and odd in y.
  const double d = x * x + (ay - 1.0) * (ay - 1.0);
  const double im = (d >= 1e-290) ? 0.25 * std::log1p(4.0 * ay / d)
                                  : 0.25 * std::log(x * x + (ay + 1.0) * (ay + 1.0)) -
                                        0.5 * std::log(std::hypot(x, ay - 1.0));
  return complex{re, std::copysign(im, y)};
}

// ------------------------------------------------------------------ maps

complex Zero_I_1_0(complex Z) { return (Z - One_C) / (I_C * Z + I_C); }
complex ZMinusIByZPlus(complex Z) { return (Z - I_C) / (Z + I_C); }
complex Disc2UpperHalf(complex Z) { return I_C * (One_C - Z) / (One_C + Z); }
complex Disc2RightHalf(complex Z) { return (One_C - Z) / (One_C + Z); }
complex Polar1_1(complex Z) { return Disc2RightHalf(Exponential(Z)); }
complex PolarI_I(complex Z) { return Disc2UpperHalf(Exponential(Z)); }
complex PM1_1Square(complex Z) { return Disc2RightHalf(ZSquare(Disc2RightHalf(Z))); }

complex MoebiusContraction(complex Z, complex C) { return (Z + C) / (One_C + Conjugate(C) * Z); }

complex MoebiusReal(complex Z, double A, double B, double C, double D) {
  return (A * Z + B) / (C * Z + D);
}

complex NewK_RootPolar1_1(complex Z, double R) {
  const complex turn = Exponential(complex{0.0, static_cast<double>(R * PI / 2.0L)});
  const complex w = complex{0.0, -1.0} * Polar1_1(Z);
  return turn * Exponential(R * Logarithm(w));
}

complex SqrtContractPolarI_I(complex Z, complex C) {
  return SquareRoot(MoebiusContraction(PolarI_I(Z), C));
}

// ------------------------------------------------------- Jacobi functions

namespace {

struct JacobiParts {
  double s, c, d, s1, c1, d1, D;
};

JacobiParts JacobiOf(complex Z, double M) {
  JacobiParts p{};
  SnCnDn(Z.Re, 1.0 - M, p.s, p.c, p.d);
  SnCnDn(Z.Im, M, p.s1, p.c1, p.d1);
  p.D = p.c1 * p.c1 + M * p.s * p.s * p.s1 * p.s1;
  return p;
}

}  // namespace

complex JacobiSN(complex Z, double M) {
  const JacobiParts p = JacobiOf(Z, M);
  return complex{p.s * p.d1 / p.D, p.c * p.d * p.s1 * p.c1 / p.D};
}

complex JacobiCN(complex Z, double M) {
  const JacobiParts p = JacobiOf(Z, M);
  return complex{p.c * p.c1 / p.D, -p.s * p.d * p.s1 * p.d1 / p.D};
}

complex JacobiDN(complex Z, double M) {
  const JacobiParts p = JacobiOf(Z, M);
  return complex{p.d * p.c1 * p.d1 / p.D, -M * p.s * p.c * p.s1 / p.D};
}
