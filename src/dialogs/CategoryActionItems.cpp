// The Action items of conformal maps, polyhedra, ODEs, central forces,
// lattice models, waves and fractals.
//
// Seams: the passes of polyhedra, ODEs, central forces,
// lattice models and waves are filled by the Action work of these
// categories; until then they append and set nothing.
#include "dialogs/ActionCategories.h"

#include <cstdio>
#include <string>

#include "complexplane/ComplexPlaneMenus.h"
#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/SmallNumerics.h"
#include "shell/FractalMenus.h"
#include "shell/MenuLayer.h"
#include "toolbox/Str255.h"

void AppendPolyhedraSpecialActions() {}

void EnableDisableAndCheckPolyhedralItems() {}

// ---- Fractals & Chaos -----------------------------------------------------------

std::string HenonPeriodItemText(double ii) {
  char number[16];
  std::snprintf(number, sizeof number, "%2d", static_cast<int>(MyRound(ii)));
  return std::string("Search Orbits of Period = ii =") + number + " below 80";
}

void AppendFractalSpecialActions() {
  using namespace ActionMenuUpdate;
  const int32_t f = TheFractal;
  if (f == kCmdFractalsJuliaSetOfZ2_C) {
    Append(kCmdActionCreateViaOrderedBackwardsIteration, "Create via Ordered Backwards Iteration");
    Append(kCmdActionCreateViaApproximationByCurve, "Create via Approximation by Curve");
    AppendLine();
    Append(kCmdActionNavigateMandelbrotSet, "Navigate Mandelbrot Set");
    Append(kCmdActionShowCInMandelbrotSetWithJuliaSet, "Show C in Mandelbrot Set, with Julia Set");
    Append(kCmdActionSelectCFromMandelbrotSet, "Select C From Mandelbrot Set");
    Append(kCmdActionChooseMorphingLineWithMouse, "Choose Morphing Line With Mouse");
    if (AppendSubmenu(kCmdActionCValue, "C Value") == 0) XAddCValueSubItems(kCmdActionCValue);
    AppendLine();
    Append(kCmdActionIterateZeroForward, "Iterate Zero Forward");
    Append(kCmdActionIterateMousePointForward, "Iterate Mouse Point Forward");
    Append(kCmdActionIterateMousePointBackward, "Iterate Mouse Point Backward");
    AppendLine();
    Append(kCmdActionShowFixedAndPeriodPoints, "Show Fixed [+] and Period 2[o] & 3 Points");
    Append(kCmdActionShowMorePeriodicPoints, "Show More Periodic Points, Period 4 & 5");
    Append(kCmdActionClearBreadCrumbTrails, "Clear Bread Crumb Trails");
  }
  if (f == kCmdFractalsMandelbrotSet) {
    Append(kCmdActionRecenterScreenAtCCIDD, "Recenter Screen at cc + i dd");
    Append(kCmdActionRecenterScreenAtMousePoint, "Recenter Screen at Mouse Point");
    Append(kCmdActionZoomIn, "Zoom In");
    Append(kCmdActionZoomOut, "Zoom Out");
    Append(kCmdActionMultiZoom, "Multi-Zoom");
    if (MandelbrotZoomLevel > 1) Append(kCmdActionInitialZoomLevel, "Initial Zoom Level");
    if (!ChoosingParameterFromMandelbrotSet && !NavigatingMandelbrotSet) {
      if (MandelbrotColorizationWanted)
        Append(kCmdActionSwitchToBlackAndWhite, "Switch To Black and White");
      else
        Append(kCmdActionSwitchToColor, "Switch To Color");
    } else {
      Append(kCmdActionReturnToJuliaSet, "Return To Julia Set");
      Append(kCmdActionSelectParameterForJuliaSet, "Select Parameter For Julia Set");
      Append(kCmdActionChooseMorphingLineWithMouse, "Choose Morphing Line With Mouse");
    }
  }
  if (f == kCmdFractalsKochSnowflake) {
    AppendLine();
    Append(kCmdActionChooseEscherVersion, "Choose Escher Version");
    Append(kCmdActionReturnToSnowflake, "Return To Snowflake");
  }
  if (f == kCmdFractalsHilbertSquareFillCurve) {
    AppendLine();
    Append(kCmdActionEmphasizeLimitPoints, "Emphasize Limit Points, cc=5");
    Append(kCmdActionReturnToHilbertSquareFill, "Return To HilbertSquareFill, cc=0");
  }
  if (f == kCmdFractalsSierpinskiCurve) {
    AppendLine();
    Append(kCmdActionContinueCurveIteration, "Continue Curve Iteration");
  }
  if (f == kCmdFractalsHilbertCubeFillCurve) {
    AppendLine();
    Append(kCmdActionSwitchInitialCurve, "Switch Initial Curve, cc=5");
    Append(kCmdActionReturnToHilbertCubeFill, "Return To HilbertCubeFill, cc=0");
  }
  if (f == kCmdFractalsHenonMap) {
    AppendLine();
    Append(kCmdActionErase, "Erase");
    Append(kCmdActionIterateMousePointForward, "Iterate Mouse Point Forward");
    Append(kCmdActionContinueMousePointForward, "Continue Mouse Point Forward");
    Append(kCmdActionChooseIterationSegmentByMouse, "Choose Iteration Segment By Mouse");
    Append(kCmdActionPickAPeriodicPointByMouse, "Pick a Periodic Point by Mouse");
    AppendLine();
    Append(kCmdActionDo500Iterations, "Do 500 Iterations");
    OSErr err = 0;
    Append(kCmdActionSearchOrbitsOfPeriod_II, MakeStr255(HenonPeriodItemText(II), err));
    Append(kCmdActionContinueCurveIterationCumulative, "Continue Curve Iteration, cumulative");
    Append(kCmdActionContinueCurveIterationIndividual, "Continue Curve Iteration, individual");
    Append(kCmdActionPointCloudIteration, "Point Cloud Iteration");
    Append(kCmdActionUseHitCountColoration, "Use Hit Count Coloration");
  }
  if (f == kCmdFractalsFeigenbaumTree || f == kCmdFractalsUserDefinedFeigenbaumIteration) {
    Append(kCmdActionNext20Iterations, "Next 20 Iterations");
    Append(kCmdActionAfter100IterationsNext20, "After 100 Iterations Next 20");
    AppendLine();
    Append(kCmdActionIterateForwardUseMousePoint, "Iterate Forward: Use Mouse Point");
    Append(kCmdActionIterateForwardUsePrevious, "Iterate Forward: Use Previous aa");
    AppendLine();
    Append(kCmdActionIterationInvariantDensityUseMouse, "Iteration Invariant Density: Use Mouse aa");
    Append(kCmdActionIterationInvariantDensityPrevious, "Iteration Invariant Density: Previous aa");
    Append(kCmdActionDensityFunctionUseMouse, "Density Function: Use Mouse aa");
    Append(kCmdActionDensityFunctionUsePrevious, "Density Function: Use Previous aa");
  }
  if (f == kCmdFractalsDragonCurve) {
    AppendLine();
    Append(kCmdActionShowWithPreviousIteration, "Show With Previous Iteration");
    Append(kCmdActionTilePlaneWithDragonPairs, "Tile Plane With Dragon Pairs");
    Append(kCmdActionTilePlaneWithDragonQuartetts, "Tile Plane With Dragon Quartetts");
  }
  if (f == kCmdFractalsUserDefinedXYIteration) {
    AppendLine();
    Append(kCmdActionErase, "Erase");
    Append(kCmdActionContinueCurveIteration, "Continue Curve Iteration");
    Append(kCmdActionIterateMousePointForward, "Iterate Mouse Point Forward");
    Append(kCmdActionContinueMousePointForward, "Continue Mouse Point Forward");
    Append(kCmdActionChooseIterationSegmentByMouse, "Choose Iteration Segment By Mouse");
    Append(kCmdActionContinueSegmentIteration, "Continue Segment Iteration");
    Append(kCmdActionScaleHalfScale, "Scale = Half Scale");
  }
  if (f == kCmdFractalsWellingIteration) {
    AppendLine();
    Append(kCmdActionErase, "Erase");
    Append(kCmdActionContinueCurveIteration, "Continue Curve Iteration");
    Append(kCmdActionIterateMousePointForward, "Iterate Mouse Point Forward");
    Append(kCmdActionChooseIterationSegmentByMouse, "Choose Iteration Segment By Mouse");
    Append(kCmdActionContinueSegmentIteration, "Continue Segment Iteration");
    Append(kCmdActionScaleHalfScale, "Scale = Half Scale");
    AppendLine();
    Append(kCmdActionNextFractal, "Next Fractal");
    Append(kCmdActionRandomFractal, "Random Fractal");
  }
  if (f != kCmdFractalsHilbertCubeFillCurve && f != kCmdFractalsMandelbrotSet && f != kCmdFractalsHenonMap &&
      f != kCmdFractalsFeigenbaumTree && f != kCmdFractalsUserDefinedFeigenbaumIteration &&
      f != kCmdFractalsUserDefinedXYIteration && f != kCmdFractalsWellingIteration) {
    AppendLine();
    Append(kCmdActionApplyConformalMapZ2, "Apply Conformal Map z*z");
    Append(kCmdActionApplyConformalMapExp, "Apply Conformal Map exp");
    Append(kCmdActionForFractal, "For Fractal t --> z[t]: graph t,Re[z[t]]");
  }
}

