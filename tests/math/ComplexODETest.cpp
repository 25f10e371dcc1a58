// Complex ODE steps against known solutions, and the solver's self-test.
#include "math/ComplexODE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "math/AnalyticContinuation.h"
#include "math/MyGlobals.h"

namespace {

TEST(ComplexODE, ZeroStepKeepsTheValue) {
  complex value, velocity;
  auto second = [](complex w, complex wp) { return 3.0 * wp - 2.0 * w; };
  auto third = [](complex, complex wp, complex wpp) { return 3.0 * wpp - 2.0 * wp; };
  ExplicitSecondOrderComplexODESolver(complex{0, 0}, complex{0, 0}, complex{1, 2}, complex{3, 4}, second, third, value,
                                      velocity);
  EXPECT_EQ(value, (complex{1, 2}));
  EXPECT_EQ(velocity, (complex{3, 4}));
  // Both signs of the root solve (w')^2 = 1 - w^2, so the guess has to choose the branch.
  auto first = [](complex w, complex guess) { return TheSquareRootNearer(guess, 1.0 - w * w); };
  // Differentiating (w')^2 = 1 - w^2 gives w'' = -w.
  auto accel = [](complex w) { return -w; };
  ImplicitFirstOrderComplexODESolver(complex{0, 0}, complex{0, 0}, complex{0.6, 0}, complex{-1, 0}, first, accel, value,
                                     velocity);
  EXPECT_EQ(value, (complex{0.6, 0}));
  // The solver recomputes the velocity instead of returning the guess -1: sqrt(1 - 0.36) is 0.8 or
  // -0.8, and -0.8 lies on the side of the guess.
  EXPECT_NEAR(velocity.Re, -0.8, 1e-15);  // the derivative on the guessed branch
}

TEST(ComplexODE, ExplicitSolverIsExactForStraightLines) {
  // With second and third derivative 0 the solution is w0 + v0 z, so only rounding may separate
  // the result from it.
  auto zero2 = [](complex, complex) { return complex{0, 0}; };
  auto zero3 = [](complex, complex, complex) { return complex{0, 0}; };
  complex value, velocity;
  const complex w0{1, -1}, v0{0.5, 2}, dz{0.3, 0.7};
  ExplicitSecondOrderComplexODESolver(complex{0, 0}, dz, w0, v0, zero2, zero3, value, velocity);
  const complex expected = w0 + v0 * dz;
  EXPECT_NEAR(value.Re, expected.Re, 1e-15);
  EXPECT_NEAR(value.Im, expected.Im, 1e-15);
  EXPECT_EQ(velocity, v0);
}

TEST(ComplexODE, ImplicitSolverFollowsTheSine) {
  // (w')^2 = 1 - w^2, w(0) = 0, w'(0) = 1: w = sin z, also along a complex step.
  auto first = [](complex w, complex guess) { return TheSquareRootNearer(guess, 1.0 - w * w); };
  auto accel = [](complex w) { return -w; };
  // Both steps have length 0.01. After 100 of them z is 1 or 0.6 + 0.8i.
  struct Case { complex dz; } cases[] = {{{0.01, 0}}, {{0.006, 0.008}}};
  for (const auto& c : cases) {
    complex w{0, 0}, v{1, 0};
    for (int k = 0; k < 100; ++k) {
      complex w1, v1;
      // The new velocity is also the guess for the next step, which keeps the root on the branch
      // that began with w' = 1.
      ImplicitFirstOrderComplexODESolver(complex{0, 0}, c.dz, w, v, first, accel, w1, v1);
      w = w1;
      v = v1;
    }
    const std::complex<double> exact = std::sin(100.0 * std::complex<double>(c.dz.Re, c.dz.Im));
    EXPECT_NEAR(w.Re, exact.real(), 1e-9) << c.dz.Im;
    EXPECT_NEAR(w.Im, exact.imag(), 1e-9) << c.dz.Im;
  }
}

TEST(ComplexODE, ExplicitSolverFollowsAnOscillator) {
  // w'' = -w (w''' = -w'), w(0) = 1, w'(0) = i: w = cos z + i sin z = e^(iz).
  auto second = [](complex w, complex) { return -1.0 * w; };
  auto third = [](complex, complex wp, complex) { return -1.0 * wp; };
  complex w{1, 0}, v{0, 1};
  const complex dz{0.01, 0};
  // 200 steps of 0.01 end at z = 2, where w = e^(2i). The velocity is i e^(2i), with real part
  // -sin 2.
  for (int k = 0; k < 200; ++k) {
    complex w1, v1;
    ExplicitSecondOrderComplexODESolver(complex{k * 0.01, 0}, dz, w, v, second, third, w1, v1);
    w = w1;
    v = v1;
  }
  EXPECT_NEAR(w.Re, std::cos(2.0), 1e-7);
  EXPECT_NEAR(w.Im, std::sin(2.0), 1e-7);
  EXPECT_NEAR(v.Re, -std::sin(2.0), 1e-7);
}

TEST(ComplexODE, SelfTestLeavesTheExponentialInTheParameters) {
  // No expected result is -1, so a parameter that the self-test fails to set is noticed, including
  // BB and DD, which must become 0.
  AA = BB = CC = DD = -1;
  TestComplexODESolver();
  // This is 100000 e = 271828.1828..., cut to two decimals; the tolerance covers the missing
  // 0.0028.
  EXPECT_NEAR(AA, 271828.18, 0.005);
  EXPECT_EQ(BB, 0.0);
  EXPECT_NEAR(CC, 100000, 1e-6);
  EXPECT_EQ(DD, 0.0);
}

}  // namespace
