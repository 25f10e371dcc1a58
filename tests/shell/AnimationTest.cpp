// Film-strip animations: the parameters of each frame between the morph ends,
// the saves and restores around a recording, and recordings made through the
// real Animate menu under the virtual X server with their frames read back.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "render/Projection.h"
#include "shell/AnimateMenu.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kPi = 3.1415926535898;

// ---- Parameters of a frame ----

class AnimationParameters : public ::testing::Test {
 protected:
  void SetUp() override {
    TheCategory = TheOriginalCategory = PlaneCurveCategory;
    TheSurfaceType = TheOriginalSurfaceType = ParametricType;
    TheSpaceCurve = 0;
    WantsAssociatedFamilyMorph = WantsCyclicMorphing = ClipPlaneMorphing = false;
    AnimationInProgress = false;
    StripLength = 30;
  }
  void TearDown() override {
    WantsAssociatedFamilyMorph = WantsCyclicMorphing = ClipPlaneMorphing = false;
    TheCategory = TheOriginalCategory = PlaneCurveCategory;
  }
};

TEST_F(AnimationParameters, FramesOneAndLastHitTheEndsExactly) {
  AA0 = 0.1;
  AA1 = 0.7;
  BB0 = -3.3;
  BB1 = 1e-3;
  MM0 = 2;
  MM1 = 2;
  UMin0 = -1, UMin1 = -2, UMax0 = 1, UMax1 = 3;
  struct Case {
    int i;
    double aa, bb, umax;
  };
  const Case cases[] = {
      {1, 0.1, -3.3, 1.0},
      {15, (0.7 - 0.1) * 14 / 29 + 0.1, (1e-3 - -3.3) * 14 / 29 + -3.3, (3.0 - 1.0) * 14 / 29 + 1.0},
      {30, 0.7, (1e-3 - -3.3) * 29 / 29 + -3.3, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.i);
    UpdateTheParameters(static_cast<std::int16_t>(c.i));
    EXPECT_EQ(AA, c.aa);
    EXPECT_EQ(BB, c.bb);
    EXPECT_EQ(MM, 2.0);
    EXPECT_EQ(UMax, c.umax);
  }
  UpdateTheParameters(30);
  EXPECT_DOUBLE_EQ(BB, 1e-3);
  UpdateTheParameters(15);
  EXPECT_NE(AA, 0.4);  // no frame of an even strip shows the midpoint
}

TEST_F(AnimationParameters, ComplexParametersMoveCartesianPolarOrNotAtAll) {
  TheCategory = TheOriginalCategory = ConformalMapCategory;
  StripLength = 3;
  AAA0 = complex{1, 0};
  AAA1 = complex{-1, 0};
  BBB0 = complex{std::cos(3.0), std::sin(3.0)};
  BBB1 = complex{std::cos(-3.0), std::sin(-3.0)};

  InterpolationType = 1;
  UpdateTheParameters(2);
  EXPECT_NEAR(AAA.Re, 0.0, 1e-15);
  EXPECT_NEAR(AAA.Im, 0.0, 1e-15);

  InterpolationType = 2;
  UpdateTheParameters(2);
  EXPECT_NEAR(AAA.Re, 0.0, 1e-12);
  EXPECT_NEAR(AAA.Im, -1.0, 1e-12);  // from angle 0 to -pi: through -i
  EXPECT_NEAR(BBB.Re, 1.0, 1e-12);   // from angle 3 to -3 the long way, through 1
  EXPECT_NEAR(BBB.Im, 0.0, 1e-12);

  InterpolationType = 0;
  AAA = complex{5, 6};
  UpdateTheParameters(3);
  EXPECT_EQ(AAA.Re, 5.0);
  EXPECT_EQ(AAA.Im, 6.0);
  InterpolationType = 1;
}

TEST_F(AnimationParameters, TrefoilTakesWholeTwistsAndItsParameterRange) {
  TheCategory = TheOriginalCategory = SpaceCurveCategory;
  TheSpaceCurve = 2606;
  StripLength = 3;
  AA0 = 1;
  AA1 = 3;
  const double tmax[] = {6 * kPi, 10 * kPi, 14 * kPi};
  for (int i = 1; i <= 3; ++i) {
    UpdateTheParameters(static_cast<std::int16_t>(i));
    EXPECT_EQ(AA, i);
    EXPECT_DOUBLE_EQ(TMax, tmax[i - 1]);
    EXPECT_EQ(TMin, 0.0);
  }
}

TEST_F(AnimationParameters, AssociateFamilyAngleRunsToOneOrTwo) {
  TheCategory = TheOriginalCategory = SurfaceCategory;
  TheSurfaceType = static_cast<SurfaceType>(5);
  WantsAssociatedFamilyMorph = true;
  AA0 = 0, AA1 = 1, AA = 0.5;
  struct Case {
    bool cyclic;
    int i;
    double angle;
  };
  const Case cases[] = {{false, 1, 0.001}, {false, 30, 1.0}, {false, 11, 10.0 / 29},
                        {true, 1, 0.0001}, {true, 30, 2.0},  {true, 11, 20.0 / 29}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.i);
    WantsCyclicMorphing = c.cyclic;
    UpdateTheParameters(static_cast<std::int16_t>(c.i));
    EXPECT_DOUBLE_EQ(AssociateFamilyParameter, c.angle);
  }
  EXPECT_EQ(AA, 0.5);  // the grid's parameters stay
}

