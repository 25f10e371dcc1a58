// The constructions on the conics: the reflecting rays of the ellipse,
// parabola and hyperbola, the parabola's concurrent normals after its rays,
// the Kepler orbit's motion, animation and dotted orbit, their single film
// frames, and the normals of the parabola through a point chosen with the
// mouse. Drawn in the running program under the virtual X server.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "PlaneCurveFixture.h"
#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "planecurves/Conics.h"
#include "planecurves/ParabolaNormals.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/FilmRecording.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/PointWaitInput.h"
#include "support/StopKeys.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kTwoPi = 6.2831853071796;
constexpr gui::Colour kRed = 0xFF0000, kMagenta = 0xFF00FF, kGreen = 0x00FF00, kDarkGreen = 0x009F00,
                      kCyan = 0x00FFFF;

// ---- The Kepler motion, without a window ----

class KeplerMotionTable : public PlaneCurveFixture {
 protected:
  void SetUp() override {
    PlaneCurveFixture::SetUp();
    ThePlaneCurve = KeplerOrbit;
    DD = 2;
    TMin = 0;
    TMax = kTwoPi;
  }
};

TEST_F(KeplerMotionTable, ClampsScalingTimeStepAndRange) {
  struct Case {
    double ee, clamped, scaling, step, from, to;
  };
  const double wide = 0.42, full = 0;
  const Case cases[] = {
      {0.79, 0.79, 1, 0.001, full, kTwoPi},
      {0.5, 0.5, std::pow(0.79 / 0.5, 1.25), 0.001 * (0.5 / 0.79) * (0.5 / 0.79), full, kTwoPi},
      {0.95, 0.95, std::pow(0.79 / 0.95, 1.25), 0.001 * (0.95 / 0.79) * (0.95 / 0.79), wide, kTwoPi - wide},
      {0, 0.05, std::pow(0.79 / 0.05, 1.25), 0.001 * (0.05 / 0.79) * (0.05 / 0.79), full, kTwoPi},
      {1.2, 0.999, std::pow(0.79 / 0.999, 1.25), 0.001 * (0.999 / 0.79) * (0.999 / 0.79), wide, kTwoPi - wide},
  };
  for (const Case& c : cases) {
    EE = c.ee;
    const KeplerMotion m = StartKeplerMotion();
    EXPECT_EQ(EE, c.clamped) << c.ee << ": the clamped value is kept";
    EXPECT_NEAR(m.SpecialScaling, c.scaling, 1e-12) << c.ee;
    EXPECT_NEAR(m.DeltaTime, c.step, 1e-15) << c.ee;
    EXPECT_NEAR(m.InitialTheta, c.from, 1e-12) << c.ee;
    EXPECT_NEAR(m.FinalTheta, c.to, 1e-12) << c.ee;
    EXPECT_NEAR(m.Time, TMin + 7 * m.DeltaTime, 1e-12) << c.ee << ": seven steps to fill the tail";
    EXPECT_EQ(m.Theta[0], m.InitialTheta) << c.ee;
    for (int k = 1; k < 8; ++k) EXPECT_GT(m.Theta[k], m.Theta[k - 1]) << c.ee << " " << k;
  }
}

