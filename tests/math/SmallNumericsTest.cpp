/*
 * Checks small numeric helpers: extremes and swaps, a quadratic solver, reduction modulo 1, a
 * reparametrisation for animations, a quadrature rule, powers, and intensities stored as 16-bit
 * fractions. Tables of inputs and expected values drive much of it, with exact comparison where
 * the result must be exact and a tolerance where rounding enters. Where a helper reports that it
 * did not act, the tests also require its output arguments to be unchanged. The morph tests depend
 * on the global AnimationInProgress, which their fixture saves and restores.
 */
#include "math/SmallNumerics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "math/MyGlobalsAnimation.h"
#include "toolbox/NumericPrimitives.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A comparison with NaN is false, and then the second argument is returned. So RealMax(1, NaN) is
// NaN but RealMax(NaN, 1) is 1, and swapping the arguments changes the result.
TEST(SmallNumerics, MaxAndMinOnTiesAndNaN) {
  EXPECT_TRUE(std::isnan(RealMax(1.0, kNaN)));
  EXPECT_TRUE(std::isnan(RealMin(1.0, kNaN)));
  EXPECT_EQ(RealMax(kNaN, 1.0), 1.0);
  EXPECT_EQ(RealMin(kNaN, 1.0), 1.0);
  // On ties the second argument is returned: visible with signed zeros.
  EXPECT_TRUE(std::signbit(RealMax(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(RealMin(-0.0, 0.0)));
  struct { double a, b, max, min; } cases[] = {{1, 2, 2, 1}, {2, 1, 2, 1}, {-3, -4, -3, -4}};
  for (const auto& c : cases) {
    EXPECT_EQ(RealMax(c.a, c.b), c.max);
    EXPECT_EQ(RealMin(c.a, c.b), c.min);
  }
  EXPECT_EQ(Int32Max(-5, 3), 3);
  EXPECT_EQ(Int32Min(-5, 3), -5);
  std::int32_t i = 1, j = 2;
  Int32Swap(i, j);
  // One number checks both variables: 2 * 10 + 1 = 21.
  EXPECT_EQ(i * 10 + j, 21);
  double x = 1.5, y = -2.5;
  RealSwap(x, y);
  EXPECT_EQ(x, -2.5);
  EXPECT_EQ(y, 1.5);
}

// The constant stands on the right-hand side, so x^2 - 3x + 2 = 0 is passed as 1, -3, -2. The root
// of smaller magnitude comes first. In the last row the roots are -5 + sqrt(25.0001), about
// 0.00001, and -5 - sqrt(25.0001), about -10.00001.
TEST(SmallNumerics, QuadEqSolvesAxxPlusBxEqualsC) {
  struct { double a, b, c; bool ok; double r1, r2; } cases[] = {
      {1, 0, 4, true, 2, -2},     // x^2 = 4
      {1, 0, -4, false, 0, 0},    // x^2 = -4
      {1, -3, -2, true, 1, 2},    // x^2 - 3x + 2 = 0
      {2, 4, 0, true, 0, -2},     // 2x^2 + 4x = 0
      {1, -2, -1, true, 1, 1},    // double root
      {1, 10, 0.0001, true, 9.99999e-6, -10.00000999999},
  };
  for (const auto& c : cases) {
    double r1 = 99, r2 = 99;
    EXPECT_EQ(QuadEq(c.a, c.b, c.c, r1, r2), c.ok) << c.a << " " << c.b << " " << c.c;
    if (c.ok) {
      EXPECT_NEAR(r1, c.r1, 1e-9);
      EXPECT_NEAR(r2, c.r2, 1e-9);
      EXPECT_LE(std::fabs(r1), std::fabs(r2));
    } else {
      EXPECT_EQ(r1, 99);  // roots not written
      EXPECT_EQ(r2, 99);
    }
  }
}

// The values fit r minus the nearest integer to r - 0.5, ties going to the even one. For 3 the tie
// 2.5 goes to 2 and leaves 1; for 2 the tie 1.5 goes to 2 and leaves 0. Even integers thus give 0
// and odd ones 1, and 1 itself is a possible result.
TEST(SmallNumerics, Modulo1UsesTiesToEven) {
  struct { double r, want; } cases[] = {
      {2.25, 0.25}, {-0.25, 0.75}, {2.0, 0.0}, {3.0, 1.0}, {0.0, 0.0}, {1.0, 1.0}, {-1.0, 1.0}, {5.75, 0.75},
  };
  for (const auto& c : cases) EXPECT_EQ(Modulo1(c.r), c.want) << c.r;
}

class NonlinearMorphTest : public ::testing::Test {
 protected:
  // The flag is shared by the whole program, so a value left behind by one test would change how
  // later code behaves.
  void SetUp() override { saved_ = AnimationInProgress; }
  void TearDown() override { AnimationInProgress = saved_; }
  bool saved_ = false;
};

TEST_F(NonlinearMorphTest, KeepsEndsAndSendsMidpointToSCon) {
  AnimationInProgress = true;
  struct { double ss, want; } cases[] = {{0.0, 0.0}, {10.0, 10.0}, {5.0, 2.0}};
  for (const auto& c : cases) {
    // NonlinearMorph overwrites its last argument, so it gets a copy and the table keeps the
    // input.
    double ss = c.ss;
    EXPECT_TRUE(NonlinearMorph(0.0, 10.0, 2.0, ss)) << c.ss;
    EXPECT_NEAR(ss, c.want, 1e-12) << c.ss;
  }
  // Lingers near SCon: a quarter of the way gives (-0.5)^5 of the lower half.
  double ss = 2.5;
  EXPECT_TRUE(NonlinearMorph(0.0, 10.0, 2.0, ss));
  // Measured from the midpoint, 2.5 lies at (2.5 - 5) / 5 = -0.5. Its fifth power, -0.03125, is
  // scaled by SCon - S0 = 2, which gives 1.9375.
  EXPECT_NEAR(ss, 2.0 + 2.0 * std::pow(-0.5, 5), 1e-12);
  // Works for a decreasing interval too.
  ss = 5.0;
  EXPECT_TRUE(NonlinearMorph(10.0, 0.0, 7.0, ss));
  EXPECT_NEAR(ss, 7.0, 1e-12);
}

// The morph needs a running animation and SCon strictly between the ends. Otherwise it returns
// false and ss keeps its value.
TEST_F(NonlinearMorphTest, LeavesSSWhenNotActing) {
  struct { bool animating; double s0, s1, scon; } cases[] = {
      {false, 0, 10, 2},  // no animation in progress
      {true, 0, 10, 10},  // SCon on an end
      {true, 0, 10, 12},  // SCon outside
      {true, 0, 10, -1},
  };
  for (const auto& c : cases) {
    AnimationInProgress = c.animating;
    double ss = 3.3;
    EXPECT_FALSE(NonlinearMorph(c.s0, c.s1, c.scon, ss));
    EXPECT_EQ(ss, 3.3);
  }
}

// The arguments are the function, the first node and the spacing. Five nodes cover four spacings,
// so 0 and 1 mean the interval [0, 4], where t^5 integrates to 4^6 / 6.
TEST(SmallNumerics, BoolesRuleIsExactUpToDegreeFive) {
  EXPECT_NEAR(BoolesRule([](double t) { return t * t * t * t * t; }, 0.0, 1.0), 4096.0 / 6.0, 1e-10);
  EXPECT_NEAR(BoolesRule(OneFcn, 2.0, 0.5), 2.0, 1e-15);
  EXPECT_EQ(BoolesRule(ZeroFcn, -1.0, 3.0), 0.0);
  // A callable carrying captured state, as the numerical methods pass them.
  const double k = 3.0;
  int calls = 0;
  const double v = BoolesRule([&](double t) { ++calls; return k * t; }, 1.0, 0.25);
  EXPECT_NEAR(v, k * (4.0 - 1.0) / 2.0, 1e-14);  // integral of 3t over [1, 2]
  EXPECT_EQ(calls, 5);
  // Degree six is no longer exact.
  EXPECT_GT(std::fabs(BoolesRule([](double t) { return std::pow(t, 6); }, 0.0, 1.0) - 16384.0 / 7.0), 1e-3);
}

TEST(SmallNumerics, PowersAndCube) {
  EXPECT_EQ(Cube(-3.0), -27.0);
  struct { std::int32_t b, e, want; } cases[] = {{2, 10, 1024}, {-3, 3, -27}, {7, 0, 1}, {0, 0, 1}, {2, 30, 1073741824}};
  for (const auto& c : cases) EXPECT_EQ(IntegerPower(c.b, c.e), c.want) << c.b << "^" << c.e;
  EXPECT_THROW(IntegerPower(10, 19), IntegerOverflowError);
  // A negative exponent is refused for integers, whereas Real2IntegerPower accepts it and returns
  // the reciprocal.
  EXPECT_THROW(IntegerPower(2, -1), std::domain_error);
  EXPECT_EQ(Real2IntegerPower(2.0, -1), 0.5);
  EXPECT_EQ(Real2IntegerPower(-1.5, 2), 2.25);
}

// The intensity is scaled by 65535, rounded and wrapped to 16 bits, not clamped: 2.0 gives 131070
// - 65536 = 65534, and -1/65535 gives -1, which wraps to 65535.
TEST(SmallNumerics, IntensityFractions) {
  struct { double i; std::uint16_t want; } cases[] = {
      {1.0, 65535}, {0.5, 32768}, {0.0, 0}, {-1.0 / 65535.0, 65535}, {2.0, 65534},
  };
  for (const auto& c : cases) EXPECT_EQ(Intensity2SmallFract(c.i), c.want) << c.i;
  EXPECT_EQ(SmallFract2Intensity(65535), 1.0);
  // Steps of 257 land exactly on 65535 = 255 * 257, so both ends are visited. The counter must be
  // wider than 16 bits, or 65535 + 257 would wrap to 256 and the loop would not end.
  for (std::uint32_t f = 0; f <= 65535; f += 257)
    EXPECT_EQ(Intensity2SmallFract(SmallFract2Intensity(static_cast<std::uint16_t>(f))), f);
}

}  // namespace
