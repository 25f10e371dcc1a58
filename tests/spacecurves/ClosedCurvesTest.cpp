// Closed curves of constant curvature and torsion: the closing tests, the
// closing searches and their failures, the satellite of a knot, the
// symmetry-element store and the decoration scales.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "SpaceCurveFixture.h"
#include "math/Vectors.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveFrames.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "render/SegmentStore.h"
#include "spacecurves/SpaceCurveServices.h"

namespace {

constexpr double kPi = 3.1415926535898;
const std::string kSecondLine = "\rTry Other Initial Curve Or Smaller Morphing Range.";

class ClosedCurves : public SpaceCurveFixture {
 protected:
  void SetUp() override {
    SpaceCurveFixture::SetUp();
    BrannicSubdivide = 1;
    AnimationInProgress = false;
    ClosingCos = 0;
    TheSpaceCurveDeco = 0;
  }
  void TearDown() override {
    AnimationInProgress = false;
    SpaceCurveFixture::TearDown();
  }
};

TEST_F(ClosedCurves, CheckBBClosingTakesTheFirstMatchInOrderOfQThenK) {
  struct Case {
    double cosVal;
    int order;
    double closingCos;
  } cases[] = {
      {std::cos(kPi / 3), 3, std::cos(kPi / 3)},             // also cos(2 pi / 6): the smaller q wins
      {std::cos(2 * kPi / 5) + 0.0009, 5, std::cos(2 * kPi / 5)},
      {std::cos(3 * kPi / 7), 7, std::cos(3 * kPi / 7)},
      {1.0, 2, 1.0},                                          // cos(4 pi / 2)
      {-1.0, 2, -1.0},                                        // cos(2 pi / 2)
  };
  for (const Case& c : cases) {
    ClosingCos = 0.25;
    bool found = false;
    double sp = 0;
    EXPECT_EQ(CheckBBClosing(found, sp, c.cosVal), c.order) << c.cosVal;
    EXPECT_TRUE(found);
    EXPECT_DOUBLE_EQ(ClosingCos, c.closingCos) << c.cosVal;
    EXPECT_DOUBLE_EQ(sp, c.closingCos);
  }
  // No candidate within 0.001, or a flag that is already set: nothing
  // examined, the order 0 and ClosingCos as it was.
  for (const bool flagIn : {false, true}) {
    ClosingCos = 0.25;
    bool found = flagIn;
    double sp = 7;
    EXPECT_EQ(CheckBBClosing(found, sp, flagIn ? std::cos(kPi / 3) : 0.2), 0);
    EXPECT_EQ(found, flagIn);
    EXPECT_EQ(ClosingCos, 0.25);
    EXPECT_EQ(sp, 0.25);
  }
}

TEST_F(ClosedCurves, CheckDDClosingAcceptsMoreAnglesForTheConstantCurvatureCurves) {
  struct Case {
    int curve;
    double cosVal;
    int order;
    double closingCos;
  } cases[] = {
      {ConstantCurvature, -std::cos(2 * kPi / 5), 5, -std::cos(2 * kPi / 5)},
      {ConstCurvatureBrannic, -std::cos(2 * kPi / 5), 5, -std::cos(2 * kPi / 5)},
      {ConstantTorsion, -std::cos(2 * kPi / 5), 0, 1.0},
      {ConstantTorsion, std::cos(kPi / 5), 5, std::cos(kPi / 5)},
      {ConstantTorsion, -std::cos(kPi / 4), 4, -std::cos(kPi / 4)},  // the negative sign first
      {ConstantCurvature, 0.5, 3, 0.5},                              // -cos(2 pi / 3) before +cos(pi / 3)
      {ConstantCurvature, 0.2, 0, 1.0},
  };
  for (const Case& c : cases) {
    TheSpaceCurve = static_cast<std::int16_t>(c.curve);
    ClosingCos = 0.25;
    bool found = true;  // reset by the test
    double sp = 0;
    EXPECT_EQ(CheckDDClosing(found, sp, c.cosVal), c.order) << c.curve << " " << c.cosVal;
    EXPECT_EQ(found, c.order != 0);
    EXPECT_NEAR(ClosingCos, c.closingCos, 1e-12) << c.curve << " " << c.cosVal;
    EXPECT_EQ(sp, ClosingCos);
  }
  // During an animation a miss keeps the target of the frames before.
  AnimationInProgress = true;
  ClosingCos = 0.25;
  bool found = false;
  double sp = 0;
  EXPECT_EQ(CheckDDClosing(found, sp, 0.2), 0);
  EXPECT_EQ(ClosingCos, 0.25);
}

// The default curve of "Constant Curvature" closes with end tangents at a
// right angle over [0, pi] (ClosingCos 0).
void DefaultConstantCurvatureCurve() {
  TheSpaceCurve = ConstantCurvature;
  AA = AA0 = AA1 = 1;
  BB = BB0 = BB1 = 0;
  CC = 1.00844728;
  DD = DD0 = DD1 = 0;
  EE = EE0 = EE1 = 0;
  TMin = kPi / 2;
  TMax = 36;
  TResolution = 1000;
}

// The end cosine over [0, pi] of the current curve.
double EndCosine() {
  const double tMin = TMin, tMax = TMax;
  TMin = 0;
  TMax = kPi;
  CreatePointAndFrameArrayOfFrenetCurve();
  const double c = (*TangentField)[TResolution].X;
  TMin = tMin;
  TMax = tMax;
  return c;
}

TEST_F(ClosedCurves, AngleClosingMovesEeOrAaAndBothMorphEnds) {
  for (const bool byEE : {true, false}) {
    DefaultConstantCurvatureCurve();
    if (byEE)
      EE = EE0 = EE1 = 0.01;
    else
      AA = AA0 = AA1 = 0.99;
    BB = 0.2;
    BB1 = 0.4;
    ClosingCos = 0;
    MyCurveIsValid = true;
    ASSERT_TRUE(CloseConstantCurvatureCurve(byEE)) << byEE;
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(BB, 0.0);
    EXPECT_EQ(BB1, 0.0);
    const double root = byEE ? EE : AA;
    EXPECT_EQ(byEE ? EE0 : AA0, root);
    EXPECT_EQ(byEE ? EE1 : AA1, root);
    EXPECT_NE(root, byEE ? 0.01 : 0.99);
    EXPECT_EQ(TMin, kPi / 2);
    EXPECT_EQ(TMax, 36);
    EXPECT_FALSE(MyCurveIsValid);
    // The arrays hold the closed curve over the curve's own range.
    EXPECT_NEAR(Distance3D((*MySpaceCurve)[1], XYZCoord(kPi / 2 + 4 * kPi)), 0, 1e-3);
    EXPECT_NEAR(EndCosine(), ClosingCos, 1e-4);
  }
}

// Curvature 0.1 turns the tangent by about 0.3 over [0, pi] whatever ee is:
// the end cosine never reaches cos(pi / 6).
TEST_F(ClosedCurves, AFailedAngleClosingRestoresTheParameterAndZeroesBb) {
  TheSpaceCurve = ConstantCurvature;
  AA = 0.1;
  CC = 0.5;
  TMin = 0.5;
  TMax = 20;
  TResolution = 400;
  ClosingCos = std::cos(kPi / 6);
  EE = EE0 = EE1 = 0.3;
  BB = 0.7;
  BB0 = 0.5;
  BB1 = 0.9;
  MyCurveIsValid = true;
  EXPECT_FALSE(CloseConstantCurvatureCurve(true));
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), "Angle Did Not Remain A Closing Value." + kSecondLine);
  EXPECT_EQ(EE, 0.3);
  EXPECT_EQ(EE0, 0.3);
  EXPECT_EQ(EE1, 0.3);
  EXPECT_EQ(AA, 0.1);
  EXPECT_EQ(BB, 0.0);
  EXPECT_EQ(BB0, 0.0);
  EXPECT_EQ(BB1, 0.0);
  EXPECT_EQ(TMin, 0.5);
  EXPECT_EQ(TMax, 20);
  EXPECT_FALSE(MyCurveIsValid);
}