// Equal times sweep equal areas: the comet is fast near the sun and slow far
// from it, and the label shows a nearly constant number all the way round.
TEST_F(KeplerMotionTable, TheAreaSweptPerStepStaysNearlyConstant) {
  for (double ee : {0.79, 0.95}) {
    EE = ee;
    KeplerMotion m = StartKeplerMotion();
    double least = KeplerAreaSwept(m), most = least;
    double slowest = 1e9, fastest = 0;
    int steps = 0;
    while (m.Theta[7] <= m.FinalTheta && m.Time < TMax) {
      const double before = m.Theta[7];
      AdvanceKeplerMotion(m);
      ++steps;
      least = std::min(least, KeplerAreaSwept(m));
      most = std::max(most, KeplerAreaSwept(m));
      slowest = std::min(slowest, m.Theta[7] - before);
      fastest = std::max(fastest, m.Theta[7] - before);
      // R8 is the drawn comet position at the current angle.
      const double r = DD * EE / (1 - EE * std::cos(m.Theta[7])) * m.SpecialScaling;
      ASSERT_NEAR(std::hypot(m.R8.X, m.R8.Y), r, 1e-9);
    }
    EXPECT_GT(steps, 100) << ee;
    EXPECT_LT(most / least, 1.02) << ee;
    EXPECT_GT(fastest / slowest, 10) << ee;
    const std::string label = KeplerAreaLabel(m);
    ASSERT_EQ(label.rfind("Area Swept in Last Time Step =", 0), 0u) << label;
    const long shown = std::stol(label.substr(30));
    EXPECT_EQ(shown, MyRound(10000 * KeplerAreaSwept(m))) << label;
    EXPECT_GT(shown, 0);
  }
}

// ---- Drawn in the running program ----

std::uint64_t gNow = 0;
// 100 ms per reading: every pause ends at once.
std::uint64_t FastClock() { return gNow += 100000; }

std::vector<std::int32_t> gFrames;
std::size_t gGrabAt1 = 0, gGrabAt2 = 0, gEscapeAt = 0, gButtonAt = 0;
gui::Snapshot gGrab1, gGrab2;
bool gButtonDown = false;
// The key queued at gEscapeAt.
gui::StopKey gStopKey = gui::kStopKeys[0];

gui::Snapshot Pane() {
  XGPort->XFlushPendingDrawing();
  return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
}
gui::Snapshot Buffer() { return gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight); }

std::uint32_t ButtonWhileDown() { return gButtonDown ? kMBButtonModifier : 0; }

std::int32_t gStopAtFrame = 0;

void Record(std::int32_t I) {
  gFrames.push_back(I);
  if (I == gStopAtFrame) StopPlaneCurveAnimation = true;
  const std::size_t n = gFrames.size();
  if (n == gGrabAt1) gGrab1 = Pane();
  if (n == gGrabAt2) gGrab2 = Pane();
  if (n == gEscapeAt) gui::QueueStopKey(gStopKey);
  if (n == gButtonAt) {
    gButtonDown = true;
    SetModifierSourceForTesting(&ButtonWhileDown);
    RereadPolledInput();
  }
}

bool Near(const gui::Snapshot& s, const Point2D& p, gui::Colour c, int r = 2) {
  const int h = R(p.X), v = D(p.Y);
  for (int y = v - r; y <= v + r; ++y)
    for (int x = h - r; x <= h + r; ++x)
      if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && s.At(x, y) == c) return true;
  return false;
}

long Count(const gui::Snapshot& s, gui::Colour c) {
  long n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) n += s.At(x, y) == c;
  return n;
}

Point2D Between(const Point2D& a, const Point2D& b, double s) {
  return Point2D{a.X + s * (b.X - a.X), a.Y + s * (b.Y - a.Y)};
}

class ConicConstructions : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    TheBackground = WhiteBackground;
    gFrames.clear();
    gGrabAt1 = gGrabAt2 = gEscapeAt = gButtonAt = 0;
    gStopKey = gui::kStopKeys[0];
    gButtonDown = false;
    gui::DropQueuedInput();
    Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  }
  void TearDown() override {
    SetDecorationFrameObserverForTesting(nullptr);
    SetAnimationFrameObserverForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    SetModifierSourceForTesting(nullptr);
    SetPointerSourceForTesting(nullptr);
    gButtonDown = false;
    AnimationInProgress = false;
    WantsSlowMotionRendering = false;
    gui::DropQueuedInput();
    TheBackground = WhiteBackground;
    MenuChoiceTest::TearDown();
  }
  static void UseFastClock() {
    gNow = MBMicroseconds();
    SetMicrosecondClockForTesting(&FastClock);
  }
  // The curve chosen through its item with its own run stopped at once.
  static void ChooseStopped(int id, const char* label) {
    gui::QueueEscape();
    Choose(id, label);
    gui::DropQueuedInput();
    StopPlaneCurveAnimation = false;
  }
  static std::vector<std::int32_t> SingleFrame(std::int32_t k) {
    gFrames.clear();
    SetDecorationFrameObserverForTesting(&Record);
    DrawReflectingRays(MyPlaneCurve, k);
    SetDecorationFrameObserverForTesting(nullptr);
    return gFrames;
  }
};

