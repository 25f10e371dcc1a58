// Closed-form wave solutions.
#include "waves/WaveSolutions.h"

#include <algorithm>
#include <cmath>

#include "formula/ExpBindings.h"
#include "formula/ExpFolding.h"
#include "formula/ParameterTexts.h"
#include "math/Complex.h"
#include "math/Elementary.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "surfaces/SineGordonSolutions.h"

// Evaluates the current wave at a place X and a time T from closed formulas, with no time
// stepping, so samples can be taken in any order. WaveEquationSolution picks the formula from
// TheWaveEquation and returns a real height, which for the cubic Schroedinger wave is the modulus
// of the complex value that ComplexWaveEquationSolution returns whole. The user wave needs a tree
// filled by CompileUserWaveTree beforehand. WaveSampleCount bounds the samples per profile: a
// setting of 1 gives 2, and one of 5000 gives 1024.
int WaveSampleCount() {
  return static_cast<int>(std::clamp<std::int32_t>(XResolution, 2, MaxWaveShapeResolution));
}

double KdVSolution(double X, double T) {
  switch (TheKDVSolutionName) {
    case KdV1SolitonSolution: {
      // The crest sits where the argument is 0, at x = 4 CC^2 T, with height 2 CC^2. With CC = 1
      // it is 2 high and moves 4 units per unit of time, so taller solitons are narrower and
      // faster.
      const double s = Sech(CC * (X - 4.0 * CC * CC * T));
      return 2.0 * CC * CC * s * s;
    }
    case KdV2SolitonSolution: {
      const double num = 3.0 + 4.0 * Cosh(2.0 * X - 8.0 * T) + Cosh(4.0 * X - 64.0 * T);
      const double den = 3.0 * Cosh(X - 28.0 * T) + Cosh(3.0 * X - 36.0 * T);
      // Both Cosh terms of den are at least 1, so den is at least 4 and never zero. At X = T = 0
      // the quotient is 8 / 16, which gives a height of 6 GG.
      return 12.0 * GG * num / (den * den);
    }
    default:
      return 0.0;
  }
}

void TakeOneSolitonParameters() {
  AAA = complex{AA, BB};
  if (CC * CC + DD * DD >= 1.0) {
    // r is taken before CC changes, so that DD is divided by the same length. CC = 3, DD = 4 has r
    // = 5 and becomes 0.594, 0.792. A second call then finds a modulus below 1 and changes
    // nothing.
    const double r = std::sqrt(CC * CC + DD * DD);
    CC = 0.99 * CC / r;
    DD = 0.99 * DD / r;
  }
  BBB = complex{CC, DD};
}

complex CubicSchrodingerOneSolitonSolution(double X, double T) {
  TakeOneSolitonParameters();
  const double a = AA, b = BB, m = CC * CC + DD * DD;
  const double E = std::exp(2.0 * (2.0 * a * b * T + b * X));
  // m is below 1 after the shrinking, so both terms cannot vanish together and D stays positive.
  // At its smallest, D is 2 sqrt(m (1 - m)), which makes the peak modulus 2 |b| whatever CC and DD
  // are, as long as they are not both 0.
  const double D = (1.0 - m) / E + m * E;
  const double A = 4.0 * b * std::sqrt(1.0 - m) / D;
  const double phi = 2.0 * ((a * a - b * b) * T + a * X);
  return A * (BBB * complex{std::cos(phi), -std::sin(phi)});
}

complex CubicSchrodingerDoubleBreatherSolution(double X, double T) {
  const double a = AA, b = BB;
  const complex ea = Exponential(complex{0.0, 2.0 * a * a * T});
  const complex eb = Exponential(complex{0.0, 2.0 * b * b * T});
  const complex num = a * Cosh(2.0 * b * X) * ea - b * Cosh(2.0 * a * X) * eb;
  // This is at least 2 (|a| - |b|)^2, hence positive while a and b differ in size. The modulus of
  // the solution depends on time only through the angle 2 (b^2 - a^2) T, so the shape repeats: for
  // a = 1, b = 3 after pi / 8.
  const double den = (b - a) * (b - a) * Cosh(2.0 * (a + b) * X) + (a + b) * (a + b) * Cosh(2.0 * (b - a) * X) -
                     4.0 * a * b * std::cos(2.0 * (b * b - a * a) * T);
  return I_Times(4.0 * (b * b - a * a) * num / den);
}

namespace {

complex Minus(complex Z) { return complex{-Z.Re, -Z.Im}; }

}  // namespace

