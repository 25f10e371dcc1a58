// The plane maps of the iterated fractals: the Henon map with its
// derivatives and eigenvalues, the user x-y map from its formulas, the
// Welling map with its tie rule and the logistic map with its floor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "complexplane/FeigenbaumTree.h"
#include "complexplane/HenonMap.h"
#include "formula/ExpBindings.h"
#include "math/Complex.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Plane2D.h"
#include "toolbox/Str255.h"

namespace {

class IterationMaps : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFractal = TheFractal;
    AA = 1.4;
    BB = 0.3;
  }
  void TearDown() override { TheFractal = savedFractal; }

  static void SetUserFormulas(const char* x, const char* y) {
    InitializeExpressionEvaluation();
    std::int16_t pos = -1;
    Str255 message;
    CreateRealExpTreeFromString(gExpRealUser1, x, pos, message);
    ASSERT_EQ(pos, -1) << x;
    CreateRealExpTreeFromString(gExpRealUser2, y, pos, message);
    ASSERT_EQ(pos, -1) << y;
  }

  std::int32_t savedFractal = 0;
};

TEST_F(IterationMaps, HenonMapAndItsPowers) {
  const Point2D p = HenonMap(1.4, 0.3, Point2D{0.5, -0.2});
  EXPECT_DOUBLE_EQ(p.X, -0.2 + 1 - 1.4 * 0.25);
  EXPECT_DOUBLE_EQ(p.Y, 0.15);
  // The 2D and complex forms use AA and BB.
  AA = 1.0;
  BB = -0.5;
  EXPECT_EQ(HenonMap2D(Point2D{2, 3}), (Point2D{0, -1}));
  const complex z = HenonMapComplex(complex{2, 3});
  EXPECT_DOUBLE_EQ(z.Re, 0);
  EXPECT_DOUBLE_EQ(z.Im, -1);
  // Powers: 0 and negative counts leave the point alone; 3 is three steps.
  const complex w{0.1, 0.2};
  EXPECT_EQ(HenonMapPowerComplex(w, 0), w);
  EXPECT_EQ(HenonMapPowerComplex(w, -4), w);
  EXPECT_EQ(HenonMapPowerComplex(w, 3), HenonMapComplex(HenonMapComplex(HenonMapComplex(w))));
}

TEST_F(IterationMaps, DerivativeInverseAndEigenvectors) {
  for (double x : {-1.2, 0.0, 0.7}) {
    const complex z{x, 0.4};
    const RealMatrix2D M = RealMatrix2DProd(HenonDeriv(z), HenonDerivInv(z));
    EXPECT_NEAR(M(1, 1), 1, 1e-12);
    EXPECT_NEAR(M(1, 2), 0, 1e-12);
    EXPECT_NEAR(M(2, 1), 0, 1e-12);
    EXPECT_NEAR(M(2, 2), 1, 1e-12);
    // The derivative matches a difference quotient of the map.
    const double h = 1e-6;
    const complex dx = (HenonMapComplex(z + complex{h, 0}) - HenonMapComplex(z - complex{h, 0})) / (2 * h);
    EXPECT_NEAR(HenonDeriv(z)(1, 1), dx.Re, 1e-6);
    EXPECT_NEAR(HenonDeriv(z)(2, 1), dx.Im, 1e-6);
    double EWP = 0, EWN = 0;
    EigenvaluesDH(z, EWP, EWN);
    EXPECT_GT(EWP, EWN);
    for (double l : {EWP, EWN}) {
      const Point2D v = RealMatrix2DTimesPoint2D(HenonDeriv(z), Point2D{l, BB});
      EXPECT_NEAR(v.X, l * l, 1e-12) << "(l, b) is an eigenvector of l";
      EXPECT_NEAR(v.Y, l * BB, 1e-12);
    }
  }
}

