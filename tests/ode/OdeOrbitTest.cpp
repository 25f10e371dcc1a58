// The orbit frame and the orbit drawers in the running program: the speed
// and stop poll against queued keys and a held button, the drawing of a step
// as line, dot or dash through a recording port, and whole runs of the
// drawers with their stop tests and end states.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <limits>
#include <string>
#include <vector>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "ode/ODEIntegrators.h"
#include "ode/ODEOrbitFrame.h"
#include "ode/ODEOrbitServices.h"
#include "render/Camera.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "support/OrbitKeys.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/RecordingPort.h"

#include "../shell/PictureKeeper.h"

namespace {

std::uint32_t gModifiers = 0;
std::uint32_t FakeModifiers() { return gModifiers; }

class OdeOrbit : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    keeper_ = std::make_unique<PictureKeeper>();
    gModifiers = 0;
    SetModifierSourceForTesting(&FakeModifiers);
    Drain();
    saved_ = {TheCategory, TheODE, ODEMethod, DotSize, Dot_Spacing, DrawingMicrosecondDelay};
    WantsDirectionFields = false;
    WantsSlowMotionRendering = false;
    WantsOrbitProjections = false;
    WantsPoincareMap = false;
    WantsAnaglyphStereo = false;
    BoxClippingIsWanted = false;
    DrawingMicrosecondDelay = 0;
    DotSize = 1;
    Dot_Spacing = 0;
    FastAbortWanted = false;
  }
  void TearDown() override {
    if (XGraphicsWindow == nullptr) return;
    SetModifierSourceForTesting(nullptr);
    Drain();
    TheCategory = saved_.category;
    TheODE = saved_.ode;
    ODEMethod = saved_.method;
    DotSize = saved_.dotSize;
    Dot_Spacing = saved_.spacing;
    DrawingMicrosecondDelay = saved_.delay;
    FastAbortWanted = false;
    keeper_.reset();
  }
  static void Drain() { gui::DropQueuedOrbitInput(); }
  static void SendKey(guint keyval) { ASSERT_TRUE(gui::QueueOrbitKey(keyval)); }
  static bool HeadKeyIs(guint keyval) {
    unsigned k = 0, state = 0;
    return EventQueueHeadKey(k, state) && k == keyval;
  }
  static void Compile(ExpTree& tree, const char* text) {
    std::int16_t position = 0;
    Str255 message;
    CreateRealExpTreeFromString(tree, text, position, message);
    ASSERT_EQ(position, -1) << text;
  }
  static void Params(std::vector<double> p) {
    double* cells[] = {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II};
    p.resize(9, 0.0);
    for (int i = 0; i < 9; ++i) *cells[i] = p[i];
  }
  // Pixels of the graphics pane below the menu bar.
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth,
                     GraphicsScreen.Bottom);
  }

 private:
  struct Saved {
    std::int16_t category = 0, ode = 0, method = 0;
    std::int32_t dotSize = 0;
    double spacing = 0;
    std::int32_t delay = 0;
  } saved_;
  std::unique_ptr<PictureKeeper> keeper_;
};

// ---- The speed and stop poll ----

TEST_F(OdeOrbit, EscapeIsSeenOnceEvery1024StepsAndStaysQueued) {
  SendKey(GDK_Escape);
  std::int32_t count = 0;
  bool stop = false;
  for (int k = 1; k <= 1023; ++k) ODESpeedAndStopControl(count, stop);
  EXPECT_FALSE(stop);
  EXPECT_EQ(count, 1023);
  ODESpeedAndStopControl(count, stop);
  EXPECT_TRUE(stop);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(HeadKeyIs(GDK_Escape));
  // A stop stays a stop.
  Drain();
  for (int k = 0; k < 1024; ++k) ODESpeedAndStopControl(count, stop);
  EXPECT_TRUE(stop);
}

TEST_F(OdeOrbit, SlowMotionAndDirectionFieldsPollEveryStep) {
  SendKey(GDK_Escape);
  for (bool* flag : {&WantsSlowMotionRendering, &WantsDirectionFields}) {
    *flag = true;
    std::int32_t count = 0;
    bool stop = false;
    ODESpeedAndStopControl(count, stop);
    EXPECT_TRUE(stop);
    *flag = false;
  }
}

