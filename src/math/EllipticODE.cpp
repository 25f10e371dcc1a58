// Elliptic functions by differential equations (see EllipticODE.h).
#include "math/EllipticODE.h"

#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/ComplexODE.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"

namespace {
// Evaluates four elliptic functions as solutions of (w')^2 = P(w), with coefficients held in
// program-wide EFcn_ values. EFcn_Initialize has to run before the other routines and again
// whenever the branch value changes. Propagation in z and integration in w both get (w')^2 from
// the same polynomial routine and pick the square root nearer to a running guess, so steps must be
// short enough that the nearer root stays on the same sheet.
const complex kOne{1.0, 0.0};
const complex kI{0.0, 1.0};

// x^2 + 1/x^2: the torus modulus of the branch value x. (W^4 + 1) - M W^2 then
// has the roots +-x and +-1/x.
complex TorusModulus(complex X) { return ZSquare(X) + Inverse(ZSquare(X)); }

// Equals (W^2 - x^2)(W^2 - 1/x^2) when M is the modulus of x: x = 2 gives M = 4.25, and W = 2
// gives 17 - 17 = 0.
complex QuarticOf(complex W, complex M) { return (ZFourth(W) + kOne) - M * ZSquare(W); }
// Differentiating (w')^2 = P(w) gives 2 w' w'' = P'(w) w', so w'' is half of P'.
complex QuarticHalfDerivative(complex W, complex M) { return 2.0 * ZCube(W) - M * W; }
}  // namespace

// D must not be 0, 1, -1, i or -i, since each makes some divisor below zero. For D = i the F
// branch value is 0, and TorusModulus inverts its square.
void EFcn_Initialize(complex G_EFcn_BranchValue_D) {
  const complex D = G_EFcn_BranchValue_D;
  EFcn_BranchValue_D = D;
  EFcn_TorusModulus_D = TorusModulus(D);
  EFcn_BranchValue_E = (D - kOne) / (D + kOne);
  EFcn_TorusModulus_E = TorusModulus(EFcn_BranchValue_E);
  EFcn_BranchValue_F = kI * (D - kI) / (D + kI);
  EFcn_TorusModulus_F = TorusModulus(EFcn_BranchValue_F);
  EFcn_BranchValue_P = kI * (ZSquare(D) + kOne) / (ZSquare(D) - kOne);
  EFcn_BranchValue_CrossRatio = -1.0 * ZSquare(EFcn_BranchValue_P);
  EFcn_InitialDerivative_D = kOne;
  EFcn_InitialDerivative_E = (D - Inverse(D)) / complex{0.0, 2.0};
  EFcn_InitialDerivative_F = 0.5 * (D + Inverse(D));
  EFcn_InitialDerivative_P = complex{0.0, 0.0};
  const complex P = EFcn_BranchValue_P;
  EFcn_Initial2ndDerivative_P = Inverse(0.5 * (P + Inverse(P)));
  // The integrals read EFcn_TorusModulus_D through EFcn_Square_Of_FirstDerivative, so that value
  // must be set first.
  EllFcn_GetPeriods(EFcn_Period1, EFcn_Period2);
  EFcn_Tau = EFcn_Period2 / EFcn_Period1;
}

complex EFcn_Square_Of_FirstDerivative(complex W, EllipticFcn EFcn) {
  switch (EFcn) {
    case J_D:
      return QuarticOf(W, EFcn_TorusModulus_D);
    case J_E:
      // The quartic is 1 at W = 0, so this factor makes w' start at plus or minus the stored
      // initial derivative.
      return ZSquare(EFcn_InitialDerivative_E) * QuarticOf(W, EFcn_TorusModulus_E);
    case J_F:
      return ZSquare(EFcn_InitialDerivative_F) * QuarticOf(W, EFcn_TorusModulus_F);
    case PE_G: {
      const complex P = EFcn_BranchValue_P;
      // The cubic is W (W - P)(W + 1/P), so w' vanishes at the start W = 0, in agreement with
      // EFcn_InitialDerivative_P.
      return (-2.0 * EFcn_Initial2ndDerivative_P) * ((ZCube(W) - W) - (P - Inverse(P)) * ZSquare(W));
    }
  }
  return complex{0.0, 0.0};
}