// "Ellipse": the point runs along the curve frame after frame until Escape;
// the run then ends on the frame of the last point drawn and the window
// answers the next command.
TEST_F(ConicConstructions, EllipseRunsUntilEscapeThenTheWindowAnswers) {
  UseFastClock();
  gGrabAt1 = 4;  // the window shows frame 3
  gGrabAt2 = 41;
  gEscapeAt = 60;
  SetDecorationFrameObserverForTesting(&Record);
  Choose(2502, "Ellipse");
  SetDecorationFrameObserverForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  std::vector<std::int32_t> expected;
  for (int i = 1; i <= 60; ++i) expected.push_back(i);
  expected.push_back(60);  // the last frame once more
  EXPECT_EQ(gFrames, expected);
  EXPECT_TRUE(StopPlaneCurveAnimation);
  EXPECT_GT(CountDiffering(gGrab1, gGrab2), 100) << "the frames change";
  // The ray F1 -> P of the early frame is gone in the later one.
  Point2D F1, F2;
  FindFoci(F1, F2);
  const Point2D early = Between(F1, (*MyPlaneCurve)[3], 0.5), late = Between(F1, (*MyPlaneCurve)[40], 0.5);
  EXPECT_TRUE(Near(gGrab1, early, kMagenta));
  EXPECT_TRUE(Near(gGrab2, late, kMagenta));
  EXPECT_FALSE(Near(gGrab2, early, kMagenta, 0));

  // The next item draws: the circle's still picture replaces the rays.
  gui::DropQueuedInput();
  Choose(2501, "Circle");
  EXPECT_EQ(ThePlaneCurve, 2501);
  EXPECT_EQ(Count(Pane(), kMagenta), 0);
  EXPECT_FALSE(StopPlaneCurveAnimation);
}