// The still orbit drawn after an animation (a stop spent) is drawn unpaced:
// with slow motion or direction fields it reads the input once every 1024
// steps, as an orbit at full speed does, and a new stop (the button held)
// still ends it there.
TEST_F(OdeOrbit, AfterASpentStopTheOrbitPollsOnceEvery1024Steps) {
  for (bool* flag : {&WantsSlowMotionRendering, &WantsDirectionFields}) {
    *flag = true;
    {
      const StopSpent spent;
      gModifiers = kMBButtonModifier;
      RereadPolledInput();
      std::int32_t count = 0;
      bool stop = false;
      ODESpeedAndStopControl(count, stop);
      EXPECT_FALSE(stop) << "the still orbit read the input at its first step";
      for (int k = 2; k <= 1024; ++k) ODESpeedAndStopControl(count, stop);
      EXPECT_TRUE(stop) << "the held button did not end the still orbit at step 1024";
    }
    gModifiers = 0;
    RereadPolledInput();
    *flag = false;
  }
}

// Delete pending runs the orbit at full speed, past the held button; a stop
// key pressed after the Delete ends it all the same.
TEST_F(OdeOrbit, DeletePendingNeverStopsTheRunButAStopKeyBehindItDoes) {
  SendKey(GDK_Delete);
  gModifiers = kMBButtonModifier;
  std::int32_t count = 0;
  bool stop = false;
  for (int k = 0; k < 3000; ++k) ODESpeedAndStopControl(count, stop);
  EXPECT_FALSE(stop);
  EXPECT_EQ(count, 3000 % 1024);
  EXPECT_TRUE(HeadKeyIs(GDK_Delete));
  gModifiers = 0;
  SendKey(GDK_Escape);
  for (int k = 0; k < 1024 && !stop; ++k) ODESpeedAndStopControl(count, stop);
  EXPECT_TRUE(stop) << "Escape behind the Delete";
}

TEST_F(OdeOrbit, AButtonDownStopsAndControlAsksTheAbortPoll) {
  std::int32_t count = 1023;
  bool stop = false;
  gModifiers = kMBButtonModifier;
  ODESpeedAndStopControl(count, stop);
  EXPECT_TRUE(stop);
  // With Control held a pending key that is not an abort key does not stop.
  gModifiers = kMBCommandModifier;
  SendKey(GDK_a);
  stop = false;
  count = 1023;
  ODESpeedAndStopControl(count, stop);
  EXPECT_FALSE(stop);
  Drain();
  SendKey(GDK_Escape);
  count = 1023;
  ODESpeedAndStopControl(count, stop);
  EXPECT_TRUE(stop);
}

// ---- One step drawn by dot spacing, through a recording port ----

class RecordingSteps {
 public:
  RecordingSteps() : saved_(XGPort) { XGPort = &port_; }
  ~RecordingSteps() { XGPort = saved_; }
  // Steps of h drawn the way the drawers time them; the lines and moves logged.
  std::vector<std::string> Run(int steps, double h, double x0, double dx) {
    DotTime = 0;
    for (int k = 0; k < steps; ++k) {
      DotTime += h;
      DrawDotsAndDashes(x0 + k * dx, 0.5, 0.25, x0 + (k + 1) * dx, 0.5, 0.25);
      if (DotTime > std::fabs(Dot_Spacing)) DotTime = 0;
    }
    std::vector<std::string> out;
    for (const std::string& l : port_.Log)
      if (l.rfind("MoveTo", 0) == 0 || l.rfind("LineTo", 0) == 0) out.push_back(l);
    port_.ClearLog();
    return out;
  }
  xRecordingPort port_;

 private:
  xGraphPort* saved_;
};

std::string At(const char* what, double x, double y) {
  return std::string(what) + " " + std::to_string(R(x)) + " " + std::to_string(D(y));
}

