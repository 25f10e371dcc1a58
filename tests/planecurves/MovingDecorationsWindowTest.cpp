// The moving decorations in the running program under the virtual X server:
// the frames a run shows, its end with the still picture, Escape and Delete,
// the single frames of film strips, the pacing, and the morph through the
// real Animate menu.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "planecurves/Conics.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/FilmRecording.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/StopKeys.h"
#include "support/VirtualTime.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "PlaneCurveWindowFixture.h"

namespace {

constexpr gui::Colour kRed = 0xFF0000, kBlue = 0x0000FF, kMagenta = 0xFF00FF;

std::uint64_t gNow = 0;
// 100 ms per reading: every pause ends at once, the frames are unchanged.
std::uint64_t FastClock() { return gNow += 100000; }

// What the observer saw: the sample of every construction drawn, the time,
// and the pane at chosen calls; StopAfter ends a run after that many calls
// as a stop by the user would.
std::vector<std::int32_t> gSamples;
std::vector<std::uint64_t> gTimes;
std::vector<bool> gAxes;
std::size_t gStopAfter = 0, gEscapeAfter = 0, gGrabAt1 = 0, gGrabAt2 = 0;
gui::Snapshot gGrab1, gGrab2;

using plane_curve_window::Pane;
using plane_curve_window::UpdateBuffer;
using plane_curve_window::Count;
using plane_curve_window::Near;
using plane_curve_window::Range;
using gui::DropQueuedInput;

void Record(std::int32_t I) {
  gSamples.push_back(I);
  gAxes.push_back(VisibleAxes);
  gTimes.push_back(MBMicroseconds());
  const std::size_t n = gSamples.size();
  if (n == gGrabAt1) gGrab1 = Pane();
  if (n == gGrabAt2) gGrab2 = Pane();
  if (n == gStopAfter) StopPlaneCurveAnimation = true;
  if (n == gEscapeAfter) {
    SendKeyPressForTesting(gui::GraphicsWindowDrawable(), 0xff1b /* Escape */, 0);
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
  }
}

class MovingDecorations : public PlaneCurveWindowTest {
 protected:
  void ResetRecords() override {
    gSamples.clear();
    gTimes.clear();
    gStopAfter = gEscapeAfter = gGrabAt1 = gGrabAt2 = 0;
  }
  void TearDown() override {
    SetDecorationFrameObserverForTesting(nullptr);
    SetAnimationFrameObserverForTesting(nullptr);
    SetSleeperForTesting(nullptr);
    WantsAnimationAsMovie = false;
    PlaneCurveWindowTest::TearDown();
  }
  static void UseFastClock() {
    gNow = MBMicroseconds();
    SetMicrosecondClockForTesting(&FastClock);
  }
  static void QueueKey(unsigned keyval) {
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), keyval, 0));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
  }
  // The curve chosen through its menu item with its own run stopped at once.
  static void ChooseStopped(int id, const char* label) {
    QueueKey(0xff1b);
    Choose(id, label);
    DropQueuedInput();
    StopPlaneCurveAnimation = false;
  }
  static void Resample(int n) {
    TResolution = static_cast<std::int16_t>(n);
    const int m = std::min(n, MaxCurveRes);
    CreateCurveParameterArray(static_cast<std::int16_t>(m), TMin, TMax);
    CreatePlaneCurveArray(static_cast<std::int16_t>(m), MyPlaneCurve);
  }
  static std::vector<std::int32_t> Run(std::int16_t repeat = 1, std::int32_t frame = 0) {
    gSamples.clear();
    gTimes.clear();
    SetDecorationFrameObserverForTesting(&Record);
    DrawSpecialDecoration(MyPlaneCurve, repeat, frame);
    SetDecorationFrameObserverForTesting(nullptr);
    return gSamples;
  }
  static int H(const Point2D& p) { return R(p.X); }
  static int V(const Point2D& p) { return D(p.Y); }
};

// The longest delay a settings file can bring between the frames: a waiting
// Escape ends the first frame's wait at once, and the run after it, counted
// in readings of the program's clock.
void NoSleep(std::uint64_t) {}

