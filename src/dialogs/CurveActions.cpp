// The Action items and commands of plane and space curves, and Create.
//
// Seams: Create and the curve commands are filled by the curve Action work;
// until then they do nothing.
#include "dialogs/ActionCategories.h"
#include <initializer_list>

#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/CategoryPredicates.h"
#include "shell/CurveAndConformalMapMenus.h"
#include "shell/MenuLayer.h"
#include "shell/SurfacesMenu.h"

using ActionMenuUpdate::Append;
using ActionMenuUpdate::AppendLine;
using ActionMenuUpdate::AppendSubmenu;

void DoCreateItem() {}
void DoPlaneCurveActionMenuItems(int32_t) {}

// ---- Plane curves ---------------------------------------------------------------

void AppendPlaneCurveSpecialActions() {
  if (PlaneCurveHasAGoodGraph()) {
    Append(kCmdActionShowPlanarCurveAsGraph, "Show Planar Curve as Graph");
    AppendLine();
  }
  Append(kCmdActionSlowMotionDrawing, "Slow Motion Drawing, see Set Timings...");
  // The folium and the conic sections have no arclength parameter here, and
  // neither has an implicit curve.
  if (ThePlaneCurve != 2536 && ThePlaneCurve != 2505 && ThePlaneCurveType != ImplicitPlaneCurveType)
    Append(kCmdActionParametrizeByArclength, "Parametrize By Arclength");
  Append(kCmdActionDoGearWheelDemo, "Do Gear-Wheel Demo");
  AppendLine();
  if (ThePlaneCurveType == ImplicitPlaneCurveType) {
    Append(kCmdActionOsculatingCirclesToImplicitCurve, "Osculating Circles to Implicit Curve");
    Append(kCmdActionOsculatingCirclesAtMousePoint, "Osculating Circles at Mouse Point");
  }
  if (!CantDoWaveFronts) Append(kCmdActionShowParallelCurves, "Show Parallel Curves");
  if (!CantDoGeneralizedCycloids && !MyCurveHasACusp)
    Append(kCmdActionShowGeneralizedCycloids, "Show Generalized Cycloids");
  if (!CantDoGeneralizedCycloids) {
    Append(kCmdActionShowOsculatingCircles, "Show Osculating Circles");
    Append(kCmdActionShowOsculatingCirclesWithNormals, "Show Osculating Circles With Normals");
    // The Kepler orbit and the clothoid.
    if (ThePlaneCurve != 2506 && ThePlaneCurve != 2518)
      Append(kCmdActionAddCausticsFromRotatedNormals, "Add Caustics from Rotated Normals");
  }
  // Cardioid, limacon, astroid and deltoid.
  if (PlaneCurveHasAGoodGraph() || (ThePlaneCurve >= 2524 && ThePlaneCurve <= 2527))
    Append(kCmdActionProjectToX_Y_Axes, "Project Curve to x-y-Axes");

  // The parametric curves other than the conic sections and the Kepler orbit.
  if (ThePlaneCurveType == ParametricPlaneCurveType && ThePlaneCurve != 2505 && ThePlaneCurve != 2506) {
    AppendLine();
    Append(kCmdActionShowTangentsAndNormals, "Show Tangents and Normals");
    // The two cubics with a group law get their demonstrations instead.
    if (ThePlaneCurve != 2532 && ThePlaneCurve != 2533) {
      Append(kCmdActionShowInvolutes, "Show Involutes");
      Append(kCmdActionShowInvolutesWithOsculatingCircles, "Show Involutes With Osculating Circles");
      if (ThePlaneCurve == 2501) Append(kCmdActionArchimedesAngleTrisection, "Archimedes Angle Trisection");
      if (ThePlaneCurve == 2514)
        Append(kCmdActionSwitchBetweenStrophoid, "Switch between Strophoid [bb=1] and Cissoid [bb=0]");
    }
    if (ThePlaneCurve == 2532) {
      if (WantsFirstDemo)
        Append(kCmdActionSwitchToConcurrentCreateDemo, "Switch to Concurrent Create-Demo");
      else
        Append(kCmdActionSwitchToColinearCreateDemo, "Switch to Colinear Create-Demo");
    }
    if (ThePlaneCurve == 2533) Append(kCmdActionShowAdditionDemo, "Show Addition Demo");
  }
  AppendLine();
  if (ThePlaneCurve == 2503) Append(kCmdActionShowNormalsThroughMousePoint, "Show Normals Through Mouse Point");
  if (ThePlaneCurve == 2506)
    Append(kCmdActionShowDerivationOfInverseSquareLaw, "Show Derivation of Inverse Square Law");
}

