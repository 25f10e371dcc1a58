// Sampling of the current plane curve: uniform and arc-length parameters,
// the Kepler range, index walks, the closed-curve test, tangents and curvature.
#include "planecurves/PlaneCurveSampling.h"

#include <gtest/gtest.h>

#include <cmath>

#include "math/Plane2D.h"
#include "planecurves/PlaneCurvePoints.h"
#include "PlaneCurveFixture.h"

namespace {

// Checks the two steps that turn the current curve into samples, and the functions that work on
// the curve or its samples. CreateCurveParameterArray writes parameters to CPAPtr, and
// CreatePlaneCurveArray then evaluates the curve at them into MyPlaneCurve, so the calls must come
// in that order. Samples are numbered from 1 to the resolution. The fixture resets the category,
// curve, parameters and arc-length flag but not the arrays or TResolution, so tests that depend on
// those set them first.
class Sampling : public PlaneCurveFixture {};

// Reads sample i + 1 as well, so i may go up to one less than the number of samples.
double Chord(int i) { return Norm2D(Point2DDifference((*MyPlaneCurve)[i + 1], (*MyPlaneCurve)[i])); }

TEST_F(Sampling, UniformParametersHitBothEndsExactly) {
  ThePlaneCurve = Ellipse;
  for (int tRes : {2, 3, 200, MaxCurveRes}) {
    const double tMin = -0.1, tMax = 6.2831853071796;
    CreateCurveParameterArray(static_cast<std::int16_t>(tRes), tMin, tMax);
    EXPECT_EQ((*CPAPtr)[1], tMin) << tRes;
    // The last parameter must equal tMax exactly, with no rounding left from adding up steps, so
    // that a closed curve ends where its range says.
    EXPECT_EQ((*CPAPtr)[tRes], tMax) << tRes;
    // With two samples the second one is tMax itself, which is checked above. For 200 samples the
    // step is the range divided by 199.
    if (tRes > 2) {
      EXPECT_NEAR((*CPAPtr)[2] - (*CPAPtr)[1], (tMax - tMin) / (tRes - 1), 1e-15) << tRes;
    }
  }
}

TEST_F(Sampling, ArcLengthSamplesAreEquallySpacedAlongACircleTracedAtVaryingSpeed) {
  // The unit circle traversed with angle t^2: its speed grows from 0 to 2 sqrt(2 pi).
  ThePlaneCurve = UserParametricPlaneCurve;
  UserPlaneCurveType = CartesianUserPlaneCurveType;
  UserFormulas("cos(t*t)", "sin(t*t)");
  // The flag is read while the parameters are built, so it has to be set before
  // CreateCurveParameterArray.
  WantsParametrizationByArclength = true;
  const int n = 200;
  const double tMax = std::sqrt(3.0);  // three radians of arc
  CreateCurveParameterArray(n, 0, tMax);
  CreatePlaneCurveArray(n, MyPlaneCurve);
  EXPECT_EQ((*CPAPtr)[1], 0.0);
  EXPECT_EQ((*CPAPtr)[n], tMax);
  EXPECT_NEAR(CurveLength, 3.0, 1e-4);
  // Equal spacing gives each chord an angle of 3 / 199 = 0.0151 on the unit circle, and a chord of
  // angle a has length 2 sin(a / 2).
  const double expected = 2 * std::sin(3.0 / (n - 1) / 2);
  for (int i = 1; i < n; ++i) ASSERT_NEAR(Chord(i), expected, 2e-4) << i;
  // Uniform sampling of the same curve is far from equally spaced.
  WantsParametrizationByArclength = false;
  CreateCurveParameterArray(n, 0, tMax);
  CreatePlaneCurveArray(n, MyPlaneCurve);
  // With uniform t the first step covers an angle of 3 / 199^2, about 0.000076, and the last about
  // 0.030, a ratio near 400. The factor 50 leaves ample room.
  EXPECT_GT(Chord(n - 1), 50 * Chord(1));
}

TEST_F(Sampling, ConformalMapsClearTheArcLengthFlagAndSampleUniformly) {
  TheCategory = ConformalMapCategory;
  WantsParametrizationByArclength = true;
  CreateCurveParameterArray(5, 0, 1);
  // The request is cancelled in the global itself, not merely ignored for this call, so code that
  // reads the flag later sees uniform sampling.
  EXPECT_FALSE(WantsParametrizationByArclength);
  for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ((*CPAPtr)[i], (i - 1) * 0.25);
}

TEST_F(Sampling, ArcLengthFallsBackToUniformForACurveOfNoOrNoFiniteLength) {
  struct Case {
    const char* what;
    int curve;
    double tMin, tMax;
  };
  // A constant user curve has length 0; the Archimedean spiral takes ln t of
  // negative t, which is not a number.
  const Case cases[] = {{"constant point", UserParametricPlaneCurve, 0, 1},
                        {"not a number", ArchimedeanSpiral, -1, 1}};
  UserPlaneCurveType = CartesianUserPlaneCurveType;
  UserFormulas("1", "2");
  AA = 1;
  CC = 1;
  for (const Case& c : cases) {
    ThePlaneCurve = static_cast<std::int16_t>(c.curve);
    // Set again in each pass, so that the second case does not depend on what the first call left
    // in the flag.
    WantsParametrizationByArclength = true;
    CreateCurveParameterArray(11, c.tMin, c.tMax);
    // Ten equal steps are expected, 0.1 for the constant point and 0.2 for the spiral. A parameter
    // that is not a number would fail the comparison too.
    for (int i = 1; i <= 11; ++i)
      EXPECT_NEAR((*CPAPtr)[i], c.tMin + (i - 1) * (c.tMax - c.tMin) / 10, 1e-15) << c.what << " " << i;
  }
}

TEST_F(Sampling, ArcLengthOutsideTheCurveCategoriesSamplesUniformly) {
  TheCategory = PolyhedraCategory;
  WantsParametrizationByArclength = true;
  ThePlaneCurve = Ellipse;
  CreateCurveParameterArray(3, 0, 2);
  // The flag is set, yet the middle of three samples over [0, 2] is at the uniform value 1.0.
  EXPECT_DOUBLE_EQ((*CPAPtr)[2], 1.0);
}

TEST_F(Sampling, KeplerOrbitRangeIsClippedToWhereTheOrbitIsFinite) {
  ThePlaneCurve = KeplerOrbit;
  EE = 0.5;
  CreateCurveParameterArray(100, -1, 7);
  // For an eccentricity below 1 the radius is finite at every angle, so the range -1 to 7 is cut
  // to one full turn.
  EXPECT_EQ((*CPAPtr)[1], 0.0);
  EXPECT_EQ((*CPAPtr)[100], 6.2831853071796);

  EE = -2;
  CreateCurveParameterArray(100, -1, 7);
  EXPECT_EQ(EE, 2.0);
  // The radius has the denominator 1 - EE cos t, which is 0 at cos t = 1 / 2, or t = 1.047. The
  // margin of 0.2 starts the range at about 1.247 and ends it at 5.036, short of both infinite
  // directions.
  const double phi = std::acos(0.5) + 0.2;
  EXPECT_NEAR((*CPAPtr)[1], phi, 1e-12);
  EXPECT_NEAR((*CPAPtr)[100], 6.2831853071796 - phi, 1e-12);

  // Outside the Plane Curves category the range is left alone.
  TheCategory = SpaceCurveCategory;
  // Making EE positive is part of the clipping, so in another category the negative value must
  // survive the call.
  EE = -2;
  CreateCurveParameterArray(100, -1, 7);
  EXPECT_EQ(EE, -2.0);
  EXPECT_EQ((*CPAPtr)[1], -1.0);
}

TEST_F(Sampling, ResolutionOutsideTheArraysIsKeptInRange) {
  ThePlaneCurve = Ellipse;
  (*CPAPtr)[3] = 99;
  CreateCurveParameterArray(1, 0, 1);  // one sample would divide by zero
  EXPECT_EQ((*CPAPtr)[1], 0.0);
  EXPECT_EQ((*CPAPtr)[2], 1.0);
  // A resolution of 1 is raised to 2. The 99 stored in the third place shows that nothing is
  // written beyond the second sample.
  EXPECT_EQ((*CPAPtr)[3], 99.0);
}

TEST_F(Sampling, IndexWalksSkipTheRepeatedFirstSampleWhenTheyWrap) {
  TResolution = 200;
  EXPECT_EQ(NextIndex(1), 2);
  EXPECT_EQ(NextIndex(199), 200);
  // On a closed curve samples 1 and 200 are the same point. Stepping from 200 to 1 would therefore
  // stand still, so the walk goes on to 2, and backwards from 1 to 199.
  EXPECT_EQ(NextIndex(200), 2);
  EXPECT_EQ(PreviousIndex(2), 1);
  EXPECT_EQ(PreviousIndex(1), 199);
}

TEST_F(Sampling, ClosedCurveTestUsesTheL1DistanceOfFirstAndLastSample) {
  TResolution = 10;
  struct Case {
    double dx, dy;
    bool closed;
  };
  // The second case needs absolute values, as 0.002 and -0.002 would otherwise cancel. The last
  // has both offsets below the accepted 0.004, but their sum 0.006 is too large.
  for (const Case& c : {Case{0.004, 0, true}, Case{0.002, -0.002, true}, Case{0.006, 0, false},
                        Case{0.003, 0.003, false}}) {
    (*MyPlaneCurve)[1] = Point2D{1, 1};
    (*MyPlaneCurve)[10] = Point2D{1 + c.dx, 1 + c.dy};
    EXPECT_EQ(PlaneCurveIsClosed(), c.closed) << c.dx << " " << c.dy;
  }
}

TEST_F(Sampling, DerivativesOfTheCircle) {
  ThePlaneCurve = Circle;
  AA = 2;
  const double t = 0.7;
  const Point2D d = PlaneCurveDeriv(t);
  EXPECT_NEAR(d.X, -2 * std::sin(t), 1e-8);
  EXPECT_NEAR(d.Y, 2 * std::cos(t), 1e-8);
  // The result is the bare difference, so it is the derivative times 1e-5, here about -1.29e-5 in
  // X. A caller that needs the true derivative must divide.
  const Point2D u = UserPlaneCurveDeriv(t);  // not divided by the step 1e-5
  EXPECT_NEAR(u.X, -2 * std::sin(t) * 1e-5, 1e-12);
  const Point2D T = PlaneCurveUnitTangent(t);
  EXPECT_NEAR(T.X, -std::sin(t), 1e-9);
  EXPECT_NEAR(T.Y, std::cos(t), 1e-9);
  EXPECT_NEAR(ThePlanarCurvature(t), 0.5, 1e-6);
  AA = -2;  // traversed clockwise
  // The curvature is 1 / |AA| = 0.5, so the sign of AA must not reach the result.
  EXPECT_NEAR(ThePlanarCurvature(t), 0.5, 1e-6);
}

TEST_F(Sampling, UnitTangentAtACuspMovesBackToTheFirstNonZeroDifference) {
  // (t^2, t^4) is even about 0: the central difference at 0 vanishes.
  ThePlaneCurve = UserParametricPlaneCurve;
  UserPlaneCurveType = CartesianUserPlaneCurveType;
  UserFormulas("t*t", "t*t*t*t");
  // Just before 0 the derivative (2t, 4t^3) points to negative x, and its y part is negligible. A
  // step forward would find (1, 0) instead, so the sign fixes the side that is searched.
  const Point2D T = PlaneCurveUnitTangent(0);
  EXPECT_NEAR(T.X, -1, 1e-9);
  EXPECT_NEAR(T.Y, 0, 1e-9);
  // A curve that never moves has no direction: (1, 0).
  UserFormulas("3", "4");
  EXPECT_EQ(PlaneCurveUnitTangent(0.5), (Point2D{1, 0}));
}

TEST_F(Sampling, ClothoidCurvatureIsTheParameter) {
  ThePlaneCurve = Clothoid;
  // Exact equality holds because the curvature is returned directly; difference quotients would
  // leave rounding errors.
  for (double t : {-7.0, -0.3, 0.0, 2.5}) EXPECT_EQ(ThePlanarCurvature(t), t);
}

TEST_F(Sampling, UserCurvatureReadsTheUsersFormulaWithItsParameters) {
  ThePlaneCurve = UserCurvaturePlaneCurve;
  // The first formula slot holds the curvature here. The parameters are assigned after compiling
  // and must still count: the expected value is 2 (3 + cos 0.5), about 7.755.
  UserFormulas("bb*(cc + cos(aa*t))");
  AA = 1;
  BB = 2;
  CC = 3;
  EXPECT_NEAR(ThePlanarCurvature(0.5), 2 * (3 + std::cos(0.5)), 1e-12);
}

TEST_F(Sampling, CurvatureStepWithConstantCurvatureStaysOnTheCircle) {
  ThePlaneCurve = UserCurvaturePlaneCurve;
  UserFormulas("2");
  Point2D P{0, 0}, T{1, 0};
  double t = 0;
  // The same P and T are passed as input and output, so the step must not overwrite its input
  // before it has finished reading it. It also advances t, by 100 * 0.05 = 5 in all.
  for (int i = 0; i < 100; ++i) GetNextCurve2DPointAndTangent(P, T, P, T, t, 0.05);
  EXPECT_NEAR(t, 5.0, 1e-12);
  // Starting at the origin towards positive x with curvature 2, the path turns left around the
  // centre (0, 0.5) with radius 1 / 2.
  EXPECT_NEAR(Norm2D(Point2DDifference(P, Point2D{0, 0.5})), 0.5, 1e-6);
  EXPECT_NEAR(Norm2D(T), 1, 1e-12);
  // After arc length 5 on a circle of radius 0.5 the tangent has turned by 10 radians.
  EXPECT_NEAR(T.X, std::cos(10.0), 1e-9);
  EXPECT_NEAR(T.Y, std::sin(10.0), 1e-9);
}

TEST_F(Sampling, SimpsonOnEachCoordinate) {
  // The last argument is the whole interval, and the weights are 1, 4, 1 over 6: X is (1 + 8 + 3)
  // * 6 / 6 = 12 and Y is 0 + 4 + 5 = 9.
  const Point2D r = Vector2DSimpson(Point2D{1, 0}, Point2D{2, 1}, Point2D{3, 5}, 6);
  EXPECT_EQ(r, (Point2D{12, 9}));
}

}  // namespace
