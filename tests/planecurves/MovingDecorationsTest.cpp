// The constructions of the moving decorations computed without drawing: the
// dotted square, the points of the classical constructions, the rolling
// circles, and the frames where a construction's divisor is zero.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PlaneCurveFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"

namespace {

constexpr double kTwoPi = 6.2831853071796;

class Decorations : public PlaneCurveFixture {
 protected:
  // The curve id over TMin .. TMax in n samples, the parameter array filled.
  static void Curve(int id, double tMin, double tMax, int n) {
    ThePlaneCurve = static_cast<std::int16_t>(id);
    TMin = tMin;
    TMax = tMax;
    TResolution = static_cast<std::int16_t>(n);
    CreateCurveParameterArray(static_cast<std::int16_t>(n), tMin, tMax);
  }
  static std::vector<Point2D> Square() {
    std::vector<Point2D> v;
    for (int k = 1; k <= NumberOfPointsInStoredPlane1; ++k) v.push_back((*StoredPlane1)[k]);
    return v;
  }
};

TEST_F(Decorations, DottedSquareIsTheSameInEveryRunAndHeldAt48000) {
  CreateAndStoreDottedSquare(500, 2.0);
  const std::vector<Point2D> first = Square();
  ASSERT_EQ(first.size(), 500u);
  for (const Point2D& p : first) {
    EXPECT_LE(std::fabs(p.X), 1.0);
    EXPECT_LE(std::fabs(p.Y), 1.0);
  }
  // The points are spread, not one repeated point.
  EXPECT_NE(first[0], first[1]);
  // Other random numbers drawn in between do not change the next square.
  CreateAndStoreDottedSquare(20, 7.0);
  CreateAndStoreDottedSquare(500, 2.0);
  EXPECT_EQ(Square(), first);

  CreateAndStoreDottedSquare(60000, 1.0);
  EXPECT_EQ(NumberOfPointsInStoredPlane1, 48000);
  CreateAndStoreDottedSquare(-5, 1.0);
  EXPECT_EQ(NumberOfPointsInStoredPlane1, 0);
}

TEST_F(Decorations, MakingTheSameSquareAgainLeavesTheGeneratorsAsMakingItAfreshDoes) {
  const bool savedTwister = WantsMersenneTwisterRNG;
  for (const bool twister : {false, true}) {
    WantsMersenneTwisterRNG = twister;
    CreateAndStoreDottedSquare(500, 2.0);
    const std::vector<Point2D> first = Square();
    const double next[2] = {UniformRandomReal(), UniformRandomReal()};
    CreateAndStoreDottedSquare(500, 2.0);
    EXPECT_EQ(Square(), first) << twister;
    EXPECT_EQ(UniformRandomReal(), next[0]) << twister;
    EXPECT_EQ(UniformRandomReal(), next[1]) << twister;
    // A stored point written over in between is made again.
    (*StoredPlane1)[7] = Point2D{9, 9};
    CreateAndStoreDottedSquare(500, 2.0);
    EXPECT_EQ(Square(), first) << twister;
    // So is a square of another edge.
    CreateAndStoreDottedSquare(500, 4.0);
    EXPECT_EQ(Square()[3].X, 2 * first[3].X) << twister;
  }
  WantsMersenneTwisterRNG = savedTwister;
}

TEST_F(Decorations, CircleRadiusOppositeToThePoint) {
  Curve(Circle, 0, kTwoPi, 5);
  AA = 2;
  // P on the x-axis: sgn(P.Y) is 0 and B is the centre.
  EXPECT_EQ(DecorationGeometryAt(1, 1).B, (Point2D{0, 0}));
  EXPECT_EQ(DecorationGeometryAt(2, 1).B, (Point2D{0, -2}));  // P above
  EXPECT_EQ(DecorationGeometryAt(4, 1).B, (Point2D{0, 2}));   // P below
  EXPECT_TRUE(DecorationGeometryAt(1, 1).Defined);
  EXPECT_FALSE(DecorationGeometryAt(1, 1).HasDottedSquare);
}

TEST_F(Decorations, SineUnrollsTheArcFromTheLastFullTurn) {
  Curve(SineCurve, 0, 2 * kTwoPi, 5);
  struct Case {
    int I;
    double length, start;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{2, kTwoPi / 2, 0}, Case{3, 0, kTwoPi}, Case{4, kTwoPi / 2, kTwoPi},
                        Case{5, 0, 2 * kTwoPi}}) {
    const DecorationGeometry g = DecorationGeometryAt(c.I, 1);
    EXPECT_NEAR(g.B.X, c.length, 1e-12) << c.I;
    EXPECT_NEAR(g.B.Y, c.start, 1e-12) << c.I;
  }
}

