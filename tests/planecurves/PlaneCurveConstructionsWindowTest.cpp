// The plane-curve constructions of the Action menu in the running program
// under the virtual X server: involutes, caustics from rotated normals, the
// gear wheels, Archimedes' trisection and the projection to the axes, each
// chosen through its menu item, stopped with Escape where it runs until
// stopped, and checked on the window's pixels and on the state it gives back.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "planecurves/Conics.h"
#include "planecurves/PlaneCurveConstructions.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/PointWaitInput.h"
#include "support/PointerInput.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"
#include "PlaneCurveWindowFixture.h"

namespace {

constexpr double kPi = 3.1415926535898;
constexpr gui::Colour kRed = 0xFF0000, kBlue = 0x0000FF, kMagenta = 0xFF00FF;

std::uint64_t gNow = 0;
// 100 ms per reading: every pause ends at once.
std::uint64_t FastClock() { return gNow += 100000; }

// What the constructions reported, and a hook run at each report.
struct Seen {
  ConstructionStep step;
  std::int32_t index;
  std::uint64_t time;
  std::int32_t scale;
};
std::vector<Seen> gSteps;
std::function<void(const Seen&, std::size_t)> gStepHook;
void ObserveStep(ConstructionStep step, std::int32_t index) {
  gSteps.push_back(Seen{step, index, MBMicroseconds(), Graphic_Scale});
  if (gStepHook) gStepHook(gSteps.back(), gSteps.size());
}

// The samples of caustic segments and of projection frames.
std::vector<std::int32_t> gSamples;
std::vector<std::int32_t> gSampleScales;
std::function<void(std::size_t)> gSampleHook;
void ObserveSample(std::int32_t i) {
  gSamples.push_back(i);
  gSampleScales.push_back(Graphic_Scale);
  if (gSampleHook) gSampleHook(gSamples.size());
}

std::vector<std::int32_t> Indices(ConstructionStep step) {
  std::vector<std::int32_t> v;
  for (const Seen& s : gSteps)
    if (s.step == step) v.push_back(s.index);
  return v;
}

using plane_curve_window::Range;
using plane_curve_window::Count;
using plane_curve_window::Near;

std::vector<std::int32_t> Join(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The pixel of a curve point at the scale given.
int H(double x, std::int32_t scale) { return static_cast<int>(std::lround(scale * x + OX)); }
int V(double y, std::int32_t scale) { return static_cast<int>(std::lround(OY - scale * y)); }

// What a construction borrows and must give back.
struct ShownState {
  std::int32_t scale;
  double minStep;
  std::int16_t ox, oy;
  RGBColor fore, back;
  std::string title;
};

ShownState Capture() {
  ShownState s{Graphic_Scale, MinStep, OX, OY, {}, {}, XGraphicsWindow->GetTitle().ToStdString()};
  XGraphicsWindow->XGetForeAndBackColor(s.fore, s.back);
  return s;
}

void ExpectSameState(const ShownState& a, const ShownState& b) {
  EXPECT_EQ(a.scale, b.scale);
  EXPECT_EQ(a.minStep, b.minStep);
  EXPECT_EQ(a.ox, b.ox);
  EXPECT_EQ(a.oy, b.oy);
  EXPECT_TRUE(a.fore.Red == b.fore.Red && a.fore.Green == b.fore.Green && a.fore.Blue == b.fore.Blue);
  EXPECT_TRUE(a.back.Red == b.back.Red && a.back.Green == b.back.Green && a.back.Blue == b.back.Blue);
  EXPECT_EQ(a.title, b.title);
}

std::uint32_t gModifiers = 0;
int gButtonReads = 0;  // the number of reads that see the button down
std::uint32_t ScriptedModifiers() {
  if (gButtonReads > 0) {
    --gButtonReads;
    return kMBButtonModifier;
  }
  return gModifiers;
}

Point gPointer{};
void ScriptedPointer(Point& where) { where = gPointer; }

class CurveConstructions : public PlaneCurveWindowTest {
 protected:
  void ResetRecords() override {
    gSteps.clear();
    gSamples.clear();
    gSampleScales.clear();
    gStepHook = nullptr;
    gSampleHook = nullptr;
    gModifiers = 0;
    gButtonReads = 0;
    MorphingSelector = 0;
  }
  void TearDown() override {
    SetConstructionObserverForTesting(nullptr);
    SetDecorationFrameObserverForTesting(nullptr);
    SetAnimationFrameObserverForTesting(nullptr);
    SetPointerSourceForTesting(nullptr);
    gStepHook = nullptr;
    gSampleHook = nullptr;
    WantsCaustics = false;
    MorphingSelector = 0;
    PlaneCurveWindowTest::TearDown();
  }
  static void UseFastClock() {
    gNow = MBMicroseconds();
    SetMicrosecondClockForTesting(&FastClock);
  }
  static void UseScriptedModifiers() { SetModifierSourceForTesting(&ScriptedModifiers); }
  // The curve chosen through its menu item with its own run stopped at once.
  static void ChooseStopped(int id, const char* label) {
    gui::QueueEscape();
    Choose(id, label);
    gui::DropQueuedInput();
    StopPlaneCurveAnimation = false;
  }
  static void Resample(int n) {
    TResolution = n;
    CreateCurveParameterArray(static_cast<std::int16_t>(n), TMin, TMax);
    CreatePlaneCurveArray(static_cast<std::int16_t>(n), MyPlaneCurve);
  }
  static gui::Snapshot Pane() { return WindowPane(); }
  static gui::Snapshot Buffer() { return BufferPane(); }
};

// ---- Involutes ----

// One involute of the circle with its osculating circles: it leaves the
// circle at the first sample and passes the points a (cos s + s sin s,
// sin s - s cos s) of the circle's involute; the circles stand at the
// samples 4, 28 and 52 of the 61 the involute spans (ee = 0.75 of 80).
TEST_F(CurveConstructions, InvoluteOfTheCircleWithItsOsculatingCircles) {
  ChooseStopped(Circle, "Circle");
  ASSERT_EQ(TResolution, 80);
  const ShownState before = Capture();
  SetConstructionObserverForTesting(&ObserveStep);
  Choose(kCmdActionShowInvolutesWithOsculatingCircles, "Show Involutes With Osculating Circles");
  SetConstructionObserverForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(Indices(ConstructionStep::InvoluteSegment), Range(1, 61));
  EXPECT_EQ(Indices(ConstructionStep::InvoluteCircle), (std::vector<std::int32_t>{4, 28, 52}));
  ASSERT_FALSE(gSteps.empty());
  EXPECT_EQ(gSteps.front().scale, 90);  // drawn at half the scale

  const gui::Snapshot pane = Pane();
  const int s = 90;
  EXPECT_TRUE(Near(pane, H(AA, s), V(0, s), 2, kRed));
  for (double a : {kPi / 2, 3 * kPi / 4}) {
    const double x = AA * (std::cos(a) + a * std::sin(a)), y = AA * (std::sin(a) - a * std::cos(a));
    EXPECT_TRUE(Near(pane, H(x, s), V(y, s), 3, kRed)) << a;
    // Not on the circle: the string has length a x radius.
    EXPECT_FALSE(Near(pane, H(AA * std::cos(a), s), V(AA * std::sin(a), s), 3, kRed)) << a;
  }
  // The osculating circle at sample 28: centre on the curve, radius the
  // unwound length, so it crosses the line to the centre at (aa - r) e.
  const double t28 = (*CPAPtr)[28], r = AA * t28;
  EXPECT_TRUE(Near(pane, H((AA - r) * std::cos(t28), s), V((AA - r) * std::sin(t28), s), 2, kBlue));
  // Nothing past the end of the involute, at 3/4 of the turn and beyond.
  const double a = (*CPAPtr)[70];
  EXPECT_FALSE(Near(pane, H(AA * (std::cos(a) + a * std::sin(a)), s), V(AA * (std::sin(a) - a * std::cos(a)), s), 3,
                    kRed));

  ExpectSameState(before, Capture());
  EXPECT_EQ(CountDiffering(pane, Buffer()), 0);
  EXPECT_EQ(CurrentDisplayedFrame, -2);
}

// The cycloid's first involute runs into the cusp at t = -2 pi, where the
// tangent flips: the drawing ends there and no further involute starts.
TEST_F(CurveConstructions, InvolutesOfTheCycloidStopAtTheCusp) {
  ChooseStopped(Cycloid, "Cycloid");
  const ShownState before = Capture();
  std::int32_t cusp = 1;
  while ((*CPAPtr)[cusp] < -2 * kPi) ++cusp;
  ASSERT_GT(cusp, 10);
  SetConstructionObserverForTesting(&ObserveStep);
  Choose(kCmdActionShowInvolutes, "Show Involutes");
  SetConstructionObserverForTesting(nullptr);
  EXPECT_EQ(Indices(ConstructionStep::InvoluteSegment), Range(1, cusp - 1));
  EXPECT_EQ(Indices(ConstructionStep::InvoluteSharpTurn), (std::vector<std::int32_t>{cusp}));
  EXPECT_EQ(gSteps.back().step, ConstructionStep::InvoluteSharpTurn);
  // Red only up to the cusp's column.
  const gui::Snapshot pane = Pane();
  const int cuspColumn = H(AA * (-2 * kPi), Graphic_Scale / 2);
  long left = 0, right = 0;
  for (int y = 0; y < pane.Height(); ++y)
    for (int x = 0; x < pane.Width(); ++x)
      if (pane.At(x, y) == kRed) (x > cuspColumn + 4 ? right : left)++;
  EXPECT_GT(left, 50);
  EXPECT_EQ(right, 0);
  ExpectSameState(before, Capture());
}

// Escape during the involutes: the poll after the first segment stops them;
// the scale comes back and the window's picture is in the update buffer.
TEST_F(CurveConstructions, EscapeStopsTheInvolutesAndGivesTheScaleBack) {
  ChooseStopped(Circle, "Circle");
  const ShownState before = Capture();
  gui::QueueEscape();
  SetConstructionObserverForTesting(&ObserveStep);
  Choose(kCmdActionShowInvolutesWithOsculatingCircles, "Show Involutes With Osculating Circles");
  SetConstructionObserverForTesting(nullptr);
  EXPECT_EQ(Indices(ConstructionStep::InvoluteSegment), (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(StopPlaneCurveAnimation);
  ExpectSameState(before, Capture());
  EXPECT_EQ(CountDiffering(Pane(), Buffer()), 0);
}

// The samples each involute spans: ee chooses the share (held to 5 .. 95
// percent), the starts spread over the first half; a closed curve wraps
// over its first sample, an open one stops at its last; the catenary starts
// at a quarter and keeps its scale, the logarithmic spiral is drawn at a
// quarter of it.
TEST_F(CurveConstructions, InvoluteSpansByShareClosednessAndCurve) {
  struct Case {
    int curve;
    const char* label;
    double tMax;  // 0: the curve's own
    int n;
    double ee;
    std::int16_t involutes;
    std::vector<std::int32_t> segments, circles;
    double scaleFactor;
  };
  std::vector<std::int32_t> circles95;
  for (std::int32_t j = 4; j <= 191; j += 24) circles95.push_back(j);
  const std::vector<Case> cases = {
      {Circle, "Circle", 0, 200, 0, 1, Range(1, 11), {4}, 0.5},
      {Circle, "Circle", 0, 200, 3, 1, Range(1, 191), circles95, 0.5},
      {Circle, "Circle", 0, 200, -0.95, 2, Join(Join(Range(1, 191), Range(51, 200)), Range(1, 41)), {}, 0.5},
      {Circle, "Circle", kPi, 200, 0.95, 2, Join(Range(1, 191), Range(51, 200)), {}, 0.5},
      {Catenary, "Catenary", 0, 200, 0.1, 1, Range(50, 70), {52}, 1},
      {LogarithmicSpiral, "Logarithmic Spiral", 0, 200, 0.1, 1, Range(1, 21), {4}, 0.25},
  };
  for (const Case& c : cases) {
    ChooseStopped(c.curve, c.label);
    if (c.tMax != 0) TMax = c.tMax;
    Resample(c.n);
    EE = c.ee;
    const std::int32_t scale = Graphic_Scale;
    gSteps.clear();
    SetConstructionObserverForTesting(&ObserveStep);
    ShowInvolutes(c.involutes);
    SetConstructionObserverForTesting(nullptr);
    EXPECT_EQ(Indices(ConstructionStep::InvoluteSegment), c.segments) << c.label << " ee " << c.ee;
    EXPECT_EQ(Indices(ConstructionStep::InvoluteCircle), c.circles) << c.label << " ee " << c.ee;
    ASSERT_FALSE(gSteps.empty());
    EXPECT_EQ(gSteps.front().scale, static_cast<std::int32_t>(scale * c.scaleFactor)) << c.label;
    EXPECT_EQ(Graphic_Scale, scale);
    EXPECT_EQ(MinStep, 1.0 / scale);
  }
}

// ---- Caustics ----

// "Add Caustics from Rotated Normals" on the circle with the ruler at its
// left end (u = 0): every second sample's segment runs to the centre.
// Segments of u = 0.25 are the tangents' stubs on the curve. The item again
// turns the caustics off.
TEST_F(CurveConstructions, CausticsOfTheCircleMeetAtTheCentre) {
  ChooseStopped(Circle, "Circle");
  const ShownState before = Capture();
  UseScriptedModifiers();
  SetPointerSourceForTesting(&ScriptedPointer);
  gPointer = Point{static_cast<std::int16_t>(ScreenHeight - 10), static_cast<std::int16_t>(ScreenWidth - 200)};
  gModifiers = kMBButtonModifier;  // the click that ends the ruler
  SetDecorationFrameObserverForTesting(&ObserveSample);
  Choose(kCmdActionAddCausticsFromRotatedNormals, "Add Caustics from Rotated Normals");
  SetDecorationFrameObserverForTesting(nullptr);
  gModifiers = 0;
  EXPECT_TRUE(WantsCaustics);
  EXPECT_EQ(UMax, 0);
  ASSERT_FALSE(gSamples.empty());
  EXPECT_EQ(gSamples.size() % 40, 0u);
  for (std::int32_t i : gSamples) EXPECT_EQ(i % 2, 1) << i;

  const std::int32_t s = Graphic_Scale;
  gui::Snapshot pane = Pane();
  EXPECT_TRUE(Near(pane, H(0, s), V(0, s), 1, kRed));
  for (int k : {3, 21, 41}) {
    const Point2D P = (*MyPlaneCurve)[k];
    EXPECT_TRUE(Near(pane, H(P.X / 2, s), V(P.Y / 2, s), 1, kRed)) << k;
  }
  // An even sample has no segment.
  const Point2D E = (*MyPlaneCurve)[20];
  const Point2D onE{0.7 * E.X, 0.7 * E.Y};
  EXPECT_FALSE(Near(pane, H(onE.X, s), V(onE.Y, s), 0, kRed));

  // u = 0.25: red only on the circle itself.
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  AddCausticSegments(0.25);
  pane = Pane();
  long red = 0, off = 0;
  for (int y = 0; y < pane.Height(); ++y)
    for (int x = 0; x < pane.Width(); ++x) {
      if (pane.At(x, y) != kRed) continue;
      ++red;
      const double r = std::hypot(x - OX, y - OY) / s;
      if (std::fabs(r - AA) * s > 3) ++off;
    }
  EXPECT_GT(red, 20);
  EXPECT_EQ(off, 0);

  Choose(kCmdActionAddCausticsFromRotatedNormals, "Add Caustics from Rotated Normals");
  EXPECT_FALSE(WantsCaustics);
  EXPECT_EQ(Count(Pane(), kRed), 0);
  ExpectSameState(before, Capture());
}

// Segments per drawing: every second sample, every sample of the convex
// curve (then its support lines in grey).
TEST_F(CurveConstructions, CausticSegmentCounts) {
  struct Case {
    int curve;
    const char* label;
    std::vector<std::int32_t> samples;
  };
  std::vector<std::int32_t> odd;
  for (std::int32_t i = 1; i <= 1000; i += 2) odd.push_back(i);
  for (const Case& c : {Case{Circle, "Circle", odd}, Case{CurveBySupport, "Convex Curve", Range(1, 1000)}}) {
    ChooseStopped(c.curve, c.label);
    Resample(1000);
    SetGWorldOnScreenWorld();
    ClearGraphicsScreen();
    gSamples.clear();
    SetDecorationFrameObserverForTesting(&ObserveSample);
    AddCausticSegments(0.1);
    SetDecorationFrameObserverForTesting(nullptr);
    EXPECT_EQ(gSamples, c.samples) << c.label;
    EXPECT_GT(Count(Pane(), kRed), 100) << c.label;
  }
}

// ---- Gear wheels ----

// "Do Gear-Wheel Demo" on the circle: the frames turn the wheels until
// Escape; the resolution is raised to 88 and stays, everything else the
// demonstration touches is given back, and the window shows the last frame.
TEST_F(CurveConstructions, GearWheelsTurnUntilEscape) {
  ChooseStopped(Circle, "Circle");
  const ShownState before = Capture();
  gui::Snapshot first, second;
  gStepHook = [&](const Seen&, std::size_t n) {
    if (n == 2) first = Pane();
    if (n == 3) second = Pane();
    if (n == 4) gui::QueueEscape();
  };
  SetConstructionObserverForTesting(&ObserveStep);
  Choose(kCmdActionDoGearWheelDemo, "Do Gear-Wheel Demo");
  SetConstructionObserverForTesting(nullptr);
  EXPECT_EQ(Indices(ConstructionStep::GearFrame), (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_GT(CountDiffering(first, second), 100);
  EXPECT_GT(Count(first, gui::kBlack), 1000);
  EXPECT_EQ(TResolution, 88);
  EXPECT_NEAR((*MyPlaneCurve)[88].X, (*MyPlaneCurve)[1].X, 1e-9);
  ExpectSameState(before, Capture());
  EXPECT_EQ(CountDiffering(Pane(), Buffer()), 0);
}

// From another curve the item first chooses the circle with its defaults.
TEST_F(CurveConstructions, GearWheelsChooseTheCircleFirst) {
  ChooseStopped(Ellipse, "Ellipse");
  gui::QueueEscape();
  SetConstructionObserverForTesting(&ObserveStep);
  Choose(kCmdActionDoGearWheelDemo, "Do Gear-Wheel Demo");
  SetConstructionObserverForTesting(nullptr);
  EXPECT_EQ(ThePlaneCurve, Circle);
  EXPECT_EQ(AA, 1.145);
  EXPECT_EQ(TResolution, 88);
  EXPECT_EQ(Indices(ConstructionStep::GearFrame), (std::vector<std::int32_t>{0}));
  EXPECT_GT(Count(Pane(), gui::kBlack), 1000);
}

// 512 frames are one turn: frame 513 shows what frame 1 showed, frame 257
// something else.
TEST_F(CurveConstructions, GearWheelsAreBackAfter512Frames) {
  ChooseStopped(Circle, "Circle");
  DrawingMicrosecondDelay = 0;
  gui::Snapshot at1, at257, at513;
  gStepHook = [&](const Seen&, std::size_t n) {
    // The update buffer then holds the frame before.
    if (n == 2) at1 = Buffer();
    if (n == 258) at257 = Buffer();
    if (n == 514) {
      at513 = Buffer();
      gui::QueueEscape();
    }
  };
  SetConstructionObserverForTesting(&ObserveStep);
  DoGearWheelDemo();
  SetConstructionObserverForTesting(nullptr);
  ASSERT_EQ(gSteps.size(), 514u);
  EXPECT_EQ(gSteps[512].index, 0);
  EXPECT_EQ(CountDiffering(at1, at513), 0);
  EXPECT_GT(CountDiffering(at1, at257), 100);
}

// bb = 0: the teeth collapse onto the base circles; nothing is drawn in the
// ring where the teeth stand, apart from the line of action. Degenerate
// parameters draw without failing.
TEST_F(CurveConstructions, GearWheelsWithoutTeethAndWithDegenerateParameters) {
  ChooseStopped(Circle, "Circle");
  const std::int32_t s = Graphic_Scale;
  auto InkInTeethRing = [&](const gui::Snapshot& pane) {
    // The left wheel about (cc - 1.5, 0); the line of action passes the
    // origin at the angle Phi; pixels within 4 of it are left out.
    const double cx = CC - 1.5, SN = AA / std::fabs(cx);
    const double dx = 2 * (AA * std::cos(std::atan(SN / std::sqrt(AA * AA - SN * SN))) - (1.5 - CC)), dy = 2 * SN;
    const double len = std::hypot(dx, dy);
    long n = 0;
    for (int y = 0; y < pane.Height(); ++y)
      for (int x = 0; x < pane.Width(); ++x) {
        if (pane.At(x, y) == gui::kWhite || y >= ScreenHeight - 40) continue;  // not the text lines
        const double px = (x - OX) / static_cast<double>(s), py = (OY - y) / static_cast<double>(s);
        const double r = std::hypot(px - cx, py);
        if (r < AA + 0.15 || r > AA * 1.4) continue;
        if (std::fabs(px * dy - py * dx) / len * s < 4) continue;
        ++n;
      }
    return n;
  };
  for (double bb : {1.13, 0.0}) {
    BB = bb;
    gui::QueueEscape();
    DoGearWheelDemo();
    gui::DropQueuedInput();
    if (bb == 0)
      EXPECT_EQ(InkInTeethRing(Pane()), 0);
    else
      EXPECT_GT(InkInTeethRing(Pane()), 200);
  }
  // Without teeth only the line of action reaches the contact point at the
  // origin; it is left out for wheel centres closer than 2 units.
  for (double cc : {0.0, 1.2}) {
    CC = cc;
    gui::QueueEscape();
    DoGearWheelDemo();
    gui::DropQueuedInput();
    EXPECT_EQ(Near(Pane(), OX, OY, 1, gui::kBlack), cc == 0) << cc;
  }
  struct Case {
    double aa, bb, cc;
  };
  for (const Case& c : {Case{0, 1, 0}, Case{1.145, 1e300, 0}, Case{1.145, 1, 1.5}, Case{1.145, 1, 1.2}}) {
    AA = c.aa;
    BB = c.bb;
    CC = c.cc;
    gSteps.clear();
    gui::QueueEscape();
    SetConstructionObserverForTesting(&ObserveStep);
    DoGearWheelDemo();
    SetConstructionObserverForTesting(nullptr);
    gui::DropQueuedInput();
    EXPECT_EQ(gSteps.size(), 1u) << c.aa << " " << c.bb << " " << c.cc;
  }
}

// ---- Angle trisection ----

// A held button ends the ruler's introduction at once; the 50 frames and the
// 36-degree figure follow, drawn into the window only.
TEST_F(CurveConstructions, TrisectionAfterAClickEndsWithThe36DegreeFigure) {
  ChooseStopped(Circle, "Circle");
  const ShownState before = Capture();
  const gui::Snapshot buffered = Buffer();
  UseFastClock();
  UseScriptedModifiers();
  gModifiers = kMBButtonModifier;
  const std::uint64_t start = MBMicroseconds();
  SetConstructionObserverForTesting(&ObserveStep);
  Choose(kCmdActionArchimedesAngleTrisection, "Archimedes Angle Trisection");
  SetConstructionObserverForTesting(nullptr);
  gModifiers = 0;
  EXPECT_EQ(Indices(ConstructionStep::TrisectionFrame), Range(0, 51));
  ASSERT_FALSE(gSteps.empty());
  EXPECT_LT(gSteps.front().time - start, 1000000u);

  const gui::Snapshot pane = Pane();
  const std::int32_t s = Graphic_Scale;
  // The red polyline C, B, O, A of the 36-degree figure: O to B at 12
  // degrees and O to A at 144 degrees.
  for (double deg : {12.0, 144.0}) {
    const double a = deg * kPi / 180;
    EXPECT_TRUE(Near(pane, H(0.5 * AA * std::cos(a), s), V(0.5 * AA * std::sin(a), s), 1, kRed)) << deg;
  }
  // Not the figure of 120 degrees (B at 40 degrees).
  const double b40 = 40 * kPi / 180;
  EXPECT_FALSE(Near(pane, H(0.5 * AA * std::cos(b40), s), V(0.5 * AA * std::sin(b40), s), 1, kRed));
  EXPECT_EQ(CountDiffering(buffered, Buffer()), 0);
  ExpectSameState(before, Capture());
}

// Without a click the introduction stays 6 seconds.
TEST_F(CurveConstructions, TrisectionIntroductionWaitsSixSecondsWithoutAClick) {
  ChooseStopped(Circle, "Circle");
  UseFastClock();
  const std::uint64_t start = MBMicroseconds();
  SetConstructionObserverForTesting(&ObserveStep);
  ShowAngleTrisection();
  SetConstructionObserverForTesting(nullptr);
  ASSERT_EQ(gSteps.size(), 52u);
  EXPECT_GE(gSteps.front().time - start, 6000000u);
  EXPECT_LT(gSteps.front().time - start, 7000000u);
}

// ---- Projection to the axes ----

// "Project Curve to x-y-Axes" on the ellipse: it waits for the button held
// at the start to be released, then the point runs until Escape; the scale
// (70 for this view, 40 afterwards), the origin and the colours come back,
// and the update buffer keeps the background without the moving point.
TEST_F(CurveConstructions, ProjectionToTheAxesRunsUntilEscape) {
  ChooseStopped(Ellipse, "Ellipse");
  const ShownState before = Capture();
  ASSERT_EQ(before.scale, 40);
  UseScriptedModifiers();
  gButtonReads = 20;  // held when the command starts
  gui::Snapshot first, second;
  gSampleHook = [&](std::size_t n) {
    if (n == 1) first = Pane();
    if (n == 2) second = Pane();
    if (n == 3) gui::QueueEscape();
  };
  SetDecorationFrameObserverForTesting(&ObserveSample);
  Choose(kCmdActionProjectToX_Y_Axes, "Project Curve to x-y-Axes");
  SetDecorationFrameObserverForTesting(nullptr);
  EXPECT_EQ(gButtonReads, 0);
  EXPECT_EQ(gSamples, (std::vector<std::int32_t>{1, 2, 3}));
  for (std::int32_t scale : gSampleScales) EXPECT_EQ(scale, 35);
  EXPECT_GT(CountDiffering(first, second), 0);
  EXPECT_GT(Count(second, kMagenta), 20);
  EXPECT_GT(Count(second, kBlue), 20);
  ExpectSameState(before, Capture());
  const gui::Snapshot buffered = Buffer();
  EXPECT_EQ(Count(buffered, kMagenta), 0);
  EXPECT_GT(Count(buffered, gui::kBlack), 500);
}

// The running point of the projection stops on each input of a wait for a
// point but Delete, queued as it runs (at its first frame): a stop key, a
// quick click in the pane behind the releases of two keys, behind a
// right-button click or behind a tap on the toolbar's Pause field (which is
// no click), and a quick click on the menu bar. A click in the pane is the
// run's and is taken; the click on the bar stays queued for the bar. The
// button held at the 40th frame ends a run that missed its input.
TEST_F(CurveConstructions, ProjectionToTheAxesStopsOnEveryInputOfAWaitForAPoint) {
  ChooseStopped(Ellipse, "Ellipse");
  UseScriptedModifiers();
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  for (const gui::PointWaitInput& s : gui::kPointWaitInputs) {
    if (s.keyval == GDK_Delete) continue;
    SCOPED_TRACE(s.what);
    gui::PointerTo(GDK_WINDOW(pane), ScreenWidth / 3, ScreenHeight / 3);
    gSamples.clear();
    bool sent = false;
    gSampleHook = [&](std::size_t n) {
      if (n == 1) sent = gui::QueuePointWaitInput(pane, s);
      if (n == 40) gButtonReads = 5;
    };
    const bool paneClick = s.keyval == 0 && !s.onMenuBar;
    bool paneClickQueued = false;
    int barCount = 0;
    {
      const gui::MenuBarPresses barPresses(pane);
      // The run as its menu item starts it; whether the click is still
      // queued is read before the main loop gets the queue (the pane does
      // not answer a press made during a command, the bar does).
      MorphingSelector = 0;
      SetDecorationFrameObserverForTesting(&ObserveSample);
      XCommandBegins();
      ProjectTo_X_Y_Axes(MyPlaneCurve, 1);
      paneClickQueued = paneClick && gui::ClickPressQueued();
      XCommandEnds();
      SetDecorationFrameObserverForTesting(nullptr);
      while (gtk_events_pending()) gtk_main_iteration();
      barCount = barPresses.Count();
    }
    gSampleHook = nullptr;
    ASSERT_TRUE(sent);
    EXPECT_LT(gSamples.size(), 40u) << "the run did not stop on the input";
    EXPECT_FALSE(paneClickQueued) << "the click in the pane was left queued";
    EXPECT_EQ(barCount, s.onMenuBar ? 1 : 0) << "the click on the bar did not reach it";
    gui::DropQueuedInput();
  }
}

// Single frames: MorphingSelector 2 shows sample TResolution div 3, 1 the
// sample asked for, any other positive value sample 1, each drawn once; an
// odd scale 75 draws at 37 and is 75 again afterwards. The Archimedean
// spiral's t-axes have the scale 4 whatever aa is.
TEST_F(CurveConstructions, ProjectionSingleFramesAndScales) {
  ChooseStopped(Ellipse, "Ellipse");
  Resample(300);
  Graphic_Scale = 75;
  MinStep = 1.0 / 75;
  struct Case {
    std::int16_t selector;
    std::int32_t frame, sample;
  };
  for (const Case& c : {Case{2, 7, 100}, Case{1, 42, 42}, Case{1, 5000, 300}, Case{5, 42, 1}, Case{2, 7, 1024}}) {
    // The last row: a resolution beyond the curve arrays is walked as 3072.
    if (c.sample == 1024) TResolution = 6000;
    MorphingSelector = c.selector;
    gSamples.clear();
    gSampleScales.clear();
    SetDecorationFrameObserverForTesting(&ObserveSample);
    ProjectTo_X_Y_Axes(MyPlaneCurve, c.frame);
    SetDecorationFrameObserverForTesting(nullptr);
    EXPECT_EQ(gSamples, (std::vector<std::int32_t>{c.sample})) << c.selector << " " << c.frame;
    EXPECT_EQ(gSampleScales, (std::vector<std::int32_t>{37}));
    EXPECT_EQ(Graphic_Scale, 75);
    EXPECT_EQ(MinStep, 1.0 / 75);
  }

  ChooseStopped(ArchimedeanSpiral, "Archimedean Spiral");
  ASSERT_NE(AA, 4);
  // The sample near t = pi, left of the centre.
  const std::int32_t n = TResolution, s = Graphic_Scale / 2;
  const std::int32_t K = 1 + MyRound((kPi - TMin) / (TMax - TMin) * (n - 1));
  MorphingSelector = 1;
  ProjectTo_X_Y_Axes(MyPlaneCurve, K);
  // The x-graph's point of sample K lies at height -(0.5 t_K + 1) x 4 in the
  // view moved by (-300, -150) at half the scale; the line from it across to
  // the t-axis is drawn in blue.
  const double tK = TMin + (K - 1) * (TMax - TMin) / (n - 1);
  const Point2D P = (*MyPlaneCurve)[K];
  const double yGraph = -(0.5 * tK + 1) * 4;
  ASSERT_GT(std::fabs(s * P.X), 10);
  const int h = static_cast<int>(std::lround(s * P.X / 2 + OX - 300));
  const int v = static_cast<int>(std::lround((OY - 150) - s * yGraph));
  ASSERT_TRUE(h > 0 && h < ScreenWidth && v > 0 && v < ScreenHeight) << h << " " << v << " scale " << s;
  EXPECT_TRUE(Near(Pane(), h, v, 1, kBlue));
  // With the t-scale aa the line would stand elsewhere.
  const int vWithAA = static_cast<int>(std::lround((OY - 150) + s * (0.5 * tK + 1) * AA));
  ASSERT_GT(std::abs(vWithAA - v), 3);
  EXPECT_FALSE(Near(Pane(), h, vWithAA, 0, kBlue));
}

// Through the Animate menu with MorphingSelector 1: each film frame is one
// projection frame at its sample, with no run of its own.
bool gRecorded = false;
std::vector<std::int16_t> gFilmFrames;
void ObserveFilm(std::int16_t i) {
  gRecorded = true;
  gFilmFrames.push_back(i);
}
std::uint32_t ShiftAfterRecording() { return gRecorded && !AnimationInProgress ? kMBShiftModifier : 0; }

// With MorphingSelector 2 every frame shows the sample TResolution div 3 of
// the morphed curve.
TEST_F(CurveConstructions, FilmFramesAreSingleProjectionFrames) {
  for (std::int16_t selector : {1, 2}) {
    ChooseStopped(Ellipse, "Ellipse");
    UseFastClock();
    MorphingStripLength = 4;
    MorphingSelector = selector;
    gRecorded = false;
    gFilmFrames.clear();
    gSamples.clear();
    SetAnimationFrameObserverForTesting(&ObserveFilm);
    SetModifierSourceForTesting(&ShiftAfterRecording);
    SetDecorationFrameObserverForTesting(&ObserveSample);
    Choose(kCmdAnimateMorph, "Morph");
    SetDecorationFrameObserverForTesting(nullptr);
    SetModifierSourceForTesting(nullptr);
    SetAnimationFrameObserverForTesting(nullptr);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(gFilmFrames.size(), 4u);
    std::vector<std::int32_t> expected;
    for (std::int32_t i = 1; i <= 4; ++i)
      expected.push_back(selector == 1 ? std::max(1, MyRound(static_cast<double>(i) / StripLength * TResolution))
                                       : TResolution / 3);
    EXPECT_EQ(gSamples, expected) << selector;
  }
}

}  // namespace