void AppendPlaneCurveChoices() { ActionMenuUpdate::AppendWithKeyEq(kCmdActionErase, "Erase", 'E', kNoModifiers); }

void EnableDisableAndCheckPlaneCurveItems() {
  // The clothoid and the user curve given by its curvature.
  if (ThePlaneCurve == 2518 || ThePlaneCurve == 2548) XSetMenuEnable(kCmdActionParametrizeByArclength, false);
  if (ThePlaneCurveType == ImplicitPlaneCurveType) XSetMenuEnable(kCmdActionDoGearWheelDemo, false);
  // Space curve 2631 shows the plane curve as a graph; the constructions
  // in the plane do not apply to it then.
  const bool shownAsGraph = TheSpaceCurve == 2631;
  XCheckMenuItem(kCmdActionShowPlanarCurveAsGraph, shownAsGraph);
  for (int32_t id : {kCmdActionShowParallelCurves, kCmdActionShowGeneralizedCycloids, kCmdActionShowOsculatingCircles,
                     kCmdActionShowOsculatingCirclesWithNormals, kCmdActionAddCausticsFromRotatedNormals,
                     kCmdActionShowTangentsAndNormals, kCmdActionProjectToX_Y_Axes, kCmdActionShowInvolutes,
                     kCmdActionShowInvolutesWithOsculatingCircles})
    XSetMenuEnable(id, !shownAsGraph);
  XCheckMenuItem(kCmdActionSlowMotionDrawing, WantsSlowMotionRendering);
  if (ThePlaneCurve != 2536) XCheckMenuItem(kCmdActionParametrizeByArclength, WantsParametrizationByArclength);
  XCheckMenuItem(kCmdActionAddCausticsFromRotatedNormals, WantsCaustics);
}

// ---- Space curves ---------------------------------------------------------------

