// The Henon unit in the program's window: the starting curve with its fixed
// points, period-2 orbit and b drifting by 2^-18 per initialisation; the
// lower-period rules and the search for periodic orbits; picking a marked
// point; the hit list with its merging, saturation and capacity, and the
// colours and bars a person sees; the user and Welling displays.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "complexplane/FractalDrawing.h"
#include "complexplane/HenonMap.h"
#include "formula/ExpBindings.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Str255.h"

namespace {

constexpr double kDrift = 3.814697265625e-6;  // 2^-18

class HenonUnit : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    AA = 1.4;
    BB = 0.3;
    HH = 0.0001;
    II = 6;
    TResolution = 128;
    DotSize = 1;  // the start-up's dots, whatever an earlier test chose
    XCenter = YCenter = 0;
    TheBackground = BlackBackground;
    UseHitCountColor = false;
    IterationSegmentExists = false;
    FilmStripCreated = false;
    PeriodIIExists = Period4Exists = Period2Exists = false;
    HitListSortPauseMicroseconds = 0;
  }
  void TearDown() override {
    DrainQueue();
    DestroyHenonCurve();
    HitListSortPauseMicroseconds = 3000;
    TheBackground = WhiteBackground;
    ProgramTest::TearDown();
  }

  static void DrainQueue() {
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
  }
  static void QueueDelete() {
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
  }
  // Clicks of their own: each 10 pixels right of the one before, beyond the
  // double-click distance (clicks in one place at one moment would be the
  // presses of one burst, a single click).
  static void QueueClicks(int n) {
    for (int k = 0; k < n; ++k) {
      ASSERT_TRUE(SendButtonAtForTesting(gui::GraphicsWindowDrawable(), true, 1, 0, 1 + 10 * k, 1));
      ASSERT_TRUE(SendButtonAtForTesting(gui::GraphicsWindowDrawable(), false, 1, 0, 1 + 10 * k, 1));
    }
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
  }
  // The starting curve drawn anew, no iterate.
  static void Initialise() {
    QueueDelete();
    ShowHenonIntervalOrbit(0, true, true, false, 0);
    DrainQueue();
  }
  static gui::Snapshot Pane() {
    gui::PumpEvents();
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  }
  static bool Near(complex a, complex b, double eps) { return AbsComplex(a - b) <= eps; }
  static long CountDiffering(const gui::Snapshot& a, const gui::Snapshot& b) {
    long n = 0;
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  }
};

TEST_F(HenonUnit, StartingCurveRunsBetweenTheFixedPointsAndAlongThePeriodTwoOrbit) {
  Initialise();
  ASSERT_NE(HenonCurve, nullptr);
  EXPECT_EQ(TResolution, 128) << "the setting is back after the whole-curve work";
  EXPECT_DOUBLE_EQ(BB, 0.3 + kDrift);
  EXPECT_NEAR(FixPt2.Re, 0.63, 0.005);
  EXPECT_NEAR(FixPt2.Im, 0.19, 0.005);
  EXPECT_NEAR(FixPt1.Re, -1.13, 0.005);
  EXPECT_NEAR(FixPt1.Im, -0.34, 0.005);
  for (complex p : {FixPt1, FixPt2}) EXPECT_TRUE(Near(HenonMapComplex(p), p, 1e-12));
  ASSERT_TRUE(Period2Exists);
  EXPECT_TRUE(Near(HenonMapComplex(Period2Orb1), Period2Orb2, 1e-12));
  EXPECT_TRUE(Near(HenonMapComplex(Period2Orb2), Period2Orb1, 1e-12));
  EXPECT_EQ(PickablePoints[1], FixPt1);
  EXPECT_EQ(PickablePoints[4], Period2Orb2);
  // Two segments of 16 x 128 points.
  const FractalCurve& c = *HenonCurve;
  EXPECT_TRUE(Near(c[1], FixPt1, 1e-12));
  EXPECT_TRUE(Near(c[2048], FixPt2, 1e-12));
  EXPECT_TRUE(Near(c[2049], Period2Orb1, 1e-12));
  EXPECT_TRUE(Near(c[4096], Period2Orb2, 1e-12));
  EXPECT_TRUE(Near(c[1024], FixPt1 + (1023.0 / 2047.0) * (FixPt2 - FixPt1), 1e-12));
  // The period-4 search of the initialisation found a true period-4 orbit.
  ASSERT_TRUE(Period4Exists);
  EXPECT_TRUE(Near(HenonMapPowerComplex(PickablePoints[5], 4), PickablePoints[5], 1e-6));
  EXPECT_TRUE(Near(HenonMapComplex(PickablePoints[7]), PickablePoints[8], 1e-12));
  EXPECT_GT(AbsComplex(HenonMapPowerComplex(PickablePoints[5], 2) - PickablePoints[5]), 0.01);

  // A second initialisation moves b up once more.
  Initialise();
  EXPECT_DOUBLE_EQ(BB, 0.3 + 2 * kDrift);
  // The markers alone: the circles of radius 4 pixels about the fixed points.
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  DrawHenonFixedPts(false);
  const gui::Snapshot s = Pane();
  for (complex p : {FixPt1, FixPt2}) {
    int ring = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx : {-5, -4, -3, 3, 4, 5}) ring += s.At(R(p.Re) + dx, D(p.Im) + dy) != gui::kBlack;
    EXPECT_GT(ring, 1) << p.Re;
    EXPECT_EQ(s.At(R(p.Re), D(p.Im)), gui::kBlack) << "a circle, not a dot";
  }
}

