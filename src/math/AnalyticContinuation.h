// Analytic continuation of multivalued functions along paths in the complex
// plane: the branch of a logarithm or square root nearest to a previous value,
// the continuation of a root w of an algebraic equation F(z, w) = 0 by
// integrating dw/dz with an adaptive number of sub-steps and a Newton
// correction, starting values for that continuation, and the integral along a
// segment of a function whose value depends on a sheet continued along it.
#pragma once

#include <cstdint>

#include "math/Complex.h"
#include "math/MyTypes.h"

// Globals of the algebraic equations, set by the minimal-surface code from its
// surface parameters. Equation 10 reads QQ1 and the cosines and sines.
inline complex QQ1{0.0, 0.0};
inline complex QQ2{0.0, 0.0};
inline complex QQ3{0.0, 0.0};
inline complex QQ4{0.0, 0.0};
inline double Alpha = 0.0;
inline double Beta = 0.0;
inline double RDihed = 0.0;
inline double Sin2Alpha = 0.0;
inline double Cos2Alpha = 0.0;
inline double Sin2Beta = 0.0;
inline double Cos2Beta = 0.0;

// The one algebraic equation that is defined.
constexpr int16_t kSchwarzEquation = 10;

// Branch selection.
complex TheLogarithmNearest(complex ApproxLog, complex Z);
void FollowLogarithm(complex Z, complex OldLog, complex& NewLog);
complex TheSquareRootNearer(complex ApproxRoot, complex Z);
void FollowSquareRoot(complex Z, complex OldRoot, complex& NewRoot);
// A square root with branch points -1 and 1, equal to 1 at 1 and 0 at 0.
complex PM1_1Root(complex Z);

// Factors of equation 10 and the equation itself:
// F(z, w) = (z^2 - e^(2i beta)) (w^2 - 1)^2 - QQ1 (z^2 - e^(2i alpha)) (w^2 + 1)^2.
complex ZSquareMinusEToThe2IAlpha(complex ZZ);
complex ZSquareMinusEToThe2IBeta(complex ZZ);
complex SquareOfWSquareMinusOne(complex WW);
complex SquareOfWSquarePlusOne(complex WW);
complex AlgebraicFunctionSchwarz(complex ZZ, complex WW);

// F, dF/dz and dF/dw of equation EqNr. An unknown equation number leaves the
// output unchanged.
void Alg_Equation(int16_t EqNr, complex ZZ, complex WW, complex& FF);
void Alg_Equation_Z(int16_t EqNr, complex ZZ, complex WW, complex& FZ);
void Alg_Equation_W(int16_t EqNr, complex ZZ, complex WW, complex& FW);
// dw/dz = -(dF/dz)/(dF/dw). An unknown equation number leaves Euler unchanged.
void Deriv_Quot(int16_t EqNr, complex ZZ, complex WW, complex& Euler);
// One Newton step for w at fixed z: WW - F/(dF/dw). An unknown equation
// number leaves Newton unchanged.
void Newton_Correction(int16_t EqNr, complex ZZ, complex WW, complex& Newton);

// The number of sub-steps for a derivative quotient DQ: between 1 and 32, more
// where w changes fast; a quotient that is not a number counts as the largest.
int32_t ContinuationDivisor(complex DQ);

// Continues the root w of equation EqNr along the segment from Initial to
// Final: Sheet holds w at Initial on entry and w at Final on exit. An unknown
// equation number leaves Sheet unchanged.
void FollowEquation(int16_t EqNr, complex Initial, complex Final, int16_t NumberOfSteps, complex& Sheet);

// A root w of equation TheCase at Z, continued from w = (sqrt 0.5, sqrt 0.5) at
// the base point i. Any other case leaves StartVal unchanged.
void GetStartingValue(int16_t TheCase, complex Z, complex& StartVal);

// The composite five-point Gauss-Lobatto integral along the segment, every
// function value obtained by continuing the sheet from the previous sample
// point: ContinuedForm(SheetValue, From, To) continues SheetValue (in and out)
// from From to To and returns the integrand at To. SheetValue ends on the sheet
// reached at FinalPoint. With fewer than one piece, IntDH is 0 and the sheet
// does not move.
template <typename Fn>
void IntegrateContinuedFunction(complex& SheetValue, Fn&& ContinuedForm, complex InitialPoint, complex FinalPoint,
                                int16_t NumIntermed, complex& IntDH) {
  if (NumIntermed < 1) {
    IntDH = complex{0.0, 0.0};
    return;
  }
  // Half a piece, and sqrt(3/7) of it.
  complex DA = (FinalPoint - InitialPoint) / (2.0 * NumIntermed);
  const complex DAG{static_cast<double>(static_cast<long double>(DA.Re) / 1.52752523165195L),
                    static_cast<double>(static_cast<long double>(DA.Im) / 1.52752523165195L)};
  complex AB = InitialPoint + DA;
  complex LoopInitialPoint = InitialPoint;
  complex FSec_DH = 0.5 * ContinuedForm(SheetValue, InitialPoint, InitialPoint);
  complex FTan_DH{0.0, 0.0};
  complex FGauss_DH{0.0, 0.0};
  complex DHAB_S{0.0, 0.0};
  for (int I = 1; I <= NumIntermed; ++I) {
    // The points of the piece in path order.
    complex GaussPoint = AB - DAG;
    complex DHAB_G = ContinuedForm(SheetValue, LoopInitialPoint, GaussPoint);
    const complex DHAB_T = ContinuedForm(SheetValue, GaussPoint, AB);
    GaussPoint = AB + DAG;
    DHAB_G = DHAB_G + ContinuedForm(SheetValue, AB, GaussPoint);
    AB = AB + DA;
    DHAB_S = ContinuedForm(SheetValue, GaussPoint, AB);
    FTan_DH = FTan_DH + DHAB_T;
    FSec_DH = FSec_DH + DHAB_S;
    FGauss_DH = FGauss_DH + DHAB_G;
    LoopInitialPoint = AB;
    AB = AB + DA;
  }
  FSec_DH = FSec_DH - 0.5 * DHAB_S;  // the last end point counts half
  FGauss_DH = FGauss_DH * DA;
  DA = 2.0 * DA;
  FTan_DH = FTan_DH * DA;
  FSec_DH = FSec_DH * DA;
  IntDH = 0.1 * FSec_DH + 0.35555555555555557 * FTan_DH;
  IntDH = IntDH + 0.5444444444444444 * FGauss_DH;
}
