// Continuation of logarithms, square roots and algebraic roots along paths:
// branch choice, sheet changes around branch points, the algebraic equation's
// derivatives and the integral with a continued sheet.
#include "math/AnalyticContinuation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

namespace {

const double kPi = 3.141592653589793;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

complex Polar(double r, double angle) { return complex{r * std::cos(angle), r * std::sin(angle)}; }

TEST(BranchSelection, LogarithmNearest) {
  struct Case { complex approx; complex z; double im; } cases[] = {
      {{0, 7}, {1, 0}, 6.2831853072},
      {{0, 3.2}, {1, 0}, 6.2831853072},  // -3.2/2pi rounds to -1
      {{0, 3.0}, {1, 0}, 0.0},
      {{5, -7}, {1, 0}, -6.2831853072},
      {{0, 0}, {0, 2}, 1.5707963267949},
  };
  for (const auto& c : cases) {
    const complex w = TheLogarithmNearest(c.approx, c.z);
    EXPECT_NEAR(w.Re, std::log(std::hypot(c.z.Re, c.z.Im)), 1e-15);
    EXPECT_NEAR(w.Im, c.im, 1e-12) << c.approx.Im;
  }
  EXPECT_EQ(TheLogarithmNearest(complex{0, 7}, complex{1, 0}).Im, static_cast<double>(6.2831853072L));
}

TEST(BranchSelection, SquareRootNearer) {
  struct Case { complex approx; complex z; complex root; } cases[] = {
      {{-1, 0}, {4, 0}, {-2, 0}},
      {{0, 1}, {-4, 0}, {0, 2}},
      {{0, -1}, {-4, 0}, {0, -2}},
      {{0, 1}, {4, 0}, {2, 0}},   // orthogonal to both roots: the principal one
      {{kNaN, 0}, {4, 0}, {-2, 0}},  // a product that is not a number takes the other root
  };
  for (const auto& c : cases) {
    const complex w = TheSquareRootNearer(c.approx, c.z);
    EXPECT_EQ(w.Re, c.root.Re);
    EXPECT_EQ(w.Im, c.root.Im);
  }
  complex r;
  FollowSquareRoot(complex{9, 0}, complex{-1, 0.1}, r);
  EXPECT_EQ(r, (complex{-3, 0}));
  EXPECT_NEAR(PM1_1Root(complex{1, 0}).Re, 1.0, 1e-15);
  EXPECT_NEAR(PM1_1Root(complex{1, 0}).Im, 0.0, 1e-15);
  EXPECT_NEAR(PM1_1Root(complex{0, 0}).Re, 0.0, 1e-15);
  EXPECT_NEAR(PM1_1Root(complex{0, 0}).Im, 0.0, 1e-15);
}

TEST(BranchSelection, SheetChangesAroundBranchPoints) {
  // One turn around 0 changes the square root's sign and adds 2 pi i to the
  // logarithm; a second turn restores the root.
  complex root{1, 0}, log{0, 0};
  const int steps = 64;
  for (int turn = 1; turn <= 2; ++turn) {
    for (int k = 1; k <= steps; ++k) {
      const complex z = Polar(1, 2 * kPi * ((turn - 1) * steps + k) / steps);
      FollowSquareRoot(z, root, root);
      FollowLogarithm(z, log, log);
    }
    EXPECT_NEAR(root.Re, turn == 1 ? -1.0 : 1.0, 1e-12) << turn;
    EXPECT_NEAR(log.Im, turn * 6.2831853072, 1e-9) << turn;
  }
  // PM1_1Root is D(sqrt(D(z))) with D(w) = (1 - w)/(1 + w), the root taken
  // on the side of 1.
  for (const std::complex<double> z : {std::complex<double>(0.5, 0), std::complex<double>(-0.3, 0.8),
                                       std::complex<double>(2, -1)}) {
    auto d = [](std::complex<double> w) { return (1.0 - w) / (1.0 + w); };
    std::complex<double> s = std::sqrt(d(z));
    if (s.real() < 0) s = -s;
    const std::complex<double> expected = d(s);
    const complex got = PM1_1Root(complex{z.real(), z.imag()});
    EXPECT_NEAR(got.Re, expected.real(), 1e-14);
    EXPECT_NEAR(got.Im, expected.imag(), 1e-14);
  }
}

class SchwarzEquation : public ::testing::Test {
 protected:
  void SetUp() override {
    QQ1 = complex{0.6, 0.2};
    Cos2Alpha = std::cos(0.8);
    Sin2Alpha = std::sin(0.8);
    Cos2Beta = std::cos(2.2);
    Sin2Beta = std::sin(2.2);
  }
  void TearDown() override {
    QQ1 = complex{0, 0};
    Cos2Alpha = Sin2Alpha = Cos2Beta = Sin2Beta = 0;
  }
  static std::complex<double> F(std::complex<double> z, std::complex<double> w) {
    const std::complex<double> qq(0.6, 0.2), e2a = std::polar(1.0, 0.8), e2b = std::polar(1.0, 2.2);
    return (z * z - e2b) * (w * w - 1.0) * (w * w - 1.0) - qq * (z * z - e2a) * (w * w + 1.0) * (w * w + 1.0);
  }
  static complex C(std::complex<double> z) { return complex{z.real(), z.imag()}; }
  static std::complex<double> S(complex z) { return {z.Re, z.Im}; }
};

TEST_F(SchwarzEquation, FunctionAndPartialDerivatives) {
  const std::complex<double> z(0.3, -0.4), w(0.8, 0.5);
  complex ff, fz, fw;
  Alg_Equation(10, C(z), C(w), ff);
  Alg_Equation_Z(10, C(z), C(w), fz);
  Alg_Equation_W(10, C(z), C(w), fw);
  EXPECT_NEAR(std::abs(S(ff) - F(z, w)), 0, 1e-14);
  const double h = 1e-6;
  const std::complex<double> dz = (F(z + h, w) - F(z - h, w)) / (2 * h);
  const std::complex<double> dw = (F(z, w + h) - F(z, w - h)) / (2 * h);
  EXPECT_NEAR(std::abs(S(fz) - dz), 0, 1e-8);
  EXPECT_NEAR(std::abs(S(fw) - dw), 0, 1e-8);
  complex euler;
  Deriv_Quot(10, C(z), C(w), euler);
  EXPECT_NEAR(std::abs(S(euler) + dz / dw), 0, 1e-7);
}

TEST_F(SchwarzEquation, ContinuedRootStaysOnTheCurveAndIsContinuous) {
  complex w;
  GetStartingValue(10, complex{0, 1}, w);
  EXPECT_LT(std::abs(F({0, 1}, S(w))), 1e-12);

  // Continue along a path in 40 short segments and compare with a run in
  // 400 segments: the same sheet, and a root of F at every end.
  const complex start{0, 1}, end{0.7, 0.3};
  complex coarse = w, fine = w;
  for (int k = 0; k < 40; ++k) {
    const complex a{start.Re + (end.Re - start.Re) * k / 40, start.Im + (end.Im - start.Im) * k / 40};
    const complex b{start.Re + (end.Re - start.Re) * (k + 1) / 40, start.Im + (end.Im - start.Im) * (k + 1) / 40};
    FollowEquation(10, a, b, 1, coarse);
    EXPECT_LT(std::abs(F(S(b), S(coarse))), 1e-9) << k;
  }
  FollowEquation(10, start, end, 400, fine);
  EXPECT_LT(std::abs(S(coarse) - S(fine)), 1e-9);
  complex direct;
  GetStartingValue(10, end, direct);
  EXPECT_LT(std::abs(S(direct) - S(fine)), 1e-9);
}

TEST_F(SchwarzEquation, UnknownEquationNumbersLeaveTheirOutputs) {
  const complex marker{12.5, -3};
  for (int16_t eq : {0, 9, 11, -10}) {
    complex out = marker;
    Alg_Equation(eq, complex{0.3, 0.1}, complex{1, 1}, out);
    EXPECT_EQ(out, marker);
    Alg_Equation_Z(eq, complex{0.3, 0.1}, complex{1, 1}, out);
    EXPECT_EQ(out, marker);
    Alg_Equation_W(eq, complex{0.3, 0.1}, complex{1, 1}, out);
    EXPECT_EQ(out, marker);
    Deriv_Quot(eq, complex{0.3, 0.1}, complex{1, 1}, out);
    EXPECT_EQ(out, marker);
    Newton_Correction(eq, complex{0.3, 0.1}, complex{1, 1}, out);
    EXPECT_EQ(out, marker);
    FollowEquation(eq, complex{0, 1}, complex{1, 0}, 5, out);
    EXPECT_EQ(out, marker);
    GetStartingValue(eq, complex{1, 0}, out);
    EXPECT_EQ(out, marker);
  }
}

TEST(Continuation, SubStepCount) {
  struct Case { complex dq; int32_t divisor; } cases[] = {
      {{100, 0}, 32}, {{0, 0}, 1}, {{0, -2.4}, 3}, {{-1.5, 0.2}, 2},  // 2.5 rounds to even
      {{30.6, 1}, 32}, {{kNaN, 0}, 32}, {{0, kNaN}, 32},
  };
  for (const auto& c : cases) EXPECT_EQ(ContinuationDivisor(c.dq), c.divisor) << c.dq.Re << "," << c.dq.Im;
}

TEST(Continuation, IntegralWithAContinuedSheet) {
  // The integral of sqrt(z) from 1 to 4 with the sheet starting at +1 is
  // 14/3; starting at -1 it is -14/3. The sheet ends at +-2.
  auto continuedSqrt = [](complex& sheet, complex, complex to) {
    sheet = TheSquareRootNearer(sheet, to);
    return sheet;
  };
  for (double sign : {1.0, -1.0}) {
    complex sheet{sign, 0}, integral;
    IntegrateContinuedFunction(sheet, continuedSqrt, complex{1, 0}, complex{4, 0}, 8, integral);
    EXPECT_NEAR(integral.Re, sign * 14.0 / 3, 1e-9);
    EXPECT_NEAR(integral.Im, 0, 1e-15);
    EXPECT_EQ(sheet.Re, 2 * sign);
  }
  // Around the branch point: sqrt along the upper half of the circle |z| = 1
  // from 1 to -1 is integral of e^(it/2) i e^(it) dt = (2/3)(e^(3 pi i/2) - 1).
  // Evaluate on chords: the segment from 1 to -1 through i split in pieces.
  complex sheet{1, 0}, total{0, 0};
  const int arcs = 64;
  for (int k = 0; k < arcs; ++k) {
    complex piece;
    IntegrateContinuedFunction(sheet, continuedSqrt, Polar(1, kPi * k / arcs), Polar(1, kPi * (k + 1) / arcs), 2, piece);
    total = total + piece;
  }
  EXPECT_NEAR(total.Re, -2.0 / 3, 1e-8);
  EXPECT_NEAR(total.Im, -2.0 / 3, 1e-8);
  EXPECT_NEAR(sheet.Re, 0, 1e-12);
  EXPECT_NEAR(sheet.Im, 1, 1e-12);  // sqrt(-1) reached from above is +i
}

TEST(Continuation, IntegralVisitsThePathInOrderAndIsGaussLobatto) {
  std::vector<std::pair<complex, complex>> visits;
  auto seventh = [&visits](complex&, complex from, complex to) {
    visits.push_back({from, to});
    const std::complex<double> z(to.Re, to.Im);
    const std::complex<double> p = std::pow(z, 7);
    return complex{p.real(), p.imag()};
  };
  complex sheet{0, 0}, integral;
  IntegrateContinuedFunction(sheet, seventh, complex{0, 0}, complex{1, 0}, 1, integral);
  EXPECT_NEAR(integral.Re, 1.0 / 8, 1e-15);
  ASSERT_EQ(visits.size(), 5u);
  EXPECT_EQ(visits[0].first, visits[0].second);  // the start, with no motion
  for (size_t k = 1; k < visits.size(); ++k) {
    EXPECT_EQ(visits[k].first, visits[k - 1].second) << k;
    EXPECT_GT(visits[k].second.Re, visits[k].first.Re) << k;
  }
  EXPECT_NEAR(visits.back().second.Re, 1.0, 1e-15);

  // No pieces: the integral is 0 and the sheet does not move.
  visits.clear();
  complex kept{3, 3};
  IntegrateContinuedFunction(kept, seventh, complex{0, 0}, complex{1, 0}, 0, integral);
  EXPECT_EQ(integral, (complex{0, 0}));
  EXPECT_EQ(kept, (complex{3, 3}));
  EXPECT_TRUE(visits.empty());
}

}  // namespace
