// Complex arithmetic on the record `complex` (Re, Im): the four operations as
// named functions and as operators, integer and complex powers and roots with
// fixed branch rules, the elementary functions that complex formulas use, the
// maps of the disc and half-planes used by the conformal maps and the minimal
// surfaces, and the complex Jacobi elliptic functions.
//
// Branch rule: the logarithm, and every power and root built on it, has its
// cut on the negative real axis with the argument in [-pi, pi), so
// Logarithm(-1) = (0, -PI). The inverse trigonometric functions are the
// principal branches; on their cuts a point counts as lying just on the side
// that the argument's convention picks (see ArcSine below).
//
// Values are plain records passed and returned by value. Nothing here reports
// to the user: singular inputs give the IEEE infinities or NaNs of masked
// floating-point arithmetic.
#pragma once

#include <cmath>
#include <cstdint>

#include "math/Elementary.h"
#include "math/MyTypes.h"

// ---------------------------------------------------------------- arithmetic

inline complex RealPair2Complex(double X, double Y) { return complex{X, Y}; }

inline complex ComplexSum(complex Z1, complex Z2) { return complex{Z1.Re + Z2.Re, Z1.Im + Z2.Im}; }
inline complex ComplexDifference(complex Z1, complex Z2) { return complex{Z1.Re - Z2.Re, Z1.Im - Z2.Im}; }
inline complex ComplexProduct(complex Z1, complex Z2) {
  return complex{Z1.Re * Z2.Re - Z1.Im * Z2.Im, Z1.Re * Z2.Im + Z1.Im * Z2.Re};
}

// conj(Z)/|Z|^2, without a test for zero (0 gives NaN parts).
inline complex Inverse(complex Z) {
  const double d = Z.Re * Z.Re + Z.Im * Z.Im;
  return complex{Z.Re / d, -Z.Im / d};
}

inline complex ComplexQuotient(complex Z1, complex Z2) { return ComplexProduct(Z1, Inverse(Z2)); }
inline complex RealTimesComplex(double R, complex Z) { return complex{R * Z.Re, R * Z.Im}; }

inline complex RealLinearCombination(double A, double B, complex Z, complex W) {
  return complex{A * Z.Re + B * W.Re, A * Z.Im + B * W.Im};
}
inline complex RealLinearTripleCombination(double A, double B, double C, complex Z, complex W, complex WW) {
  return complex{A * Z.Re + B * W.Re + C * WW.Re, A * Z.Im + B * W.Im + C * WW.Im};
}
inline complex ComplexLinearCombination(complex A, complex B, complex Z, complex W) {
  return ComplexSum(ComplexProduct(A, Z), ComplexProduct(B, W));
}

// (A, 0) + Z W
inline complex APlusZW(double A, complex Z, complex W) {
  const complex p = ComplexProduct(Z, W);
  return complex{A + p.Re, p.Im};
}

inline complex I_Times(complex Z) { return complex{-Z.Im, Z.Re}; }
inline complex Conjugate(complex Z) { return complex{Z.Re, -Z.Im}; }
inline double AbsSquare(complex Z) { return Z.Re * Z.Re + Z.Im * Z.Im; }
inline double AbsComplex(complex Z) { return std::sqrt(Z.Re * Z.Re + Z.Im * Z.Im); }

// The dot product and the determinant of Z and W as plane vectors.
inline double ScalarProduct(complex Z, complex W) { return Z.Re * W.Re + Z.Im * W.Im; }
inline double Det_C(complex Z, complex W) { return Z.Re * W.Im - Z.Im * W.Re; }

inline Point2D ComplexToPoint2D(complex Z) { return Point2D{Z.Re, Z.Im}; }
inline complex Point2DToComplex(Point2D Q) { return complex{Q.X, Q.Y}; }

// The identity, for routines that take a complex function as an argument.
complex IdentityFcn(complex Z);

// ----------------------------------------------------------------- operators
// A double operand d acts as (d, 0), except that complex / double divides each
// part by d and double / complex is d conj(z)/|z|^2. Division does not test for
// zero.

inline complex operator+(complex A, complex B) { return ComplexSum(A, B); }
inline complex operator+(double A, complex B) { return complex{A + B.Re, B.Im}; }
inline complex operator+(complex A, double B) { return complex{A.Re + B, A.Im}; }
inline complex operator-(complex A, complex B) { return ComplexDifference(A, B); }
inline complex operator-(double A, complex B) { return complex{A - B.Re, -B.Im}; }
inline complex operator-(complex A, double B) { return complex{A.Re - B, A.Im}; }
inline complex operator-(complex A) { return complex{-A.Re, -A.Im}; }
inline complex operator*(complex A, complex B) { return ComplexProduct(A, B); }
inline complex operator*(double A, complex B) { return complex{A * B.Re, A * B.Im}; }
inline complex operator*(complex A, double B) { return complex{A.Re * B, A.Im * B}; }
inline complex operator/(complex A, complex B) { return ComplexQuotient(A, B); }
inline complex operator/(complex A, double B) { return complex{A.Re / B, A.Im / B}; }
inline complex operator/(double A, complex B) {
  const double d = B.Re * B.Re + B.Im * B.Im;
  return complex{A * B.Re / d, -A * B.Im / d};
}

// ------------------------------------------------------------ powers, roots

