// The camera and rendering dialogs of the Settings menu: translation of a
// plane curve and clipping of a torus through the real menu with the pixels
// read back, then tables of each dialog's entries with the buttons run
// directly.
#include <gtk/gtk.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <utility>
#include <vector>
#include <string>

#include "dialogs/DialogPattern.h"
#include "dialogs/LightSourcesDialog.h"
#include "dialogs/ODEParametersButtons.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/SmallDialogControls.h"
#include "dialogs/ViewSettingsDialogs.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "files/SettingsFile.h"
#include "math/Vectors.h"
#include "ode/LatticeModels.h"
#include "render/Camera.h"
#include "shell/ODEControls.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/ScreenBuffers.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Windows.h"

namespace {

using gui::Type;
using gui::Text;
using gui::Click;
using gui::ControlCount;
using gui::Before;
std::string Title() { return gui::NumberDialogTitle(); }

bool Finite(const vector& v) { return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z); }

// The camera and rendering state the dialogs touch, put back after every test.
struct SavedView {
  vector viewPoint = ViewPoint, up = ImagePlaneYDirection, right = ImagePlaneXDirection, centre = ImagePlaneCenter,
         direction = ViewDirection, translation = PreRenderingTranslation;
  double focal = FocalLength, multiplier = FocalLengthMultiplier, eye = EyeSeparation,
         eyeMultiplier = EyeSeparationMultiplier, eyeRatio = EyeSeparationRatio, clip = ClipDistance,
         clipRatio = ClipRatio, orb = ORB, raytrace = RaytraceResolution;
  double box[6] = {ClipBoxXMin, ClipBoxXMax, ClipBoxYMin, ClipBoxYMax, ClipBoxZMin, ClipBoxZMax};
  bool boxClipping = BoxClippingIsWanted, axesOnly = WantsAxesOnly, object = AnObjectExists, axes = VisibleAxes;
  std::int16_t ox = OX, oy = OY, category = TheCategory, original = TheOriginalCategory;
  std::int32_t scale = Graphic_Scale, dot = DotSize;
  double minStep = MinStep;

  void Restore() const {
    ViewPoint = viewPoint, ImagePlaneYDirection = up, ImagePlaneXDirection = right, ImagePlaneCenter = centre;
    ViewDirection = direction, PreRenderingTranslation = translation;
    FocalLength = focal, FocalLengthMultiplier = multiplier, EyeSeparation = eye;
    EyeSeparationMultiplier = eyeMultiplier, EyeSeparationRatio = eyeRatio, ClipDistance = clip;
    ClipRatio = clipRatio, ORB = orb, RaytraceResolution = raytrace;
    ClipBoxXMin = box[0], ClipBoxXMax = box[1], ClipBoxYMin = box[2], ClipBoxYMax = box[3];
    ClipBoxZMin = box[4], ClipBoxZMax = box[5];
    BoxClippingIsWanted = boxClipping, WantsAxesOnly = axesOnly, AnObjectExists = object, VisibleAxes = axes;
    OX = ox, OY = oy, TheCategory = category, TheOriginalCategory = original;
    Graphic_Scale = scale, DotSize = dot, MinStep = minStep;
  }
};

class ViewSettingsDialogsTest : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_NE(XNumberInputDialogWindow, nullptr);
    saved_ = SavedView{};
  }
  void TearDown() override {
    if (!IsSkipped()) {
      for (CancelButton* cancel :
           std::initializer_list<CancelButton*>{TheViewpointCancelButton, TheTranslationCancelButton,
                                                TheFocalLengthCancelButton, TheRayTraceParamsCancelButton,
                                                TheEyeSeparationCancelButton, TheClipDistanceCancelButton})
        if (cancel != nullptr) Click(cancel);
      saved_.Restore();
    }
    MenuChoiceTest::TearDown();
  }
  // The category set directly with no object: OK stores without drawing.
  static void Pretend(std::int16_t category) {
    TheCategory = TheOriginalCategory = category;
    AnObjectExists = false;
    WantsAxesOnly = false;
  }
  void ChooseTorus() {
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(1514, "Torus");
    ASSERT_TRUE(Messages().empty()) << Messages().front();
  }
  // The pixels of a picture that differ from its corner, away from the edges.
  static std::vector<std::pair<int, int>> Inked(const gui::Snapshot& s) {
    std::vector<std::pair<int, int>> inked;
    const gui::Colour blank = CornerColour(s);
    for (int y = 40; y < s.Height() - 40; ++y)
      for (int x = 0; x < s.Width() - 70; ++x)
        if (s.At(x, y) != blank) inked.emplace_back(x, y);
    return inked;
  }
  static long Ink() {
    gui::PumpEvents();
    const gui::Snapshot s = BufferPane();
    return s.CountDifferent(CornerColour(s), {0, 0, s.Width(), s.Height()});
  }
  // True when the field refuses the text with the message, leaving the dialog open.
  static void ExpectRefused(xStringInput* field, const std::string& text, xButton* ok, const std::string& message) {
    Messages().clear();
    Type(field, text);
    ok->HandleClick();
    ASSERT_EQ(Messages().size(), 1u) << text;
    EXPECT_EQ(Messages()[0], message) << text;
    EXPECT_TRUE(XNumberInputDialogWindow->IsVisible()) << text;
    EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(XNumberInputDialogWindow->fxWindowRef)), field->fsiTextEditRef)
        << text;
  }

  SavedView saved_;
};

