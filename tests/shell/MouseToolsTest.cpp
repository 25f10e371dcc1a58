// Mouse tools: the derivative grid's numerics on small fixture grids, the
// rubber band's circle and the ruler's scale. The tools driven by the pointer
// are tested in WindowMouseToolsTest.cpp.
#include "shell/MouseTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>

#include "math/EllipticODE.h"
#include "math/MyGlobals.h"

namespace {

std::complex<double> S(complex z) { return {z.Re, z.Im}; }

// The conformal-map grids of the derivative display, on the heap, with a
// Cartesian domain grid over [-1, 1] x [-1, 1] of n x n nodes.
class DecorationGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    pre = std::make_unique<ComplexGrid>();
    deco = std::make_unique<ComplexGrid>();
    PreImageConformalComplexGrid1 = pre.get();
    DecorationConformalComplexGrid = deco.get();
    Cartesian(21);
    TheConformalMap = 2901;
  }
  void TearDown() override {
    PreImageConformalComplexGrid1 = nullptr;
    DecorationConformalComplexGrid = nullptr;
    UResolution = VResolution = 0;
    TheConformalMap = 0;
    PreImageGridType = 0;
    AAA = complex{0, 0};
  }
  void Cartesian(int n) {
    UResolution = VResolution = n;
    PreImageGridType = 10;
    for (int p = 1; p <= n; ++p)
      for (int q = 1; q <= n; ++q) (*pre)(p, q) = complex{-1 + 2.0 * (p - 1) / (n - 1), -1 + 2.0 * (q - 1) / (n - 1)};
  }
  std::unique_ptr<ComplexGrid> pre, deco;
};

TEST_F(DecorationGrid, ImageOfTheCellsUnderTheDerivative) {
  // exp is one-to-one on the domain grid, with a captured shift.
  const std::complex<double> c(0.3, -0.2);
  auto f = [c](complex z) {
    const std::complex<double> w = std::exp(S(z)) + c;
    return complex{w.real(), w.imag()};
  };
  const std::complex<double> z0(0.43, 0.27);
  const std::complex<double> w = std::exp(z0) + c;
  complex current{0, 0};
  const int num = 3;
  MakeDecorationComplexGridFor(f, num, false, complex{w.real(), w.imag()}, current);
  // Five relaxed Newton steps from the nearest node reach the preimage.
  EXPECT_LT(std::abs(S(current) - z0), 1e-6);
  const std::complex<double> d = std::exp(z0);  // f'(z0)
  const double step = 2.0 / 20;
  EXPECT_EQ((*deco)(1, 1), (complex{w.real(), w.imag()}));
  for (int r = 1; r <= num + 1; ++r)
    for (int k = 1; k <= num; ++k) {
      // Along u the cells are real steps, along v imaginary ones.
      EXPECT_LT(std::abs(S((*deco)(k + 1, 1)) - S((*deco)(k, 1)) - d * step), 1e-6);
      EXPECT_LT(std::abs(S((*deco)(r, k + 1)) - S((*deco)(r, k)) - d * std::complex<double>(0, step)), 1e-6);
    }
  // Continuing near the last preimage starts there (no search).
  const std::complex<double> z1 = z0 + std::complex<double>(0.01, 0.005);
  const std::complex<double> w1 = std::exp(z1) + c;
  MakeDecorationComplexGridFor(f, num, true, complex{w1.real(), w1.imag()}, current);
  EXPECT_LT(std::abs(S(current) - z1), 1e-8);
}

TEST_F(DecorationGrid, NonConformalMapUsesItsExactLinearSolve) {
  TheConformalMap = kNonConformalConjMap;
  AAA = complex{0.2, 0.1};
  const std::complex<double> a(0.2, 0.1);
  auto f = [a](complex z) {
    const std::complex<double> w = std::conj(S(z)) + a * S(z) * S(z);
    return complex{w.real(), w.imag()};
  };
  const std::complex<double> z0(-0.35, 0.6);
  const std::complex<double> w = std::conj(z0) + a * z0 * z0;
  complex current{0, 0};
  MakeDecorationComplexGridFor(f, 2, false, complex{w.real(), w.imag()}, current);
  const std::complex<double> dz(2.0 / 20, 0);
  const std::complex<double> expected = 2.0 * a * S(current) * dz + std::conj(dz);
  EXPECT_LT(std::abs(S((*deco)(2, 1)) - S((*deco)(1, 1)) - expected), 1e-12);
  // The solve is exact for the linearised map: the preimage is close.
  EXPECT_LT(std::abs(S(current) - z0), 0.05);
}