TEST_F(ClosedCurves, DistanceClosingMovesBbAndGivesUpDd) {
  DefaultConstantCurvatureCurve();
  BB = BB0 = BB1 = 0.01;
  DD = DD0 = DD1 = 0.3;
  MyCurveIsValid = true;
  ASSERT_TRUE(BBCloseDistanceConstCurv());
  EXPECT_TRUE(Messages().empty());
  EXPECT_NEAR(BB, 0, 1e-3);
  EXPECT_EQ(BB0, BB);
  EXPECT_EQ(BB1, BB);
  EXPECT_EQ(DD, 0.0);
  EXPECT_EQ(DD0, 0.0);
  EXPECT_EQ(DD1, 0.0);
  EXPECT_EQ(TMin, kPi / 2);
  EXPECT_FALSE(MyCurveIsValid);
  // The normal lines at pi/2 and 3 pi/2 meet: B_ClosingFunction vanishes.
  TMin = kPi / 2;
  TMax = 3 * kPi / 2;
  EXPECT_NEAR(B_ClosingFunction(BB), 0, 1e-5);
}

// A straight line (aa = 0) has no centre on its normal lines: its samples are
// not finite, so neither the distance nor the two-parameter search can close.
TEST_F(ClosedCurves, OuterResidualIsNotANumberWhenTheDistanceCannotClose) {
  TheSpaceCurve = ConstantCurvature;
  TMin = kPi / 2;
  TMax = 3 * kPi / 2;
  ClosingCos = 0.25;
  BB = 0.1;
  EXPECT_TRUE(std::isnan(Outer_BBClosingFunction(0)));
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), "Distance Could Not Be CLosed." + kSecondLine);
  EXPECT_EQ(BB, 0.1);  // the searched parameter given back
  EXPECT_EQ(TMin, kPi / 2);
  EXPECT_EQ(TMax, 3 * kPi / 2);
}

