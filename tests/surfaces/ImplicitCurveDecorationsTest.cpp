// Extras of the traced implicit plane curves: the Cassinian oval's pieces and
// its construction through the real Plane Curves menu, the osculating
// circles of a traced circle, the nearly straight and degenerate cases, and
// the pixel-by-pixel drawing of a level set.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "planecurves/PlaneCurveConstructions.h"
#include "planecurves/PlaneCurvePoints.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/VirtualTime.h"
#include "surfaces/ImplicitCurveDecorations.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

gui::Colour Packed(const RGBColor& c) {
  return (static_cast<gui::Colour>(c.Red >> 8) << 16) | (static_cast<gui::Colour>(c.Green >> 8) << 8) |
         static_cast<gui::Colour>(c.Blue >> 8);
}

long CountColour(const gui::Snapshot& s, gui::Colour c) {
  long n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) n += s.At(x, y) == c;
  return n;
}

std::uint64_t gNow = 0;
std::uint64_t FastClock() { return gNow += 60000; }

// ---- The Cassinian oval's pieces ----------------------------------------------------

class CassiniPieces : public ::testing::Test {
 protected:
  void SetUp() override {
    aa = AA, bb = BB;
    curve = ThePlaneCurve;
    ThePlaneCurve = CassinianOval;
    AnimationInProgress = Rotate_Translate_Dolly_Mode = false;
  }
  void TearDown() override {
    AA = aa, BB = bb;
    ThePlaneCurve = curve;
    AnimationInProgress = Rotate_Translate_Dolly_Mode = false;
  }
  double aa = 0, bb = 0;
  int curve = 0;
};

TEST_F(CassiniPieces, TheDecorationRunsOverTheRightOvalOrTheWholeUpperHalf) {
  struct Case {
    double a, b, xmin, xmax;
  };
  const Case cases[] = {
      {1.0, 0.8, 0.6, std::sqrt(1.64)},  // two ovals: the right one
      {1.0, 1.0, -std::sqrt(2.0), std::sqrt(2.0)},
      {1.0, 1.2, -std::sqrt(2.44), std::sqrt(2.44)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    AA = c.a, BB = c.b;
    double xmin = 0, xmax = 0;
    CassiniRange(xmin, xmax);
    EXPECT_NEAR(xmin, c.xmin, 1e-12);
    EXPECT_NEAR(xmax, c.xmax, 1e-12);
    // The arc's points lie on the oval: f = 0 at (x, YCassini(x)).
    for (int k = 0; k <= 20; ++k) {
      const double x = xmin + (xmax - xmin) * k / 20.0;
      const double y = YCassini(x);
      EXPECT_GE(y, 0.0);
      EXPECT_NEAR(ImplicitPlaneCurveFunction(x, y), 0.0, 1e-9) << x;
    }
    // Its ends lie on the x axis; beyond them no real y is left.
    EXPECT_NEAR(YCassini(xmax), 0.0, 1e-6);
    EXPECT_EQ(YCassini(xmax + 1e-9), 0.0);
  }
}

TEST_F(CassiniPieces, TheDecorationIsSkippedOutsideItsParametersAndInAnimationsOrMouseModes) {
  struct Case {
    double a, b;
    bool animation, mouseMode;
    int curveId;
    bool wanted;
  };
  const Case cases[] = {
      {1.0, 0.8, false, false, CassinianOval, true},
      {1.0, 0.4, false, false, CassinianOval, false},           // b = 0.4 a exactly
      {1.0, std::sqrt(2.0), false, false, CassinianOval, false},  // 2 a^2 = b^2
      {1.0, 1.4, false, false, CassinianOval, true},
      {1.0, -0.8, false, false, CassinianOval, true},
      {1.0, 0.8, true, false, CassinianOval, false},
      {1.0, 0.8, false, true, CassinianOval, false},
      {1.0, 0.8, false, false, 2540, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    AA = c.a, BB = c.b;
    AnimationInProgress = c.animation;
    Rotate_Translate_Dolly_Mode = c.mouseMode;
    ThePlaneCurve = c.curveId;
    EXPECT_EQ(CassiniDecorationWanted(), c.wanted);
  }
}

TEST_F(CassiniPieces, TheLineAtTheComputedAngleCutsTheCircleAtBothFocalDistances) {
  AA = 1.0, BB = 1.1;
  double xmin = 0, xmax = 0;
  CassiniRange(xmin, xmax);
  for (int k = 1; k < 10; ++k) {
    const double x = xmin + (xmax - xmin) * k / 10.0, y = YCassini(x);
    const double r1 = std::hypot(x - AA, y), r2 = std::hypot(x + AA, y);
    const double alpha = ComputeAngle(r1, r2);
    for (const double r : {r1, r2}) {
      // From the left focus (-a, 0) along alpha, at distance r: on the
      // circle of radius a about (0, b).
      const double px = -AA + r * std::cos(alpha), py = r * std::sin(alpha);
      EXPECT_NEAR(std::hypot(px, py - BB), AA, 1e-9) << x;
    }
  }
}

TEST(OsculatingPieces, TheCircleGraphLiesOnTheCircleOfThatCurvature) {
  EXPECT_EQ(CircleGraph(0.0, 20.0), 0.0);
  for (const double kap : {0.01, -0.02, 0.5}) {
    const double r = 1.0 / kap;
    for (const double x : {-1.5, 0.3, 1.9}) {
      const double g = CircleGraph(kap, x);
      EXPECT_NEAR(x * x + (g - r) * (g - r), r * r, 1e-9 * r * r) << kap;
    }
  }
}

// ---- In the window ------------------------------------------------------------------

class ImplicitCurveExtras : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    TheBackground = WhiteBackground;
    gui::DropQueuedInput();
    Choose(kCmdCategoryPlaneCurves, "Plane Curves");
    gNow = MBMicroseconds();
    SetMicrosecondClockForTesting(&FastClock);
  }
  void TearDown() override {
    SetMicrosecondClockForTesting(nullptr);
    SetSleeperForTesting(nullptr);
    gui::DropQueuedInput();
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Pane() {
    XGPort->XFlushPendingDrawing();
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth,
                     GraphicsScreen.Bottom);
  }
  // The Cassinian oval with aa = 0 is the circle of radius bb about the
  // origin, traced afresh.
  static void TraceCircle(double r) {
    ThePlaneCurve = CassinianOval;
    AA = 0.0;
    BB = r;
    FF = 0.0;
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    ImplicitPlaneCurveIsValid = false;
    CreateAndDrawImplicitCurve2D(ImplicitPlaneCurveFunction, 0.0);
  }
};

