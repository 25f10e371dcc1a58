// The formula library: points of the closed-form curves against their
// formulas and geometry, the write-backs of the curves that adjust their
// parameters, the curve on the cylinder and the curvature functions.
#include <gtest/gtest.h>

#include <cmath>

#include "math/Vectors.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "SpaceCurveFixture.h"

namespace {

constexpr double kPi = 3.1415926535898;

using SpaceCurvePoints = SpaceCurveFixture;

void ExpectNear(const vector& a, const vector& b, double tol, const char* what) {
  EXPECT_NEAR(a.X, b.X, tol) << what;
  EXPECT_NEAR(a.Y, b.Y, tol) << what;
  EXPECT_NEAR(a.Z, b.Z, tol) << what;
}

TEST_F(SpaceCurvePoints, ClosedFormCurvesFollowTheirFormulas) {
  // Helix: aa cos(u w), -bb sin(u w), cc w (u - TMin) - 3 with u = ee t, w = 1/sqrt(aa^2 + cc^2).
  TheSpaceCurve = Helix;
  AA = 3, BB = 2, CC = 4, EE = 2, TMin = 1;
  ExpectNear(XYZCoord(5), vector{3 * std::cos(2), -2 * std::sin(2), 4 * 0.2 * (10 - 1) - 3}, 1e-12, "helix");
  // Torus knot with dd and ee not rounded.
  TheSpaceCurve = TorusKnot;
  AA = 3, BB = 1, CC = 0.5, DD = 2.5, EE = 1.5;
  const double r = 3 + std::cos(2.5 * 0.7);
  ExpectNear(XYZCoord(0.7), vector{r * std::cos(1.05), r * std::sin(1.05), 0.5 * std::sin(1.75)}, 1e-12, "torus");
  EXPECT_EQ(DD, 2.5);
  // Lissajous: frequencies 2, 3, 7 from 2.4, 3, 6.6, the third amplitude aa, cc a phase.
  TheSpaceCurve = LissajousSpaceCurve;
  AA = 10, BB = 8, CC = 0.3, DD = 2.4, EE = 3, FF = 6.6, GG = 0.2;
  const double t = 0.11, twoPi = 6.2831853071796;
  ExpectNear(XYZCoord(t),
             vector{10 * std::sin(twoPi * 2 * t), 8 * std::sin(twoPi * 3 * t + 0.2), 10 * std::sin(twoPi * 7 * t + 0.3)},
             1e-12, "lissajous");
  EXPECT_EQ(DD, 2.4);
  // Granny knot's own divisors per coordinate.
  TheSpaceCurve = GrannyKnot;
  ExpectNear(XYZCoord(0), vector{(-22 - 44) / 80.0, (-10 + 38) / 80.0, 0.7}, 1e-12, "granny");
  // The trefoil is scaled by hh.
  TheSpaceCurve = TrefoilKnot;
  HH = 2;
  ExpectNear(XYZCoord(0), vector{0.02 * (41 - 83 - 11), 0.02 * (36 - 113 + 11), 0.02 * (-30 - 11)}, 1e-12,
             "trefoil");
}

TEST_F(SpaceCurvePoints, SphericalCurvesLieOnTheUnitSphere) {
  struct Case {
    int id;
    double aa, bb, cc, dd, ee, ff;
  };
  const Case cases[] = {
      {Loxodrome, 3, 0, 0, 0, 0, 0},
      {Spherical_Cycloid, 0.2, 2, 0, 2, 5, 0},
      {Spherical_Cycloid, 0.2, 2, 0, 2, -3, 0},
      {Spherical_Ellipse, 0.6, 0.8, 0, 0, 0, 0},
      {Spherical_Lemniscate, 0, 0, 1.1, 0.8, 0, 0.5},
      {Spherical_Lemniscate, 0, 0, 1.1, 0.8, 0, 0.3},
  };
  for (const Case& c : cases) {
    TheSpaceCurve = static_cast<std::int16_t>(c.id);
    AA = c.aa, BB = c.bb, CC = c.cc, DD = c.dd, EE = c.ee, FF = c.ff;
    for (double t : {-1.3, 0.4, 1.0, 2.2, 4.0}) {
      const vector p = XYZCoord(t);
      if (std::isnan(p.X)) continue;  // the lemniscate's rod cannot reach at this t
      EXPECT_NEAR(Norm(p), 1.0, 1e-9) << c.id << " at " << t;
    }
  }
}

TEST_F(SpaceCurvePoints, SphericalEllipseKeepsItsDistanceSumAndTurnsAntipodalPastPi) {
  TheSpaceCurve = Spherical_Ellipse;
  AA = 0.6, BB = 0.8;
  const vector F1{0, 0, 1}, F2{std::sin(0.8), 0, std::cos(0.8)};
  for (double t : {0.3, 1.7, 3.0, 5.1}) {
    const vector p = XYZCoord(t);
    EXPECT_NEAR(std::acos(DotProd(p, F1)) + std::acos(DotProd(p, F2)), 1.2, 1e-9) << t;
  }
  // 2aa > pi: the antipode of the point built for the same aa without the turn.
  AA = 1.7;
  const vector beyond = XYZCoord(1.1);
  const vector C{std::sin(3.4) * std::cos(1.1), std::sin(3.4) * std::sin(1.1), std::cos(3.4)};
  const vector F2C = VectorDiffFcn(F2, C);
  const double r = DotProd(C, F2C) / DotProd(VectorDiffFcn(C, F1), F2C);
  vector E = ConvexCombination(r, F1, C);
  Normalize(E);
  ExpectNear(beyond, MinusVector(E), 1e-12, "antipodal");
}

TEST_F(SpaceCurvePoints, WriteBacksPersist) {
  TheSpaceCurve = Morph3PrimeKnots;
  AA = 3.3, CC = 1.8, DD = 4.6, EE = 2.2;
  XYZCoord(0.5);
  EXPECT_EQ(DD, 5);
  EXPECT_EQ(EE, 2);

  TheSpaceCurve = CinquefoilKnot;
  AA = 1.7;
  const vector p = XYZCoord(1.0);
  EXPECT_EQ(AA, 2);
  const double s = 2.0 / 5;
  ExpectNear(p, vector{(2 - std::cos(s)) * std::cos(1.0), (2 - std::cos(s)) * std::sin(1.0), -std::sin(s)}, 1e-12,
             "cinquefoil");

  TheSpaceCurve = Genus2Knot;
  AA = 1.6, BB = 0.5, CC = 0, DD = 5.2, EE = 1.8, FF = 0.8, HH = 0, MM = 1, TMin = 0, TMax = 2 * kPi;
  const vector g = XYZCoord(1.0);
  EXPECT_EQ(HH, -1);
  EXPECT_EQ(MM, 0.15);
  EXPECT_EQ(CC, 2.1);
  EXPECT_EQ(DD, 5);
  EXPECT_EQ(EE, 2);
  EXPECT_TRUE(std::isfinite(g.X) && std::isfinite(g.Y) && std::isfinite(g.Z));
  HH = 0.4;
  XYZCoord(1.0);
  EXPECT_EQ(HH, 1);
  EXPECT_EQ(MM, 0.3);

  TheSpaceCurve = Spherical_Lemniscate;
  DD = 1.2, CC = 2.5, FF = 0.5;
  XYZCoord(0.7);
  EXPECT_EQ(DD, 0.9);
  EXPECT_NEAR(CC, 1.71, 1e-15);
  DD = -0.5, CC = -0.3;
  XYZCoord(0.7);
  EXPECT_EQ(DD, -0.5);
  EXPECT_EQ(CC, -0.3);

  // With BrannicChoose 0 the speed function loads its example on every call.
  BrannicChoose = 0;
  AA = 7, BB = 7, CC = 7, DD = 7, EE = 7;
  const double v = VelFcn(0.0);
  EXPECT_EQ(AA, 1);
  EXPECT_EQ(EE, -1.08503);
  EXPECT_EQ(BB, 0.782556);
  EXPECT_EQ(CC, 1.98139);
  EXPECT_EQ(DD, 0.952865);
  const double w = -1.08503 + 1.98139;
  EXPECT_NEAR(v, std::sqrt(w * w + 1) - w, 1e-15);
}

TEST_F(SpaceCurvePoints, MorphingPrimeKnotsWithoutTwistIsTheTorusKnot) {
  TheSpaceCurve = Morph3PrimeKnots;
  AA = 3.3, CC = 1.8, DD = 3, EE = 2, FF = 0;
  for (double t : {-0.4, 0.0, 0.9}) {
    const double r = 3.3 + 1.8 * std::cos(3 * t);
    ExpectNear(XYZCoord(t), vector{r * std::cos(2 * t), r * std::sin(2 * t), 1.8 * std::sin(3 * t)}, 1e-12, "plain");
  }
  // With a twist only |t| <= L turns, about the X axis (X unchanged, |(Y, Z)| kept).
  FF = 2.2;
  const vector q = XYZCoord(0.2);
  const double r = 3.3 + 1.8 * std::cos(0.6);
  EXPECT_NEAR(q.X, r * std::cos(0.4), 1e-12);
  EXPECT_NEAR(std::hypot(q.Y, q.Z), std::hypot(r * std::sin(0.4), 1.8 * std::sin(0.6)), 1e-12);
  EXPECT_GT(std::fabs(q.Z - 1.8 * std::sin(0.6)), 1e-3);
}

TEST_F(SpaceCurvePoints, CurveOnTheCylinder) {
  TheSpaceCurve = ConstCurvatureOnCylinder;
  TMin = 0, TMax = 6, TResolution = 61, BB = 0.7, DD = 0.72;
  // At TMin: the origin without touching the arrays.
  (*ArrayOfAngles)[1] = 99;
  ExpectNear(XYZCoord(0.0), vector{0, 0, 0}, 0, "start");
  for (int j = 1; j <= TResolution; ++j) (*CPAPtr)[j] = TMin + (j - 1) * 0.1;
  CreateAngleAndPlaneCurveArrayForCurveOnCylinder();
  // The point lies on the cylinder of radius 1/bb about the axis (t, 1/bb, 0).
  for (int j : {5, 20, 61}) {
    const vector p = XYZCoord((*CPAPtr)[j]);
    EXPECT_NEAR(std::hypot(p.Y - 1 / 0.7, p.Z), 1 / 0.7, 1e-12) << j;
  }
  // Unit speed along the development.
  EXPECT_NEAR(Distance3D(XYZCoord(1.0), XYZCoord(1.0 + 1e-6)), 1e-6, 1e-9);
  // bb = 0: the curve is its development in the plane Y = 0.
  BB = 0;
  CreateAngleAndPlaneCurveArrayForCurveOnCylinder();
  const vector p = XYZCoord(2.35);
  EXPECT_EQ(p.Y, 0.0);
  std::int32_t J = 0;
  double alpha = 0;
  Point2D c;
  ODEContinueCurve(2.35, J, alpha, c);
  EXPECT_EQ(p.X, c.X);
  EXPECT_EQ(p.Z, c.Y);
  EXPECT_EQ(J, 24);
  // Curvature dd of the plane development: the angle grows at dd per unit length.
  EXPECT_NEAR(alpha, 0.72 * 2.35, 1e-9);
}

TEST_F(SpaceCurvePoints, CurvatureAndTorsionFunctions) {
  TheSpaceCurve = Helix;
  EXPECT_EQ(CurvFcn(0.3), 1.0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Internal programming error: curvfcn not defined for this case, and not used.");
  EXPECT_EQ(TauFcn(0.3), 1.0);
  EXPECT_EQ(Messages().back(), "Internal programming error: taufcn not defined for this case.");
  Messages().clear();
  TheSpaceCurve = ConstantTorsion;
  AA = 0.4, BB = 1, CC = 2, DD = 3, EE = 4, FF = 0.5;
  EXPECT_NEAR(CurvFcn(1.0), 1 + 2 * std::cos(0.5) + 3 * std::cos(1.0) + 4 * std::cos(1.5), 1e-14);
  EXPECT_EQ(TauFcn(1.0), 0.4);
  // The saved curve counts too, the cylinder only as the current curve.
  TheSpaceCurve = Helix;
  TheSavedSpaceCurve = ConstantCurvature;
  EXPECT_EQ(CurvFcn(1.0), 0.4);
  TheSavedSpaceCurve = ConstCurvatureOnCylinder;
  CurvFcn(1.0);
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(SpaceCurvePoints, UserFormsAndCurvesWithoutAFormula) {
  UserFormulas("t", "2*t", "aa");
  TheSpaceCurve = UserParametricSpaceCurve;
  AA = 0.5;
  UserSpaceCurveType = CartesianUserSpaceCurveType;
  ExpectNear(XYZCoord(0.3), vector{0.3, 0.6, 0.5}, 1e-15, "cartesian");
  UserSpaceCurveType = PolarUserSpaceCurveType;  // r = t, theta = 2t, phi = aa
  ExpectNear(XYZCoord(0.3),
             vector{0.3 * std::sin(0.6) * std::cos(0.5), 0.3 * std::sin(0.6) * std::sin(0.5), 0.3 * std::cos(0.6)},
             1e-15, "polar");
  UserSpaceCurveType = CylinderUserSpaceCurveType;
  ExpectNear(XYZCoord(0.3), vector{0.3 * std::cos(0.6), 0.3 * std::sin(0.6), 0.5}, 1e-15, "cylinder");
  UserSpaceCurveType = 0;
  ExpectNear(XYZCoord(0.3), vector{0, 0, 0}, 0, "unknown form");
  for (int id : {TwoCylinders, Braids, ConstCurvatureBrannic, 2699}) {
    TheSpaceCurve = static_cast<std::int16_t>(id);
    ExpectNear(XYZCoord(0.3), vector{0, 0, 0}, 0, "no formula");
  }
}

}  // namespace
