// Roulettes and the unduloid in the running program: the circle drawn with
// Shift held rolls along its tangent and leaves a red cycloid arch; the
// surface "Unduloid" rolls its conic (Escape does not stop it) and is then
// painted from the traced focus. The unduloid's corrections of ee and its
// grid rows are checked on the globals and the grid.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "math/ArcLength.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "planecurves/Roulettes.h"
#include "planecurves/Unduloid.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "render/SurfaceGrid.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/RecordingPort.h"
#include "toolbox/Windows.h"
#include "PlaneCurveWindowFixture.h"

namespace {

using namespace roulettes;

constexpr gui::Colour kRed = 0xFF0000;

std::vector<std::int16_t> gStages;
std::vector<Point2D> gTrace;
std::int16_t gEscapeAt = 0, gDropAt = 0, gGrabAt = 0;
gui::Snapshot gGrab;

using plane_curve_window::Pane;
using plane_curve_window::UpdateBuffer;
using gui::QueueEscape;
using gui::DropQueuedInput;
using plane_curve_window::Near;

void ObserveStage(std::int16_t i) {
  if (gStages.empty() && MyRoulette != nullptr) gTrace.push_back((*MyRoulette)[1]);
  gStages.push_back(i);
  if (MyRoulette != nullptr) gTrace.push_back((*MyRoulette)[i]);
  if (i == gEscapeAt) QueueEscape();
  if (i == gDropAt) DropQueuedInput();
  if (i == gGrabAt) gGrab = Pane();
}

std::uint32_t ShiftHeld() { return kMBShiftModifier; }

class RouletteWindow : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    TheBackground = WhiteBackground;
    gStages.clear();
    gTrace.clear();
    gEscapeAt = gDropAt = gGrabAt = 0;
    SetRouletteStageObserverForTesting(&ObserveStage);
    SetUnduloidStageObserverForTesting(&ObserveStage);
  }
  void TearDown() override {
    SetRouletteStageObserverForTesting(nullptr);
    SetUnduloidStageObserverForTesting(nullptr);
    SetModifierSourceForTesting(nullptr);
    DropQueuedInput();
    MenuChoiceTest::TearDown();
  }
  static std::vector<std::int16_t> Range(int from, int to) {
    std::vector<std::int16_t> v;
    for (int i = from; i <= to; ++i) v.push_back(static_cast<std::int16_t>(i));
    return v;
  }
};

TEST_F(RouletteWindow, TheCircleChosenWithShiftHeldRollsThroughEveryStageAndEnds) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  Choose(Circle, "Circle");
  EXPECT_TRUE(gStages.empty()) << "no rolling without Shift";
  SetModifierSourceForTesting(&ShiftHeld);
  QueueEscape();  // there is no abort
  Choose(Circle, "Circle");
  SetModifierSourceForTesting(nullptr);
  ASSERT_EQ(TResolution, 80);
  EXPECT_EQ(gStages, Range(2, 79));
  EXPECT_EQ(MyRoulette, nullptr);
}

// N = 205, a multiple of 5: the last picture keeps the whole trace, one arch
// of a cycloid along the 100-unit line.
TEST_F(RouletteWindow, TheLastPictureHoldsTheRedCycloidArchAlongTheLine) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  Choose(Circle, "Circle");
  TResolution = 206;
  AA = 0.4;       // the whole arch inside the pane
  gGrabAt = 105;  // just past the middle stage, with the trace
  SetModifierSourceForTesting(&ShiftHeld);
  DrawSelectedObject();
  SetModifierSourceForTesting(nullptr);
  ASSERT_EQ(gStages, Range(2, 205));
  const gui::Snapshot pane = Pane(), buffer = UpdateBuffer();
  const double r = AA;
  const Point2D start = RealVector2DToPoint2D(PointOfContact(1));
  const Point2D along = RealVector2DToPoint2D(InitialDirection);
  // The circle lies on the side of +x of its tangent at t = pi.
  const Point2D off{1, 0};
  for (double phi : {0.5 * PI, PI, 1.5 * PI, 1.9 * PI}) {
    const double s = r * (phi - std::sin(phi)), h = r * (1 - std::cos(phi));
    const Point2D p{start.X + s * along.X + h * off.X, start.Y + s * along.Y + h * off.Y};
    EXPECT_TRUE(Near(pane, R(p.X), D(p.Y), 2, kRed)) << phi;
    EXPECT_TRUE(Near(buffer, R(p.X), D(p.Y), 2, kRed)) << phi;
  }
  // The line beyond both ends of the arch.
  for (double t : {-1.6, 1.6}) {
    const RealVector2D q = InitialTangentLine(t);
    const int h = R(q.x1), v = D(q.x2);
    ASSERT_TRUE(h >= 2 && h < ScreenWidth - 2 && v >= 2 && v < ScreenHeight - 2) << t;
    EXPECT_TRUE(Near(pane, h, v, 1, gui::kBlack)) << t;
  }
  // At the middle stage the trace up to there and no further.
  const double mid = r * PI;  // the arch's top, reached at stage 103
  const Point2D top{start.X + mid * along.X + 2 * r, start.Y + mid * along.Y};
  EXPECT_TRUE(Near(gGrab, R(top.X), D(top.Y), 3, kRed));
  const double late = r * (1.8 * PI - std::sin(1.8 * PI)), lateH = r * (1 - std::cos(1.8 * PI));
  const Point2D beyond{start.X + late * along.X + lateH, start.Y + late * along.Y};
  EXPECT_FALSE(Near(gGrab, R(beyond.X), D(beyond.Y), 2, kRed));
}