complex CubicSchrodingerTwoSolitonSolution(double X, double T) {
  const complex L1{AA, BB}, L2{CC, DD};
  const double a1 = AA, b1 = BB, a2 = CC, b2 = DD;
  // The real part is constant along x = -2 a1 T, so AA and CC set the speeds of the two solitons.
  const complex th1{b1 * (X + 2.0 * a1 * T), -(a1 * X + (a1 * a1 - b1 * b1) * T)};
  const complex th2{b2 * (X + 2.0 * a2 * T), -(a2 * X + (a2 * a2 - b2 * b2) * T)};
  // This is the quotient formed for M, with L1 used twice: the exponent becomes 2 Re(th1) and the
  // divisor 2 i b1. BB and DD must not be 0, since b1 and b2 divide here.
  const complex c1{0.0, -Cosh(2.0 * th1.Re) / b1};
  const complex c2{0.0, -Cosh(2.0 * th2.Re) / b2};
  const complex s = th2 + Conjugate(th1);
  const complex M = (Exponential(s) + Exponential(Minus(s))) / (L1 - Conjugate(L2));
  const double D = Cosh(2.0 * th1.Re) * Cosh(2.0 * th2.Re) / (b1 * b2) - AbsSquare(M);
  const complex N = c2 * Exponential(th1 - Conjugate(th1)) + c1 * Exponential(th2 - Conjugate(th2)) -
                    Conjugate(M) * Exponential(th2 - Conjugate(th1)) - M * Exponential(th1 - Conjugate(th2));
  return complex{0.0, -2.0 / D} * N;
}

complex CubicSchrodingerSolution(double X, double T) {
  switch (TheCubicSchrodingerSolutionName) {
    case CubicSchrodinger1SolitonSolution: return CubicSchrodingerOneSolitonSolution(X, T);
    case CubicSchrodinger2SolitonSolution: return CubicSchrodingerTwoSolitonSolution(X, T);
    case CubicSchrodinger2BreatherSolution: return CubicSchrodingerDoubleBreatherSolution(X, T);
    default: return Zero_C;
  }
}

complex ComplexWaveEquationSolution(double X, double T) {
  if (TheWaveEquation == CubicSchrodingerEquation) return CubicSchrodingerSolution(X, T);
  return Zero_C;
}

double UserWaveFunction(const ExpTree& TheExp_XT, double X, double T) {
  // The compiled tree refers to these two cells, not to arguments, so they must be set before it
  // is evaluated. They keep the last X and T afterwards.
  EXPR_X = X;
  EXPR_T = T;
  return GetExpRealValue(TheExp_XT);
}

namespace {

// The derivative flag, inverted while Option and Command are held.
bool Really(bool WantsDerivativeDisplay) {
  return OptionCommandFlag ? !WantsDerivativeDisplay : WantsDerivativeDisplay;
}

double NormZ(complex Z) { return std::sqrt(Z.Re * Z.Re + Z.Im * Z.Im); }

}  // namespace

double WaveEquationSolution(const ExpTree& TheExp_XT, double X, double T) {
  switch (TheWaveEquation) {
    case KdVEquation: return KdVSolution(X, T);
    case SineGordonEquation:
      // Really flips the choice while both keys are held, without touching the saved setting
      // ShowSolutionDerivative.
      return Really(ShowSolutionDerivative) ? SineGordonSolution_U(X, T) : SineGordonSolution(X, T);
    case CubicSchrodingerEquation: return NormZ(CubicSchrodingerSolution(X, T));
    // The sum equals 2 EE times a slow and a fast cosine. The slow one, cos((BB x - DD t) / 2), is
    // the envelope and travels at DD / BB.
    case ModulatedSineWave: return EE * std::cos(AA * X - CC * T) + EE * std::cos((AA + BB) * X - (CC + DD) * T);
    // T plays no part here: the value is the starting profile, AA at x = 0 and AA / e at x = BB.
    case InviscidBurgersEquation: return AA * std::exp(-(X / BB) * (X / BB));
    case UserDefinedWave: return UserWaveFunction(TheExp_XT, X, T);
    default: return 0.0;
  }
}

void CompileUserWaveTree(ExpTree& TheTree) {
  ExpTreeInit(TheTree, eExpTypeReal);
  UpdateParameterReferences();
  bool exceptionFlag = false;
  // The addresses of the cells go in, not their values, so one compiled tree serves all the
  // samples that UserWaveFunction takes.
  GetExpTreeOverTwoVars(gExpRealUser1, &EXPR_X, &EXPR_T, exceptionFlag, TheTree);
}
