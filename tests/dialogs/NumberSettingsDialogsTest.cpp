// The number dialogs of the Settings menu: ranges and resolution and scale.
// End to end through the menu on the ellipse, then tables of the edge cases
// with the category set in the fixture and the buttons run directly.
#include <gtk/gtk.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "complexplane/ConformalGridState.h"
#include "complexplane/Mandelbrot.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/ViewSettingsDialogs.h"
#include "files/SettingsFile.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/ScreenBuffers.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/VirtualTime.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

using gui::Type;
using gui::Text;
using gui::Click;
using gui::ControlCount;
std::string Title() { return gui::NumberDialogTitle(); }

// Clicks the OK button of the number dialog shown; false when none shows.
bool ClickOKOfTheDialogShownHere() {
  if (XNumberInputDialogWindow == nullptr || !XNumberInputDialogWindow->IsVisible()) return false;
  for (xWindowDecoration* d = XNumberInputDialogWindow->fxDecorations; d != nullptr; d = d->fdNextDecoration)
    if (auto* ok = dynamic_cast<OKButton*>(d)) {
      Click(ok);
      return true;
    }
  return false;
}

std::string After(myRealInput* f) { return gtk_label_get_text(GTK_LABEL(f->PostDisplay->fdsGtkLabel)); }
std::string After(myIntegerInput* f) { return gtk_label_get_text(GTK_LABEL(f->PostDisplay->fdsGtkLabel)); }

// The state the two dialogs touch, put back after every test.
struct SavedState {
  std::int16_t category = TheCategory, original = TheOriginalCategory, plane = ThePlaneCurve,
               surface = TheSurface, fractal = TheFractal, kdv = TheKDVSolutionName, rf = ResolutionFactor,
               style = ImplicitSurfaceRenderStyle, equation = TheWaveEquation, form = TheWaveForm;
  SurfaceType type = TheSurfaceType, originalType = TheOriginalSurfaceType;
  bool object = AnObjectExists, cloud = WantsGridPointCloudRendering;
  double t0 = TMin, t1 = TMax, u0 = UMin, u1 = UMax, v0 = VMin, v1 = VMax, x0 = XMin, x1 = XMax, y0 = YMin,
         y1 = YMax, z0 = ZMin, z1 = ZMax, ee = EE, ff = FF, xStep = XStep, minStep = MinStep,
         factor = CurrentScaleFactor;
  double ends[8] = {UMin0, UMin1, UMax0, UMax1, VMin0, VMin1, VMax0, VMax1};
  std::int32_t strips[5] = {RotationStripLength, MorphingStripLength, CurveDecoStripLength,
                            SurfaceRenderStripLength, OscillationStripLength};
  double morphEnds[4] = {AA0, AA1, BB1, CC1};
  Str255 morphTexts[4] = {AA0_String, AA1_String, BB1_String, CC1_String};
  double clip[2] = {ClipDist0, ClipDist1};
  // Set Parameters' OK takes every parameter back from its text.
  double parameters[9] = {AA, BB, CC, DD, EE, FF, GG, HH, II};
  Str255 texts[9] = {AA_String, BB_String, CC_String, DD_String, EE_String,
                     FF_String, GG_String, HH_String, II_String};
  std::int32_t scale = Graphic_Scale, tr = TResolution, ur = UResolution, vr = VResolution, xr = XResolution,
               nu = Nominal_UResolution, nv = Nominal_VResolution, points = NumPointsInCloud,
               divisor = RotationDivisor;

  void Restore() const {
    TheCategory = category;
    TheOriginalCategory = original;
    ThePlaneCurve = plane;
    TheSurface = surface;
    TheFractal = fractal;
    TheKDVSolutionName = kdv;
    TheWaveEquation = equation;
    TheWaveForm = form;
    ResolutionFactor = rf;
    ImplicitSurfaceRenderStyle = style;
    TheSurfaceType = type;
    TheOriginalSurfaceType = originalType;
    AnObjectExists = object;
    WantsGridPointCloudRendering = cloud;
    TMin = t0, TMax = t1, UMin = u0, UMax = u1, VMin = v0, VMax = v1;
    XMin = x0, XMax = x1, YMin = y0, YMax = y1, ZMin = z0, ZMax = z1;
    EE = ee, FF = ff, XStep = xStep, MinStep = minStep, CurrentScaleFactor = factor;
    double* e[8] = {&UMin0, &UMin1, &UMax0, &UMax1, &VMin0, &VMin1, &VMax0, &VMax1};
    for (int k = 0; k < 8; ++k) *e[k] = ends[k];
    Graphic_Scale = scale, TResolution = tr, UResolution = ur, VResolution = vr, XResolution = xr;
    RotationStripLength = strips[0], MorphingStripLength = strips[1], CurveDecoStripLength = strips[2];
    SurfaceRenderStripLength = strips[3], OscillationStripLength = strips[4];
    AA0 = morphEnds[0], AA1 = morphEnds[1], BB1 = morphEnds[2], CC1 = morphEnds[3];
    AA0_String = morphTexts[0], AA1_String = morphTexts[1], BB1_String = morphTexts[2], CC1_String = morphTexts[3];
    ClipDist0 = clip[0], ClipDist1 = clip[1];
    double* p[9] = {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II};
    Str255* t[9] = {&AA_String, &BB_String, &CC_String, &DD_String, &EE_String,
                    &FF_String, &GG_String, &HH_String, &II_String};
    for (int k = 0; k < 9; ++k) *p[k] = parameters[k], *t[k] = texts[k];
    Nominal_UResolution = nu, Nominal_VResolution = nv, NumPointsInCloud = points, RotationDivisor = divisor;
  }
};

