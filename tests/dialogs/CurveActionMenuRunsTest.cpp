// The curve constructions of the earlier curve work run through the real
// Action menu: the circle's parallel curves, generalized cycloids and
// osculating circles (each animates until Escape), the cuspidal cubic's two
// create-demonstrations and the rational cubic's addition demonstration, and
// a closed constant-curvature curve from the "Other Closed Curves" submenu.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "planecurves/Conics.h"
#include "planecurves/CurveEvolution.h"
#include "planecurves/GeneralizedCycloids.h"
#include "render/Projection.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kPi = 3.1415926535898;

double Distance(const vector& a, const vector& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

std::uint64_t gNow = 0;
// 100 ms per reading: every pause ends after a few readings.
std::uint64_t FastClock() { return gNow += 100000; }

// The user presses Escape as soon as the first frame shows.
int gFrames = 0;
void EscapeAtFirstFrame() {
  if (gFrames++ == 0) gui::QueueEscape();
}
void CountWaveFrontFrame(std::int32_t) { EscapeAtFirstFrame(); }
void CountCycloidFrame(std::int16_t) { EscapeAtFirstFrame(); }

// Pixels that are neither white nor black nor grey.
long Coloured(const gui::Snapshot& s) {
  long n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const gui::Colour c = s.At(x, y);
      n += !((c >> 16) == ((c >> 8) & 0xFF) && ((c >> 8) & 0xFF) == (c & 0xFF));
    }
  return n;
}

// A hand on the mouse: the pointer rests on one point with the button held.
// From its sixth reading on, the pane is read at each reading, and the button
// is let go once the red normal shows within three pixels of the point, or
// at the 200th reading: how many readings the wait for the click and the
// first flush of the drawing take depends on when the X server delivers the
// press, so the picture is not taken at one fixed reading.
Point gPointer{};
int gPointerReads = 0;
bool gReleased = false;
gui::Snapshot gDuringDrag;
long RedAroundThePointer(const gui::Snapshot& s) {
  long red = 0;
  for (int y = gPointer.V - 3; y <= gPointer.V + 3; ++y)
    for (int x = gPointer.H - 3; x <= gPointer.H + 3; ++x) red += s.At(x, y) == 0xFF0000;
  return red;
}
void HeldPointer(Point& where) {
  if (!gReleased && ++gPointerReads >= 6) {
    gDuringDrag = gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
    if (RedAroundThePointer(gDuringDrag) > 0 || gPointerReads >= 200) {
      SendButtonForTesting(gui::GraphicsWindowDrawable(), false, 1, GDK_BUTTON1_MASK);
      gdk_display_sync(gdk_display_get_default());
      gReleased = true;
    }
  }
  where = gPointer;
}
std::uint32_t ButtonUntilReleased() { return gReleased ? 0 : kMBButtonModifier; }

class CurveActionMenuRuns : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    TheBackground = WhiteBackground;
    gui::DropQueuedInput();
    gNow = MBMicroseconds();
    SetMicrosecondClockForTesting(&FastClock);
    SetWaveFrontFrameObserverForTesting(&CountWaveFrontFrame);
    SetCycloidFrameObserverForTesting(&CountCycloidFrame);
  }
  void TearDown() override {
    SetWaveFrontFrameObserverForTesting(nullptr);
    SetCycloidFrameObserverForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    gui::DropQueuedInput();
    StopPlaneCurveAnimation = false;
    VisibleAxes = true;
    MenuChoiceTest::TearDown();
  }
  // The item chosen with an Escape waiting, as when the user presses it at once.
  static void ChooseStopped(int id, const char* label) {
    gui::QueueEscape();
    Choose(id, label);
    gui::DropQueuedInput();
  }
  static long Ink(const gui::Snapshot& pane) {
    return pane.CountDifferent(CornerColour(pane), {0, 0, pane.Width(), pane.Height()});
  }
  static bool InMenu(int id) { return gui::MenuItemWidget(id) != nullptr; }
  static bool InkNear(const gui::Snapshot& pane, double x, double y) {
    const int px = R(x), py = D(y);
    return pane.CountDifferent(CornerColour(pane), {px - 2, py - 2, px + 3, py + 3}) > 0;
  }
};

TEST_F(CurveActionMenuRuns, CircleConstructionsAnimateUntilEscape) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  ChooseStopped(Circle, "Circle");
  struct Case {
    int id;
    const char* label;
    bool cycloids, circles, circlesAndNormals;
  } const cases[] = {
      {kCmdActionShowParallelCurves, "Show Parallel Curves", false, false, false},
      {kCmdActionShowGeneralizedCycloids, "Show Generalized Cycloids", true, false, false},
      {kCmdActionShowOsculatingCircles, "Show Osculating Circles", false, true, false},
      {kCmdActionShowOsculatingCirclesWithNormals, "Show Osculating Circles With Normals", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WantsGeneralizedCycloids = WantsOsculatingCircles = WantsOsculatingCirclesAndNormals = false;
    VisibleAxes = false;
    StopPlaneCurveAnimation = false;
    gFrames = 0;
    Choose(c.id, c.label);
    gui::DropQueuedInput();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_GE(gFrames, 1);                 // the animation started
    EXPECT_LE(gFrames, 3);                 // and the Escape at its first frame ended it
    EXPECT_TRUE(StopPlaneCurveAnimation);
    EXPECT_EQ(WantsGeneralizedCycloids, c.cycloids);
    EXPECT_EQ(WantsOsculatingCircles, c.circles);
    EXPECT_EQ(WantsOsculatingCirclesAndNormals, c.circlesAndNormals);
    // A circle about the centre: the circle itself, or for the parallel
    // curves the front that has moved away from it (found along the x axis).
    const gui::Snapshot shown = WindowPane();
    double radius = AA;
    if (c.id == kCmdActionShowParallelCurves) {
      int px = R(0.1 * AA);
      while (px < shown.Width() && shown.At(px, D(0)) == CornerColour(shown)) ++px;
      ASSERT_LT(px, shown.Width());
      radius = RInv(static_cast<std::int16_t>(px));
    }
    EXPECT_TRUE(InkNear(shown, radius, 0));
    for (double t : {2.0, 4.0}) EXPECT_TRUE(InkNear(shown, radius * std::cos(t), radius * std::sin(t))) << t;
    // The normals of the circle meet at its centre.
    if (c.circlesAndNormals) {
      EXPECT_TRUE(InkNear(shown, 0, 0));
    }
    EXPECT_TRUE(InMenu(c.id));  // the menu is rebuilt with the circle's items
  }
}