// ---- Object translation ----------------------------------------------------------

TEST_F(ViewSettingsDialogsTest, TranslatingAPlaneCurveMovesItsPictureByTheScale) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  Choose(Circle, "Circle");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  VisibleAxes = false;
  Graphic_Scale = 64;
  MinStep = 1.0 / 64;
  MyCurveIsValid = false;
  RedrawAfterCreate();
  const std::int16_t ox = OX, oy = OY;
  const gui::Snapshot before = BufferPane();
  const std::vector<std::pair<int, int>> drawn = Inked(before);
  ASSERT_GT(drawn.size(), 200u);

  Choose(kCmdSettingsSetObjectTranslation, "Set Object Translation...");
  ASSERT_NE(XTranslate, nullptr);
  EXPECT_EQ(Title(), "Set Object Translation...");
  EXPECT_EQ(Before(XTranslate), "Translation := (");
  EXPECT_EQ(Text(XTranslate), "0");
  EXPECT_FALSE(TheCategoryIs3D());
  Type(XTranslate, "1");
  Type(YTranslate, "0.5");
  Type(ZTranslate, "0");
  Click(TheTranslationCreateButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(XTranslate, nullptr);
  EXPECT_FALSE(XNumberInputDialogWindow->IsVisible());
  EXPECT_EQ(OX, ox + 64);
  EXPECT_EQ(OY, oy - 32);
  EXPECT_EQ(PreRenderingTranslation.X, 1);
  EXPECT_EQ(PreRenderingTranslation.Y, 0.5);
  // The curve drawn 64 pixels to the right and 32 up: each drawn pixel has
  // its twin there, and most of the old places are blank.
  CopyScreenToUpdateBits();
  gui::PumpEvents();
  const gui::Snapshot after = BufferPane();
  const gui::Colour blank = CornerColour(after);
  std::size_t moved = 0, stayed = 0;
  for (auto [x, y] : drawn) {
    moved += after.At(x + 64, y - 32) != blank;
    stayed += after.At(x, y) != blank;
  }
  EXPECT_GT(moved, drawn.size() * 95 / 100);
  EXPECT_LT(stayed, drawn.size() / 2);

  // Confirmed again with the same values: the origin moves once more.
  Choose(kCmdSettingsSetObjectTranslation, "Set Object Translation...");
  EXPECT_EQ(Text(XTranslate), "1");
  EXPECT_EQ(Text(YTranslate), "0.5");
  Click(TheTranslationOKButton);
  EXPECT_EQ(OX, ox + 128);
  EXPECT_EQ(OY, oy - 64);
}

TEST_F(ViewSettingsDialogsTest, TranslationIn3DKeepsTheOriginAndStoresAllOrNothing) {
  Pretend(SurfaceCategory);
  PreRenderingTranslation = vector{0, 0, 0};
  const std::int16_t ox = OX, oy = OY;
  SetObjectTranslation();
  EXPECT_FALSE(GTK_WIDGET_SENSITIVE(TheTranslationCreateButton->fcdControlRef)) << "no object";
  Type(XTranslate, "2");
  Type(YTranslate, "3");
  ExpectRefused(ZTranslate, "z", TheTranslationOKButton, "This is not a valid real number");
  EXPECT_EQ(PreRenderingTranslation.X, 0) << "nothing stored before all three are valid";
  Type(ZTranslate, "-4");
  TheTranslationOKButton->HandleClick();
  EXPECT_EQ(XTranslate, nullptr);
  EXPECT_EQ(PreRenderingTranslation.X, 2);
  EXPECT_EQ(PreRenderingTranslation.Z, -4);
  EXPECT_EQ(OX, ox);
  EXPECT_EQ(OY, oy);
}

TEST_F(ViewSettingsDialogsTest, APlaneOriginPushedBeyondItsRangeStopsAtTheEdge) {
  Pretend(PlaneCurveCategory);
  Graphic_Scale = 64;
  OX = 32000;
  OY = -32000;
  SetObjectTranslation();
  Type(XTranslate, "100");
  Type(YTranslate, "100");
  TheTranslationOKButton->HandleClick();
  EXPECT_EQ(XTranslate, nullptr);
  EXPECT_EQ(OX, 32267);
  EXPECT_EQ(OY, -32268);
}

