// Space axes (the clip test, lengths, labels and their sizes) and the ticks
// and digits of the planar axes, read from a recording port.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingPortFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Axes.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/Projection.h"

namespace {

using ::testing::ElementsAre;

// Runs the axis drawing routines against a recording port and compares the logged commands with
// pixel positions worked out by hand. The routines take no arguments, so both fixtures describe
// the scene through globals in SetUp: a parallel camera for the space axes, a pane size and scale
// for the planar ticks. Tests then read the log by command text or parse it into line segments.
// Because the log accumulates, it is cleared between two draws in one test.
class SpaceAxes : public RecordingPortTest {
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
    VisibleAxes = true;
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    WantsImageOnRiemannSphere = false;
    TheODE = 0;
  }
  void TearDown() override {
    TheCategory = SurfaceCategory;
    RecordingPortTest::TearDown();
  }
};

TEST_F(SpaceAxes, ThreeLabelledAxesFromTheOrigin) {
  DrawSpaceAxes();
  // Each LineTo is the projected end of one axis. The y axis runs along the view, so its end falls
  // on the origin's pixel, 400 300.
  EXPECT_THAT(Lines("LineTo"), ElementsAre("LineTo 500 300", "LineTo 400 300", "LineTo 400 200"));
  EXPECT_THAT(Lines("DrawString"), ElementsAre("DrawString x", "DrawString y", "DrawString z"));
  EXPECT_THAT(Lines("TextFont"), ::testing::Each(std::string("TextFont Times")));
  EXPECT_THAT(Lines("TextMode"), ::testing::Each(std::string("TextMode 1")));
  EXPECT_THAT(Lines("TextSize"), ::testing::Each(std::string("TextSize 12")));  // scale 100: above 40 only

  port_.ClearLog();
  TheCategory = WaveCategory;
  DrawSpaceAxes();
  EXPECT_THAT(Lines("DrawString"), ElementsAre("DrawString x", "DrawString t", "DrawString u"));

  port_.ClearLog();
  TheCategory = ODE3D1stOrderCategory;
  TheODE = Lorenz;
  DrawSpaceAxes();
  // The Lorenz axes are 8 units long at scale 100: 400 + 800 = 1200 across, and 300 - 800 = -500
  // upwards, beyond the pane's top edge.
  EXPECT_THAT(Lines("LineTo"), ElementsAre("LineTo 1200 300", "LineTo 400 300", "LineTo 400 -500"));
}

TEST_F(SpaceAxes, NoAxisAtAllWhenOneUnitPointIsBehindTheClipPlane) {
  // Looking down the x axis from x = 3: the point (1, 0, 0) is 2 ahead of the
  // eye, the others about 3.
  LookTowardsOriginFrom(3, 0, 0);
  // At 2.5 only the x unit point, 2 ahead, is too near, yet that one failure suppresses all three
  // axes.
  ClipDistance = 2.5;
  DrawSpaceAxes();
  EXPECT_TRUE(Lines("LineTo").empty());
  // These categories draw their axes under the same clip distance of 2.5, so the unit point test
  // must not apply to them.
  for (int category : {PolyhedraCategory, ODE3D1stOrderCategory, ODE3D2ndOrderCategory}) {
    port_.ClearLog();
    TheCategory = category;
    DrawSpaceAxes();
    EXPECT_EQ(Lines("LineTo").size(), 3u) << category;
  }
  ClipDistance = 1;
  TheCategory = SurfaceCategory;
  port_.ClearLog();
  DrawSpaceAxes();
  EXPECT_EQ(Lines("LineTo").size(), 3u);
}

TEST(AxisLabels, SizeByScale) {
  // The cases sit in pairs on both sides of each threshold: a size holds for scales strictly above
  // 200, 100, 40 and 25, so 200 itself already gets 14.
  const std::pair<int, int> cases[] = {{500, 18}, {201, 18}, {200, 14}, {101, 14}, {100, 12},
                                       {41, 12},  {40, 10},  {26, 10},  {25, 8},   {5, 8}};
  for (auto [scale, size] : cases) EXPECT_EQ(AxisLabelSize(scale), size) << scale;
  const std::pair<double, double> spacings[] = {
      {1.0 / 2000, 0.01}, {1.0 / 500, 0.1}, {1.0 / 64, 0.25}, {1.0 / 30, 0.5}, {1.0 / 10, 1}, {1.0 / 100, 0.25}};
  for (auto [step, sp] : spacings) EXPECT_EQ(TickSpacing(step), sp) << step;
}

class PlanarTicks : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    CreateMyColors();
    ScreenWidth = 800;
    ScreenHeight = 600;
    TheCategory = PlaneCurveCategory;
    ThePlaneCurve = 0;
    WantsTickMarks = true;
    SetScale(64);
  }
  void TearDown() override {
    TheCategory = SurfaceCategory;
    DotSize = 1;
    RecordingPortTest::TearDown();
  }
  // Both globals must change together, since MinStep is the width of one pixel in units: scale 64
  // gives 1/64.
  static void SetScale(int s) {
    Graphic_Scale = s;
    MinStep = 1.0 / s;
  }
  struct Tick {
    int h0, v0, h1, v1;
  };
  // A segment counts only if its LineTo directly follows its MoveTo, which skips the moves that
  // position digits. Writing the bound as k + 1 < size also keeps an empty log from wrapping the
  // unsigned index.
  std::vector<Tick> Ticks() const {
    std::vector<Tick> out;
    const std::vector<std::string>& log = port_.Log;
    for (std::size_t k = 0; k + 1 < log.size(); ++k) {
      Tick t{};
      if (std::sscanf(log[k].c_str(), "MoveTo %d %d", &t.h0, &t.v0) == 2 &&
          std::sscanf(log[k + 1].c_str(), "LineTo %d %d", &t.h1, &t.v1) == 2)
        out.push_back(t);
    }
    return out;
  }
  // The lengths of the x ticks (vertical lines) at pixel column h.
  std::vector<int> XTickLengths(int h) const {
    std::vector<int> out;
    for (const Tick& t : Ticks())
      if (t.h0 == t.h1 && t.h0 == h && t.v0 != t.v1) out.push_back(t.v0 - t.v1);
    return out;
  }
  int Count(bool xAxis, int length) const {
    int n = 0;
    for (const Tick& t : Ticks()) {
      const bool vertical = t.h0 == t.h1;
      // One of the two differences is zero for a horizontal or vertical line, so the sum is its
      // signed length, and abs makes the drawing direction irrelevant.
      if (vertical == xAxis && std::abs((t.h1 - t.h0) + (t.v0 - t.v1)) == length) ++n;
    }
    return n;
  }
};