void EnableDisableAndCheckFractalItems() {
  XCheckMenuItem(kCmdActionReturnToSnowflake, CC == 1);
  XCheckMenuItem(kCmdActionChooseEscherVersion, CC == 2);
  XCheckMenuItem(kCmdActionReturnToHilbertSquareFill, CC == 0);
  XCheckMenuItem(kCmdActionEmphasizeLimitPoints, CC == 5);
  XCheckMenuItem(kCmdActionReturnToHilbertCubeFill, CC == 0);
  XCheckMenuItem(kCmdActionSwitchInitialCurve, CC == 5);
  if (TheFractal == kCmdFractalsJuliaSetOfZ2_C) {
    XCheckMenuItem(kCmdActionCreateViaOrderedBackwardsIteration, JuliaApproximationType);
    XCheckMenuItem(kCmdActionCreateViaApproximationByCurve, !JuliaApproximationType);
    XCheckMenuItem(kCmdActionShowFixedAndPeriodPoints, WantsToSeeFixedPointsAndPeriod2And3Points);
    XCheckMenuItem(kCmdActionShowMorePeriodicPoints, WantsToSeeMorePeriodicPoints);
  }
  if (TheFractal == kCmdFractalsHenonMap || TheFractal == kCmdFractalsUserDefinedXYIteration ||
      TheFractal == kCmdFractalsWellingIteration)
    XCheckMenuItem(kCmdActionUseHitCountColoration, UseHitCountColor);
}

