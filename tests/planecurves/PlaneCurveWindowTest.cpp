// Plane curves in the running program under the virtual X server: the object
// defaults of the menu's curves, the ellipse drawn into the graphics window
// and the update buffer with its foci, and the picture surviving an expose.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/Conics.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurveFields.h"
#include "planecurves/PlaneCurveMenu.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/LongCommands.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "support/GuiFixture.h"
#include "toolbox/EventQueue.h"
#include "toolbox/OffscreenPort.h"

namespace {

class PlaneCurveWindow : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    TheCategory = PlaneCurveCategory;
    TheOriginalCategory = PlaneCurveCategory;
    TheCategory_Is_3D = false;
    TheBackground = WhiteBackground;
    ThePlaneCurve = 0;
    SetGWorldOnScreenWorld();
  }
  static Str255 Text(const char* name) {
    OSErr err = 0;
    return MakeStr255(name, err);
  }
  static void Choose(int id, const char* name) { SetPlaneCurveDefaults(id, Text(name)); }
  // CreatePlaneCurve with an Escape waiting: the conics' reflecting rays,
  // which run until stopped, end after their first frame.
  static void CreateStopped() {
    gui::QueueEscape();
    CreatePlaneCurve(MyPlaneCurve);
    gui::DropQueuedInput();
  }
  // What the object dispatcher does before it asks for the curve.
  static void ClearInTheBackgroundsColours() {
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
  }
};

// The curves' own values after the defaults (a row of the defaults table each).
TEST_F(PlaneCurveWindow, DefaultsOfTheMenusCurves) {
  struct Case {
    int id;
    const char* name;
    double tMin, tMax;
    int n, scale;
    bool arc;
  };
  const double twoPi = 6.2831853071796;
  const Case cases[] = {
      {Circle, "Circle", 0, twoPi, 80, 180, true},
      {Ellipse, "Ellipse", 0, twoPi, 200, 40, false},
      {Parabola, "Parabola", -8, 8, 200, 25, false},
      {Hyperbola, "Hyperbola", -2.3, 2.3, 250, 55, true},
      {KeplerOrbit, "Kepler Orbits", 0, twoPi, 450, 45, false},
      {Tractrix, "Tractrix", 0.02, 3.13, 500, 150, false},
      {Clothoid, "Clothoid", -7, 7, 500, 130, false},
      {Cycloid, "Cycloid", -10.9955742875643, 10.9955742875643, 300, 20, false},
      {Lissajous, "Lissajous Plane Curve", 0, twoPi, 500, 64, true},
      {PendulumODEFunction, "Pendulum ODE Function", -12.5663706143592, 12.5663706143592, 800, 60, false},
  };
  for (const Case& c : cases) {
    Choose(c.id, c.name);
    EXPECT_EQ(ThePlaneCurve, c.id) << c.name;
    EXPECT_EQ(TMin, c.tMin) << c.name;
    EXPECT_EQ(TMax, c.tMax) << c.name;
    EXPECT_EQ(TResolution, c.n) << c.name;
    EXPECT_EQ(Graphic_Scale, c.scale) << c.name;
    EXPECT_DOUBLE_EQ(MinStep, 1.0 / c.scale) << c.name;
    EXPECT_EQ(WantsParametrizationByArclength, c.arc) << c.name;
    EXPECT_TRUE(AnObjectExists) << c.name;
    EXPECT_EQ(XGraphicsWindow->GetTitle(), Text(c.name)) << c.name;
    EXPECT_EQ(GraphicsWindowTitle, Text(c.name)) << c.name;
  }
  TheBackground = WhiteBackground;
}

