// Steppers along surfaces: geodesics on implicit surfaces (three formulas),
// geodesics and prescribed-curvature curves on parametric surfaces, the
// constant-curvature curves on the torus and the radial flow of points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SurfaceFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "surfaces/Geodesics.h"
#include "surfaces/ImplicitEquation.h"
#include "surfaces/SurfaceDispatcher.h"

namespace {

double UnitSphere(double x, double y, double z) { return x * x + y * y + z * z - 1.0; }
double CubeOfZ(double, double, double z) { return z * z * z; }
double PlaneZ(double, double, double z) { return z; }
double SphereOfRadius3(double x, double y, double z) { return x * x + y * y + z * z - 9.0; }

class ImplicitSteppers : public SurfaceTest {
 protected:
  void SetUp() override {
    SurfaceTest::SetUp();
    TheOriginalCategory = SurfaceCategory;
    II = 0.0;
  }
  void TearDown() override {
    SetImplicitEquationTestHook(nullptr);
    TheOriginalCategory = 0;
    SurfaceTest::TearDown();
  }
};

using Stepper = std::function<void(double, double, vector&, vector&, vector&, double&, double&)>;

TEST_F(ImplicitSteppers, GeodesicsOfTheSphereStayInTheirGreatCircle) {
  SetImplicitEquationTestHook(UnitSphere);
  struct Case {
    const char* name;
    Stepper step;
    double tolerance;
  };
  const std::vector<Case> cases = {
      {"fourth order", Geodesic, 1e-7},
      {"second order", T2Geodesic, 1e-5},
      {"with the acceleration's derivative", GeodesicPause, 1e-5},
  };
  for (const Case& c : cases) {
    vector p{1, 0, 0}, t{0, 0.6, 0.8};
    const vector normal = CrossFcn(p, t);
    vector grad = ImplicitEquationGradient3D(p);
    double kga = 0, dkg = 0;
    double travelled = 0;
    for (int n = 0; n < 150; ++n) {
      const vector before = p;
      c.step(0.0, 0.05, p, t, grad, kga, dkg);
      travelled += Distance3D(p, before);
      ASSERT_NEAR(DotProd(p, normal), 0.0, c.tolerance) << c.name << " step " << n;
      ASSERT_NEAR(Norm(p), 1.0, c.tolerance) << c.name << " step " << n;
      ASSERT_NEAR(Norm(t), 1.0, 1e-12) << c.name << " step " << n;
      ASSERT_NEAR(DotProd(t, p), 0.0, 1e-6) << c.name << " step " << n;
    }
    // Unit speed: 150 steps of 0.05 go 7.5 along the circle.
    EXPECT_NEAR(travelled, 7.5, 0.01) << c.name;
  }
}

TEST_F(ImplicitSteppers, GeodesicCurvatureTurnsTheCurveOffItsGreatCircle) {
  // II > 0 adds a geodesic curvature II on surfaces: the curve on the unit
  // sphere is a small circle of radius 1 / sqrt(1 + II^2); II < 0 is no
  // turning at all.
  SetImplicitEquationTestHook(UnitSphere);
  for (double ii : {0.5, -0.5}) {
    II = ii;
    vector p{1, 0, 0}, t{0, 1, 0};
    vector grad = ImplicitEquationGradient3D(p);
    double kga = 0, dkg = 0, maxZ = 0;
    for (int n = 0; n < 200; ++n) {
      Geodesic(0.0, 0.05, p, t, grad, kga, dkg);
      maxZ = std::max(maxZ, std::fabs(p.Z));
    }
    if (ii > 0)
      EXPECT_GT(maxZ, 0.2) << "turned off the equator";
    else
      EXPECT_LT(maxZ, 1e-6) << "stays on the equator";
  }
  II = 0.0;
}

TEST_F(ImplicitSteppers, ZeroVelocityOrVanishingGradientStopsTheCurve) {
  // A zero start velocity changes nothing.
  SetImplicitEquationTestHook(UnitSphere);
  vector p{0, 1, 0}, t{0, 0, 0}, grad{1, 2, 3};
  double kga = 7, dkg = 8;
  Geodesic(0.0, 0.1, p, t, grad, kga, dkg);
  EXPECT_EQ(p, (vector{0, 1, 0}));
  EXPECT_EQ(t, (vector{0, 0, 0}));
  EXPECT_EQ(grad, (vector{1, 2, 3}));
  EXPECT_EQ(kga, 7);
  EXPECT_EQ(dkg, 8);
  // z^3 = 0 has no gradient on its zero set: the velocity becomes zero, the
  // point and gradient stay, and later steps do nothing.
  SetImplicitEquationTestHook(CubeOfZ);
  p = vector{0.5, 0, 0};
  t = vector{1, 0, 0};
  grad = vector{0, 0, 1};
  Geodesic(0.0, 0.1, p, t, grad, kga, dkg);
  EXPECT_EQ(t, (vector{0, 0, 0}));
  EXPECT_EQ(p, (vector{0.5, 0, 0}));
  EXPECT_EQ(grad, (vector{0, 0, 1}));
  Geodesic(0.0, 0.1, p, t, grad, kga, dkg);
  EXPECT_EQ(p, (vector{0.5, 0, 0}));
}

TEST_F(ImplicitSteppers, RadialFlowMovesAlongTheRayToTheOrbAndLeavesTheSurfaceChosen) {
  SetImplicitEquationTestHook(PlaneZ);
  ORB = 5.0;
  TheSpaceCurveSurface = 0;
  for (std::int16_t steps : {1, 4, 7}) {
    vector p{1, 2, 0};
    FlowPointsRadiallyToOrb(SecondSpaceCurveSurface, steps, p);
    EXPECT_NEAR(Norm(p), 5.0, 1e-9) << steps;
    EXPECT_NEAR(p.X * 2 - p.Y, 0.0, 1e-9) << "on its own ray";
    EXPECT_NEAR(p.Z, 0.0, 1e-9);
    EXPECT_EQ(TheSpaceCurveSurface, SecondSpaceCurveSurface);
  }
  // The first surface is chosen the same way.
  vector p{0.6, 0.8, 0};
  FlowPointsRadiallyToOrb(FirstSpaceCurveSurface, 4, p);
  EXPECT_NEAR(Norm(p), 5.0, 1e-9);
  EXPECT_EQ(TheSpaceCurveSurface, FirstSpaceCurveSurface);
  // On a sphere about the origin no step leads outwards: the point stays.
  SetImplicitEquationTestHook(SphereOfRadius3);
  vector q{0, 3, 0};
  FlowPointsRadiallyToOrb(FirstSpaceCurveSurface, 4, q);
  EXPECT_EQ(q, (vector{0, 3, 0}));
}

class ParametricSteppers : public SurfaceTest {
 protected:
  void SetUp() override {
    SurfaceTest::SetUp();
    TheOriginalCategory = SurfaceCategory;
  }
  void TearDown() override {
    TheOriginalCategory = 0;
    TheSpaceCurve = 0;
    WantsCurveReflectionSymmetric = false;
    SurfaceTest::TearDown();
  }
  // Runs n steps from (u, v) with parameter velocity t; returns the points.
  static std::vector<Point2D> Run(Point2D p, Point2D t, int n, double dt, std::int32_t& outCount,
                                  Point2D* lastT = nullptr) {
    vector fu = XYZ_U(p.X, p.Y), fv = XYZ_V(p.X, p.Y), fpt, nrm;
    std::vector<Point2D> out;
    for (int k = 0; k < n; ++k) {
      GeodesicParam(dt, p, t, fpt, fu, fv, nrm, outCount);
      out.push_back(p);
      EXPECT_EQ(fpt, XYZ(p.X, p.Y));
      EXPECT_NEAR(Norm(nrm), 1.0, 1e-12);
    }
    if (lastT != nullptr) *lastT = t;
    return out;
  }
};

TEST_F(ParametricSteppers, FlatPlaneGivesStraightLinesAtConstantVelocity) {
  TheSurface = PlaneAndCone;
  AA = 1;
  BB = 0;
  CC = 0;
  DD = 1;
  EE = FF = 0;
  II = 0;
  std::int32_t outCount = 0;
  Point2D t{};
  const std::vector<Point2D> pts = Run({0.1, 0.2}, {0.6, -0.8}, 20, 0.1, outCount, &t);
  for (int k = 0; k < 20; ++k) {
    EXPECT_NEAR(pts[k].X, 0.1 + 0.06 * (k + 1), 1e-7) << k;
    EXPECT_NEAR(pts[k].Y, 0.2 - 0.08 * (k + 1), 1e-7) << k;
  }
  EXPECT_NEAR(t.X, 0.6, 1e-7);
  EXPECT_NEAR(t.Y, -0.8, 1e-7);
  EXPECT_EQ(outCount, 0);
}

TEST_F(ParametricSteppers, GeodesicCurvatureOfEitherSignTurnsEitherWay) {
  // On the plane a curve of geodesic curvature II is a circle of radius
  // 1 / |II|; the sign of II, negative included, decides the side.
  TheSurface = PlaneAndCone;
  AA = 1;
  BB = 0;
  CC = 0;
  DD = 1;
  EE = FF = 0;
  std::int32_t outCount = 0;
  for (double ii : {0.5, -0.5}) {
    II = ii;
    const std::vector<Point2D> pts = Run({0, 0}, {1, 0}, 100, 0.02, outCount);
    // Centre of the circle: (0, -1 / II), to the right of the start
    // direction for II > 0.
    for (const Point2D& q : pts) EXPECT_NEAR(std::hypot(q.X, q.Y + 1.0 / ii), 2.0, 1e-6) << ii;
    EXPECT_LT(pts.back().Y * ii, -0.1) << ii;
  }
  II = 0;
}

TEST_F(ParametricSteppers, TorusCurveCountsWhereTheWantedCurvatureIsOutOfReach) {
  // The torus of the fixture as the space-curve torus: along its outer
  // equator the normal curvature is 1 / 2.5.
  TheOriginalCategory = SpaceCurveCategory;
  TheSpaceCurve = ConstCurvatureOnTorus;
  struct Case {
    double dd;
    std::int32_t counted;
  };
  for (const Case& c : {Case{0.1, 4 * 5}, Case{1.0, 0}}) {
    DD = c.dd;
    std::int32_t outCount = 0;
    Run({0, 0}, {0, 0.4}, 5, 0.05, outCount);
    EXPECT_EQ(outCount, c.counted) << "DD " << c.dd;
  }
  // Out of reach, the curve runs as a geodesic: the outer equator.
  DD = 0.1;
  std::int32_t outCount = 0;
  for (const Point2D& q : Run({0, 0}, {0, 0.4}, 20, 0.05, outCount)) EXPECT_NEAR(q.X, 0.0, 1e-9);
}

TEST_F(ParametricSteppers, ConstantCurvatureOnTheTorusWithoutCurvatureIsAGeodesic) {
  // DD = 0, EE = 0: torus geodesics, which keep Clairaut's product
  // r sin(phi) (phi measured from the meridian); the frame is orthonormal.
  AA = 2;
  BB = CC = 0.5;
  DD = EE = 0;
  double u = 0.3, v = 0, phi = 1.0;
  const double clairaut = (AA + BB * std::cos(u)) * std::sin(phi);
  vector pc, tc, n1, n2;
  for (int k = 0; k < 200; ++k) {
    ConstantCurvatureDglStepOnTori(0.02, u, v, phi, pc, tc, n1, n2);
    ASSERT_NEAR((AA + BB * std::cos(u)) * std::sin(phi), clairaut, 1e-8) << k;
    ASSERT_NEAR(Norm(tc), 1.0, 1e-9);
    ASSERT_NEAR(Norm(n1), 1.0, 1e-9);
    ASSERT_NEAR(DotProd(tc, n1), 0.0, 1e-9);
    ASSERT_NEAR(Norm(n2), 1.0, 1e-9);
    const double r = AA + BB * std::cos(u);
    EXPECT_NEAR(Distance3D(pc, vector{r * std::cos(v), r * std::sin(v), CC * std::sin(u)}), 0.0, 1e-12);
  }
  EXPECT_GT(v, 0.5) << "the curve goes round the torus";
}

TEST_F(ParametricSteppers, ConstantCurvatureOnTheTorusHasTheWantedCurvature) {
  // Where DD exceeds the normal curvature the space curve's curvature is DD:
  // measured from three successive points.
  AA = 2;
  BB = CC = 0.5;
  DD = 1.5;
  EE = 0;
  double u = 0.0, v = 0, phi = 0.7;
  vector pc, tc, n1, n2;
  std::vector<vector> pts;
  const double h = 0.005;
  for (int k = 0; k < 60; ++k) {
    ConstantCurvatureDglStepOnTori(h, u, v, phi, pc, tc, n1, n2);
    pts.push_back(pc);
  }
  for (std::size_t k = 1; k + 1 < pts.size(); ++k) {
    const vector second{(pts[k + 1].X - 2 * pts[k].X + pts[k - 1].X) / (h * h),
                        (pts[k + 1].Y - 2 * pts[k].Y + pts[k - 1].Y) / (h * h),
                        (pts[k + 1].Z - 2 * pts[k].Z + pts[k - 1].Z) / (h * h)};
    EXPECT_NEAR(Norm(second), 1.5, 1e-3) << k;
  }
}

}  // namespace