class NumberSettingsDialogsTest : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_NE(XNumberInputDialogWindow, nullptr);
    saved_ = SavedState{};
  }
  void TearDown() override {
    if (!IsSkipped()) {
      if (TheSet_T_U_V_RangesCancelButton != nullptr) Click(TheSet_T_U_V_RangesCancelButton);
      if (TheResCancelButton != nullptr) Click(TheResCancelButton);
      if (TheSetMorphingCancelButton != nullptr) Click(TheSetMorphingCancelButton);
      if (TheSetStripLengthCancelButton != nullptr) Click(TheSetStripLengthCancelButton);
      saved_.Restore();
    }
    MenuChoiceTest::TearDown();
  }
  // The category set directly with no object: OK stores without drawing.
  static void Pretend(std::int16_t category, std::int16_t surface = 0) {
    TheCategory = TheOriginalCategory = category;
    TheSurface = surface;
    TheFractal = 0;
    AnObjectExists = false;
    WantsGridPointCloudRendering = false;
    TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  }
  void ChooseEllipse() {
    Choose(kCmdCategoryPlaneCurves, "Plane Curves");
    gui::QueueEscape();
    Choose(2502, "Ellipse");
    gui::DropQueuedInput();
    ASSERT_EQ(ThePlaneCurve, 2502);
    ASSERT_TRUE(Messages().empty()) << Messages().front();
  }
  // Whether any pixel of the kept picture's row y between columns x0 and x1 is drawn.
  static bool Drawn(int y, int x0, int x1) {
    const gui::Snapshot s = BufferPane();
    for (int x = x0; x <= x1; ++x)
      if (s.At(x, y) != gui::kWhite) return true;
    return false;
  }
  // Whether the ellipse with semi-axes 3 and 2 at the given scale crosses the
  // row 10 pixels above the centre at its two expected columns.
  static bool EllipseCrossesAt(int scale) {
    const int y = static_cast<int>(OY) - 10;
    const double half = 3.0 * scale * std::sqrt(1 - std::pow(10.0 / (2.0 * scale), 2));
    const int left = static_cast<int>(std::lround(OX - half)), right = static_cast<int>(std::lround(OX + half));
    return Drawn(y, left - 2, left + 2) && Drawn(y, right - 2, right + 2);
  }

  SavedState saved_;
};

// ---- Ranges -----------------------------------------------------------------------

TEST_F(NumberSettingsDialogsTest, DoublingTheEllipseBoxHalvesTheScaleAndTheDrawing) {
  ChooseEllipse();
  // Without the axes the middle row holds only the ellipse's two sides.
  const bool axes = VisibleAxes;
  VisibleAxes = false;
  Graphic_Scale = 100;
  MinStep = 0.01;
  MyCurveIsValid = false;
  gui::QueueEscape();
  DrawSelectedObject();
  gui::DropQueuedInput();
  gui::PumpEvents();
  ASSERT_TRUE(EllipseCrossesAt(100));

  Choose(kCmdSettingsSetTUVRanges, "Set t,u,v ranges...");
  ASSERT_NE(SetTMin, nullptr);
  EXPECT_EQ(Title(), "Set t,u, and v ranges...");
  EXPECT_EQ(SetZMin, nullptr) << "plane curves show six fields";
  EXPECT_EQ(After(SetUMin), "Minimum value of x");
  EXPECT_EQ(After(SetVMax), "Maximum value of y");
  const double x0 = XMin, x1 = XMax, y0 = YMin, y1 = YMax;
  Type(SetUMin, std::to_string(2 * x0));
  Type(SetUMax, std::to_string(2 * x1));
  Type(SetVMin, std::to_string(2 * y0));
  Type(SetVMax, std::to_string(2 * y1));
  gui::QueueEscape();
  Click(TheSet_T_U_V_RangesCreateButton);
  gui::DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(SetTMin, nullptr);
  EXPECT_FALSE(XNumberInputDialogWindow->IsVisible());
  EXPECT_EQ(Graphic_Scale, 50);
  EXPECT_DOUBLE_EQ(MinStep, 0.02);
  EXPECT_EQ(RotationDivisor, 1);
  // Half as large: the sides cross the row at half the distance from the
  // centre, and nothing is left where they crossed before.
  EXPECT_TRUE(EllipseCrossesAt(50));
  EXPECT_FALSE(EllipseCrossesAt(100));
  VisibleAxes = axes;
}

TEST_F(NumberSettingsDialogsTest, PlaneCurveBoxRescalesTheScale) {
  struct Case {
    std::int32_t scale;
    double factor;  // applied to each side of a 2 x 2 box
    std::int32_t expected;
  };
  // Area / 100 multiplies by 10; area x 4 from 3 gives MyRound(1.5) = 2;
  // a box of no area or turned round keeps the scale.
  const Case cases[] = {{30, 0.1, 300}, {3, 2, 2}, {100, 2, 50}, {40, 0, 40}, {40, -1, 40}};
  for (const Case& c : cases) {
    Pretend(PlaneCurveCategory);
    XMin = YMin = -1;
    XMax = YMax = 1;
    Graphic_Scale = c.scale;
    Set_T_U_V_Ranges();
    Type(SetUMin, std::to_string(-c.factor));
    Type(SetUMax, std::to_string(c.factor));
    Type(SetVMin, std::to_string(-c.factor));
    Type(SetVMax, std::to_string(c.factor));
    TheSet_T_U_V_RangesOKButton->HandleClick();
    EXPECT_EQ(Graphic_Scale, c.expected) << c.scale << " x" << c.factor;
    EXPECT_GT(Graphic_Scale, 0);
    if (c.expected != c.scale) { EXPECT_DOUBLE_EQ(MinStep, 1.0 / c.expected); }
  }
}