namespace {

void AppendThickOrThin() {
  if (WantsThinDrawing)
    Append(kCmdActionShowAsThickCurve, "Show As Thick Curve");
  else
    Append(kCmdActionShowAsThinCurve, "Show As Thin Curve");
}

void AppendHideOrShow(int32_t id, bool shown, const Str255& hideText, const Str255& showText) {
  if (shown)
    Append(id, hideText);
  else
    Append(id, showText);
}

bool IsOneOf(int16_t value, std::initializer_list<int16_t> values) {
  for (int16_t v : values)
    if (value == v) return true;
  return false;
}

// The display block: curve, tube, strips or developable, the decorations of
// single curves, the frames and the mechanics of a curve.
void AppendSpaceCurveDisplayBlock() {
  AppendLine();
  Append(kCmdActionShowAsCurve, "Show As Curve");
  AppendThickOrThin();
  Append(kCmdActionShowAsTube, "Show As Tube");
  if (WantsTubeDisplay) Append(kCmdActionOmitUGridlines, "Omit u-gridlines");
  Append(kCmdActionShowAsPairOfStrips, "Show As Pair Of Strips");
  Append(kCmdActionShowTangentDevelopable, "Show Tangent Developable");
  if (AppendSubmenu(kCmdActionSurfaceColoration, "Surface Coloration") == 0)
    XAddSurfaceColorationSubItems(kCmdActionSurfaceColoration);
  if (TheSpaceCurve == 2602)
    AppendHideOrShow(kCmdActionShowHideDottedTorus, WantsToSeeTorus, "Hide Dotted Torus", "Show Dotted Torus");
  if (TheSpaceCurve == 2632)
    AppendHideOrShow(kCmdActionShowHideDottedTorus, WantsToSeeTorus, "Hide Dotted Cylinder", "Show Dotted Cylinder");
  if (TheSpaceCurve == 2633)
    AppendHideOrShow(kCmdActionShowHideDottedTorus, WantsToSeeTorus, "Hide Dotted Torus, Ellipsoid or Cylinder",
                     "Show Dotted Torus, Ellipsoid or Cylinder");
  if (TheSpaceCurve == 2603)
    AppendHideOrShow(kCmdActionShowHideDottedSurface, WantsToSeeGenusTwoSurface, "Hide Dotted Surface",
                     "Show Dotted Surface");
  if (IsOneOf(TheSpaceCurve, {2606, 2607, 2609, 2619})) {
    if (WantsSatelliteKnot)
      Append(kCmdActionRemoveSatelliteKnot, "Remove Satellite Knot");
    else
      Append(kCmdActionAddSatelliteKnot, "Add Satellite Knot");
  }
  if (IsOneOf(TheSpaceCurve, {2612, 2613, 2634}) && !WantsTangentDevelopableDisplay && !WantsTubeDisplay) {
    if (WantsSymmetryElements)
      Append(kCmdActionRemoveSymmetryElements, "Remove Symmetry Elements");
    else
      Append(kCmdActionAddSymmetryElements, "Add Symmetry Elements");
  }
  if (TheSpaceCurve == 2612 && AppendSubmenu(kCmdActionOtherClosedCurves, "Other Closed Curves") == 0) {
    XAddClosedCurvesSubItems(kCmdActionOtherClosedCurves);
    XSetMenuEnable(kCmdClosedCurvesReflectionSymmetry, false);
    XSetMenuEnable(kCmdClosedCurvesNormalLineSymmetry, false);
  }
  if (TheSpaceCurve == 2613 && AppendSubmenu(kCmdActionClosedTorsionCurves, "Other Closed Curves") == 0) {
    XAddClosedTorsionCurvesSubItems(kCmdActionClosedTorsionCurves);
    XSetMenuEnable(kCmdClosedTorsionCurves3FoldSymmetry, false);
    XSetMenuEnable(kCmdClosedTorsionCurves4FoldSymmetry, false);
    XSetMenuEnable(kCmdClosedTorsionCurves5FoldSymmetry, false);
  }
  AppendLine();
  Append(kCmdActionAnimationsCanBeSavedWhenRunAsMovie, "Animations: Can be Saved when Run as Movie");
  Append(kCmdActionClickToRunNextAnimationAsMovie, "Click to run next Animation as Movie");
  AppendLine();
  if (TheSpaceCurve == 2622)
    Append(kCmdActionShowRepereMobileAndODE, "Show Rep\x8F" "re Mobile and ODE");
  else if (WantsAndHasParallelFrame && (TheSpaceCurve == 2632 || TheSpaceCurve == 2633))
    Append(kCmdActionShowSurfaceAdaptedRepereMobile, "Show Surface Adapted Rep\x8F" "re Mobile");
  else if (WantsAndHasParallelFrame)
    Append(kCmdActionShowParallelFrameAndCurvatureVector, "Show Parallel Frame and Curvature Vector");
  else
    Append(kCmdActionShowRepereMobile, "Show Rep\x8F" "re Mobile");
  Append(kCmdActionShowProjectionOnOsculatingPlane, "Show Projection On Osculating Plane");
  Append(kCmdActionShowProjectionOnNormalPlane, "Show Projection On Normal Plane");
  Append(kCmdActionShowProjectionOnRectifyingPlane, "Show Projection On Rectifying Plane");
  Append(kCmdActionShowAllThreeProjections, "Show All Three Projections");
  if (TheSpaceCurve == 2620) Append(kCmdActionShowRollingCircle, "Show Rolling Circle");
  Append(kCmdActionShowOsculatingCirclesEvolute, "Show Osculating Circles & Evolute");
  if (TheSpaceCurveIsSpherical()) Append(kCmdActionShowSphericalNormals, "Show Spherical Normals");
  if (TheSpaceCurve == 2619) {
    AppendLine();
    Append(kCmdActionShowSphericalEllipseDemo, "Show Spherical Ellipse Demo");
  }
  if (TheSpaceCurve == 2635) {
    AppendLine();
    Append(kCmdActionShowSphericalLemniscateConstruction, "Show Spherical Lemniscate Construction");
  }
  AppendLine();
  Append(kCmdActionUseCurveAsHodograph, "Use Curve As Hodograph");
  if (TheSpaceCurve == 2634) return;
  Append(kCmdActionUseCurveAsAngularVelocityOmega, "Use Curve As Angular Velocity Omega");
  if (TheSpaceCurve == 2622)
    Append(kCmdActionDoPoinsotConstructionFromPolhode, "Do Poinsot Construction From Polhode");
  else
    Append(kCmdActionUseCurveAsFrameComponentsOfOmega, "Use Curve As Frame Components Of Omega");
  if (!IsOneOf(TheSpaceCurve, {2603, 2604, 2622, 2632, 2633}))
    Append(kCmdActionShowFrenetIntegration, "Show Frenet Integration");
}

}  // namespace