TEST_F(MovingDecorations, EscapeEndsTheLongestDelayAfterTheFirstFrame) {
  ChooseStopped(2501, "Circle");
  DrawingMicrosecondDelay = 2147483647;
  WantsSlowMotionRendering = false;
  QueueKey(0xff1b);
  gui::gCountingClockReadings = 0;
  SetSleeperForTesting(&NoSleep);
  SetMicrosecondClockForTesting(&gui::CountingClock);
  const std::vector<std::int32_t> frames = Run();
  SetMicrosecondClockForTesting(nullptr);
  SetSleeperForTesting(nullptr);
  DropQueuedInput();
  // The first frame, drawn again as the run stops.
  EXPECT_EQ(frames, (std::vector<std::int32_t>{1, 1}));
  EXPECT_LT(gui::gCountingClockReadings, 50u);
}

// The polls' clock stands still within a frame and moves on at each frame's
// construction, so that the polls read the input once a frame. In the first
// frame, the stop key gLateKey comes just after that reading: as a key comes
// between two readings of the polls.
std::uint64_t gFramePollNow = 0;
int gPollsInFrame = 0;
const gui::StopKey* gLateKey = nullptr;
std::uint64_t FramePollClock() {
  if (++gPollsInFrame == 2 && gSamples.size() == 1 && gLateKey != nullptr) {
    SendKeyPressForTesting(gui::GraphicsWindowDrawable(), gLateKey->keyval, gLateKey->state);
    gdk_display_sync(gdk_display_get_default());
    gLateKey = nullptr;
  }
  return gFramePollNow;
}
void RecordAndMoveThePollClock(std::int32_t I) {
  Record(I);
  gFramePollNow += kInputPollInterval;
  gPollsInFrame = 0;
}

// A stop key that comes after the polls' last reading in a frame ends the
// run as Escape does: whichever key it is, the frame after it is the last,
// drawn again as the run stops.
TEST_F(MovingDecorations, AStopKeyBetweenTwoReadingsEndsTheRunAsEscapeDoes) {
  ChooseStopped(2501, "Circle");
  UseFastClock();
  std::optional<gui::Snapshot> byEscape;
  for (const gui::StopKey& key : gui::kStopKeys) {
    SCOPED_TRACE(key.what);
    gLateKey = &key;
    gFramePollNow = 0;
    gPollsInFrame = 0;
    SetPollClockForTesting(&FramePollClock);
    gSamples.clear();
    gTimes.clear();
    SetDecorationFrameObserverForTesting(&RecordAndMoveThePollClock);
    DrawSpecialDecoration(MyPlaneCurve, 1, 0);
    SetDecorationFrameObserverForTesting(nullptr);
    SetPollClockForTesting(nullptr);
    DropQueuedInput();
    EXPECT_EQ(gLateKey, nullptr) << "the key never came";
    EXPECT_EQ(gSamples, (std::vector<std::int32_t>{1, 2, 2})) << "not the frame after the key";
    EXPECT_TRUE(StopPlaneCurveAnimation);
    const gui::Snapshot pane = Pane();
    if (byEscape)
      EXPECT_EQ(CountDiffering(*byEscape, pane), 0) << "another picture than Escape's";
    else
      byEscape = pane;
    StopPlaneCurveAnimation = false;
  }
  gLateKey = nullptr;
}