TEST_F(ClosedCurves, AFailedTwoParameterClosingNamesTheOuterAngle) {
  TMin = 0.5;
  TMax = 20;
  ClosingCos = 0.5;
  for (const int curve : {ConstantCurvature, ConstCurvatureBrannic}) {
    TheSpaceCurve = static_cast<std::int16_t>(curve);
    Messages().clear();
    AA = AA0 = AA1 = 0;
    DD = DD0 = DD1 = 0.4;
    EXPECT_FALSE(Close2ParamConstCurv());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Outer Angle Parameter Did Not Remain A Closing Value.");
    EXPECT_EQ(AA, 0.0);
    EXPECT_EQ(AA1, 0.0);
    // dd and its ends are given up for the constant-curvature curve only.
    EXPECT_EQ(DD, curve == ConstantCurvature ? 0.0 : 0.4);
    EXPECT_EQ(DD1, curve == ConstantCurvature ? 0.0 : 0.4);
    EXPECT_EQ(TMin, 0.5);
    EXPECT_EQ(TMax, 20);
    EXPECT_FALSE(MyCurveIsValid);
  }
}

TEST_F(ClosedCurves, SatelliteWindsAroundTheKnotAtTwiceIi) {
  TheSpaceCurve = TrefoilKnot;
  HH = 1;  // the knot's size
  TMin = 0;
  TMax = 2 * kPi;
  TResolution = 300;
  II = 0.1;
  const std::int16_t lFr = 1, mFr = 3;
  CreateSatelliteKnotCurve(lFr, mFr, 0.25);
  EXPECT_TRUE(MyCurveIsValid);
  EXPECT_EQ(TResolution, 300);
  ASSERT_EQ(TResolutionSat, 800);
  // The curve is sampled again at its own resolution.
  EXPECT_NEAR(Distance3D((*MySpaceCurve)[300], XYZCoord(TMax)), 0, 1e-9);
  EXPECT_NEAR(Distance3D((*MySpaceCurve)[150], XYZCoord(149 * TMax / 299)), 0, 1e-9);
  // Satellite point i stands on the normal disc of foot i at distance 0.2,
  // a quarter turn from the first normal at the start.
  for (int i = 1; i <= 800; i += 53) {
    const double t = (i - 1) * TMax / 799;
    const vector d = VectorDiffFcn((*MovingSpaceCurve)[i], XYZCoord(t));
    EXPECT_NEAR(Norm(d), 0.2, 1e-6) << i;
    EXPECT_NEAR(DotProd(d, SpaceCurveUnitTangent(t)), 0, 1e-3) << i;
  }
  // It closes: mFr whole turns and the foot back at the start.
  EXPECT_NEAR(Distance3D((*MovingSpaceCurve)[1], (*MovingSpaceCurve)[800]), 0, 1e-6);
}

