// "Constant Curvature" as a new user sees it: the menu item draws a closed
// strand centred in the pane, a preset sent through the command dispatch
// draws a curve that closes on itself, and a Morph through the Animate menu
// keeps every frame closed or ends the strip where the closing is lost.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "dialogs/ActionMenu.h"
#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "render/ObjectDispatcher.h"
#include "render/PainterSort.h"
#include "render/Projection.h"
#include "shell/CommandDispatch.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "spacecurves/SpaceCurveServices.h"
#include "support/FilmRecording.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"

namespace {

constexpr double kPi = 3.1415926535898;
constexpr int kStrip = 32;  // the top strip the menu bar may cover

// The largest distance between P(t) and P(t + one period) at the samples of
// the first period, with the period 2 n pi of the current closing angle.
double ClosingGap() {
  bool found = false;
  double sp = 0;
  const std::int16_t n = CheckBBClosing(found, sp, ClosingCos);
  if (!found) return std::numeric_limits<double>::infinity();
  const double period = 2 * n * kPi;
  double worst = 0;
  for (int k = 0; k <= 20; ++k) {
    const double t = TMin + k * period / 20;
    worst = std::max(worst, Distance3D(XYZCoord(t), XYZCoord(t + period)));
  }
  return worst;
}

std::uint64_t gNow = 0;
std::uint64_t FastClock() { return gNow += 20000; }
std::size_t gFramesDrawn = 0;
double gWorstGap = 0;
double gFirstCC = 0, gLastCC = 0;
void Observe(std::int16_t i) {
  if (i == 1) gFirstCC = CC;
  gLastCC = CC;
  if (!StopAnimationInProgressNow) gWorstGap = std::max(gWorstGap, ClosingGap());
}
void DrainQueue() {
  gdk_display_sync(gdk_display_get_default());
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
}

class ClosedCurvePictures : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    WantsAnaglyphStereo = false;
    TheBackground = WhiteBackground;
    gFramesDrawn = 0;
    gWorstGap = 0;
    // The frame along the curve as after start-up: the Genus 2 knot chooses
    // the parallel frame, which the closed curves' presets keep.
    FrameType = FrenetFrame;
    Choose(kCmdCategorySpaceCurves, "Space Curves");
    Messages().clear();
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetPollClockForTesting(nullptr);
    AnimationInProgress = false;
    SetMicrosecondClockForTesting(nullptr);
    SetAnimationFrameObserverForTesting(nullptr);
    Wants_EEClosedCurves = false;
    if (XGraphicsWindow != nullptr) DrainQueue();
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip, ScreenWidth,
                     ScreenHeight - kStrip);
  }
  // The trefoil's tube with the satellite knot, in anaglyph, chosen through
  // the menus as a user does.
  static void ChooseTheAnaglyphTrefoilTubeWithItsSatellite() {
    Choose(TrefoilKnot, "Trefoil Knot");
    DoActionMenuUpdate2(1);
    Choose(kCmdActionAddSatelliteKnot, "Add Satellite Knot");
    ASSERT_TRUE(WantsSatelliteKnot);
    DoActionMenuUpdate2(1);
    Choose(kCmdActionShowAsTube, "Show As Tube");
    Choose(kCmdViewAnaglyphStereoVision, "Anaglyph Stereo Vision");
    ASSERT_TRUE(WantsAnaglyphStereo);
  }
  // Pane position of a point of space.
  static void PixelOf(const vector& p, double& x, double& y) {
    const Point2D c = ImagePlaneCoordOf(p);
    x = OX + Graphic_Scale * c.X;
    y = OY - Graphic_Scale * c.Y - kStrip;
  }
  // Records a Morph through the Animate menu; Shift ends the playback.
  static void RecordMorph() {
    SetMicrosecondClockForTesting(&FastClock);
    gFramesDrawn = gui::RecordFilm([] { Choose(kCmdAnimateMorph, "Morph"); }, &Observe).size();
  }
};

