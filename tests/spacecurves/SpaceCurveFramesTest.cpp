// Frames along a space curve: the Frenet quantities of a line, a circle and
// a helix, the parallel frame, segment lengths of a closed curve, the
// integral of the torsion; and the sampling that reuses a valid curve.
#include <gtest/gtest.h>

#include <cmath>

#include "formula/ParameterTexts.h"
#include "math/Vectors.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveFrames.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "SpaceCurveFixture.h"

namespace {

using SpaceCurveFrames = SpaceCurveFixture;

void ExpectNear(const vector& a, const vector& b, double tol, const char* what) {
  EXPECT_NEAR(a.X, b.X, tol) << what;
  EXPECT_NEAR(a.Y, b.Y, tol) << what;
  EXPECT_NEAR(a.Z, b.Z, tol) << what;
}

TEST_F(SpaceCurveFrames, LineCircleAndHelix) {
  // A line: no curvature vector; its normal is the part of (0, 1, 0) normal to it.
  TheSpaceCurve = UserParametricSpaceCurve;
  UserSpaceCurveType = CartesianUserSpaceCurveType;
  UserFormulas("2*t", "t", "0");
  ExpectNear(SpaceCurveUnitTangent(0.4), vector{2 / std::sqrt(5.0), 1 / std::sqrt(5.0), 0}, 1e-9, "line tangent");
  ExpectNear(SpaceCurveCurvatureNormal(0.4), vector{0, 0, 0}, 0, "line curvature");
  ExpectNear(SpaceCurvePrincipalNormal(0.4), vector{-1 / std::sqrt(5.0), 2 / std::sqrt(5.0), 0}, 1e-9, "line normal");
  // Along the y axis that part is zero.
  UserFormulas("0", "t", "0");
  ExpectNear(SpaceCurvePrincipalNormal(0.4), vector{0, 0, 0}, 0, "y axis");

  // A circle of radius 2: the normal points to the centre, curvature 1/2.
  UserFormulas("2*cos(t)", "2*sin(t)", "1");
  for (double t : {0.3, 2.0}) {
    ExpectNear(SpaceCurveUnitTangent(t), vector{-std::sin(t), std::cos(t), 0}, 1e-8, "circle tangent");
    ExpectNear(SpaceCurvePrincipalNormal(t), vector{-std::cos(t), -std::sin(t), 0}, 1e-6, "circle normal");
    ExpectNear(SpaceCurveCurvatureNormal(t), vector{-0.5 * std::cos(t), -0.5 * std::sin(t), 0}, 1e-4, "kappa N");
  }

  // The helix of the menu turns clockwise while it rises: negative torsion
  // -c/(r^2 + c^2) for radius r = 1 and rise c = 0.5 per radian.
  TheSpaceCurve = Helix;
  AA = 1, BB = 1, CC = 0.5, EE = std::sqrt(1.25);
  const double t = 1.0, h = 1e-3;
  const auto binormal = [](double s) {
    return CrossFcn(SpaceCurveUnitTangent(s), SpaceCurvePrincipalNormal(s));
  };
  const vector dB = ScalarTimesVector(1 / (2 * h), VectorDiffFcn(binormal(t + h), binormal(t - h)));
  const double speed = Norm(VectorDiffFcn(XYZCoord(t + h), XYZCoord(t - h))) / (2 * h);
  const double torsion = -DotProd(dB, SpaceCurvePrincipalNormal(t)) / speed;
  EXPECT_NEAR(torsion, -0.5 / 1.25, 1e-4);
  EXPECT_NEAR(Norm(SpaceCurveCurvatureNormal(t)), 1 / 1.25, 1e-4);
}

TEST_F(SpaceCurveFrames, FrenetThenParallelFrameOfASampledCurve) {
  TheSpaceCurve = Viviani_Parametric;
  AA = 0.5, TMin = -6.2831853071796, TMax = 6.2831853071796, TResolution = 320;
  FrameType = FrenetFrame;
  SampleSpaceCurveByFormula();
  ASSERT_TRUE(MyCurveIsValid);
  EXPECT_FALSE(WantsAndHasParallelFrame);
  // A closed curve: the last segment length repeats the first.
  EXPECT_NEAR((*SegmentLengths)[TResolution], (*SegmentLengths)[1], 1e-12);
  EXPECT_GT((*SegmentLengths)[1], 0.02);
  FrameType = ParallelFrame;
  CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
  EXPECT_TRUE(WantsAndHasParallelFrame);
  // Viviani's curve lies on the unit sphere: the frame starts at minus the first point.
  EXPECT_EQ((*FirstNormalField)[1], MinusVector((*MySpaceCurve)[1]));
  for (int i : {2, 100, 319}) {
    const vector T = (*TangentField)[i], N1 = (*FirstNormalField)[i], N2 = (*SecondNormalField)[i];
    EXPECT_NEAR(DotProd(T, N1), 0, 1e-6) << i;
    EXPECT_NEAR(Norm(N1), 1, 1e-6) << i;
    ExpectNear(N2, CrossFcn(T, N1), 1e-15, "N2 = T x N1");
  }
  // The parallel normal does not turn about the tangent: its change is along T.
  const int i = 150;
  const vector dN = VectorDiffFcn((*FirstNormalField)[i + 1], (*FirstNormalField)[i]);
  EXPECT_NEAR(DotProd(dN, (*SecondNormalField)[i]), 0, 1e-4);
}

TEST_F(SpaceCurveFrames, IntegralOfTheTorsion) {
  TheSpaceCurve = ConstantCurvature;
  BB = 2, CC = 0.5, DD = 0.25, EE = 0.3, FF = 0;
  const double t = 1.3;
  EXPECT_DOUBLE_EQ(AntiDerivTorsion(t), -0.5 * std::cos(t) - 0.125 * std::cos(2 * t) - 0.1 * std::cos(3 * t) + 2 * t);
  FF = 2;
  EXPECT_DOUBLE_EQ(AntiDerivTorsion(t),
                   -0.5 * std::cos(t) - 0.125 * std::cos(2 * t) - 0.1 * std::cos(3 * t) + 2 * std::sin(2 * t) / 2);
  TheSpaceCurve = ConstantTorsion;
  AA = 0.7;
  EXPECT_DOUBLE_EQ(AntiDerivTorsion(t), 0.7 * t);
  // The user's curve reads its torsion field; a t outside the range stays within it.
  TheSpaceCurve = UserCurvatureAndTorsionSpaceCurve;
  UserFormulas("1", "3", "0");
  TMin = 0, TMax = 2, TResolution = 21;
  GetIntegratedTorsionField();
  EXPECT_NEAR((*IntegratedTorsionField)[21], 6.0, 1e-12);
  EXPECT_NEAR(AntiDerivTorsion(1.234), 3 * 1.234, 1e-12);
  EXPECT_NEAR(AntiDerivTorsion(50.0), 3 * 50.0, 1e-9);
  EXPECT_NEAR(AntiDerivTorsion(-50.0), -3 * 50.0, 1e-9);
  EXPECT_TRUE(Messages().empty());
  TheSpaceCurve = Helix;
  AntiDerivTorsion(t);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "AntiDerivative of Torsion not defined in this case");
}

