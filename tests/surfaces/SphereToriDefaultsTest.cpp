// The tori of the 3-sphere: their defaults, the projection point and 4-space
// turns they prepare, and the items of the real Surfaces menu reaching them.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/LightSources.h"
#include "shell/GraphicsWindow.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "surfaces/SurfaceDefaults.h"
#include "surfaces/SurfaceDefaultsFixture.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kTwoPi = 6.2831853071796;
constexpr double kPi = 3.1415926535898;

class SphereToriDefaults : public SurfaceDefaultsFixture<SetParametricSurfaceDefaults> {};

TEST_F(SphereToriDefaults, RangesGridsAndFirstParameterOfEachTorus) {
  struct Case {
    int id;
    const char* name;
    double umin, umax, vmin, vmax;
    int ures, vres;
    double aa, aa0, aa1;
  };
  const Case cases[] = {
      {1516, "Clifford Torus (Curvature Lines)", 0, kTwoPi, 0, kTwoPi, 91, 91, kPi / 4, kPi / 2.5, kPi / 6},
      {1517, "Clifford Torus (Hopf Fibered)", 0, kTwoPi, 0.005, kPi - 0.005, 109, 49, kPi / 4, kPi / 2.5,
       kPi / 6},
      {1518, "Hopf Fibered Linked Tori", 0, kTwoPi, 0, kPi, 97, 73, 4 * kPi / 9, kPi / 2.15, kPi / 2.15},
      {1519, "Bianchi Pinkall Flat Tori", 0, kTwoPi, 0.01, 3.1315926535898, 109, 64, kPi / 4, kPi / 4, kPi / 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TheSurface = 0;
    TheFourDSurface = 0;
    Choose(c.id, c.name);
    EXPECT_EQ(TheSurface, c.id);
    EXPECT_EQ(TheFourDSurface, c.id);
    EXPECT_NEAR(UMin, c.umin, 1e-12);
    EXPECT_NEAR(UMax, c.umax, 1e-12);
    EXPECT_NEAR(VMin, c.vmin, 1e-12);
    EXPECT_NEAR(VMax, c.vmax, 1e-12);
    // Every one of them morphs over its own ranges.
    EXPECT_DOUBLE_EQ(VMin0, VMin);
    EXPECT_DOUBLE_EQ(VMax1, VMax);
    EXPECT_EQ(UResolution, c.ures);
    EXPECT_EQ(VResolution, c.vres);
    EXPECT_NEAR(AA, c.aa, 1e-12);
    EXPECT_NEAR(AA0, c.aa0, 1e-12);
    EXPECT_NEAR(AA1, c.aa1, 1e-12);
    EXPECT_EQ(GraphicsWindowTitle.ToStdString(), c.name);
  }
}

// The projection point is (cos(pi t), 0, sin(pi t), 0) with t the current CC
// (HH for the linked tori); a stale point from an earlier surface must not survive.
TEST_F(SphereToriDefaults, ProjectionPointFollowsTheCurrentAngle) {
  for (int id : {1516, 1517, 1518, 1519}) {
    SCOPED_TRACE(id);
    StereographicProjectionPoint = quaternion{0, 0, -1, 0};
    Choose(id, "torus");
    const double t = id == 1518 ? HH : CC;
    EXPECT_NEAR(StereographicProjectionPoint.S, std::cos(kPi * t), 1e-12);
    EXPECT_NEAR(StereographicProjectionPoint.X, 0, 1e-12);
    EXPECT_NEAR(StereographicProjectionPoint.Y, 0, 1e-12);
    EXPECT_NEAR(StereographicProjectionPoint.Z, std::sin(kPi * t), 1e-12);
  }
}

TEST_F(SphereToriDefaults, IntegerEeClipBoxAndCloud) {
  Choose(1519, "Bianchi Pinkall Flat Tori");
  EXPECT_DOUBLE_EQ(EE, 3);  // shown as an integer, morphing from 5 to 5
  EXPECT_DOUBLE_EQ(EE0, 5);
  EXPECT_DOUBLE_EQ(EE1, 5);
  EXPECT_DOUBLE_EQ(BB0, 0.0);
  EXPECT_DOUBLE_EQ(BB1, 0.25);
  EXPECT_EQ(NumPointsInCloud, 15000);
  EXPECT_EQ(TheOrientation, 1);
  EXPECT_TRUE(TheCurrentObjectHasAGoodATO);

  Choose(1517, "Clifford Torus (Hopf Fibered)");
  EXPECT_DOUBLE_EQ(EE, 0);
  EXPECT_DOUBLE_EQ(HH0, 1.0);
  EXPECT_DOUBLE_EQ(II1, 1.0);
  EXPECT_EQ(DrawingMicrosecondDelay, 0);  // the frame's 40000 is replaced
  for (double bound : {ClipBoxXMax, ClipBoxYMax, ClipBoxZMax}) EXPECT_DOUBLE_EQ(bound, 62.5);
  for (double bound : {ClipBoxXMin, ClipBoxYMin, ClipBoxZMin}) EXPECT_DOUBLE_EQ(bound, -62.5);

  Choose(1516, "Clifford Torus (Curvature Lines)");
  EXPECT_EQ(NumPointsInCloud, 15000);
  EXPECT_NEAR(DD, kPi / 4, 1e-12);
  EXPECT_DOUBLE_EQ(CC1, 0.0);
  EXPECT_DOUBLE_EQ(FF0, 0.0);
}

// The linked tori light themselves with the ambient light only and keep the
// four tiles the frame would otherwise reset to one.
TEST_F(SphereToriDefaults, LinkedToriLightingTilesAndTurns) {
  QT2 = quaternion{0, 0, 0, 0};
  Choose(1518, "Hopf Fibered Linked Tori");
  ASSERT_NE(Source0, nullptr);
  EXPECT_DOUBLE_EQ(Source0->ItsRGBValue.R + Source0->ItsRGBValue.G + Source0->ItsRGBValue.B, 0);
  ASSERT_NE(AmbientSource, nullptr);
  EXPECT_DOUBLE_EQ(AmbientSource->ItsRGBValue.G, 0.75);
  EXPECT_EQ(TheLightSourceOption, AmbientOnlyLightSourceOption);
  EXPECT_DOUBLE_EQ(SpecularRatio, 0.3);
  EXPECT_EQ(SurfaceColorationOption, 5);
  EXPECT_FALSE(WantsRefinedPhongShading);
  EXPECT_TRUE(PrefersWireframeRotation);
  EXPECT_TRUE(OmitUGridLines);
  EXPECT_TRUE(WantsReflections);
  EXPECT_EQ(NumberOfTiles, 4);
  EXPECT_DOUBLE_EQ(EyeSeparation, 5);
  EXPECT_NEAR(GG1, -kPi / 2, 1e-12);
  EXPECT_NEAR(CC1, kPi / 3.5, 1e-12);
  // The 4-space turns are made from the parameters just set.
  EXPECT_GT(std::fabs(QT2.S) + std::fabs(QT2.X) + std::fabs(QT2.Y) + std::fabs(QT2.Z), 0.5);
}

// The belt records that anaglyph stereo was off before switching it on.
TEST_F(SphereToriDefaults, DiracBeltRecordsThenSwitchesStereo) {
  {
    WantsAnaglyphStereo = false;
    AnaglyphWasLast = false;
    SavedWantsAnaglyphStereo = true;
    Choose(1524, "Dirac Belt Trick");
    EXPECT_FALSE(SavedWantsAnaglyphStereo);
    EXPECT_TRUE(WantsAnaglyphStereo);
    EXPECT_EQ(TheSurface, DiracBelt);
    EXPECT_DOUBLE_EQ(UMin, -0.5);
    EXPECT_DOUBLE_EQ(UMax1, 0.5);
    EXPECT_DOUBLE_EQ(VMax0, VMax);
    EXPECT_EQ(UResolution, 13);
    EXPECT_EQ(VResolution, 73);
    EXPECT_EQ(MorphingStripLength, 72);
    EXPECT_EQ(DisplayStyle, 2);
    EXPECT_EQ(NumPointsInCloud, 5000);
    EXPECT_DOUBLE_EQ(AA0, 0);
    EXPECT_NEAR(AA1, kPi + 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(HH, 8);
    EXPECT_DOUBLE_EQ(II1, 0.6);
    EXPECT_FALSE(WantsBeltWithFrame);
  }
  WantsAnaglyphStereo = false;
}

class SphereToriMenu : public MenuChoiceTest {};

TEST_F(SphereToriMenu, EachItemReachesItsTorus) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  for (const auto& [id, label] : {std::pair<int32_t, const char*>{1516, "Clifford Torus (Curvature Lines)"},
                                  {1517, "Clifford Torus (Hopf Fibered)"},
                                  {1518, "Hopf Fibered Linked Tori"},
                                  {1519, "Bianchi Pinkall Flat Tori"}}) {
    SCOPED_TRACE(label);
    TheSurface = 0;
    Choose(id, label);
    EXPECT_EQ(TheSurface, id);
    EXPECT_EQ(TheFourDSurface, id);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), label);
  }
}

}  // namespace