TEST_F(ClosedCurvePictures, ConstantCurvatureIsAClosedStrandCentredInThePane) {
  Choose(ConstantCurvature, "Constant Curvature");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_TRUE(MyCurveIsValid);
  EXPECT_LT(ClosingGap(), 0.01);
  const gui::Snapshot pane = Pane();
  const gui::PixelBox ink = pane.BoundsOfDifferent(gui::kWhite);
  ASSERT_FALSE(ink.Empty());
  // The drawn pixels cover the projected samples ...
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (int i = 1; i <= TResolution; ++i) {
    double x, y;
    PixelOf((*MySpaceCurve)[i], x, y);
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  EXPECT_NEAR(ink.Left, left, 4);
  EXPECT_NEAR(ink.Right, right, 4);
  EXPECT_NEAR(ink.Top, top, 4);
  EXPECT_NEAR(ink.Bottom, bottom, 4);
  // ... and the curve's centre, moved to the origin, is drawn at the pane's
  // origin point in the middle of the strand.
  double ox, oy;
  PixelOf(vector{0, 0, 0}, ox, oy);
  EXPECT_NEAR(ox, ScreenWidth / 2, 2);
  EXPECT_NEAR(0.5 * (ink.Left + ink.Right), ox, 0.1 * ink.Width());
  EXPECT_NEAR(0.5 * (ink.Top + ink.Bottom), oy, 0.1 * (ink.Bottom - ink.Top));
  EXPECT_GT(ink.Width(), ScreenWidth / 5);
}

TEST_F(ClosedCurvePictures, PresetThroughTheCommandDispatchDrawsACurveThatClosesOnItself) {
  DoMenuEvent2(kCmdClosedCurvesCC1_00844728, Str255("cc = 1.00844728"), MBAppString{});
  gui::PumpEvents();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(TheSpaceCurve, ConstantCurvature);
  ASSERT_TRUE(MyCurveIsValid);
  // The end tangents over [0, pi] are at a right angle: four arcs close it.
  EXPECT_NEAR(ClosingCos, 0, 1e-12);
  EXPECT_LT(ClosingGap(), 0.01);
  // No gap at the seam: ink where the curve starts and where one period ends.
  const gui::Snapshot pane = Pane();
  for (const double t : {TMin, TMin + 4 * kPi, TMin + 2 * kPi}) {
    double x, y;
    PixelOf(XYZCoord(t), x, y);
    const int h = static_cast<int>(std::lround(x)), v = static_cast<int>(std::lround(y));
    ASSERT_TRUE(h > 2 && v > 2 && h < pane.Width() - 2 && v < pane.Height() - 2) << t;
    EXPECT_GT(pane.CountDifferent(gui::kWhite, {h - 2, v - 2, h + 3, v + 3}), 0) << t;
  }
}

TEST_F(ClosedCurvePictures, AMorphWithEeClosingKeepsEveryFrameClosed) {
  Choose(ConstantCurvature, "Constant Curvature");
  CC = 1.354743;  // closes with end tangents at pi/3
  MyCurveIsValid = false;
  MorphingStripLength = 8;
  AA0 = AA1 = AA;
  BB0 = BB1 = BB;
  CC0 = 1.354743;
  CC1 = 1.345;
  DD0 = DD1 = DD;
  EE0 = EE1 = EE;
  Wants_EEClosedCurves = true;
  RecordMorph();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(gFramesDrawn, 8u);
  EXPECT_EQ(StripLength, 8);
  EXPECT_DOUBLE_EQ(gFirstCC, 1.354743);
  EXPECT_DOUBLE_EQ(gLastCC, 1.345);
  EXPECT_LT(gWorstGap, 0.01);
}

TEST_F(ClosedCurvePictures, AMorphThatLeavesTheClosingValueEndsTheStripBeforeIt) {
  Choose(ConstantCurvature, "Constant Curvature");
  // The defaults morph cc from 1.354743 to 0.314 over 46 frames; ee alone
  // cannot follow past the first frame.
  ASSERT_DOUBLE_EQ(CC0, 1.354743);
  ASSERT_EQ(MorphingStripLength, 46);
  Wants_EEClosedCurves = true;
  RecordMorph();
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(),
            "Angle Did Not Remain A Closing Value.\rTry Other Initial Curve Or Smaller Morphing Range.");
  EXPECT_EQ(gFramesDrawn, 2u);
  EXPECT_EQ(StripLength, 1);
  EXPECT_LT(gWorstGap, 0.01);  // the frame that was kept is closed
  EXPECT_EQ(BB, 0.0);
}

TEST_F(ClosedCurvePictures, TheTrefoilKnotCarriesItsSatelliteWhenAskedFor) {
  Choose(TrefoilKnot, "Trefoil Knot");
  ASSERT_TRUE(MyCurveIsValid);
  const long alone = Pane().CountDifferent(gui::kWhite, {0, 0, ScreenWidth, ScreenHeight - kStrip});
  // The satellite winds 5 times around the knot at distance 2 ii.
  WantsSatelliteKnot = true;
  EE = 1;
  DD = 5;
  II = 0.1;
  MyCurveIsValid = false;
  CreateSpaceCurve();
  gui::PumpEvents();
  ASSERT_EQ(TResolutionSat, std::min(3067 - TResolution, 800));
  const gui::Snapshot pane = Pane();
  EXPECT_GT(pane.CountDifferent(gui::kWhite, {0, 0, pane.Width(), pane.Height()}), alone + alone / 3);
  // Ink at the satellite's points (seen where it is not hidden behind the knot).
  int seen = 0, inside = 0;
  for (int i = 1; i <= TResolutionSat; i += 10) {
    double x, y;
    PixelOf((*MovingSpaceCurve)[i], x, y);
    const int h = static_cast<int>(std::lround(x)), v = static_cast<int>(std::lround(y));
    if (h < 2 || v < 2 || h >= pane.Width() - 2 || v >= pane.Height() - 2) continue;
    ++inside;
    seen += pane.CountDifferent(gui::kWhite, {h - 1, v - 1, h + 2, v + 2}) > 0;
  }
  ASSERT_GT(inside, 40);
  EXPECT_GT(seen, inside * 8 / 10);
  WantsSatelliteKnot = false;
}

