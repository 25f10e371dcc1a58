// The geometry the moving decorations draw: osculating circles and evolute
// on known curves, the rolling circle of the spherical cycloid, the curve
// piece of a projection frame and the Frenet-integrated curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "shell/SharedArrays.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDecorations.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveFrames.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "spacecurves/SpaceCurveFixture.h"

namespace {

constexpr double kPi = 3.1415926535898;

void ExpectNear(const vector& a, const vector& b, double tol, const char* what) {
  EXPECT_NEAR(a.X, b.X, tol) << what;
  EXPECT_NEAR(a.Y, b.Y, tol) << what;
  EXPECT_NEAR(a.Z, b.Z, tol) << what;
}

class SpaceCurveDecorationGeometry : public SpaceCurveFixture {
 protected:
  void UserCurve(const char* x, const char* y, const char* z) {
    TheSpaceCurve = UserParametricSpaceCurve;
    TheSavedSpaceCurve = UserParametricSpaceCurve;
    UserSpaceCurveType = CartesianUserSpaceCurveType;
    UserFormulas(x, y, z);
  }
};

TEST_F(SpaceCurveDecorationGeometry, OnACircleEveryOsculatingCircleIsTheCircleAndTheEvoluteItsCentre) {
  UserCurve("2*cos(t)", "2*sin(t)", "1");
  TMin = 0, TMax = 2 * kPi, TResolution = 60;
  for (std::int32_t K : {1, 17, 44, 60}) {
    vector P, T, N;
    const double kappa = OsculatingCircleAt(K, P, T, N);
    EXPECT_NEAR(kappa, 0.5, 1e-4) << K;
    ExpectNear(VectorSumFcn(P, ScalarTimesVector(1 / kappa, N)), vector{0, 0, 1}, 1e-3, "centre");
    vector E1, E2;
    ASSERT_TRUE(EvoluteSegmentAt(K, E1, E2)) << K;
    ExpectNear(E1, vector{0, 0, 1}, 1e-3, "evolute start");
    ExpectNear(E2, vector{0, 0, 1}, 1e-3, "evolute end");
  }
}

TEST_F(SpaceCurveDecorationGeometry, OnAHelixTheOsculatingRadiusIsConstant) {
  // Radius r = 1.5 and rise c = 0.5 per radian: kappa = r / (r^2 + c^2).
  UserCurve("1.5*cos(t)", "1.5*sin(t)", "0.5*t");
  TMin = 0, TMax = 6, TResolution = 50;
  const double expected = 1.5 / (1.5 * 1.5 + 0.25);
  for (std::int32_t K : {2, 25, 49}) {
    vector P, T, N;
    EXPECT_NEAR(OsculatingCircleAt(K, P, T, N), expected, 1e-4) << K;
    // The centre lies on the axis side, at distance c^2 / r from the axis.
    const vector C = VectorSumFcn(P, ScalarTimesVector(1 / expected, N));
    EXPECT_NEAR(std::hypot(C.X, C.Y), 0.25 / 1.5, 1e-3) << K;
  }
}

TEST_F(SpaceCurveDecorationGeometry, ZeroCurvatureGivesNoCircleAndNoEvoluteSegment) {
  UserCurve("2*t", "t", "0");
  TMin = 0, TMax = 1, TResolution = 20;
  vector P, T, N, E1, E2;
  EXPECT_EQ(OsculatingCircleAt(5, P, T, N), 0.0);
  EXPECT_FALSE(EvoluteSegmentAt(5, E1, E2));
  // A curve that is straight only at one end: the segment touching it is skipped.
  UserCurve("t", "t*t*t", "0");
  TMin = 0, TMax = 1, TResolution = 20;
  EXPECT_FALSE(EvoluteSegmentAt(1, E1, E2)) << "t1 < 0 and t2 = 0 both at or around the flat point";
  EXPECT_TRUE(EvoluteSegmentAt(10, E1, E2));
}

TEST_F(SpaceCurveDecorationGeometry, TheTrailingCodesAreExactlyTheTracingOnes) {
  for (std::int16_t code = -1; code <= 30; ++code) {
    const bool keeps = code == 4 || code == 5 || code == 10 || code == 11 || code == 12 || code == 13;
    EXPECT_EQ(DecorationKeepsTrace(code), keeps) << code;
  }
}

TEST_F(SpaceCurveDecorationGeometry, TheRollingCircleTracesTheSphericalCycloid) {
  TheSpaceCurve = Spherical_Cycloid;
  TResolution = 200;
  struct Case {
    double aa, ee, bb;
  };
  const Case cases[] = {{0.5, 3, 1}, {0.5, 3, 0.4}, {0.3, 4, 1.5}, {0.5, -3, 1}, {0.25, -2.5, 0.7}, {0.4, 1.2, 1}};
  for (const Case& c : cases) {
    AA = c.aa, EE = c.ee, BB = c.bb;
    for (std::int32_t k : {1, 37, 150, 200}) {
      const RollingCircleGeometry g = RollingCircleAt(k);
      EXPECT_NEAR(g.t, 2 * kPi * k / 200, 1e-12);
      ExpectNear(g.Q, XYZCoord(g.t), 1e-12, "Q is the curve point");
      // The centre is beta away from the contact point, the tracing point bb beta from the centre.
      EXPECT_NEAR(std::acos(std::clamp(DotProd(g.P1, g.P2), -1.0, 1.0)), g.beta, 1e-9);
      EXPECT_NEAR(std::acos(std::clamp(DotProd(g.Q, g.P2), -1.0, 1.0)), std::fabs(c.bb * g.beta), 1e-7);
      // The rolling frame is orthonormal and base2 points from the centre towards Q.
      EXPECT_NEAR(Norm(g.base2), 1, 1e-9);
      EXPECT_NEAR(DotProd(g.base1, g.base2), 0, 1e-9);
      EXPECT_GT(DotProd(g.base2, g.Q), DotProd(g.base2, g.P2) - 1e-12);
      // R and S are as far from Q as P1 is.
      EXPECT_NEAR(Distance3D(g.R, g.Q), Distance3D(g.P1, g.Q), 1e-9);
      EXPECT_NEAR(Distance3D(g.S, g.Q), Distance3D(g.P1, g.Q), 1e-9);
    }
  }
  // The equator as road: beta = arcsin(1/3), the centre beta below it, the turn starting at 0.
  AA = 0.5, EE = 3, BB = 1;
  const vector pole = GeographicCoordinates(0, 0);
  RollingCircleGeometry g = RollingCircleAt(0);
  EXPECT_NEAR(g.beta, std::asin(1.0 / 3), 1e-12);
  EXPECT_NEAR(DotProd(g.P1, pole), 0, 1e-12) << "the road is the equator";
  EXPECT_NEAR(std::acos(DotProd(g.P2, pole)), 0.5 * kPi + g.beta, 1e-9);
  EXPECT_NEAR(g.psi, 0, 1e-12);
  // ee < 0: the centre on the other side of the road and the turn from pi.
  EE = -3;
  g = RollingCircleAt(0);
  EXPECT_NEAR(std::acos(DotProd(g.P2, pole)), 0.5 * kPi - g.beta, 1e-9);
  EXPECT_NEAR(g.psi, kPi, 1e-12);
}

TEST_F(SpaceCurveDecorationGeometry, AProjectionFrameDrawsThirtyOneSamplesAroundItsPoint) {
  TResolution = 200;
  struct Case {
    std::int32_t k;
    bool single;
    std::int32_t first, last;
  };
  const Case cases[] = {{3, true, 1, 18},    {100, true, 86, 115}, {16, false, 1, 31},
                        {184, false, 169, 199}, {200, true, 186, 200}, {1, true, 1, 16}};
  for (const Case& c : cases) {
    std::int32_t first = 0, last = 0;
    CurveProjectionSamples(c.k, c.single, first, last);
    EXPECT_EQ(first, c.first) << c.k;
    EXPECT_EQ(last, c.last) << c.k;
  }
}

TEST_F(SpaceCurveDecorationGeometry, AngularVelocityAndMomentumOnTheBodyFrame) {
  UserCurve("1", "2", "3");
  DA = 2, DB = 3, DC = 5;
  vector Om, L;
  const vector V1{0, 1, 0}, V2{0, 0, 1}, V3{1, 0, 0};
  OmegaFromXYZ(0.3, V1, V2, V3, Om, L);
  ExpectNear(Om, vector{3, 1, 2}, 1e-12, "omega");
  ExpectNear(L, vector{15, 2, 6}, 1e-12, "momentum");
  DA = DB = DC = 1;
}

}  // namespace