TEST_F(NumberSettingsDialogsTest, RangeFieldsTheirTextsAndMorphEnds) {
  // Space curves: eight fields, the box; surfaces u, v and the morph ends.
  Pretend(SpaceCurveCategory);
  TMax = 6.283185307;
  Set_T_U_V_Ranges();
  ASSERT_NE(SetZMax, nullptr);
  EXPECT_EQ(Text(SetTMax), "6.28319");
  EXPECT_EQ(After(SetZMin), "Minimum value of z");
  EXPECT_EQ(After(SetUMin), "Minimum value of x");
  EXPECT_FALSE(GTK_WIDGET_SENSITIVE(TheSet_T_U_V_RangesCreateButton->fcdControlRef)) << "no object";
  Type(SetZMax, "7.5");
  TheSet_T_U_V_RangesOKButton->HandleClick();
  EXPECT_EQ(ZMax, 7.5);
  EXPECT_EQ(ControlCount(XNumberInputDialogWindow), 0);

  for (std::int16_t category : {SurfaceCategory, ConformalMapCategory}) {
    Pretend(category);
    Set_T_U_V_Ranges();
    EXPECT_EQ(SetZMin, nullptr);
    EXPECT_EQ(After(SetUMin), "Minimum value of u");
    EXPECT_EQ(After(SetVMax), "Maximum value of v");
    TheSet_T_U_V_RangesCancelButton->HandleClick();
  }

  for (std::int16_t surface : {std::int16_t{0}, std::int16_t{ParametricBreather}}) {
    Pretend(SurfaceCategory, surface);
    UMin0 = UMin1 = UMax0 = UMax1 = VMin0 = VMin1 = VMax0 = VMax1 = 99;
    Set_T_U_V_Ranges();
    Type(SetUMin, "-2");
    Type(SetUMax, "3");
    Type(SetVMin, "-4");
    Type(SetVMax, "5");
    TheSet_T_U_V_RangesOKButton->HandleClick();
    EXPECT_EQ(UMin, -2);
    EXPECT_EQ(VMax, 5);
    const double want[8] = {-2, -2, 3, 3, -4, -4, 5, 5};
    const double got[8] = {UMin0, UMin1, UMax0, UMax1, VMin0, VMin1, VMax0, VMax1};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], surface == ParametricBreather ? 99 : want[k]) << surface << " " << k;
  }
}

// Ranges confirmed with Option held draw nothing; the sn map, whose drawing
// takes the ranges of its modulus's periods over the ones typed, takes them
// all the same: a save then holds the ranges the open draws.
TEST_F(NumberSettingsDialogsTest, TheSnMapsRangesConfirmedWithOptionHeldAreThoseOfItsPeriods) {
  Choose(kCmdCategoryConformalMaps, "Conformal Maps");
  Choose(JacobiSnMap, "z --> sn(z,m)");
  const double periods[] = {UMin, UMax, VMin, VMax};
  Choose(kCmdSettingsSetTUVRanges, "Set t,u,v ranges...");
  ASSERT_NE(SetUMin, nullptr);
  Type(SetUMin, "-1");
  Type(SetUMax, "1");
  Type(SetVMin, "-1");
  Type(SetVMax, "1");
  SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier; });
  Click(TheSet_T_U_V_RangesOKButton);
  SetModifierSourceForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(SetUMin, nullptr) << "the dialog closed";
  const double taken[] = {UMin, UMax, VMin, VMax};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(taken[k], periods[k]) << "range " << k;
}

// A field refused (no number, or past the 1e200 the ends take) leaves the
// ranges, the caches and the surface type as they were, the earlier fields'
// numbers too; the dialog stays with the refusal told once.
TEST_F(NumberSettingsDialogsTest, ARefusedRangeChangesNothing) {
  for (const char* refused : {"abc", "1.0000000000000001e+200", "-1.0000000000000001e+200"}) {
    SCOPED_TRACE(refused);
    Messages().clear();
    Pretend(SurfaceCategory);
    TheOriginalSurfaceType = ParametricType;
    TMin = 0;
    Set_T_U_V_Ranges();
    MySurfaceIsValid = MyCurveIsValid = CurvatureArraysAreCreated = true;
    TheSurfaceType = TubeType;
    Type(SetTMin, "-1.5");
    Type(SetVMax, refused);
    TheSet_T_U_V_RangesOKButton->HandleClick();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "This is not a valid real number");
    EXPECT_NE(SetTMin, nullptr) << "the dialog stays open";
    EXPECT_TRUE(XNumberInputDialogWindow->IsVisible());
    EXPECT_EQ(TMin, 0);
    EXPECT_TRUE(MySurfaceIsValid);
    EXPECT_TRUE(MyCurveIsValid);
    EXPECT_TRUE(CurvatureArraysAreCreated);
    EXPECT_EQ(TheSurfaceType, TubeType);
    TheSet_T_U_V_RangesCancelButton->HandleClick();
  }
}

TEST_F(NumberSettingsDialogsTest, OpeningsAndCancelsLeaveOneSetOfControls) {
  Pretend(SpaceCurveCategory);
  for (int k = 0; k < 3; ++k) Set_T_U_V_Ranges();
  EXPECT_EQ(ControlCount(XNumberInputDialogWindow), 8 * 3 + 3);  // input and two labels each
  Click(TheSet_T_U_V_RangesCancelButton);
  EXPECT_EQ(ControlCount(XNumberInputDialogWindow), 0);
  for (int k = 0; k < 3; ++k) SetResolutionAndScale();
  const int one = ControlCount(XNumberInputDialogWindow);
  Click(TheResCancelButton);
  EXPECT_EQ(ControlCount(XNumberInputDialogWindow), 0);
  SetResolutionAndScale();
  EXPECT_EQ(ControlCount(XNumberInputDialogWindow), one);
  Click(TheResCancelButton);
  EXPECT_FALSE(XNumberInputDialogWindow->IsVisible());

  for (void (*open)() : {+[] { SetMorphing(true); }, +[] { SetFilmstripLength(); }}) {
    open();
    const int single = ControlCount(XNumberInputDialogWindow);
    open();
    open();
    EXPECT_EQ(ControlCount(XNumberInputDialogWindow), single);
    if (TheSetMorphingCancelButton != nullptr) Click(TheSetMorphingCancelButton);
    if (TheSetStripLengthCancelButton != nullptr) Click(TheSetStripLengthCancelButton);
    EXPECT_EQ(ControlCount(XNumberInputDialogWindow), 0);
  }
}

// ---- Resolution and scale ----------------------------------------------------------

