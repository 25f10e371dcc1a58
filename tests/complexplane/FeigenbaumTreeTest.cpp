// The Feigenbaum cloud (16 rows of TResolution columns across the mu range,
// three steps in the single frame), the morph ends it leaves, its later
// iterations, and the density view's orbits and histogram, including a
// window that no orbit value reaches.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "complexplane/FeigenbaumTree.h"
#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Colors.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Str255.h"

namespace {

class FeigenbaumCloud : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    TheFractal = kCmdFractalsFeigenbaumTree;
    TResolution = 1024;
    BB = 0.25;
    CC = 1.0;
    EE = 30;
    FF = 10;
    GG = 1.0;
    HH = 1.0;
    II = 0;
    TheBackground = BlackBackground;
    DensityFrameMicroseconds = 0;
    DrawingMicrosecondDelay = 0;
  }
  void TearDown() override {
    DestroyFeigenbaum();
    DensityFrameMicroseconds = 200000;
    TheBackground = WhiteBackground;
    ProgramTest::TearDown();
  }
  static gui::Snapshot Pane() {
    gui::PumpEvents();
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  }
};

TEST_F(FeigenbaumCloud, SingleFrameBuildsSixteenRowsAcrossTheRangeAndSetsTheMorphEnds) {
  AA = 0.7;
  ShowMovingFeigenbaum(BB, CC, true, 0);
  ASSERT_NE(Feigenbaum, nullptr);
  EXPECT_EQ(FeigenbaumCloudPoints(), 16384);
  EXPECT_EQ(OX, ScreenWidth / 2);
  EXPECT_EQ(OY, ScreenHeight / 2);
  EXPECT_EQ(AA, 0.25);
  EXPECT_EQ(AA0, 0.25);
  EXPECT_EQ(AA1, 1.0);
  EXPECT_EQ(BB0, 0.25);
  EXPECT_EQ(BB1, 0.25);
  EXPECT_EQ(CC0, 1.0);
  EXPECT_EQ(CC1, 1.0);
  EXPECT_DOUBLE_EQ(XScaleFactor, static_cast<double>(ScreenWidth) / ScreenHeight / 0.75);
  EXPECT_DOUBLE_EQ(XCenter, 1.25 * XScaleFactor * 0.5);
  EXPECT_EQ(YCenter, 0.5);
  const FractalCurve& c = *Feigenbaum;
  // Rows outside, columns inside: point (K - 1) 1024 + J.
  for (std::int32_t K : {1, 9, 16}) {
    const std::int32_t first = (K - 1) * 1024 + 1, last = K * 1024;
    EXPECT_DOUBLE_EQ(c[first].Re, 0.25 * XScaleFactor) << K;
    EXPECT_NEAR(c[last].Re, 1.0 * XScaleFactor, 1e-12) << K;
    // Three steps from the row's start height K/16 - 1/64.
    for (std::int32_t J : {first, first + 500, last}) {
      double y = K * 0.0625 - 0.015625;
      const double mu = c[J].Re / XScaleFactor;
      for (int s = 0; s < 3; ++s) y = LogisticMap(mu, y);
      EXPECT_DOUBLE_EQ(c[J].Im, y) << J;
    }
  }
  // Ink across the range.
  const gui::Snapshot s = Pane();
  EXPECT_GT(s.BoundsOfDifferent(gui::kBlack).Width(), ScreenWidth / 2);
}

// The morph ends follow the range [bb, cc] from drawing to drawing while
// they are the ones the tree set; ends set otherwise (typed into the
// morphing dialog) stay, until the cloud is freed as the next choice frees it.
TEST_F(FeigenbaumCloud, TheMorphEndsFollowTheRangeUnlessSetOtherwise) {
  ShowMovingFeigenbaum(BB, CC, true, 0);
  BB = 0.5;
  CC = 0.75;
  ShowMovingFeigenbaum(BB, CC, true, 0);
  EXPECT_EQ(AA0, 0.5);
  EXPECT_EQ(AA1, 0.75);
  EXPECT_EQ(BB1, 0.5);
  EXPECT_EQ(CC0, 0.75);
  AA0 = 0.3125;
  BB = 0.375;
  ShowMovingFeigenbaum(BB, CC, true, 0);
  EXPECT_EQ(AA, 0.375) << "aa is the range's start after every drawing";
  EXPECT_EQ(AA0, 0.3125) << "the typed start stays";
  EXPECT_EQ(BB0, 0.5) << "the other ends stay with it";
  DestroyFeigenbaum();
  ShowMovingFeigenbaum(BB, CC, true, 0);
  EXPECT_EQ(AA0, 0.375);
  EXPECT_EQ(BB0, 0.375);
}

