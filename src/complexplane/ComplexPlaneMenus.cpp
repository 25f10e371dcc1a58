// Menu handlers and object defaults of the Conformal Maps and Fractals & Chaos categories.
#include "complexplane/ComplexPlaneMenus.h"

#include <algorithm>
#include <cmath>

#include "dialogs/UserIterationMap.h"
#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/RandomNumbers.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/ObjectDefaults.h"
#include "shell/StandardDefaults.h"

void DoConformalMapMenu2(int32_t, const Str255&) {
  // Seam: filled by the conformal-maps and fractals subsystem.
}

void DoPrecomposeMenu2(int32_t) {
  // Seam: filled by the conformal-maps and fractals subsystem.
}

void DoPostcomposeMenu2(int32_t) {
  // Seam: filled by the conformal-maps and fractals subsystem.
}

void SetConformalMapDefaults(int32_t, const Str255&) {
  // Seam: filled by the conformal-maps and fractals subsystem.
}

// ---------------------------------------------------------------------------
// Fractals & Chaos

namespace {

// The fractals draw no generalized cycloids or wave fronts.
void FractalMenuFlags() {
  CantDoGeneralizedCycloids = true;
  CantDoWaveFronts = true;
}

void CentreFractalViewOnRanges() {
  XCenter = (XMin + XMax) * 0.5;
  YCenter = (YMin + YMax) * 0.5;
}

// The start every fractal shares: the standard defaults, the view from
// (0, 0, 10) in orthographic projection at 64 pixels per unit, centred on
// the plane ranges.
void FractalBoilerPlate() {
  ResetStandardDefaults();
  MessageControl = true;
  DrawingMicrosecondDelay = 500000;
  LookTowardsOriginFrom(0, 0, 10);
  NewFocalLength(10);
  TheProjection = Orthographic;
  VisibleAxes = true;
  AnObjectExists = true;
  Graphic_Scale = 64;
  CentreFractalViewOnRanges();
  TheObjectIsUndeformable = false;
  Choose012 = 0;
}

void FractalPlaneRanges() {
  XMin = -1.8;
  XMax = 1.8;
  YMin = -1.1;
  YMax = 1.1;
}

// The formula texts are fixed and compile.
void CompileUserIterationFormula(ExpTree& tree, Str255& text, const Str255& formula) {
  text = formula;
  std::int16_t errorPosition = 0;
  Str255 errorMessage;
  CreateRealExpTreeFromString(tree, text.View(), errorPosition, errorMessage);
}

// The first Welling points: the same on every run, in [-2, 2] x [-2, 2].
void PlaceWellingPoints() {
  NumberOfWellingPoints = std::clamp<std::int32_t>(MyRound(II), 1, 20);
  Manually_Initialize_Seeds(1234, 5678);
  for (int i = 1; i <= 25; ++i) UniformRandomReal();
  for (std::int32_t i = 1; i <= NumberOfWellingPoints; ++i) {
    WellingPoints[i].X = 4 * UniformRandomReal() - 2;
    WellingPoints[i].Y = 4 * UniformRandomReal() - 2;
  }
}

void SnowflakeDefaults() {
  FractalBoilerPlate();
  FractalMenuFlags();
  TheObjectIsUndeformable = false;
  VisibleAxes = false;
  TheBackground = BlackBackground;
  SetScaling(3.25);
  AA = 1.0 / 3.0;
  BB = 0.5;
  CC = 1.0;
  EE = 5.0;
  AA0 = 0.25;
  AA1 = 0.5;
  BB0 = 0.0;
  BB1 = 1.0471975511966;
  CC0 = 1.0;
  CC1 = 1.0;
  EE0 = 6.0;
  EE1 = 6.0;
  TheFractal = kCmdFractalsKochSnowflake;
}

void SquareFillDefaults() {
  FractalBoilerPlate();
  FractalMenuFlags();
  TheObjectIsUndeformable = false;
  VisibleAxes = false;
  TheBackground = BlackBackground;
  SetScaling(1.8);
  AA = 0.5;
  CC = 0.0;
  EE = 6.0;
  AA0 = 0.25;
  AA1 = 0.5;
  EE0 = 6.0;
  EE1 = 6.0;
  TheFractal = kCmdFractalsHilbertSquareFillCurve;
}

void SierpinskiDefaults() {
  FractalBoilerPlate();
  FractalMenuFlags();
  TheObjectIsUndeformable = false;
  VisibleAxes = false;
  TheBackground = BlackBackground;
  SetScaling(2.0);
  AA = 0.5;
  BB = 0.5;
  EE = 7.0;
  AA0 = 0.5;
  AA1 = 0.5;
  BB0 = 1.0 / 3.0;
  BB1 = 0.5;
  EE0 = 7.0;
  EE1 = 7.0;
  TheFractal = kCmdFractalsSierpinskiCurve;
}

void CubeFillDefaults() {
  ResetStandardDefaults();
  DrawingMicrosecondDelay = 1000000;
  LookTowardsOriginFrom(10, -30, 10);
  MySurfaceIsValid = false;
  MyCurveIsValid = false;
  ImplicitSpaceCurveIsValid = false;
  WantsTwoSidedColoring = false;
  FractalMenuFlags();
  TheObjectIsUndeformable = true;
  VisibleAxes = false;
  WantsAnaglyphStereo = true;
  EyeSeparation = 3.0;
  TheBackground = BlackBackground;
  SetScaling(1.4);
  AA = 0.125;
  BB = 0.25;
  EE = 3.0;
  AnObjectExists = true;
  TheFractal = kCmdFractalsHilbertCubeFillCurve;
}

void DragonDefaults() {
  FractalBoilerPlate();
  FractalMenuFlags();
  TheObjectIsUndeformable = false;
  VisibleAxes = false;
  SetScaling(2.2);
  OX = static_cast<std::int16_t>(MyRound(0.6 * ScreenWidth));
  AA_String = "0.48";
  BB_String = "2";
  EE_String = "11";
  AdjustParametersToExpressions();
  AA0_String = "0";
  BB0_String = "2";
  EE0_String = "12";
  AA1_String = "0.5";
  BB1_String = "2";
  EE1_String = "11";
  AdjustMorphingParametersToTheirExpressions();
  TheBackground = BlackBackground;
  TheFractal = kCmdFractalsDragonCurve;
}

void JuliaSetDefaults() {
  FractalBoilerPlate();
  SavedOX = OX;
  SavedOY = OY;
  TheObjectIsUndeformable = false;
  WantsRealTimeAnimation = false;
  ChoosingParameterFromMandelbrotSet = false;
  JustLookingAtC = false;
  WantsToSeeFixedPointsAndPeriod2And3Points = true;
  WantsToSeeMorePeriodicPoints = false;
  VisibleAxes = true;
  MorphingStripLength = 12;
  SetScaling(1.2);
  SavedJuliaGraphicScale = 156;
  TheBackground = BlackBackground;
  TheJuliaType = 11;
  JuliaApproximationType = true;
  UResolution = 61;
  VResolution = 61;
  AA_String = "pi/3";
  CC_String = "0.1154";
  DD_String = "0.6538";
  EE_String = "1.0";
  FF_String = "5000";
  GG_String = "30";
  AdjustParametersToExpressions();
  BBB = complex{1 + 0.25 * std::cos(AA), 0.25 * std::sin(AA)};
  BB_String = "1";  // BB keeps its value until the next recomputation
  CC0_String = "0.6591";
  DD0_String = "0.1100";
  CC1_String = "0.8409";
  DD1_String = "0.0814";
  EE0_String = "25";
  FF0_String = "5000";
  GG0_String = "20";
  EE1_String = "25";
  FF1_String = "5000";
  GG1_String = "20";
  AdjustMorphingParametersToTheirExpressions();
  MandelbrotSetIsSaved = false;
  MandelbrotZoomLevel = 1;
  MandelbrotScreenCenterPoint2D = Point2D{1.0, 0.0};
  TheFractal = kCmdFractalsJuliaSetOfZ2_C;
}

void MandelbrotDefaults() {
  FractalBoilerPlate();
  FractalMenuFlags();
  TheObjectIsUndeformable = false;
  MandelbrotSetIsSaved = false;
  MandelbrotGraphicsScale = 220;
  SavedJuliaGraphicScale = 156;
  VisibleAxes = true;
  MandelbrotZoomLevel = 1;
  MorphingStripLength = 12;
  MandelbrotColorizationWanted = true;
  MandelbrotScreenCenterPoint2D = Point2D{1.0, 0.0};
  AA_String = "0.667";
  BB_String = "5";
  CC_String = "0.1674344";
  DD_String = "1.0412583";
  FF_String = "150";
  GG_String = "1";
  AdjustParametersToExpressions();
  TheBackground = WhiteBackground;
  TheFractal = kCmdFractalsMandelbrotSet;
}

void HenonDefaults() {
  FractalBoilerPlate();
  SetScaling(2.05);
  CentreFractalViewOnRanges();
  FractalMenuFlags();
  TheObjectIsUndeformable = false;
  VisibleAxes = true;
  TResolution = 128;
  FractalPlaneRanges();
  AA_String = "1.4";
  BB_String = "0.3";
  CC_String = "1.0";
  DD_String = "1.0";
  EE_String = "3000";
  FF_String = "20";
  GG_String = "32";
  HH_String = "0.0001";
  II_String = "6";
  AA0_String = "1.3";
  BB0_String = "0.3";
  CC0_String = "1.0";
  DD0_String = "1.0";
  EE0_String = "3000";
  FF0_String = "20";
  AA1_String = "1.5";
  BB1_String = "0.3";
  CC1_String = "1.0";
  DD1_String = "1.0";
  EE1_String = "3000";
  FF1_String = "20";
  GG0_String = "32";
  GG1_String = "32";
  II0_String = "6";
  II1_String = "6";
  AdjustParametersToExpressions();
  AdjustMorphingParametersToTheirExpressions();
  TheBackground = BlackBackground;
  TheFractal = kCmdFractalsHenonMap;
}

void FeigenbaumDefaults() {
  FractalBoilerPlate();
  SetScaling(3.3);
  FractalMenuFlags();
  TheObjectIsUndeformable = false;
  VisibleAxes = true;
  TResolution = 1024;
  BB_String = "0.25";
  CC_String = "1.0";
  DD_String = "0.0002";
  EE_String = "319";
  FF_String = "160";
  GG_String = "1.0";
  HH_String = "1.0";
  AdjustParametersToExpressions();
  ActionChoice4Animation = 0;
  TheBackground = BlackBackground;
  TheFractal = kCmdFractalsFeigenbaumTree;
}

// Reselecting the current Welling iteration keeps the view and the points;
// the texts and ranges return to their defaults.
void WellingDefaults() {
  const bool firstSelection = TheFractal != kCmdFractalsWellingIteration;
  if (firstSelection) FractalBoilerPlate();
  SetScaling(1.0);
  FractalMenuFlags();
  TheObjectIsUndeformable = false;
  VisibleAxes = true;
  TResolution = 150;
  NumPointsInCloud = 9000000;
  FractalPlaneRanges();
  CentreFractalViewOnRanges();
  AA_String = "1.0";
  BB_String = "1.0";
  CC_String = "0.5";
  DD_String = "0.5";
  EE_String = "100";
  FF_String = "16";
  GG_String = "0";
  HH_String = "0";
  II_String = "5";
  AA0_String = AA_String;
  AA1_String = AA_String;
  for (Str255* text : {&BB0_String, &BB1_String, &DD0_String, &DD1_String, &EE0_String, &EE1_String, &FF0_String,
                       &FF1_String, &HH0_String, &HH1_String})
    *text = "0";
  CC0_String = "0.0";
  CC1_String = "0.0";
  AdjustParametersToExpressions();
  AdjustMorphingParametersToTheirExpressions();
  if (firstSelection) PlaceWellingPoints();
  TheFractal = kCmdFractalsWellingIteration;
  TheBackground = BlackBackground;
}

// Reselecting the current user iteration only opens its dialog again.
void UserXYIterationDefaults() {
  if (TheFractal != kCmdFractalsUserDefinedXYIteration) {
    FractalBoilerPlate();
    TheFractal = kCmdFractalsUserDefinedXYIteration;
    CompileUserIterationFormula(gExpRealUser1, UserXString, "x*cos(aa) - (y - exp(bb)*x*abs(x))*sin(aa)");
    CompileUserIterationFormula(gExpRealUser2, UserYString, "x*sin(aa) + (y - exp(bb)*x*abs(x))*cos(aa)");
    SetScaling(2.3);
    CentreFractalViewOnRanges();
    FractalMenuFlags();
    TheObjectIsUndeformable = false;
    VisibleAxes = true;
    TResolution = 150;
    FractalPlaneRanges();
    AA_String = "1.3283";
    BB_String = "0";
    CC_String = "0.0";
    DD_String = "1.0";
    EE_String = "2000";
    FF_String = "16";
    II_String = "0";
    HH_String = "1";
    AA0_String = AA_String;
    AA1_String = AA_String;
    BB0_String = "0";
    BB1_String = "-3";
    CC0_String = "0.0";
    CC1_String = "0.0";
    DD0_String = "1.0";
    DD1_String = "1.0";
    EE0_String = "500";
    EE1_String = "500";
    FF0_String = "16";
    FF1_String = "16";
    HH0_String = "1";
    HH1_String = "1";
    AdjustParametersToExpressions();
    AdjustMorphingParametersToTheirExpressions();
    TheBackground = BlackBackground;
  }
  SetUserIterationMap();
}

void UserFeigenbaumIterationDefaults() {
  if (TheFractal != kCmdFractalsUserDefinedFeigenbaumIteration) {
    FractalBoilerPlate();
    SetScaling(3.5);
    TheFractal = kCmdFractalsUserDefinedFeigenbaumIteration;
    CompileUserIterationFormula(gExpRealUser1, UserXString, "aa");
    CompileUserIterationFormula(gExpRealUser2, UserYString, "y - ((y*y - 3)^2 + 3*aa)/(4*y^3 - 12*y)");
    SetScaling(0.3);
    CentreFractalViewOnRanges();
    FractalMenuFlags();
    TheObjectIsUndeformable = false;
    VisibleAxes = true;
    TResolution = 1024;
    AA_String = "0.9";
    BB_String = "0.1";
    CC_String = "12.0";
    DD_String = "0.0002";
    EE_String = "198";
    FF_String = "22";
    GG_String = "12";
    HH_String = "1.0";
    II_String = "0.5";
    AA0_String = BB_String;
    AA1_String = CC_String;
    BB0_String = BB_String;
    BB1_String = BB0_String;
    AdjustParametersToExpressions();
    AdjustMorphingParametersToTheirExpressions();
    ActionChoice4Animation = 0;
    TheBackground = BlackBackground;
  }
  SetUserIterationMap();
}

}  // namespace

void DoFractalMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  SetDefaults2(theItemCmdID, theItemName);
  // The user iterations are drawn from their dialog.
  if (theItemCmdID != kCmdFractalsUserDefinedXYIteration &&
      theItemCmdID != kCmdFractalsUserDefinedFeigenbaumIteration)
    DrawSelectedObject();
}

void SetFractalDefaults(int32_t theItemCmdID, const Str255& theItemName) {
  GraphicsWindowTitle = theItemName;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
  if (theItemCmdID == kCmdFractalsKochSnowflake)
    SnowflakeDefaults();
  else if (theItemCmdID == kCmdFractalsHilbertSquareFillCurve)
    SquareFillDefaults();
  else if (theItemCmdID == kCmdFractalsSierpinskiCurve)
    SierpinskiDefaults();
  else if (theItemCmdID == kCmdFractalsHilbertCubeFillCurve)
    CubeFillDefaults();
  else if (theItemCmdID == kCmdFractalsDragonCurve)
    DragonDefaults();
  else if (theItemCmdID == kCmdFractalsJuliaSetOfZ2_C)
    JuliaSetDefaults();
  else if (theItemCmdID == kCmdFractalsMandelbrotSet)
    MandelbrotDefaults();
  else if (theItemCmdID == kCmdFractalsHenonMap)
    HenonDefaults();
  else if (theItemCmdID == kCmdFractalsFeigenbaumTree)
    FeigenbaumDefaults();
  else if (theItemCmdID == kCmdFractalsWellingIteration)
    WellingDefaults();
  else if (theItemCmdID == kCmdFractalsUserDefinedXYIteration)
    UserXYIterationDefaults();
  else if (theItemCmdID == kCmdFractalsUserDefinedFeigenbaumIteration)
    UserFeigenbaumIterationDefaults();
}

void DoCValueMenu2(int32_t) {}