TEST_F(HenonUnit, WithoutPeriodTwoOrbitTheSecondSegmentIsTheFirstMovedUp) {
  AA = 0.2;  // D = 1/a - 3 p^2 < 0
  Initialise();
  ASSERT_FALSE(Period2Exists);
  const FractalCurve& c = *HenonCurve;
  for (std::int32_t i : {1, 700, 2048}) EXPECT_TRUE(Near(c[2048 + i], c[i] + complex{0, 0.25}, 1e-12)) << i;
}

TEST_F(HenonUnit, LowerPeriodRules) {
  Initialise();
  struct Case {
    double a, b;
    complex z;
    std::int32_t per;
    bool far;
  };
  // A period-4 point of the linear map (0, -1): the quarter turn about (0.5, -0.5).
  const complex quarter{3, 0};
  const Case cases[] = {
      {1.4, 0.3, FixPt1, 1, true},          {1.4, 0.3, FixPt1, 2, false},
      {1.4, 0.3, FixPt1, 5, false},         {1.4, 0.3, FixPt1, 6, false},
      {1.4, 0.3, Period2Orb1, 2, true},     {1.4, 0.3, Period2Orb1, 5, true},
      {1.4, 0.3, Period2Orb1, 6, false},    {1.4, 0.3, Period2Orb1, 8, false},
      {0, -1, quarter, 6, true},            {0, -1, quarter, 8, false},
      {0, -1, quarter, 3, true},            {0, -1, complex{0.5, -0.5}, 6, false},
  };
  for (const Case& c : cases) {
    AA = c.a;
    BB = c.b;
    EXPECT_EQ(FarFromLowerPeriods(c.z, c.per), c.far) << c.a << " " << c.z.Re << " period " << c.per;
  }
  EXPECT_EQ(NoCandidateMessage(4), "No Candidate for Period ii =  4  in Current Points. Try again or larger hh");
  EXPECT_EQ(NoCandidateMessage(80), "No Candidate for Period ii = 80  in Current Points. Try again or larger hh");
}

TEST_F(HenonUnit, AnEightySearchOnAPeriodSixteenAttractorKeepsItsOrbitInPlacesNineTo88) {
  AA = 1.053;  // inside the period-16 window of the cascade
  Initialise();
  QueueClicks(32);  // every blinking candidate is kept by a click
  CheckForOrbitsOfPeriod(80, true, PeriodIIExists);
  DrainQueue();
  ASSERT_TRUE(PeriodIIExists);
  EXPECT_EQ(TResolution, 128);
  for (std::int32_t k = 9; k <= 87; ++k)
    EXPECT_TRUE(Near(HenonMapComplex(PickablePoints[k]), PickablePoints[k + 1], 1e-12)) << k;
  for (std::int32_t k = 9; k <= 72; ++k)
    EXPECT_TRUE(Near(PickablePoints[k + 16], PickablePoints[k], 1e-6)) << "period 16 at " << k;
  EXPECT_GT(AbsComplex(PickablePoints[17] - PickablePoints[9]), 1e-4) << "not of period 8";
}

TEST_F(HenonUnit, ASearchWithoutCandidateKeepsNoOrbit) {
  Initialise();
  HH = 1e-30;
  PeriodIIExists = true;
  CheckForOrbitsOfPeriod(7, true, PeriodIIExists);
  EXPECT_FALSE(PeriodIIExists);
  EXPECT_EQ(TResolution, 128);
}