TEST_F(NumberSettingsDialogsTest, ResolutionTextsAndRanges) {
  struct Case {
    std::int16_t category, surface;
    SurfaceType type;
    std::int16_t rf;
    const char *t, *u, *v;
    std::int32_t tLow, tHigh, uLow, uHigh, vLow, vHigh;
    std::int16_t equation = KdVEquation, form = 0;
  };
  const Case cases[] = {
      {SurfaceCategory, 0, ParametricType, 2, "t resolution ---from 4 to 3072", "u resolution ---from 1 to 120",
       "v resolution ---from 1 to 120", 4, 3072, 1, 120, 1, 120},
      {SurfaceCategory, TubeSurface, TubeType, 2, "t resolution ---from 4 to 3072",
       "Around Tube Resolution ---from 3 to  9", "v resolution ---from 1 to 120", 4, 3072, 3, 9, 1, 1535},
      {PlaneCurveCategory, 0, ParametricType, 2, "t resolution ---from 4 to  800", "u resolution ---from 1 to 120",
       "v resolution ---from 1 to 120", 4, 3072, 1, 240, 1, 240},
      {WaveCategory, 0, ParametricType, 1, "x resolution ---from 4 to 1024", "u resolution ---from 1 to 240",
       "v resolution ---from 1 to 240", 4, 1024, 1, 240, 1, 240},
      // The initial-value problems sample a power of 2 points from 16 on:
      // the text says so, the field takes 16 to 1024 (another count in the
      // range is answered with the nearest power of 2).
      {WaveCategory, 0, ParametricType, 1, "x resolution ---a power of 2 from 16 to 1024",
       "u resolution ---from 1 to 240", "v resolution ---from 1 to 240", 16, 1024, 1, 240, 1, 240, KdVEquation,
       KdVIVP},
      {WaveCategory, 0, ParametricType, 1, "x resolution ---a power of 2 from 16 to 1024",
       "u resolution ---from 1 to 240", "v resolution ---from 1 to 240", 16, 1024, 1, 240, 1, 240,
       CubicSchrodingerEquation, CubicSchrodingerIVP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    Pretend(c.category, c.surface);
    TheSurfaceType = c.type;
    ResolutionFactor = c.rf;
    TheWaveEquation = c.equation;
    TheWaveForm = c.form;
    SetResolutionAndScale();
    ASSERT_NE(TRes, nullptr);
    EXPECT_EQ(Title(), "Set t,u, and v resolutions and length scale...");
    EXPECT_EQ(After(TRes), c.t);
    EXPECT_EQ(After(URes), c.u);
    EXPECT_EQ(After(VRes), c.v);
    EXPECT_EQ(After(SetScale), "scale (=pixels per unit length)");
    EXPECT_EQ(TRes->fiiMinValue, c.tLow);
    EXPECT_EQ(TRes->fiiMaxValue, c.tHigh);
    EXPECT_EQ(URes->fiiMinValue, c.uLow);
    EXPECT_EQ(URes->fiiMaxValue, c.uHigh);
    EXPECT_EQ(VRes->fiiMinValue, c.vLow);
    EXPECT_EQ(VRes->fiiMaxValue, c.vHigh);
    EXPECT_EQ(NumCloudPoints, nullptr);
    TheResCancelButton->HandleClick();
  }
}

TEST_F(NumberSettingsDialogsTest, ResolutionReadingStoresAndRefuses) {
  // Plane curves: 3000 accepted although the text says 800; u, v direct.
  Pretend(PlaneCurveCategory);
  ResolutionFactor = 2;
  SetResolutionAndScale();
  Type(TRes, "3000");
  Type(URes, "200");
  TheResOKButton->HandleClick();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TResolution, 3000);
  EXPECT_EQ(UResolution, 200);

  // A surface: nominal resolutions, derived ones, a refused u.
  Pretend(SurfaceCategory);
  ResolutionFactor = 2;
  SetResolutionAndScale();
  Type(URes, "121");
  TheResOKButton->HandleClick();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "The integer number must be in the range between 1 and 120.");
  ASSERT_NE(TRes, nullptr) << "the dialog stays open";
  Messages().clear();
  Type(URes, "30");
  Type(VRes, "20");
  MySurfaceIsValid = true;
  TheResOKButton->HandleClick();
  EXPECT_EQ(Nominal_UResolution, 30);
  EXPECT_EQ(UResolution, 61);
  EXPECT_EQ(VResolution, 41);
  EXPECT_FALSE(MySurfaceIsValid);

  // Waves: the initial-value problems, drawn by the pseudospectral method,
  // sample 2^ee points over the period ff, ee from 4 to 10. Another count is
  // not taken: the field shows the nearest one (the larger of two as near)
  // and the next OK takes it, with its exponent as ee unless ee gives it
  // already. A traveling wave takes any count.
  struct WaveCase {
    std::int16_t equation, form;
    double ee;
    const char* typed;
    std::int32_t taken;
    double eeAfter;
  } waves[] = {
      {KdVEquation, KdVIVP, 3, "1000", 1024, 10},
      {KdVEquation, KdVIVP, 3, "512", 512, 9},
      {KdVEquation, KdVIVP, 10, "200", 256, 8},
      {KdVEquation, KdVIVP, 10, "191", 128, 7},
      {KdVEquation, KdVIVP, 10, "192", 256, 8},
      {CubicSchrodingerEquation, CubicSchrodingerIVP, 10, "17", 16, 4},
      {CubicSchrodingerEquation, CubicSchrodingerIVP, 9.6, "1024", 1024, 9.6},
      {CubicSchrodingerEquation, CubicSchrodingerIVP, -7, "128", 128, 7},
      {KdVEquation, 0, 10, "200", 200, 10},
  };
  for (const WaveCase& w : waves) {
    SCOPED_TRACE(std::string(w.typed) + " at ee " + std::to_string(w.ee));
    Pretend(WaveCategory);
    TheWaveEquation = w.equation;
    TheWaveForm = w.form;
    EE = w.ee;
    FF = 31;
    XMin = -15.5;
    XMax = 15.5;
    XResolution = 500;
    Messages().clear();
    SetResolutionAndScale();
    Type(TRes, w.typed);
    TheResOKButton->HandleClick();
    if (w.taken != std::stoi(w.typed)) {
      EXPECT_EQ(Messages(), std::vector<std::string>{"This wave's x resolution is a power of 2 from 16 to 1024: the "
                                                     "nearest, " + std::to_string(w.taken) + ", is in the field."});
      ASSERT_NE(TheResOKButton, nullptr) << "the dialog stays open";
      EXPECT_EQ(Text(TRes), std::to_string(w.taken));
      EXPECT_EQ(XResolution, 500) << "nothing taken yet";
      EXPECT_EQ(EE, w.ee);
      Messages().clear();
      TheResOKButton->HandleClick();
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(TheResOKButton, nullptr);
    EXPECT_EQ(XResolution, w.taken);
    EXPECT_EQ(EE, w.eeAfter);
    EXPECT_EQ(XStep, w.form != 0 ? 31.0 / w.taken : 31.0 / (w.taken - 1));
  }

  // The fractal curves refined generation by generation have the point count
  // of a generation (of their variant cc, and for the dragon of the
  // construction choose012 picks): another count is not taken; the field
  // shows the nearest one from 100 to 32500 (the longer of two as near) that
  // a generation ee draws (the square-fill and Sierpinski curves refine six
  // times at most, the cube fill draws five stages) and the next OK takes
  // it and draws the curve at it, which gives the curve that count. The
  // count taken is the curve's generation from then on: Set Parameters' OK,
  // which draws the curve anew from ee, draws it at that count again. The
  // curve's own count is taken as it is, not drawn anew.
  gui::VirtualTime clock(1000);
  const double savedCC = CC;
  const std::int16_t savedChoose012 = Choose012;
  struct CurveCase {
    std::int16_t fractal;
    double cc;
    std::int16_t choose012;
    std::int32_t before;
    const char* typed;
    std::int32_t taken;
  } curves[] = {
      {kCmdFractalsKochSnowflake, 1, 0, 3073, "300", 193},
      {kCmdFractalsKochSnowflake, 1, 0, 3073, "769", 769},
      {kCmdFractalsKochSnowflake, 1, 0, 3073, "12289", 12289},
      {kCmdFractalsKochSnowflake, 0, 0, 730, "300", 244},
      {kCmdFractalsKochSnowflake, 1, 0, 150, "150", 150},
      {kCmdFractalsKochSnowflake, 1, 0, 49153, "49153", 49153},
      {kCmdFractalsKochSnowflake, 1, 0, 49, "49", 49},
      {kCmdFractalsHilbertSquareFillCurve, 0, 0, 16386, "1000", 1026},
      {kCmdFractalsHilbertSquareFillCurve, 1, 0, 86, "1000", 1366},
      {kCmdFractalsSierpinskiCurve, 0, 0, 730, "2000", 2188},
      {kCmdFractalsSierpinskiCurve, 0, 0, 2188, "487", 730},
      {kCmdFractalsDragonCurve, 0, 0, 385, "1000", 769},
      {kCmdFractalsDragonCurve, 0, 1, 257, "150", 129},
      {kCmdFractalsHilbertCubeFillCurve, 1, 0, 74, "4000", 4682},
      {kCmdFractalsHilbertCubeFillCurve, 2, 0, 1026, "140", 130},
  };
  for (const CurveCase& c : curves) {
    SCOPED_TRACE(std::to_string(c.fractal) + " at cc " + std::to_string(c.cc) + ", typed " + c.typed);
    Pretend(FractalCategory);
    TheFractal = c.fractal;
    AnObjectExists = true;
    CC = c.cc;
    Choose012 = c.choose012;
    TResolution = c.before;
    Messages().clear();
    SetResolutionAndScale();
    Type(TRes, c.typed);
    TheResOKButton->HandleClick();
    if (c.taken != std::stoi(c.typed)) {
      EXPECT_EQ(Messages(), std::vector<std::string>{"This curve's t resolution is the point count of one of its "
                                                     "generations: the nearest, " + std::to_string(c.taken) +
                                                     ", is in the field."});
      ASSERT_NE(TheResOKButton, nullptr) << "the dialog stays open";
      EXPECT_EQ(Text(TRes), std::to_string(c.taken));
      EXPECT_EQ(TResolution, c.before) << "nothing taken yet";
      Messages().clear();
      TheResOKButton->HandleClick();
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(TheResOKButton, nullptr);
    EXPECT_EQ(TResolution, c.taken);
    EXPECT_EQ(FractalCurveLengthToReach, 0) << "the drawing reached it";
    if (c.taken == c.before) continue;
    SetParameters();
    ASSERT_NE(TheSetParametersOKButton, nullptr);
    TheSetParametersOKButton->HandleClick();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(TResolution, c.taken) << "Set Parameters' OK drew another generation";
  }
  // The Julia set has the count its construction reached (above 32500 as
  // it is chosen): its field takes that count alone, another is refused
  // there with the range, and the OK takes the count shown.
  Pretend(FractalCategory);
  TheFractal = kCmdFractalsJuliaSetOfZ2_C;
  AnObjectExists = true;
  TResolution = 60077;
  Messages().clear();
  SetResolutionAndScale();
  EXPECT_EQ(TRes->fiiMinValue, 60077);
  EXPECT_EQ(TRes->fiiMaxValue, 60077);
  Type(TRes, "100");
  TheResOKButton->HandleClick();
  EXPECT_EQ(Messages().size(), 1U);
  ASSERT_NE(TheResOKButton, nullptr) << "the dialog stays open";
  EXPECT_EQ(TResolution, 60077);
  Type(TRes, "60077");
  Messages().clear();
  TheResOKButton->HandleClick();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TheResOKButton, nullptr);
  EXPECT_EQ(TResolution, 60077);

  // Create draws the curve at the count in the field too, not at ee's.
  Pretend(FractalCategory);
  TheFractal = kCmdFractalsKochSnowflake;
  AnObjectExists = true;
  CC = 1;
  EE = 5;
  TResolution = 3073;
  SetResolutionAndScale();
  Type(TRes, "193");
  TheResCreateButton->HandleClick();
  EXPECT_EQ(TheResCreateButton, nullptr);
  EXPECT_EQ(TResolution, 193);
  CC = savedCC;
  Choose012 = savedChoose012;
}