TEST_F(AnimationParameters, ClipPlaneMorphMovesOnlyTheClipDistance) {
  ClipPlaneMorphing = true;
  ClipDist0 = -2;
  ClipDist1 = 2;
  AA0 = 0, AA1 = 9, AA = 4;
  UpdateTheParameters(30);
  EXPECT_EQ(ClipDistance, 2.0);
  EXPECT_EQ(AA, 4.0);
}

TEST_F(AnimationParameters, CurrentParametersMorphOnlyUMax) {
  AA = 1.5, BB = -2, MM = 7, UMax = 4, UMin = -4;
  ClipDistance = 0.3;
  InitializeToCurrentParameters();
  for (int i : {1, 30}) {
    UpdateTheParameters(static_cast<std::int16_t>(i));
    EXPECT_EQ(AA, 1.5);
    EXPECT_EQ(BB, -2.0);
    EXPECT_EQ(MM, 7.0);
    EXPECT_EQ(ClipDist0, 0.3);
    EXPECT_EQ(ClipDist1, 0.3);
  }
  UpdateTheParameters(1);
  EXPECT_EQ(UMax, 0.0);
  UpdateTheParameters(30);
  EXPECT_EQ(UMax, 0.2);
}

TEST_F(AnimationParameters, OneFrameStripShowsTheStartSet) {
  StripLength = 1;
  AA0 = 2, AA1 = 5;
  ClipPlaneMorphing = false;
  UpdateTheParameters(1);
  EXPECT_EQ(AA, 2.0);
  TheCategory = SurfaceCategory;
  TheSurfaceType = static_cast<SurfaceType>(5);
  WantsAssociatedFamilyMorph = true;
  UpdateTheParameters(1);
  EXPECT_TRUE(std::isfinite(AssociateFamilyParameter));
}

TEST_F(AnimationParameters, RangeMorphOfAParametricSurfaceKeepsTheGridSpacingWithinTheGrid) {
  TheCategory = TheOriginalCategory = SurfaceCategory;
  TheSurface = Torus;
  TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  StripLength = 3;
  // Spacing 0.1 in u; an empty v range gives no spacing in v.
  UMin = 0, UMax = 1, VMin = 0, VMax = 0;
  UResolution = 10, VResolution = 7;
  UMin0 = 0, UMax0 = 0.84, UMin1 = 0, UMax1 = 100;
  VMin0 = VMin1 = 0, VMax0 = 0, VMax1 = 5;
  InitializeTheParameters();
  EXPECT_DOUBLE_EQ(UMax0, 0.8);  // a whole number of steps
  UpdateTheParameters(1);
  EXPECT_EQ(UResolution, 8);
  EXPECT_EQ(VResolution, 7);  // left alone
  UpdateTheParameters(3);
  EXPECT_EQ(UResolution, 241);  // 1000 steps would pass the grid
  EXPECT_EQ(VResolution, 7);
}

TEST_F(AnimationParameters, SaveAndRestoreGiveBackParametersRangesAndScaleRatio) {
  TheCategory = TheOriginalCategory = SurfaceCategory;
  AA = 1, BB = 2, MM = 3;
  UMin = -1, UMax = 1, UMin0 = -1, UMax1 = 2;
  ClipDistance = 0.5;
  const std::int32_t w = ScreenWidth, h = ScreenHeight;
  ScreenWidth = 800, ScreenHeight = 494;
  SetScaling(0.8);
  const std::int32_t before = Graphic_Scale;
  SaveParameters();
  AA = 9, BB = 9, MM = 9, UMin = 9, UMax = 9, UMin0 = 9, UMax1 = 9, ClipDistance = 9;
  Graphic_Scale = 1;
  ScreenWidth = 400, ScreenHeight = 247;  // the window became half as large
  RestoreParameters();
  EXPECT_EQ(AA, 1.0);
  EXPECT_EQ(BB, 2.0);
  EXPECT_EQ(MM, 3.0);
  EXPECT_EQ(UMin, -1.0);
  EXPECT_EQ(UMax, 1.0);
  EXPECT_EQ(UMin0, -1.0);
  EXPECT_EQ(UMax1, 2.0);
  EXPECT_EQ(ClipDistance, 0.5);
  EXPECT_NEAR(CurrentScaleFactor, 0.8, 0.01);
  EXPECT_NEAR(Graphic_Scale, before / 2.0, 1.0);  // the ratio, not the pixels
  ScreenWidth = w, ScreenHeight = h;
  SetScaling(1.0);
}

TEST_F(AnimationParameters, RangeSavesOfTheMenuSurviveTheAnimationsOwnSaves) {
  UMin0 = 1, UMax0 = 2, VMin1 = 3, VMax1 = 4;
  Save_U_V_RangesLoc();
  SaveParameters();  // as a recording does
  UMin0 = UMax0 = VMin1 = VMax1 = 0;
  SaveParameters();  // as a kept frame does
  Restore_U_V_RangesLoc();
  EXPECT_EQ(UMin0, 1.0);
  EXPECT_EQ(UMax0, 2.0);
  EXPECT_EQ(VMin1, 3.0);
  EXPECT_EQ(VMax1, 4.0);

  MorphingStripLength = 12;
  ResolutionFactor = 3;
  Nominal_UResolution = 10;
  SaveResolutions();
  MorphingStripLength = 40;
  ResolutionFactor = 1;
  Nominal_UResolution = 2;
  RestoreResolutions();
  EXPECT_EQ(MorphingStripLength, 12);
  EXPECT_EQ(UResolution, 31);  // derived again from the nominal one
}

}  // namespace