TEST_F(HenonUnit, MarkersOfAKeptOrbitStayBoundedWhenIiGrowsAfterwards) {
  Initialise();
  ASSERT_TRUE(Period4Exists);
  PeriodIIExists = true;
  PickablePoints[9] = Period2Orb1;
  II = 1e12;  // typed after the search: the markers still end
  DrawHenonFixedPts(true);
  const gui::Snapshot s = Pane();
  EXPECT_NE(s.At(R(Period2Orb2.Re), D(Period2Orb2.Im) - 5), gui::kBlack) << "the diamond's top corner";
}

TEST_F(HenonUnit, PickingTakesTheHighestMarkedIndexNearTheClick) {
  for (std::int32_t k = 1; k <= 90; ++k) PickablePoints[k] = complex{10.0 + k, 0};
  PickablePoints[2] = complex{0.5, 0.5};
  PickablePoints[3] = complex{0.5, 0.505};
  PickablePoints[7] = complex{0.5, 0.495};
  PickablePoints[14] = complex{0.501, 0.5};
  II = 6;
  std::int32_t found = -1;
  const Point2D click{0.5, 0.5};
  Period4Exists = false;
  EXPECT_TRUE(ImprovePickedPoint(click, true, &found));
  EXPECT_EQ(found, 3) << "without a period-4 orbit only 1 .. 4 are marked";
  Period4Exists = true;
  EXPECT_TRUE(ImprovePickedPoint(click, true, &found));
  EXPECT_EQ(found, 7);
  PeriodIIExists = true;
  EXPECT_TRUE(ImprovePickedPoint(click, true, &found));
  EXPECT_EQ(found, 14);
  EXPECT_FALSE(ImprovePickedPoint(Point2D{0.5, 0.52}, true, &found)) << "1/128 and more away";
  EXPECT_EQ(found, 0);
}

TEST_F(HenonUnit, OrbitDisplayClearsForTheFirstFifteenIteratesThenAccumulates) {
  const auto ink = [](const gui::Snapshot& s) {
    long n = 0;
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) n += s.At(x, y) != gui::kBlack;
    return n;
  };
  // The latest iterate alone with its markers, as a cleared window shows it.
  const auto latestAlone = [] {
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    TResolution = 4096;
    DrawDottedRainbowFractalCurve(TResolution, HenonCurve, 1, true);
    TResolution = 128;
    DrawHenonFixedPts(true);
    return Pane();
  };
  // Five iterates, each drawn on a cleared window: the last one is seen.
  ShowHenonIntervalOrbit(5, true, false, false, 0);
  const gui::Snapshot five = Pane();
  EXPECT_EQ(CountDiffering(five, latestAlone()), 0);
  // Twenty: from iterate 16 on they pile up over iterate 15.
  ShowHenonIntervalOrbit(20, true, false, false, 0);
  const long twenty = ink(Pane());
  const gui::Snapshot before = latestAlone();
  const long alone = ink(before);
  EXPECT_GT(twenty, alone * 3 / 2);
  // Continuing always accumulates, also for the first iterates: every dot
  // seen before stays and new ones join.
  ShowHenonIntervalOrbit(5, true, false, true, 0);
  const gui::Snapshot after = Pane();
  long lost = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) lost += before.At(x, y) != gui::kBlack && after.At(x, y) == gui::kBlack;
  EXPECT_EQ(lost, 0);
  EXPECT_GT(ink(after), alone * 11 / 10);
}

// The still picture after an animation (a stop spent, or the film's end)
// starts the curve with |b| + 2^-18 as every drawing does but gives b back:
// the next drawing of that state, which starts the same curve, shows the
// very same picture (a b moved on draws another, the period-4 marker on
// another point of its orbit).
TEST_F(HenonUnit, TheStillPictureAfterAnAnimationIsTheNextDrawingsPicture) {
  TResolution = 1024;
  const double b = BB;
  const auto drawWhole = [] {
    IterationSegmentExists = false;
    DestroyHenonCurve();
    ShowHenonIntervalOrbit(5, true, true, false, 0);
  };
  {
    const StopSpent spent;
    drawWhole();
  }
  EXPECT_EQ(BB, b) << "the still picture moved b on";
  const gui::Snapshot still = Pane();
  drawWhole();
  EXPECT_EQ(BB, b + kDrift) << "a drawing that follows no animation starts its curve with b + 2^-18 and keeps it";
  EXPECT_EQ(CountDiffering(still, Pane()), 0) << "the next drawing of the state shows another picture";
}