// ---- The unduloid ----

class UnduloidGrid : public RouletteWindow {
 protected:
  void SetUp() override {
    RouletteWindow::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(SetMemoryForSurfaceArrays());
    savedPort_ = XGPort;
    XGPort = &port_;
    TheCategory = SurfaceCategory;
    TheSurface = Unduloid;
    TheSurfaceType = UnduloidType;
    TheOriginalSurfaceType = UnduloidType;
    UResolution = 30;
    VResolution = 20;
    UMin = -9.29;
    UMax = 6.2;
    VMin = 0;
    VMax = 2 * PI;
    CC = 1;
    DrawingMicrosecondDelay = 0;
    AnimationInProgress = false;
  }
  void TearDown() override {
    XGPort = savedPort_;
    RouletteWindow::TearDown();
  }
  xRecordingPort port_;
  xGraphPort* savedPort_ = nullptr;
};

TEST_F(UnduloidGrid, EccentricityRangeAndScaleAreCorrectedAsTheTableSays) {
  struct Case {
    double ee, eeAfter;
    bool rangeChanged;
    double uMin, uMax, scale;
  } cases[] = {
      {-0.5, 0.5, false, 0, 0, 0},       {0.92, 0.92, false, 0, 0, 0},       {0.95, 0.92, false, 0, 0, 0},
      {0.96, 1, true, -1.9, 1.905, 1.6}, {1.1, 1, true, -1.9, 1.905, 1.6},   {1.15, 1.15, true, -0.794, 0.8, 2.5},
      {3, 3, true, -0.794, 0.8, 2.5},    {-1.05, 1, true, -1.9, 1.905, 1.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ee);
    EE = c.ee;
    UMin = -9.29;
    UMax = 6.2;
    SetScaling(1.25);
    TheSurfaceType = UnduloidType;
    gStages.clear();
    CreateUnduloid();
    EXPECT_EQ(EE, c.eeAfter);
    EXPECT_EQ(UMin, c.rangeChanged ? c.uMin : -9.29);
    EXPECT_EQ(UMax, c.rangeChanged ? c.uMax : 6.2);
    EXPECT_EQ(CurrentScaleFactor, c.rangeChanged ? c.scale : 1.25);
    EXPECT_EQ(gStages, Range(2, 3 * 30 + 1)) << "the rolling runs to the end";
    EXPECT_EQ(TheSurfaceType, ArrayType);
    EXPECT_EQ(TheOriginalSurfaceType, UnduloidType);
    EXPECT_TRUE(MySurfaceIsValid);
    EXPECT_EQ(MyRoulette, nullptr);
  }
}

// Row I is traced point 3 I + 1 turned about the x-axis from angle 0, also
// when VMin is not 0; the last row is the last traced point.
TEST_F(UnduloidGrid, RowIIsTracedPoint3IPlus1TurnedFromAngleZeroThroughOneTurn) {
  EE = 0.55;
  VMin = 1;
  VMax = 1 + 2 * PI;
  CreateUnduloid();
  ASSERT_EQ(gTrace.size(), static_cast<std::size_t>(3 * 30 + 1));
  for (int I = 1; I <= 30; ++I) {
    const Point2D P = gTrace[3 * I];  // point 3 I + 1, counted from 1
    const vector first = (*MySurface)(I, 1), last = (*MySurface)(I, 20), quarter = (*MySurface)(I, 6);
    EXPECT_DOUBLE_EQ(first.X, P.X) << I;
    EXPECT_DOUBLE_EQ(first.Y, P.Y) << I;
    EXPECT_DOUBLE_EQ(first.Z, 0) << I;
    EXPECT_NEAR(last.Y, P.Y, 1e-9) << I;
    EXPECT_NEAR(last.Z, 0, 1e-9) << I;
    const double theta = 5 * 2 * PI / 19;
    EXPECT_NEAR(quarter.Y, P.Y * std::cos(theta), 1e-9) << I;
    EXPECT_NEAR(quarter.Z, P.Y * std::sin(theta), 1e-9) << I;
  }
}