inline complex SqrC(complex Z) { return complex{Z.Re * Z.Re - Z.Im * Z.Im, 2.0 * Z.Re * Z.Im}; }
inline complex ZSquare(complex Z) { return ComplexProduct(Z, Z); }
inline complex ZCube(complex Z) { return ComplexProduct(ZSquare(Z), Z); }
inline complex ZFourth(complex Z) { return ZSquare(ZSquare(Z)); }
inline complex OneOverZSquare(complex Z) { return Inverse(ZSquare(Z)); }
inline complex OneOverZCube(complex Z) { return Inverse(ZCube(Z)); }

// Z^K by a fixed chain of squarings and products; K < 0 inverts, and 0 to a
// negative power raises the (masked) division-by-zero condition and gives
// (+inf, +inf).
complex ComplexIntegerPower(complex Z, int16_t K);

// TheBase^TheExponent by binary powering (negative exponents as above).
complex ComplexIntegerPowerA(complex TheBase, int64_t TheExponent);

// Z^W = Exponential(W Logarithm(Z)); 0 when Z = 0 and W is a positive real.
complex ComplexPower(complex Z, complex W);

// ComplexPower(Z, (1/K, 0)).
complex ComplexIntegerRoot(complex Z, int16_t K);

// The principal square root; the negative real axis (and 0) go to the
// non-negative imaginary axis: SquareRoot(-4) = 2i.
complex SquareRoot(complex Z);

// The power operators of the program's arithmetic (base ** exponent). C++ has
// no ** operator, so they are the overload set Power.
int64_t Power(int64_t Base, uint32_t Exponent);
double Power(double Base, int64_t Exponent);
double Power(double Base, double Exponent);
long double Power(long double Base, int64_t Exponent);
long double Power(long double Base, long double Exponent);
complex Power(complex Base, int64_t Exponent);
inline double Power(double Base, int Exponent) { return Power(Base, static_cast<int64_t>(Exponent)); }
inline long double Power(long double Base, int Exponent) { return Power(Base, static_cast<int64_t>(Exponent)); }
inline complex Power(complex Base, int Exponent) { return Power(Base, static_cast<int64_t>(Exponent)); }

// ------------------------------------------------------ elementary functions

inline complex Exponential(complex Z) {
  const double e = std::exp(Z.Re);
  return complex{e * std::cos(Z.Im), e * std::sin(Z.Im)};
}

// (ln |Z|, Arg(Z)) with Arg in [-pi, pi): Logarithm(-1) = (0, -PI).
inline complex Logarithm(complex Z) { return complex{std::log(AbsComplex(Z)), Arg(Z)}; }

inline complex Sine(complex Z) { return complex{std::sin(Z.Re) * Cosh(Z.Im), std::cos(Z.Re) * Sinh(Z.Im)}; }
inline complex Cosine(complex Z) { return complex{std::cos(Z.Re) * Cosh(Z.Im), -std::sin(Z.Re) * Sinh(Z.Im)}; }
inline complex SineH(complex Z) { return complex{Sinh(Z.Re) * std::cos(Z.Im), Cosh(Z.Re) * std::sin(Z.Im)}; }
inline complex CosineH(complex Z) { return complex{Cosh(Z.Re) * std::cos(Z.Im), Sinh(Z.Re) * std::sin(Z.Im)}; }

complex Tangent(complex Z);
complex Cotangent(complex Z);
complex TangentH(complex Z);
complex CotangentH(complex Z);

// Principal branches of the inverse functions, agreeing with the usual ones off
// their cuts. ArcSine and ArcCosine have their cuts on the real axis outside
// [-1, 1]; there a point counts as lying just below the axis (as Arg(-1) = -pi
// takes the value from below), so ArcSine(2) = (pi/2, -ln(2 + sqrt 3)).
// ArcTangent has its cuts on the imaginary axis outside [-i, i]; there a point
// counts as lying just left of it, so the real part is -pi/2 on both cuts.
complex ArcSine(complex Z);
complex ArcCosine(complex Z);
complex ArcTangent(complex Z);
inline complex ArcSecant(complex Z) { return ArcCosine(Inverse(Z)); }
inline complex ArcCosecant(complex Z) { return ArcSine(Inverse(Z)); }

// ----------------------------------------------- maps of disc and half-planes

complex Zero_I_1_0(complex Z);         // (Z - 1)/(iZ + i): 0 -> i, 1 -> 0
complex ZMinusIByZPlus(complex Z);     // (Z - i)/(Z + i): upper half-plane -> unit disc
complex Disc2UpperHalf(complex Z);     // i (1 - Z)/(1 + Z)
complex Disc2RightHalf(complex Z);     // (1 - Z)/(1 + Z)
complex Polar1_1(complex Z);           // Disc2RightHalf(exp Z)
complex PolarI_I(complex Z);           // Disc2UpperHalf(exp Z)
complex PM1_1Square(complex Z);        // Disc2RightHalf(Disc2RightHalf(Z)^2)
complex MoebiusContraction(complex Z, complex C);  // (Z + C)/(1 + conj(C) Z)
complex MoebiusReal(complex Z, double A, double B, double C, double D);  // (AZ + B)/(CZ + D)
complex NewK_RootPolar1_1(complex Z, double R);
complex SqrtContractPolarI_I(complex Z, complex C);

// ------------------------------------------------ Jacobi elliptic functions
// sn, cn, dn of a complex argument for the real parameter M = k^2.

complex JacobiSN(complex Z, double M);
complex JacobiCN(complex Z, double M);
complex JacobiDN(complex Z, double M);