// ------------------------------------------------------------ hit counts

class HenonHits : public HenonUnit {
 protected:
  void SetUp() override {
    HenonUnit::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(CreateHenonCurve());
    OX = 300;
    OY = 300;
    Graphic_Scale = 100;
  }
};

TEST_F(HenonHits, PointsInOnePixelMakeOneEntryAndTheListIsOrdered) {
  AA = 0;  // H(x, y) = (y + 1, 0): (1, 0) is fixed
  BB = 0;
  FractalCurve& c = *HenonCurve;
  c[1] = complex{0, 0};
  c[2] = complex{0, 0.001};  // the same pixel
  c[3] = complex{1, 0.5};
  TResolution = 3;
  std::int32_t n = 0;
  StartNewFractalScreen(n);
  ASSERT_EQ(n, 4) << "(0, 0) twice, (1, 0.5), and their images (1, 0) twice and (1.5, 0)";
  const Fractalscreen& list = *TheFractalScreen;
  std::int32_t total = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    total += list(i, 3);
    if (i > 1) { EXPECT_GT(HitKey(list(i - 1, 1), list(i - 1, 2)), HitKey(list(i, 1), list(i, 2))); }
    if (list(i, 1) == R(0) && list(i, 2) == D(0)) { EXPECT_EQ(list(i, 3), 2); }
    if (list(i, 1) == R(1) && list(i, 2) == D(0)) { EXPECT_EQ(list(i, 3), 2); }
  }
  EXPECT_EQ(total, 6);
  // Two more iterates: all three points sit on the fixed point (1, 0).
  AddIterationToHitPoints(n);
  EXPECT_EQ(n, 4);
  std::int32_t atFixedPoint = 0;
  for (std::int32_t i = 1; i <= n; ++i)
    if (list(i, 1) == R(1) && list(i, 2) == D(0)) atFixedPoint = (*TheFractalScreen)(i, 3);
  EXPECT_EQ(atFixedPoint, 2 + 3 + 3);
}