TEST_F(ImplicitCurveExtras, CassinianOvalIsConstructedAfterTheCurveAndItsArcCircleAndFociStay) {
  Choose(CassinianOval, "Implicit Cassinian Oval");
  ASSERT_TRUE(CassiniDecorationWanted()) << AA << " " << BB;
  const gui::Snapshot s = Pane();
  // The magenta arc and the green circle stay; the red and blue focal circles
  // of the last step are gone.
  EXPECT_GT(CountColour(s, Packed(MyMagenta)), 40);
  EXPECT_GT(CountColour(s, Packed(MyGreen)), 100);
  EXPECT_EQ(CountColour(s, Packed(MyRed)), 0);
  EXPECT_EQ(CountColour(s, Packed(MyBlue)), 0);
  // The green circle: radius aa about (0, bb).
  const int gh = R(0.0), gv = D(BB);
  long green = 0, onCircle = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.At(x, y) == Packed(MyGreen)) {
        ++green;
        onCircle += std::fabs(std::hypot(x - gh, y - gv) - AA * Graphic_Scale) < 3.0;
      }
  EXPECT_GT(onCircle, green * 9 / 10);

  // Then the osculating circles walk along the curve; the last one stays.
  Choose(kCmdActionOsculatingCirclesToImplicitCurve, "Osculating Circles to Implicit Curve");
  const gui::Snapshot circles = Pane();
  EXPECT_GT(CountColour(circles, Packed(MyBlue)), 50);
  EXPECT_GT(CountColour(circles, Packed(MyRed)), 3);  // its radius
}

TEST_F(ImplicitCurveExtras, EveryOsculatingCircleOfATracedCircleIsThatCircle) {
  const double r = 1.5;
  TraceCircle(r);
  ASSERT_GT(NumVert2D, 20);
  for (std::int32_t k = 1; k <= NumVert2D; k += 7) {
    const Point2D P{TheCurve2D[k - 1].Place[0], TheCurve2D[k - 1].Place[1]};
    Point2D g = GradImplicitPlaneCurveFunction(P.X, P.Y);
    const double L = std::hypot(g.X, g.Y);
    const Point2D N{-g.X / L, -g.Y / L}, T{N.Y, -N.X};
    const double kappa = ImplicitCurveCurvature(P, N, T);
    ASSERT_NEAR(1.0 / kappa, r, 2e-3 * r) << k;
    // The centre P + N / kappa is the origin.
    EXPECT_NEAR(P.X + N.X / kappa, 0.0, 5e-3) << k;
    EXPECT_NEAR(P.Y + N.Y / kappa, 0.0, 5e-3) << k;
  }
  // Drawn: the blue circle over the curve and the red radius to the centre.
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  OsculatingCircle_ImplicitAt(5, Zero2D);
  const gui::Snapshot s = Pane();
  const int ox = R(0.0), oy = D(0.0);
  long blue = 0, blueOnRadius = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.At(x, y) == Packed(MyBlue)) {
        ++blue;
        blueOnRadius += std::fabs(std::hypot(x - ox, y - oy) - r * Graphic_Scale) < 3.0;
      }
  EXPECT_GT(blue, 100);
  EXPECT_GT(blueOnRadius, blue * 9 / 10);
  EXPECT_GT(CountColour(s, Packed(MyRed)), 0.5 * r * Graphic_Scale);
}