TEST_F(Decorations, TractrixNormalAndTangentOnlyWithBb) {
  Curve(Tractrix, 0, kTwoPi / 2, 3);
  AA = 1;
  for (double bb : {0.0, 0.5}) {
    BB = bb;
    const DecorationGeometry g = DecorationGeometryAt(2, 1);  // t = pi/2
    ASSERT_TRUE(g.Defined) << bb;
    EXPECT_EQ(g.ShowsExtra, bb != 0);
    // The leash's guide point is the curve with bb = 0: (aa sin t, ...).
    EXPECT_NEAR(g.A.X, 1.0, 1e-12);
    // The tangent at G meets the y-axis; the green triangle's corner is at
    // aa / sin t on that height.
    EXPECT_NEAR(g.C.X, 1.0, 1e-12);
    EXPECT_EQ(g.SquareOrigin, g.B);
    EXPECT_EQ(BB, bb);  // given back
  }
}

TEST_F(Decorations, LemniscateInversionLinesOnlyAtFfOneHalf) {
  Curve(Lemniscate, 0, kTwoPi, 9);
  CC = 1.2;
  DD = 1;
  FF = 0.5;
  DecorationGeometry g = DecorationGeometryAt(2, 1);
  ASSERT_TRUE(g.Defined);
  EXPECT_TRUE(g.ShowsExtra);
  EXPECT_TRUE(std::isfinite(g.Value));
  EXPECT_EQ(g.SquareAxis, g.C);  // toward Corn2
  // The crank ends lie on their circles of radius cc about the pivots.
  EXPECT_NEAR(std::hypot(g.A.X + DD, g.A.Y), CC, 1e-9);
  EXPECT_NEAR(std::hypot(g.C.X - DD, g.C.Y), CC, 1e-9);
  // They are joined by the bar of length 2 dd.
  EXPECT_NEAR(std::hypot(g.A.X - g.C.X, g.A.Y - g.C.Y), 2 * DD, 1e-9);
  FF = 0.51;
  g = DecorationGeometryAt(2, 1);
  EXPECT_FALSE(g.ShowsExtra);
  EXPECT_EQ(g.SquareAxis, g.A);  // toward Corn1
}

TEST_F(Decorations, RollingCircleRadii) {
  struct Case {
    int id;
    double aa, ii, rad, rol;
  };
  // Cardioid and limacon: equal radius outside; nephroid: half outside;
  // astroid and deltoid: a quarter and a third inside.
  for (const Case& c : {Case{Cardioid, 1, 1, 1, -1}, Case{Limacon, 1, 0.5, 1, -1}, Case{Nephroid, 1, 0.3, 2, -1},
                        Case{Astroid, 1, 0.3, 1, 0.25}, Case{Deltoid, 1, 0.3, 3, 1}}) {
    Curve(c.id, 0, kTwoPi, 5);
    AA = c.aa;
    II = c.ii;
    const DecorationGeometry g = DecorationGeometryAt(2, 1);
    EXPECT_NEAR(g.Rad, c.rad, 1e-12) << c.id;
    EXPECT_NEAR(g.Rol, c.rol, 1e-12) << c.id;
    EXPECT_NEAR(g.Aux, kTwoPi / 4, 1e-12) << c.id;  // a_I
    EXPECT_NEAR(std::hypot(g.RotCenter.X, g.RotCenter.Y), c.rad - c.rol, 1e-12) << c.id;
    EXPECT_NEAR(std::hypot(g.ContactPt.X, g.ContactPt.Y), c.rad, 1e-12) << c.id;
    EXPECT_EQ(II, c.ii) << c.id;  // ii given back
    EXPECT_FALSE(g.HasDottedSquare) << c.id;
  }
}