void AppendSpaceCurveSpecialActions() {
  Append(kCmdActionVisualizationChoices, "Visualization Choices:");
  AppendLine();
  Append(kCmdActionSlowMotionDrawing, "Slow Motion Drawing, see Set Timings...");
  const bool braids = TheSpaceCurve == 2624;
  if (braids) {
    AppendThickOrThin();
    Append(kCmdActionShowNextBraid, "Show Next Braid");
    Append(kCmdActionShowPreviousBraid, "Show Previous Braid");
    Append(kCmdActionChooseFromKnots1_45, "Choose From Knots 1 .. 45");
    Append(kCmdActionChooseFromKnots46_90, "Choose From Knots 46 .. 90");
    if (WantsPlanarBraid)
      Append(kCmdActionSwitchToCylinderBraids, "Switch To Cylinder Braids");
    else
      Append(kCmdActionSwitchToPlanarBraids, "Switch To Planar Braids");
  }
  if (!braids && TheSpaceCurveType != ImplicitSpaceCurveType && TheSpaceCurve != 2634)
    Append(kCmdActionParametrizeByArclength, "Parametrize By Arclength");
  if (!braids && TheSpaceCurveType != ImplicitSpaceCurveType) {
    AppendLine();
    Append(kCmdActionFrenetFrame, "Frenet Frame");
    // Constant curvature on a cylinder and on a torus carry a frame adapted
    // to their surface instead of the parallel frame.
    const bool onASurface = TheSpaceCurve == 2632 || TheSpaceCurve == 2633;
    if (!onASurface) Append(kCmdActionParallelFrame, "Parallel Frame");
    if (onASurface) Append(kCmdActionSurfaceAdaptedFrame, "Surface Adapted Frame");
    if (TheSpaceCurve == 2633) {
      if (WantsCurveReflectionSymmetric)
        Append(kCmdActionSwitchToNormalRotationSymmetry, "Switch To Normal Rotation Symmetry");
      else
        Append(kCmdActionSwitchToReflectionSymmetry, "Switch To Reflection Symmetry");
      Append(kCmdActionSwitchAroundTorusEllipsoidCylinder, "Switch Around: Torus To Ellipsoid To Cylinder");
    }
  }
  if (TheSpaceCurve == 2634) Append(kCmdActionSwitchToNextBrannicExample, "Switch to Next Example, Back: SHIFT");
  if (TheSpaceCurve == 2615) Append(kCmdActionEmphasizeIntersectionPiece, "Emphasize Intersection Piece");
  if (TheSpaceCurve == 2629)
    Append(kCmdActionDrawWithIntersectingSurfacesDotted, "Draw With Intersecting Surfaces, Dotted");
  // Braids are parametric curves of a type of their own; they get the
  // display block too.
  if ((TheSpaceCurveType == ParametricSpaceCurveType || TheSpaceCurveType == BraidType) && !WantsHopfFibration)
    AppendSpaceCurveDisplayBlock();
}

