// The closed-curve presets of "Constant Curvature" and "Constant Torsion"
// sent through the command dispatch, the parameter sets of the
// autoevolutes, and the morph ends taken from the current parameters.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "dialogs/SettingsDialogs.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "render/Projection.h"
#include "shell/CommandDispatch.h"
#include "shell/GraphicsWindow.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveMenus.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace {

constexpr double kPi = 3.1415926535898;

class ClosedCurvePresets : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    WantsAnaglyphStereo = WantsAnaglyphIntoRoom = false;
    SetPreRenderingTranslation(0, 0, 0);
    TheBackground = WhiteBackground;
    Choose(kCmdCategorySpaceCurves, "Space Curves");
    Messages().clear();
  }
  void TearDown() override {
    WantsAnaglyphStereo = WantsAnaglyphIntoRoom = false;
    SetPreRenderingTranslation(0, 0, 0);
    TheBackground = WhiteBackground;
    MenuChoiceTest::TearDown();
  }
  static void Send(int id) {
    DoMenuEvent2(id, Str255("preset"), MBAppString{});
    gui::PumpEvents();
  }
  static double ScaleOf(double ratio) {
    const double saved = CurrentScaleFactor;
    SetScaling(ratio);
    const double g = Graphic_Scale;
    SetScaling(saved);
    return g;
  }
};

