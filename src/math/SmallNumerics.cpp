// Small numeric building blocks.
#include "math/SmallNumerics.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "math/MyGlobalsAnimation.h"
#include "math/MyTypes.h"
#include "toolbox/NumericPrimitives.h"

void Int32Swap(std::int32_t& A, std::int32_t& B) { std::swap(A, B); }

void RealSwap(double& A, double& B) { std::swap(A, B); }

double Cube(double T) { return T * T * T; }

std::int32_t IntegerPower(std::int32_t Base, std::int32_t Exponent) {
  // Checked before the cast to unsigned below, which would turn -1 into the exponent 4294967295.
  if (Exponent < 0) throw std::domain_error("IntegerPower: negative exponent");
  // The 64-bit power, kept to its low 32 bits like the program's integer conversions.
  return static_cast<std::int32_t>(IntPowerI(Base, static_cast<std::uint32_t>(Exponent)));
}

double Real2IntegerPower(double Base, std::int32_t Exponent) { return IntPowerA(Base, Exponent); }

// Ties in MyRound decide the integers: for 3.0 it rounds 2.5 to 2, leaving 1.0, so callers must
// allow for the closed upper end.
double Modulo1(double R) { return R - MyRound(R - 0.5); }

bool QuadEq(double A, double B, double C, double& Root1, double& Root2) {
  const double p = 0.5 * B / A;
  const double D = p * p + C / A;
  if (D < 0.0) return false;
  Root1 = -p + std::sqrt(D);
  // The roots sum to -2p. With A = 1, B = -3, C = -2, p is -1.5 and D 0.25, giving 2 and then 1,
  // which the swap below puts first.
  Root2 = -Root1 - 2.0 * p;
  if (std::fabs(Root2) < std::fabs(Root1)) std::swap(Root1, Root2);
  return true;
}

bool NonlinearMorph(double S0, double S1, double SCon, double& SS) {
  // The product is negative only with SCon strictly between the ends, which also rules out S0 ==
  // S1 and a zero divisor below; the negated test rejects NaN too.
  if (!((S1 - SCon) * (S0 - SCon) < 0.0) || !AnimationInProgress) return false;
  // The fifth power keeps -1, 0 and 1 fixed, so S0 and S1 stay put, and flattens the motion near
  // SCon: from 0 to 10 with SCon 4, 7.5 gives f = 0.03125 and SS = 4.1875.
  const double f = std::pow((SS - S0) * 2.0 / (S1 - S0) - 1.0, 5);
  if (f <= 0.0)
    SS = SCon + (SCon - S0) * f;
  else
    SS = SCon + (S1 - SCon) * f;
  return true;
}

double OneFcn(double /*T*/) { return 1.0; }

double ZeroFcn(double /*T*/) { return 0.0; }

std::uint16_t Intensity2SmallFract(double TheIntensity) {
  // The mask wraps instead of clamping: 1.0 gives 65535, but a rounded product of 65536 gives 0.
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(MyRound(TheIntensity * 65535.0)) & 0xFFFFu);
}

double SmallFract2Intensity(std::uint16_t TheSmallFract) { return TheSmallFract / 65535.0; }