// ---- Focal length ----------------------------------------------------------------

TEST_F(ViewSettingsDialogsTest, FocalLengthShowsTheEffectiveValueAndDividesBackOnOK) {
  Pretend(SurfaceCategory);
  for (bool axesOnly : {false, true}) {
    LookTowardsOriginFrom(10, 0, 0);
    FocalLengthMultiplier = 2;
    FocalLength = 5;
    EyeSeparationRatio = 0.1;
    WantsAxesOnly = axesOnly;
    ChooseFocalLength();
    ASSERT_NE(FocalLengthInput, nullptr);
    EXPECT_EQ(Title(), "Set Focal Length...");
    EXPECT_EQ(Before(FocalLengthInput), "Focal Length  = ");
    EXPECT_EQ(Before(FocalLengthMultiplierInput), "Focal Length Multiplier = ");
    EXPECT_EQ(Text(FocalLengthInput), "10");
    EXPECT_EQ(Text(FocalLengthMultiplierInput), "2");
    Type(FocalLengthInput, "12");
    TheFocalLengthOKButton->HandleClick();
    EXPECT_EQ(FocalLengthInput, nullptr);
    EXPECT_DOUBLE_EQ(FocalLength, axesOnly ? 12 : 6) << axesOnly;
    EXPECT_DOUBLE_EQ(FocalLength * FocalLengthMultiplier, axesOnly ? 24 : 12) << axesOnly;
    EXPECT_DOUBLE_EQ(EyeSeparation, 1.2) << "ratio times the typed value";
    EXPECT_NEAR(std::sqrt(NormSquare(ViewPoint)), 24, 1e-9) << "the eye keeps its direction at the new distance";
  }
}

// Confirmed with the values it shows, the dialog leaves the view as it was
// (its steps would place the eye at the shown length times the multiplier).
TEST_F(ViewSettingsDialogsTest, FocalLengthConfirmedAsShownKeepsTheView) {
  Pretend(SurfaceCategory);
  for (bool axesOnly : {false, true}) {
    LookTowardsOriginFrom(10, 0, 0);
    FocalLengthMultiplier = 2;
    FocalLength = 5;
    EyeSeparationRatio = 0.1;
    EyeSeparation = 0.7;
    WantsAxesOnly = axesOnly;
    ChooseFocalLength();
    ASSERT_NE(FocalLengthInput, nullptr);
    TheFocalLengthOKButton->HandleClick();
    EXPECT_EQ(FocalLengthInput, nullptr);
    EXPECT_EQ(FocalLength, 5) << axesOnly;
    EXPECT_EQ(FocalLengthMultiplier, 2) << axesOnly;
    EXPECT_EQ(EyeSeparation, 0.7) << axesOnly;
    EXPECT_EQ(ViewPoint.X, 10) << axesOnly;
  }
}

TEST_F(ViewSettingsDialogsTest, FocalLengthBoundsAndARefusedFieldStoresNothing) {
  Pretend(SurfaceCategory);
  struct Case {
    bool multiplierField;
    const char* typed;
    bool accepted;
  };
  const Case cases[] = {{false, "0.1", true},  {false, "10000", true}, {false, "0.09", false},
                        {false, "10001", false}, {true, "0.2", true},   {true, "6", true},
                        {true, "0.19", false},   {true, "6.01", false}};
  for (const Case& c : cases) {
    LookTowardsOriginFrom(0, 0, 10);
    FocalLengthMultiplier = 1;
    ChooseFocalLength();
    xStringInput* field = c.multiplierField ? FocalLengthMultiplierInput : FocalLengthInput;
    if (c.accepted) {
      Type(field, c.typed);
      TheFocalLengthOKButton->HandleClick();
      EXPECT_EQ(FocalLengthInput, nullptr) << c.typed;
      if (c.multiplierField) { EXPECT_EQ(FocalLengthMultiplier, std::stod(c.typed)); }
    } else {
      ExpectRefused(field, c.typed, TheFocalLengthOKButton,
                    c.multiplierField ? "The real number must in the range between 0.2 and 6"
                                      : "The real number must in the range between 0.1 and 10000");
      Click(TheFocalLengthCancelButton);
    }
  }

  // A refused focal length leaves the valid multiplier unstored.
  FocalLength = 7;
  FocalLengthMultiplier = 1;
  ChooseFocalLength();
  Type(FocalLengthMultiplierInput, "3");
  ExpectRefused(FocalLengthInput, "abc", TheFocalLengthOKButton,
                "The real number must in the range between 0.1 and 10000");
  EXPECT_EQ(FocalLength, 7);
  EXPECT_EQ(FocalLengthMultiplier, 1);
}