TEST_F(ClosedCurvePresets, ConstantCurvaturePresetsStoreTheirValuesAndKeepTheTexts) {
  struct Case {
    int id;
    double aa, bb, cc, dd, ee, ii, scaling, tMax;
  } cases[] = {
      {5602, 1, 0, 0.50092, 0, 0, 0.1, 0.857180188 / 0.50092, 36},
      {5604, 1.0151, 0, 1, 0, -0.333333, 0.1, 0.857180188, 36},
      {5607, 1, 0, 1.354743, 0, 0, 0.1, 0.857180188 / 1.354743, 36},
      {5608, 0.7551, 0, 1.35, 1, -0.45, 0.1, 0.857180188 / 1.35, 36},
      {5610, 1, 0.6705, 1.1452, 0, 0, 0.1, 0.85, 36},
      {5615, 0.9003, 0.5009, 0.4526, 0, 0, 0.1, 0.5, 36},
      {5617, 0.9581, 0.458, 0.6168, 0, 0, 0.1, 0.65, 50},
      {5619, 0.8944, 0.5005318978, 0.412858306634, 0, 0, 0.2, 0.4, 72},
      {5609, 1, 0, 1.00844728, 0, 0, 0.1, 0.85, 36},  // a header: the defaults and the common values
  };
  for (const Case& c : cases) {
    Send(c.id);
    EXPECT_EQ(TheSpaceCurve, ConstantCurvature) << c.id;
    EXPECT_EQ(AA, c.aa) << c.id;
    EXPECT_EQ(BB, c.bb) << c.id;
    EXPECT_EQ(CC, c.cc) << c.id;
    EXPECT_EQ(DD, c.dd) << c.id;
    EXPECT_EQ(EE, c.ee) << c.id;
    EXPECT_EQ(II, c.ii) << c.id;
    EXPECT_NEAR(CurrentScaleFactor, c.scaling, 1e-12) << c.id;
    EXPECT_EQ(TMax, c.tMax) << c.id;
    EXPECT_EQ(TMin, kPi / 2) << c.id;
    // The texts and morph ends of the defaults stay.
    EXPECT_EQ(CC_String, Str255("1.00844728")) << c.id;
    EXPECT_DOUBLE_EQ(CC1, 0.314) << c.id;
    EXPECT_TRUE(MyCurveIsValid) << c.id;  // drawn at once
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(ClosedCurvePresets, PresetsWithMorphEndsOfTheirOwn) {
  Send(5613);
  // "current" first: the starts are the preset's values, then three ends.
  EXPECT_EQ(AA0, 0.9437);
  EXPECT_EQ(BB0, 0.4541);
  EXPECT_EQ(CC0, 0.5438);
  EXPECT_EQ(AA1, 0.76137931);
  EXPECT_EQ(BB1, 0.72057392);
  EXPECT_EQ(CC1, 0.69);
  EXPECT_EQ(EE0, 0.0);
  EXPECT_EQ(II1, 0.1);
  EXPECT_EQ(GG0, GG);  // every parameter, gg too
  EXPECT_NEAR(CurrentScaleFactor, 0.6, 1e-12);

  Send(5621);
  EXPECT_EQ(CC, 0.0);
  EXPECT_EQ(CC0, 0.0);
  EXPECT_EQ(AA0, 2.02);
  EXPECT_EQ(AA1, 4.5);
  EXPECT_EQ(EE0, 5.5433);
  EXPECT_EQ(EE1, 3.8489);
  EXPECT_EQ(DD1, 0.0);
  EXPECT_NEAR(CurrentScaleFactor, 0.85, 1e-12);  // from the default cc

  Send(5620);
  EXPECT_EQ(AA, 0.7549);
  EXPECT_EQ(AA0, 0.5557);
  EXPECT_EQ(CC0, 0.545);
  EXPECT_EQ(CC1, 0.9662);
  EXPECT_NEAR(CurrentScaleFactor, 0.65, 1e-12);

  Send(5618);
  EXPECT_EQ(II, 0.07);
  EXPECT_EQ(II0, 0.05);
  EXPECT_EQ(II1, 0.05);
  EXPECT_EQ(BB1, 0.0);
  EXPECT_EQ(CC1, 3.7013516);
  EXPECT_NEAR(CurrentScaleFactor, 1.3, 1e-12);
}

TEST_F(ClosedCurvePresets, ConstantTorsionPresets) {
  struct Case {
    int id;
    double aa, cc, ff;
  } cases[] = {{5702, 0.178632213, 0.2874008, 0.208},
               {5710, 0.7227614, 7.39575343, 0.208},
               {5716, 0.6414483533, 3.0175651569, 0.23},
               {5722, 0.73855871446286, 2.96466, 0.2324},
               {5711, 0.417, 2.1923, 0.208}};  // a header: the defaults with bb 0, ii 0.1, ff 0.208
  for (const Case& c : cases) {
    BB = 3;
    Send(c.id);
    EXPECT_EQ(TheSpaceCurve, ConstantTorsion) << c.id;
    EXPECT_EQ(AA, c.aa) << c.id;
    EXPECT_EQ(CC, c.cc) << c.id;
    EXPECT_EQ(FF, c.ff) << c.id;
    EXPECT_EQ(BB, 0.0) << c.id;
    EXPECT_EQ(II, 0.1) << c.id;
    EXPECT_EQ(TMax, 60) << c.id;
    EXPECT_DOUBLE_EQ(AA1, 0.7227614) << c.id;  // the defaults' morph ends
    EXPECT_NEAR(CurrentScaleFactor, 0.4, 1e-12) << c.id;
    EXPECT_TRUE(MyCurveIsValid) << c.id;
  }
}

// Pixels of a left-eye (red) and a right-eye (green-blue) stroke: one colour
// channel well above the other two.
void CountEyes(const gui::Snapshot& s, long& red, long& cyan) {
  red = cyan = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const int r = (s.At(x, y) >> 16) & 0xFF, g = (s.At(x, y) >> 8) & 0xFF, b = s.At(x, y) & 0xFF;
      red += r > g + 0x60 && r > b + 0x60;
      cyan += std::max(g, b) > r + 0x60;
    }
}

// The box around the left-eye and right-eye strokes.
gui::PixelBox EyeInk(const gui::Snapshot& s) {
  gui::PixelBox box{s.Width(), s.Height(), 0, 0};
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const int r = (s.At(x, y) >> 16) & 0xFF, g = (s.At(x, y) >> 8) & 0xFF, b = s.At(x, y) & 0xFF;
      if ((r > g + 0x60 && r > b + 0x60) || std::max(g, b) > r + 0x60) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
    }
  return box;
}

