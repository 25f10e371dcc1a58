// Small numeric building blocks shared by every subsystem: minimum and maximum
// (with fixed results on ties and NaN), swaps, integer powers, the fractional
// part, a quadratic-equation solver, the nonlinear easing of morph values,
// Boole's rule, constant functions to pass as arguments, and the conversion
// between colour intensities and 16-bit colour fractions.
#pragma once

#include <cstdint>

// A when B < A, else B.
inline std::int32_t Int32Max(std::int32_t A, std::int32_t B) { return (B < A) ? A : B; }
// A when A < B, else B.
inline std::int32_t Int32Min(std::int32_t A, std::int32_t B) { return (A < B) ? A : B; }
// A when B < A, else B: B on ties and whenever a NaN is involved.
inline double RealMax(double A, double B) { return (B < A) ? A : B; }
// A when A < B, else B: B on ties and whenever a NaN is involved.
inline double RealMin(double A, double B) { return (A < B) ? A : B; }

void Int32Swap(std::int32_t& A, std::int32_t& B);
void RealSwap(double& A, double& B);

double Cube(double T);
// Base^Exponent in 64-bit integers (IntegerOverflowError when that overflows),
// returned as signed 32 bits. Exponent must be >= 0 (std::domain_error else).
std::int32_t IntegerPower(std::int32_t Base, std::int32_t Exponent);
// Base^Exponent by the double-to-integer power.
double Real2IntegerPower(double Base, std::int32_t Exponent);
// R - MyRound(R - 0.5): in [0, 1]; an odd integer gives 1.0, an even one 0.0.
double Modulo1(double R);

// The real roots of A x^2 + B x - C = 0 (the constant on the right-hand side:
// A x^2 + B x = C). False, roots untouched, when there are none; otherwise
// Root1 is the root of smaller absolute value.
bool QuadEq(double A, double B, double C, double& Root1, double& Root2);

// Eases SS between S0 and S1 so that the midpoint goes to SCon, while an
// animation is in progress and SCon lies strictly between S0 and S1. Returns
// whether it acted (SS untouched otherwise).
bool NonlinearMorph(double S0, double S1, double SCon, double& SS);

// The integral of F over [A, A + 4H] by Boole's rule.
template <typename F>
double BoolesRule(F&& Fn, double A, double H) {
  return (2.0 * H / 45.0) *
         (7.0 * Fn(A) + 32.0 * Fn(A + H) + 12.0 * Fn(A + 2.0 * H) + 32.0 * Fn(A + 3.0 * H) +
          7.0 * Fn(A + 4.0 * H));
}

double OneFcn(double T);
double ZeroFcn(double T);

// The low 16 bits of MyRound(TheIntensity * 65535.0).
std::uint16_t Intensity2SmallFract(double TheIntensity);
// TheSmallFract / 65535.0
double SmallFract2Intensity(std::uint16_t TheSmallFract);