TEST_F(SpaceCurveFrames, AValidCurveIsNotSampledAgain) {
  TheSpaceCurve = CinquefoilKnot;
  AA = 2, TMin = 0, TMax = 10 * 3.1415926535898, TResolution = 300;
  WantsParametrizationByArclength = true;
  FrameType = FrenetFrame;
  const std::uint64_t before = XYZCoordEvaluations;
  PrepareToDrawSpaceCurve();
  ASSERT_TRUE(MyCurveIsValid);
  const std::uint64_t first = XYZCoordEvaluations - before;
  // Points, tangents (2 each), normals (4 each) and the arc-length measure.
  EXPECT_GE(first, 300u * 7 + 300u);
  const vector kept = (*MySpaceCurve)[77];
  PrepareToDrawSpaceCurve();
  EXPECT_EQ(XYZCoordEvaluations - before, first);
  // A parameter change marks the curve invalid: sampled again, in full.
  AA = 3;
  MyCurveIsValid = false;
  PrepareToDrawSpaceCurve();
  EXPECT_GE(XYZCoordEvaluations - before, 2 * first - 1);
  EXPECT_FALSE((*MySpaceCurve)[77] == kept);
}

TEST_F(SpaceCurveFrames, SolidBodyAndSatelliteRoutesMakeTheCurveValid) {
  // The polhode: the angular velocity of the integrated momentum.
  TheSpaceCurve = SolidBody;
  AA = 1;
  BB = 0.6;
  CC = 0.3;
  DD = 0.6;
  EE = 0.8;
  FF = 0;
  TMin = 0;
  TMax = 60;
  MyCurveIsValid = false;
  PrepareToDrawSpaceCurve();
  EXPECT_TRUE(MyCurveIsValid);
  for (int i : {1, TResolution / 2, TResolution}) {
    const vector M = (*MomentumCurve)[i];
    EXPECT_NEAR(Distance3D((*MySpaceCurve)[i], vector{M.X / DA, M.Y / DB, M.Z / DC}), 0, 1e-9) << i;
  }
  // The satellite route samples the curve itself.
  TheSpaceCurve = FigureEightKnot;
  TMax = 6.2831853071796;
  PrepareToDrawSpaceCurve();
  EXPECT_TRUE(MyCurveIsValid);
}