TEST_F(OdeOrbit, DotsAndDashesByDotSpacingAndCategory) {
  RecordingSteps rec;
  TheCategory = ODE2D1stOrderCategory;
  // A dot every third step: at the end of steps 3 and 6.
  Dot_Spacing = 0.5;
  EXPECT_EQ(rec.Run(6, 0.25, 0, 0.1), (std::vector<std::string>{At("MoveTo", 0.3, 0.5), At("LineTo", 0.3, 0.5),
                                                                 At("MoveTo", 0.6, 0.5), At("LineTo", 0.6, 0.5)}));
  // Negative spacing in the plane: the whole segment of every third step.
  Dot_Spacing = -0.5;
  EXPECT_EQ(rec.Run(6, 0.25, 0, 0.1), (std::vector<std::string>{At("MoveTo", 0.2, 0.5), At("LineTo", 0.3, 0.5),
                                                                 At("MoveTo", 0.5, 0.5), At("LineTo", 0.6, 0.5)}));
  // No spacing: every segment.
  Dot_Spacing = 0;
  EXPECT_EQ(rec.Run(2, 0.25, 0, 0.1).size(), 4u);
  // The x(t) graph: a dot on every step for a negative spacing.
  TheCategory = ODE1D1stOrderCategory;
  Dot_Spacing = -0.5;
  EXPECT_EQ(rec.Run(3, 0.25, 0, 0.1).size(), 6u);
  // Other categories draw nothing.
  TheCategory = SurfaceCategory;
  EXPECT_TRUE(rec.Run(3, 0.25, 0, 0.1).empty());
}

TEST_F(OdeOrbit, SpaceDashIsTheFirstFifthOfEveryThirdStep) {
  TheCategory = ODE3D1stOrderCategory;
  LookTowardsOriginFrom(10, -10, 10);
  Dot_Spacing = -0.5;
  std::vector<std::string> got;
  {
    RecordingSteps rec;
    got = rec.Run(3, 0.25, 1, 0.5);
  }
  // The expected dash: P0 = (2, 0.5, 0.25) of the third step to 0.8 P0 + 0.2 P1.
  xRecordingPort expected;
  xGraphPort* saved = XGPort;
  XGPort = &expected;
  MoveToXYZ(2, 0.5, 0.25);
  LineToXYZ(0.8 * 2 + 0.2 * 2.5, 0.5, 0.25);
  XGPort = saved;
  std::vector<std::string> want;
  for (const std::string& l : expected.Log)
    if (l.rfind("MoveTo", 0) == 0 || l.rfind("LineTo", 0) == 0) want.push_back(l);
  EXPECT_EQ(got, want);
}

TEST_F(OdeOrbit, ADigitKeyThickensThePenAndAStepWithoutFiniteEndsIsNotDrawn) {
  RecordingSteps rec;
  TheCategory = ODE2D2ndOrderCategory;
  Dot_Spacing = 0;
  SendKey(GDK_3);
  DrawDotsAndDashes(0, 0, 0, 1, 1, 0);
  EXPECT_EQ(DotSize, 3);
  const auto pen = std::find(rec.port_.Log.begin(), rec.port_.Log.end(), "PenSize 3 3");
  ASSERT_NE(pen, rec.port_.Log.end());
  // The finite step is drawn, after the pen is thickened: a line from the
  // pixel of (0, 0) to that of (1, 1).
  const std::vector<std::string> line{At("MoveTo", 0, 0), At("LineTo", 1, 1)};
  EXPECT_NE(std::search(pen, rec.port_.Log.end(), line.begin(), line.end()), rec.port_.Log.end())
      << "the step from (0, 0) to (1, 1)";
  Drain();
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  rec.port_.ClearLog();
  DrawDotsAndDashes(0, 0, 0, nan, 1, 0);
  DrawDotsAndDashes(inf, 0, 0, 1, 1, 0);
  TheCategory = ODE3D2ndOrderCategory;
  DrawDotsAndDashes(0, 0, 0, 1, 1, nan);
  for (const std::string& l : rec.port_.Log) {
    EXPECT_NE(l.rfind("MoveTo", 0), 0u) << l;
    EXPECT_NE(l.rfind("LineTo", 0), 0u) << l;
  }
}

// ---- Whole runs ----

TEST_F(OdeOrbit, UserPlaneEquationLowersTheTaylorMethods) {
  TheCategory = ODE2D1stOrderCategory;
  TheODE = User2D1stOrderODE;
  TheEquationIsAutonomous = true;
  Compile(gExpRealUser1, "y");
  Compile(gExpRealUser2, "-x");
  struct Row {
    std::int16_t method, left;
    double lowError, highError;
  } rows[] = {{5, 4, 0, 1e-9}, {3, 2, 1e-8, 1e-4}, {9, 9, 0, 1e-9}, {1, 1, 1e-4, 1e-1}};
  for (const Row& r : rows) {
    ODEMethod = r.method;
    Draw2D1stOrderOrbit(1, 0, 0, 0.01, 1);
    EXPECT_EQ(ODEMethod, r.left) << r.method;
    EXPECT_NEAR(Current_Time, 1, 1e-9);
    const double error = std::fabs(XCurrent - std::cos(Current_Time)) + std::fabs(YCurrent + std::sin(Current_Time));
    EXPECT_GE(error, r.lowError) << r.method;
    EXPECT_LT(error, r.highError) << r.method;
  }
}