TEST_F(NumberSettingsDialogsTest, ScaleGoesThroughTheScalingExceptForConformalMaps) {
  Pretend(SurfaceCategory);
  CurrentScaleFactor = 1;
  SetScaling(1);
  const std::int32_t normal = Graphic_Scale;
  ASSERT_GT(normal, 0);
  SetResolutionAndScale();
  TheResOKButton->HandleClick();
  EXPECT_EQ(Graphic_Scale, normal) << "the same scale changes nothing";
  EXPECT_EQ(CurrentScaleFactor, 1);

  SetResolutionAndScale();
  Type(SetScale, std::to_string(2 * normal));
  TheResOKButton->HandleClick();
  EXPECT_DOUBLE_EQ(CurrentScaleFactor, 2);
  EXPECT_EQ(Graphic_Scale, MyRound(normal * 2.0));

  Pretend(ConformalMapCategory);
  PreImageHasBeenDrawn = EllipticFcnGridsExist = true;
  SetResolutionAndScale();
  Type(SetScale, "77");
  TheResCreateButton->HandleClick();
  EXPECT_EQ(Graphic_Scale, 77);
  EXPECT_FALSE(PreImageHasBeenDrawn);
  EXPECT_FALSE(EllipticFcnGridsExist);
}

TEST_F(NumberSettingsDialogsTest, PointCountFieldsOfTheCloudAndTheWellingIteration) {
  Pretend(SurfaceCategory);
  WantsGridPointCloudRendering = true;
  SetResolutionAndScale();
  ASSERT_NE(NumCloudPoints, nullptr);
  EXPECT_EQ(After(NumCloudPoints), "Number of Points in a Point Cloud (from 1000 to 75000).");
  EXPECT_EQ(NumCloudPoints->fiiMaxValue, 250000);
  Type(NumCloudPoints, "250000");
  TheResOKButton->HandleClick();
  EXPECT_EQ(NumPointsInCloud, 250000);

  // Both at once: the second field, of the iterations, is the one read.
  TheFractal = kCmdFractalsWellingIteration;
  SetResolutionAndScale();
  ASSERT_NE(NumCloudPoints, nullptr);
  EXPECT_EQ(After(NumCloudPoints), "Number of iterations.");
  EXPECT_EQ(NumCloudPoints->fiiMaxValue, 9000000);
  Type(NumCloudPoints, "5000000");
  TheResOKButton->HandleClick();
  EXPECT_EQ(NumPointsInCloud, 5000000);
  EXPECT_EQ(ControlCount(XNumberInputDialogWindow), 0);
}