// ---- Look at origin --------------------------------------------------------------

TEST_F(ViewSettingsDialogsTest, LookAtStoresTheViewPointAndARefusedUpFieldStoresNothing) {
  Pretend(SurfaceCategory);
  FocalLengthMultiplier = 1;
  LookTowardsOriginFrom(1.23456, 2, 3);
  ImagePlaneYDirection = vector{0, 0, 1};
  ChooseLookAtOriginParameters();
  ASSERT_NE(XView, nullptr);
  EXPECT_EQ(Title(), "Look at Origin From...");
  EXPECT_EQ(Before(XView), "Look From ...  (");
  EXPECT_EQ(Before(XYDir), "Up Direction ...  (");
  EXPECT_EQ(Text(XView), "1.2346");
  EXPECT_EQ(Text(ZYDir), "1");
  EXPECT_FALSE(GTK_WIDGET_SENSITIVE(TheViewpointCreateButton->fcdControlRef)) << "no object";

  const double focal = FocalLength;
  Type(XView, "0");
  Type(YView, "0");
  Type(ZView, "8");
  ExpectRefused(YYDir, "up", TheViewpointOKButton, "This is not a valid real number");
  EXPECT_EQ(ViewPoint.Z, 3) << "the view point is not stored";
  EXPECT_EQ(FocalLength, focal) << "the camera not recomputed";
  Click(TheViewpointCancelButton);
  EXPECT_EQ(ViewPoint.Z, 3) << "nor after Cancel";

  ChooseLookAtOriginParameters();
  EXPECT_EQ(Text(ZView), "3");
  Type(XView, "6");
  Type(YView, "0");
  Type(ZView, "8");
  Type(YYDir, "1");
  Type(ZYDir, "0");
  TheViewpointOKButton->HandleClick();
  EXPECT_EQ(XView, nullptr);
  EXPECT_EQ(ViewPoint.X, 6);
  EXPECT_DOUBLE_EQ(FocalLength, 10) << "the distance of (6, 0, 8) from the centre";
}

TEST_F(ViewSettingsDialogsTest, DegenerateViewsThroughTheMenuDrawWithoutNaN) {
  ChooseTorus();
  struct Case {
    const char *x, *y, *z, *upX, *upY, *upZ;
  };
  // The eye at the image-plane centre; an up direction along the view.
  const Case cases[] = {{"0", "0", "0", "0", "0", "1"}, {"0", "0", "5", "0", "0", "1"}};
  for (const Case& c : cases) {
    ImagePlaneCenter = vector{0, 0, 0};
    Choose(kCmdSettingsSetViewpointAndUpDirection, "Set Viewpoint & Up Direction...");
    ASSERT_NE(XView, nullptr);
    Type(XView, c.x);
    Type(YView, c.y);
    Type(ZView, c.z);
    Type(XYDir, c.upX);
    Type(YYDir, c.upY);
    Type(ZYDir, c.upZ);
    Click(TheViewpointCreateButton);
    EXPECT_EQ(XView, nullptr) << c.z;
    EXPECT_TRUE(Finite(ViewDirection)) << c.z;
    EXPECT_TRUE(Finite(ImagePlaneXDirection)) << c.z;
    EXPECT_TRUE(Finite(ImagePlaneYDirection)) << c.z;
    EXPECT_TRUE(std::isfinite(FocalLength)) << c.z;
  }
}

// ---- Ray tracing -----------------------------------------------------------------

TEST_F(ViewSettingsDialogsTest, RaytraceResolutionShownAsZeroMustBeRetyped) {
  Pretend(SurfaceCategory);
  ORB = 2;
  RaytraceResolution = 0.00004;
  ChooseRaytraceParameters();
  ASSERT_NE(ORBInput, nullptr);
  EXPECT_EQ(Title(), "Set Raytrace Parameters...");
  EXPECT_EQ(Before(ORBInput), "Search Radius (ORB)  = ");
  EXPECT_EQ(Before(RaytraceResolutionInput), "Raytrace Resolution  = ");
  EXPECT_EQ(TheRayTraceParamsCancelButton->fdDrawRect.Left, 380);
  EXPECT_EQ(Text(RaytraceResolutionInput), "0");
  Type(ORBInput, "5");
  TheRayTraceParamsOKButton->HandleClick();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "The real number must in the range between 0.00001 and 2");
  EXPECT_NE(ORBInput, nullptr) << "the dialog stays open";
  EXPECT_EQ(ORB, 2) << "both or nothing";
  EXPECT_EQ(RaytraceResolution, 0.00004);
  Type(RaytraceResolutionInput, "0.00001");
  TheRayTraceParamsOKButton->HandleClick();
  EXPECT_EQ(ORBInput, nullptr);
  EXPECT_EQ(ORB, 5);
  EXPECT_EQ(RaytraceResolution, 0.00001);

  ChooseRaytraceParameters();
  ExpectRefused(ORBInput, "100.5", TheRayTraceParamsOKButton, "The real number must in the range between 0.1 and 100");
}