TEST_F(CurveActionMenuRuns, ParabolaNormalsFollowAClickThroughTheMenu) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  ChooseStopped(Parabola, "Parabola");
  XGraphicsWindow->SetTitle("Parabola");
  const Point2D P{4 * AA, 0.5};  // inside the evolute: three normals pass through it
  gPointer = Point2DToPoint(P);
  gPointerReads = 0;
  gReleased = false;
  SetPointerSourceForTesting(&HeldPointer);
  SetModifierSourceForTesting(&ButtonUntilReleased);
  ASSERT_TRUE(SendButtonForTesting(gui::GraphicsWindowDrawable(), true, 1, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  WantsNormalsThroughMousePointDisplay = true;  // the command clears it first
  Choose(kCmdActionShowNormalsThroughMousePoint, "Show Normals Through Mouse Point");
  SetModifierSourceForTesting(nullptr);
  SetPointerSourceForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_TRUE(gReleased);
  EXPECT_EQ(std::string(XGraphicsWindow->GetTitle().View()), "Parabola");
  EXPECT_FALSE(WantsNormalsThroughMousePointDisplay);
  // While the button was held the red normal ran through the clicked point.
  ASSERT_EQ(gPointer.H, R(P.X));
  ASSERT_EQ(gPointer.V, D(P.Y));
  EXPECT_GT(RedAroundThePointer(gDuringDrag), 0);
}

TEST_F(CurveActionMenuRuns, CuspidalCubicSwitchesBetweenItsCreateDemonstrations) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  ChooseStopped(ParametrizedCuspidalCubic, "Cuspidal Cubic");
  ASSERT_EQ(BB, 0.0);  // the demonstrations run on the curve with the cusp
  for (int step = 0; step < 2; ++step) {
    const bool first = WantsFirstDemo;
    const int id = first ? kCmdActionSwitchToConcurrentCreateDemo : kCmdActionSwitchToColinearCreateDemo;
    const int other = first ? kCmdActionSwitchToColinearCreateDemo : kCmdActionSwitchToConcurrentCreateDemo;
    SCOPED_TRACE(id);
    ASSERT_TRUE(InMenu(id));
    EXPECT_FALSE(InMenu(other));
    SetGWorldOnScreenWorld();
    ClearGraphicsScreen();
    ChooseStopped(id, first ? "Switch to Concurrent Create-Demo" : "Switch to Colinear Create-Demo");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(WantsFirstDemo, !first);
    EXPECT_GT(Coloured(WindowPane()), 50);  // the demonstration's first frame
    // The menu now offers the way back.
    EXPECT_TRUE(InMenu(other));
    EXPECT_FALSE(InMenu(id));
  }
}

TEST_F(CurveActionMenuRuns, RationalCubicShowsItsAdditionDemonstration) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  ChooseStopped(RationalCubicGraphI, "Parametrized Cubic Rational Graph");
  const std::int32_t scale = Graphic_Scale;
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  ASSERT_EQ(Coloured(WindowPane()), 0);
  ChooseStopped(kCmdActionShowAdditionDemo, "Show Addition Demo");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  const gui::Snapshot shown = WindowPane();
  EXPECT_GT(Coloured(shown), 50);
  EXPECT_EQ(CountDiffering(shown, BufferPane()), 0);
  EXPECT_EQ(Graphic_Scale, scale);  // the demonstration gives its scale back
}

TEST_F(CurveActionMenuRuns, OtherClosedCurvesPresetCloses) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  Choose(ConstantCurvature, "Constant Curvature");
  ASSERT_TRUE(InMenu(5604));
  Choose(5604, "cc = 1.00844728");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TheSpaceCurve, ConstantCurvature);
  EXPECT_EQ(AA, 1.0151);
  EXPECT_EQ(CC, 1.0);
  EXPECT_EQ(EE, -0.333333);
  ASSERT_TRUE(MyCurveIsValid);
  ASSERT_NE(MySpaceCurve, nullptr);
  // The drawn range covers more than two turns; the curve comes back to its
  // first sample after one turn, t advanced by 4 pi.
  const vector first = (*MySpaceCurve)[1];
  EXPECT_LT(Distance(XYZCoord(TMin), first), 1e-6);
  EXPECT_LT(Distance(XYZCoord(TMin + 4 * kPi), first), 0.01);
  // Not a point, nor closed after half a turn.
  EXPECT_GT(Distance(XYZCoord(TMin + 2 * kPi), first), 0.5);
  EXPECT_GT(Ink(WindowPane()), 200);
}

}  // namespace