// ---- Morphing ----------------------------------------------------------------------

TEST_F(NumberSettingsDialogsTest, MorphEndsAsFormulaTextsAndTheRangeMorph) {
  Pretend(PlaneCurveCategory);
  MorphingParamsToCurrentParams();
  SetMorphing(true);
  ASSERT_NE(AA1_Str, nullptr);
  EXPECT_EQ(Title(), "Set Morphing Initial and Final Parameters...");
  EXPECT_TRUE(XNumberInputDialogWindow->IsVisible());
  Type(AA1_Str, "2*pi");
  Type(SetUMax1, std::to_string(UMax0 + 1));
  TheSetMorphingOKButton->HandleClick();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(MorphingOKWasClicked);
  EXPECT_EQ(AA1_Str, nullptr);
  EXPECT_EQ(AA1_String, Str255("2*pi"));
  EXPECT_NEAR(AA1, 2 * 3.14159265358979, 1e-12);
  EXPECT_TRUE(WantsConformalRangeMorph);

  // Reopened: the text that still matches its value is shown as typed; OK
  // with equal range ends turns the range morph off.
  SetMorphing(true);
  EXPECT_EQ(Text(AA1_Str), "2*pi");
  Type(SetUMax1, Text(SetUMax0));
  TheSetMorphingOKButton->HandleClick();
  EXPECT_FALSE(WantsConformalRangeMorph);
  EXPECT_NEAR(AA1, 2 * 3.14159265358979, 1e-12);
}

// A refused field (a text that does not compile, a range end past the 1e200
// the ranges take, a real field without a number) stores nothing: not the
// texts, nor their values, nor the real fields, the last one's among them.
TEST_F(NumberSettingsDialogsTest, ARefusedMorphFieldStoresNothing) {
  struct Case {
    const char* c1;
    const char* vMax1;
    const char* told;  // the message's beginning
  };
  const Case cases[] = {
      {"2*", "7", "Error trying to read expression: "},
      {"7", "1.0000000000000001e+200", "This is not a valid real number"},
      {"7", "-1.0000000000000001e+200", "This is not a valid real number"},
      {"7", "wide", "This is not a valid real number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.c1) + " " + c.vMax1);
    Messages().clear();
    Pretend(PlaneCurveCategory);
    AA0 = 1;
    AA1 = 2;
    BB1 = 3;
    ClipDist0 = 4;
    VMax1 = 5;
    AA0_String = "1";
    AA1_String = "2";
    BB1_String = "3";
    SetMorphing(true);
    ASSERT_NE(CC1_Str, nullptr);
    Type(AA0_Str, "5");
    Type(BB1_Str, "6");
    Type(CC1_Str, c.c1);
    Type(SetClipDist0, "9");
    Type(SetVMax1, c.vMax1);
    TheSetMorphingOKButton->HandleClick();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind(c.told, 0), 0u) << Messages()[0];
    EXPECT_NE(CC1_Str, nullptr) << "the dialog stays open";
    EXPECT_FALSE(MorphingOKWasClicked);
    EXPECT_EQ(AA0_String, Str255("1"));
    EXPECT_EQ(BB1_String, Str255("3"));
    EXPECT_EQ(AA0, 1);
    EXPECT_EQ(BB1, 3);
    EXPECT_EQ(ClipDist0, 4);
    EXPECT_EQ(VMax1, 5);
    Click(TheSetMorphingCancelButton);
    EXPECT_FALSE(MorphingOKWasClicked);
    EXPECT_EQ(ControlCount(XNumberInputDialogWindow), 0);
  }
}

