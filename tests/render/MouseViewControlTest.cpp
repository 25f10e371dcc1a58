// The trackball and the steps of the mouse view control: the sphere's
// radius, the rays of mouse points, rotation, translation and dolly steps,
// the motion mode by the modifier keys and the time-out of the first press.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "complexplane/FractalCurves.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/MouseViewControl.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/FractalsCategoryFixture.h"
#include "support/MenuWidgets.h"
#include "math/MyMenuCmds.h"
#include "math/ScaleArithmetic.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

std::uint32_t gModifiers = 0;
std::uint32_t Modifiers() { return gModifiers; }
std::uint64_t gNow = 0;
std::uint64_t StoppedClock() { return gNow; }
std::uint64_t RunningClock() { return gNow += 20000; }  // about a tick per read
Point gPointer{};
void Pointer(Point& where) { where = gPointer; }

class ViewControl : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    screen = GraphicsScreen;
    scale = Graphic_Scale;
    category = TheCategory;
    ox = OX, oy = OY;
    translation = PreRenderingTranslation;
    motion = TheMotionMode;
    LookTowardsOriginFrom(10, -10, 10);
    SetPreRenderingTranslation(0, 0, 0);
    gModifiers = 0;
    SetModifierSourceForTesting(&Modifiers);
    SetPointerSourceForTesting(&Pointer);
    RereadPolledInput();
  }
  void TearDown() override {
    if (IsSkipped()) return;
    SetModifierSourceForTesting(nullptr);
    SetPointerSourceForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    RereadPolledInput();
    GraphicsScreen = screen;
    Graphic_Scale = scale;
    MinStep = 1.0 / Graphic_Scale;
    TheCategory = category;
    OX = ox, OY = oy;
    SetPreRenderingTranslation(translation.X, translation.Y, translation.Z);
    TheMotionMode = motion;
    RadiusOfVirtualSphereComputed = false;
    GetRadiusOfVirtualSphere();
  }
  static void ComputeRadius(std::int16_t bottom, std::int16_t right, std::int32_t s) {
    GraphicsScreen = Rect{0, 0, bottom, right};
    Graphic_Scale = s;
    RadiusOfVirtualSphereComputed = false;
    GetRadiusOfVirtualSphere();
  }
  static Point Px(int h, int v) { return Point{static_cast<std::int16_t>(v), static_cast<std::int16_t>(h)}; }
  Rect screen{};
  std::int32_t scale = 0, category = 0;
  std::int16_t ox = 0, oy = 0, motion = 0;
  vector translation{};
};

TEST_F(ViewControl, TheSphereRadiusFollowsTheSmallerSideOfThePaneOnce) {
  ComputeRadius(600, 600, 121);
  EXPECT_NEAR(RadiusOfVirtualSphere, 0.48 * 600 / 121, 1e-12);
  EXPECT_NEAR(RadiusOfVirtualSphere, 2.380, 5e-4);
  EXPECT_TRUE(RadiusOfVirtualSphereComputed);
  // Computed once: a new scale alone changes nothing until the flag is cleared.
  Graphic_Scale = 50;
  GetRadiusOfVirtualSphere();
  EXPECT_NEAR(RadiusOfVirtualSphere, 2.380, 5e-4);
  ComputeRadius(400, 900, 100);
  EXPECT_NEAR(RadiusOfVirtualSphere, 1.92, 1e-12);
}

TEST_F(ViewControl, RaysOfTheDiscCentreInsideAndOutside) {
  ComputeRadius(600, 600, 100);
  OX = 300, OY = 300;
  vector ray{};
  ConvertMousePoint2Ray(Px(300, 300), ray);
  EXPECT_NEAR(Distance3D(ray, MinusVector(ViewDirection)), 0.0, 1e-12);
  // Inside the disc: a unit ray on the front half.
  ConvertMousePoint2Ray(Px(350, 260), ray);
  EXPECT_NEAR(Norm(ray), 1.0, 1e-12);
  EXPECT_LT(DotProd(ray, ViewDirection), 0.0);
  // Outside: on the rim, normal to the view direction, towards the mouse.
  ConvertMousePoint2Ray(Px(590, 300), ray);
  EXPECT_NEAR(Norm(ray), 1.0, 1e-12);
  EXPECT_NEAR(DotProd(ray, ViewDirection), 0.0, 1e-12);
  EXPECT_NEAR(DotProd(ray, ImagePlaneXDirection), 1.0, 1e-12);
  // The trackball follows an object shifted by the pre-rendering translation.
  SetPreRenderingTranslation(0.5, 0.0, 0.0);
  ConvertMousePoint2Ray(Px(350, 300), ray);
  EXPECT_NEAR(Distance3D(ray, MinusVector(ViewDirection)), 0.0, 1e-12);
}

