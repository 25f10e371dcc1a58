// Elliptic functions by differential equations against Jacobi's sn, at their
// quarter periods, by the energy identity (w')^2 = P(w) along complex paths,
// and their periods and inverse integrals against closed forms.
#include "math/EllipticODE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/ComplexODE.h"
#include "math/MyGlobals.h"

namespace {

// Jacobi amplitude: the phi with F(phi | k) = u, by Newton's method on the
// standard library's incomplete elliptic integral (k the modulus).
double Amplitude(double u, double k) {
  double phi = u;
  for (int i = 0; i < 50; ++i) phi -= (std::ellint_1(k, phi) - u) * std::sqrt(1 - k * k * std::sin(phi) * std::sin(phi));
  return phi;
}
double Sn(double u, double k) { return std::sin(Amplitude(u, k)); }
double Cn(double u, double k) { return std::cos(Amplitude(u, k)); }
double Dn(double u, double k) { return std::sqrt(1 - k * k * Sn(u, k) * Sn(u, k)); }

std::complex<double> S(complex z) { return {z.Re, z.Im}; }

// For a real branch value D > 1, J_D(z) = sn(D z | k) / D with k = 1/D^2:
// it starts at 0 with derivative 1 and has the branch values +-D, +-1/D.
TEST(EllipticODE, JDIsAScaledJacobiSine) {
  const double D = 2, k = 1 / (D * D);
  EFcn_Initialize(complex{D, 0});
  struct Case { double z; } cases[] = {{0.1}, {0.4}, {0.75}};
  for (const auto& c : cases) {
    complex w, wp;
    EFcn_PropogateValueAndVelocity(complex{0, 0}, complex{c.z, 0}, complex{0, 0}, complex{1, 0}, w, wp, 0.001, J_D);
    EXPECT_NEAR(w.Re, Sn(D * c.z, k) / D, 1e-9) << c.z;
    EXPECT_NEAR(w.Im, 0, 1e-12) << c.z;
    EXPECT_NEAR(wp.Re, Cn(D * c.z, k) * Dn(D * c.z, k), 1e-6) << c.z;
    // sn^2 + cn^2 = 1 in the scaled form: (D w)^2 + cn^2 = 1.
    const double cn = Cn(D * c.z, k);
    EXPECT_NEAR(D * w.Re * D * w.Re + cn * cn, 1.0, 1e-8) << c.z;
  }
  // Along the imaginary axis sn(i u | k) = i sn(u | k') / cn(u | k').
  const double kp = std::sqrt(1 - k * k);
  complex w, wp;
  EFcn_PropogateValueAndVelocity(complex{0, 0}, complex{0, 0.3}, complex{0, 0}, complex{1, 0}, w, wp, 0.001, J_D);
  EXPECT_NEAR(w.Re, 0, 1e-12);
  EXPECT_NEAR(w.Im, Sn(D * 0.3, kp) / Cn(D * 0.3, kp) / D, 1e-9);
}

TEST(EllipticODE, QuarterPeriodReachesTheBranchValue) {
  const double D = 2, k = 1 / (D * D);
  EFcn_Initialize(complex{D, 0});
  const double quarter = std::comp_ellint_1(k) / D;
  complex w, wp;
  EFcn_PropogateValueAndVelocity(complex{0, 0}, complex{quarter, 0}, complex{0, 0}, complex{1, 0}, w, wp, 0.0005, J_D);
  EXPECT_NEAR(w.Re, 1 / D, 1e-7);  // the branch value 1/D
  EXPECT_NEAR(std::abs(S(wp)), 0, 1e-3);
  const complex square = EFcn_Square_Of_FirstDerivative(complex{1 / D, 0}, J_D);
  EXPECT_NEAR(square.Re, 0, 1e-15);
}

TEST(EllipticODE, EnergyIdentityAlongComplexPathsForEveryFunction) {
  EFcn_Initialize(complex{1.3, 0.4});
  const EllipticFcn fcns[] = {J_D, J_E, J_F, PE_G};
  const complex initialDerivative[] = {EFcn_InitialDerivative_D, EFcn_InitialDerivative_E, EFcn_InitialDerivative_F,
                                       EFcn_InitialDerivative_P};
  for (int f = 0; f < 3; ++f) {  // PE_G starts at a double root: velocity 0
    complex w{0, 0}, wp = initialDerivative[f];
    const complex path[] = {{0.2, 0.1}, {0.35, -0.15}, {0.1, -0.3}};
    complex from{0, 0};
    for (const complex& to : path) {
      EFcn_PropogateValueAndVelocity(from, to, w, wp, w, wp, 0.002, fcns[f]);
      from = to;
      const std::complex<double> p = S(EFcn_Square_Of_FirstDerivative(w, fcns[f]));
      EXPECT_LT(std::abs(S(wp) * S(wp) - p), 1e-5 * (1 + std::abs(p))) << "function " << f;
    }
  }
  // Starting values: (w')^2 at 0 is the square of the initial derivative.
  for (int f = 0; f < 3; ++f) {
    const std::complex<double> at0 = S(EFcn_Square_Of_FirstDerivative(complex{0, 0}, fcns[f]));
    EXPECT_NEAR(std::abs(at0 - S(initialDerivative[f]) * S(initialDerivative[f])), 0, 1e-14) << f;
    EXPECT_EQ(EFcn_Second_Derivative(complex{0, 0}, fcns[f]), (complex{0, 0})) << f;
  }
  // w'' is half the derivative of (w')^2.
  const complex w0{0.3, -0.2};
  const double h = 1e-6;
  for (EllipticFcn f : fcns) {
    const std::complex<double> dp = (S(EFcn_Square_Of_FirstDerivative(complex{w0.Re + h, w0.Im}, f)) -
                                     S(EFcn_Square_Of_FirstDerivative(complex{w0.Re - h, w0.Im}, f))) /
                                    (2 * h);
    EXPECT_LT(std::abs(S(EFcn_Second_Derivative(w0, f)) - 0.5 * dp), 1e-8) << f;
  }
}

TEST(EllipticODE, BranchValueOneAndTheCoefficients) {
  EFcn_Initialize(complex{1, 0});
  EXPECT_EQ(EFcn_TorusModulus_D, (complex{2, 0}));
  EXPECT_EQ(EFcn_BranchValue_E, (complex{0, 0}));
  // (w')^2 of J_D is then (W^2 - 1)^2.
  const complex w{0.4, 0.7};
  const std::complex<double> expected = std::pow(S(w) * S(w) - 1.0, 2);
  EXPECT_LT(std::abs(S(EFcn_Square_Of_FirstDerivative(w, J_D)) - expected), 1e-14);

  const std::complex<double> D(1.3, 0.4), i(0, 1);
  EFcn_Initialize(complex{D.real(), D.imag()});
  EXPECT_LT(std::abs(S(EFcn_BranchValue_E) - (D - 1.0) / (D + 1.0)), 1e-15);
  EXPECT_LT(std::abs(S(EFcn_BranchValue_F) - i * (D - i) / (D + i)), 1e-15);
  EXPECT_LT(std::abs(S(EFcn_InitialDerivative_E) - (D - 1.0 / D) / (2.0 * i)), 1e-15);
  EXPECT_LT(std::abs(S(EFcn_TorusModulus_D) - (D * D + 1.0 / (D * D))), 1e-14);
  EXPECT_LT(std::abs(S(EFcn_BranchValue_CrossRatio) + S(EFcn_BranchValue_P) * S(EFcn_BranchValue_P)), 1e-14);
}

TEST(EllipticODE, PeriodsOfTheSquareLattice) {
  // D = e^(i pi/4): (w')^2 = w^4 + 1, so both periods are the integral of
  // dw / sqrt(1 + w^4) from 0 to 1 (times i for the second), K(1/sqrt 2)/2.
  const std::complex<double> D = std::polar(1.0, 3.141592653589793 / 4);
  EFcn_Initialize(complex{D.real(), D.imag()});
  const double quarter = std::comp_ellint_1(1 / std::sqrt(2.0)) / 2;
  EXPECT_NEAR(EFcn_Period1.Re, quarter, 1e-9);
  EXPECT_NEAR(EFcn_Period1.Im, 0, 1e-9);
  EXPECT_NEAR(EFcn_Period2.Re, 0, 1e-9);
  EXPECT_NEAR(EFcn_Period2.Im, quarter, 1e-9);
  EXPECT_NEAR(EFcn_Tau.Re, 0, 1e-9);
  EXPECT_NEAR(EFcn_Tau.Im, 1, 1e-9);
}

TEST(EllipticODE, InverseIntegralUndoesTheFunction) {
  const double D = 2, k = 1 / (D * D);
  EFcn_Initialize(complex{D, 0});
  // The integrand 1/w' grows towards the branch value 1/D = 0.5.
  struct Case { double w, tolerance; } cases[] = {{0.1, 1e-12}, {0.3, 1e-10}, {0.45, 1e-7}};
  for (const auto& [w, tolerance] : cases) {
    complex sheet{1, 0};
    const complex z = EllFcn_InverseIntegral(sheet, complex{0, 0}, complex{w, 0}, J_D);
    EXPECT_NEAR(z.Re, std::ellint_1(k, std::asin(D * w)) / D, tolerance) << w;
    EXPECT_NEAR(z.Im, 0, 1e-12) << w;
    // The sheet ends at w' = sqrt(P(w)) on the positive side.
    EXPECT_NEAR(sheet.Re, std::sqrt(std::pow(w, 4) + 1 - (D * D + 1 / (D * D)) * w * w), 1e-9) << w;
  }
}

TEST(EllipticODE, NoDistanceGivesTheStartingPoint) {
  EFcn_Initialize(complex{2, 0});
  complex w{99, 99}, wp{99, 99};
  const complex start{0.2, 0.1};
  EFcn_PropogateValueAndVelocity(start, start, complex{0.3, 0}, complex{-1, 0}, w, wp, 0.1, J_D);
  EXPECT_EQ(w, (complex{0.3, 0}));
  const complex expected = TheSquareRootNearer(complex{-1, 0}, EFcn_Square_Of_FirstDerivative(complex{0.3, 0}, J_D));
  EXPECT_EQ(wp, expected);
  EXPECT_LT(wp.Re, 0);
}

// The same propagation written out with a given number of steps, for the step
// counts the routine must choose.
void PropagateInSteps(int Steps, complex Z1, complex Z2, complex W, complex Guess, complex& FinalW,
                      complex& FinalWp) {
  const complex DZ{(Z2.Re - Z1.Re) / Steps, (Z2.Im - Z1.Im) / Steps};
  auto First = [](complex V, complex G) {
    return TheSquareRootNearer(G, EFcn_Square_Of_FirstDerivative(V, J_D));
  };
  auto Second = [](complex V) { return EFcn_Second_Derivative(V, J_D); };
  complex Z = Z1;
  for (int K = 1; K <= Steps; ++K) {
    ImplicitFirstOrderComplexODESolver(Z, DZ, W, Guess, First, Second, FinalW, FinalWp);
    Z = Z + DZ;
    W = FinalW;
    Guess = FinalWp;
  }
}

TEST(EllipticODE, StepCountRoundsHalvesToEvenAndIsBounded) {
  EFcn_Initialize(complex{2, 0});
  const complex Z1{0, 0}, Guess{1, 0}, W0{0, 0};
  struct {
    complex Z2;
    double StepSize;
    int Steps;
  } const Cases[] = {
      {{1, 0}, 0.1, 10},    // 10 + 0.5 rounds to the even 10, not 11
      {{0, 1.1}, 0.1, 12},  // 11.5 (up to rounding) rounds to 12
      {{0.5, 0}, 0.0, kMaxEllipticPropagationSteps},  // no step size: the most steps there are
  };
  for (const auto& C : Cases) {
    complex W{}, Wp{}, ExpectedW{}, ExpectedWp{};
    EFcn_PropogateValueAndVelocity(Z1, C.Z2, W0, Guess, W, Wp, C.StepSize, J_D);
    PropagateInSteps(C.Steps, Z1, C.Z2, W0, Guess, ExpectedW, ExpectedWp);
    EXPECT_EQ(W, ExpectedW) << C.Steps;
    EXPECT_EQ(Wp, ExpectedWp) << C.Steps;
  }
  // The bounded run still follows the function: J_D(0.5) for D = 2 is sn(1 | 1/4) / 2.
  complex W{}, Wp{};
  EFcn_PropogateValueAndVelocity(Z1, complex{0.5, 0}, W0, Guess, W, Wp, 0.0, J_D);
  EXPECT_NEAR(W.Re, Sn(1.0, 0.25) / 2, 1e-9);
  EXPECT_NEAR(W.Im, 0, 1e-12);
}

TEST(EllipticODE, InverseIntegralPieceCountFollowsTheDistance) {
  EFcn_Initialize(complex{2, 0});
  // The inverse integrand written out, to integrate with a chosen piece count.
  auto Integrand = [](complex& SheetVal, complex InitPt, complex FinalPt) {
    const complex DZ = EFcn_Second_Derivative(InitPt, J_D) * (FinalPt - InitPt);
    SheetVal = TheSquareRootNearer(SheetVal + DZ, EFcn_Square_Of_FirstDerivative(FinalPt, J_D));
    return Inverse(SheetVal);
  };
  struct {
    complex From, To;
    int16_t Pieces;
  } const Cases[] = {
      // Paths off the real axis, where the branch points +-1/2, +-2 lie.
      {{0, 0}, {0, 0.25}, 8},  // 4 x distance below 8: 8 pieces
      {{0, 0}, {0, 1}, 8},     // distance 1: 8
      {{0, 0}, {0, 3}, 12},    // distance 3: 12
      {{0, 0}, {6, 8}, 32},    // distance 10: at most 32
  };
  for (const auto& C : Cases) {
    complex Sheet = EFcn_Square_Of_FirstDerivative(C.From, J_D);
    Sheet = TheSquareRootNearer(complex{1, 0}, Sheet);
    complex ExpectedSheet = Sheet;
    const complex Got = EllFcn_InverseIntegral(Sheet, C.From, C.To, J_D);
    complex Expected{};
    IntegrateContinuedFunction(ExpectedSheet, Integrand, C.From, C.To, C.Pieces, Expected);
    ASSERT_TRUE(std::isfinite(Got.Re) && std::isfinite(Got.Im)) << C.Pieces;
    EXPECT_EQ(Got, Expected) << C.Pieces;
    EXPECT_EQ(Sheet, ExpectedSheet) << C.Pieces;
  }
}

}  // namespace