// The tube of the trefoil in anaglyph, chosen through the menus, carries the
// satellite knot in both eyes, painted and as a wireframe: the picture with
// the satellite differs from the same picture without it by a strand of red
// and a strand of green.
TEST_F(ClosedCurvePictures, TheSatelliteKnotStaysOnTheAnaglyphTube) {
  ASSERT_NO_FATAL_FAILURE(ChooseTheAnaglyphTrefoilTubeWithItsSatellite());
  ASSERT_GE(TResolutionSat, 2);
  struct Case {
    std::int32_t cmd;
    const char* label;
  } cases[] = {{kCmdViewPatchDisplay, "Patch Display"}, {kCmdViewWireframeDisplay, "Wireframe Display"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Choose(c.cmd, c.label);
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    const gui::Snapshot with = Pane();
    EXPECT_EQ(CountDiffering(with, gui::Grab(gui::UpdateBufferDrawable(), 0, kStrip, ScreenWidth,
                                              ScreenHeight - kStrip)),
              0)
        << "the update buffer holds the satellite too";
    WantsSatelliteKnot = false;
    DrawSelectedObject();
    gui::PumpEvents();
    const gui::Snapshot without = Pane();
    WantsSatelliteKnot = true;
    long reddened = 0, greened = 0;
    for (int y = 0; y < with.Height(); ++y)
      for (int x = 0; x < with.Width(); ++x) {
        const gui::Colour a = with.At(x, y), b = without.At(x, y);
        reddened += ((a >> 16) & 0xFF) > ((b >> 16) & 0xFF) + 0x20;
        greened += ((a >> 8) & 0xFF) > ((b >> 8) & 0xFF) + 0x20;
      }
    EXPECT_GT(reddened, 300) << "the left eye's satellite";
    EXPECT_GT(greened, 300) << "the right eye's satellite";
  }
  Choose(kCmdViewMonocularVision, "Monocular Vision");
  WantsSatelliteKnot = false;
}

// A poll clock that ages every reading of the input, so that each poll of
// the painter reads the queue afresh, and presses Escape at its
// gEscapeAtPoll-th reading (never when 0); gPolls counts the readings.
long gPolls = 0, gEscapeAtPoll = 0;
std::uint64_t EscapingPollClock() {
  if (++gPolls == gEscapeAtPoll) gui::QueueEscape();
  return static_cast<std::uint64_t>(gPolls) * 1000000;
}

// The painting of the anaglyph tube during an animation frame (no wireframe
// then), stopped by the user near its end, still carries the satellite knot
// in the update buffer, as fully as when it is drawn over the stopped
// painting. (The knot is drawn when the painting starts and again when it
// stops; the eyes' patches combine with it channel by channel and never
// hide it, so either drawing alone gives the same picture.)
TEST_F(ClosedCurvePictures, APaintingStoppedLateStillCarriesTheSatelliteOnTop) {
  ASSERT_NO_FATAL_FAILURE(ChooseTheAnaglyphTrefoilTubeWithItsSatellite());
  Choose(kCmdViewPatchDisplay, "Patch Display");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(TheSurfaceType, TubeType);
  SetPollClockForTesting(&EscapingPollClock);
  AnimationInProgress = true;
  const auto paint = [](long escapeAt) {
    gPolls = 0;
    gEscapeAtPoll = escapeAt;
    DrawProjectedSurface(static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(TResolution));
    gui::DropQueuedInput();
    return BufferPane();
  };
  // A whole painting counts the polls; the stopped ones end at 90% of them.
  const gui::Snapshot whole = paint(0);
  const long polls = gPolls;
  ASSERT_GT(polls, 20);
  const gui::Snapshot stopped = paint(polls * 9 / 10);
  ASSERT_GT(CountDiffering(whole, stopped), 1000) << "the painting stopped before its nearest patches";
  WantsSatelliteKnot = false;
  const gui::Snapshot without = paint(polls * 9 / 10);
  WantsSatelliteKnot = true;
  ASSERT_GT(CountDiffering(stopped, without), 300) << "the satellite";
  SetGWorldUpdateWorld();
  DrawSatelliteKnotInAnaglyph();
  SetGWorldOnScreenWorld();
  EXPECT_EQ(CountDiffering(stopped, BufferPane()), 0) << "pixels of the satellite hidden by patches";
  AnimationInProgress = false;
  SetPollClockForTesting(nullptr);
  RereadPolledInput();
  Choose(kCmdViewMonocularVision, "Monocular Vision");
  WantsSatelliteKnot = false;
}

}  // namespace