// One film frame: exactly one frame for the given point, drawn without
// polling (a pending Escape does not stop anything), the rays of the focal
// property along their computed segments.
TEST_F(ConicConstructions, ASingleFrameDrawsTheRaysOfItsPointWithoutPolling) {
  UseFastClock();
  struct Case {
    int id;
    const char* label;
    std::int32_t k;
  };
  for (const Case& c : {Case{2502, "Ellipse", 30}, Case{2503, "Parabola", 150}, Case{2504, "Hyperbola", 40}}) {
    ChooseStopped(c.id, c.label);
    gui::QueueEscape();
    EXPECT_EQ(SingleFrame(c.k), std::vector<std::int32_t>{c.k}) << c.label;
    EXPECT_FALSE(StopPlaneCurveAnimation) << c.label;
    gui::DropQueuedInput();
    const gui::Snapshot s = Pane();
    EXPECT_EQ(CountDiffering(s, Buffer()), 0) << c.label << ": the frame is shown whole";
    Point2D F1, F2;
    FindFoci(F1, F2);
    const Point2D P = (*MyPlaneCurve)[c.k];
    SCOPED_TRACE(c.label);
    if (c.id == 2502) {
      // F1 -> P and on to S = F2 + 2a RD in magenta, the reflected ray P -> F2 red.
      const double d = std::hypot(P.X - F2.X, P.Y - F2.Y);
      const Point2D S{F2.X + 2 * AA * (P.X - F2.X) / d, F2.Y + 2 * AA * (P.Y - F2.Y) / d};
      EXPECT_TRUE(Near(s, Between(F1, P, 0.4), kMagenta));
      EXPECT_TRUE(Near(s, Between(P, S, 0.5), kMagenta));
      EXPECT_TRUE(Near(s, Between(F1, S, 0.6), kMagenta));
      EXPECT_TRUE(Near(s, Between(P, F2, 0.5), kRed));
      EXPECT_NEAR(std::hypot(P.X - F1.X, P.Y - F1.Y) + d, 2 * AA, 1e-9) << "P lies on the ellipse";
    } else if (c.id == 2503) {
      // F -> P -> the foot on the directrix -> F, the reflected ray parallel to the axis.
      const Point2D foot{-AA, P.Y};
      EXPECT_TRUE(Near(s, Between(F1, P, 0.5), kMagenta));
      EXPECT_TRUE(Near(s, Between(P, foot, 0.3), kMagenta));
      EXPECT_TRUE(Near(s, Between(foot, F1, 0.5), kMagenta));
      EXPECT_TRUE(Near(s, Point2D{P.X + 1.5, P.Y}, kRed));
    } else {
      // The red segment F2 -> S, S on the circle of radius 2a about F2, and
      // the reflected ray continuing F1 P beyond P.
      const double d = std::hypot(P.X - F2.X, P.Y - F2.Y);
      const Point2D S{F2.X + 2 * AA * (P.X - F2.X) / d, F2.Y + 2 * AA * (P.Y - F2.Y) / d};
      EXPECT_TRUE(Near(s, Between(F2, S, 0.5), kRed));
      EXPECT_TRUE(Near(s, Between(P, F1, 0.5), kMagenta));
      EXPECT_TRUE(Near(s, Between(F1, S, 0.5), kMagenta));
      EXPECT_TRUE(Near(s, Between(F1, P, 1.3), kRed));
    }
    // The tangent in dark green through P.
    EXPECT_TRUE(Near(s, P, kDarkGreen, 3));
  }
}

// A resolution above the curve arrays' 3072 points (a settings file or a
// dialog may hold one) reads no point beyond them and is not changed; a
// parabola with aa 0 (its points and focus not finite) draws its frame
// without a crash.
TEST_F(ConicConstructions, ARunStaysInsideTheCurveArrays) {
  UseFastClock();
  ChooseStopped(2502, "Ellipse");
  TResolution = 5000;
  EXPECT_EQ(SingleFrame(5000), std::vector<std::int32_t>{MaxCurveRes});
  EXPECT_EQ(SingleFrame(-3), std::vector<std::int32_t>{1});
  EXPECT_EQ(TResolution, 5000);

  ChooseStopped(2503, "Parabola");
  AA = 0;
  CreateCurveParameterArray(static_cast<std::int16_t>(TResolution), TMin, TMax);
  CreatePlaneCurveArray(static_cast<std::int16_t>(TResolution), MyPlaneCurve);
  EXPECT_EQ(SingleFrame(10), std::vector<std::int32_t>{10});
  gFrames.clear();
  gStopAtFrame = 3;
  SetDecorationFrameObserverForTesting(&Record);
  PostProcessParabola();
  SetDecorationFrameObserverForTesting(nullptr);
  gStopAtFrame = 0;
  EXPECT_EQ(gFrames.size(), static_cast<std::size_t>(TResolution)) << "one pass and the last frame";
}

// Slow motion adds the pauses of each conic's frame.
TEST_F(ConicConstructions, SlowMotionPausesEachFrame) {
  struct Case {
    int id;
    const char* label;
    std::uint64_t pause;
  };
  for (const Case& c : {Case{2502, "Ellipse", 40000}, Case{2503, "Parabola", 16000}, Case{2504, "Hyperbola", 16000}}) {
    ChooseStopped(c.id, c.label);
    WantsSlowMotionRendering = true;
    const std::uint64_t start = MBMicroseconds();
    SingleFrame(5);
    EXPECT_GE(MBMicroseconds() - start, c.pause) << c.label;
    WantsSlowMotionRendering = false;
  }
}