TEST_F(ViewControl, ADragBackToItsStartLeavesTheCameraUnchanged) {
  ComputeRadius(600, 600, 100);
  OX = 300, OY = 300;
  const vector view = ViewDirection, x = ImagePlaneXDirection, y = ImagePlaneYDirection, eye = ViewPoint;
  Previous_Point = New_Point = Px(320, 310);
  DoRotate();
  EXPECT_EQ(Distance3D(ViewDirection, view), 0.0);
  // There and back again.
  Previous_Point = Px(320, 310);
  New_Point = Px(380, 250);
  DoRotate();
  EXPECT_GT(Distance3D(ViewDirection, view), 0.1);
  // The rotation carries the new ray onto the previous one.
  EXPECT_NEAR(Distance3D(Transvection(Saved_Next_Ray, Saved_Previous_Ray, Saved_Next_Ray), Saved_Previous_Ray), 0.0,
              1e-12);
  std::swap(Previous_Point, New_Point);
  // The rays of the points belong to the turned camera; turning back uses them.
  DoRotate();
  // Not exactly the start: the second drag's rays are taken in the turned
  // view. Back along the same two screen points the camera turns back.
  EXPECT_NEAR(Distance3D(ViewDirection, view), 0.0, 1e-9);
  EXPECT_NEAR(Distance3D(ImagePlaneXDirection, x), 0.0, 1e-9);
  EXPECT_NEAR(Distance3D(ImagePlaneYDirection, y), 0.0, 1e-9);
  EXPECT_NEAR(Distance3D(ViewPoint, eye), 0.0, 1e-7);
}

TEST_F(ViewControl, TranslationMovesThePlaneOriginOrTheObject) {
  Graphic_Scale = 100;
  TheCategory = PlaneCurveCategory;
  OX = 200, OY = 150;
  Previous_Point = Px(10, 10);
  New_Point = Px(25, 4);
  DoTranslate();
  EXPECT_EQ(OX, 215);
  EXPECT_EQ(OY, 144);
  TheCategory = SurfaceCategory;
  WantsCrossEyedStereo = WantsParallelViewStereo = false;
  DoTranslate();
  EXPECT_NEAR(PreRenderingTranslation.X, 0.15, 1e-12);
  EXPECT_NEAR(PreRenderingTranslation.Y, 0.06, 1e-12);
  EXPECT_EQ(OX, 215);
}

TEST_F(ViewControl, DollyStepsZoomMoreForQuickFlicks) {
  TheCategory = SpaceCurveCategory;
  gModifiers = kMBShiftModifier;
  gNow = 1000000000;
  SetMicrosecondClockForTesting(&StoppedClock);
  struct Case {
    std::int32_t scale;
    int dv;
    std::uint32_t ticksSince;
    std::int32_t after;
  };
  const Case cases[] = {
      {100, 30, 0, 310},   // within one tick: r = 30, 7 units of scale each
      {100, 30, 15, 114},  // a slow drag: r = 2
      {100, 30, 200, 114}, // a pause counts as 15 ticks
      {100, 3, 15, 107},   // at least one unit
      {100, -3, 15, 93},
      {9, -30, 0, 9},      // below 10 no zooming out
      {12, -30, 0, 10},    // and never below 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    Graphic_Scale = c.scale;
    MinStep = 1.0 / c.scale;
    LastDollyTick = MBTickCount() - c.ticksSince;
    Previous_Point = Px(0, 100);
    New_Point = Px(0, 100 + c.dv);
    DoDolly();
    EXPECT_EQ(Graphic_Scale, c.after);
    EXPECT_DOUBLE_EQ(MinStep, 1.0 / c.after);
  }
  // Without Shift and without a toolbar button nothing happens, but for the
  // step that takes the view to where the button came up: Shift may have
  // come up right after the button.
  gModifiers = 0;
  Graphic_Scale = 100;
  DoDolly();
  EXPECT_EQ(Graphic_Scale, 100);
  LastDollyTick = MBTickCount() - 15;
  Previous_Point = Px(0, 100);
  New_Point = Px(0, 130);
  DoDolly(true);
  EXPECT_EQ(Graphic_Scale, 114) << "the step to the release";
}