// "Circle" through its menu item: the point runs over the samples 1 ..
// TResolution - 2 with the magenta part growing, then the still picture at a
// third of the curve, with the red right angle over the diameter at P.
TEST_F(MovingDecorations, CircleRunsOncePaintsTheTravelledPartAndEndsWithTheStillPicture) {
  UseFastClock();
  gGrabAt1 = 11;  // the window then shows frame 10
  gGrabAt2 = 61;
  SetDecorationFrameObserverForTesting(&Record);
  Choose(2501, "Circle");
  SetDecorationFrameObserverForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(TResolution, 80);
  std::vector<std::int32_t> expected = Range(1, 78);
  expected.push_back(27);
  EXPECT_EQ(gSamples, expected);
  const long early = Count(gGrab1, kMagenta), late = Count(gGrab2, kMagenta);
  EXPECT_GT(early, 20);
  EXPECT_GT(late, 3 * early);
  // The still picture: no travelled part, the construction at sample 27.
  const gui::Snapshot pane = Pane();
  EXPECT_EQ(Count(pane, kMagenta), 0);
  const Point2D P = (*MyPlaneCurve)[27], AR{AA, 0}, AL{-AA, 0};
  const Point2D mid1{(P.X + AR.X) / 2, (P.Y + AR.Y) / 2}, mid2{(P.X + AL.X) / 2, (P.Y + AL.Y) / 2};
  EXPECT_TRUE(Near(pane, H(mid1), V(mid1), 2, kRed));
  EXPECT_TRUE(Near(pane, H(mid2), V(mid2), 2, kRed));
  // Not where the point was at the last frame of the run.
  const Point2D Q = (*MyPlaneCurve)[78];
  const Point2D mid3{(Q.X + AR.X) / 2, (Q.Y + AR.Y) / 2};
  EXPECT_FALSE(Near(pane, H(mid3), V(mid3), 2, kRed));
  EXPECT_FALSE(StopPlaneCurveAnimation);
}

TEST_F(MovingDecorations, FrameIndicesOfRunsAndFilmStrips) {
  UseFastClock();
  ChooseStopped(2501, "Circle");
  Resample(200);
  std::vector<std::int32_t> expected = Range(1, 198);
  expected.push_back(67);
  EXPECT_EQ(Run(), expected);
  // The update buffer holds the still picture at sample 67.
  const Point2D P = (*MyPlaneCurve)[67], AR{AA, 0};
  const Point2D mid{(P.X + AR.X) / 2, (P.Y + AR.Y) / 2};
  EXPECT_TRUE(Near(UpdateBuffer(), H(mid), V(mid), 2, kRed));

  // The shortest resolutions: 2 shows both samples and ends; 3 one frame.
  Resample(2);
  EXPECT_EQ(Run(), (std::vector<std::int32_t>{1, 2, 1}));
  Resample(3);
  EXPECT_EQ(Run(), (std::vector<std::int32_t>{1, 1}));
  // Below 2 there is no parameter step: no decoration at all.
  Resample(1);
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(TResolution, 1);

  // Frame 10 of a film strip of 20 with TResolution 400.
  Resample(400);
  AnimationInProgress = true;
  WantsAnimationAsMovie = true;
  EXPECT_EQ(Run(1, 400 * 10 / 20), (std::vector<std::int32_t>{200}));
  WantsAnimationAsMovie = false;
  EXPECT_EQ(Run(1, 400 * 10 / 20), (std::vector<std::int32_t>{133, 133}));
  // Beyond the sample arrays the run holds its copy at 3072; the setting stays.
  Resample(6000);
  EXPECT_EQ(Run(1, 0), (std::vector<std::int32_t>{1024, 1024}));
  EXPECT_EQ(TResolution, 6000);
  AnimationInProgress = false;

  // Only within 1500 pixels of the vertical axis: at 1500 pixels per unit
  // the circle of radius 1.145 loses its construction at x = +-1.145.
  Resample(9);
  const std::int32_t scale = Graphic_Scale;
  Graphic_Scale = 1500;
  EXPECT_EQ(Run(), (std::vector<std::int32_t>{2, 3, 4, 6, 7, 3}));
  Graphic_Scale = scale;

  // With caustics on nothing runs.
  Resample(200);
  WantsCaustics = true;
  EXPECT_TRUE(Run().empty());
  WantsCaustics = false;
}

TEST_F(MovingDecorations, RollingCurveWrapsUntilStopped) {
  UseFastClock();
  ChooseStopped(2522, "Cycloid");
  Resample(5);
  gStopAfter = 8;
  // Stopped: no still picture after the last frame.
  EXPECT_EQ(Run(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 1, 2, 3}));
  EXPECT_TRUE(StopPlaneCurveAnimation);
}