// ---- Eye separation and dot size -------------------------------------------------

TEST_F(ViewSettingsDialogsTest, EyeSeparationRatioAndDotSize) {
  Pretend(SurfaceCategory);
  FocalLength = 5;
  FocalLengthMultiplier = 2;
  EyeSeparation = 0.75;
  EyeSeparationMultiplier = 1;
  EyeSeparationRatio = 0.075;
  DotSize = 2;
  ChooseEyeSeparation();
  ASSERT_NE(EyeSeparationInput, nullptr);
  EXPECT_EQ(Title(), "Set Eye Separation & Dot Size");
  EXPECT_EQ(Before(EyeSeparationInput), "             Eye Separation  = ");
  EXPECT_EQ(Before(DotSizeInput), "             Dot Size  = ");
  EXPECT_EQ(Text(EyeSeparationInput), "0.75");
  EXPECT_EQ(Text(DotSizeInput), "2");
  Type(EyeSeparationInput, "0.5");
  TheEyeSeparationOKButton->HandleClick();
  EXPECT_EQ(EyeSeparationInput, nullptr);
  EXPECT_DOUBLE_EQ(EyeSeparationRatio, 0.05);

  struct Case {
    const char* typed;
    bool accepted;
    std::int32_t stored;
  };
  const Case cases[] = {{"1", true, 1}, {"10", true, 10}, {"9.6", true, 10}, {"10.4", false, 0}, {"0.9", false, 0}};
  for (const Case& c : cases) {
    ChooseEyeSeparation();
    if (c.accepted) {
      Type(DotSizeInput, c.typed);
      TheEyeSeparationOKButton->HandleClick();
      EXPECT_EQ(DotSize, c.stored) << c.typed;
    } else {
      ExpectRefused(DotSizeInput, c.typed, TheEyeSeparationOKButton,
                    "The integer number must be in the range between 1 and 10.");
      Click(TheEyeSeparationCancelButton);
    }
  }

  // A refused multiplier or dot size stores none of the fields read before
  // it: the separation, its ratio, the multiplier stay as they were.
  ChooseEyeSeparation();
  Type(EyeSeparationInput, "2");
  ExpectRefused(EyeSeparationMultiplierInput, "5", TheEyeSeparationOKButton,
                "The real number must in the range between 0.3 and 4");
  EXPECT_EQ(EyeSeparation, 0.5);
  EXPECT_DOUBLE_EQ(EyeSeparationRatio, 0.05);
  Type(EyeSeparationMultiplierInput, "3");
  ExpectRefused(DotSizeInput, "11", TheEyeSeparationOKButton,
                "The integer number must be in the range between 1 and 10.");
  EXPECT_EQ(EyeSeparation, 0.5);
  EXPECT_EQ(EyeSeparationMultiplier, 1);
  EXPECT_DOUBLE_EQ(EyeSeparationRatio, 0.05);
  Click(TheEyeSeparationCancelButton);
  EXPECT_EQ(EyeSeparation, 0.5) << "as it was after Cancel";
  EXPECT_EQ(DotSize, 10);
}

// ---- Clipping --------------------------------------------------------------------

TEST_F(ViewSettingsDialogsTest, ClippingTheTorusAtXZeroRemovesHalfOfIt) {
  ChooseTorus();
  CopyScreenToUpdateBits();
  const long whole = Ink();
  ASSERT_GT(whole, 2000);

  Choose(kCmdSettingsSetClipping, "Set Clipping...");
  ASSERT_NE(ClipDistanceInput, nullptr);
  EXPECT_EQ(Title(), "Set Clipping...");
  EXPECT_EQ(Before(ClipDistanceInput), "Clipping Distance  = ");
  EXPECT_EQ(Before(BoxClippingZMaxInput), "    Clip Box ZMax  = ");
  EXPECT_EQ(Text(BoxClippingXMaxInput), "1000");
  Type(BoxClippingXMaxInput, "0");
  Click(TheClipDistanceCreateButton);
  EXPECT_EQ(ClipDistanceInput, nullptr);
  EXPECT_TRUE(BoxClippingIsWanted);
  CopyScreenToUpdateBits();
  const long half = Ink();
  EXPECT_LT(half, whole * 3 / 4);
  EXPECT_GT(half, whole / 4);

  Choose(kCmdSettingsSetClipping, "Set Clipping...");
  EXPECT_EQ(Text(BoxClippingXMaxInput), "0");
  Type(BoxClippingXMaxInput, "1000");
  Click(TheClipDistanceCreateButton);
  EXPECT_FALSE(BoxClippingIsWanted) << "the default box turns box clipping off";
  CopyScreenToUpdateBits();
  EXPECT_NEAR(Ink(), whole, whole / 50);
}