TEST_F(Decorations, EpicycloidWithNegativeHhRollsOutside) {
  Curve(EpiHypoCycloid, 0, kTwoPi, 5);
  AA = -3;
  II = 1;
  for (double hh : {-1.0, 1.0}) {
    HH = hh;
    const DecorationGeometry g = DecorationGeometryAt(2, 1);
    EXPECT_EQ(g.Rad, 3);
    EXPECT_EQ(g.Rol, hh);
    const double centre = std::hypot(g.RotCenter.X, g.RotCenter.Y);
    EXPECT_NEAR(centre, 3 - hh, 1e-12);
    // The tracing point lies on the rolling circle.
    const Point2D P = XYCoord(g.Aux);
    EXPECT_NEAR(std::hypot(P.X - g.RotCenter.X, P.Y - g.RotCenter.Y), std::fabs(hh), 1e-9) << hh;
    EXPECT_TRUE(g.HasDottedSquare);
    EXPECT_EQ(g.SquareOrigin, g.RotCenter);
  }
}

TEST_F(Decorations, CycloidCircleStandsOnTheLine) {
  Curve(Cycloid, -2, 2, 5);
  AA = -2;
  BB = 2;
  const DecorationGeometry g = DecorationGeometryAt(4, 1);  // t = 1
  EXPECT_EQ(g.Rol, 2);
  EXPECT_EQ(g.Aux, 2);
  EXPECT_EQ(g.RotCenter, (Point2D{2, 2}));
  EXPECT_EQ(g.ContactPt, (Point2D{2, 0}));
}

// Frames where a construction divides by zero leave it out; the others of
// the same curve keep it.
TEST_F(Decorations, ZeroDivisorsLeaveTheConstructionOut) {
  struct Case {
    const char* what;
    int id;
    double tMin, tMax, aa, bb;
    int undefinedI, definedI;
  };
  const Case cases[] = {
      {"conchoid P.Y = 0", Conchoid, 0, 1, 1, -1, 1, 2},
      {"tractrix sin Ti = 0", Tractrix, 0, kTwoPi / 2, 1, 0, 1, 2},
      {"cissoid at the cusp", Cissoid, 0, 1, 1, 0, 1, 3},
  };
  for (const Case& c : cases) {
    Curve(c.id, c.tMin, c.tMax, 3);
    AA = c.aa;
    BB = c.bb;
    EXPECT_FALSE(DecorationGeometryAt(c.undefinedI, 1).Defined) << c.what;
    const DecorationGeometry g = DecorationGeometryAt(c.definedI, 1);
    EXPECT_TRUE(g.Defined) << c.what;
    EXPECT_TRUE(std::isfinite(g.RotCenter.X) && std::isfinite(g.B.X) && std::isfinite(g.B.Y)) << c.what;
  }
  // The conchoid with bb = 0 has no line to slide on.
  Curve(Conchoid, 0, 1, 3);
  AA = 1;
  BB = 0;
  EXPECT_FALSE(DecorationGeometryAt(2, 1).Defined);
}

TEST_F(Decorations, AstroidLaddersLeftOutWhereTheyHaveNoEnds) {
  Curve(Astroid, 0, kTwoPi, 13);  // steps of pi/6
  AA = 1;
  // At the cusp on the x-axis the tangent is vertical: the first ladder has
  // no intercepts; the second one does.
  DecorationGeometry g = DecorationGeometryAt(1, 2);
  EXPECT_FALSE(g.FirstLadder);
  EXPECT_TRUE(g.SecondLadder);
  EXPECT_TRUE(g.Defined);
  // Between the axes both ladders stand; the first ends on the axes at
  // distance aa from each other.
  g = DecorationGeometryAt(2, 2);
  ASSERT_TRUE(g.FirstLadder);
  ASSERT_TRUE(g.SecondLadder);
  EXPECT_NEAR(std::hypot(g.A.X, g.A.Y), 1.0, 1e-6);
}

}  // namespace