// The convex curve turns: every frame sets gg from the parameter and samples
// the curve anew with the axes hidden; the last frame's gg and samples stay.
TEST_F(MovingDecorations, ConvexCurveTurnsAndKeepsItsLastFrame) {
  UseFastClock();
  ChooseStopped(2512, "Convex Curve");
  Resample(10);
  VisibleAxes = true;
  gAxes.clear();
  std::vector<std::int32_t> expected = Range(1, 8);
  expected.push_back(3);
  EXPECT_EQ(Run(), expected);
  // Hidden in the frames, shown again for the still picture.
  std::vector<bool> axes(8, false);
  axes.push_back(true);
  EXPECT_EQ(gAxes, axes);
  EXPECT_TRUE(VisibleAxes);
  const double last = TMin + 7 * (TMax - TMin) / 9;
  EXPECT_DOUBLE_EQ(GG, 6.2831853071796 * last / (TMax - TMin));
  for (int k : {1, 5, 10}) {
    const Point2D p = XYCoord((*CPAPtr)[k]);
    EXPECT_NEAR((*MyPlaneCurve)[k].X, p.X, 1e-12) << k;
    EXPECT_NEAR((*MyPlaneCurve)[k].Y, p.Y, 1e-12) << k;
  }
}

// After the mouse moved the view, a run that ends on its own draws the still
// picture its whole run ends in, at once: the same pane, the dotted square in
// the same two places and the convex curve in the same turn, also where an
// earlier run was stopped in its first frame.
TEST_F(MovingDecorations, AtItsEndAOnePassRunDrawsTheStillPictureOfItsWholeRunAtOnce) {
  struct Case {
    int id;
    const char* label;
  };
  const Case cases[] = {{2501, "Circle"},  {2509, "Sine Curve"},         {2512, "Convex Curve"},
                        {2513, "Tractrix"}, {2514, "Cissoid, Strophoid"}, {2515, "Conchoid of Nicomedes"}};
  UseFastClock();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ChooseStopped(c.id, c.label);
    std::vector<std::int32_t> atOnce;
    {
      const DecorationsAtTheirEnd atTheirEnd;
      atOnce = Run();
    }
    const gui::Snapshot still = Pane();
    const double turn = GG;
    ChooseStopped(c.id, c.label);
    const std::vector<std::int32_t> whole = Run();
    ASSERT_GT(whole.size(), 2u);
    EXPECT_EQ(atOnce, std::vector<std::int32_t>{whole.back()}) << "frames drawn on the way to the still picture";
    const gui::Snapshot end = Pane();
    long differing = 0;
    for (int y = 0; y < end.Height(); ++y)
      for (int x = 0; x < end.Width(); ++x) differing += end.At(x, y) != still.At(x, y);
    EXPECT_EQ(differing, 0) << "the still picture drawn at once differs from the run's";
    EXPECT_EQ(GG, turn);
    EXPECT_FALSE(StopPlaneCurveAnimation);
  }
}