// A parabola rolled on a line: its focus traces a catenary whose lowest
// point lies the focal distance cc/2 above the line.
TEST_F(UnduloidGrid, TheRolledParabolasFocusTracesACatenary) {
  EE = 1.1;
  CC = 0.8;
  CreateUnduloid();
  ASSERT_EQ(EE, 1);
  ASSERT_EQ(gTrace.size(), static_cast<std::size_t>(3 * 30 + 1));
  const double a = CC / 2;
  double lowest = 1e9;
  std::vector<std::pair<double, double>> frame;
  const RealVector2D start = PointOfContact(1);
  for (const Point2D& p : gTrace) {
    const double dx = p.X - start.x1, dy = p.Y - start.x2;
    const double s = dx * InitialDirection.x1 + dy * InitialDirection.x2;
    const double h = std::fabs(-dx * InitialDirection.x2 + dy * InitialDirection.x1);
    frame.emplace_back(s, h);
    lowest = std::min(lowest, h);
  }
  EXPECT_NEAR(lowest, a, 2e-3);
  // h = a cosh((s - s0) / a) whatever s0: h^2 = a^2 (1 + (dh/ds)^2), checked
  // on the chord between neighbouring traced points.
  for (std::size_t k = 1; k < frame.size(); ++k) {
    const double ds = frame[k].first - frame[k - 1].first;
    ASSERT_GT(ds, 0) << k;
    const double slope = (frame[k].second - frame[k - 1].second) / ds;
    const double h = 0.5 * (frame[k].second + frame[k - 1].second);
    EXPECT_NEAR(h * h, a * a * (1 + slope * slope), 1e-2 * h * h) << k;
  }
}

// Outside a recording every third stage shows the trace; while an animation
// is recorded the stages are drawn without it.
TEST_F(UnduloidGrid, TheTraceIsShownEveryThirdStageExceptWhileRecording) {
  const std::string red = "ForeColor " + std::to_string(MyRed.Red) + " " + std::to_string(MyRed.Green) + " " +
                          std::to_string(MyRed.Blue);
  for (bool recording : {false, true}) {
    SCOPED_TRACE(recording);
    EE = 0.55;
    AnimationInProgress = recording;
    port_.ClearLog();
    gStages.clear();
    CreateUnduloid();
    AnimationInProgress = false;
    long traces = 0, clears = 0;
    for (const std::string& line : port_.Log) {
      traces += line == red;
      clears += line.rfind("EraseRect", 0) == 0;
    }
    EXPECT_EQ(traces, recording ? 0 : 30) << "stages 3, 6, .., 90 of 91";
    EXPECT_GE(clears, 90) << "every stage is cleared and drawn";
    EXPECT_EQ(gStages, Range(2, 91));
  }
}

TEST_F(UnduloidGrid, OddParametersGiveADegenerateGridNeverAHang) {
  struct Case {
    double ee, cc;
    std::int32_t uRes;
  } cases[] = {{1e6, 1, 30}, {-40, 1, 30}, {0, 1, 30}, {0.5, 0, 30}, {1.0, 0, 30}, {0.5, 1, 1}, {0.5, 1, 241}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ee);
    EE = c.ee;
    CC = c.cc;
    UResolution = c.uRes;
    gStages.clear();
    CreateUnduloid();
    EXPECT_EQ(gStages.size(), static_cast<std::size_t>(3 * c.uRes)) << c.cc;
    EXPECT_EQ(MyRoulette, nullptr);
    EXPECT_EQ(TheSurfaceType, ArrayType);
  }
}

// Surfaces > "CMC" > "Unduloid": the rolling is shown, Escape does not stop
// it, then the painted surface of revolution under the title "Unduloid".
TEST_F(RouletteWindow, TheUnduloidItemShowsTheRollingThenPaintsTheSurface) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  gGrabAt = 42;  // a stage that draws the trace
  gEscapeAt = 10;
  gDropAt = 3 * 30 + 1;  // taken back before the surface is painted
  // The item's own defaults set UResolution; the stages follow from it.
  Choose(1001, "Unduloid");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_FALSE(gStages.empty());
  EXPECT_EQ(gStages, Range(2, 3 * UResolution + 1));
  EXPECT_EQ(TheSurfaceType, ArrayType);
  EXPECT_EQ(TheOriginalSurfaceType, UnduloidType);
  EXPECT_EQ(std::string(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef))), "Unduloid");
  // The rolling: line, conic and the red trace of the focus.
  long red = 0;
  for (int y = 0; y < gGrab.Height(); ++y)
    for (int x = 0; x < gGrab.Width(); ++x) red += gGrab.At(x, y) == kRed;
  EXPECT_GT(red, 20);
  // The painted surface: shaded patches give many colours.
  const gui::Snapshot pane = Pane();
  EXPECT_GT(pane.DistinctColours(), 20);
  EXPECT_GT(pane.CountDifferent(CornerColour(pane), {0, 0, pane.Width(), pane.Height()}),
            static_cast<long>(pane.Width()) * pane.Height() / 20);
}

}  // namespace
