// Numerical derivatives against known derivatives, and the Taylor series and
// polynomials built on them.
#include "math/Derivatives.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Derivatives, CubeAtOne) {
  auto cube = [](double x) { return x * x * x; };
  EXPECT_NEAR(DefaultFirstDerivative(cube, 1.0), 3.0, 1e-10);
  EXPECT_NEAR(DefaultSecondDerivative(cube, 1.0), 6.0, 1e-6);
  EXPECT_NEAR(DefaultThirdDerivative(cube, 1.0), 6.0, 1e-2);
  EXPECT_NEAR(DefaultFourthDerivative(cube, 1.0), 0.0, 1e-1);
}

TEST(Derivatives, EveryOrderOfTheExponential) {
  // All derivatives of e^(2x) at 0.3 are 2^k e^0.6. The relative tolerance
  // follows the rounding noise that the nested stencils amplify with their
  // default steps (the sixth order's step of 0.005 under a fourth derivative
  // is the noisiest).
  auto f = [](double x) { return std::exp(2 * x); };
  const double base = std::exp(0.6);
  const double tolerances[] = {0, 1e-11, 1e-9, 1e-6, 2e-3, 2e-4, 6e-2, 2e-4, 2e-3, 8e-2};
  for (int order = 1; order <= 9; ++order) {
    const double exact = std::pow(2.0, order) * base;
    const double got = DefaultHigherDerivative(f, static_cast<int16_t>(order), 0.3);
    EXPECT_NEAR(got / exact, 1.0, tolerances[order]) << "order " << order;
  }
}

TEST(Derivatives, SineDerivativesCycle) {
  auto f = [](double x) { return std::sin(x); };
  const double x0 = 0.7;
  struct Case { int order; double exact; double tolerance; } cases[] = {
      {1, std::cos(x0), 1e-11}, {2, -std::sin(x0), 1e-8}, {3, -std::cos(x0), 1e-6},
      {4, std::sin(x0), 1e-2},  {5, std::cos(x0), 1e-3},   {6, -std::sin(x0), 5.0},
      {7, -std::cos(x0), 3e-2}, {8, std::sin(x0), 0.5},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(DefaultHigherDerivative(f, static_cast<int16_t>(c.order), x0), c.exact, c.tolerance) << c.order;
}

TEST(Derivatives, OrderSignAndRecursionBeyondEight) {
  int calls = 0;
  auto f = [&calls](double x) { ++calls; return std::exp(x); };
  EXPECT_EQ(DefaultHigherDerivative(f, -2, 0.4), DefaultHigherDerivative(f, 2, 0.4));
  EXPECT_EQ(DefaultHigherDerivative(f, 0, 0.4), std::exp(0.4));
  // Order 9 applies the first-derivative stencil (step 0.02) to order 8.
  auto quadratic9 = [](double x) { return std::pow(x, 9) / 362880.0; };  // 9th derivative 1
  EXPECT_NEAR(DefaultHigherDerivative(quadratic9, 9, 0.0), 1.0, 5e-2);
  calls = 0;
  DefaultEighthDerivative(f, 0.0);
  EXPECT_GT(calls, 1000);  // the nesting multiplies the evaluations
  EXPECT_LT(calls, 4000);
}

TEST(Derivatives, TaylorSeriesOfAPolynomial) {
  // p(x) = 1 + 2(x - 0.5) - 3(x - 0.5)^2 + 0.5(x - 0.5)^3 about 0.5.
  auto p = [](double x) {
    const double d = x - 0.5;
    return 1 + 2 * d - 3 * d * d + 0.5 * d * d * d;
  };
  FillTaylorSeriesAt(p, 0.5);
  EXPECT_NEAR(UserGraphTaylorSeries[0], 1.0, 1e-14);
  EXPECT_NEAR(UserGraphTaylorSeries[1], 2.0, 1e-9);
  EXPECT_NEAR(UserGraphTaylorSeries[2], -3.0, 1e-5);
  EXPECT_NEAR(UserGraphTaylorSeries[3], 0.5, 1e-3);
  for (int k = 4; k <= 8; ++k) EXPECT_NEAR(UserGraphTaylorSeries[k], 0.0, 0.05) << k;
  for (int k = 9; k <= 30; ++k) EXPECT_EQ(UserGraphTaylorSeries[k], 0.0) << k;
}

TEST(Derivatives, TaylorPolynomials) {
  for (int k = 0; k <= 30; ++k) UserGraphTaylorSeries[k] = 0;
  const double coefficients[] = {1.5, -2, 0.25, 3, 0, 0, 0, 0, 0.125};
  for (int k = 0; k <= 8; ++k) UserGraphTaylorSeries[k] = coefficients[k];
  const double x0 = 0.2;
  // Order 0 is the constant term whatever T is; T = X0 gives it for every order.
  EXPECT_EQ(UserGraphTaylorPoly(0, x0, 5.0), 1.5);
  for (int16_t order = 0; order <= 30; ++order) EXPECT_EQ(UserGraphTaylorPoly(order, x0, x0), 1.5) << order;
  // Order 3 at T: sum of c_k (T - X0)^k for k <= 3.
  const double d = 1.1 - x0;
  EXPECT_NEAR(UserGraphTaylorPoly(3, x0, 1.1), 1.5 - 2 * d + 0.25 * d * d + 3 * d * d * d, 1e-13);
  // Orders 9 to 30 add only zero coefficients.
  const double order8 = UserGraphTaylorPoly(8, x0, 1.1);
  for (int16_t order = 9; order <= 30; ++order) EXPECT_EQ(UserGraphTaylorPoly(order, x0, 1.1), order8) << order;
  // Orders outside the table have no polynomial.
  EXPECT_TRUE(std::isnan(UserGraphTaylorPoly(31, x0, 1.1)));
  EXPECT_TRUE(std::isnan(UserGraphTaylorPoly(-1, x0, 1.1)));
}

}  // namespace