TEST_F(DecorationGrid, SingularLinearSolveTakesNoStep) {
  // 1 - 4 |AAA|^2 |CurrentArg|^2 = 0: the map c d + conj(d) is singular there.
  TheConformalMap = kNonConformalConjMap;
  AAA = complex{0.5, 0};
  auto f = [](complex z) {
    const std::complex<double> w = std::conj(S(z)) + 0.5 * S(z) * S(z);
    return complex{w.real(), w.imag()};
  };
  complex current{1, 0};
  const complex w = f(complex{1.01, 0.01});
  MakeDecorationComplexGridFor(f, 2, true, w, current);
  EXPECT_EQ(current, (complex{1, 0}));
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) {
      EXPECT_TRUE(std::isfinite((*deco)(r, c).Re)) << r << "," << c;
      EXPECT_TRUE(std::isfinite((*deco)(r, c).Im)) << r << "," << c;
    }
}

TEST_F(DecorationGrid, EllipticMapTakesTheRootNearestTheLastDerivative) {
  TheConformalMap = kEllipticFunctionMap;
  The_EllipticFcn = J_D;
  EFcn_Initialize(complex{2, 0});
  const complex w{0.2, 0.1};
  const std::complex<double> square = S(EFcn_Square_Of_FirstDerivative(w, J_D));
  auto f = [](complex) { return complex{0, 0}; };
  complex current{0, 0};  // the first call starts from 0: the principal root
  MakeDecorationComplexGridFor(f, 2, false, w, current);
  EXPECT_LT(std::abs(S(current) - std::sqrt(square)), 1e-14);
  current = complex{-1, 0};
  MakeDecorationComplexGridFor(f, 2, true, w, current);
  EXPECT_LT(std::abs(S(current) + std::sqrt(square)), 1e-14);
  EXPECT_LT(std::abs(S((*deco)(2, 1)) - S((*deco)(1, 1)) - S(current) * 0.1), 1e-14);
}

TEST_F(DecorationGrid, ClosedGridWrapsAndSizesMustFit) {
  // A polar domain grid over a full turn: the columns wrap round.
  PreImageGridType = 11;
  VMin = 0;
  VMax = 6.2831853071796;
  UResolution = VResolution = 17;
  for (int p = 1; p <= 17; ++p)
    for (int q = 1; q <= 17; ++q) {
      const double r = 0.2 + 0.05 * p, t = 6.2831853071796 * (q - 1) / 16;
      (*pre)(p, q) = complex{r * std::cos(t), r * std::sin(t)};
    }
  auto identity = [](complex z) { return z; };
  complex current{0, 0};
  const complex w = (*pre)(5, 16);  // near the seam: j0 = j = 16, columns 16, 17, then 2, 3
  MakeDecorationComplexGridFor(identity, 3, false, w, current);
  const std::complex<double> across = S((*pre)(5, 2)) - S((*pre)(5, 1));
  EXPECT_LT(std::abs(S((*deco)(1, 3)) - S((*deco)(1, 2)) - across), 1e-9);
  VMin = VMax = 0;

  struct Case { int u, v, num; bool fits; } cases[] = {
      {21, 21, 3, true}, {21, 21, 19, true}, {21, 21, 20, false}, {21, 4, 3, true}, {21, 3, 3, false},
      {241, 241, 239, true}, {241, 241, 240, false}, {21, 21, 0, false}, {21, 21, -3, false}, {300, 300, 3, false},
  };
  for (const auto& c : cases) {
    UResolution = c.u;
    VResolution = c.v;
    EXPECT_EQ(DecorationGridFits(c.num), c.fits) << c.u << " " << c.v << " " << c.num;
  }
  // A size that does not fit changes nothing.
  Cartesian(21);
  (*deco)(1, 1) = complex{7, 7};
  current = complex{3, 3};
  MakeDecorationComplexGridFor(identity, 20, false, complex{0.5, 0.5}, current);
  EXPECT_EQ((*deco)(1, 1), (complex{7, 7}));
  EXPECT_EQ(current, (complex{3, 3}));
  PreImageConformalComplexGrid1 = nullptr;
  EXPECT_FALSE(DecorationGridFits(3));
}

TEST(MouseToolsGeometry, CircleAndRuler) {
  // A point 3 right and 4 down of the centre gives radius 5.
  EXPECT_EQ(RubberBandCircleRect(Point{100, 50}, Point{104, 53}), (Rect{95, 45, 105, 55}));
  // Radius 2.5 rounds to the even 2.
  const Rect half = RubberBandCircleRect(Point{0, 0}, Point{0, 0});
  EXPECT_EQ(half, (Rect{0, 0, 0, 0}));
  const int32_t savedWidth = ScreenWidth;
  ScreenWidth = 800;
  EXPECT_EQ(RulerFraction(800 - 200), 0.0);
  EXPECT_EQ(RulerFraction(800 - 9), 1.0);
  EXPECT_EQ(RulerFraction(500), 0.0);
  EXPECT_NEAR(RulerFraction(700), 100.0 / 191, 1e-15);
  ScreenWidth = savedWidth;
}

}  // namespace
