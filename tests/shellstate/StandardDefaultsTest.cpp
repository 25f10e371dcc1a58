// The standard defaults: the neutral state, what survives in which category,
// the window given back by side-by-side stereo, and the forgetting of the
// other categories' objects.
#include <cmath>
#include <string>

#include "StateTestSupport.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "shell/StandardDefaults.h"

namespace {

class StandardDefaultsTest : public ProgramStateTest {};

TEST_F(StandardDefaultsTest, TheNeutralStateHasNoObjectUnitDomainsAndZeroParameters) {
  AnObjectExists = true;
  AA = 3.0;
  EE = 2.0;
  MM = 0.5;
  AA_String = "3";
  ResolutionFactor = 3;
  LatticeLength = 6.283;
  UMax = 7.0;
  ORBB = complex{5.0, 1.0};
  ResetStandardDefaults();
  EXPECT_FALSE(AnObjectExists);
  for (double p : {AA, BB, CC, DD, EE, FF, GG, HH, II}) EXPECT_EQ(p, 0.0);
  EXPECT_EQ(MM, 0.1);
  EXPECT_EQ(MM0, 0.1);
  EXPECT_EQ(MM1, 0.9);
  EXPECT_EQ(AA_String.ToStdString(), "0");
  EXPECT_EQ(II1_String.ToStdString(), "0");
  EXPECT_EQ(MM_String.ToStdString(), "0.1");
  EXPECT_EQ(MM1_String.ToStdString(), "0.9");
  EXPECT_EQ(ORB_String.ToStdString(), "2.0");
  EXPECT_EQ(ORBB.Re, 2.0);
  EXPECT_EQ(ORBB.Im, 0.0);
  EXPECT_EQ(UMin, 0.0);
  EXPECT_EQ(UMax, 1.0);
  EXPECT_EQ(UMax1, 1.0);
  EXPECT_EQ(XMin, -5.5);
  EXPECT_EQ(YMax, 3.25);
  EXPECT_EQ(ResolutionFactor, 1);
  EXPECT_EQ(UResolution, 31);
  EXPECT_EQ(VResolution, 31);
  EXPECT_EQ(TResolution, 200);
  EXPECT_EQ(LatticeLength, 6.2831853071796);
  EXPECT_EQ(MorphingStripLength, 12);
  EXPECT_EQ(SurfaceRenderStripLength, 75);
  EXPECT_EQ(NumPointsInCloud, 18000);
  EXPECT_EQ(TheProjection, 1);
  EXPECT_EQ(TheOrientation, -1);
  EXPECT_EQ(OX, ScreenWidth / 2);
  EXPECT_EQ(OY, ScreenHeight / 2);
  EXPECT_EQ(DrawingMicrosecondDelay, 500);  // Surfaces
  EXPECT_FALSE(WantsSlowMotionRendering);
  EXPECT_TRUE(WantsDualOutside);
  EXPECT_EQ(ODEMethod, 4);
}

TEST_F(StandardDefaultsTest, InSpaceCurvesTheAxesStripLengthDelayAndDotSizeDiffer) {
  TheSurfaceType = ParametricType;
  TheCategory = 2402;
  VisibleAxes = true;
  DotSize = 3;
  ResetStandardDefaults();
  EXPECT_EQ(SurfaceRenderStripLength, 1);
  EXPECT_EQ(DrawingMicrosecondDelay, 10000);
  EXPECT_TRUE(VisibleAxes);
  EXPECT_EQ(DotSize, 3);
  TheCategory = 2403;
  ResetStandardDefaults();
  EXPECT_FALSE(VisibleAxes);
  EXPECT_EQ(DotSize, 1);
  // An implicit surface keeps its dot size.
  TheSurfaceType = ImplicitType;
  DotSize = 2;
  ResetStandardDefaults();
  EXPECT_EQ(DotSize, 2);
  TheSurfaceType = ParametricType;
}

TEST_F(StandardDefaultsTest, DrawingDelayAndSlowMotionFollowTheCategory) {
  const struct {
    int16_t category;
    int32_t delay;
    bool slow;
  } cases[] = {{2401, 5000, false}, {2402, 10000, false}, {2403, 500, false}, {2404, 500, false},
               {2405, 50000, false}, {2407, 500, true},   {2409, 500, false}, {38, 500, true},
               {40, 500, true},     {41, 500, true},      {50, 500, true},    {51, 500, true},
               {52, 500, true},     {53, 500, true},      {58, 500, true}};
  for (const auto& c : cases) {
    TheCategory = c.category;
    ResetStandardDefaults();
    EXPECT_EQ(DrawingMicrosecondDelay, c.delay) << c.category;
    EXPECT_EQ(WantsSlowMotionRendering, c.slow) << c.category;
  }
  TheCategory = 2403;
}

TEST_F(StandardDefaultsTest, SideBySideStereoGivesTheGraphicsAreaItsSizeBack) {
  const int32_t width = ScreenWidth, height = ScreenHeight;
  const struct {
    bool crossEyed;
    int32_t width, height, expectedWidth, expectedHeight;
  } cases[] = {{true, 650, 390, 500, 600}, {false, 550, 330, 500, 600}, {true, 651, 391, 501, 602}};
  for (const auto& c : cases) {
    ScreenWidth = c.width;
    ScreenHeight = c.height;
    WantsCrossEyedStereo = c.crossEyed;
    WantsParallelViewStereo = !c.crossEyed;
    ResetStandardDefaults();
    EXPECT_EQ(ScreenWidth, c.expectedWidth);
    EXPECT_EQ(ScreenHeight, c.expectedHeight);
    EXPECT_EQ(OX, c.expectedWidth / 2);
    EXPECT_EQ(OY, c.expectedHeight / 2);
    EXPECT_FALSE(WantsCrossEyedStereo);
    EXPECT_FALSE(WantsParallelViewStereo);
  }
  ScreenWidth = width;
  ScreenHeight = height;
  ResetStandardDefaults();
}

// The range-morph ends are the unit domain's own, also when the surface still
// chosen is one whose own defaults give it other ends (911, 912).
TEST_F(StandardDefaultsTest, MorphEndsAreTheDomainsWhateverSurfaceCameBefore) {
  for (const int16_t surface : {int16_t{911}, int16_t{912}, int16_t{1514}}) {
    SCOPED_TRACE(surface);
    TheCategory = 2403;
    TheSurface = surface;
    UMin0 = UMin1 = UMax0 = UMax1 = VMin0 = VMin1 = VMax0 = VMax1 = 7.0;
    ResetStandardDefaults();
    ASSERT_EQ(TheSurface, surface);  // still chosen while the defaults run
    EXPECT_EQ(UMin0, UMin);
    EXPECT_EQ(UMin1, UMin);
    EXPECT_EQ(UMax0, UMax);
    EXPECT_EQ(UMax1, UMax);
    EXPECT_EQ(VMin0, VMin);
    EXPECT_EQ(VMin1, VMin);
    EXPECT_EQ(VMax0, VMax);
    EXPECT_EQ(VMax1, VMax);
    EXPECT_EQ(UMin, 0.0);
    EXPECT_EQ(UMax, 1.0);
  }
  TheSurface = 0;
}

TEST_F(StandardDefaultsTest, WhatSurvivesDependsOnTheCategoryAndItsObject) {
  // The dual polyhedron in Polyhedra only.
  TheCategory = 2405;
  DualPolyhedronWanted = true;
  ResetStandardDefaults();
  EXPECT_TRUE(DualPolyhedronWanted);
  TheCategory = 2403;
  ResetStandardDefaults();
  EXPECT_FALSE(DualPolyhedronWanted);
  // A sticky dot size.
  TheSurfaceType = ParametricType;
  MakeDotSizeSticky = true;
  DotSize = 4;
  ResetStandardDefaults();
  EXPECT_EQ(DotSize, 4);
  MakeDotSizeSticky = false;
  ResetStandardDefaults();
  EXPECT_EQ(DotSize, 1);
  // The KdV initial condition with the KdV IVP only.
  TheCategory = 2407;
  TheWaveEquation = 20;
  TheWaveForm = 4503;
  KdVInitialCondition = 4302;
  CubicSchrodingerInitialCondition = 4402;
  ResetStandardDefaults();
  EXPECT_EQ(KdVInitialCondition, 4302);
  EXPECT_EQ(CubicSchrodingerInitialCondition, 0);
  TheWaveForm = 4502;
  ResetStandardDefaults();
  EXPECT_EQ(KdVInitialCondition, 0);
  TheWaveEquation = 0;
  TheCategory = 2403;
}

TEST_F(StandardDefaultsTest, OtherCategoriesForgetTheirObjects) {
  TheCategory = 2401;
  TheOriginalCategory = 2401;
  ThePlaneCurve = 2551;
  UserPlaneCurveType = 2544;
  TheSpaceCurve = 2606;
  TheSurface = 1514;
  TheConformalMap = 2904;
  TheFractal = 4806;
  ThePolyhedronName = 3001;
  TheCentralForce = 3301;
  TheLatticeType = 4201;
  gWaveSelectedItemCmdID = 4501;
  SetObjectNamesToZero();
  EXPECT_EQ(ThePlaneCurve, 2551);
  EXPECT_EQ(UserPlaneCurveType, 2544);  // kept with the user's parametric curve
  for (int32_t object : {int32_t(TheSpaceCurve), int32_t(TheSurface), int32_t(TheConformalMap),
                         int32_t(TheFractal), int32_t(ThePolyhedronName), int32_t(TheCentralForce),
                         int32_t(TheLatticeType), gWaveSelectedItemCmdID})
    EXPECT_EQ(object, 0);
  // The projected sphere keeps its space curve; the belt trick brings colour back.
  TheCategory = 2403;
  TheOriginalCategory = 2403;
  TheSurface = 1547;
  TheSpaceCurve = 2601;
  SetObjectNamesToZero();
  EXPECT_EQ(TheSpaceCurve, 2601);
  EXPECT_EQ(ThePlaneCurve, 0);
  TheSurface = 1524;
  DisplayStyle = 2;
  WantsColorView = false;
  SetObjectNamesToZero();
  EXPECT_EQ(DisplayStyle, 1);
  EXPECT_TRUE(WantsColorView);
  EXPECT_EQ(TheSpaceCurve, 0);
}

}  // namespace

namespace {

// The background is the user's choice (View menu, settings files): object
// defaults start with the standard defaults, so a chosen black or custom
// background must outlive them. Only the category switch and the stereo modes
// set it.
TEST_F(StandardDefaultsTest, TheChosenBackgroundSurvives) {
  WantsAnaglyphStereo = false;
  AnaglyphWasLast = false;
  for (const std::int16_t background : {std::int16_t{1}, std::int16_t{3}, std::int16_t{0}}) {
    TheBackground = background;
    ResetStandardDefaults();
    EXPECT_EQ(TheBackground, background);
  }
}

}  // namespace
