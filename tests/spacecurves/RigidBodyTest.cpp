// The free rigid box: checking its parameters, Euler's equations for its
// momentum, the range of one turn and the dotted pictures on the sphere.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SpaceCurveFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "spacecurves/SpaceCurveConstructions.h"

namespace {

class RigidBody : public SpaceCurveFixture {
 protected:
  void SetUp() override {
    SpaceCurveFixture::SetUp();
    TheSpaceCurve = SolidBody;
  }
  static void Body(double a, double b, double c, double d, double e, double f) {
    AA = a, BB = b, CC = c, DD = d, EE = e, FF = f;
    ValidateSolidBodyParameters();
  }
  static double Energy(const vector& M) { return M.X * M.X / DA + M.Y * M.Y / DB + M.Z * M.Z / DC; }
};

const std::string kNegative = "The edge lengths aa, bb, cc should not be negative";
const std::string kZero = "At most one edge length aa, bb or cc can be zero";
const std::string kReordered = "The edge lengths aa, bb, cc have been reordered, by size";
const std::string kScaled = "The edge lengths aa, bb, cc were scaled to maximum = 1";
const std::string kMomentum = "The initial conditions were scaled to |(dd,ee,ff)| = 1";

struct ValidationCase {
  double in[6];
  double out[6];
  std::vector<std::string> messages;
};

TEST_F(RigidBody, ValidationTable) {
  const ValidationCase cases[] = {
      {{1, 2, 3, 0.6, 0, 0.8}, {1, 2.0 / 3, 1.0 / 3, 0.8, 0, 0.6}, {kReordered, kScaled}},
      {{-2, 1, 0.5, 1, 0, 0}, {1, 0.5, 0.25, 1, 0, 0}, {kNegative, kScaled}},
      {{0, 0, 5, 0, 0, 1}, {1, 0.02, 0.02, 1, 0, 0}, {kZero, kReordered, kScaled}},
      {{1.05, 0.5, 0.2, 0.95, 0, 0}, {1.05, 0.5, 0.2, 0.95, 0, 0}, {}},
      {{1, 0.5, 0.2, 0, 3, 4}, {1, 0.5, 0.2, 0, 0.6, 0.8}, {kMomentum}},
      // No momentum at all: a turn about the first axis.
      {{1, 0.5, 0.2, 0, 0, 0}, {1, 0.5, 0.2, 1, 0, 0}, {kMomentum}},
      // A cube keeps its edges.
      {{1, 1, 1, 0, 1, 0}, {1, 1, 1, 0, 1, 0}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in[0] << " " << c.in[1] << " " << c.in[2]);
    Messages().clear();
    Body(c.in[0], c.in[1], c.in[2], c.in[3], c.in[4], c.in[5]);
    const double got[6] = {AA, BB, CC, DD, EE, FF};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], c.out[k], 1e-12) << k;
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_DOUBLE_EQ(DA, BB * BB + CC * CC);
    EXPECT_DOUBLE_EQ(DC, AA * AA + BB * BB);
    EXPECT_NEAR(AngMom, std::sqrt(DD * DD + EE * EE + FF * FF), 1e-15);
    // A second run changes nothing and says nothing.
    Messages().clear();
    ValidateSolidBodyParameters();
    const double again[6] = {AA, BB, CC, DD, EE, FF};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(again[k], got[k]) << k;
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(RigidBody, PrincipalAxesAreFixedAndTheMotionKeepsItsInvariants) {
  Body(1, 0.6, 0.3, 0, 0, 1);
  for (const vector axis : {vector{1, 0, 0}, vector{0, 1, 0}, vector{0, 0, 1}}) {
    const vector next = GetNextEulerPoint(0.7, axis);
    EXPECT_EQ(next.X, axis.X);
    EXPECT_EQ(next.Y, axis.Y);
    EXPECT_EQ(next.Z, axis.Z);
  }
  // The integrated momentum keeps |L|^2 and the energy along the whole curve.
  Body(1, 0.6, 0.3, 0.3, 0.2, std::sqrt(1 - 0.13));
  TMin = 0;
  TMax = 60;
  TResolution = 1000;
  CreateAngularMomentumEulerCurve();
  const vector M0 = (*MomentumCurve)[1];
  double moved = 0;
  for (int i = 2; i <= TResolution; ++i) {
    const vector& M = (*MomentumCurve)[i];
    ASSERT_NEAR(NormSquare(M), 1, 1e-4) << i;
    ASSERT_NEAR(Energy(M), Energy(M0), 1e-4) << i;
    moved = std::max(moved, Distance3D(M, M0));
  }
  EXPECT_GT(moved, 0.5);
}

// The range is set so that the momentum travels about one great circle's
// length (at most 200, at least 40), unless its path over the given range is
// one to two great circles long already. A box with edges 1, 1, c spins
// about its square axis: the momentum M = (sin q, 0, cos q) runs round a
// circle of radius sin q at the rate nu = cos q |1/2 - 1/(1 + c^2)|, period
// P = 2 pi / nu. Its first step of dt is a chord 2 sin q sin(nu dt / 2), and
// 400 such chords span 400 sin q sin(nu dt / 2) / pi great circles. A range
// too short or too long becomes range / (0.9 times that number): for short
// steps P 399 / (0.9 sin q 400), the values below worked out from it.
TEST_F(RigidBody, RangeIsAdjustedToAboutOneTurn) {
  TResolution = 400;
  // A steady rotation cannot move: the longest range.
  Body(1, 0.6, 0.3, 1, 0, 0);
  TMin = 0;
  TMax = 10;
  CreateAngularMomentumEulerCurve();
  EXPECT_EQ(TMax, 200);
  struct Case {
    double c, cosQ, tMax, adjusted;
  } cases[] = {
      // c = 0.5, cos q = 0.8: nu = 0.24, P = 26.180, P 399 / (0.54 400) = 48.360.
      {0.5, 0.8, 10, 48.360},
      {0.5, 0.8, 1, 48.360},
      {0.5, 0.8, 60, 60},       // 1.38 great circles: kept
      {0.5, 0.8, 300, 48.426},  // 6.88 great circles; the chord of 0.18 rad is a little shorter than its arc
      // c = 0.1: nu = 0.392, P = 16.03, 29.6 raised to the least range.
      {0.1, 0.8, 10, 40},
      // cos q = 0.1: nu = 0.03, P = 209.4, 233.3 lowered to the longest range.
      {0.5, 0.1, 10, 200},
  };
  for (const Case& k : cases) {
    Body(1, 1, k.c, std::sqrt(1 - k.cosQ * k.cosQ), 0, k.cosQ);
    ASSERT_EQ(DA, 1 + k.c * k.c);
    TMin = 0;
    TMax = k.tMax;
    CreateAngularMomentumEulerCurve();
    EXPECT_NEAR(TMax, k.adjusted, 0.005) << k.c << " " << k.cosQ << " " << k.tMax;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RigidBody, PolhodePictureLayout) {
  Body(1, 0.6, 0.3, 0.3, 0.2, std::sqrt(1 - 0.13));
  CreatePolhodesOnSphere(0);
  const int n = NumberOfPointsInStoredSurface3;
  ASSERT_GT(n, 1440 + 40);
  ASSERT_LE(n, 48000);
  EXPECT_EQ((n - 1440) % 2, 0);
  for (int k = 1; k <= n; ++k) ASSERT_NEAR(Norm((*StoredSurface3)[k]), AngMom, 1e-3) << k;
  // The separatrix circles pass through the middle axis.
  EXPECT_NEAR(Distance3D((*StoredSurface3)[180], vector{0, AngMom, 0}), 0, 1e-9);
  EXPECT_NEAR(Distance3D((*StoredSurface3)[900], vector{0, AngMom, 0}), 0, 1e-9);
  for (int k = 1442; k <= n; k += 2) {
    const vector& a = (*StoredSurface3)[k - 1];
    const vector& b = (*StoredSurface3)[k];
    ASSERT_TRUE(a.X == -b.X && a.Y == -b.Y && a.Z == -b.Z) << k;
  }
  // bb = cc: the first family collapses onto (0, 0, L).
  Body(1, 0.5, 0.5, 0.6, 0, 0.8);
  CreatePolhodesOnSphere(0);
  for (int k = 1441; k <= 1441 + 2 * 2000; k += 2)
    ASSERT_NEAR(Distance3D((*StoredSurface3)[k], vector{0, 0, AngMom}), 0, 1e-12) << k;
}

TEST_F(RigidBody, EllipsePictureRestoresItsParameters) {
  TheSpaceCurve = Spherical_Ellipse;
  AA = 1.1;
  BB = 0.9;
  TMin = 0;
  TMax = 6.2831853071796;
  CreateEllipsesOnSphere(0);
  EXPECT_EQ(NumberOfPointsInStoredSurface3, 21548);
  EXPECT_EQ(AA, 1.1);
  EXPECT_EQ(BB, 0.9);
  std::vector<vector> last((*StoredSurface3).begin() + 19548, (*StoredSurface3).begin() + 21548);
  for (int k = 19249; k <= 19548; ++k) ASSERT_NEAR((*StoredSurface3)[k].Y, 0, 1e-15);
  CreateEllipsesOnSphere(0);
  for (int k = 0; k < 2000; ++k) ASSERT_TRUE(last[k] == (*StoredSurface3)[19549 + k]) << k;
}

}  // namespace

// ---- tube, strip and developable settings ----
#include "spacecurves/SpaceCurveServices.h"

namespace {

struct TubeCase {
  const char* name;
  bool tube, developable, strip;
  int surface;
  std::int16_t style;
  int factor;
};

// The settings these tests change, given back when they end: a program
// started later in the same process would otherwise find a tube chosen.
struct KeptTubeSettings {
  bool tube = WantsTubeDisplay, developable = WantsTangentDevelopableDisplay, strip = WantsStripDisplay;
  bool twoSided = WantsTwoSidedColoring, filmStrip = FilmStripCreated, gridLines = WantsGridLines;
  bool useOrientation = UseOrientation;
  std::int16_t surface = TheSurface, style = DisplayStyle, coloration = SurfaceColorationOption;
  std::int16_t orientation = TheOrientation, factor = ResolutionFactor;
  SurfaceType type = TheSurfaceType, originalType = TheOriginalSurfaceType;
  double tMin = TMin, tMax = TMax, vMin = VMin, vMax = VMax, ii = II;
  ~KeptTubeSettings() {
    WantsTubeDisplay = tube, WantsTangentDevelopableDisplay = developable, WantsStripDisplay = strip;
    WantsTwoSidedColoring = twoSided, FilmStripCreated = filmStrip, WantsGridLines = gridLines;
    UseOrientation = useOrientation;
    TheSurface = surface, DisplayStyle = style, SurfaceColorationOption = coloration;
    TheOrientation = orientation, ResolutionFactor = factor;
    TheSurfaceType = type, TheOriginalSurfaceType = originalType;
    TMin = tMin, TMax = tMax, VMin = vMin, VMax = vMax, II = ii;
  }
};

TEST(TubeSettings, ChoiceOfSurfaceAndCommonSettings) {
  const KeptTubeSettings kept;
  const TubeCase cases[] = {
      {"tube", true, false, false, TubeSurface, 5, 1},
      {"tube wins over developable", true, true, false, TubeSurface, 5, 1},
      {"strips", true, false, true, TubeSurface, 5, 2},
      {"developable", false, true, false, TangentDevelopableSurface, 2, 1},
      {"neither", false, false, false, 1234, 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WantsTubeDisplay = c.tube;
    WantsTangentDevelopableDisplay = c.developable;
    WantsStripDisplay = c.strip;
    WantsTwoSidedColoring = false;
    TheSurface = 1234;
    DisplayStyle = 5;
    FilmStripCreated = true;
    WantsGridLines = false;
    SurfaceColorationOption = 0;
    TMin = -2;
    TMax = 7;
    II = -0.5;
    PrepareToDrawTube();
    EXPECT_EQ(TheSurface, c.surface);
    EXPECT_EQ(DisplayStyle, c.style);
    EXPECT_EQ(ResolutionFactor, c.factor);
    EXPECT_EQ(TheSurfaceType, TubeType);
    EXPECT_EQ(TheOriginalSurfaceType, TubeType);
    EXPECT_FALSE(FilmStripCreated);
    EXPECT_TRUE(WantsGridLines);
    EXPECT_TRUE(UseOrientation);
    EXPECT_EQ(TheOrientation, 1);
    EXPECT_EQ(SurfaceColorationOption, 4);
    EXPECT_EQ(VMin, -2);
    EXPECT_EQ(VMax, 7);
    EXPECT_EQ(II, 1e-06);
  }
  // Two-sided colouring keeps the colour option; a positive radius stays.
  WantsTwoSidedColoring = true;
  SurfaceColorationOption = 1;
  II = 0.25;
  PrepareToDrawTube();
  EXPECT_EQ(SurfaceColorationOption, 1);
  EXPECT_EQ(II, 0.25);
}

}  // namespace