TEST_F(PlaneCurveWindow, EllipseDefaults) {
  Choose(Ellipse, "Ellipse");
  EXPECT_EQ(AA, 3.0);
  EXPECT_EQ(BB, 2.0);
  EXPECT_EQ(AA0, 3.0);
  EXPECT_EQ(AA1, 2.0);
  EXPECT_EQ(BB0, 2.0);
  EXPECT_EQ(BB1, 3.0);
  EXPECT_EQ(EE, 0.95);
  EXPECT_EQ(HH, 0.5);
  EXPECT_DOUBLE_EQ(MinStep, 0.025);
  EXPECT_EQ(TheProjection, Orthographic);
  EXPECT_TRUE(VisibleAxes);
  EXPECT_EQ(ThePlaneCurveType, ParametricPlaneCurveType);
  EXPECT_TRUE(TheCurrentObjectHasAGoodATO);
  EXPECT_DOUBLE_EQ(CurrentScaleFactor, 40.0 / NormalScale());
  EXPECT_EQ(DrawingMicrosecondDelay, 5000);
  // The parameter texts show the values.
  EXPECT_EQ(AA_String, Str255("3"));
  EXPECT_EQ(BB1_String, Str255("3"));
}

TEST_F(PlaneCurveWindow, ParametersGivenAsTextsAreEvaluated) {
  Choose(ParametrizedCuspidalCubic, "Cuspidal Cubic");
  EXPECT_NEAR(AA, 4.0 / 27, 1e-15);
  EXPECT_EQ(AA_String, Str255("4/27"));
  EXPECT_EQ(BB0, -0.5);
  EXPECT_EQ(BB1, 0.5);
  EXPECT_EQ(FF1, 2.0);
  EXPECT_EQ(OX, MyRound(ScreenWidth / 3.0));
  EXPECT_TRUE(WantsFirstDemo);
  Choose(Clothoid, "Clothoid");
  EXPECT_EQ(AA, 1.0);
  EXPECT_EQ(EE, 0.1);
  EXPECT_EQ(FF, 3.0);
  EXPECT_EQ(II, 1.0);
  EXPECT_TRUE(TheObjectIsUndeformable);
}

TEST_F(PlaneCurveWindow, MorphingStripLengthSurvivesTheStandardReset) {
  Choose(Conchoid, "Conchoid of Nicomedes");  // sets 18
  EXPECT_EQ(MorphingStripLength, 18);
  Choose(Ellipse, "Ellipse");  // sets none
  EXPECT_EQ(MorphingStripLength, 18);
  Choose(LogarithmicSpiral, "Logarithmic Spiral");
  EXPECT_EQ(FF0, 0.0);
  EXPECT_EQ(FF1, 100.0);  // TResolution div 5
  EXPECT_EQ(MorphingStripLength, 26);
}

TEST_F(PlaneCurveWindow, ConicSectionAndKeplerOrbitBlocks) {
  Choose(ConicSection, "Conic Section");
  EXPECT_EQ(ThePlaneCurve, ConicSection);
  EXPECT_FALSE(VisibleAxes);
  EXPECT_EQ(Graphic_Scale, 110);
  EXPECT_EQ(TResolution, 75);
  EXPECT_EQ(UResolution, 10);
  EXPECT_EQ(AA, 30.0);
  EXPECT_EQ(BB1, 60.0);
  EXPECT_EQ(MorphingStripLength, 24);
  Choose(KeplerOrbit, "Kepler Orbits");
  EXPECT_EQ(TheBackground, BlackBackground);
  EXPECT_EQ(MorphingStripLength, 120);
  EXPECT_EQ(DrawingMicrosecondDelay, 12000);
  TheBackground = WhiteBackground;
}

// Pixel helpers: the graphics pane's pixel (h, v) lies poGOffsY lower in the
// window's drawable.
gui::Snapshot Pane() {
  return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
}

// True when some pixel within r of (h, v) has the colour (or, with
// anyInk, differs from white).
bool Near(const gui::Snapshot& s, int h, int v, int r, gui::Colour colour, bool anyInk = false) {
  for (int y = v - r; y <= v + r; ++y)
    for (int x = h - r; x <= h + r; ++x) {
      if (x < 0 || y < 0 || x >= s.Width() || y >= s.Height()) continue;
      const gui::Colour c = s.At(x, y);
      if (anyInk ? c != gui::kWhite : c == colour) return true;
    }
  return false;
}