TEST_F(ClosedCurves, SatelliteFootStepsWrapAroundTheClosedCurve) {
  TheSpaceCurve = FigureEightKnot;
  TMin = 0;
  TMax = 2 * kPi;
  TResolution = 2867;  // leaves 200 samples for the satellite
  II = 0;              // the satellite lies on the curve: its points are feet
  CreateSatelliteKnotCurve(3, 1, 0);
  ASSERT_EQ(TResolutionSat, 200);
  // Foot of point i + 1 is 1 + 3 i, wrapped from 200 to 1 (199 steps a turn).
  for (int i : {1, 60, 67, 133, 199}) {
    int j = 1 + 3 * i;
    while (j > 200) j -= 199;
    const double t = (j - 1) * TMax / 199;
    EXPECT_NEAR(Distance3D((*MovingSpaceCurve)[i + 1], XYZCoord(t)), 0, 1e-9) << i;
  }
  // A step of more than one turn and a backward step stay on the curve.
  TResolution = 3000;  // 67 satellite samples
  for (const std::int16_t lFr : {500, -5}) {
    CreateSatelliteKnotCurve(lFr, 1, 0);
    ASSERT_EQ(TResolutionSat, 67);
    for (int i = 1; i <= 67; ++i) EXPECT_TRUE(std::isfinite((*MovingSpaceCurve)[i].X)) << lFr << " " << i;
  }
}

TEST_F(ClosedCurves, NoSatelliteWithoutRoomForTwoSamples) {
  TheSpaceCurve = GrannyKnot;
  TMin = 0;
  TMax = 2 * kPi;
  for (const int resolution : {3066, 3072}) {
    TResolution = resolution;
    (*MovingSpaceCurve)[1] = vector{7, 7, 7};
    CreateSatelliteKnotCurve(1, 2, 0);
    EXPECT_EQ(TResolutionSat, 0) << resolution;
    EXPECT_EQ(TResolution, resolution);
    EXPECT_TRUE(MyCurveIsValid);
    EXPECT_EQ((*MovingSpaceCurve)[1].X, 7);  // untouched
    EXPECT_NEAR(Distance3D((*MySpaceCurve)[resolution], XYZCoord(TMax)), 0, 1e-9);
  }
  // Drawing it with the satellite wanted gives the curve's chords alone.
  WantsSatelliteKnot = true;
  TResolution = 3066;
  CreateMyArrayOfSegments3DFromNamedSpaceCurve(MySpaceCurve, nullptr, TResolution, TResolutionSat);
  EXPECT_EQ(NumberOfSegmentsToSort, 3065);
  WantsSatelliteKnot = false;
}