TEST_F(ViewSettingsDialogsTest, ClipBoxStoredAsTypedAndARefusedFieldStoresNothing) {
  Pretend(SurfaceCategory);
  FocalLength = 5;
  FocalLengthMultiplier = 2;
  ClipBoxXMin = ClipBoxYMin = ClipBoxZMin = -1000;
  ClipBoxXMax = ClipBoxYMax = ClipBoxZMax = 1000;
  BoxClippingIsWanted = false;
  ChooseClippingParameters();
  Type(ClipDistanceInput, "3");
  Type(BoxClippingXMinInput, "2");
  Type(BoxClippingXMaxInput, "-2");  // inverted: stored as typed
  TheClipDistanceOKButton->HandleClick();
  EXPECT_EQ(ClipDistanceInput, nullptr);
  EXPECT_EQ(ClipBoxXMin, 2);
  EXPECT_EQ(ClipBoxXMax, -2);
  EXPECT_TRUE(BoxClippingIsWanted);
  EXPECT_DOUBLE_EQ(ClipRatio, 0.3);

  ChooseClippingParameters();
  Type(ClipDistanceInput, "4");
  Type(BoxClippingXMinInput, "-1000");
  Type(BoxClippingXMaxInput, "1000");
  ExpectRefused(BoxClippingYMinInput, "-100000001", TheClipDistanceOKButton,
                "The real number must in the range between -100000000 and 100000000");
  EXPECT_EQ(ClipDistance, 3);
  EXPECT_EQ(ClipBoxXMin, 2);
  EXPECT_EQ(ClipBoxXMax, -2);
  EXPECT_TRUE(BoxClippingIsWanted);
  EXPECT_DOUBLE_EQ(ClipRatio, 0.3);
  ExpectRefused(ClipDistanceInput, "0.001", TheClipDistanceOKButton,
                "The real number must in the range between 0.01 and 100000000");
  Type(ClipDistanceInput, "4");
  Type(BoxClippingYMinInput, "-1000");
  TheClipDistanceOKButton->HandleClick();
  EXPECT_FALSE(BoxClippingIsWanted);
  EXPECT_DOUBLE_EQ(ClipRatio, 0.4);
}

// ---- Every number field's bounds against the file ------------------------------

// The number fields the dialog shown holds, in the window's order.
std::vector<xStringInput*> NumberFields() {
  std::vector<xStringInput*> fields;
  for (xWindowDecoration* d = XNumberInputDialogWindow->fxDecorations; d != nullptr; d = d->fdNextDecoration)
    if (auto* f = dynamic_cast<xStringInput*>(d);
        f != nullptr && f->fdVisible &&
        (dynamic_cast<xIntegerInput*>(f) != nullptr || dynamic_cast<xDoubleInput*>(f) != nullptr))
      fields.push_back(f);
  return fields;
}

// The first line where two settings texts differ: "line n: a | b".
// Lines named in `besides` are passed over ("": none differs).
std::string FirstDifference(const std::string& a, const std::string& b, const std::vector<int>& besides = {}) {
  std::istringstream x(a), y(b);
  std::string p, q;
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(x, p)), other = static_cast<bool>(std::getline(y, q));
    if (!more && !other) return "";
    if (std::find(besides.begin(), besides.end(), line) != besides.end()) continue;
    if (!more || !other || p != q) return "line " + std::to_string(line) + ": " + p + " | " + q;
  }
}