// "Parabola": the rays run until a click; then the curve is drawn again with
// its green concurrent normals. With a stop key pending at that moment
// (Escape or any other) the normals are left out.
TEST_F(ConicConstructions, ParabolaShowsItsConcurrentNormalsUnlessStoppedWithAStopKey) {
  UseFastClock();
  std::vector<const gui::StopKey*> stops{nullptr};  // nullptr: a click
  for (const gui::StopKey& key : gui::kStopKeys) stops.push_back(&key);
  for (const gui::StopKey* key : stops) {
    const bool byKey = key != nullptr;
    SCOPED_TRACE(byKey ? key->what : "click");
    gFrames.clear();
    gButtonDown = false;
    if (byKey) {
      gStopKey = *key;
      gEscapeAt = 5;
    } else {
      gButtonAt = 5;
    }
    SetDecorationFrameObserverForTesting(&Record);
    Choose(2503, "Parabola");
    SetDecorationFrameObserverForTesting(nullptr);
    gButtonDown = false;
    SetModifierSourceForTesting(nullptr);
    gui::DropQueuedInput();
    gEscapeAt = gButtonAt = 0;
    EXPECT_TRUE(StopPlaneCurveAnimation);
    EXPECT_EQ(gFrames, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 5}));
    const gui::Snapshot s = Pane();
    // The ray at t = 4 (the 49th of 65 over -8 .. 8).
    const double t = 4;
    const Point2D F{t * t / (4 * AA), t}, N = ParabolaUnitNormalAt(t);
    const Point2D along{F.X + 3 * N.X, F.Y + 3 * N.Y};
    if (byKey) {
      EXPECT_EQ(Count(s, kGreen), 0) << "the normals drawn after the stop key";
    } else {
      EXPECT_TRUE(Near(s, along, kGreen));
      EXPECT_GT(Count(s, kGreen), 2000);
    }
    EXPECT_EQ(CountDiffering(s, Buffer()), 0);
  }
}

// ---- The Kepler orbit ----

// Frames of the comet change until Escape, which ends the animation after
// that frame; the area label stands at the top left.
TEST_F(ConicConstructions, KeplerOrbitAnimatesUntilEscape) {
  UseFastClock();
  gGrabAt1 = 3;
  gGrabAt2 = 40;
  gEscapeAt = 40;
  SetDecorationFrameObserverForTesting(&Record);
  Choose(2506, "Kepler Orbits");
  SetDecorationFrameObserverForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(gFrames.size(), 40u);
  EXPECT_TRUE(StopPlaneCurveAnimation);
  EXPECT_GT(CountDiffering(gGrab1, gGrab2), 30) << "the comet moves";
  EXPECT_GT(Count(gGrab1, kMagenta), 10) << "the comet";
  EXPECT_GT(Count(gGrab1, 0x7F7F7F), 5) << "the swept sector";
  // The label: white text on the black pane, to the right of pixel 20 and
  // above the baseline at row 40.
  long text = 0;
  for (int y = 28; y <= 41; ++y)
    for (int x = 20; x < 260; ++x) text += gGrab2.At(x, y) == gui::kWhite;
  EXPECT_GT(text, 50);
}

// A click stops the animation; its last picture stays while the button is
// held, and after the release the dotted orbit is drawn over it: dots on the
// orbit and nowhere else.
std::size_t gReadsWhileDown = 0;
gui::Snapshot gAtRelease;
std::uint64_t ReleasingClock() {
  if (gButtonDown && ++gReadsWhileDown == 200) {
    gAtRelease = Pane();
    gButtonDown = false;
  }
  return gNow += 100000;
}