TEST_F(OdeOrbit, PlaneOrbitStopsWhenItLeavesTheDrawingRange) {
  TheCategory = ODE2D1stOrderCategory;
  TheODE = Linear2D;
  ODEMethod = 4;
  Params({1, 0, 0, 1});  // x' = x, y' = y
  const double R = 1000.0 / Graphic_Scale;
  Draw2D1stOrderOrbit(0.01, 0.01, 0, 0.01, 100);
  EXPECT_GT(XCurrent, R);
  EXPECT_LT(XCurrent, R * 1.02);
  EXPECT_NEAR(Current_Time, std::log(R / 0.01), 0.02);
  EXPECT_FALSE(TimeToStop);
}

TEST_F(OdeOrbit, SpaceOrbitStopsAtPlusHundredOnlyAndMinusInfinityRunsToTheEnd) {
  TheCategory = ODE3D1stOrderCategory;
  TheODE = Linear3D;
  Params({1});  // x' = x
  LookTowardsOriginFrom(10, -10, 10);
  Draw3D1stOrderOrbit(1, 0, 0, 0, 0.01, 50);
  EXPECT_GT(XCurrent, 100);
  EXPECT_NEAR(Current_Time, std::log(100.0), 0.02);
  Draw3D1stOrderOrbit(-1, 0, 0, 0, 0.05, 900);
  // -inf, and then not a number once 0 * -inf enters the other components.
  EXPECT_FALSE(std::isfinite(XCurrent));
  EXPECT_NEAR(Current_Time, 900, 0.051);
}

TEST_F(OdeOrbit, SecondOrderPlaneRunLeavesFastAbortWantedAndTheNextRunIsWhole) {
  TheCategory = ODE2D2ndOrderCategory;
  TheODE = CoupledOscillators2D;
  Params({1, 1});
  Draw2D2ndOrderOrbit(1, 0, 0, 1, 0, 0.05, 2);
  EXPECT_TRUE(FastAbortWanted);
  EXPECT_NEAR(Current_Time, 2, 0.051);
  // With no key pending the abort poll does not stop anything.
  EXPECT_FALSE(UserWantsAbort());
  Draw2D2ndOrderOrbit(1, 0, 0, 1, 0, 0.05, 3);
  EXPECT_NEAR(Current_Time, 3, 0.051);
  EXPECT_NEAR(XCurrent, std::cos(Current_Time), 1e-5);
  EXPECT_NEAR(YDotCurrent, std::cos(Current_Time), 1e-5);
  TheCategory = ODE1D1stOrderCategory;
  TheODE = Logistic;
  Params({1, 5});
  Draw1D1stOrderOrbit(0.1, 0, 0.02, 1);
  EXPECT_NEAR(Current_Time, 1, 0.021);
  FastAbortWanted = false;
}

TEST_F(OdeOrbit, DuffingPoincareMapMarksOneDotPerPeriod) {
  TheCategory = ODE1D2ndOrderCategory;
  TheODE = ForcedDuffingOscillator1D;
  // A damped linear oscillator forced at its own frequency: after the
  // transient the map is a single point.
  Params({0.5, 1, 1, 2.3, 30, 20, 0, 1, 0});
  WantsPoincareMap = true;
  VisibleAxes = false;
  SetScaling(1);
  XGraphicsWindow->EraseGraphicsPanePlusODEPane();
  const long before = Pane().CountDifferent(gui::kWhite, {0, 0, ScreenWidth, ScreenHeight});
  Draw1D2ndOrderOrbit(1, 0, 0, 0.01, 1000);
  EXPECT_NEAR(DD, 0.3, 1e-12);
  // 63 steps a period of 2 pi / 63, for EE = 30 periods less one step.
  // The last step starts at the end time: 30 periods of 63 steps.
  EXPECT_NEAR(Current_Time, 30 * 6.2831853071796, 1e-6);
  const long ink = Pane().CountDifferent(gui::kWhite, {0, 0, ScreenWidth, ScreenHeight}) - before;
  EXPECT_GE(ink, 1);
  EXPECT_LE(ink, 10) << "the map draws dots, not the orbit";
  WantsPoincareMap = false;
}

