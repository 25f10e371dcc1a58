// Runge-Kutta steps for 4 x 4 matrix equations against known solutions.
#include "math/RungeKutta.h"
#include "math/Quaternions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Indices run from 0 to 3 here, unlike the 3 x 3 Matrix, whose entries are addressed from 1.
Matrix4D Identity4D() {
  Matrix4D m{};
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 3; ++j) m(i, j) = i == j ? 1.0 : 0.0;
  return m;
}

// Plain row-by-column product, summed from k = 0 upward. It does not go through Matrix4DProd, so
// the expected values built with it are independent of that function.
Matrix4D Product(const Matrix4D& a, const Matrix4D& b) {
  Matrix4D m{};
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 3; ++j) {
      double s = 0;
      for (int k = 0; k <= 3; ++k) s += a(i, k) * b(k, j);
      m(i, j) = s;
    }
  return m;
}

Matrix4D SampleCoefficient() {
  const double c[4][4] = {{0.1, -0.7, 0.2, 0.0}, {0.7, 0.05, -0.3, 0.4}, {-0.2, 0.3, 0.0, 0.9}, {0.0, -0.4, -0.9, -0.1}};
  Matrix4D m{};
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 3; ++j) m(i, j) = c[i][j];
  return m;
}

// With h = 0 the increments vanish and the state has to come back exactly. The right-hand side is
// still evaluated four times: a zero step takes no shortcut.
TEST(RungeKutta, ZeroStepReturnsTheState) {
  Matrix4D x0 = SampleCoefficient();
  int calls = 0;
  auto ode = [&calls](double, const Matrix4D& x) { ++calls; return Product(x, x); };
  const Matrix4D x1 = Matrix4DRungeKutta(0.3, 0.0, x0, ode);
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 3; ++j) EXPECT_EQ(x1(i, j), x0(i, j));
  EXPECT_EQ(calls, 4);
}

// For X' = X C with constant C, one fourth-order step equals the Taylor polynomial of the
// exponential up to degree 4. The comparison is with that polynomial and not with the exponential,
// so 1e-14 only has to cover rounding.
TEST(RungeKutta, ConstantCoefficientGivesTheFourthOrderTaylorPolynomial) {
  const Matrix4D c = SampleCoefficient();
  const double h = 0.37;
  const Matrix4D x1 = Matrix4DLinearRungeKutta(1.0, h, Identity4D(), [&c](double) { return c; });
  // I + hC + (hC)^2/2 + (hC)^3/6 + (hC)^4/24, powers taken on the right.
  Matrix4D hc{};
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 3; ++j) hc(i, j) = h * c(i, j);
  Matrix4D term = Identity4D(), expected = Identity4D();
  const double factorials[] = {1, 1, 2, 6, 24};
  Matrix4D power = Identity4D();
  // After pass k, power holds (hC)^k. The degree 0 term is already in expected, which starts as
  // the identity, so factorials[0] is not read.
  for (int k = 1; k <= 4; ++k) {
    power = Product(power, hc);
    for (int i = 0; i <= 3; ++i)
      for (int j = 0; j <= 3; ++j) expected(i, j) += power(i, j) / factorials[k];
  }
  (void)term;
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 3; ++j) EXPECT_NEAR(x1(i, j), expected(i, j), 1e-14) << i << "," << j;
}

TEST(RungeKutta, SameBitsAsTheStepWrittenWithTheMatrixOperations) {
  auto coefficient = [](double t) {
    Matrix4D c = SampleCoefficient();
    // One entry varies with time, so a stage that sampled the coefficient at the wrong moment
    // would change the result.
    c(0, 3) = std::sin(t);
    return c;
  };
  Matrix4D x = SampleCoefficient(), reference = x;
  // Both states run on separately for 20 steps, so a difference in the last bit of an early step
  // can grow instead of staying hidden.
  for (int k = 0; k < 20; ++k) {
    const double t0 = 0.1 * k, h = 0.1;
    x = Matrix4DLinearRungeKutta(t0, h, x, coefficient);
    auto ode = [&](double t, const Matrix4D& y) { return Matrix4DProd(y, coefficient(t)); };
    const Matrix4D h1 = ScalarTimesMatrix4D(h, ode(t0, reference));
    const Matrix4D h2 = ScalarTimesMatrix4D(h, ode(t0 + h * 0.5, Matrix4DSum(reference, ScalarTimesMatrix4D(0.5, h1))));
    const Matrix4D h3 = ScalarTimesMatrix4D(h, ode(t0 + h * 0.5, Matrix4DSum(reference, ScalarTimesMatrix4D(0.5, h2))));
    const Matrix4D h4 = ScalarTimesMatrix4D(h, ode(t0 + h, Matrix4DSum(reference, h3)));
    // The weights 1/6, 1/3, 1/3, 1/6 are added one at a time from the left. Adding h2 and h3
    // first, or dividing a sum by 6, may round differently and break the exact comparison below.
    Matrix4D x1 = Matrix4DSum(reference, ScalarTimesMatrix4D(0.16666666666666666, h1));
    x1 = Matrix4DSum(x1, ScalarTimesMatrix4D(0.3333333333333333, h2));
    x1 = Matrix4DSum(x1, ScalarTimesMatrix4D(0.3333333333333333, h3));
    reference = Matrix4DSum(x1, ScalarTimesMatrix4D(0.16666666666666666, h4));
  }
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 3; ++j) EXPECT_EQ(x(i, j), reference(i, j)) << i << "," << j;
}