void AppendSpaceCurveChoices() {}

void EnableDisableAndCheckSpaceCurveItems() {
  for (int32_t id : {kCmdActionAnimationsCanBeSavedWhenRunAsMovie, kCmdActionVisualizationChoices,
                     kCmdActionChooseFromKnots1_45, kCmdActionChooseFromKnots46_90})
    XSetMenuEnable(id, false);
  // The Lissajous curve.
  if (TheSpaceCurve == 2611)
    for (int32_t id : {kCmdActionUseCurveAsAngularVelocityOmega, kCmdActionUseCurveAsFrameComponentsOfOmega,
                       kCmdActionShowFrenetIntegration})
      XSetMenuEnable(id, false);
  if (IsOneOf(TheSpaceCurve, {2612, 2613, 2630, 2632, 2633})) XSetMenuEnable(kCmdActionParametrizeByArclength, false);
  if (TheSpaceCurve == 2632 || TheSpaceCurve == 2633) {
    XSetMenuEnable(kCmdActionShowAsTube, false);
    XSetMenuEnable(kCmdActionShowAsPairOfStrips, false);
  }
  if (!AnObjectExists) return;
  XCheckMenuItem(kCmdActionSlowMotionDrawing, WantsSlowMotionRendering);
  XCheckMenuItem(kCmdActionShowAsCurve, !WantsTubeDisplay && !WantsTangentDevelopableDisplay);
  XCheckMenuItem(kCmdActionShowAsTube, WantsTubeDisplay && !WantsStripDisplay);
  XCheckMenuItem(kCmdActionShowAsPairOfStrips, WantsTubeDisplay && WantsStripDisplay);
  XCheckMenuItem(kCmdActionShowTangentDevelopable, WantsTangentDevelopableDisplay);
  if ((WantsTangentDevelopableDisplay || (WantsTubeDisplay && !WantsAnaglyphStereo)) &&
      IsOneOf(TheSpaceCurve, {2619, 2606, 2609, 2607})) {
    XSetMenuEnable(kCmdActionRemoveSatelliteKnot, false);
    XSetMenuEnable(kCmdActionAddSatelliteKnot, false);
  }
  XCheckMenuItem(kCmdActionEmphasizeIntersectionPiece, EmphasizeIntersection);
  XCheckMenuItem(kCmdActionDrawWithIntersectingSurfacesDotted, DrawWithIntersectingSurfaces);
  XCheckMenuItem(kCmdActionOmitUGridlines, OmitUGridLines);
  XCheckMenuItem(kCmdActionFrenetFrame, FrameType == 10);
  XCheckMenuItem(kCmdActionParallelFrame, FrameType == 20);
  XCheckMenuItem(kCmdActionAddSymmetryElements, WantsSymmetryElements);
  XCheckMenuItem(kCmdActionSurfaceAdaptedFrame, FrameType == 20);
  XCheckMenuItem(kCmdActionParametrizeByArclength, WantsParametrizationByArclength);
  XCheckMenuItem(kCmdActionClickToRunNextAnimationAsMovie, GCount4ActionMorph > 0);
  if (WantsVoxelPointCloudRendering) {
    XCheckMenuItem(kCmdActionShowConstantDensitySurfaceByRaytracing, WantsRayTraceRenderedDensitySurface);
    XCheckMenuItem(kCmdActionUseRaytraceRendering, WantsPointCloudRenderedDensitySurface);
  }
  // Braids.
  if (TheSpaceCurveType == BraidType) {
    XCheckMenuItem(kCmdActionShowNextBraid, false);
    XCheckMenuItem(kCmdActionShowPreviousBraid, false);
  }
}