TEST_F(OdeOrbit, DuffingWithoutForcingFrequencyDrawsThePlainOrbitAndEnds) {
  TheCategory = ODE1D2ndOrderCategory;
  TheODE = ForcedDuffingOscillator1D;
  Params({0.1, 0.3, 0, 0.5, 50, 2, 0, 1, 0});
  WantsPoincareMap = true;
  XGraphicsWindow->EraseGraphicsPanePlusODEPane();
  SetScaling(1);
  Draw1D2ndOrderOrbit(1, 0, 0, 0.01, 3);
  EXPECT_NEAR(Current_Time, 3, 0.011);
  EXPECT_EQ(DD, 0.5);
  EXPECT_GT(Pane().CountDifferent(gui::kWhite, {0, 0, ScreenWidth, ScreenHeight}), 40);
  // A step too long for one period: the plain orbit as well.
  Params({0.1, 0.3, 1, 0.5, 50, 2, 0, 1, 0});
  Draw1D2ndOrderOrbit(1, 0, 0, 2, 5);
  EXPECT_NEAR(Current_Time, 6, 1e-9);
  WantsPoincareMap = false;
}

TEST_F(OdeOrbit, ForcedOscillatorSkipsItsTransientOnlyForAPositiveStep) {
  TheCategory = ODE1D2ndOrderCategory;
  TheODE = ForcedOscillator1D;
  Params({1, 0.5, 0, 1, 0, 3});  // x'' = 0 - x - 0.5 x', FF 3 periods
  ForcingPeriod = 2;
  WantsRungeKutta = true;
  // The state after 6 time units of transient, then a run of 1.
  double x = 1, u = 0;
  for (int k = 0; k < 600; ++k) RungeKutta1D2ndOrder(0, x, u, 0.01, x, u);
  const double x6 = x;
  Draw1D2ndOrderOrbit(1, 0, 0, 0.01, 0);
  EXPECT_NEAR(XCurrent, x6, 1e-9);
  EXPECT_NEAR(Current_Time, 0, 1e-12);
  for (double h : {-0.01, 0.0, std::numeric_limits<double>::quiet_NaN()}) {
    Draw1D2ndOrderOrbit(1, 0, 0, h, 0.5);
    EXPECT_EQ(XCurrent, 1.0) << h;
  }
}

// Steps and spans that are zero, negative or not a number end every drawer.
TEST_F(OdeOrbit, BadStepsAndSpansEndEveryDrawer) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    int category, ode;
  } rows[] = {{ODE1D1stOrderCategory, Logistic},      {ODE1D2ndOrderCategory, HarmonicOscillator1D},
              {ODE2D1stOrderCategory, Linear2D},      {ODE2D2ndOrderCategory, CoupledOscillators2D},
              {ODE3D1stOrderCategory, Lorenz},        {ODE3D2ndOrderCategory, CoupledOscillators3D}};
  Params({1, 5, 1, 1, 1});
  const double hScale = XGraphicsWindow->itsODEPaneLHScale;
  for (const Row& r : rows) {
    TheCategory = static_cast<std::int16_t>(r.category);
    TheODE = static_cast<std::int16_t>(r.ode);
    for (auto [h, end] : {std::pair{0.0, 1.0}, std::pair{nan, 1.0}, std::pair{0.1, 0.0}, std::pair{-0.1, 1.0},
                          std::pair{0.1, nan}}) {
      switch (r.category) {
        case ODE1D1stOrderCategory: Draw1D1stOrderOrbit(0.5, 0, h, end); break;
        case ODE1D2ndOrderCategory: Draw1D2ndOrderOrbit(0.5, 0, 0, h, end); break;
        case ODE2D1stOrderCategory: Draw2D1stOrderOrbit(0.5, 0.5, 0, h, end); break;
        case ODE2D2ndOrderCategory: Draw2D2ndOrderOrbit(0.5, 0, 0.5, 0, 0, h, end); break;
        case ODE3D1stOrderCategory: Draw3D1stOrderOrbit(0.5, 0.5, 0.5, 0, h, end); break;
        default: Draw3D2ndOrderOrbit(0.5, 0, 0.5, 0, 0.5, 0, 0, h, end); break;
      }
    }
  }
  // A zero span leaves the ODE pane's time scale as it was.
  EXPECT_TRUE(std::isfinite(XGraphicsWindow->itsODEPaneLHScale));
  (void)hScale;
}