// An OK that changes no field keeps the real ends as they are, not as their
// fields round them.
TEST_F(NumberSettingsDialogsTest, MorphRealsConfirmedAsShownKeepTheirValues) {
  Pretend(SurfaceCategory);
  ClipDist0 = 0.0003926937;
  VMax1 = 6.2831853072;
  SetMorphing(true);
  ASSERT_NE(SetVMax1, nullptr);
  EXPECT_EQ(Text(SetVMax1), "6.2832");
  TheSetMorphingOKButton->HandleClick();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(ClipDist0, 0.0003926937);
  EXPECT_EQ(VMax1, 6.2831853072);
}

TEST_F(NumberSettingsDialogsTest, MorphingWithoutShowingAppliesTheTextsAtOnce) {
  Pretend(PlaneCurveCategory);
  MorphingParamsToCurrentParams();
  AA1_String = "3/2";
  AA1 = 7;  // a value that no longer matches its text is written back as text first
  SetMorphing(false);
  EXPECT_TRUE(MorphingOKWasClicked);
  EXPECT_EQ(AA1_Str, nullptr);
  EXPECT_FALSE(XNumberInputDialogWindow->IsVisible());
  EXPECT_EQ(AA1, 7);
  EXPECT_EQ(AA1_String, Str255("7"));
}

// ---- Film-strip length -------------------------------------------------------------

TEST_F(NumberSettingsDialogsTest, TwoHundredAndOneFramesIsRefusedThroughTheMenu) {
  ChooseEllipse();
  Choose(kCmdSettingsSetNumberOfFrames, "Set Number of Frames...");
  ASSERT_NE(RotationStripLengthInput, nullptr);
  EXPECT_EQ(Title(), "Set filmstrip length...");
  EXPECT_EQ(After(RotationStripLengthInput), "Number of frames in Rotation filmstrip ---from 2 to 200");
  Type(RotationStripLengthInput, "201");
  Click(TheSetStripLengthOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "The integer number must be in the range between 2 and 200.");
  EXPECT_NE(RotationStripLengthInput, nullptr);
  EXPECT_TRUE(XNumberInputDialogWindow->IsVisible());
  EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(XNumberInputDialogWindow->fxWindowRef)),
            RotationStripLengthInput->fsiTextEditRef);
}

TEST_F(NumberSettingsDialogsTest, StripLengthsClampedStoredAndRefused) {
  MorphingStripLength = 250;
  SurfaceRenderStripLength = 600;
  SetFilmstripLength();
  ASSERT_NE(MorphingStripLengthInput, nullptr);
  EXPECT_EQ(Text(MorphingStripLengthInput), "200");
  Click(TheSetStripLengthCancelButton);
  EXPECT_EQ(MorphingStripLength, 200) << "kept clamped after Cancel";
  EXPECT_EQ(SurfaceRenderStripLength, 500);

  struct Case {
    int field;  // 0 .. 4
    const char* typed;
    bool accepted;
  };
  const Case cases[] = {{0, "1", false}, {1, "201", false}, {2, "1", false}, {0, "200", true},
                        {3, "1", true},  {3, "500", true},  {3, "501", false}};
  for (const Case& c : cases) {
    Messages().clear();
    SetFilmstripLength();
    myIntegerInput* fields[] = {RotationStripLengthInput, MorphingStripLengthInput, CurveDecoStripLengthInput,
                                SurfaceRenderStripLengthInput, RotationDivisorInput};
    Type(fields[c.field], c.typed);
    TheSetStripLengthOKButton->HandleClick();
    EXPECT_EQ(TheSetStripLengthOKButton == nullptr, c.accepted) << c.field << " " << c.typed;
    EXPECT_EQ(Messages().empty(), c.accepted) << c.field << " " << c.typed;
    if (!c.accepted) Click(TheSetStripLengthCancelButton);
  }

  for (auto [typed, stored] : {std::pair{"0", 1}, std::pair{"-2", -2}, std::pair{"5", 5}}) {
    FilmStripCreated = true;
    SetFilmstripLength();
    Type(RotationDivisorInput, typed);
    TheSetStripLengthOKButton->HandleClick();
    EXPECT_EQ(RotationDivisor, stored) << typed;
    EXPECT_FALSE(FilmStripCreated);
  }
}


// ---- Every count field's bounds against the file -------------------------------