// An ellipse dollied in quick steps of 50 and 300 pixels: each step
// multiplies the scale by about 4 or 21, and the scale stops at the largest
// that Graphic_Scale holds instead of wrapping.
TEST_F(ViewControl, QuickDollyStepsStopAtTheLargestScale) {
  const double xMin = XMin, xMax = XMax, yMin = YMin, yMax = YMax, factor = CurrentScaleFactor;
  TheCategory = PlaneCurveCategory;
  gModifiers = kMBShiftModifier;
  gNow = 3000000000;
  SetMicrosecondClockForTesting(&StoppedClock);
  for (int dv : {50, 300}) {
    SCOPED_TRACE(dv);
    Graphic_Scale = OldScale = 40;
    XMin = -3, XMax = 3, YMin = -2, YMax = 2;
    std::int32_t previous = Graphic_Scale;
    for (int step = 1; step <= 13; ++step) {
      Previous_Point = Px(0, 100);
      New_Point = Px(0, 100 + dv);
      DoDolly();
      EXPECT_GE(Graphic_Scale, previous) << step;
      previous = Graphic_Scale;
    }
    EXPECT_EQ(Graphic_Scale, kLargestScale);
    EXPECT_DOUBLE_EQ(MinStep, 1.0 / kLargestScale);
    EXPECT_DOUBLE_EQ(CurrentScaleFactor, static_cast<double>(kLargestScale) / NormalScale());
    // A quick step back up is more than the whole scale: the floor of 10.
    New_Point = Px(0, 100 - dv);
    DoDolly();
    EXPECT_EQ(Graphic_Scale, 10);
  }
  XMin = xMin, XMax = xMax, YMin = yMin, YMax = yMax;
  CurrentScaleFactor = factor;
  OldScale = 0;
}

TEST_F(ViewControl, ModifierKeysChooseTheMotionModeAndBothKeepTheLastOne) {
  TheCategory = SurfaceCategory;
  struct Case {
    std::uint32_t modifiers;
    std::int16_t before, after;
  };
  // Ctrl (the Command bit) translates; Mod2, which is Num Lock on most
  // keyboards, changes nothing.
  const Case cases[] = {
      {0, 3, 1},
      {kMBShiftModifier, 1, 3},
      {kMBCommandModifier, 1, 2},
      {kMBShiftModifier | kMBCommandModifier, 2, 2},
      {kMBShiftModifier | kMBCommandModifier, 3, 3},
      {kMBControlModifier, 2, 1},
      {kMBShiftModifier | kMBControlModifier, 1, 3},
  };
  for (const Case& c : cases) {
    gModifiers = c.modifiers;
    TheMotionMode = c.before;
    EXPECT_TRUE(CheckForMotionModeChange());
    EXPECT_EQ(TheMotionMode, c.after) << c.modifiers;
  }
  // Plane curves translate and keep the origin of the drag.
  gModifiers = 0;
  TheCategory = PlaneCurveCategory;
  TheSpaceCurve = 0;
  CheckForMotionModeChange();
  EXPECT_EQ(TheMotionMode, 2);
}

TEST_F(ViewControl, TheFirstPressTimesOutAfter500Ticks) {
  gNow = 5000000;
  SetMicrosecondClockForTesting(&RunningClock);
  gModifiers = 0;
  const std::uint32_t start = MBTickCount();
  EXPECT_FALSE(GetFirstMousePoint());
  const std::uint32_t waited = MBTickCount() - start;
  EXPECT_GE(waited, 500u);
  EXPECT_LT(waited, 520u);
  // A press in time: the point and its ray are taken.
  ComputeRadius(600, 600, 100);
  OX = 300, OY = 300;
  gModifiers = kMBButtonModifier;
  gPointer = Px(300, 300);
  EXPECT_TRUE(GetFirstMousePoint());
  EXPECT_EQ(Initial_Point, gPointer);
  EXPECT_NEAR(Distance3D(First_Ray, MinusVector(ViewDirection)), 0.0, 1e-12);
}

}  // namespace