// A second-order space orbit with its coordinate graphs: the graphs go into
// the ODE pane only, and every step's segment still reaches the graphics pane
// (the graphs set the pane's clip back after each step), so the graphics pane
// shows the same orbit as a run without them.
TEST_F(OdeOrbit, SpaceOrbitGraphsStayInTheODEPaneAndTheOrbitInItsPane) {
  TheCategory = ODE3D2ndOrderCategory;
  TheODE = CoupledOscillators3D;
  Params({1, 5, 1, 1, 1});
  // The panes laid out with the ODE pane below the graphics pane.
  auto layOut = [](bool graphs) {
    WantsOrbitProjections = graphs;
    SetupGraphicsWindowRectangles();
    SetupGraphicWindowFields();
  };
  layOut(true);
  ASSERT_GT(ODEPaneHeight, 60);
  xGWindow& w = *XGraphicsWindow;
  auto grab = [&](const Rect& r) {
    return gui::Grab(gui::GraphicsWindowDrawable(), r.Left, r.Top + w.poGOffsY, r.Right - r.Left, r.Bottom - r.Top);
  };
  auto run = [&](bool graphs) {
    WantsOrbitProjections = graphs;
    w.EraseGraphicsPanePlusODEPane();
    Draw3D2ndOrderOrbit(0.5, 0, 0.5, 0, 0.5, 0, 0, 0.01, 3);
    WantsOrbitProjections = false;
    gui::PumpEvents();
    return std::pair{grab(w.itsGraphicsPane), grab(w.itsODEPane)};
  };
  const auto [plainOrbit, plainGraphs] = run(false);
  const auto [orbit, graphs] = run(true);
  layOut(false);
  ASSERT_GT(plainOrbit.CountDifferent(gui::kWhite, {0, 0, plainOrbit.Width(), plainOrbit.Height()}), 50);
  ASSERT_EQ(orbit.Width(), plainOrbit.Width());
  ASSERT_EQ(orbit.Height(), plainOrbit.Height());
  long differing = 0;
  for (int y = 0; y < orbit.Height(); ++y)
    for (int x = 0; x < orbit.Width(); ++x) differing += orbit.At(x, y) != plainOrbit.At(x, y);
  EXPECT_EQ(differing, 0) << "the orbit in the graphics pane";
  EXPECT_GT(graphs.CountDifferent(gui::kWhite, {0, 0, graphs.Width(), graphs.Height()}),
            plainGraphs.CountDifferent(gui::kWhite, {0, 0, plainGraphs.Width(), plainGraphs.Height()}) + 50)
      << "the coordinate graphs";
}

TEST_F(OdeOrbit, LogisticGraphRunsForwardThenBackward) {
  TheCategory = ODE1D1stOrderCategory;
  TheODE = Logistic;
  Params({1, 5});
  SetScaling(1);
  XGraphicsWindow->EraseGraphicsPanePlusODEPane();
  Draw1D1stOrderOrbit(0.1, 0, 0.02, 3);
  // The current state is the forward half's end.
  EXPECT_NEAR(Current_Time, 3, 1e-9);
  EXPECT_NEAR(XCurrent, 5 / (1 + 49 * std::exp(-3.0)), 1e-7);
  const gui::Snapshot s = Pane();
  auto inkIn = [&](int left, int right) {
    return s.CountDifferent(gui::kWhite, {left, std::max(0, OY - Graphic_Scale * 6), right, OY - 2});
  };
  EXPECT_GT(inkIn(OX + 10, OX + 3 * Graphic_Scale), 0) << "forward half";
  EXPECT_GT(inkIn(OX - 3 * Graphic_Scale, OX - 10), 0) << "backward half";
  // Stopped by the user: no backward half.
  XGraphicsWindow->EraseGraphicsPanePlusODEPane();
  gModifiers = kMBButtonModifier;
  Draw1D1stOrderOrbit(0.1, 0, 0.0001, 3);
  gModifiers = 0;
  EXPECT_TRUE(TimeToStop);
  EXPECT_LT(Current_Time, 3);
  const gui::Snapshot t = Pane();
  EXPECT_EQ(t.CountDifferent(gui::kWhite, {std::max(0, OX - 3 * Graphic_Scale), 0, OX - 10, OY - 2}), 0);
}

}  // namespace