void ExpectEllipsePicture(const gui::Snapshot& s) {
  const int r = 1 + DotSize;
  // Points of the curve off the axes: (3 cos t, 2 sin t) at 40 pixels per unit about (OX, OY).
  for (double t : {0.5, 1.1, 2.0, 2.8, 3.6, 4.4, 5.2, 5.9}) {
    const int h = OX + MyRound(40 * 3 * std::cos(t)), v = OY - MyRound(40 * 2 * std::sin(t));
    EXPECT_TRUE(Near(s, h, v, r, gui::kBlack)) << "curve at t = " << t;
  }
  // Nothing inside the ellipse away from the axes and the foci.
  EXPECT_FALSE(Near(s, OX + 50, OY - 40, 6, 0, true));
  EXPECT_FALSE(Near(s, OX - 60, OY + 35, 6, 0, true));
  // Red crosses on the foci (+-sqrt(5), 0): the centre and the arm ends.
  const int c = MyRound(40 * std::sqrt(5.0));
  for (int h : {OX + c, OX - c}) {
    EXPECT_TRUE(Near(s, h, OY, 0, 0xFF0000)) << h;
    EXPECT_TRUE(Near(s, h, OY - 4, 1, 0xFF0000)) << h;
    EXPECT_TRUE(Near(s, h, OY + 4, 1, 0xFF0000)) << h;
  }
  // No red elsewhere on the x axis.
  EXPECT_FALSE(Near(s, OX, OY - 3, 2, 0xFF0000));
  // The blue circle of radius 2 AA = 240 pixels about the second focus.
  EXPECT_TRUE(Near(s, OX - c, OY - 240, r, 0x0000FF));
  EXPECT_TRUE(Near(s, OX - c - 240, OY, r, 0x0000FF) || OX - c - 240 < 0);
  // The axes.
  EXPECT_TRUE(Near(s, OX + 200, OY, 0, gui::kBlack));
  EXPECT_TRUE(Near(s, OX, OY + 150, 0, gui::kBlack));
}

TEST_F(PlaneCurveWindow, EllipseIsDrawnWithItsFociIntoTheWindowAndTheUpdateBuffer) {
  Choose(Ellipse, "Ellipse");
  ClearInTheBackgroundsColours();
  CreateStopped();
  gui::PumpEvents();
  EXPECT_EQ(CurrentDisplayedFrame, -2);
  const gui::Snapshot window = Pane();
  ExpectEllipsePicture(window);
  const gui::Snapshot saved = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  ExpectEllipsePicture(saved);

  // An expose repaints the picture from the update buffer.
  gui::CoverAndUncover(XGraphicsWindow->fxWindowRef->window, OX - 200, XGraphicsWindow->poGOffsY + OY - 120, 400,
                       240);
  const gui::Snapshot after = Pane();
  long differing = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) differing += window.At(x, y) != after.At(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(PlaneCurveWindow, HyperbolaShowsBothBranches) {
  Choose(Hyperbola, "Hyperbola");
  ClearInTheBackgroundsColours();
  CreateStopped();
  const gui::Snapshot s = Pane();
  // (cosh t, sinh t) at 55 pixels per unit, and its mirror image.
  for (double t : {-1.2, 0.7}) {
    const int dh = MyRound(55 * std::cosh(t)), v = OY - MyRound(55 * std::sinh(t));
    EXPECT_TRUE(Near(s, OX + dh, v, 1 + DotSize, gui::kBlack)) << t;
    EXPECT_TRUE(Near(s, OX - dh, v, 1 + DotSize, gui::kBlack)) << t;
  }
}

}  // namespace