TEST_F(IterationMaps, UserMapTakesBothComponentsFromThePreImage) {
  SetUserFormulas("x + y", "x * y");
  const Point2D p = UserXYIteration2D(Point2D{2, 5});
  EXPECT_DOUBLE_EQ(p.X, 7);
  EXPECT_DOUBLE_EQ(p.Y, 10) << "y uses the old x, not the new one";
  EXPECT_DOUBLE_EQ(UserXYIterationY(3, 4), 12);
  // The default shear-and-turn with bb = 0: a rotation of (x, y - x|x|) by aa.
  SetUserFormulas("x*cos(aa) - (y - exp(bb)*x*abs(x))*sin(aa)", "x*sin(aa) + (y - exp(bb)*x*abs(x))*cos(aa)");
  EXPR_AA = 0.5;
  EXPR_BB = 0;
  const complex z = UserXYIteration(complex{-0.5, 1});
  const double s = 1 - (-0.5 * 0.5);
  EXPECT_NEAR(z.Re, -0.5 * std::cos(0.5) - s * std::sin(0.5), 1e-12);
  EXPECT_NEAR(z.Im, -0.5 * std::sin(0.5) + s * std::cos(0.5), 1e-12);
}

TEST_F(IterationMaps, UserMapGivesZeroForAComponentThatCannotBeEvaluated) {
  SetUserFormulas("x", "y");
  gExpRealUser2 = ExpTree{};
  const Point2D p = UserXYIteration2D(Point2D{3, 4});
  EXPECT_DOUBLE_EQ(p.X, 3);
  EXPECT_DOUBLE_EQ(p.Y, 0);
}

TEST_F(IterationMaps, WellingMapSubtractsThePointOfLargestScalarProduct) {
  NumberOfWellingPoints = 3;
  WellingPoints[1] = Point2D{1, 0};
  WellingPoints[2] = Point2D{0, 1};
  WellingPoints[3] = Point2D{-1, -1};
  struct Case {
    Point2D z, image;
  } cases[] = {
      {{2, 1}, {1, 1}},     // (1, 0) wins with 2
      {{1, 3}, {1, 2}},     // (0, 1) wins with 3
      {{-2, -1}, {-1, 0}},  // (-1, -1) wins with 3
      {{1, 1}, {0, 1}},     // a tie of 1 and 1: the lower index
  };
  for (const Case& c : cases) EXPECT_EQ(WellingIteration2D(c.z), c.image) << c.z.X << ", " << c.z.Y;
  // A point equal to an earlier one never takes the tie.
  WellingPoints[3] = WellingPoints[1];
  EXPECT_EQ(WellingIteration2D(Point2D{2, 1}), (Point2D{1, 1}));
  const complex w = WellingXYIteration(complex{1, 3});
  EXPECT_EQ(w, (complex{1, 2}));
}

TEST_F(IterationMaps, WellingMapUsesOnlyTheFirstTwentyPoints) {
  for (std::int32_t i = 1; i <= 20; ++i) WellingPoints[i] = Point2D{0, static_cast<double>(-i)};
  WellingPoints[20] = Point2D{0, 5};
  NumberOfWellingPoints = 400;  // beyond the list: cut to 20
  EXPECT_EQ(WellingIteration2D(Point2D{0, 1}), (Point2D{0, -4}));
  NumberOfWellingPoints = 0;  // at least the first point
  EXPECT_EQ(WellingIteration2D(Point2D{0, 1}), (Point2D{0, 2}));
}

TEST_F(IterationMaps, LogisticMapWithItsFloorAndTheUserVariant) {
  TheFractal = kCmdFractalsFeigenbaumTree;
  // y = 0.5 at mu = 1: 1, 0, 0.
  double y = 0.5;
  for (double expected : {1.0, 0.0, 0.0}) {
    y = LogisticMap(1.0, y);
    EXPECT_DOUBLE_EQ(y, expected);
  }
  // At mu = 1.05: 1.05, about -0.22, then the floor -1 from the third step.
  y = LogisticMap(1.05, 0.5);
  EXPECT_DOUBLE_EQ(y, 1.05);
  y = LogisticMap(1.05, y);
  EXPECT_NEAR(y, -0.2205, 1e-12);
  y = LogisticMap(1.05, y);
  EXPECT_DOUBLE_EQ(y, -1.0);
  EXPECT_DOUBLE_EQ(LogisticMap(1.05, y), -1.0);
  // The user Feigenbaum iteration: the y formula with aa = mu.
  TheFractal = kCmdFractalsUserDefinedFeigenbaumIteration;
  SetUserFormulas("aa", "aa * y + 1");
  EXPECT_DOUBLE_EQ(LogisticMap(3, 2), 7);
  EXPECT_DOUBLE_EQ(AA, 3);
  EXPECT_DOUBLE_EQ(EXPR_AA, 3);
}

}  // namespace