TEST_F(ImplicitCurveExtras, NearlyStraightGetsTheArcPieceAndNoRadius) {
  struct Case {
    double radius;
    bool circle;
  };
  // Curvature 1/49 is above 0.02 (a circle), 1/51 below (the arc piece).
  const Case cases[] = {{49.0, true}, {51.0, false}, {150.0, false}};
  const std::int16_t oy = OY;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    ThePlaneCurve = CassinianOval;
    AA = 0.0;
    BB = c.radius;
    // The top of the circle, where the tangent is horizontal, in the middle
    // of the pane.
    OY = static_cast<std::int16_t>(GraphicsScreen.Bottom / 2 + MyRound(c.radius * Graphic_Scale));
    SetGWorldOnScreenWorld();
    ClearGraphicsScreen();
    OsculatingCircle_ImplicitAt(0, Point2D{0.0, c.radius});
    const gui::Snapshot s = Pane();
    OY = oy;
    EXPECT_EQ(CountColour(s, Packed(MyRed)) > 0, c.circle);
    EXPECT_GT(CountColour(s, Packed(MyBlue)), 100);
    // The blue curve passes through the point, along the tangent.
    const int h = s.Width() / 2 > 0 ? R(0.0) : 0, v = GraphicsScreen.Bottom / 2;
    long atPoint = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -20; dx <= 20; ++dx) atPoint += s.At(h + dx, v + dy) == Packed(MyBlue);
    EXPECT_GT(atPoint, 30);
  }
}

TEST_F(ImplicitCurveExtras, AZeroGradientOrAnEmptyCurveDrawsNothing) {
  TraceCircle(1.0);
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  const gui::Snapshot before = Pane();
  // The gradient of (x^2 + y^2)^2 - 1 vanishes at the origin.
  OsculatingCircle_ImplicitAt(0, Point2D{0.0, 0.0});
  EXPECT_EQ(CountDiffering(before, Pane()), 0);
  const std::int32_t n = NumVert2D;
  for (std::int32_t few : {0, 1}) {
    NumVert2D = few;
    ShowOsculatingCirclesOfImplicitCurves();
    EXPECT_EQ(CountDiffering(before, Pane()), 0);
  }
  NumVert2D = n;
}

// The walk of the osculating circles with the longest delay a settings file
// can bring: a waiting Escape ends the first circle's wait at once and the
// walk after it, counted in readings of the program's clock.
void NoSleep(std::uint64_t) {}

TEST_F(ImplicitCurveExtras, EscapeEndsTheLongestDelayOfTheOsculatingCircles) {
  TraceCircle(1.0);
  ASSERT_GT(NumVert2D, 10);
  const std::int32_t delay = DrawingMicrosecondDelay;
  const bool slow = WantsSlowMotionRendering;
  DrawingMicrosecondDelay = 2147483647;
  WantsSlowMotionRendering = false;
  gui::QueueEscape();
  gui::gCountingClockReadings = 0;
  SetSleeperForTesting(&NoSleep);
  SetMicrosecondClockForTesting(&gui::CountingClock);
  ShowOsculatingCirclesOfImplicitCurves();
  SetMicrosecondClockForTesting(&FastClock);
  SetSleeperForTesting(nullptr);
  DrawingMicrosecondDelay = delay;
  WantsSlowMotionRendering = slow;
  EXPECT_LE(gui::gCountingClockReadings, 3u);
}

TEST_F(ImplicitCurveExtras, PixelByPixelMarksTheSignChangesOfTheLevelSet) {
  ThePlaneCurve = CassinianOval;
  AA = 0.0;
  BB = 1.0;
  FF = 0.0;
  const bool axes = VisibleAxes;
  VisibleAxes = false;
  DrawImplicitCurve2DPixelByPixel();
  VisibleAxes = axes;
  // The pane's corners became the search rectangle.
  EXPECT_NEAR(XMin, RInv(GraphicsScreen.Left), 1e-12);
  EXPECT_NEAR(XMax, RInv(GraphicsScreen.Right), 1e-12);
  EXPECT_NEAR(YMax, DInv(GraphicsScreen.Top), 1e-12);
  EXPECT_NEAR(YMin, DInv(GraphicsScreen.Bottom), 1e-12);
  const gui::Snapshot s = Pane();
  const int ox = R(0.0), oy = D(0.0);
  long black = 0, onCircle = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.At(x, y) == gui::kBlack) {
        ++black;
        onCircle += std::fabs(std::hypot(x - ox, y - oy) - Graphic_Scale) < 2.0;
      }
  // About one pixel per pixel of circumference, all on the circle.
  EXPECT_GT(black, 4 * Graphic_Scale);
  EXPECT_EQ(onCircle, black);
  // The update buffer holds the same picture.
  EXPECT_EQ(CountDiffering(s, gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, GraphicsScreen.Bottom)), 0);
}

}  // namespace
