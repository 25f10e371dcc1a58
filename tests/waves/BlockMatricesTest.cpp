// The block matrices of the monad surfaces and the monad height.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "ReplayedHeights.h"
#include "math/Complex.h"
#include "waves/AnandMonads.h"
#include "waves/BlockMatrices.h"

using namespace anand;

namespace {

class BlockMatrices : public ::testing::Test {
 protected:
  void SetUp() override { saved = Nondegen_Size; }
  void TearDown() override { Nondegen_Size = saved; }
  std::int16_t saved = 2;
};

// Random entries plus a large diagonal: well conditioned.
template <class M>
M WellConditioned(int n, std::mt19937& gen) {
  std::uniform_real_distribution<double> d(-1, 1);
  M m{};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) m(i, j) = complex{d(gen), d(gen)};
  for (int i = 1; i <= n; ++i) m(i, i) = m(i, i) + complex{2.0 * n, 0};
  return m;
}

template <class M>
double DistanceFromIdentity(const M& a, const M& b, int n) {
  double worst = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      complex s{};
      for (int k = 1; k <= n; ++k) s = s + a(i, k) * b(k, j);
      worst = std::max(worst, AbsComplex(s - (i == j ? complex{1, 0} : complex{0, 0})));
    }
  return worst;
}

TEST_F(BlockMatrices, InversesGiveTheIdentity) {
  std::mt19937 gen(7);
  for (std::int16_t n : {2, 3, 4}) {
    SCOPED_TRACE(n);
    Nondegen_Size = n;
    for (int round = 0; round < 3; ++round) {
      const Matrix2 a = WellConditioned<Matrix2>(n, gen);
      EXPECT_LT(DistanceFromIdentity(a, Inverse2(a), n), 1e-13);
      const Matrix4 b = WellConditioned<Matrix4>(2 * n, gen);
      testing::internal::CaptureStdout();
      const Matrix4 bi = Inverse4(b);
      EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // no pivot reported
      EXPECT_LT(DistanceFromIdentity(b, bi, 2 * n), 1e-13);
      const Matrix22 c = WellConditioned<Matrix22>(n * n, gen);
      EXPECT_LT(DistanceFromIdentity(c, Inverse22(c), n * n), 1e-13);
      // Products agree with the plain sum of products.
      const Matrix2 p = MatrixProd2(a, Inverse2(a));
      EXPECT_NEAR(p(1, 1).Re, 1, 1e-13);
    }
  }
}

// The pivot's size is the larger of |Re| and |Im|: 0 + 1i passes, and
// 0.00005 + 0.00005i is reported although its modulus is larger.
TEST_F(BlockMatrices, PivotSizeDecidesTheReport) {
  Nondegen_Size = 2;
  auto diagonal = [](complex first) {
    Matrix4 m{};
    for (int i = 1; i <= 4; ++i) m(i, i) = complex{1, 0};
    m(1, 1) = first;
    return m;
  };
  struct Case {
    complex pivot;
    const char* output;
  };
  for (const Case& c : {Case{{0, 1}, ""}, Case{{0.00005, 0.00005}, "Nearly singular matrix. Type return.\n"},
                        Case{{0.0001, 0}, ""}}) {
    SCOPED_TRACE(c.pivot.Re);
    testing::internal::CaptureStdout();
    const Matrix4 r = Inverse4(diagonal(c.pivot));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output);
    const complex q = complex{1, 0} / c.pivot;
    EXPECT_NEAR(r(1, 1).Re, q.Re, 1e-9 * AbsComplex(q));
    EXPECT_NEAR(r(1, 1).Im, q.Im, 1e-9 * AbsComplex(q));
  }
}