namespace {

// A drag on the torus through the whole control: the pointer moves right
// while the button is held, rests, and the button comes up.
int gReads = 0;
void DraggingPointer(Point& where) {
  ++gReads;
  const int step = std::min(gReads, 12);
  where = Point{300, static_cast<std::int16_t>(300 + 8 * step)};
}
std::uint32_t ButtonForAWhile() { return gReads < 40 ? kMBButtonModifier : 0; }

class ViewControlDrag : public MenuChoiceTest {
 protected:
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      SetModifierSourceForTesting(nullptr);
      SetPointerSourceForTesting(nullptr);
      SetMicrosecondClockForTesting(nullptr);
      RereadPolledInput();
    }
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + 32, ScreenWidth,
                     ScreenHeight - 32);
  }
};

TEST_F(ViewControlDrag, ADragTurnsTheSurfaceAndEndsWithAFullPicture) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Torus, "Torus");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const gui::Snapshot before = Pane();
  const vector view = ViewDirection;
  gReads = 0;
  gNow = 7000000;
  SetMicrosecondClockForTesting(&RunningClock);
  SetPointerSourceForTesting(&DraggingPointer);
  SetModifierSourceForTesting(&ButtonForAWhile);
  RereadPolledInput();
  RotateTranslateAndDollyWindowContents();
  EXPECT_FALSE(Rotate_Translate_Dolly_Mode);
  EXPECT_EQ(TheMotionMode, 1);
  // Dragging to the right turns the view about the screen's vertical.
  EXPECT_GT(Distance3D(ViewDirection, view), 0.05);
  EXPECT_NEAR(Norm(ViewDirection), 1.0, 1e-9);
  EXPECT_NEAR(DotProd(ViewDirection, ImagePlaneXDirection), 0.0, 1e-9);
  const gui::Snapshot after = Pane();
  EXPECT_GT(CountDiffering(before, after), 500);
  // The update buffer holds the finished picture.
  EXPECT_EQ(CountDiffering(after, gui::Grab(gui::UpdateBufferDrawable(), 0, 32, ScreenWidth, ScreenHeight - 32)), 0);
}

TEST_F(ViewControlDrag, WithoutAPressTheControlGivesUpAndDrawsTheObjectAgain) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Torus, "Torus");
  const vector view = ViewDirection;
  gNow = 9000000;
  SetMicrosecondClockForTesting(&RunningClock);
  gModifiers = 0;
  SetModifierSourceForTesting(&Modifiers);
  RereadPolledInput();
  const std::uint32_t start = MBTickCount();
  RotateTranslateAndDollyWindowContents();
  EXPECT_GE(MBTickCount() - start, 500u);
  EXPECT_FALSE(Rotate_Translate_Dolly_Mode);
  EXPECT_EQ(Distance3D(ViewDirection, view), 0.0);
}

}  // namespace

namespace {

// Shift and the button held while the pointer moves up 50 pixels a reading.
int gZoomReads = 0;
void ZoomingPointer(Point& where) {
  ++gZoomReads;
  where = Point{static_cast<std::int16_t>(400 - 50 * gZoomReads), 300};
}
std::uint32_t ShiftAndButton() {
  return gZoomReads < 12 ? (kMBShiftModifier | kMBButtonModifier) : 0;
}

TEST_F(ViewControlDrag, MouseZoomOutStopsAtScaleSix) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Torus, "Torus");
  const std::int32_t scale = Graphic_Scale;
  ASSERT_GT(scale, 6);
  gZoomReads = 0;
  gNow = 11000000;
  SetMicrosecondClockForTesting(&RunningClock);
  SetPointerSourceForTesting(&ZoomingPointer);
  SetModifierSourceForTesting(&ShiftAndButton);
  RereadPolledInput();
  ZoomWindowByMouse();
  // Ten steps of -40 from the torus's scale (the first reading is the press): never below 6.
  EXPECT_EQ(Graphic_Scale, std::max(6, scale - 40 * 10));
  EXPECT_DOUBLE_EQ(MinStep, 1.0 / Graphic_Scale);
  EXPECT_DOUBLE_EQ(CurrentScaleFactor, static_cast<double>(Graphic_Scale) / NormalScale());
  SetScaling(static_cast<double>(scale) / NormalScale());
}

}  // namespace