TEST_F(ConicConstructions, KeplerOrbitStoppedByAClickDrawsTheDottedOrbitAfterTheRelease) {
  gNow = MBMicroseconds();
  gReadsWhileDown = 0;
  SetMicrosecondClockForTesting(&ReleasingClock);
  gButtonAt = 20;
  SetDecorationFrameObserverForTesting(&Record);
  Choose(2506, "Kepler Orbits");
  SetDecorationFrameObserverForTesting(nullptr);
  SetModifierSourceForTesting(nullptr);
  ASSERT_EQ(gFrames.size(), 20u);
  ASSERT_GE(gReadsWhileDown, 200u);
  const gui::Snapshot s = Pane();
  const double S = std::pow(0.79 / EE, 1.25);
  long added = 0, offOrbit = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      if (s.At(x, y) == gAtRelease.At(x, y)) continue;
      ++added;
      const Point2D p = Point2Point2D(Point{static_cast<std::int16_t>(y), static_cast<std::int16_t>(x)});
      const double theta = std::atan2(p.Y, p.X);
      const double r = S * DD * EE / (1 - EE * std::cos(theta));
      if (std::fabs(std::hypot(p.X, p.Y) - r) * Graphic_Scale > 3 && std::hypot(p.X, p.Y) * Graphic_Scale > 6)
        ++offOrbit;
    }
  EXPECT_GT(added, 150) << "about 226 dots";
  EXPECT_EQ(offOrbit, 0);
  EXPECT_GT(Count(gAtRelease, kMagenta), 10) << "the comet of the last picture";
}

TEST_F(ConicConstructions, DottedOrbitCountsItsDotsAndEndsAtOnceOnAbort) {
  UseFastClock();
  ChooseStopped(2506, "Kepler Orbits");
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  const double step = 0.001 * (EE / 0.79) * (EE / 0.79);
  const std::int32_t dots = DrawDottedKeplerOrbit(0, kTwoPi, step);
  // 2 area / (angular momentum x step) = 2 pi a b / 0.3 at ee 0.79, dd 2.
  const double p = DD * EE, a = p / (1 - EE * EE), b = p / std::sqrt(1 - EE * EE);
  EXPECT_NEAR(dots, 2 * 3.1415926535898 * a * b / 0.3, 3);
  EXPECT_FALSE(StopPlaneCurveAnimation);

  gui::QueueEscape();
  EXPECT_EQ(DrawDottedKeplerOrbit(0, kTwoPi, step), 1);
  EXPECT_TRUE(StopPlaneCurveAnimation);
  gui::DropQueuedInput();

  // ee is not clamped here.
  StopPlaneCurveAnimation = false;
  EE = 0.01;
  EXPECT_GT(DrawDottedKeplerOrbit(0, kTwoPi, step), 0);
  EXPECT_EQ(EE, 0.01);
}

// ---- Film frames through the Animate menu ----

TEST_F(ConicConstructions, MorphOfTheEllipseDrawsOneRayFramePerFilmFrame) {
  UseFastClock();
  ChooseStopped(2502, "Ellipse");
  const int L = 3;
  MorphingStripLength = L;
  gFrames.clear();
  SetDecorationFrameObserverForTesting(&Record);
  const auto film = gui::RecordFilm([&] { Choose(kCmdAnimateMorph, "Morph"); });
  SetDecorationFrameObserverForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(film.size(), static_cast<std::size_t>(L));
  EXPECT_EQ(gFrames, std::vector<std::int32_t>(L, MyRound(TResolution / 6.0)));
  EXPECT_FALSE(StopPlaneCurveAnimation);
}

std::vector<gui::Snapshot> gFilmPanes;
std::vector<double> gFilmEE;
void ObserveKeplerFilm(std::int16_t) {
  gFilmPanes.push_back(Pane());
  gFilmEE.push_back(EE);
}

