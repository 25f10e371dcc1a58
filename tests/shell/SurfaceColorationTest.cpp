// The surface coloration items through the command dispatch, and the user
// coloration dialog: texts stored, pictures redrawn, refused formulas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/UserColoration.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/ObjectDispatcher.h"
#include "shell/CommandDispatch.h"
#include "shell/DataFileText.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "surfaces/SurfaceMenus.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/ColorModel.h"
#include "toolbox/TextInputs.h"
#include "toolbox/Windows.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace {

// The coloration items are sent through the command dispatch, the route a
// choice in the Action menu's "Surface Coloration" submenu takes.
void Command(int32_t id) {
  DoMenuEvent2(id, Str255(), MBAppString());
  gui::PumpEvents();
}

class SurfaceColoration : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(1514, "Torus");
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    WantsColorView = true;
    // The colour pickers' chooser is answered with Cancel instead of waiting for a user.
    SetColorChooserProc([](const std::string&, const RGBColor&, RGBColor&) { return false; });
  }
  void TearDown() override {
    SetColorChooserProc(nullptr);
    if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
    WantsAnaglyphStereo = false;
    TheBackground = 0;
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Pane() {
    gui::PumpEvents();
    constexpr int kStrip = 32;
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip, ScreenWidth,
                     ScreenHeight - kStrip);
  }
  // Pixels that differ from the pane's corner colour.
  static long Ink() {
    const gui::Snapshot s = Pane();
    return s.CountDifferent(s.At(1, 1), {0, 0, s.Width(), s.Height()});
  }
  static void Blank() {
    ClearGraphicsScreen();
    gui::PumpEvents();
  }
  static void Type(xStringInput* field, const char* text) {
    ASSERT_NE(field, nullptr);
    field->SetContents(Str255CutAt255(text));
  }
};

TEST_F(SurfaceColoration, AHueItemChosenAgainWithColourViewOnIsNotRedrawn) {
  Command(3502);
  EXPECT_EQ(SurfaceColorationOption, 2);
  Blank();
  ASSERT_EQ(Ink(), 0);
  Command(3502);
  EXPECT_EQ(Ink(), 0) << "the same colouring again: no redraw";
  Command(3501);
  EXPECT_EQ(SurfaceColorationOption, 1);
  EXPECT_GT(Ink(), 1000);
  // With the colour view off, the same item redraws (and turns it on).
  Blank();
  WantsColorView = false;
  Command(3501);
  EXPECT_TRUE(WantsColorView);
  EXPECT_GT(Ink(), 1000);
}

TEST_F(SurfaceColoration, RefinedPhongGoesWithWhitePaint) {
  Command(3509);
  ASSERT_EQ(SurfaceColorationOption, 4);
  WantsRefinedPhongShading = true;
  Command(3503);  // leaving white paint
  EXPECT_FALSE(WantsRefinedPhongShading);
  EXPECT_TRUE(SavedWantsRefinedPhongShading);
  Command(3509);  // and back
  EXPECT_TRUE(WantsRefinedPhongShading);
  EXPECT_EQ(SurfaceColorationOption, 4);
  // A front colour under white paint: Phong off, white paint kept.
  Command(kCmdSurfaceColorationSetSurfaceFrontColor);
  EXPECT_FALSE(WantsRefinedPhongShading);
  EXPECT_EQ(SurfaceColorationOption, 4);
}

TEST_F(SurfaceColoration, StereoOnceAndAnyOtherItemLeavesIt) {
  TheBackground = 0;
  TheProjection = 2;
  Command(3520);
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_EQ(SurfaceColorationOption, 20);
  EXPECT_EQ(TheBackground, 1);
  EXPECT_EQ(TheProjection, 1);
  EXPECT_TRUE(SavedWantsColorView);
  EXPECT_EQ(SavedBackground, 0);
  // Twice: nothing changes, nothing is drawn.
  SurfaceColorationOption = 5;
  Blank();
  ASSERT_TRUE(WantsAnaglyphStereo);
  DoSurfaceColorationMenu2(3520);  // the handler itself: the dispatch refreshes the check marks
  EXPECT_EQ(SurfaceColorationOption, 5);
  EXPECT_EQ(SavedBackground, 0);
  EXPECT_EQ(Ink(), 0);
  Command(3502);
  EXPECT_FALSE(WantsAnaglyphStereo);
}