// In states of several objects (set in the fixture, no object drawn, so that
// an OK stores without drawing), each number dialog of the Settings and View
// menus with whole-number fields, and every such field its window holds: the
// field's lowest and highest accepted numbers are typed and confirmed by OK,
// and the file Save would write is written (its writer refuses a value its
// line does not take); one past either bound is refused at the field with its
// range told, the dialog stays and the file is as before, also where the
// first field was given another number (these dialogs judge every field
// before they read one). The fields and
// their ranges come from the running dialogs, the verdict from the settings
// writer's line ranges; the states and the dialogs are this list.
TEST_F(NumberSettingsDialogsTest, EveryCountFieldsBoundsAreSavedAndOnePastThemIsRefused) {
  const std::int16_t level = MandelbrotZoomLevel, mandelbrotScale = MandelbrotGraphicsScale, choose012 = Choose012;
  // The Koch snowflake is drawn by the OKs its bounds close.
  gui::VirtualTime clock(1000);
  const std::int32_t dotSize = DotSize, delay = DrawingMicrosecondDelay;
  const double step = StepSize, separation = EyeSeparation, multiplier = EyeSeparationMultiplier;
  struct State {
    const char* name;
    std::function<void()> set;
  };
  // The resolutions an object's choice gives, set anew for each state.
  auto resolutions = [](std::int32_t t, std::int32_t nominalU, std::int32_t nominalV, std::int16_t factor) {
    TResolution = t;
    Nominal_UResolution = nominalU, Nominal_VResolution = nominalV, ResolutionFactor = factor;
    SetUAndVResolutions();
  };
  const State states[] = {
      {"Ellipse", [&] { Pretend(PlaneCurveCategory), ThePlaneCurve = 2502, resolutions(400, 20, 20, 1); }},
      {"Torus", [&] { Pretend(SurfaceCategory, Torus), resolutions(400, 20, 20, 3); }},
      // A tube drawn with every 6th grid line: 3 lines around it at most.
      {"Torus as a tube, every 6th line",
       [&] {
         Pretend(SurfaceCategory, Torus);
         TheSurfaceType = TubeType;
         resolutions(400, 3, 20, 6);
       }},
      {"Mandelbrot set at level 1",
       [&] {
         Pretend(FractalCategory), TheFractal = kCmdFractalsMandelbrotSet, resolutions(400, 20, 20, 1);
         MandelbrotZoomLevel = 1, MandelbrotGraphicsScale = 220, Graphic_Scale = 220;
       }},
      {"Mandelbrot set at level 5",
       [&] {
         Pretend(FractalCategory), TheFractal = kCmdFractalsMandelbrotSet, resolutions(400, 20, 20, 1);
         MandelbrotZoomLevel = 5, MandelbrotGraphicsScale = 220, Graphic_Scale = MandelbrotScaleAtLevel(5);
       }},
      {"Julia set",
       [&] {
         Pretend(FractalCategory), TheFractal = kCmdFractalsJuliaSetOfZ2_C, resolutions(400, 20, 20, 1);
         MandelbrotZoomLevel = 1, MandelbrotGraphicsScale = 220, Graphic_Scale = 220;
       }},
      // A tube drawn with every 5th grid line: 3 lines around it, the only
      // count its field takes.
      {"Torus as a tube, every 5th line",
       [&] {
         Pretend(SurfaceCategory, Torus);
         TheSurfaceType = TubeType;
         resolutions(400, 3, 20, 5);
         Graphic_Scale = 100;
       }},
      // The Koch snowflake drawn at 3073 points: its t resolution takes the
      // lengths of its generations, and its field's bounds must be two of them.
      {"Koch snowflake drawn",
       [&] {
         Pretend(FractalCategory), TheFractal = kCmdFractalsKochSnowflake, resolutions(3073, 20, 20, 1);
         AnObjectExists = true, CC = 1, EE = 5, Choose012 = 0, Graphic_Scale = 100;
         // Drawn without the pauses the timings' bounds typed before leave.
         DrawingMicrosecondDelay = 0;
       }},
  };
  // The resolution dialog's fields depend on the object; the others' on the
  // first state alone.
  struct Dialog {
    const char* name;
    void (*open)();
    bool everyState;
  };
  const Dialog dialogs[] = {{"Set Resolution & Scale", SetResolutionAndScale, true},
                            {"Set Number of Frames", SetFilmstripLength, false},
                            {"Set Timings", SetTimings, false},
                            {"Set Eye Separation & Dot Size", ChooseEyeSeparation, false}};
  // The whole-number fields of the dialog shown, in the window's order.
  auto countFields = [] {
    std::vector<xIntegerInput*> fields;
    for (xWindowDecoration* d = XNumberInputDialogWindow->fxDecorations; d != nullptr; d = d->fdNextDecoration)
      if (auto* f = dynamic_cast<xIntegerInput*>(d); f != nullptr && f->fdVisible) fields.push_back(f);
    return fields;
  };
  auto shows = [] { return XNumberInputDialogWindow != nullptr && XNumberInputDialogWindow->IsVisible(); };
  int fields = 0, typed = 0;
  std::vector<std::string> faults;
  for (const State& state : states) {
    for (const Dialog& dialog : dialogs) {
      if (!dialog.everyState && &state != &states[0]) continue;
      state.set();
      Messages().clear();
      dialog.open();
      ASSERT_TRUE(shows()) << dialog.name;
      const std::size_t n = countFields().size();
      gui::ClickCancelOfTheDialogShown();
      for (std::size_t k = 0; k < n; ++k) {
        ++fields;
        // One past each bound, then each bound: a refusal leaves the dialog
        // shown for the next number, a number taken closes it.
        std::string before;
        auto showAnew = [&] {
          state.set();
          before = SettingsText();
          Messages().clear();
          dialog.open();
        };
        showAnew();
        if (before.empty()) {
          faults.push_back(std::string(state.name) + ": the state does not save");
          gui::ClickCancelOfTheDialogShown();
          continue;
        }
        const std::int64_t lo = countFields()[k]->LowestAccepted(), hi = countFields()[k]->HighestAccepted();
        for (const auto& [number, past] : {std::pair{lo - 1, true}, std::pair{hi + 1, true}, std::pair{lo, false},
                                          std::pair{hi, false}}) {
          if (!shows()) showAnew();
          Messages().clear();
          const std::string where = std::string(dialog.name) + " on the " + state.name + ", field " +
                                    std::to_string(k + 1) + ", " + std::to_string(number);
          // Past a bound, the first field is given another number it takes:
          // the refusal of a later field keeps it from the program too.
          if (past && k > 0) {
            xIntegerInput* first = countFields()[0];
            const std::int32_t other = Text(first) == std::to_string(first->LowestAccepted())
                                           ? first->HighestAccepted()
                                           : first->LowestAccepted();
            Type(first, std::to_string(other));
          }
          Type(countFields()[k], std::to_string(number));
          ASSERT_TRUE(ClickOKOfTheDialogShownHere()) << where;
          ++typed;
          const bool toldRange =
              !Messages().empty() && Messages()[0].find("must be in the range between") != std::string::npos;
          if (past) {
            if (!shows())
              faults.push_back(where + ": taken past the field's bound");
            else if (!toldRange)
              faults.push_back(where + ": refused without its range told");
            else if (SettingsText() != before)
              faults.push_back(where + ": refused, but the file changed");
          } else if (shows()) {
            faults.push_back(where + ": the field's own bound refused" +
                             (Messages().empty() ? std::string() : ": " + Messages()[0]));
          } else if (SettingsText().empty()) {
            faults.push_back(where + ": taken, but Save refuses the file");
          }
        }
        if (shows()) gui::ClickCancelOfTheDialogShown();
      }
    }
  }
  MandelbrotZoomLevel = level, MandelbrotGraphicsScale = mandelbrotScale, DotSize = dotSize, Choose012 = choose012;
  DrawingMicrosecondDelay = delay, StepSize = step, EyeSeparation = separation;
  EyeSeparationMultiplier = multiplier;
  std::printf("count fields: %zu states, %zu dialogs, %d fields, %d numbers typed (bounds and one past them)\n",
              std::size(states), std::size(dialogs), fields, typed);
  EXPECT_GE(fields, 20);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