TEST_F(HenonHits, CountsSaturateAndTheListStopsAtItsCapacity) {
  AA = 0;
  BB = 0;
  FractalCurve& c = *HenonCurve;
  c[1] = complex{1, 0};
  TResolution = 1;
  Fractalscreen& list = *TheFractalScreen;
  list(1, 1) = R(1);
  list(1, 2) = D(0);
  list(1, 3) = 32766;
  std::int32_t n = 1;
  AddIterationToHitPoints(n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ((*TheFractalScreen)(1, 3), kMaxHitCount) << "no wrap to negative counts";

  // A full list: new pixels are not added beyond 65000 entries.
  Fractalscreen& full = *TheFractalScreen;
  for (std::int32_t i = 1; i <= 64999; ++i) {
    full(i, 1) = static_cast<std::int16_t>(-2000 - i / 100);
    full(i, 2) = static_cast<std::int16_t>(i % 100);
    full(i, 3) = 1;
  }
  n = 64999;
  c[1] = complex{0, 0};
  c[2] = complex{0.5, 0.7};
  c[3] = complex{-0.5, 0.9};
  TResolution = 3;
  AddIterationToHitPoints(n);
  EXPECT_EQ(n, 65000);
}

TEST_F(HenonHits, ColoursAndBarsOfTheCounts) {
  const RGBColor once = HitCountColor(1), often = HitCountColor(1024), more = HitCountColor(30000);
  EXPECT_EQ(once, RGBValue2RGBColor(RGBValue{0, 1.0 / 32, 17.0 / 64}));
  EXPECT_EQ(often, RGBValue2RGBColor(RGBValue{0, 1, 0.75}));
  EXPECT_EQ(more, often);
  // On the window: a dot for one hit, a bar of 127 pixels above for 1024.
  Fractalscreen& list = *TheFractalScreen;
  list(1, 1) = 200;
  list(1, 2) = 300;
  list(1, 3) = 1024;
  list(2, 1) = 100;
  list(2, 2) = 300;
  list(2, 3) = 1;
  NumHitPoints = 2;
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  DrawTheHitPoints();
  EXPECT_FALSE(TerminationFlag);
  const gui::Snapshot s = Pane();
  const auto near = [](gui::Colour c, double r, double g, double b) {
    const auto ch = [c](int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    return std::abs(ch(16) - r * 255) <= 2 && std::abs(ch(8) - g * 255) <= 2 && std::abs(ch(0) - b * 255) <= 2;
  };
  EXPECT_TRUE(near(s.At(100, 300), 0, 1.0 / 32, 17.0 / 64)) << std::hex << s.At(100, 300);
  EXPECT_EQ(s.At(100, 299), gui::kBlack) << "one hit: no bar";
  int bar = 0;
  for (int v = 150; v <= 320; ++v) {
    if (s.At(200, v) == gui::kBlack) continue;
    ++bar;
    EXPECT_TRUE(near(s.At(200, v), 0, 1, 0.75)) << v << " " << std::hex << s.At(200, v);
    EXPECT_GE(v, 172);
    EXPECT_LE(v, 300);
  }
  EXPECT_GE(bar, 127) << "(1024 - 1) div 8 = 127 pixels up";
  // A count above 30720 stops the display, wherever it lies in the list.
  list(1, 3) = 30721;
  DrawTheHitPoints();
  EXPECT_TRUE(TerminationFlag);
}

// ------------------------------------------------------------ user and Welling

class XYIterations : public HenonUnit {
 protected:
  void SetUp() override {
    HenonUnit::SetUp();
    if (IsSkipped()) return;
    InitializeExpressionEvaluation();
    std::int16_t pos = -1;
    Str255 message;
    CreateRealExpTreeFromString(gExpRealUser1, "x + 1", pos, message);
    CreateRealExpTreeFromString(gExpRealUser2, "y", pos, message);
    TResolution = 150;
    Rotate_Translate_Dolly_Mode = false;
  }
};

TEST_F(XYIterations, UserStartingSegmentAndTheRoundingOfHh) {
  CC = 0;
  DD = 1;
  II = 0;
  struct Case {
    double hh, rounded;
  } cases[] = {{0, 1}, {-3, 1}, {2.6, 3}, {1, 1}};
  for (const Case& c : cases) {
    HH = c.hh;
    ShowUserXYCurveIteration(0, true, false, 1);
    EXPECT_EQ(HH, c.rounded) << c.hh;
  }
  ASSERT_NE(UserIterateCurve, nullptr);
  const FractalCurve& curve = *UserIterateCurve;
  EXPECT_EQ(curve[1], (complex{0, 0}));
  EXPECT_EQ(curve[150], (complex{0, 1}));
  EXPECT_TRUE(Near(curve[75], complex{0, 74.0 / 149}, 1e-15));
  // Two iterates with hh = 3 apply the map six times; continuing adds more.
  HH = 3;
  ShowUserXYCurveIteration(2, true, false, 1);
  EXPECT_TRUE(Near(curve[150], complex{6, 1}, 1e-12));
  ShowUserXYCurveIteration(1, true, true, 1);
  EXPECT_TRUE(Near(curve[150], complex{9, 1}, 1e-12));
  // ii = 1 puts every point on (cc, dd).
  II = 1;
  CC = 0.3;
  DD = -0.2;
  ShowUserXYCurveIteration(0, true, false, 1);
  for (std::int32_t i : {1, 77, 150}) EXPECT_EQ(curve[i], (complex{0.3, -0.2})) << i;
}

TEST_F(XYIterations, WellingDrawsOnlyTheSegmentBeforeIterate101) {
  AA = 1;
  BB = 1;
  CC = 0.5;
  DD = 0.5;
  EE = 1;
  // Points around the origin keep the iterates near it.
  NumberOfWellingPoints = 3;
  WellingPoints[1] = Point2D{1, 0};
  WellingPoints[2] = Point2D{-0.5, 0.87};
  WellingPoints[3] = Point2D{-0.5, -0.87};
  Graphic_Scale = 100;
  OX = 400;
  OY = 300;
  ShowWellingXYCurveIteration(0, true, false, 1);
  const gui::Snapshot segment = Pane();
  EXPECT_NE(segment.At(OX + 75, OY - 75), gui::kBlack) << "the segment from (1, 1) to (0.5, 0.5)";
  ShowWellingXYCurveIteration(100, true, false, 1);
  const gui::Snapshot hundred = Pane();
  long differing = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) differing += segment.At(x, y) != hundred.At(x, y);
  EXPECT_EQ(differing, 0);
  ShowWellingXYCurveIteration(101, true, false, 1);
  const gui::Snapshot more = Pane();
  differing = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) differing += segment.At(x, y) != more.At(x, y);
  EXPECT_GT(differing, 20) << "iterate 101 is drawn";
}

}  // namespace