TEST_F(ConicConstructions, MorphOfTheKeplerOrbitRecordsFramesWithTheDottedOrbit) {
  UseFastClock();
  ChooseStopped(2506, "Kepler Orbits");
  const int L = 2;
  MorphingStripLength = L;
  gFilmPanes.clear();
  gFilmEE.clear();
  gFrames.clear();
  SetDecorationFrameObserverForTesting(&Record);
  const auto film = gui::RecordFilm([&] { Choose(kCmdAnimateMorph, "Morph"); }, &ObserveKeplerFilm);
  SetDecorationFrameObserverForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(film.size(), static_cast<std::size_t>(L));
  EXPECT_TRUE(gFrames.empty()) << "no comet animation inside the film";
  // Each frame shows the dotted orbit of its own ee: every lit pixel but the
  // sun's cross lies on that orbit.
  for (std::size_t f = 0; f < gFilmPanes.size(); ++f) {
    const gui::Snapshot& s = gFilmPanes[f];
    const double ee = gFilmEE[f], S = std::pow(0.79 / ee, 1.25);
    long onOrbit = 0, off = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) {
        if (s.At(x, y) == gui::kBlack) continue;
        const Point2D p = Point2Point2D(Point{static_cast<std::int16_t>(y), static_cast<std::int16_t>(x)});
        const double r = S * DD * ee / (1 - ee * std::cos(std::atan2(p.Y, p.X)));
        if (std::fabs(std::hypot(p.X, p.Y) - r) * Graphic_Scale <= 3)
          ++onOrbit;
        else if (std::hypot(p.X, p.Y) * Graphic_Scale > 6)
          ++off;
      }
    // The film's time step leaves few dots on the small orbit of ee 0.3.
    EXPECT_GT(onOrbit, ee > 0.9 ? 100 : 3) << f << " ee " << ee;
    EXPECT_EQ(off, 0) << f;
  }
}

// ---- Normals through the mouse point ----

std::vector<std::string> gTold;
Point gPointer{};
std::size_t gPointerReads = 0, gMoveAt = 0, gReleaseAt = 0;
Point gMovedTo{};
gui::Snapshot gDuringDrag1, gDuringDrag2;
void PointerSource(Point& where) {
  ++gPointerReads;
  if (gPointerReads == gMoveAt) {
    gDuringDrag1 = Pane();
    gPointer = gMovedTo;
  }
  if (gPointerReads == gReleaseAt) {
    gDuringDrag2 = Pane();
    SendButtonForTesting(gui::GraphicsWindowDrawable(), false, 1, GDK_BUTTON1_MASK);
    gdk_display_sync(gdk_display_get_default());
  }
  where = gPointer;
}
std::uint32_t ButtonHeld() { return kMBButtonModifier; }

class NormalsThroughMousePoint : public ConicConstructions {
 protected:
  void SetUp() override {
    ConicConstructions::SetUp();
    if (IsSkipped()) return;
    ChooseStopped(2503, "Parabola");
    gPointerReads = gMoveAt = gReleaseAt = 0;
    XGraphicsWindow->SetTitle("Parabola");
  }
  static std::string Title() { return std::string(XGraphicsWindow->GetTitle().View()); }
};

TEST_F(NormalsThroughMousePoint, WithoutAClickTheTitleComesBackWithAdvice) {
  UseFastClock();  // 500 ticks pass after a few readings
  gPointer = Point{10, 10};
  SetPointerSourceForTesting(&PointerSource);
  WantsNormalsThroughMousePointDisplay = false;
  DisplayNormalsThroughMousePoint();
  EXPECT_EQ(Title(), "Parabola");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "After Choosing \"Show Normals Through Mouse Point\" from the Action Menu, press the mouse to choose a "
            "point");
  EXPECT_FALSE(WantsNormalsThroughMousePointDisplay);
  // The start picture: the cyan concurrent normals with their grey lead-ins.
  const gui::Snapshot s = Pane();
  EXPECT_GT(Count(s, kCyan), 1000);
  EXPECT_GT(Count(s, 0xCCCCCC), 100);
}