// Escape during "Cycloid" ends the run at once; the window answers the next
// menu choice.
TEST_F(MovingDecorations, EscapeStopsACycloidWithinAFrame) {
  UseFastClock();
  gEscapeAfter = 5;
  gStopAfter = 400;  // a bound for a run that would not stop
  SetDecorationFrameObserverForTesting(&Record);
  Choose(2522, "Cycloid");
  SetDecorationFrameObserverForTesting(nullptr);
  ASSERT_GE(gSamples.size(), 5u);
  // Frame 5 and its construction drawn again into the window, no more.
  EXPECT_LE(gSamples.size(), 7u);
  EXPECT_EQ(gSamples.back(), 5);
  EXPECT_TRUE(StopPlaneCurveAnimation);
  DropQueuedInput();
  gui::PumpEvents();
  ChooseStopped(2502, "Ellipse");
  EXPECT_EQ(ThePlaneCurve, 2502);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// The cycloid's dotted square: thousands of blue dots in the previous and
// the current place; none while Delete is pending.
TEST_F(MovingDecorations, DeleteLeavesTheDottedSquareOut) {
  UseFastClock();
  ChooseStopped(2522, "Cycloid");
  ASSERT_EQ(GG, 6000);
  // The point starts inside the pane.
  TMin = -3;
  TMax = 3;
  Resample(300);
  long blue[2] = {0, 0};
  for (int withDelete = 0; withDelete <= 1; ++withDelete) {
    StopPlaneCurveAnimation = false;
    if (withDelete) QueueKey(0xffff /* Delete */);
    gGrabAt1 = 4;
    gStopAfter = 4;
    Run();
    blue[withDelete] = Count(gGrab1, kBlue);
    DropQueuedInput();
  }
  EXPECT_GT(blue[0], 3000);
  EXPECT_LT(blue[1], 1000);
  EXPECT_GT(blue[1], 20);  // the normal and the tangent stay
}

// A frame plots the dotted square also where the last frame left it. After
// a change of scale and origin between two frames that place is projected in
// the new view, exactly as if the first frame had been drawn in it too.
TEST_F(MovingDecorations, TheSquaresLastPlaceFollowsAChangeOfViewBetweenFrames) {
  UseFastClock();
  ChooseStopped(2522, "Cycloid");
  TMin = -3;
  TMax = 3;
  Resample(300);
  WantsAnimationAsMovie = true;
  const std::int32_t scale = Graphic_Scale;
  const std::int16_t ox = OX;
  auto twoFrames = [&](bool viewChangesBetween) {
    Graphic_Scale = viewChangesBetween ? scale : scale + 6;
    OX = static_cast<std::int16_t>(viewChangesBetween ? ox : ox + 11);
    Run(1, 100);
    Graphic_Scale = scale + 6;
    OX = static_cast<std::int16_t>(ox + 11);
    Run(1, 101);
    return UpdateBuffer();
  };
  const gui::Snapshot changed = twoFrames(true), unchanged = twoFrames(false);
  Graphic_Scale = scale;
  OX = ox;
  EXPECT_GT(Count(unchanged, kBlue), 3000) << "the square shows";
  long differing = 0;
  for (int y = 0; y < changed.Height(); ++y)
    for (int x = 0; x < changed.Width(); ++x) differing += changed.At(x, y) != unchanged.At(x, y);
  EXPECT_EQ(differing, 0);
}

// Every frame that shows a construction lasts at least DrawingMicrosecondDelay.
TEST_F(MovingDecorations, FramesArePacedByTheDrawingDelay) {
  UseFastClock();
  ChooseStopped(2501, "Circle");
  SetMicrosecondClockForTesting(nullptr);
  DrawingMicrosecondDelay = 20000;
  gStopAfter = 11;
  Run();
  ASSERT_EQ(gTimes.size(), 11u);
  EXPECT_GE(gTimes[10] - gTimes[0], 10u * 20000u);
}

// "Morph" of "Cycloid" through the Animate menu: each film frame draws one
// construction frame and its still picture at a third of the curve; the
// still picture after the film is the cycloid's own, its construction drawn
// once where a stop of its run leaves it (the first frame), and no run of
// its own.
TEST_F(MovingDecorations, MorphOfTheCycloidDrawsOneConstructionPerFilmFrame) {
  UseFastClock();
  ChooseStopped(2522, "Cycloid");
  const int L = 3;
  MorphingStripLength = L;
  gSamples.clear();
  SetDecorationFrameObserverForTesting(&Record);
  const auto film = gui::RecordFilm([&] { Choose(kCmdAnimateMorph, "Morph"); });
  SetDecorationFrameObserverForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(film.size(), static_cast<std::size_t>(L));
  ASSERT_EQ(gSamples.size(), static_cast<std::size_t>(2 * L + 2));
  for (std::size_t k = 0; k < gSamples.size(); ++k)
    EXPECT_EQ(gSamples[k], k < static_cast<std::size_t>(2 * L) ? MyRound(TResolution / 3.0) : 1) << "sample " << k;
}

}  // namespace