TEST_F(ClosedCurves, SymmetryElementsStartFromTwoOriginDots) {
  TMin = 0;
  TMax = 4 * kPi;
  TResolution = 400;
  AA = 1;
  CC = 1.00844728;
  FF = 0.208;
  for (const int curve : {ConstantCurvature, ConstantTorsion, ConstCurvatureBrannic}) {
    TheSpaceCurve = static_cast<std::int16_t>(curve);
    BB = 0.5;
    DD = 1;
    NumberOfPointsInStoredSurface1 = 99;
    ExtraPointsInStoredSurface1 = 5;
    (*StoredSurface1)[1] = vector{3, 3, 3};
    CreatePointAndFrameArrayOfFrenetCurve();
    CreateAndStoreSymmetryElements();
    EXPECT_GE(NumberOfPointsInStoredSurface1, 2) << curve;
    EXPECT_EQ((*StoredSurface1)[1].X, 0) << curve;
    EXPECT_EQ((*StoredSurface1)[2].Z, 0) << curve;
    EXPECT_EQ(ExtraPointsInStoredSurface1, 0) << curve;
  }
  // The closed constant-curvature curve with bb = 0: the axis T(0) x T(pi)
  // as 8 segments from -a to a after the two dots.
  DefaultConstantCurvatureCurve();
  CreatePointAndFrameArrayOfFrenetCurve();
  CreateAndStoreSymmetryElements();
  // The dotted planes follow the two origin dots; the axis ends follow them.
  const std::int32_t n0 = NumberOfPointsInStoredSurface1;
  ASSERT_GT(n0, 2);
  ASSERT_EQ(ExtraPointsInStoredSurface1, 16);
  const vector a = (*StoredSurface1)[n0 + 16];
  EXPECT_NEAR(Norm(a), 1, 1e-12);
  EXPECT_NEAR(DotProd(a, SpaceCurveUnitTangent(0)), 0, 1e-9);
  EXPECT_NEAR(DotProd(a, SpaceCurveUnitTangent(kPi)), 0, 1e-9);
  for (int j = 1; j <= 8; ++j) {
    EXPECT_NEAR(Distance3D((*StoredSurface1)[n0 + 2 * j - 1], ScalarTimesVector((j - 1) / 4.0 - 1, a)), 0, 1e-12);
    EXPECT_NEAR(Distance3D((*StoredSurface1)[n0 + 2 * j], ScalarTimesVector(j / 4.0 - 1, a)), 0, 1e-12);
  }
  // The closed constant-torsion presets: the normal at 0 and the binormal a
  // quarter period later meet at the angle pi/3 (3-fold) or pi/4 (4-fold).
  TheSpaceCurve = ConstantTorsion;
  BB = DD = EE = 0;
  TMin = 0;
  TMax = 60;
  TResolution = 1000;
  for (const auto& [aa, cc, ff, fold] : {std::tuple{0.59263462, 4.7901189, 0.208, 3},
                                         std::tuple{0.3704887, 0.89640923, 0.23, 4}}) {
    AA = aa;
    CC = cc;
    FF = ff;
    ClosingCos = 7;
    CreatePointAndFrameArrayOfFrenetCurve();
    CreateAndStoreSymmetryElements();
    EXPECT_NEAR(std::fabs(ClosingCos), std::cos(kPi / fold), 1e-12) << fold;
  }
  // Other curves leave the store alone.
  TheSpaceCurve = Helix;
  NumberOfPointsInStoredSurface1 = 99;
  CreateAndStoreSymmetryElements();
  EXPECT_EQ(NumberOfPointsInStoredSurface1, 99);
}

TEST_F(ClosedCurves, TheSymmetryAxisIsDrawnWithTheCurve) {
  DefaultConstantCurvatureCurve();
  WantsSymmetryElements = true;
  MyCurveIsValid = false;
  PrepareToDrawSpaceCurve();
  ASSERT_TRUE(MyCurveIsValid);
  ASSERT_EQ(ExtraPointsInStoredSurface1, 16);
  CreateMyArrayOfSegments3DFromMySpaceCurve();
  // The curve's 999 chords and the axis's 8 segments, each stored twice.
  EXPECT_EQ(NumberOfSegmentsToSort, 999 + 8);
  const vector a = (*StoredSurface1)[NumberOfPointsInStoredSurface1 + 16];
  EXPECT_NEAR(Distance3D((*MyArrayOfSegments3D)[2 * 1000 - 1].InitialPoint, MinusVector(a)), 0, 1e-9);
  EXPECT_NEAR(Distance3D((*MyArrayOfSegments3D)[2 * 1007 - 1].FinalPoint, a), 0, 1e-9);
  WantsSymmetryElements = false;
}

