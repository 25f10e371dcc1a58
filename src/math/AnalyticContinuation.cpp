// Branch selection and continuation of algebraic roots (see AnalyticContinuation.h).
#include "math/AnalyticContinuation.h"

#include <cmath>

complex TheLogarithmNearest(complex ApproxLog, complex Z) {
  complex W = Logarithm(Z);
  // 2 pi as the extended constant 6.2831853072.
  const int32_t SheetNumber =
      MyRound(static_cast<double>(static_cast<long double>(W.Im - ApproxLog.Im) / 6.2831853072L));
  W.Im = static_cast<double>(static_cast<long double>(W.Im) - SheetNumber * 6.2831853072L);
  return W;
}

// OldLog is passed by value, so the caller may use one variable for OldLog and NewLog.
void FollowLogarithm(complex Z, complex OldLog, complex& NewLog) { NewLog = TheLogarithmNearest(OldLog, Z); }

complex TheSquareRootNearer(complex ApproxRoot, complex Z) {
  const complex W = SquareRoot(Z);
  // The sign of the dot product tells which root lies in ApproxRoot's half-plane. For ApproxRoot =
  // -1 and Z = 4, W = 2 gives -2, so -2 is returned. A product of 0 keeps W.
  if (ApproxRoot.Re * W.Re + ApproxRoot.Im * W.Im >= 0) return W;
  return -W;  // also when the product is not a number
}

void FollowSquareRoot(complex Z, complex OldRoot, complex& NewRoot) { NewRoot = TheSquareRootNearer(OldRoot, Z); }

complex PM1_1Root(complex Z) { return Disc2RightHalf(TheSquareRootNearer(complex{1.0, 0.0}, Disc2RightHalf(Z))); }

complex ZSquareMinusEToThe2IAlpha(complex ZZ) { return ZSquare(ZZ) - complex{Cos2Alpha, Sin2Alpha}; }
complex ZSquareMinusEToThe2IBeta(complex ZZ) { return ZSquare(ZZ) - complex{Cos2Beta, Sin2Beta}; }
complex SquareOfWSquareMinusOne(complex WW) { return ZSquare(ZSquare(WW) - complex{1.0, 0.0}); }
complex SquareOfWSquarePlusOne(complex WW) { return ZSquare(ZSquare(WW) + complex{1.0, 0.0}); }

complex AlgebraicFunctionSchwarz(complex ZZ, complex WW) {
  return ZSquareMinusEToThe2IBeta(ZZ) * SquareOfWSquareMinusOne(WW) -
         QQ1 * ZSquareMinusEToThe2IAlpha(ZZ) * SquareOfWSquarePlusOne(WW);
}

void Alg_Equation(int16_t EqNr, complex ZZ, complex WW, complex& FF) {
  if (EqNr == kSchwarzEquation) FF = AlgebraicFunctionSchwarz(ZZ, WW);
}

void Alg_Equation_Z(int16_t EqNr, complex ZZ, complex WW, complex& FZ) {
  // Both z factors have the derivative 2z, so alpha and beta drop out.
  if (EqNr == kSchwarzEquation)
    FZ = 2.0 * ZZ * (SquareOfWSquareMinusOne(WW) - QQ1 * SquareOfWSquarePlusOne(WW));
}

void Alg_Equation_W(int16_t EqNr, complex ZZ, complex WW, complex& FW) {
  if (EqNr == kSchwarzEquation) {
    const complex WSquare = ZSquare(WW);
    FW = 4.0 * WW *
         (ZSquareMinusEToThe2IBeta(ZZ) * (WSquare - complex{1.0, 0.0}) -
          QQ1 * ZSquareMinusEToThe2IAlpha(ZZ) * (WSquare + complex{1.0, 0.0}));
  }
}

void Deriv_Quot(int16_t EqNr, complex ZZ, complex WW, complex& Euler) {
  if (EqNr != kSchwarzEquation) return;
  complex FZ{0.0, 0.0};
  complex FW{0.0, 0.0};
  Alg_Equation_Z(EqNr, ZZ, WW, FZ);
  Alg_Equation_W(EqNr, ZZ, WW, FW);
  Euler = (-1.0 * FZ) / FW;
}

void Newton_Correction(int16_t EqNr, complex ZZ, complex WW, complex& Newton) {
  if (EqNr != kSchwarzEquation) return;
  complex FF{0.0, 0.0};
  complex FW{0.0, 0.0};
  Alg_Equation(EqNr, ZZ, WW, FF);
  Alg_Equation_W(EqNr, ZZ, WW, FW);
  Newton = WW - FF / FW;
}

int32_t ContinuationDivisor(complex DQ) {
  const double Re = std::fabs(DQ.Re);
  const double Im = std::fabs(DQ.Im);
  // Without this test a NaN in Im alone would go unnoticed, because Re < Im is then false and Re
  // would be chosen.
  if (std::isnan(Re) || std::isnan(Im)) return 32;
  const double Largest = 1 + (Re < Im ? Im : Re);
  // A quotient 2.3 - 4.6i gives 5.6 and so 6 sub-steps. An infinite one gives 32, and the added 1
  // keeps the divisor from being 0.
  return MyRound(Largest < 32 ? Largest : 32);
}

void FollowEquation(int16_t EqNr, complex Initial, complex Final, int16_t NumberOfSteps, complex& Sheet) {
  if (EqNr != kSchwarzEquation) return;
  complex X = Initial;
  for (int J = 1; J <= NumberOfSteps; ++J) {
    // The end of this step.
    const complex XX{(J * Final.Re + (NumberOfSteps - J) * Initial.Re) / NumberOfSteps,
                     (J * Final.Im + (NumberOfSteps - J) * Initial.Im) / NumberOfSteps};
    complex DQ{0.0, 0.0};
    // Sheet still belongs to X, the start of the step, so this quotient at XX is only an estimate
    // for choosing the number of sub-steps.
    Deriv_Quot(EqNr, XX, Sheet, DQ);
    const int32_t Divisor = ContinuationDivisor(DQ);
    const complex DX = RealTimesComplex(1.0 / Divisor, XX - X);
    for (int32_t K = 1; K <= Divisor; ++K) {
      // Explicit midpoint step on w' = dw/dz, then a Newton correction.
      Deriv_Quot(EqNr, X, Sheet, DQ);
      complex Y = Sheet + (0.5 * DX) * DQ;
      Deriv_Quot(EqNr, X + 0.5 * DX, Y, DQ);
      Y = Sheet + DX * DQ;
      X = X + DX;
      // X has already moved, so Newton pulls the predicted Y onto the root at the new point before
      // the next sub-step starts from it.
      Newton_Correction(EqNr, X, Y, Sheet);
    }
  }
}

void GetStartingValue(int16_t TheCase, complex Z, complex& StartVal) {
  if (TheCase != kSchwarzEquation) return;
  // The w with w^2 = i, the value at the base point i.
  StartVal = complex{std::sqrt(0.5), std::sqrt(0.5)};
  FollowEquation(kSchwarzEquation, complex{0.0, 1.0}, Z, 12, StartVal);
  // StartVal can be both input and output because WW is taken by value.
  Newton_Correction(kSchwarzEquation, Z, StartVal, StartVal);
}