TEST_F(SurfaceColoration, UserColorationStoredAndDrawn) {
  Command(3501);
  const gui::Snapshot before = Pane();
  WantsPolyhedraFacePaint = false;
  Command(3517);
  EXPECT_EQ(SurfaceColorationOption, 9);
  EXPECT_TRUE(WantsPolyhedraFacePaint);
  ASSERT_NE(XExpressionWindow, nullptr);
  EXPECT_TRUE(XExpressionWindow->IsVisible());
  Type(UserColorationHueField(), "u");
  Type(UserColorationSaturationField(), "1");
  Type(UserColorationBrightnessField(), "0.5");
  PressUserColorationOK();
  EXPECT_FALSE(XExpressionWindow->IsVisible());
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(HueString, Str255("u"));
  EXPECT_EQ(SaturationString, Str255("1"));
  EXPECT_EQ(BrightnessString, Str255("0.5"));
  EXPECT_EQ(UserColorationHueField(), nullptr);
  const gui::Snapshot after = Pane();
  long differing = 0;
  for (int y = 0; y < after.Height(); ++y)
    for (int x = 0; x < after.Width(); ++x) differing += after.At(x, y) != before.At(x, y);
  EXPECT_GT(differing, 1000) << "the surface is painted by the formulas";
}

TEST_F(SurfaceColoration, RefusedFormulasStoreNothing) {
  HueString = "v";
  SaturationString = "1";
  BrightnessString = "0.5";
  Command(3517);
  Type(UserColorationHueField(), "2*");
  PressUserColorationOK();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Error trying to read expression: ", 0), 0u) << Messages()[0];
  EXPECT_FALSE(XExpressionWindow->IsVisible());
  EXPECT_EQ(HueString, Str255("v"));

  // A good hue, a bad saturation: the hue tree is new, no text stored, and
  // a later picture draws.
  Messages().clear();
  Command(3517);
  Type(UserColorationHueField(), "u/2");
  Type(UserColorationSaturationField(), "(");
  PressUserColorationOK();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(HueString, Str255("v"));
  EXPECT_EQ(SaturationString, Str255("1"));
  EXPECT_NE(UserColorationHueField(), nullptr) << "the fields stay in the hidden window";
  Blank();
  DrawSelectedObject();
  EXPECT_GT(Ink(), 1000);

  // The next opening starts from one set of fields again; Cancel stores
  // nothing and keeps the option.
  Command(3518);
  EXPECT_EQ(SurfaceColorationOption, 14);
  EXPECT_TRUE(UseOrientation);
  Type(UserColorationHueField(), "u*v");
  PressUserColorationCancel();
  EXPECT_EQ(HueString, Str255("v"));
  EXPECT_EQ(SurfaceColorationOption, 14);
  EXPECT_EQ(UserColorationHueField(), nullptr);
  EXPECT_FALSE(XExpressionWindow->IsVisible());
}

TEST_F(SurfaceColoration, AutomaticModeShowsNoWindow) {
  HueString = "u";
  SaturationString = "1";
  BrightnessString = "0.5";
  Blank();
  SetUserColoration(true);
  EXPECT_FALSE(XExpressionWindow->IsVisible());
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(UserColorationHueField(), nullptr);
  EXPECT_GT(Ink(), 1000) << "redrawn";
}

TEST_F(SurfaceColoration, PolyhedraCancelAppliesWithFacePaintingOff) {
  Choose(kCmdCategoryPolyhedra, "Polyhedra");
  HuePolyString = "0.5";
  const Str255 surfaceHue = HueString;
  SetUserColoration(false);
  EXPECT_TRUE(WantsPolyhedraFacePaint);
  Type(UserColorationHueField(), "u/v");
  PressUserColorationCancel();
  EXPECT_FALSE(WantsPolyhedraFacePaint);
  EXPECT_EQ(HuePolyString, Str255("u/v"));
  EXPECT_EQ(HueString, surfaceHue);
  EXPECT_FALSE(XExpressionWindow->IsVisible());
}

}  // namespace
