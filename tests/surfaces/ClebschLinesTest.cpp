// The 27 Clebsch lines drawn into a recording port: whole chords and the
// pieces a stand-in visibility test leaves, their pen, and the stereo pair.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/Projection.h"
#include "render/RecordingPortFixture.h"
#include "surfaces/ClebschLines.h"

namespace {

class ClebschLinesTest : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    CreateMyColors();
    FocalLengthMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(10.0);
    // Parallel view along +y: (x, z) lands on pixel (400 + 100 x, 300 - 100 z).
    LookTowardsOriginFrom(0, -10, 0);
    TheProjection = Orthographic;
    ClipDistance = 1;
    TheCategory = SurfaceCategory;
    TheCategory_Is_3D = true;
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    DrawingMicrosecondDelay = 0;
    AA = 1;
    ORB = 1.5;
    InitializeClebschArray();
    saved_ = ClebschLinePointIsVisible;
  }
  void TearDown() override {
    ClebschLinePointIsVisible = saved_;
    WantsAnaglyphStereo = WantsCrossEyedStereo = false;
    RecordingPortTest::TearDown();
  }
  static std::vector<long> Numbers(const std::string& line) {
    std::vector<long> out;
    const char* p = line.c_str();
    while (*p != '\0' && *p != ' ') ++p;
    while (*p != '\0') out.push_back(std::strtol(p, const_cast<char**>(&p), 10));
    return out;
  }
  std::string Red() const {
    return "ForeColor " + std::to_string(MyRed.Red) + " " + std::to_string(MyRed.Green) + " " +
           std::to_string(MyRed.Blue);
  }
  // Drawn line pieces of positive length (MoveTo then LineTo elsewhere).
  std::vector<std::pair<std::vector<long>, std::vector<long>>> Pieces() const {
    std::vector<std::pair<std::vector<long>, std::vector<long>>> out;
    std::vector<long> from;
    for (const std::string& l : port_.Log) {
      if (l.rfind("MoveTo", 0) == 0) from = Numbers(l);
      if (l.rfind("LineTo", 0) == 0) {
        const std::vector<long> to = Numbers(l);
        if (to != from) out.push_back({from, to});
      }
    }
    return out;
  }
  ClebschPointVisibilityTest saved_ = nullptr;
};

bool VisibleAll(const vector&) { return true; }
bool VisibleNone(const vector&) { return false; }
bool VisibleWhereXIsPositive(const vector& p) { return p.X >= 0; }

// Line 24 at aa 1 is (-t, t, -1/3): x = -t, its pixel column 400 - 100 t.
TEST_F(ClebschLinesTest, UnhiddenPiecesFollowTheVisibilityTest) {
  double t1 = 0, t2 = 0;
  ASSERT_TRUE(GetIntersectionsOfSphereOfRadiusOrbWithClebschLine(24, t1, t2));
  const double h1 = 400 - 100 * t1, h2 = 400 - 100 * t2;
  port_.Log.clear();

  ClebschLinePointIsVisible = VisibleNone;
  DrawUnhiddenSegmentsOfClebschLine(24);
  EXPECT_TRUE(Pieces().empty());

  port_.Log.clear();
  ClebschLinePointIsVisible = VisibleAll;
  DrawUnhiddenSegmentsOfClebschLine(24);
  auto pieces = Pieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_NEAR(pieces[0].first[0], h1, 1.0);
  // The last sample not beyond T2: within one step (about 3 pixels) of it.
  EXPECT_NEAR(pieces[0].second[0], h2, 3.5);
  EXPECT_GE(pieces[0].second[0], std::floor(h2));
  // Drawn in red, then the pen the port had is given back.
  RGBColor before;
  port_.XGetForeColor(before);
  const std::vector<std::string> pens = Lines("ForeColor");
  ASSERT_EQ(pens.size(), 2u);
  EXPECT_EQ(pens[0], Red());
  EXPECT_EQ(Numbers(pens[1]), (std::vector<long>{before.Red, before.Green, before.Blue}));

  // Visible for x >= 0, that is t <= 0: one piece from T1 to the first hidden
  // sample, just past the middle of the chord.
  port_.Log.clear();
  ClebschLinePointIsVisible = VisibleWhereXIsPositive;
  DrawUnhiddenSegmentsOfClebschLine(24);
  pieces = Pieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_NEAR(pieces[0].first[0], h1, 1.0);
  EXPECT_NEAR(pieces[0].second[0], 400, 3.5);
  EXPECT_LE(pieces[0].second[0], 400);
}

TEST_F(ClebschLinesTest, ALineTheSphereMissesOrTouchesIsSkipped) {
  ClebschLinePointIsVisible = VisibleAll;
  // Line 24 passes the origin at distance 1/3: a sphere of that radius only
  // touches it, a smaller one misses it; both end without a piece.
  for (double orb : {1.0 / 3, 0.2}) {
    ORB = orb;
    port_.Log.clear();
    DrawUnhiddenSegmentsOfClebschLine(24);
    EXPECT_TRUE(Pieces().empty()) << orb;
  }
  // With ORB 0.2 the other lines through the sphere are still drawn.
  int withChord = 0;
  for (std::int16_t L = 1; L <= 27; L++) {
    double a = 0, b = 0;
    withChord += GetIntersectionsOfSphereOfRadiusOrbWithClebschLine(L, a, b) && b > a;
  }
  ASSERT_GT(withChord, 0);
  ASSERT_LT(withChord, 27);
  port_.Log.clear();
  DrawUnhiddenClebschLines();
  EXPECT_EQ(static_cast<int>(Pieces().size()), withChord);
}

TEST_F(ClebschLinesTest, WholeChordsUseRedOutsideAnaglyphAndTheAnaglyphPenInIt) {
  int withChord = 0;
  for (std::int16_t L = 1; L <= 27; L++) {
    double a = 0, b = 0;
    withChord += GetIntersectionsOfSphereOfRadiusOrbWithClebschLine(L, a, b);
  }
  EXPECT_EQ(withChord, 27);
  port_.Log.clear();
  DrawClebschLines();
  EXPECT_EQ(static_cast<int>(Lines("LineTo").size()), 27);
  EXPECT_EQ(static_cast<int>(Lines(Red()).size()), 27);
  WantsAnaglyphStereo = true;
  port_.Log.clear();
  DrawClebschLines();
  EXPECT_EQ(static_cast<int>(Lines("LineTo").size()), 27);
  EXPECT_TRUE(Lines("ForeColor").empty());
}

TEST_F(ClebschLinesTest, CrossEyedPiecesAreDrawnOncePerEyeAndTheViewIsRestored) {
  ClebschLinePointIsVisible = VisibleAll;
  WantsCrossEyedStereo = true;
  CrossEyedStereoTranslation = 120;
  CrossEyedStereoImageSeparationAdjustment = 20;
  EyeSeparation = 5;
  const vector viewPoint = ViewPoint;
  const std::int16_t ox = OX;
  TheEye = 1;
  port_.Log.clear();
  DrawUnhiddenSegmentsOfClebschLine(24);
  const auto pieces = Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  // Right eye first, 100 pixels to the left of the left eye's piece.
  EXPECT_NEAR(pieces[1].first[0] - pieces[0].first[0], 200, 3);
  EXPECT_EQ(OX, ox);
  EXPECT_EQ(ViewPoint.X, viewPoint.X);
  EXPECT_EQ(ViewPoint.Y, viewPoint.Y);
  EXPECT_EQ(ViewPoint.Z, viewPoint.Z);
  EXPECT_EQ(TheEye, 0);
}

}  // namespace