complex EFcn_Second_Derivative(complex W, EllipticFcn EFcn) {
  switch (EFcn) {
    case J_D:
      return QuarticHalfDerivative(W, EFcn_TorusModulus_D);
    case J_E:
      return ZSquare(EFcn_InitialDerivative_E) * QuarticHalfDerivative(W, EFcn_TorusModulus_E);
    case J_F:
      return ZSquare(EFcn_InitialDerivative_F) * QuarticHalfDerivative(W, EFcn_TorusModulus_F);
    case PE_G: {
      const complex P = EFcn_BranchValue_P;
      // At W = 0 the bracket is -1, which leaves exactly EFcn_Initial2ndDerivative_P; this is what
      // moves the solution off its start, where w' is 0.
      return (-1.0 * EFcn_Initial2ndDerivative_P) * ((3.0 * ZSquare(W) - kOne) - 2.0 * (P - Inverse(P)) * W);
    }
  }
  return complex{0.0, 0.0};
}

void EFcn_PropogateValueAndVelocity(complex Z1, complex Z2, complex InitialValue, complex GuessedInitialVelocity,
                                    complex& FinalValue, complex& FinalVelocity, double StepSize, EllipticFcn EFcn) {
  // The added 0.5 pushes the count upward, so that steps tend not to exceed StepSize: distance 1
  // with StepSize 0.3 gives 3.83, rounded to 4 steps of 0.25.
  int32_t NumSteps = MyRound(AbsComplex(Z2 - Z1) / StepSize + 0.5);
  // No distance to cover still gives one step of length 0, so that the
  // outputs hold the value and the derivative at Z1.
  if (NumSteps < 1) NumSteps = 1;
  // The step count is a 16-bit number: a step size of 0 (or one tiny beside
  // the distance) takes the most steps it can hold instead of running for
  // billions of steps.
  if (NumSteps > kMaxEllipticPropagationSteps) NumSteps = kMaxEllipticPropagationSteps;
  const complex Delta = Z2 - Z1;
  const complex DZ{Delta.Re / NumSteps, Delta.Im / NumSteps};
  complex ZInit = Z1;
  auto FirstDerivative = [EFcn](complex W, complex Guess) {
    return TheSquareRootNearer(Guess, EFcn_Square_Of_FirstDerivative(W, EFcn));
  };
  auto SecondDerivative = [EFcn](complex W) { return EFcn_Second_Derivative(W, EFcn); };
  for (int32_t K = 1; K <= NumSteps; ++K) {
    ImplicitFirstOrderComplexODESolver(ZInit, DZ, InitialValue, GuessedInitialVelocity, FirstDerivative,
                                       SecondDerivative, FinalValue, FinalVelocity);
    // Each step's result becomes the next step's start, and its velocity the guess that selects
    // the sign of the root.
    ZInit = ZInit + DZ;
    InitialValue = FinalValue;
    GuessedInitialVelocity = FinalVelocity;
  }
}

// Sheet is both input and output: the root chosen here is the reference for the next call, so
// calls must follow the path in order.
complex EllFcn_Period_Integrand(complex& Sheet, complex /*From*/, complex To) {
  Sheet = TheSquareRootNearer(Sheet, EFcn_Square_Of_FirstDerivative(To, J_D));
  return Inverse(Sheet);
}

void EllFcn_GetPeriods(complex& Period1, complex& Period2) {
  complex Sheet = kOne;
  IntegrateContinuedFunction(Sheet, EllFcn_Period_Integrand, complex{0.0, 0.0}, kOne, 10, Period1);
  // Sheet was carried along the first path, so it is reset to 1, the root of the quartic at w = 0.
  Sheet = kOne;
  IntegrateContinuedFunction(Sheet, EllFcn_Period_Integrand, complex{0.0, 0.0}, kI, 10, Period2);
}

complex EllFcn_InverseIntegral(complex& SheetValue, complex InitPoint, complex FinalPoint, EllipticFcn EFcn) {
  // Four subdivisions per unit of distance, held between 8 and 32: distance 1 gives 8, distance 5
  // gives 20.
  const int16_t Num = static_cast<int16_t>(
      MyRound(RealMin(32, RealMax(8, 4 * AbsComplex(FinalPoint - InitPoint)))));
  auto InverseIntegrand = [EFcn](complex& SheetVal, complex InitPt, complex FinalPt) {
    const complex Ell2ndDeriv = EFcn_Second_Derivative(InitPt, EFcn);
    const complex DZ = Ell2ndDeriv * (FinalPt - InitPt);  // the predicted change of w'
    SheetVal = TheSquareRootNearer(SheetVal + DZ, EFcn_Square_Of_FirstDerivative(FinalPt, EFcn));
    return Inverse(SheetVal);
  };
  complex IntDH{0.0, 0.0};
  IntegrateContinuedFunction(SheetValue, InverseIntegrand, InitPoint, FinalPoint, Num, IntDH);
  return IntDH;
}