// A zero first column: the doubled inverse reports and gives non-finite
// entries; the wait returns at once when standard input is closed. The
// plain inverse gives them without a word.
TEST_F(BlockMatrices, ZeroFirstColumnGivesNonFiniteEntries) {
  Nondegen_Size = 2;
  Matrix4 m{};
  for (int i = 2; i <= 4; ++i) m(i, i) = complex{1, 0};
  m(1, 2) = complex{1, 0};
  EXPECT_EXIT(
      {
        close(STDIN_FILENO);
        const Matrix4 r = Inverse4(m);
        bool anyNonFinite = false;
        for (int i = 1; i <= 4; ++i)
          for (int j = 1; j <= 4; ++j) anyNonFinite |= !std::isfinite(r(i, j).Re) || !std::isfinite(r(i, j).Im);
        std::fflush(stdout);
        std::_Exit(anyNonFinite ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  Matrix2 s{};
  s(1, 2) = complex{1, 0};
  s(2, 2) = complex{1, 0};
  testing::internal::CaptureStdout();
  const Matrix2 r = Inverse2(s);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(std::isfinite(r(1, 1).Re) && std::isfinite(r(1, 1).Im) && std::isfinite(r(1, 2).Re) &&
               std::isfinite(r(2, 1).Re));
}

TEST_F(BlockMatrices, TransposeNormAndMultiple) {
  Nondegen_Size = 2;
  Matrix2 m{};
  m(1, 2) = complex{0, 1};
  const Matrix2 t = Transpose2(m);
  EXPECT_EQ(t(2, 1).Re, 0);
  EXPECT_EQ(t(2, 1).Im, 1);  // not conjugated
  EXPECT_EQ(t(1, 2).Im, 0);
  Matrix2 one{};
  one(1, 1) = one(2, 2) = complex{1, 0};
  EXPECT_EQ(Norm2(one), 2.0);
  const Matrix2 c = CMatrixProd2(complex{0, 2}, m);
  EXPECT_EQ(c(1, 2).Re, -2);
  EXPECT_EQ(c(1, 2).Im, 0);
}

// The monad height with gamma = 0: the psi blocks are the transposed
// right-hand sides, the time does not matter, the same point gives the same
// value, and the value is not negative.
class MonadHeight : public BlockMatrices {
 protected:
  void SetUp() override {
    BlockMatrices::SetUp();
    Nondegen_Size = 2;
    Alpha1 = Matrix2{};
    Gam = Matrix2{};
    A = aMatrix2{};
    B = bMatrix2{};
    Alpha1(1, 1) = complex{8, 0};
    Alpha1(2, 2) = complex{8, 0};
    A(1, 1) = complex{2, 1};
    A(1, 2) = complex{1, 0};
    A(2, 2) = complex{2, 0};
    A(3, 1) = complex{0, 1};
    B(1, 1) = complex{2, 0};
    B(2, 2) = complex{-2, 0.5};
  }
};

TEST_F(MonadHeight, WithoutGammaThePsisAreTheTransposedRightHandSides) {
  SetupAnand();
  for (int p = 1; p <= 2; ++p)
    for (int q = 1; q <= 2; ++q) {
      complex a{}, b{};
      for (int k = 1; k <= 3; ++k) {
        a = a + Conjugate(A(k, q)) * A(k, p);
        b = b + B(q, k) * Conjugate(B(p, k));
      }
      const complex want1 = complex{0, -0.5} * a, want2 = complex{0, -0.5} * b;
      EXPECT_NEAR(Psi1(p, q).Re, want1.Re, 1e-14);
      EXPECT_NEAR(Psi1(p, q).Im, want1.Im, 1e-14);
      EXPECT_NEAR(Psi2(p, q).Re, want2.Re, 1e-14);
      EXPECT_NEAR(Psi2(p, q).Im, want2.Im, 1e-14);
    }
  // Complex data: psi1 is not -(i/2) A^dagger A itself.
  complex direct{};
  for (int k = 1; k <= 3; ++k) direct = direct + Conjugate(A(k, 1)) * A(k, 2);
  direct = complex{0, -0.5} * direct;
  EXPECT_GT(AbsComplex(Psi1(1, 2) - direct), 1e-3);
  const double h = Anand2(0.3, -0.2, 0.0);
  EXPECT_TRUE(std::isfinite(h));
  EXPECT_GE(h, 0.0);
  EXPECT_EQ(Anand2(0.3, -0.2, 0.0), h);
  EXPECT_EQ(Anand2(0.3, -0.2, 2.5), h);  // t only through gamma
  EXPECT_NE(Anand2(1.3, -0.2, 0.0), h);
}

TEST_F(MonadHeight, GammaBringsInTheTime) {
  Gam(1, 2) = complex{1, 0};
  SetupAnand();
  EXPECT_NE(Anand2(0.3, -0.2, 0.0), Anand2(0.3, -0.2, 1.0));
}

// The middle block's inverse at a point, against the block helpers'
// assembly: delta = Alpha1 + (X Alpha2 + iY One2 + i(T + Y) TwoGGSquared),
// middle = (-delta^dagger, Psi1; Psi2, delta), inverted; the same bits.
TEST_F(MonadHeight, TheMiddleInverseIsTheBlockAssemblyInverted) {
  Gam(1, 2) = complex{1, 0.25};
  Gam(2, 1) = complex{-0.5, 0};
  Alpha1(1, 2) = complex{0.5, 0.3};
  SetupAnand();
  int compared = 0;
  for (const double x : {-1.5, 0.3})
    for (const double y : {-0.2, 0.9})
      for (const double t : {0.0, 1.25}) {
        SCOPED_TRACE(testing::Message() << x << " " << y << " " << t);
        X = x, Y = y, T = t;
        BigMiddleInverse();
        Matrix2 delta = MatrixSum2(CMatrixProd2(complex{x, 0}, Alpha2), CMatrixProd2(complex{0, y}, One2));
        delta = MatrixSum2(Alpha1, MatrixSum2(delta, CMatrixProd2(complex{0, t + y}, TwoGGSquared)));
        Matrix4 middle{};
        for (int p = 1; p <= 2; ++p)
          for (int q = 1; q <= 2; ++q) {
            middle(p, q) = complex{-delta(q, p).Re, delta(q, p).Im};
            middle(p, 2 + q) = Psi1(p, q);
            middle(2 + p, q) = Psi2(p, q);
            middle(2 + p, 2 + q) = delta(p, q);
          }
        const Matrix4 want = Inverse4(middle);
        for (int p = 1; p <= 4; ++p)
          for (int q = 1; q <= 4; ++q) {
            EXPECT_EQ(BigMiddleInv(p, q).Re, want(p, q).Re) << p << "," << q;
            EXPECT_EQ(BigMiddleInv(p, q).Im, want(p, q).Im) << p << "," << q;
          }
        ++compared;
      }
  EXPECT_EQ(compared, 8);
}

// The heights are remembered from drawing to drawing: a height asked for
// again is the one computed afresh, and after any change of what it is made
// from (the point, the time, each monad datum with the blocks derived again,
// a derived block written directly, the monad size) the drawing has the
// fresh heights of the new data, not the ones remembered.
TEST_F(MonadHeight, ARememberedHeightIsTheFreshOneOfTheCurrentData) {
  Gam(1, 2) = complex{1, 0.25};
  SetupAnand();
  double x = 0.3, y = -0.2, t = 0.5;
  const HeightsChange changes[] = {
      {"x", [&] { x += 0.125; }},
      {"y", [&] { y -= 0.25; }},
      {"t", [&] { t += 0.5; }},
      {"alpha1", [] { Alpha1(2, 1) = Alpha1(2, 1) + complex{0.5, 0}; }},
      {"gamma, derived again",
       [] {
         Gam(2, 1) = Gam(2, 1) + complex{0, 0.5};
         SetupAnand();
       }},
      {"a, derived again",
       [] {
         A(2, 1) = A(2, 1) + complex{0.25, 0};
         SetupAnand();
       }},
      {"b, derived again",
       [] {
         B(1, 2) = B(1, 2) + complex{0, 0.75};
         SetupAnand();
       }},
      {"psi1 written directly", [] { Psi1(1, 2) = Psi1(1, 2) + complex{0.5, 0}; }},
      {"monad size",
       [] {
         Nondegen_Size = 3;
         Alpha1(3, 3) = complex{8, 0};
         A(1, 3) = complex{1, 0};
         B(3, 1) = complex{0, 1};
         SetupAnand();
       }},
  };
  // A drawing asks for its points in order; drawn again, they are replayed.
  const auto draw = [&](bool computed) {
    std::vector<double> heights;
    for (const double dx : {0.0, 0.5, -0.25}) heights.push_back(computed ? Anand2Computed(x + dx, y, t) : Anand2(x + dx, y, t));
    return heights;
  };
  ExpectReplayedHeightsFollowEachChange(changes, draw, [&] { EXPECT_EQ(T, t); });
}

// The residual: 0 for data that satisfy the equation, the sum of |Re| + |Im|
// of 2 (alpha1 gamma - gamma alpha1) + b a otherwise.
TEST_F(MonadHeight, MonadEquationResidual) {
  Alpha1 = Matrix2{};
  Alpha1(1, 1) = Alpha1(2, 2) = complex{8, 0};
  Alpha1(2, 1) = complex{2, 0};
  Gam = Matrix2{};
  Gam(1, 2) = complex{1, 0};
  A = aMatrix2{};
  A(1, 1) = A(2, 2) = complex{2, 0};
  B = bMatrix2{};
  B(1, 1) = complex{2, 0};
  B(2, 2) = complex{-2, 0};
  EXPECT_EQ(SmallMonadEquation(), 0.0);
  B(2, 2) = complex{-2, 0.5};
  EXPECT_DOUBLE_EQ(SmallMonadEquation(), 1.0);  // b a gains i at (2, 2): |Im| 2 * 0.5
}

}  // namespace