TEST(FeigenbaumFrames, TheDefaultsDrawOnTheSquareRootScheduleAndEndOnOneScreen) {
  std::vector<std::int32_t> drawn, fresh;
  std::int32_t K = 0;
  for (std::int32_t J = 1; J <= 319; ++J) {
    const FeigenbaumFrame f = NextFeigenbaumFrame(J, 319, 160, false, K);
    if (f.Drawn) drawn.push_back(J);
    if (f.Drawn && f.NewScreen) fresh.push_back(J);
  }
  std::vector<std::int32_t> expectedDrawn, expectedFresh;
  for (std::int32_t J = 1; J <= 19; ++J) expectedDrawn.push_back(J);
  for (std::int32_t J = 57; J <= 72; ++J) expectedDrawn.push_back(J);
  for (std::int32_t J = 241; J <= 272; ++J) expectedDrawn.push_back(J);
  for (std::int32_t J = 298; J <= 319; ++J) expectedDrawn.push_back(J);
  EXPECT_EQ(drawn, expectedDrawn);
  for (std::int32_t J : expectedDrawn)
    if (J <= 72) expectedFresh.push_back(J);
  expectedFresh.insert(expectedFresh.end(), {249, 271, 298});
  EXPECT_EQ(fresh, expectedFresh);
  // Delete held: only the last 22 steps, on one screen.
  drawn.clear();
  K = 0;
  for (std::int32_t J = 1; J <= 319; ++J)
    if (NextFeigenbaumFrame(J, 319, 160, true, K).Drawn) drawn.push_back(J);
  ASSERT_EQ(drawn.size(), 22u);
  EXPECT_EQ(drawn.front(), 298);
}

TEST_F(FeigenbaumCloud, UserIterationRowsSpanIiAboutHh) {
  TheFractal = kCmdFractalsUserDefinedFeigenbaumIteration;
  InitializeExpressionEvaluation();
  std::int16_t pos = -1;
  Str255 message;
  CreateRealExpTreeFromString(gExpRealUser2, "y", pos, message);  // the identity keeps the start heights
  ASSERT_EQ(pos, -1);
  II = 0.5;
  HH = 2;
  ShowMovingFeigenbaum(BB, CC, true, 0);
  const FractalCurve& c = *Feigenbaum;
  for (std::int32_t K = 1; K <= 16; ++K) EXPECT_DOUBLE_EQ(c[(K - 1) * 1024 + 7].Im, (K * 0.0625 - 0.125) * 0.5 + 2);
}

// The user iteration's defaults (mu from 0.1 to 12 stretched gg = 12 times,
// rows from hh = 1 over ii = 0.5) are made for its scale 0.3: its whole
// range lies across the pane and its rows, as they start and three steps of
// the default map later, within it. (At the tree's scale the pane would show
// a twelfth of the range, and those steps above it.)
TEST_F(FeigenbaumCloud, TheUserIterationsRangeAndRowsLieInThePane) {
  TheFractal = kCmdFractalsUserDefinedFeigenbaumIteration;
  InitializeExpressionEvaluation();
  std::int16_t pos = -1;
  Str255 message;
  CreateRealExpTreeFromString(gExpRealUser2, "y - ((y*y - 3)^2 + 3*aa)/(4*y^3 - 12*y)", pos, message);
  ASSERT_EQ(pos, -1);
  BB = 0.1;
  CC = 12;
  GG = 12;
  HH = 1;
  II = 0.5;
  ShowMovingFeigenbaum(BB, CC, true, 0);
  const FractalCurve& c = *Feigenbaum;
  const int left = R(c[1].Re - XCenter), right = R(c[1024].Re - XCenter);
  EXPECT_GE(left, 0);
  EXPECT_LT(right, ScreenWidth);
  EXPECT_GT(right - left, ScreenWidth * 3 / 4) << "the range spans most of the pane";
  for (double start : {1 - 0.0625 * 0.5, 1 + 0.875 * 0.5}) {
    const int row = D(start - YCenter);
    EXPECT_TRUE(row >= 0 && row < ScreenHeight) << "the row starting at " << start << " lies outside the pane";
  }
  long inPane = 0;
  for (std::int32_t k = 1; k <= FeigenbaumCloudPoints(); ++k) {
    const int row = D(c[k].Im - YCenter), column = R(c[k].Re - XCenter);
    if (row >= 0 && row < ScreenHeight && column >= 0 && column < ScreenWidth) ++inPane;
  }
  EXPECT_GT(inPane, FeigenbaumCloudPoints() / 2) << "the cloud three steps in left the pane";
}