TEST_F(PlanarTicks, Scale64GivesQuarterTicksLargeOnesAtIntegersAndThreeDigits) {
  DrawTicks();
  EXPECT_THAT(Lines("DrawString"), ElementsAre("DrawString  1", "DrawString  5", "DrawString 10"));
  EXPECT_THAT(XTickLengths(400 + 16), ElementsAre(4));     // x = 0.25
  // An integer position carries two lines, the small tick of 4 pixels and then the large one of 8
  // over it.
  EXPECT_THAT(XTickLengths(400 + 64), ElementsAre(4, 8));  // x = 1
  EXPECT_THAT(XTickLengths(400 - 128), ElementsAre(4, 8));
  // Ticks rise from the axis row; the digits stand below it, 8 pixels left.
  for (const Tick& t : Ticks())
    if (t.h0 == t.h1) { EXPECT_EQ(t.v0, 300); }
  // The digit for x = 1 starts at 400 + 64 - 8 = 456, 16 pixels below the axis row.
  EXPECT_THAT(Lines("MoveTo 456"), ::testing::Contains("MoveTo 456 316"));
  EXPECT_THAT(Lines("TextFont"), ::testing::Each(std::string("TextFont Arial")));
  EXPECT_THAT(Lines("TextSize"), ::testing::Each(std::string("TextSize 12")));
  EXPECT_THAT(Lines("TextMode"), ::testing::Each(std::string("TextMode 0")));
}

TEST_F(PlanarTicks, DigitsBySpacing) {
  struct Case {
    int scale;
    std::vector<std::string> digits;
  };
  const Case cases[] = {
      {2000, {"DrawString  1", "DrawString 0.1", "DrawString 0.01"}},
      {500, {"DrawString  1", "DrawString  5", "DrawString 10", "DrawString 0.1"}},
      {30, {"DrawString  1", "DrawString  5", "DrawString 10"}},
      {10, {"DrawString  1", "DrawString  5", "DrawString 10", "DrawString 50"}},
  };
  for (const Case& c : cases) {
    port_.ClearLog();
    SetScale(c.scale);
    DrawTicks();
    EXPECT_EQ(Lines("DrawString"), c.digits) << c.scale;
  }
}

TEST_F(PlanarTicks, FinestSpacingLargeYTicksReachFiveTimesFarther) {
  SetScale(2000);  // spacing 0.01: n = 41 along x, 31 along y
  DrawTicks();
  // The divisions are integer ones, and the factor 2 covers both sides of the origin: 41 / 10 = 4
  // gives 8 large x ticks, while 31 / 2 = 15 gives 30 along y.
  EXPECT_EQ(Count(true, 8), 2 * (41 / 10));
  EXPECT_EQ(Count(false, 8), 2 * (31 / 2));
  EXPECT_EQ(Count(true, 4), 2 * 41);
  EXPECT_EQ(Count(false, 4), 2 * 31);
  // Spacing 1: large ticks every ten units.
  port_.ClearLog();
  SetScale(10);
  DrawTicks();
  EXPECT_EQ(Count(true, 8), 2 * (81 / 10));
}

TEST_F(PlanarTicks, OffsetByHalfThePenExceptInConformalMapsRedInOneDimensionalODEs) {
  DotSize = 3;
  DrawTicks();
  // Half of pen size 3 is 1 in whole pixels, so column 416 becomes 415 and row 300 becomes 299.
  EXPECT_THAT(XTickLengths(400 + 16 - 1), ElementsAre(4));
  for (const Tick& t : Ticks())
    if (t.h0 == t.h1) { EXPECT_EQ(t.v0, 299); }
  port_.ClearLog();
  TheCategory = ConformalMapCategory;
  DrawTicks();
  EXPECT_THAT(XTickLengths(400 + 16), ElementsAre(4));

  port_.ClearLog();
  TheCategory = ODE1D1stOrderCategory;
  XGPort->XSetForeColor(MyBlue);
  // Drops the blue just set, so that the first ForeColor in the log is the one DrawTicks chose
  // itself.
  port_.ClearLog();
  DrawTicks();
  const std::vector<std::string> fore = Lines("ForeColor");
  ASSERT_FALSE(fore.empty());
  EXPECT_EQ(fore.front(), "ForeColor 65535 0 0");
}

TEST_F(PlanarTicks, PlanarAxesWithTicksButNoneForTheKeplerOrbit) {
  DrawPlanarAxes();
  EXPECT_THAT(Lines("LineTo").front(), "LineTo 13200 300");  // x = 200 at scale 64
  EXPECT_FALSE(Lines("DrawString").empty());
  port_.ClearLog();
  ThePlaneCurve = KeplerOrbit;
  DrawPlanarAxes();
  EXPECT_TRUE(port_.Log.empty());
}

}  // namespace