namespace {

class TangentsAndNormals : public PlaneCurveWindow {
 protected:
  void DrawEllipse(double tMax) {
    Choose(Ellipse, "Ellipse");
    TMax = tMax;
    HH = 1;
    DrawingMicrosecondDelay = 0;
    ClearInTheBackgroundsColours();
    CreateStopped();
    StopPlaneCurveAnimation = false;
  }
};

// The red tangent and the blue normal, one unit (40 pixels) long, at the
// sample (3 cos t, 2 sin t) where the tangent is vertical: t = 0 or t = pi.
bool TangentShownAt(const gui::Snapshot& s, double t) {
  const int h = OX + MyRound(120 * std::cos(t));
  const int up = (std::cos(t) > 0) ? -1 : 1;  // the tangent turns counter-clockwise
  return s.At(h, OY + up * 20) == 0xFF0000u && s.At(h, OY + up * 35) == 0xFF0000u &&
         s.At(h - (std::cos(t) > 0 ? 20 : -20), OY) == 0x0000FFu;
}

TEST_F(TangentsAndNormals, RunToTheLastSampleAndLeaveItsFrame) {
  DrawEllipse(3.1415926535898);
  DisplayTangentsAndNormalsToMyPlaneCurve();
  for (const gui::Snapshot& s :
       {Pane(), gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight)}) {
    EXPECT_TRUE(TangentShownAt(s, 3.1415926535898));
    EXPECT_FALSE(TangentShownAt(s, 0)) << "earlier frames are erased";
    // The curve and the axes stay (the background copy).
    EXPECT_TRUE(Near(s, OX + MyRound(120 * std::cos(1.0)), OY - MyRound(80 * std::sin(1.0)), 2, gui::kBlack));
  }
  EXPECT_FALSE(StopPlaneCurveAnimation);
}

TEST_F(TangentsAndNormals, EscapeStopsAtTheFirstFrame) {
  DrawEllipse(3.1415926535898);
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), 0xff1b /* Escape */, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  DisplayTangentsAndNormalsToMyPlaneCurve();
  const gui::Snapshot s = Pane();
  EXPECT_TRUE(TangentShownAt(s, 0));
  EXPECT_FALSE(TangentShownAt(s, 3.1415926535898));
  EXPECT_TRUE(StopPlaneCurveAnimation);
  EXPECT_EQ(CurrentDisplayedFrame, -2);
  const gui::Snapshot saved = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  EXPECT_TRUE(TangentShownAt(saved, 0));
  gui::PumpEvents();  // the Escape press, left queued by the poll
}

TEST_F(TangentsAndNormals, NothingForAnImplicitCurveOrWithoutAnObject) {
  DrawEllipse(3.1415926535898);
  const gui::Snapshot before = Pane();
  ThePlaneCurveType = ImplicitPlaneCurveType;
  DisplayTangentsAndNormalsToMyPlaneCurve();
  ThePlaneCurveType = ParametricPlaneCurveType;
  AnObjectExists = false;
  DisplayTangentsAndNormalsToMyPlaneCurve();
  AnObjectExists = true;
  const gui::Snapshot after = Pane();
  long differing = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) differing += before.At(x, y) != after.At(x, y);
  EXPECT_EQ(differing, 0);
}

}  // namespace

