// The parametric surface defaults: head, per-surface blocks and tail.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/GraphicsWindow.h"
#include "support/GuiFixture.h"
#include "surfaces/SurfaceDefaults.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kTwoPi = 6.2831853071796;

class SurfaceDefaultsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    SetTellUserSink([](const Str255&) {});
    SphereChoice = 0;
  }
  void TearDown() override {
    SetTellUserSink(nullptr);
    WantsAnaglyphStereo = false;
    SphereChoice = 0;
  }
};

TEST_F(SurfaceDefaultsTest, BlocksSetRangesGridsParametersAndTheTitle) {
  struct Case {
    int id;
    const char* name;
    double umin, umax, vmin, vmax;
    int ures, vres;
    double aa, aa0, aa1;
    std::int16_t style;
  };
  const Case cases[] = {
      {1514, "Torus", 0, kTwoPi, 0, kTwoPi, 37, 97, 1.75, 1.2, 1.2, PatchStyle},
      {1504, "Hyperboloid-1 sheet", -2, 2, 0, kTwoPi, 55, 55, 1.0, 1.0, 0.5, PatchStyle},
      {1506, "Hyperbolic Paraboloid", -2.5, 2.5, -2.5, 2.5, 37, 37, 1.0, 1.0, 0.5, PatchStyle},
      {1508, "Lissajous Surface", -PI, PI, -PI, PI, 217, 217, 1, 1, 1, PatchStyle},
      {1509, "Whitney Umbrella", -1, 1, -1, 1, 49, 49, 1.0, 1.0, 0.0, PatchStyle},
      {1510, "Right Conoid", -PI, PI, -2, 2, 163, 73, 1, 1, 0, PatchStyle},
      {1511, "Snail Shell Surface", -PI, PI, -2, 20, 145, 217, 1.0, 1.0, 1.0, PatchStyle},
      {1502, "Paraboloid", 0.01, 3, 0, kTwoPi, 55, 55, 1.0, 1.0, 1.0, WireframeStyle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WantsAnaglyphStereo = false;
    Str255 name;
    ASSERT_EQ(name.SetBytes(c.name), 0);
    SetParametricSurfaceDefaults(c.id, name);
    EXPECT_EQ(TheSurface, c.id);
    EXPECT_TRUE(AnObjectExists);
    EXPECT_FALSE(MySurfaceIsValid);
    EXPECT_TRUE(NeedsToCreateSpecialArrays);
    EXPECT_EQ(TheSurfaceType, ParametricType);
    EXPECT_DOUBLE_EQ(UMin, c.umin);
    EXPECT_DOUBLE_EQ(UMax, c.umax);
    EXPECT_DOUBLE_EQ(VMin, c.vmin);
    EXPECT_DOUBLE_EQ(VMax, c.vmax);
    EXPECT_EQ(UResolution, c.ures);
    EXPECT_EQ(VResolution, c.vres);
    EXPECT_DOUBLE_EQ(AA, c.aa);
    EXPECT_DOUBLE_EQ(AA0, c.aa0);
    EXPECT_DOUBLE_EQ(AA1, c.aa1);
    EXPECT_EQ(DisplayStyle, c.style);
    // The tail: range-morph ends from the ranges, the titles from the name.
    EXPECT_DOUBLE_EQ(UMin0, UMin);
    EXPECT_DOUBLE_EQ(VMax1, VMax);
    EXPECT_EQ(GraphicsWindowTitle, name);
    EXPECT_EQ(TheSavedWindowTitle, name);
    EXPECT_EQ(XGraphicsWindow->GetTitle(), name);
  }
}

TEST_F(SurfaceDefaultsTest, TextsStayFormulasAndMorphEndsAreEvaluated) {
  SetParametricSurfaceDefaults(1503, "Ellipsoid");
  EXPECT_EQ(DD_String, Str255("pi/6"));
  EXPECT_NEAR(DD, PI / 6, 1e-12);
  EXPECT_DOUBLE_EQ(CC1, 3.5);
  // The ellipsoid's stereo colouring gives way to white paint at the end.
  EXPECT_EQ(SurfaceColorationOption, WhitePaintOption);
  EXPECT_FALSE(UseOrientation);
  SetParametricSurfaceDefaults(1512, "Norm One Family");
  EXPECT_EQ(EE0_String, Str255("pi*(-1/4+1/64) "));
  EXPECT_NEAR(EE1, PI * (0.5 - 1.0 / 16), 1e-12);
}

TEST_F(SurfaceDefaultsTest, HyperboloidOfTwoSheetsMovesTheOriginAndHasTwoTiles) {
  SetParametricSurfaceDefaults(1505, "Hyperboloid-2 sheet");
  EXPECT_EQ(NumberOfTiles, 2);
  EXPECT_EQ(OX, ScreenWidth / 4);
  EXPECT_EQ(OY, MyRound(ScreenHeight * 0.7));
  EXPECT_DOUBLE_EQ(ClipBoxZMin, -1.5);
  EXPECT_FALSE(WantsRefinedPhongShading);
}

TEST_F(SurfaceDefaultsTest, ProjectedSphereBySphereChoice) {
  SphereChoice = 2;
  SetParametricSurfaceDefaults(1547, "Projected Sphere");
  EXPECT_DOUBLE_EQ(AA, 0.6);  // by value, over the text's 0.5
  EXPECT_DOUBLE_EQ(BB, 0.8);
  EXPECT_EQ(AA_String, Str255("0.5"));
  EXPECT_DOUBLE_EQ(VMax, 5.89);
  EXPECT_EQ(VResolution, 3 * 42 + 1);
  EXPECT_EQ(FF0_String, FF_String);
  SphereChoice = 3;
  SetParametricSurfaceDefaults(1547, "Projected Sphere");
  EXPECT_NEAR(UMin, 0.351, 1e-12);
  EXPECT_NEAR(UMax, PI - 0.351, 1e-12);
  EXPECT_DOUBLE_EQ(FF1, 0.65);
  EXPECT_EQ(NumberOfTiles, 1);
  EXPECT_EQ(CurrentTile, 1);
}

TEST_F(SurfaceDefaultsTest, AnIdWithoutABlockGetsTheHeadAndTailOnly) {
  SetParametricSurfaceDefaults(1514, "Torus");
  SetParametricSurfaceDefaults(1513, "nothing");
  EXPECT_EQ(TheSurface, 1514);  // kept
  // The present grid (the standard one after the reset) is the nominal start.
  EXPECT_EQ(ResolutionFactor, 3);
  EXPECT_EQ(Nominal_UResolution, (UResolution - 1) / 3);
  EXPECT_EQ(Nominal_VResolution, (VResolution - 1) / 3);
  EXPECT_EQ(DrawingMicrosecondDelay, 40000);
  EXPECT_TRUE(WantsRefinedPhongShading);
  EXPECT_EQ(GraphicsWindowTitle, Str255("nothing"));
}

TEST_F(SurfaceDefaultsTest, PlanesConesAndSpheresAreSeenInStereoOnBlack) {
  WantsColorView = false;
  SetParametricSurfaceDefaults(1501, "Planes, Cones, and Spheres!");
  EXPECT_EQ(SurfaceColorationOption, StereoSurfaceColorationOption);
  EXPECT_EQ(TheBackground, BlackBackground);
  EXPECT_EQ(TheProjection, Perspective);
  EXPECT_TRUE(WantsColorView);
  EXPECT_EQ(DisplayStyle, WireframeStyle);
  EXPECT_EQ(TResolution, 75);
  EXPECT_EQ(UResolution, 16);
}

}  // namespace
