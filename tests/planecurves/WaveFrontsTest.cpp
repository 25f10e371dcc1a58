// Wave fronts and generalized cycloids in the running program: curvature and
// focal points, the focal set and the light rays on a recording port (no
// non-finite coordinate reaches the pen), the wave-front animation in the
// window, the rounding of the rolling radius, the cycloids the spoke traces
// and the ways the cycloid command ends.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Plane2D.h"
#include "planecurves/Conics.h"
#include "planecurves/CurveEvolution.h"
#include "planecurves/GeneralizedCycloids.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "files/Animation.h"
#include "support/FilmRecording.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/StopKeys.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/RecordingPort.h"
#include "toolbox/Windows.h"
#include "PlaneCurveWindowFixture.h"

namespace {

using namespace cycloids;

std::uint64_t gNow = 0;
std::uint64_t FastClock() { return gNow += 100000; }

std::vector<std::int32_t> gFrames;
std::vector<double> gFFAtStart;
std::int32_t gEscapeAt = -1, gGrabAt1 = -1, gGrabAt2 = -1;
// The key queued at gEscapeAt.
gui::StopKey gStopKey = gui::kStopKeys[0];
gui::Snapshot gGrab1, gGrab2;

using plane_curve_window::Pane;
using plane_curve_window::UpdateBuffer;
using gui::QueueEscape;
using gui::DropQueuedInput;

void Observe(std::int32_t k) {
  if (k == 1 || gFrames.empty()) gFFAtStart.push_back(FF);
  gFrames.push_back(k);
  const std::int32_t n = static_cast<std::int32_t>(gFrames.size());
  if (n == gGrabAt1) gGrab1 = Pane();
  if (n == gGrabAt2) gGrab2 = Pane();
  if (n == gEscapeAt) gui::QueueStopKey(gStopKey);
}
void ObserveCycloid(std::int16_t i) { Observe(i); }

std::uint32_t OptionHeld() { return kMBOptionModifier; }

// Parsed pen calls of a recording port.
struct PenCall {
  bool Line;
  int H, V;
};
std::vector<PenCall> PenCalls(const std::vector<std::string>& log) {
  std::vector<PenCall> calls;
  for (const std::string& line : log) {
    int h = 0, v = 0;
    if (std::sscanf(line.c_str(), "MoveTo %d %d", &h, &v) == 2) calls.push_back({false, h, v});
    if (std::sscanf(line.c_str(), "LineTo %d %d", &h, &v) == 2) calls.push_back({true, h, v});
  }
  return calls;
}

// Share of the points of the circle of radius rad about the origin that have
// ink of colour c within one pixel.
double InkOnCircle(const gui::Snapshot& s, double rad, gui::Colour c) {
  int hit = 0;
  const int n = 720;
  for (int k = 0; k < n; ++k) {
    const double a = 2 * PI * k / n;
    const int h = R(rad * std::cos(a)), v = D(rad * std::sin(a));
    bool found = false;
    for (int y = v - 1; y <= v + 1 && !found; ++y)
      for (int x = h - 1; x <= h + 1 && !found; ++x)
        found = x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && s.At(x, y) == c;
    hit += found;
  }
  return static_cast<double>(hit) / n;
}

class Fronts : public PlaneCurveWindowTest {
 protected:
  void ResetRecords() override {
    gFrames.clear();
    gFFAtStart.clear();
    gEscapeAt = gGrabAt1 = gGrabAt2 = -1;
    gStopKey = gui::kStopKeys[0];
    gNow = MBMicroseconds();
    SetMicrosecondClockForTesting(&FastClock);
  }
  void TearDown() override {
    SetWaveFrontFrameObserverForTesting(nullptr);
    SetCycloidFrameObserverForTesting(nullptr);
    if (recording_) XGPort = saved_;
    WantsGeneralizedCycloids = WantsOsculatingCircles = WantsOsculatingCirclesAndNormals = false;
    PlaneCurveWindowTest::TearDown();
  }
  // The current curve without its menu item: a user curve x(t), y(t).
  static void UserCurve(const char* x, const char* y, double tMin, double tMax, std::int32_t tRes) {
    ThePlaneCurve = UserParametricPlaneCurve;
    ThePlaneCurveType = ParametricPlaneCurveType;
    UserPlaneCurveType = CartesianUserPlaneCurveType;
    std::int16_t position = 0;
    Str255 message;
    CreateRealExpTreeFromString(gExpRealUser1, x, position, message);
    ASSERT_EQ(position, -1) << x;
    CreateRealExpTreeFromString(gExpRealUser2, y, position, message);
    ASSERT_EQ(position, -1) << y;
    Sample(tMin, tMax, tRes);
  }
  static void Sample(double tMin, double tMax, std::int32_t tRes) {
    TMin = tMin;
    TMax = tMax;
    TResolution = tRes;
    CreateCurveParameterArray(static_cast<std::int16_t>(tRes), TMin, TMax);
    CreatePlaneCurveArray(static_cast<std::int16_t>(tRes), MyPlaneCurve);
  }
  void Record() {
    saved_ = XGPort;
    XGPort = &port_;
    recording_ = true;
  }
  xRecordingPort port_;
  xGraphPort* saved_ = nullptr;
  bool recording_ = false;
};

// ---- Curvature, focal points, focal set and light rays ----

TEST_F(Fronts, CurvatureIsSignedAndTheFocalPointIsTheCentreOfCurvature) {
  struct Case {
    const char *x, *y;
    double t, kappa;
    Point2D focal;
  } cases[] = {
      {"2*cos(t)", "2*sin(t)", 0.7, 0.5, {0, 0}},
      {"t", "t*t", 0, 2, {0, 0.5}},
      {"t", "-t*t", 0, -2, {0, -0.5}},
      {"t", "0", 0.3, 0, {0.3, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x) + ", " + c.y);
    UserCurve(c.x, c.y, -1, 1, 21);
    EXPECT_NEAR(Curvature(c.t), c.kappa, 1e-6);
    const Point2D F = FocalPoint(c.t);
    EXPECT_NEAR(F.X, c.focal.X, 1e-5);
    EXPECT_NEAR(F.Y, c.focal.Y, 1e-5);
  }
}

// Where the curve is straight the focal points lie exactly 1000 units along
// the normal and the rays are 8192 pixels long in its direction.
TEST_F(Fronts, AStraightStretchPutsFocalPoints1000UnitsOutAndRays8192PixelsLong) {
  Graphic_Scale = 20;
  UserCurve("t", "0", -2, 2, 41);
  for (int i = 1; i <= 41; ++i) {
    const Point2D F = FocalPoint((*CPAPtr)[i]);
    EXPECT_NEAR(F.Y, 1000, 1e-9) << i;
    EXPECT_NEAR(F.X, (*CPAPtr)[i], 1e-9) << i;
  }
  Record();
  EXPECT_FALSE(PlotLightRays());
  const std::vector<PenCall> calls = PenCalls(port_.Log);
  ASSERT_EQ(calls.size(), 2u * 41u);
  for (std::size_t k = 0; k < calls.size(); k += 2) {
    ASSERT_FALSE(calls[k].Line);
    ASSERT_TRUE(calls[k + 1].Line);
    EXPECT_EQ(calls[k + 1].H, calls[k].H) << k;
    EXPECT_EQ(calls[k].V - calls[k + 1].V, 8192) << k;  // upwards: +N
  }
}

// The focal set lifts the pen across each jump of 5 units; on no curve,
// degenerate ones included, does a non-finite coordinate reach the pen.
TEST_F(Fronts, TheFocalSetLiftsThePenAcrossJumpsAndNoPenCoordinateIsNonFinite) {
  Graphic_Scale = 20;
  struct Case {
    const char *x, *y;
    bool jumps;
  } cases[] = {
      {"t", "t*t*t*t*t*t", true}, {"t*t*t", "t*t", false}, {"0", "0", false}, {"t", "0", false},
      {"cos(t)", "sin(t)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x) + ", " + c.y);
    UserCurve(c.x, c.y, -1.5, 1.5, 61);
    Record();
    port_.ClearLog();
    PlotFocalSet();
    const std::vector<PenCall> focal = PenCalls(port_.Log);
    port_.ClearLog();
    EXPECT_FALSE(PlotLightRays());
    std::vector<PenCall> all = focal;
    const std::vector<PenCall> rays = PenCalls(port_.Log);
    all.insert(all.end(), rays.begin(), rays.end());
    for (const PenCall& p : all) {
      EXPECT_GT(p.H, -32268);
      EXPECT_LT(p.H, 32267);
      EXPECT_GT(p.V, -32268);
      EXPECT_LT(p.V, 32267);
    }
    int lifts = 0;
    for (std::size_t k = 1; k < focal.size(); ++k) {
      if (!focal[k].Line) {
        ++lifts;
        continue;
      }
      const double units = (std::abs(focal[k].H - focal[k - 1].H) + std::abs(focal[k].V - focal[k - 1].V)) /
                           static_cast<double>(Graphic_Scale);
      EXPECT_LT(units, 5.0 + 2.0 / Graphic_Scale) << k;
    }
    EXPECT_EQ(lifts > 0, c.jumps);
  }
}

// The curvature flow moves the samples along kappa N and scales the curve so
// that the enclosed area stays.
TEST_F(Fronts, ACurvatureFlowStepKeepsTheEnclosedArea) {
  ThePlaneCurve = Ellipse;
  AA = 3;
  BB = 2;
  Sample(0, 2 * PI, 201);
  StepSize = 0.05;
  const double before = AreaEnclosedByPolygonalPlaneCurve();
  EXPECT_NEAR(before, PI * 3 * 2, 0.01);
  const Point2D tip = (*MyPlaneCurve)[1];
  EvolvePlaneCurveOneStep();
  EXPECT_NEAR(AreaEnclosedByPolygonalPlaneCurve(), before, 1e-9 * before);
  // The flattest parts move out, the tips in: the ellipse grows rounder.
  EXPECT_LT((*MyPlaneCurve)[1].X, tip.X - 0.01);
  EXPECT_GT((*MyPlaneCurve)[51].Y, 2.0 + 0.005);
}

// A resolution above the size of the shared arrays (no reader lets one in,
// but the global can hold it) is held at that size by every loop here and
// never written back.
TEST_F(Fronts, AResolutionAboveTheArraysIsHeldAtTheirSize) {
  Graphic_Scale = 20;
  ThePlaneCurve = Circle;
  AA = 1;
  Sample(0, 2 * PI, MaxCurveRes);
  TResolution = 5000;
  StepSize = 0.01;
  EXPECT_EQ(HeldTResolution(), MaxCurveRes);
  GetPlaneCurveNormalField();
  CreateCurvatureField();
  EvolvePlaneCurveWaveFrontOneStep();
  EXPECT_NEAR(Norm2D((*MyPlaneCurve)[MaxCurveRes]), 0.99, 1e-9);
  EXPECT_NEAR(AreaEnclosedByPolygonalPlaneCurve(), PI * 0.99 * 0.99, 1e-4);
  Record();
  PlotFocalSet();
  EXPECT_FALSE(PlotLightRays());
  WantsGeneralizedCycloids = true;
  HH = 0.25;
  II = 1;
  GG = 0;
  EXPECT_TRUE(PrepareGeneralizedCycloid());
  EXPECT_TRUE(PlaneCurveIsClosed());
  EXPECT_NEAR(ArcLength, 2 * PI, 1e-5);
  DrawGeneralizedCycloidNextPart(static_cast<std::int16_t>(MaxCurveRes));
  EXPECT_EQ(TResolution, 5000);
}

// ---- The wave-front animation ----

TEST_F(Fronts, TheFrontsMoveFrameByFrameUntilEscapeAndTheWindowStaysResponsive) {
  Choose(Circle, "Circle");
  StepSize = 0.01;
  gGrabAt1 = 3;
  gGrabAt2 = 15;
  gEscapeAt = 30;
  SetWaveFrontFrameObserverForTesting(&Observe);
  ShowWaveFrontEvolutionOfMyPlaneCurve(false);
  SetWaveFrontFrameObserverForTesting(nullptr);
  ASSERT_EQ(gFrames.size(), 30u) << "stops at the frame that saw Escape";
  for (std::int32_t k = 0; k < 30; ++k) EXPECT_EQ(gFrames[k], k);
  EXPECT_GT(CountDiffering(gGrab1, gGrab2), 100);
  // The fronts move inwards along the normals of the circle.
  EXPECT_GT(InkOnCircle(gGrab2, AA - 15 * StepSize, gui::kBlack), 0.8);
  EXPECT_LT(InkOnCircle(gGrab2, AA - 3 * StepSize, gui::kBlack), 0.2);
  EXPECT_NEAR((*MyPlaneCurve)[1].X, AA - 30 * StepSize, 1e-9);
  // Still answering: an expose repaints what the update buffer holds.
  DropQueuedInput();
  gui::CoverAndUncover(XGraphicsWindow->fxWindowRef->window, 0, XGraphicsWindow->poGOffsY, ScreenWidth / 2,
                       ScreenHeight / 2);
  gui::PumpEvents();
  EXPECT_EQ(CountDiffering(Pane(), UpdateBuffer()), 0);
  gui::QueueEscape();  // the ellipse's reflecting rays run until stopped
  Choose(Ellipse, "Ellipse");
  gui::DropQueuedInput();
  EXPECT_EQ(ThePlaneCurve, Ellipse);
}

TEST_F(Fronts, AnAbortDuringTheLightRaysEndsTheCommandBeforeAnyFrontMoves) {
  Choose(Circle, "Circle");
  StepSize = 0.01;
  SetWaveFrontFrameObserverForTesting(&Observe);
  QueueEscape();
  ShowWaveFrontEvolutionOfMyPlaneCurve(false);
  SetWaveFrontFrameObserverForTesting(nullptr);
  EXPECT_TRUE(gFrames.empty());
  for (int i = 1; i <= TResolution; ++i) {
    const Point2D P = XYCoord((*CPAPtr)[i]);
    EXPECT_EQ((*MyPlaneCurve)[i].X, P.X) << i;
    EXPECT_EQ((*MyPlaneCurve)[i].Y, P.Y) << i;
  }
}

// Option at the start keeps every fifteenth front (and the rays); without it
// only the last front stays over the focal set.
TEST_F(Fronts, OptionAtTheStartKeepsEveryFifteenthFront) {
  for (bool option : {true, false}) {
    SCOPED_TRACE(option);
    Choose(Circle, "Circle");
    StepSize = 0.01;
    gFrames.clear();
    gEscapeAt = 32;  // frames 0 .. 31
    SetModifierSourceForTesting(option ? &OptionHeld : nullptr);
    SetWaveFrontFrameObserverForTesting(&Observe);
    ShowWaveFrontEvolutionOfMyPlaneCurve(false);
    SetWaveFrontFrameObserverForTesting(nullptr);
    SetModifierSourceForTesting(nullptr);
    DropQueuedInput();
    ASSERT_EQ(gFrames.size(), 32u);
    const gui::Snapshot pane = Pane();
    for (int k : {0, 15}) {
      const double kept = InkOnCircle(pane, AA - (k + 1) * StepSize, gui::kBlack);
      if (option) {
        EXPECT_GT(kept, 0.6) << k;
      } else {
        EXPECT_LT(kept, 0.2) << k;
      }
    }
    EXPECT_GT(InkOnCircle(pane, AA - 32 * StepSize, gui::kBlack), 0.8) << "the last front";
  }
}

// ---- Generalized cycloids ----

TEST_F(Fronts, TheRollingRadiusIsRoundedSoThatTheCycloidCloses) {
  struct Case {
    int curve;
    double aa, bb, hh;
    bool draws;
    double q;  // the ratio ArcLength / (2 pi RollRadius) after rounding
  } cases[] = {
      {Circle, 2, 0, 1, true, 2},          {Circle, 2.4, 0, 1, true, 2},       {Circle, 1.3, 0, 1, true, 4.0 / 3},
      {Circle, 0.7, 0, 1, true, 4.0 / 3},  {Circle, 1, 0, 1, false, 0},        {Circle, 1, 0, -1, true, 1},
      {Ellipse, 2, 2, 0.5, true, 4},       {Ellipse, 3, 2, 1, true, 3},        {Circle, 2, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.curve) + " aa " + std::to_string(c.aa) + " hh " + std::to_string(c.hh));
    ThePlaneCurve = static_cast<std::int16_t>(c.curve);
    AA = c.aa;
    BB = c.bb;
    HH = c.hh;
    Sample(0, 2 * PI, 201);
    FindArcLength();
    RollRadius = std::fabs(HH);
    EXPECT_EQ(RoundRollRadius(), c.draws);
    if (c.draws) { EXPECT_NEAR(ArcLength / (2 * PI * RollRadius), c.q, 1e-9); }
  }
}

// hh > 0 rolls inside the circle: with half its radius the spoke's end runs
// along a diameter. hh < 0 rolls outside from angle 0: the nephroid, whose
// cusps lie on the circle and whose width is twice its radius.
TEST_F(Fronts, TheSpokeTracesTheHypocycloidOrTheEpicycloidOfTheCircle) {
  WantsGeneralizedCycloids = true;
  ThePlaneCurve = Circle;
  AA = 2;
  GG = 1;
  II = 1;
  TMin = 0;
  TMax = 2 * PI;
  TResolution = 201;
  HH = 1;
  ASSERT_TRUE(PrepareGeneralizedCycloid());
  EXPECT_NEAR(RollRadius, ArcLength / (4 * PI), 1e-12);
  for (std::int16_t i = 1; i <= 201; i += 10) {
    EXPECT_NEAR(GeneralizedCycloid(i).Y, 0, 0.02) << i;
    EXPECT_NEAR(Norm2D(Center(i)), AA - RollRadius, 1e-3) << i;
  }
  EXPECT_NEAR(GeneralizedCycloid(101).X, -AA, 0.02);
  HH = -1;
  ASSERT_TRUE(PrepareGeneralizedCycloid());
  EXPECT_EQ(DrawVector[1].X, -DrawRadius);
  EXPECT_EQ(DrawVector[1].Y, 0);
  EXPECT_NEAR(Norm2D(GeneralizedCycloid(1)), AA, 1e-3);
  EXPECT_NEAR(Norm2D(Center(51)), AA + RollRadius, 1e-3);
  EXPECT_NEAR(Norm2D(GeneralizedCycloid(51)), 2 * AA, 0.02);   // t = pi / 2
  EXPECT_NEAR(Norm2D(GeneralizedCycloid(101)), AA, 0.02);      // t = pi: a cusp
}

// Where the curve is straight the osculating circle is capped and drawn as a
// piece about 4000 pixels long; the evolute trail is not drawn there.
TEST_F(Fronts, AStraightStretchDrawsAPieceOfTheCappedCircleAndNoEvoluteTrail) {
  Graphic_Scale = 20;
  WantsOsculatingCirclesAndNormals = true;
  UserCurve("t", "0", -2, 2, 41);
  GetPlaneCurveNormalField();
  CreateCurvatureField();
  Record();
  port_.ClearLog();
  DrawGeneratingCircleAndLine(21);
  EXPECT_NEAR(RollRadius, 1 / (Graphic_Scale * 6.103515625e-05), 1e-9);
  for (const std::string& line : port_.Log) EXPECT_EQ(line.rfind("FrameOval", 0), std::string::npos) << line;
  const std::vector<PenCall> calls = PenCalls(port_.Log);
  ASSERT_GE(calls.size(), 41u);
  EXPECT_FALSE(calls[0].Line);
  for (int k = 1; k <= 40; ++k) EXPECT_TRUE(calls[k].Line) << k;
  EXPECT_NEAR(std::hypot(calls[40].H - calls[0].H, calls[40].V - calls[0].V), 4000, 40);
  port_.ClearLog();
  DrawGeneralizedCycloidNextPart(41);
  for (const PenCall& p : PenCalls(port_.Log)) EXPECT_FALSE(p.Line);
}

TEST_F(Fronts, TheOsculatingCircleOfACircleIsFramedAroundItsCentre) {
  Graphic_Scale = 40;
  WantsOsculatingCircles = true;
  ThePlaneCurve = Ellipse;
  AA = 2;
  BB = 2;
  Sample(0, 2 * PI, 81);
  GetPlaneCurveNormalField();
  CreateCurvatureField();
  Record();
  port_.ClearLog();
  DrawGeneratingCircleAndLine(11);
  char expected[64];
  std::snprintf(expected, sizeof expected, "FrameOval %d %d %d %d", R(-2), D(2), R(2), D(-2));
  bool framed = false;
  for (const std::string& line : port_.Log) framed = framed || line == expected;
  EXPECT_TRUE(framed);
}

// With normals, the centres trace the evolute over the focal set and the
// light rays: the focal set of the ellipse stays in the picture.
TEST_F(Fronts, OsculatingCirclesWithNormalsKeepTheFocalSetUnderTheEvolute) {
  Choose(Circle, "Circle");
  ThePlaneCurve = Ellipse;
  AA = 3;
  BB = 2;
  TMin = 0;
  TMax = 2 * PI;
  TResolution = 200;
  WantsOsculatingCirclesAndNormals = true;
  gEscapeAt = 5;
  SetCycloidFrameObserverForTesting(&ObserveCycloid);
  CreateGeneralizedCycloid();
  SetCycloidFrameObserverForTesting(nullptr);
  ASSERT_EQ(gFrames.size(), 5u);
  const gui::Snapshot pane = Pane();
  const gui::Colour blue = 0x0000FF;
  // Points of the evolute ((a^2 - b^2)/a cos^3 t, -(a^2 - b^2)/b sin^3 t)
  // away from the circles of the first frames.
  for (double t : {0.75 * PI, 1.25 * PI}) {
    const double c = std::cos(t), s = std::sin(t);
    const double x = 5.0 / 3 * c * c * c, y = -2.5 * s * s * s;
    bool found = false;
    for (int v = D(y) - 1; v <= D(y) + 1; ++v)
      for (int h = R(x) - 1; h <= R(x) + 1; ++h) found = found || pane.At(h, v) == blue;
    EXPECT_TRUE(found) << t;
  }
}

// Every way out gives the arc-length flag back; Escape leaves the samples as
// the command built them (uniform in t), a normal end resamples them.
TEST_F(Fronts, EveryEndGivesTheArcLengthFlagBack) {
  enum End { NotClosed, RadiusFails, Escape, Recording };
  for (End end : {NotClosed, RadiusFails, Escape, Recording}) {
    for (bool flag : {true, false}) {
      SCOPED_TRACE(std::to_string(end) + (flag ? " on" : " off"));
      Choose(Circle, "Circle");
      gFrames.clear();
      gEscapeAt = -1;
      WantsGeneralizedCycloids = true;
      GG = 0;
      HH = 0.25;
      II = 1;
      if (end == NotClosed) TMax = 3;
      if (end == RadiusFails) GG = 1, AA = 1, HH = 1;
      if (end == Escape) gEscapeAt = 10;
      if (end == Recording) AnimationInProgress = true, FF = 2;
      const gui::Snapshot before = Pane();
      WantsParametrizationByArclength = flag;
      SetCycloidFrameObserverForTesting(&ObserveCycloid);
      CreateGeneralizedCycloid();
      SetCycloidFrameObserverForTesting(nullptr);
      AnimationInProgress = false;
      DropQueuedInput();
      EXPECT_EQ(WantsParametrizationByArclength, flag);
      switch (end) {
        case NotClosed:
          EXPECT_EQ(gFrames.size(), static_cast<std::size_t>(TResolution));
          break;
        case RadiusFails:
          EXPECT_TRUE(gFrames.empty());
          EXPECT_EQ(CountDiffering(before, Pane()), 0);
          break;
        case Escape:
          EXPECT_EQ(gFrames.size(), 10u);
          break;
        case Recording:
          EXPECT_EQ(gFrames.size(), 11u) << "stops once i > 5 ff";
          break;
      }
      if (end != RadiusFails) {
        // Uniform in t, whatever the flag was.
        const double step = (TMax - TMin) / (TResolution - 1);
        EXPECT_NEAR((*CPAPtr)[2] - (*CPAPtr)[1], step, 1e-9);
      }
    }
  }
}

// Every stop key ends the cycloid's run as Escape does: at once, the pane,
// the update buffer, the background the frames are drawn on (the first
// off-screen buffer) and the samples left as they were at the stop.
TEST_F(Fronts, EveryStopKeyEndsTheRunAsEscapeDoes) {
  struct Ended {
    gui::Snapshot pane, buffer, background;
    std::vector<double> samples;
  };
  std::optional<Ended> byEscape;
  for (const gui::StopKey& key : gui::kStopKeys) {
    SCOPED_TRACE(key.what);
    Choose(Circle, "Circle");
    DropQueuedInput();
    gFrames.clear();
    WantsGeneralizedCycloids = true;
    GG = 0;
    HH = 0.25;
    II = 1;
    gStopKey = key;
    gEscapeAt = 10;
    SetCycloidFrameObserverForTesting(&ObserveCycloid);
    CreateGeneralizedCycloid();
    SetCycloidFrameObserverForTesting(nullptr);
    DropQueuedInput();
    EXPECT_EQ(gFrames.size(), 10u);
    Ended ended{Pane(), UpdateBuffer(), {}, {}};
    SetGWorldOnScreenWorld();
    CopyFirstOffscreenWorldToScreen();
    ended.background = Pane();
    for (std::int32_t k = 1; k <= TResolution; ++k) ended.samples.push_back((*CPAPtr)[k]);
    if (!byEscape) {
      byEscape = std::move(ended);
      continue;
    }
    EXPECT_EQ(CountDiffering(byEscape->pane, ended.pane), 0) << "another picture than Escape's";
    EXPECT_EQ(CountDiffering(byEscape->buffer, ended.buffer), 0) << "another update buffer than Escape's";
    EXPECT_EQ(CountDiffering(byEscape->background, ended.background), 0) << "another background than Escape's";
    EXPECT_EQ(byEscape->samples, ended.samples);
  }
}

TEST_F(Fronts, OnAClosedCurveThePassesRepeatUntilTheUserStops) {
  Choose(Circle, "Circle");
  WantsGeneralizedCycloids = true;
  GG = 1;
  AA = 2;
  HH = 1;
  II = 1;
  const std::int32_t n = TResolution;
  gEscapeAt = 2 * n + 5;
  SetCycloidFrameObserverForTesting(&ObserveCycloid);
  CreateGeneralizedCycloid();
  SetCycloidFrameObserverForTesting(nullptr);
  ASSERT_EQ(gFrames.size(), static_cast<std::size_t>(2 * n + 5));
  EXPECT_EQ(gFrames[n], 1);
  EXPECT_EQ(gFrames[2 * n], 1);
  EXPECT_TRUE(StopPlaneCurveAnimation);
}

// "Logarithmic Spiral": its osculating circles move along it and every fifth
// stays, nested one inside the next. The drawing repeats until the user
// stops it: Escape at the last frame of the first run.
TEST_F(Fronts, TheLogarithmicSpiralLeavesItsNestedOsculatingCircles) {
  gEscapeAt = 500;  // the item's 500 samples
  SetCycloidFrameObserverForTesting(&ObserveCycloid);
  Choose(LogarithmicSpiral, "Logarithmic Spiral");
  SetCycloidFrameObserverForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(TResolution, 500);
  ASSERT_EQ(gFrames.size(), 500u);
  // The drawing rolls the osculating circles and gives back the rolling
  // circles' mode it borrowed: none of the Action menu's was chosen.
  EXPECT_FALSE(WantsOsculatingCircles);
  EXPECT_FALSE(WantsOsculatingCirclesAndNormals);
  const gui::Snapshot pane = Pane();
  const gui::Colour blue = 0x0000FF;
  int kept = 0;
  for (std::int16_t i : {301, 351, 401, 451}) {
    // The osculating circle at sample i, from the spiral's own geometry:
    // radius sqrt(1 + b^2) r, centre on the normal.
    const double t = (*CPAPtr)[i], r = AA * std::exp(BB * t), rho = std::sqrt(1 + BB * BB) * r;
    const Point2D P = XYCoord(t), N = PlaneCurveUnitNormal(t);
    const Point2D C{P.X + rho * N.X, P.Y + rho * N.Y};
    int hit = 0, seen = 0;
    for (int k = 0; k < 90; ++k) {
      const double a = 2 * PI * k / 90;
      const int h = R(C.X + rho * std::cos(a)), v = D(C.Y + rho * std::sin(a));
      if (h < 1 || v < 1 || h >= pane.Width() - 1 || v >= pane.Height() - 1) continue;
      ++seen;
      bool found = false;
      for (int y = v - 1; y <= v + 1; ++y)
        for (int x = h - 1; x <= h + 1; ++x) found = found || pane.At(x, y) == blue;
      hit += found;
    }
    if (seen > 10 && hit > seen * 7 / 10) ++kept;
  }
  EXPECT_GE(kept, 3);
}

// "Morph" of "Logarithmic Spiral" through the Animate menu: each film frame
// runs the osculating circles and stops once i > 5 ff.
TEST_F(Fronts, AMorphOfTheSpiralStopsEachRunOnceIPasses5FF) {
  gEscapeAt = 1;
  SetCycloidFrameObserverForTesting(&ObserveCycloid);
  Choose(LogarithmicSpiral, "Logarithmic Spiral");
  DropQueuedInput();
  gEscapeAt = -1;
  MorphingStripLength = 4;
  gFrames.clear();
  gFFAtStart.clear();
  SetCycloidFrameObserverForTesting(&ObserveCycloid);
  const auto film = gui::RecordFilm([&] { Choose(kCmdAnimateMorph, "Morph"); });
  SetCycloidFrameObserverForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(film.size(), 4u);
  // Split the observed samples into runs.
  std::vector<std::int32_t> lasts;
  for (std::size_t k = 0; k < gFrames.size(); ++k)
    if (k + 1 == gFrames.size() || gFrames[k + 1] == 1) lasts.push_back(gFrames[k]);
  ASSERT_EQ(lasts.size(), gFFAtStart.size());
  ASSERT_GE(lasts.size(), 4u);
  for (std::size_t r = 0; r < lasts.size(); ++r) {
    const std::int32_t bound = static_cast<std::int32_t>(std::floor(5 * gFFAtStart[r])) + 1;
    EXPECT_EQ(lasts[r], std::min<std::int32_t>(bound, TResolution)) << r << " ff " << gFFAtStart[r];
  }
}

}  // namespace