namespace {

// A black 10 x 10 block at the pane's (100, 100) in the current port.
void Mark() {
  XGPort->XSetForeColor(RGBColor{0, 0, 0});
  XGPort->XPaintRect(Rect{100, 100, 110, 110});
}

gui::Colour FirstBufferAt(int h, int v) {
  return gui::ColourAt(GDK_DRAWABLE(OffscreenGW1->foPixmap), h, v);
}

TEST_F(PlaneCurveWindow, DefaultsKeepTheScreenInTheFirstBufferClearedUnlessAUserCurveIsCurrent) {
  ASSERT_TRUE(OffscreenGW1_Exists);
  TheBackground = WhiteBackground;
  SetAppropriateForeAndBackColors(XGPort);
  // A user parametric curve is current: its picture is kept as it is.
  ThePlaneCurve = UserParametricPlaneCurve;
  Mark();
  Choose(Ellipse, "Ellipse");
  EXPECT_EQ(FirstBufferAt(105, 105), gui::kBlack);
  // Any other current curve: the screen is cleared before it is kept.
  SetAppropriateForeAndBackColors(XGPort);
  Mark();
  Choose(Circle, "Circle");
  EXPECT_EQ(FirstBufferAt(105, 105), gui::kWhite);
}

TEST_F(PlaneCurveWindow, ConicSectionComputesNoSamples) {
  Choose(ConicSection, "Conic Section");
  (*CPAPtr)[1] = 123;
  (*MyPlaneCurve)[1] = Point2D{4, 5};
  CreatePlaneCurve(MyPlaneCurve);
  EXPECT_EQ((*CPAPtr)[1], 123.0);
  EXPECT_EQ((*MyPlaneCurve)[1], (Point2D{4, 5}));
  EXPECT_EQ(CurrentDisplayedFrame, -2);
}

TEST_F(PlaneCurveWindow, GraphViewOfASpaceCurveReplacesThePlaneCurve) {
  Choose(Ellipse, "Ellipse");
  TheSpaceCurve = 2631;
  (*CPAPtr)[1] = 123;
  (*MyPlaneCurve)[1] = Point2D{4, 5};
  CreatePlaneCurve(MyPlaneCurve);
  DrawThePlaneCurveOffscreen();
  TheSpaceCurve = 0;
  EXPECT_EQ((*CPAPtr)[1], 123.0);
  EXPECT_EQ((*MyPlaneCurve)[1], (Point2D{4, 5}));
}

TEST_F(PlaneCurveWindow, OffscreenRedrawClearsExceptForAccumulatingCaustics) {
  Choose(Ellipse, "Ellipse");
  ClearInTheBackgroundsColours();
  CreateStopped();
  struct Case {
    bool caustics, animation, markStays;
  };
  for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
    SetGWorldUpdateWorld();
    Mark();
    SetGWorldOnScreenWorld();
    WantsCaustics = c.caustics;
    AnimationInProgress = c.animation;
    DrawThePlaneCurveOffscreen();
    WantsCaustics = false;
    AnimationInProgress = false;
    const gui::Snapshot s = Pane();
    EXPECT_EQ(s.At(105, 105) == gui::kBlack, c.markStays) << c.caustics << c.animation;
    // The curve is there in every case, redrawn over the existing parameters.
    EXPECT_TRUE(Near(s, OX + MyRound(120 * std::cos(1.0)), OY - MyRound(80 * std::sin(1.0)), 2, gui::kBlack));
    EXPECT_EQ(XGPort, static_cast<xGraphPort*>(XGraphicsWindow));
  }
}

TEST_F(PlaneCurveWindow, ADigitKeyHeldWhileDrawingSetsThePenSize) {
  Choose(Ellipse, "Ellipse");
  const std::int32_t before = DotSize;
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), '5', 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  ClearInTheBackgroundsColours();
  // The digit stays at the head of the queue, so an Escape behind it would
  // not be seen: once the first frame of the reflecting rays has read the
  // digit, it gives way to an Escape.
  SetDecorationFrameObserverForTesting([](std::int32_t I) {
    if (I != 2) return;
    gui::DropQueuedInput();
    gui::QueueEscape();
  });
  CreatePlaneCurve(MyPlaneCurve);
  SetDecorationFrameObserverForTesting(nullptr);
  gui::DropQueuedInput();
  EXPECT_EQ(DotSize, 5);
  gui::PumpEvents();
  // A 5-pixel pen: the curve is 5 pixels wide where it crosses the positive y axis.
  const gui::Snapshot s = Pane();
  int wide = 0;
  for (int v = OY - 80 - 6; v <= OY - 80 + 6; ++v) wide += s.At(OX + 20, v) == gui::kBlack;
  EXPECT_GE(wide, 4);
  DotSize = before;
}

}  // namespace