// Escape, Delete or Control-period ends the wait with no message, the
// picture from before in the window and its buffer; a click whose press and
// release came before the wait, behind the releases of two keys, is taken
// and shows the normals through its point, the parabola alone after it.
TEST_F(NormalsThroughMousePoint, AStopKeyEndsTheWaitAndAClickOfAnyLengthIsTaken) {
  UseFastClock();  // 500 ticks pass after a few readings
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  for (const gui::PointWaitInput& row : gui::kPointWaitInputs) {
    SCOPED_TRACE(row.what);
    Messages().clear();
    const gui::Snapshot window = Pane(), buffer = Buffer();
    ASSERT_TRUE(gui::QueuePointWaitInput(pane, row));
    RereadPolledInput();
    DisplayNormalsThroughMousePoint();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(Title(), "Parabola");
    EXPECT_FALSE(WantsNormalsThroughMousePointDisplay);
    const gui::Snapshot after = Pane();
    if (gui::PointWaitInputStops(row)) {
      if (row.onMenuBar) {
        EXPECT_TRUE(gui::ClickPressQueued()) << "the click is not the point: it stays for the menu bar";
      }
      EXPECT_EQ(CountDiffering(after, window), 0) << "the window as it was";
      EXPECT_EQ(CountDiffering(Buffer(), buffer), 0) << "the update buffer as it was";
    } else {
      EXPECT_EQ(Count(after, kCyan), 0) << "the parabola alone after the click";
      EXPECT_FALSE(gui::ClickPressQueued()) << "the click's press is taken";
    }
    gui::DropQueuedInput();
    RereadPolledInput();
  }
}

// A click shows the normals through the clicked point; they follow the
// pointer while the button is held; after the release the parabola stays
// alone.
TEST_F(NormalsThroughMousePoint, AClickShowsTheNormalsThroughThePointWhichFollowTheDrag) {
  const Point2D first{4 * AA, 0.5}, second{5 * AA, -1};  // both inside the evolute
  gPointer = Point2DToPoint(first);
  gMovedTo = Point2DToPoint(second);
  gMoveAt = 8;
  gReleaseAt = 14;
  SetPointerSourceForTesting(&PointerSource);
  SetModifierSourceForTesting(&ButtonHeld);
  ASSERT_TRUE(SendButtonForTesting(gui::GraphicsWindowDrawable(), true, 1, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  DisplayNormalsThroughMousePoint();
  SetModifierSourceForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(Title(), "Parabola");
  EXPECT_FALSE(WantsNormalsThroughMousePointDisplay);
  ASSERT_GE(gPointerReads, gReleaseAt);

  const Point2D P1 = Point2Point2D(Point2DToPoint(first)), P2 = Point2Point2D(Point2DToPoint(second));
  const ParabolaNormalFeet f1 = NormalFeetOnParabolaThrough(P1), f2 = NormalFeetOnParabolaThrough(P2);
  ASSERT_TRUE(f1.Real[0] && f1.Real[1] && f1.Real[2]);
  ASSERT_TRUE(f2.Real[0] && f2.Real[1] && f2.Real[2]);
  auto onNormal = [](const ParabolaNormalFeet& f, int k, const Point2D& P) {
    const double t = f.Params[k];
    return Between(Point2D{t * t / (4 * AA), t}, P, 0.6);
  };
  // Before the move: the red normal through the clicked point, over the cyan fan.
  EXPECT_TRUE(Near(gDuringDrag1, onNormal(f1, 0, P1), kRed));
  EXPECT_TRUE(Near(gDuringDrag1, onNormal(f1, 1, P1), kDarkGreen));
  EXPECT_GT(Count(gDuringDrag1, kCyan), 1000);
  // After the move: the normals through the new point, not the old ones.
  EXPECT_TRUE(Near(gDuringDrag2, onNormal(f2, 0, P2), kRed));
  EXPECT_TRUE(Near(gDuringDrag2, onNormal(f2, 1, P2), kDarkGreen));
  EXPECT_FALSE(Near(gDuringDrag2, onNormal(f1, 0, P1), kRed, 0));
  // After the release: the parabola alone.
  const gui::Snapshot s = Pane();
  EXPECT_EQ(Count(s, kRed) + Count(s, kCyan) + Count(s, kDarkGreen), Count(s, kRed))
      << "no normals, no fan";
  EXPECT_FALSE(Near(s, onNormal(f2, 0, P2), kRed, 0));
}

}  // namespace