TEST_F(SpaceCurveFrames, NonFiniteHelixSamplesStayAndDrawNothingBroken) {
  // aa = cc = 0: w = 1/0; the points are not numbers and stay so.
  TheSpaceCurve = Helix;
  EE = 1, TMax = 27, TResolution = 50;
  SampleSpaceCurveByFormula();
  EXPECT_TRUE(std::isnan((*MySpaceCurve)[10].X) || std::isinf((*MySpaceCurve)[10].Z));
  CreateMyArrayOfSegments3DFromMySpaceCurve();
  EXPECT_EQ(NumberOfSegmentsToSort, 49);
  // Drawn through the camera of a started program: no pen move or line
  // reaches the pen limit, where a point that is not a number would land.
  MyCurveIsValid = true;
  DrawProjectedSpaceCurve(0);
  for (const char* verb : {"MoveTo", "LineTo"}) {
    long atTheLimit = 0;
    for (const DotPixel& p : PenPixels(verb))
      atTheLimit += p.h <= -32268 || p.h >= 32267 || p.v <= -32268 || p.v >= 32267;
    EXPECT_EQ(atTheLimit, 0) << verb;
  }
}

}  // namespace

namespace {

// The curve read as an angular velocity: a constant (0, 0, 1) turns the
// frame about z by the elapsed parameter, at the frame's own size.
TEST_F(SpaceCurveFrames, RotatingFramesTurnWithTheCurveAsAngularVelocity) {
  TheSpaceCurve = UserParametricSpaceCurve;
  UserSpaceCurveType = CartesianUserSpaceCurveType;
  UserFormulas("0", "0", "1");
  TMin = 0, TMax = 2, TResolution = 41;
  FrameSize = 0.5;
  AngularVelocitySize = 1;
  CreateRotatingFrame();
  for (int i : {1, 11, 41}) {
    const double a = (i - 1) * 0.05;
    ExpectNear((*FirstFrameField)[i], vector{0.5 * std::cos(a), 0.5 * std::sin(a), 0}, 1e-6, "F1");
    ExpectNear((*SecondFrameField)[i], vector{-0.5 * std::sin(a), 0.5 * std::cos(a), 0}, 1e-6, "F2");
    ExpectNear((*ThirdFrameField)[i], vector{0, 0, 0.5}, 1e-6, "F3");
  }
  // The body-frame stepper with the same components turns a unit frame alike.
  vector W1, W2, W3, OM;
  PropagateFrame(0, 0.1, vector{1, 0, 0}, vector{0, 1, 0}, vector{0, 0, 1}, W1, W2, W3, OM);
  ExpectNear(W1, vector{std::cos(0.1), std::sin(0.1), 0}, 1e-4, "W1");
  ExpectNear(OM, vector{0, 0, 1}, 1e-2, "OM");
  // The co-rotating curve is carried by the frame of sample J, before its step.
  for (int i = 1; i <= TResolution; ++i) (*MySpaceCurve)[i] = vector{1, 0, 0};
  vector omega;
  CreateCorotatingCurveAt(1, omega);
  ExpectNear((*MovingSpaceCurve)[5], vector{1, 0, 0}, 1e-15, "J = 1");
  CreateCorotatingCurveAt(2, omega);
  ExpectNear((*MovingSpaceCurve)[5], vector{std::cos(0.05), std::sin(0.05), 0}, 1e-4, "J = 2");
  // Past the last sample nothing steps and nothing is read outside the fields.
  CreateCorotatingCurveAt(static_cast<std::int16_t>(TResolution + 5), omega);
}

TEST_F(SpaceCurveFrames, AntiderivativeIsCentredAndScaledForTheHelix) {
  TheSpaceCurve = TorusKnot;
  TMin = 0, TMax = 1, TResolution = 11;
  for (int i = 1; i <= 11; ++i) (*MySpaceCurve)[i] = vector{1, 2, 0};
  CreateAntiderivativeOfCurve();
  // A[i] = 2 dt (i - 1) (1, 2, 0), shifted by the mean over 2 .. T times 1/2.
  const double dt = 0.1, shift = 0.5 / 11 * 2 * dt * 55;
  ExpectNear((*AntiderivativeCurve)[1], vector{-shift, -2 * shift, 0}, 1e-12, "start");
  ExpectNear((*AntiderivativeCurve)[6], vector{2 * dt * 5 - shift, 2 * (2 * dt * 5 - shift), 0}, 1e-12, "middle");
  TheSpaceCurve = Helix;
  CreateAntiderivativeOfCurve();
  ExpectNear((*AntiderivativeCurve)[1], vector{-0.15 * shift, -0.3 * shift, 0}, 1e-12, "helix");
}

}  // namespace