TEST_F(ClosedCurves, DecorationScalesByCurve) {
  struct Case {
    int curve;
    double scaleFactor, size, angular;
  } cases[] = {
      {Helix, 1, 2.5, 0.5},          {TorusKnot, 4, 5, 3},          {TrefoilKnot, 2.5, 2.2, 3},
      {FigureEightKnot, 2, 3, 5},    {Morph3PrimeKnots, 6, 3, 5},   {GrannyKnot, 1, 1.3, 2.5},
      {SquareKnot, 0.75, 1.3, 2.5},  {LissajousSpaceCurve, 20, 5, 20}, {ConstantCurvature, 0.9, 2, 1.5},
      {ConstantTorsion, 0.9, 4, 2},  {Viviani_Parametric, 0.7, 0.7, 4}, {SolidBody, 1, 1, 1},
      {Genus2Knot, 1, 3, 5},         {CinquefoilKnot, 1, 3, 5},     {UserCurvatureAndTorsionSpaceCurve, 1, 3, 5},
  };
  HH = 2;
  for (const Case& c : cases) {
    TheSpaceCurve = static_cast<std::int16_t>(c.curve);
    WantsToSeeTorus = true;
    FrameScale = FrameSize = AngularVelocitySize = -1;
    AdaptScalesToSpecialCases();
    EXPECT_DOUBLE_EQ(FrameScale, 1.001 * 2 * c.scaleFactor) << c.curve;
    EXPECT_DOUBLE_EQ(FrameSize, c.size) << c.curve;
    EXPECT_DOUBLE_EQ(AngularVelocitySize, c.angular) << c.curve;
    EXPECT_EQ(WantsToSeeTorus, c.curve != TorusKnot) << c.curve;
  }
  // The spherical curves scale the angular velocity by the first point.
  TheSpaceCurve = Loxodrome;
  AA = 0.3;
  TMin = -1;
  TMax = 1;
  AdaptScalesToSpecialCases();
  EXPECT_DOUBLE_EQ(FrameScale, 1.001 * 2 * 0.1);
  EXPECT_DOUBLE_EQ(AngularVelocitySize, Norm(XYZCoord(0)));
  // The user's curves by their kind.
  TheSpaceCurve = UserParametricSpaceCurve;
  for (const auto& [kind, factor] : {std::pair{CartesianUserSpaceCurveType, 20.0}, std::pair{PolarUserSpaceCurveType, 0.25},
                                     std::pair{CylinderUserSpaceCurveType, 1.0}}) {
    UserSpaceCurveType = static_cast<std::int16_t>(kind);
    AdaptScalesToSpecialCases();
    EXPECT_DOUBLE_EQ(FrameScale, 1.001 * 2 * factor) << kind;
    EXPECT_DOUBLE_EQ(FrameSize, kind == CylinderUserSpaceCurveType ? 3 : 15) << kind;
  }
  // The Frenet decoration sets its two sizes and nothing else.
  TheSpaceCurveDeco = 13;
  TheSpaceCurve = TorusKnot;
  WantsToSeeTorus = true;
  FrameScale = 7;
  FrameSize = AngularVelocitySize = 9;
  AdaptScalesToSpecialCases();
  EXPECT_EQ(FrameScale, 7);
  EXPECT_EQ(FrameSize, 1);
  EXPECT_EQ(AngularVelocitySize, 1);
  EXPECT_TRUE(WantsToSeeTorus);
}

}  // namespace