TEST(RungeKutta, TimeDependentCoefficientIsSampledAtTheStagePoints) {
  std::vector<double> times;
  auto coefficient = [&times](double t) {
    times.push_back(t);
    return Identity4D();
  };
  Matrix4DLinearRungeKutta(2.0, 0.5, Identity4D(), coefficient);
  ASSERT_EQ(times.size(), 4u);
  EXPECT_EQ(times[0], 2.0);
  EXPECT_EQ(times[1], 2.25);
  EXPECT_EQ(times[2], 2.25);
  EXPECT_EQ(times[3], 2.5);
}

TEST(RungeKutta, RotationAgainstTheAnalyticSolution) {
  // X' = X * A(t) with A(t) = t * J (J the generator of rotations in the
  // (0,1) plane and, twice as fast, in the (2,3) plane): X(t) is the rotation
  // by t^2/2 and by t^2 in those planes.
  auto coefficient = [](double t) {
    Matrix4D a{};
    a(0, 1) = -t;
    a(1, 0) = t;
    a(2, 3) = -2 * t;
    a(3, 2) = 2 * t;
    return a;
  };
  // The steps are 0.075 and 0.0075. A fourth-order method gains about 10^4 from steps ten times
  // smaller, which is the ratio of the two tolerances.
  struct Case { int steps; double tolerance; } cases[] = {{20, 1e-4}, {200, 1e-8}};
  for (const auto& c : cases) {
    Matrix4D x = Identity4D();
    const double h = 1.5 / c.steps;
    for (int k = 0; k < c.steps; ++k) x = Matrix4DLinearRungeKutta(k * h, h, x, coefficient);
    // At t = 1.5 the angle t^2/2 is 1.125 in the (0,1) plane, and the (2,3) plane has turned by
    // twice that, 2.25.
    const double phi = 1.5 * 1.5 / 2;
    EXPECT_NEAR(x(0, 0), std::cos(phi), c.tolerance) << c.steps;
    EXPECT_NEAR(x(0, 1), -std::sin(phi), c.tolerance) << c.steps;
    EXPECT_NEAR(x(1, 0), std::sin(phi), c.tolerance) << c.steps;
    EXPECT_NEAR(x(2, 2), std::cos(2 * phi), c.tolerance) << c.steps;
    EXPECT_NEAR(x(3, 2), std::sin(2 * phi), c.tolerance) << c.steps;
    EXPECT_NEAR(x(0, 2), 0.0, c.tolerance) << c.steps;
  }
}

TEST(RungeKutta, NonlinearRightHandSideWithCapturedState) {
  // X' = k X^2 from X0 = x0 I has the solution x0 / (1 - k x0 t) I.
  const double k = 0.8, x0 = 0.5;
  auto ode = [k](double, const Matrix4D& x) {
    Matrix4D y = Product(x, x);
    for (int i = 0; i <= 3; ++i)
      for (int j = 0; j <= 3; ++j) y(i, j) *= k;
    return y;
  };
  Matrix4D x = Identity4D();
  for (int i = 0; i <= 3; ++i) x(i, i) = x0;
  const int steps = 100;
  const double h = 1.0 / steps;
  for (int s = 0; s < steps; ++s) x = Matrix4DRungeKutta(s * h, h, x, ode);
  // 0.5 / (1 - 0.4) = 0.8333. The denominator reaches zero only at t = 2.5, well outside the
  // interval.
  const double exact = x0 / (1 - k * x0 * 1.0);
  for (int i = 0; i <= 3; ++i) {
    EXPECT_NEAR(x(i, i), exact, 1e-9);
    // Products of multiples of the identity have exact zeros off the diagonal, so no tolerance is
    // needed here.
    EXPECT_EQ(x(i, (i + 1) % 4), 0.0);
  }
}

}  // namespace