// A preset under anaglyph stereo goes to the object dispatcher, which draws
// the curve once for each eye: where the monocular picture had black ink,
// the window shows a red and a green-blue strand. The dispatcher first puts
// the picture at the depth of the stereo mode: "into the room" the curve
// comes 2.5 units nearer and draws larger.
TEST_F(ClosedCurvePresets, UnderAnaglyphAPresetIsDrawnThroughTheObjectDispatcher) {
  Choose(CinquefoilKnot, "Cinquefoil Knot");
  long red = 0, cyan = 0;
  const gui::Snapshot before = PaneBelowMenuStrip();
  ASSERT_GT(before.CountDifferent(gui::kWhite, {0, 0, before.Width(), before.Height()}), 300)
      << "the monocular knot";
  CountEyes(before, red, cyan);
  ASSERT_EQ(red + cyan, 0) << "the monocular knot has no stereo colours";
  WantsAnaglyphStereo = true;
  MyCurveIsValid = false;
  Send(5604);
  EXPECT_TRUE(MyCurveIsValid);
  EXPECT_EQ(TheSpaceCurve, ConstantCurvature);
  CountEyes(PaneBelowMenuStrip(), red, cyan);
  EXPECT_GT(red, 300) << "the left eye's strand";
  EXPECT_GT(cyan, 300) << "the right eye's strand";
  const gui::PixelBox atDepth = EyeInk(PaneBelowMenuStrip());
  ASSERT_GT(atDepth.Width(), 100);

  WantsAnaglyphIntoRoom = true;
  MyCurveIsValid = false;
  Send(5604);
  const gui::PixelBox nearer = EyeInk(PaneBelowMenuStrip());
  // Nearer to the eye, the curve draws some 5 to 10 per cent larger each way.
  EXPECT_GT(nearer.Width(), atDepth.Width() + 10) << "the curve brought into the room";
  EXPECT_GT(nearer.Height(), atDepth.Height() + 10) << "the curve brought into the room";
}

