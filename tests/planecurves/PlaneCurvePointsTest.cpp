// Formulas of the plane curves: write-backs, shared formulas, the lemniscate
// linkage, the conics with their foci, the implicit functions and the
// defined answer for ids without a formula.
#include "planecurves/PlaneCurvePoints.h"

#include <gtest/gtest.h>

#include <cmath>

#include "math/Plane2D.h"
#include "planecurves/Conics.h"
#include "planecurves/PlaneCurveSampling.h"
#include "planecurves/PlaneCurveSampling.h"
#include "PlaneCurveFixture.h"

namespace {

// Compares points computed from global state with closed-form values worked out by hand. A test
// selects a curve through ThePlaneCurve, sets the parameter globals that curve reads, and then
// calls XYCoord, FindFoci or one of the implicit functions. The selection has to come before the
// call, because these functions take just a curve parameter, a position or output points and find
// the rest in globals. The fixture zeroes the parameters before each test, so a parameter that a
// test leaves unset is 0.
class Formulas : public PlaneCurveFixture {};

TEST_F(Formulas, EpicycloidMakesItsFixedRadiusPositiveAndWritesItBack) {
  ThePlaneCurve = EpiHypoCycloid;
  HH = -0.7;
  II = 2;
  AA = 2.1;
  const Point2D positive = XYCoord(1.3);
  // The second call gets AA = -2.1 and must return the same point as 2.1 did. The final check
  // reads AA after that call, so it sees the value XYCoord stored and not the one assigned here.
  AA = -2.1;
  const Point2D negative = XYCoord(1.3);
  EXPECT_EQ(positive, negative);
  EXPECT_EQ(AA, 2.1);
}

TEST_F(Formulas, EpiAndHypocycloidsRollAtTheSlowerRotation) {
  // Hypocycloid with R = 1.4 and rolling radius 0.7 (k = -2): at t = 0 the
  // centre and the arm both lie on the x axis.
  ThePlaneCurve = EpiHypoCycloid;
  // Here R = AA - HH = 2.1 - 0.7 = 1.4, and k is minus the larger of R and HH over the smaller:
  // -1.4 / 0.7 = -2. With HH = 1.5 below, R is 0.6 and k = -1.5 / 0.6 = -2.5.
  AA = 2.1;
  HH = 0.7;
  II = 1;
  const Point2D P = XYCoord(0);
  EXPECT_NEAR(P.X, 1.4 + 0.7, 1e-12);
  EXPECT_NEAR(P.Y, 0, 1e-12);
  // Rolling radius larger than the difference: t drives the arm.
  HH = 1.5;  // R = 0.6, k = -2.5
  const Point2D Q = XYCoord(0.4);
  EXPECT_NEAR(Q.X, 0.6 * std::cos(-2.5 * 0.4) + 1.5 * std::cos(0.4), 1e-12);
  EXPECT_NEAR(Q.Y, 0.6 * std::sin(-2.5 * 0.4) + 1.5 * std::sin(0.4), 1e-12);
}

TEST_F(Formulas, CardioidAndLimaconShareOneFormula) {
  AA = 1.3;
  for (double ii : {1.0, 0.5, 2.0}) {
    II = ii;
    for (double t : {0.0, 1.0, 4.0}) {
      ThePlaneCurve = Cardioid;
      const Point2D c = XYCoord(t);
      ThePlaneCurve = Limacon;
      // Exact equality is fair because both ids must run the same arithmetic. Two separately
      // written formulas could differ in the last bits.
      EXPECT_EQ(XYCoord(t), c);
    }
  }
  // The cardioid (II = 1) has its cusp at t = 0, where r vanishes: (AA, 0).
  ThePlaneCurve = Cardioid;
  II = 1;
  const Point2D cusp = XYCoord(0);
  EXPECT_NEAR(cusp.X, 1.3, 1e-12);
  EXPECT_NEAR(cusp.Y, 0, 1e-12);
}

TEST_F(Formulas, LemniscateLinkageJoinsTwoCranksByABarOfLength2DD) {
  ThePlaneCurve = Lemniscate;
  CC = 0.8;
  DD = 0.7;
  // With FF = 0.5 the traced point M is the midpoint of the bar, which the M checks below rely on.
  // The cranks of length 0.8 turn about (0.7, 0) and (-0.7, 0), and the bar is 1.4 long.
  FF = 0.5;
  for (double t : {-1.0, 0.3, 1.2, 2.9, 4.4}) {
    Point2D P{}, Q{};
    const Point2D M = LemniscateConstruction(t, P, Q);
    EXPECT_NEAR(Norm2D(Point2DDifference(P, Point2D{DD, 0})), CC, 1e-9) << t;
    EXPECT_NEAR(Norm2D(Point2DDifference(Q, Point2D{-DD, 0})), CC, 1e-9) << t;
    EXPECT_NEAR(Norm2D(Point2DDifference(P, Q)), 2 * DD, 1e-9) << t;
    EXPECT_NEAR(M.X, (P.X + Q.X) / 2, 1e-12) << t;
    EXPECT_NEAR(M.Y, (P.Y + Q.Y) / 2, 1e-12) << t;
    // The construction used for showing the linkage and the plotted curve have to agree exactly,
    // or the drawn bar would leave the curve.
    EXPECT_EQ(XYCoord(t), M);
  }
}

TEST_F(Formulas, ConvexCurveOfAConstantSupportFunctionIsACircle) {
  ThePlaneCurve = CurveBySupport;
  // The other parameters are 0 from the fixture, so the support function is the constant 7 and its
  // derivative adds nothing. The point is then 7 (cos t, sin t).
  AA = 7;
  for (double t : {0.0, 1.0, 2.5, 5.0}) {
    const Point2D P = XYCoord(t);
    EXPECT_NEAR(P.X, 7 * std::cos(t), 1e-12);
    EXPECT_NEAR(P.Y, 7 * std::sin(t), 1e-12);
  }
}

// The focal properties of the conics, checked together with FindFoci.
TEST_F(Formulas, ConicsHaveTheirFocalPropertiesAboutTheFociFound) {
  const double ts[] = {-2.0, -0.5, 0.4, 1.1, 2.0};
  ThePlaneCurve = Ellipse;
  // The second pair makes BB the longer half axis, which moves the foci to the y axis. The sum of
  // distances is 6 in both cases.
  for (auto [a, b] : {std::pair{3.0, 2.0}, std::pair{2.0, 3.0}}) {
    AA = a;
    BB = b;
    Point2D F1{}, F2{};
    FindFoci(F1, F2);
    for (double t : ts) EXPECT_NEAR(Distance(XYCoord(t), F1) + Distance(XYCoord(t), F2), 2 * std::max(a, b), 1e-12);
  }

  ThePlaneCurve = Hyperbola;
  AA = 1;
  BB = 1.5;
  Point2D F1{}, F2{};
  FindFoci(F1, F2);
  // The difference is signed: the samples lie on the branch around F1, so the distance to F2 is
  // the larger one, by 2 AA = 2.
  for (double t : ts) EXPECT_NEAR(Distance(XYCoord(t), F2) - Distance(XYCoord(t), F1), 2 * AA, 1e-9);

  ThePlaneCurve = Parabola;
  AA = 0.75;
  // A parabola has one focus, so FindFoci must leave its second argument alone. The value (42, 43)
  // would reveal a write.
  Point2D keep{42, 43};
  FindFoci(F1, keep);
  EXPECT_EQ(keep, (Point2D{42, 43}));
  for (double t : ts) EXPECT_NEAR(Distance(XYCoord(t), F1), XYCoord(t).X + AA, 1e-12);  // directrix x = -AA
}

TEST_F(Formulas, FociByCurve) {
  struct Case {
    int curve;
    double aa, bb;
    Point2D first, second;
  };
  // A marker that none of the expected foci equals, so a point that FindFoci does not set can be
  // told from one it sets to the origin.
  const Point2D unchanged{-9, -9};
  // The focal distance is sqrt(|AA^2 - BB^2|) for the ellipse, sqrt(9 - 4) in the first row, and
  // sqrt(AA^2 + BB^2) for the hyperbola, sqrt(9 + 16) = 5. The Kepler orbit has its one reported
  // focus at the origin.
  const Case cases[] = {
      {Ellipse, 3, 2, {std::sqrt(5.0), 0}, {-std::sqrt(5.0), 0}},
      {Ellipse, 2, 3, {0, std::sqrt(5.0)}, {0, -std::sqrt(5.0)}},
      {Ellipse, 2, 2, {0, 0}, {-0.0, 0}},
      {Hyperbola, 3, 4, {5, 0}, {-5, 0}},
      {Parabola, 0.75, 0, {0.75, 0}, unchanged},
      {KeplerOrbit, 2, 1.5, {0, 0}, unchanged},
      {Circle, 1, 1, unchanged, unchanged},
      {Cycloid, 1, 1, unchanged, unchanged},
  };
  for (const Case& c : cases) {
    ThePlaneCurve = static_cast<std::int16_t>(c.curve);
    AA = c.aa;
    BB = c.bb;
    // Both points are reset for each case, since a focus left from the previous row would hide a
    // missing or an unwanted write.
    Point2D F1 = unchanged, F2 = unchanged;
    FindFoci(F1, F2);
    EXPECT_NEAR(F1.X, c.first.X, 1e-12) << c.curve;
    EXPECT_NEAR(F1.Y, c.first.Y, 1e-12) << c.curve;
    EXPECT_NEAR(F2.X, c.second.X, 1e-12) << c.curve;
    EXPECT_NEAR(F2.Y, c.second.Y, 1e-12) << c.curve;
  }
}

TEST_F(Formulas, KeplerOrbitIsScaledToItsEccentricity) {
  ThePlaneCurve = KeplerOrbit;
  DD = 2;
  EE = 0.79;  // scale factor 1
  const Point2D nearest = XYCoord(3.1415926535898);
  // At t = pi the radius is DD EE / (1 + EE) = 1.58 / 1.79, about 0.883, and it points along
  // negative x.
  EXPECT_NEAR(nearest.X, -2 * 0.79 / 1.79, 1e-12);
  EXPECT_NEAR(nearest.Y, 0, 1e-12);
  EE = 0.3;
  // The scale (0.79 / EE)^1.25 is about 3.35 for EE = 0.3. As the focus is the origin, the norm of
  // the point is the orbit's radius.
  const double S = std::pow(0.79 / 0.3, 1.25);
  const Point2D P = XYCoord(1);
  EXPECT_NEAR(Norm2D(P), S * 2 * 0.3 / (1 - 0.3 * std::cos(1.0)), 1e-12);
}

TEST_F(Formulas, IdsWithoutAFormulaGiveADefinedPoint) {
  // CassinianOval belongs here although it is a real curve: it is given by
  // ImplicitPlaneCurveFunction and has no parametric point.
  for (int id : {ConicSection, 2507, 2511, CassinianOval, 2549, 190, 191, 0}) {
    ThePlaneCurve = static_cast<std::int16_t>(id);
    EXPECT_EQ(XYCoord(0.5), (Point2D{0, 0})) << id;
  }
}

TEST_F(Formulas, UserCurveInCartesianPolarAndGraphForm) {
  ThePlaneCurve = UserParametricPlaneCurve;
  AA = 2;
  // The same two compiled formulas serve all three forms. At t = 3 they give x = 2 * 3 = 6 and y =
  // 9; in polar form they are read as r and phi.
  UserFormulas("aa*t", "t*t");
  for (int type : {CartesianUserPlaneCurveType, GraphUserPlaneCurveType}) {
    UserPlaneCurveType = static_cast<std::int16_t>(type);
    EXPECT_EQ(XYCoord(3), (Point2D{6, 9}));
  }
  UserPlaneCurveType = PolarUserPlaneCurveType;
  const Point2D P = XYCoord(0.5);  // r = 1, phi = 0.25
  EXPECT_NEAR(P.X, std::cos(0.25), 1e-12);
  EXPECT_NEAR(P.Y, std::sin(0.25), 1e-12);
}

TEST_F(Formulas, PendulumCurveFollowsTheTabulatedSolution) {
  ThePlaneCurve = PendulumODEFunction;
  AA = 0;  // f'' = -CC f: a cosine for f(0) = HH, f'(0) = 0
  BB = 0;
  CC = 1;
  HH = 0.5;
  // Three samples over [-1, 1] put sample 2 at t = 0 and sample 3 at t = 1. The parameters must
  // exist before the curve array is filled, since that call receives no range of its own.
  CreateCurveParameterArray(3, -1, 1);
  CreatePlaneCurveArray(3, MyPlaneCurve);  // builds the table first
  EXPECT_EQ((*MyPlaneCurve)[3].X, 1.0);
  EXPECT_NEAR((*MyPlaneCurve)[3].Y, 0.5 * std::cos(1.0), 1e-6);
  EXPECT_NEAR((*MyPlaneCurve)[2].Y, 0.5, 1e-6);
}

TEST_F(Formulas, ImplicitFunctions) {
  ThePlaneCurve = CassinianOval;
  AA = 1;
  BB = 1;
  EXPECT_EQ(ImplicitPlaneCurveFunction(0, 0), 0.0);  // the lemniscate of Bernoulli passes the origin
  // A point is on the curve where the function is 0. At (sqrt(2), 0) the distances to (1, 0) and
  // (-1, 0) multiply to 0.4142 * 2.4142 = 1, the same product as at the origin.
  EXPECT_NEAR(ImplicitPlaneCurveFunction(std::sqrt(2.0), 0), 0, 1e-12);
  ThePlaneCurve = TeissierExample;
  EXPECT_EQ(ImplicitPlaneCurveFunction(1, 1), -1.0);
  ThePlaneCurve = OkasExample;
  EXPECT_NEAR(ImplicitPlaneCurveFunction(0, 0.1), 0.01 + 0.0160563343735 - 0.00549792420403 +
                                                      0.000577894809602 - 0.0000198665732934, 1e-15);
  ThePlaneCurve = UserImplicitPlaneCurve;
  UserFormulas("x*x + y*y - aa");
  // AA changes after the formula was compiled, so the result 4 - 4 = 0 also shows that aa is read
  // at evaluation. The earlier value 1 would give 3.
  AA = 4;
  EXPECT_EQ(ImplicitPlaneCurveFunction(2, 0), 0.0);
  for (int id : {Ellipse, 0, 2549}) {
    ThePlaneCurve = static_cast<std::int16_t>(id);
    // The constant 1 has no zeros, so an id without an implicit function describes an empty curve.
    EXPECT_EQ(ImplicitPlaneCurveFunction(0.3, 0.7), 1.0) << id;
  }
}

TEST_F(Formulas, GradientOfTheTacnodalQuartic) {
  ThePlaneCurve = TacnodalQuartic;
  const Point2D g = GradImplicitPlaneCurveFunction(1, 0);
  EXPECT_NEAR(g.X, -4, 1e-8);
  EXPECT_NEAR(g.Y, 0, 1e-8);
  // The y part is 0 at (1, 0), so a second point is needed to test it. Here the parts are -4 *
  // 0.125 = -0.5 and 1 + 0.75 = 1.75.
  const Point2D g2 = GradImplicitPlaneCurveFunction(0.5, 0.5);  // (-4 x^3, 2y + 3y^2)
  EXPECT_NEAR(g2.X, -0.5, 1e-8);
  EXPECT_NEAR(g2.Y, 1.75, 1e-8);
}

}  // namespace