// ---- Conformal Maps ---------------------------------------------------------------

namespace {
bool AnEllipticMap() {
  return TheConformalMap == JacobiSnMap || TheConformalMap == EllipticFcnMap;
}
}  // namespace

void AppendConformalMapSpecialActions() {
  using namespace ActionMenuUpdate;
  Append(kCmdActionShowImageOnComplexPlane, "Show Image On Complex Plane");
  Append(kCmdActionShowImageOnRiemannSphere, "Show Image On Riemann Sphere");
  AppendLine();
  Append(kCmdActionChooseLineByMouse, "Choose Line By Mouse");
  Append(kCmdActionChooseIntervalByMouse, "Choose Interval By Mouse");
  Append(kCmdActionChooseCircleByMouse, "Choose Circle By Mouse");
  Append(kCmdActionEraseAboveExtras, "Erase Above Extras");
  if (!WantsImageOnRiemannSphere)
    Append(kCmdActionShowDerivativeAtMousePoint, "Show Derivative At Mouse Point");
  else
    AppendLine();
  AppendLine();
}

void AppendConformalMapGridChoices() {
  using namespace ActionMenuUpdate;
  if (!AnEllipticMap()) {
    Append(kCmdActionCartesianGrid, "Cartesian Grid");
    Append(kCmdActionPolarGrid, "Polar Grid");
    Append(kCmdActionPolarConformalGrid, "Polar Conformal Grid");
    AppendLine();
    Append(kCmdActionCartesianMorphing, "Cartesian Morphing");
    Append(kCmdActionPolarMorphing, "Polar Morphing");
    AppendLine();
  } else {
    Append(kCmdActionShowEllipticFunctionValues, "Show Elliptic Function Values");
    Append(kCmdActionShowInverseFunction, "Show Inverse Function");
    AppendLine();
  }
  Append(kCmdActionColorCodeGridlines, "Color Code Gridlines");
  WantsPreImageOnly = false;
  Append(kCmdActionOnlyShowPreimage, "Only Show Preimage");
  AppendLine();
  Append(kCmdActionExplainStereographicProjection, "Explain Stereographic Projection");
}

void EnableDisableAndCheckConformalMapItems() {
  XCheckMenuItem(kCmdActionShowImageOnComplexPlane, !WantsImageOnRiemannSphere);
  XCheckMenuItem(kCmdActionShowImageOnRiemannSphere, WantsImageOnRiemannSphere);
  if (AnEllipticMap()) {
    XCheckMenuItem(kCmdActionShowEllipticFunctionValues, !WantsInverseEllipticFunctions);
    XCheckMenuItem(kCmdActionShowInverseFunction, WantsInverseEllipticFunctions);
    if (WantsInverseEllipticFunctions)
      for (int32_t id : {kCmdActionShowImageOnRiemannSphere, kCmdActionChooseLineByMouse,
                         kCmdActionChooseIntervalByMouse, kCmdActionChooseCircleByMouse, kCmdActionEraseAboveExtras,
                         kCmdActionShowDerivativeAtMousePoint})
        XDisableMenuItem(id);
    if (WantsImageOnRiemannSphere) XDisableMenuItem(kCmdActionShowInverseFunction);
  } else {
    XCheckMenuItem(kCmdActionCartesianGrid, PreImageGridType == 10);
    XCheckMenuItem(kCmdActionPolarGrid, PreImageGridType == 20);
    XCheckMenuItem(kCmdActionPolarConformalGrid, PreImageGridType == 30);
    XCheckMenuItem(kCmdActionCartesianMorphing, InterpolationType == 1);
    XCheckMenuItem(kCmdActionPolarMorphing, InterpolationType == 2);
  }
  XCheckMenuItem(kCmdActionColorCodeGridlines, ColorCodeGridLines);
  XCheckMenuItem(kCmdActionExplainStereographicProjection, WantsStereographicProjection);
}