namespace {

// The quick redraw of a view step previews the Julia set and the dragon
// curve from their stored curves; the fast drawing of the category then does
// not run.
class FractalPreview : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    savedCurve_ = MyFractalCurve;
    savedJulia_ = JuliaSet;
    SetFractalCurvePane();
    VisibleAxes = false;
    curve_ = std::make_unique<FractalCurve>();
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    CopyScreenToUpdateBits();
  }
  void TearDown() override {
    if (IsSkipped()) return;
    MyFractalCurve = savedCurve_;
    JuliaSet = savedJulia_;
    TheBackground = WhiteBackground;
    TheFractal = 0;
    TResolution = 200;
    SetGWorldOnScreenWorld();
  }
  // n points on the circle of radius r about the origin.
  void Circle(std::int32_t n, double r) {
    for (std::int32_t i = 1; i <= n; ++i) {
      const double t = 6.2831853071796 * (i - 1) / n;
      (*curve_)[i] = complex{r * std::cos(t), r * std::sin(t)};
    }
    TResolution = n;
  }
  static gui::Snapshot Window() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  }
  static long Ink(const gui::Snapshot& s) { return s.CountDifferent(gui::kBlack, {0, 0, s.Width(), s.Height()}); }
  std::unique_ptr<FractalCurve> curve_;
  FractalCurvePtr savedCurve_ = nullptr, savedJulia_ = nullptr;
};

TEST_F(FractalPreview, TheDragonCurveCyclesItsColoursByItsLength) {
  TheFractal = kCmdFractalsDragonCurve;
  Circle(2048, 2.0);
  MyFractalCurve = curve_.get();
  DoFastDrawing();
  // round(2048 / 8 + 1) = 257 cycles, cut to 64: a period of 32 points, so
  // at most 32 hues; the category's preview (4 cycles, a period of 512)
  // drawn over it would show hundreds.
  const gui::Snapshot w = Window();
  EXPECT_GT(Ink(w), 500);
  EXPECT_LE(w.DistinctColours(), 33);
  EXPECT_GE(w.DistinctColours(), 20);
  // A short curve: round(40 / 8 + 1) = 6 cycles of about 6 points each.
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  Circle(40, 2.0);
  DoFastDrawing();
  EXPECT_LE(Window().DistinctColours(), 7);
}

TEST_F(FractalPreview, TheJuliaSetIsDottedOnANewScreen) {
  TheFractal = kCmdFractalsJuliaSetOfZ2_C;
  // Something left on the screen from before.
  XGPort->XSetForeColor(MyWhite);
  MoveToXY(-3.0, -2.5);
  LineToXY(3.0, -2.5);
  Circle(60, 2.0);
  JuliaSet = curve_.get();
  DoFastDrawing();
  const gui::Snapshot w = Window();
  // One pixel per point (the Julia set's pen of DotSize / 1.6), nothing else.
  EXPECT_EQ(Ink(w), 60);
  EXPECT_NE(w.At(OX + 200, OY), gui::kBlack);
  EXPECT_EQ(w.At(OX, OY + 250), gui::kBlack);
}

TEST_F(FractalPreview, WithoutAStoredCurveTheCategoryDrawsInstead) {
  struct Case {
    std::int16_t fractal;
    bool curve, julia, previewed;
  } cases[] = {
      {kCmdFractalsDragonCurve, true, false, true},
      {kCmdFractalsDragonCurve, false, true, false},
      {kCmdFractalsJuliaSetOfZ2_C, false, true, true},
      {kCmdFractalsJuliaSetOfZ2_C, true, false, false},
      {kCmdFractalsKochSnowflake, true, true, false},
  };
  Circle(16, 1.0);
  for (const Case& c : cases) {
    TheFractal = c.fractal;
    MyFractalCurve = c.curve ? curve_.get() : nullptr;
    JuliaSet = c.julia ? curve_.get() : nullptr;
    EXPECT_EQ(DrawFractalPreview(), c.previewed) << c.fractal << " " << c.curve << " " << c.julia;
  }
  TheCategory = PlaneCurveCategory;
  TheFractal = kCmdFractalsDragonCurve;
  MyFractalCurve = curve_.get();
  EXPECT_FALSE(DrawFractalPreview());
}

}  // namespace