TEST_F(ClosedCurvePresets, AutoevoluteSetsByNumber) {
  // The menu item after start-up loads set 1.
  ASSERT_EQ(BrannicChoose, 1);
  Choose(ConstCurvatureBrannic, "Constant Curvature Autoevolute");
  EXPECT_EQ(TResolution, 500);
  EXPECT_DOUBLE_EQ(AA, 0.6571);
  EXPECT_DOUBLE_EQ(AA1, 0.9760);
  EXPECT_DOUBLE_EQ(TMax, 6 * kPi);
  EXPECT_EQ(MorphingStripLength, 121);

  struct Case {
    int ch;
    int resolution, subdivide;
    double tMax, scaling, aa, aa1, ff, ii0, ii1;
  } cases[] = {
      {2, 1201, 1, 6 * kPi, 0.5, 0.6583, 0.6576, 3, 0.1, 0.1},
      {4, 1501, 1, 10 * kPi, 0.65, 1.021891, 0.94126015, 3, 0.07, 0.07},
      {6, 2000, 1, 10 * kPi, 0.85, 1.04990823, 1.37025755, 3, 0.02, 0.08},
      {10, 2926, 8, 26 * kPi, 1.0, 1.1183, 2.52470704, 3, 0.015, 0.05},
      {11, 2501, 4, 60 * kPi, 0.45, 0.6493, 0.52986, 3, 0.1, 0.1},
      {12, 2501, 1, 22 * kPi, 0.77, 1.04328744, 1.0432119, 5, 0.1, 0.1},
  };
  for (const Case& c : cases) {
    // The ii text before the call becomes the morph texts of ii unless the
    // set has its own.
    II_String = "0.1";
    BrannicDefaults(static_cast<std::int16_t>(c.ch));
    EXPECT_EQ(TResolution, c.resolution) << c.ch;
    EXPECT_EQ(BrannicSubdivide, c.subdivide) << c.ch;
    EXPECT_DOUBLE_EQ(TMax, c.tMax) << c.ch;
    EXPECT_NEAR(CurrentScaleFactor, c.scaling, 1e-12) << c.ch;
    EXPECT_DOUBLE_EQ(AA, c.aa) << c.ch;
    EXPECT_DOUBLE_EQ(AA0, c.aa) << c.ch;
    EXPECT_DOUBLE_EQ(AA1, c.aa1) << c.ch;
    EXPECT_DOUBLE_EQ(DD, 1.0) << c.ch;
    EXPECT_DOUBLE_EQ(DD1, 1.0) << c.ch;
    EXPECT_DOUBLE_EQ(FF, c.ff) << c.ch;
    EXPECT_DOUBLE_EQ(FF1, c.ff) << c.ch;
    EXPECT_DOUBLE_EQ(HH, 0.75) << c.ch;
    EXPECT_DOUBLE_EQ(II0, c.ii0) << c.ch;
    EXPECT_DOUBLE_EQ(II1, c.ii1) << c.ch;
    EXPECT_EQ(UResolution, 4) << c.ch;
  }
  EXPECT_EQ(OY, 2 * ScreenHeight / 5);  // set 12's origin
  EXPECT_EQ(OX, 3 * ScreenWidth / 5);

  // Set 0 keeps the parameter texts of the set before; a number outside
  // 0 .. 12 loads only the common steps.
  BrannicDefaults(0);
  EXPECT_EQ(AA_String, Str255("1.04328744"));
  EXPECT_EQ(TResolution, 1000);
  EXPECT_EQ(OX, 2 * ScreenWidth / 3);
  for (const int ch : {13, -1}) {
    TResolution = 77;
    BrannicSubdivide = 8;
    BrannicDefaults(static_cast<std::int16_t>(ch));
    EXPECT_EQ(TResolution, 77) << ch;
    EXPECT_EQ(BrannicSubdivide, 1) << ch;
    EXPECT_EQ(AA_String, Str255("1.04328744")) << ch;
    EXPECT_EQ(FF_String, Str255("3")) << ch;
    EXPECT_EQ(OX, ScreenWidth / 2) << ch;
    EXPECT_NEAR(ViewPoint.X / ViewPoint.Y, 19.4 / 38.1, 1e-9) << ch;
  }
}

TEST(MorphingParams, CurrentParametersBecomeBothMorphEnds) {
  // A real category copies aa .. ii, mm, a complex one aaa .. iii, mmm.
  TheCategory = SpaceCurveCategory;
  AA = 1.5;
  MM = -2;
  AA0 = AA1 = MM0 = MM1 = 9;
  AAA = complex{1, 2};
  AAA0 = AAA1 = complex{9, 9};
  AA_String = "7";
  AA0_String = "8";
  ClipDistance = 3;
  UMin = -0.5;
  MorphingParamsToCurrentParams();
  EXPECT_EQ(AA0, 1.5);
  EXPECT_EQ(AA1, 1.5);
  EXPECT_EQ(MM0, -2);
  EXPECT_EQ(MM1, -2);
  EXPECT_EQ(AAA0.Re, 9);  // untouched
  EXPECT_EQ(AA0_String, Str255("8"));
  EXPECT_EQ(ClipDist0, 3);
  EXPECT_EQ(ClipDist1, 3);
  EXPECT_EQ(UMin0, -0.5);
  EXPECT_EQ(UMin1, -0.5);

  TheCategory = ConformalMapCategory;
  AA = 4;
  MorphingParamsToCurrentParams();
  EXPECT_EQ(AAA0.Im, 2);
  EXPECT_EQ(AAA1.Re, 1);
  EXPECT_EQ(AA0, 1.5);  // the real ends stay
}

}  // namespace