// A drag moves the origin or changes the scale; the tree's drawing puts both
// back, so the move is taken into the mu range: every mu stays in the pane
// column the moved view gave it. Heights do not move, and a range the tree
// cannot show is not taken.
TEST_F(FeigenbaumCloud, AMovedOrScaledViewBecomesTheMuRangeAndKeepsEveryMuInItsColumn) {
  const std::int16_t savedCategory = TheCategory;
  TheCategory = FractalCategory;
  struct Case {
    const char* what;
    int dx, dy;
    double scale;     // the view's scale over the tree's own
    bool rangeMoves;  // false: the range stays as it was
    double first = 0.25, last = 1.0;
  };
  const Case cases[] = {
      {"no move", 0, 0, 1, false},
      {"pan right", 100, 0, 1, true},
      {"pan left and up", -37, -20, 1, true},
      {"zoom in", 0, 0, 2, true},
      {"zoom out, panned", 55, 0, 0.4, true},
      {"only up", 0, -40, 1, false},
      {"narrower than the narrowest range", 0, 0, 4, false, 0.5, 0.5 + 2e-8},
      {"beyond a million", 0, 0, 0.5, false, -9e5, 9e5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BB = c.first;
    CC = c.last;
    BB_String = "1/4";
    CC_String = "1";
    ShowMovingFeigenbaum(BB, CC, true, 0);
    const std::int32_t treeScale = Graphic_Scale;
    OX = static_cast<std::int16_t>(OX + c.dx);
    OY = static_cast<std::int16_t>(OY + c.dy);
    Graphic_Scale = static_cast<std::int32_t>(treeScale * c.scale);
    auto column = [](double mu) { return OX + (mu * XScaleFactor - XCenter) * Graphic_Scale; };
    const double mus[] = {0.3, 0.62, 0.95};  // in the moving cases' range
    std::vector<double> before;
    for (double mu : mus) before.push_back(column(mu));
    TakeFeigenbaumRangeFromView();
    EXPECT_EQ(OX, ScreenWidth / 2);
    EXPECT_EQ(OY, ScreenHeight / 2);
    EXPECT_EQ(Graphic_Scale, treeScale);
    if (!c.rangeMoves) {
      EXPECT_EQ(BB, c.first);
      EXPECT_EQ(CC, c.last);
      EXPECT_EQ(BB_String.ToStdString(), "1/4");
      continue;
    }
    EXPECT_NE(BB, 0.25);
    // The texts denote the new ends, which lie on the settings file's
    // 10-decimal grid.
    EXPECT_NEAR(RealValueOf(BB_String.View()), BB, 1e-13);
    EXPECT_NEAR(RealValueOf(CC_String.View()), CC, 1e-13);
    EXPECT_EQ(BB, std::round(BB * 1e10) / 1e10);
    ShowMovingFeigenbaum(BB, CC, true, 0);
    for (std::size_t k = 0; k < before.size(); ++k) EXPECT_NEAR(column(mus[k]), before[k], 1e-3) << mus[k];
  }
  // Another object keeps the view the mouse gave it.
  TheFractal = kCmdFractalsMandelbrotSet;
  OX = 123;
  BB = 0.25;
  TakeFeigenbaumRangeFromView();
  EXPECT_EQ(OX, 123);
  EXPECT_EQ(BB, 0.25);
  TheCategory = savedCategory;
}

// The mouse zoom's steps as its loop makes them: each adds its pixels to the
// scale the zoom goes on from.
void MouseZoom(const std::vector<int>& steps) {
  StartFeigenbaumZoom();
  for (int c : steps) {
    Graphic_Scale = FeigenbaumZoomScale() + c;
    TakeFeigenbaumRangeFromZoom();
  }
}

// The mouse zoom narrows the range by the tree's scale over the scale the
// zoom reached, and goes on from that scale in the next zoom while the tree
// shows the range the zoom left: a zoom back out by the same pixels, in
// other steps, brings back the range as it was written. A range moved
// otherwise starts the next zoom afresh from itself.
TEST_F(FeigenbaumCloud, TheMouseZoomGoesOnFromTheScaleItReachedWhileTheTreeShowsTheRangeItLeft) {
  const std::int16_t savedCategory = TheCategory;
  TheCategory = FractalCategory;
  BB_String = "1/4";
  CC_String = "1";
  ShowMovingFeigenbaum(BB, CC, true, 0);
  const double scale = Graphic_Scale;
  MouseZoom({12, 18});
  EXPECT_NEAR(CC - BB, 0.75 * scale / (scale + 30), 1e-9);
  EXPECT_NEAR(BB + CC, 1.25, 1e-9);
  EXPECT_EQ(Graphic_Scale, scale) << "the tree's own scale was not set back";
  MouseZoom({-5});
  MouseZoom({-25});
  EXPECT_EQ(BB, 0.25);
  EXPECT_EQ(CC, 1.0);
  EXPECT_EQ(BB_String.ToStdString(), "1/4");
  EXPECT_EQ(CC_String.ToStdString(), "1");

  // Zoomed in, then panned by a drag: the next zoom out widens the panned
  // range about its own middle.
  MouseZoom({30});
  OX = static_cast<std::int16_t>(OX + 40);
  TakeFeigenbaumRangeFromView();
  const double middle = (BB + CC) / 2, width = CC - BB;
  MouseZoom({-30});
  EXPECT_NEAR((BB + CC) / 2, middle, 1e-9) << "the zoom took the range from the one before the pan";
  EXPECT_NEAR(CC - BB, width * scale / (scale - 30), 1e-9);
  TheCategory = savedCategory;
}

TEST_F(FeigenbaumCloud, LaterIterationsContinueTheCloud) {
  ShowMovingFeigenbaum(BB, CC, true, 0);
  const double before = (*Feigenbaum)[16384].Im;
  ShowLaterIterations(false);
  double y = before;
  for (int s = 0; s < 17; ++s) y = LogisticMap(1.0, y);
  EXPECT_NEAR((*Feigenbaum)[16384].Im, y, 1e-12);
}

TEST_F(FeigenbaumCloud, DensityOrbitsAndHistogram) {
  ShowMovingFeigenbaum(BB, CC, true, 0);
  const std::int32_t quarter = MyRound(ScreenHeight * 0.25);
  IterateXArray[quarter + 1] = -77;
  ShowDensityAtAA(0.9, 1);
  EXPECT_EQ(AA, 0.9);
  // Selector 1: a quarter of the height in orbits, 512 steps across bb .. cc.
  EXPECT_NEAR(IterateXArray[quarter], CC * XScaleFactor, 1e-9);
  EXPECT_EQ(IterateXArray[quarter + 1], -77) << "no more orbits than a quarter of the height";
  long hits = 0;
  for (std::int32_t J = 1; J <= MaxDensityOrbits; ++J) hits += OnlyArray[J];
  EXPECT_GT(hits, 0);
  EXPECT_LE(hits, 512L * quarter);

  // Selector 2 at mu = 1: every value stays in [0, 1], inside the window:
  // (height - 1) orbits of 4096 steps, nearly all counted.
  ShowDensityAtAA(1.0, 2);
  hits = 0;
  for (std::int32_t J = 1; J <= MaxDensityOrbits; ++J) hits += OnlyArray[J];
  const long steps = 4096L * (ScreenHeight - 1);
  EXPECT_GT(hits, steps * 3 / 4);
  EXPECT_LE(hits, steps);
  // The bars: the longest reaches 98 % of the width, in the lighter grey.
  const gui::Snapshot s = Pane();
  int barPixels = 0;
  for (int y = 0; y < ScreenHeight; ++y) barPixels += s.At(ScreenWidth / 4, y) != s.At(ScreenWidth - 3, y);
  EXPECT_GT(barPixels, 0);
}

TEST_F(FeigenbaumCloud, DensityWithNoValueInTheWindowDrawsNoBars) {
  ShowMovingFeigenbaum(BB, CC, true, 0);
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  CopyScreenToSecondOffscreenWorld();
  YCenter = 1000;  // the window shows heights far above every orbit
  ShowDensityAtAA(1.0, 2);
  for (std::int32_t J = 1; J <= ScreenHeight - 1; ++J) ASSERT_EQ(OnlyArray[J], 0) << J;
  const gui::Snapshot s = Pane();
  // Only the vertical line at mu: no horizontal bars from the left edge.
  long ink = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 2; x < 40; ++x) ink += s.At(x, y) != gui::kBlack;
  EXPECT_EQ(ink, 0);
}

}  // namespace