// A field's lowest and highest accepted numbers, and the nearest numbers
// past them, as the texts a user types (the shortest that read back as the
// number).
struct Bounds {
  std::string lo, hi, belowLo, aboveHi;
  // The field's refusal names its range (the toolbox names none for a
  // field of -1e200 to 1e200).
  bool toldRange;
};
std::string Typed(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
Bounds BoundsOf(xStringInput* f) {
  if (auto* whole = dynamic_cast<xIntegerInput*>(f)) {
    const std::int64_t lo = whole->LowestAccepted(), hi = whole->HighestAccepted();
    return {std::to_string(lo), std::to_string(hi), std::to_string(lo - 1), std::to_string(hi + 1), true};
  }
  auto* real = dynamic_cast<xDoubleInput*>(f);
  const double lo = real->LowestAccepted(), hi = real->HighestAccepted();
  return {Typed(lo), Typed(hi), Typed(std::nextafter(lo, -HUGE_VAL)), Typed(std::nextafter(hi, HUGE_VAL)),
          lo > -1e200 || hi < 1e200};
}

// In a state of a surface, a system of equations, a central force and a
// lattice (set directly, no object drawn, so that an OK stores without
// drawing), each number dialog of the camera, the lights and the equations,
// and every number field its window holds: the field's lowest and highest
// accepted numbers are typed and confirmed by OK; the dialog closes, the
// file Save would write is written (its writer refuses a value its line does
// not take) and that file opens as itself (read back, it saves the same
// text). One past either bound is refused at the field, told once (with the
// range where the field has one), the dialog stays and the file is as
// before, also where the first field was given another number it takes
// (these dialogs judge every field before they store one). The fields and
// their ranges come from the running dialogs, the verdict from the settings
// writer and reader; the states and the dialogs are this list. Each dialog
// opened and cancelled leaves the file as it was.
TEST_F(ViewSettingsDialogsTest, EveryNumberFieldsBoundsSaveAndOpenAsThemselvesAndOnePastIsRefused) {
  struct State {
    const char* name;
    std::function<void()> set;
    std::vector<void (*)()> dialogs;
    // Lines the open of a file sets anew rather than from the line.
    std::vector<int> setAnewByTheOpen = {};
  };
  const State states[] = {
      {"Torus",
       // The axes alone are drawn by an OK that draws (no object exists);
       // a search radius and a resolution the ray tracing dialog shows.
       [] {
         Pretend(SurfaceCategory), TheSurface = Torus, WantsAxesOnly = true;
         ORB = 1, RaytraceResolution = 0.01;
       },
       {ChooseLookAtOriginParameters, SetObjectTranslation, ChooseFocalLength, ChooseRaytraceParameters,
        ChooseEyeSeparation, ChooseClippingParameters, SetLightSources}},
      {"a user's system in three variables of second order",
       // Right-hand sides with a value at every start the fields take (the
       // dialog refuses a start where the user's formula has none, whatever
       // formula an earlier state left).
       [] {
         Pretend(ODE3D2ndOrderCategory), TheODE = User3D2ndOrderODE;
         UserXString = "-x", UserYString = "-y", UserZString = "-z";
       },
       {SetODEParameters}},
      {"a central force", [] { Pretend(CentralForceCategory), TheCentralForce = 3302; }, {SetODEParameters}},
      {"a user's lattice",
       [] {
         Pretend(LatticeModelCategory), TheLatticeType = UserLatticeType;
         NumberOfNodes = 64, PulseWidth = 0.25, LatticeBC = 1, PulseShape = 1, LatticeDisplayType = 2;
         LatticeLength = 10, Density = 1, YScaleFactor = 1, FPUGraphScaleFactor = 0.005, StepSize = 0.1;
       },
       {SetODEParameters},
       // The lattice's scale (line 63), which its OK sets from the length
       // and the pane's width: the open of a file of this state, no lattice
       // drawn, gives another whatever the line holds (not traced here; a
       // lattice chosen through its menu opens with its scale).
       {63}},
  };
  // The light dialog's five colour rows and three direction rows are one
  // loop each over the lights, with one range: its highlight, the first
  // light's colour and the first direction stand for them.
  const std::map<void (*)(), std::vector<std::size_t>> someFields = {{SetLightSources, {0, 1, 2, 3, 4, 17, 18, 19}}};
  auto shows = [] { return XNumberInputDialogWindow != nullptr && XNumberInputDialogWindow->IsVisible(); };
  auto clickOK = [] {
    for (xWindowDecoration* d = XNumberInputDialogWindow->fxDecorations; d != nullptr; d = d->fdNextDecoration)
      if (auto* ok = dynamic_cast<OKButton*>(d)) {
        Click(ok);
        return true;
      }
    return false;
  };
  const std::string start = SettingsText();
  int fields = 0, typed = 0;
  std::vector<std::string> faults;
  for (const State& state : states) {
    state.set();
    // Each dialog starts from the state's own file, read back: the values
    // an earlier dialog left are gone.
    const std::string file = SettingsText();
    if (file.empty()) {
      faults.push_back(std::string(state.name) + ": the state does not save");
      continue;
    }
    auto reset = [&] {
      std::istringstream in(file);
      RestoreSettingsFromDisk(in);
      state.set();
    };
    {
      std::istringstream in(file);
      RestoreSettingsFromDisk(in);
      if (const std::string again = SettingsText(); again != file)
        faults.push_back(std::string(state.name) + ": the state's own file opens otherwise, " +
                         FirstDifference(file, again));
    }
    for (void (*open)() : state.dialogs) {
      reset();
      const std::string unopened = SettingsText();
      open();
      ASSERT_TRUE(shows()) << state.name;
      const std::string title = Title();
      const std::size_t n = NumberFields().size();
      // Opened and cancelled, the dialog changes nothing a save writes.
      gui::ClickCancelOfTheDialogShown();
      if (const std::string after = SettingsText(); after != unopened)
        faults.push_back(title + " on " + state.name + ": its Cancel changed the file, " +
                         FirstDifference(unopened, after));
      for (std::size_t k = 0; k < n; ++k) {
        if (const auto some = someFields.find(open);
            some != someFields.end() && std::find(some->second.begin(), some->second.end(), k) == some->second.end())
          continue;
        ++fields;
        std::string before;
        // A dialog shown anew starts from the state the last bound's file
        // opened to (each dialog from the state's own file).
        auto showAnew = [&] {
          before = SettingsText();
          Messages().clear();
          open();
        };
        showAnew();
        const Bounds b = BoundsOf(NumberFields()[k]);
        for (const auto& [number, past] :
             {std::pair{b.belowLo, true}, std::pair{b.aboveHi, true}, std::pair{b.lo, false}, std::pair{b.hi, false}}) {
          if (!shows()) showAnew();
          Messages().clear();
          const std::string where = title + " on " + state.name + ", field " + std::to_string(k + 1) + ", " + number;
          if (past && k > 0) {
            const Bounds first = BoundsOf(NumberFields()[0]);
            Type(NumberFields()[0], Text(NumberFields()[0]) == first.lo ? first.hi : first.lo);
          }
          Type(NumberFields()[k], number);
          ASSERT_TRUE(clickOK()) << where;
          ++typed;
          if (past) {
            if (!shows())
              faults.push_back(where + ": taken past the field's bound");
            else if (Messages().size() != 1)
              faults.push_back(where + ": refused with " + std::to_string(Messages().size()) + " messages");
            else if (b.toldRange && Messages()[0].find("range between") == std::string::npos)
              faults.push_back(where + ": refused without its range told: " + Messages()[0]);
            else if (const std::string after = SettingsText(); after != before)
              faults.push_back(where + ": refused, but the file changed, " + FirstDifference(before, after));
          } else if (shows() || !Messages().empty()) {
            faults.push_back(where + ": the field's own bound refused" +
                             (Messages().empty() ? std::string() : ": " + Messages()[0]));
          } else {
            const std::string saved = SettingsText();
            std::istringstream in(saved);
            if (saved.empty())
              faults.push_back(where + ": taken, but Save refuses the file");
            else if (!RestoreSettingsFromDisk(in))
              faults.push_back(where + ": its file is refused at line " + std::to_string(SettingsFileDamagedAtLine()));
            else if (const std::string d = FirstDifference(saved, SettingsText(), state.setAnewByTheOpen); !d.empty())
              faults.push_back(where + ": its file opens otherwise, " + d);
            // The next try from the state the file opened to, with no object.
            state.set();
          }
        }
        if (shows()) gui::ClickCancelOfTheDialogShown();
      }
    }
  }
  std::istringstream in(start);
  RestoreSettingsFromDisk(in);
  std::printf(
      "number fields: %zu states, %d fields, %d numbers typed (bounds "
      "and one past them)\n",
      std::size(states), fields, typed);
  EXPECT_GE(fields, 50);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// ---- Every dialog ----------------------------------------------------------------

TEST_F(ViewSettingsDialogsTest, OpeningsAndCancelsLeaveOneSetOfControls) {
  Pretend(SurfaceCategory);
  struct Opener {
    void (*open)();
    CancelButton* (*cancel)();
  };
  const Opener openers[] = {
      {ChooseLookAtOriginParameters, []() -> CancelButton* { return TheViewpointCancelButton; }},
      {SetObjectTranslation, []() -> CancelButton* { return TheTranslationCancelButton; }},
      {ChooseFocalLength, []() -> CancelButton* { return TheFocalLengthCancelButton; }},
      {ChooseRaytraceParameters, []() -> CancelButton* { return TheRayTraceParamsCancelButton; }},
      {ChooseEyeSeparation, []() -> CancelButton* { return TheEyeSeparationCancelButton; }},
      {ChooseClippingParameters, []() -> CancelButton* { return TheClipDistanceCancelButton; }},
  };
  for (const Opener& o : openers) {
    o.open();
    const int one = ControlCount(XNumberInputDialogWindow);
    EXPECT_GT(one, 3);
    o.open();
    o.open();
    EXPECT_EQ(ControlCount(XNumberInputDialogWindow), one);
    ASSERT_NE(o.cancel(), nullptr);
    Click(o.cancel());
    EXPECT_EQ(o.cancel(), nullptr);
    EXPECT_EQ(ControlCount(XNumberInputDialogWindow), 0);
    EXPECT_FALSE(XNumberInputDialogWindow->IsVisible());
  }
}

}  // namespace
