// The Action items and commands of plane and space curves, and Create.
#include "dialogs/ActionCategories.h"
#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "complexplane/ConformalGridState.h"
#include "complexplane/ConformalMapDrawing.h"
#include "files/Animation.h"
#include "math/Quaternions.h"
#include "ode/LatticeModels.h"
#include "planecurves/Conics.h"
#include "planecurves/CubicCurves.h"
#include "planecurves/CurveEvolution.h"
#include "planecurves/ParabolaNormals.h"
#include "planecurves/PlaneCurveConstructions.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurveFields.h"
#include "planecurves/PlaneCurveMenu.h"
#include "planecurves/PlaneCurvePoints.h"
#include "render/Camera.h"
#include "render/Drawing3D.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "surfaces/ImplicitCurves.h"
#include "shell/CategoryPredicates.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/MenuState.h"
#include "shell/MouseTools.h"
#include "shell/ObjectDefaults.h"
#include "shell/ODEControls.h"
#include "shell/ODEControlsHandling.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/Polling.h"
#include "waves/Pseudospectral.h"
#include "waves/WaveDisplays.h"
#include "shell/CurveAndConformalMapMenus.h"
#include "shell/MenuLayer.h"
#include "shell/SurfacesMenu.h"

using ActionMenuUpdate::Append;
using ActionMenuUpdate::AppendLine;
using ActionMenuUpdate::AppendSubmenu;

// ---- Create ----------------------------------------------------------------------

namespace {

// The lattice models are not in this list: they evolve too, but DoCreateItem has a branch of its
// own for them.
bool IsODECategory(int16_t category) {
  switch (category) {
    case 38: case 40: case 41: case 50: case 51: case 52: case 53:
      return true;
    default:
      return false;
  }
}

void CreateODEOrbit() {
  // Holding Delete keeps the picture, so that several orbits can be drawn over one another.
  if (!DeleteIsPressed()) ClearGraphicsScreen();
  HandleODEControlWindow();
  // The time goes back to its start before the orbit is drawn; otherwise a new orbit would begin
  // where the last one had stopped.
  Current_Time = InitialTime;
  DrawTheOrbit();
  // The values window is brought forward so that its buttons can be reactivated, and the graphics
  // window is selected last so that it ends up in front.
  if (WantsCurrentValues && XODEControlsAndValuesWindow != nullptr) {
    XODEControlsAndValuesWindow->DoActivate(false);
    XODEControlsAndValuesWindow->Select();
    ReactivateODEButtons();
    if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  }
}

// Create starts from the plain curve: caustics and the decorations of a space curve are switched
// off before anything is drawn.
void CreateCurve() {
  WantsCaustics = false;
  TheSpaceCurveDeco = 0;
  if (ThePlaneCurve == 2518) {  // the clothoid
    TResolution = 500;
    TMin = -7;
    TMax = 7;
    // Tab gives a coarser and slower clothoid: 200 steps from -5 to 5 instead of 500 from -7 to 7,
    // with the drawing delay multiplied by 100.
    if (TabIsPressed()) {
      TResolution = 200;
      TMin = -5;
      TMax = 5;
      // Within the 32-bit range also for a delay from a settings file.
      const std::int64_t delay = 100 * std::int64_t{DrawingMicrosecondDelay};
      // The product is formed in 64 bits and then limited. A delay of 1000 becomes 100000, while
      // 30000000 would give 3000000000 and is held at 2147483647.
      DrawingMicrosecondDelay = static_cast<std::int32_t>(std::clamp<std::int64_t>(delay, INT32_MIN, INT32_MAX));
    }
  }
  DrawSelectedObject();
}

// The tests below prepare the globals for particular surfaces and then meet in one drawing call at
// the end. They are not exclusive: a surface can match several, so an added test must not undo
// what an earlier one set.
void CreateSurface() {
  // One voxel rendering is switched on and the three others off, so that a mode left from an
  // earlier display does not take part.
  if (TheSurfaceType == VoxelsType) {
    TheBackground = 1;
    SetAppropriateForeAndBackColors(XGPort);
    WantsVolumetricRendering = true;
    WantsPointCloudRenderedDensitySurface = false;
    WantsRayTraceRenderedDensitySurface = false;
    WantsVoxelRayTrace = false;
  }
  // Marking the surface invalid makes the drawing compute it again instead of using the points at
  // hand.
  if (TheSurface == 506) MySurfaceIsValid = false;  // the H1 unduloid
  // HH gives the projection point as an angle in units of pi, on the circle of the first and third
  // coordinates: HH = 0 gives (1, 0, 0, 0) and HH = 0.5 gives (0, 0, 1, 0), up to rounding. The
  // surfaces in the next branch do the same with CC and set their rotation matrix as well.
  if (TheFourDSurface == 1518) {
    const double a = HH * static_cast<double>(PI);
    SetStereographicProjectionPoint(std::cos(a), 0, std::sin(a), 0);
  } else if (TheFourDSurface == 1516 || TheFourDSurface == 1517 || TheFourDSurface == 1519) {
    const double a = CC * static_cast<double>(PI);
    SetStereographicProjectionPoint(std::cos(a), 0, std::sin(a), 0);
    SetRotFFMat4D();
  }
  if (TheSurface == 932) {  // the Schoen S-S family
    LookTowardsOriginFrom(34, 37, 17);
    ImagePlaneYDirection = vector{-0.21, -0.25, 0.95};
    MicroPause(100000);
    // Tab replaces both the viewpoint and the upward direction. The direction is handed over after
    // this choice, so the call below serves both views.
    if (TabIsPressed()) {
      LookTowardsOriginFrom(0.6, 0.4, 53);
      ImagePlaneYDirection = vector{-0.74, 0.67, 0.003};
    }
    SetNewImagePlaneYDirection(ImagePlaneYDirection);
  }
  if (TheOriginalSurfaceType == ImplicitType) {
    WantsCircularPatches = true;
    // Two keys steer an implicit surface at the moment of Create: Shift asks for the Monte Carlo
    // information, and Tab leaves out the random cloud.
    WantsMonteCarloInfo = ShiftIsPressed();
    WantsRandomCloud = !TabIsPressed();
    MySurfaceIsValid = false;
  }
  if (TheSurface == 1524) {  // the Dirac belt
    WantsColorMorphing = false;
    WantsCyclicMorphing = true;
    // The value is two pi. Both ends of the morph get it too, so the range of v stays the same
    // through all frames.
    VMax = VMax0 = VMax1 = 6.2831853071796;
    SetScaling(0.5);
    ResolutionFactor = 2;
    Nominal_UResolution = 6;
    Nominal_VResolution = 36;
    // The resolutions are computed from the two nominal values and the factor, so all three have
    // to be set before this call.
    SetUAndVResolutions();
    // The belt is shown as an animation, and this call takes the place of DrawSelectedObject in
    // the other branch.
    AnimateView(1);
  } else {
    DrawSelectedObject();
  }
}

void CreateWave() {
  // Create begins a new evolution. With the flag left on, the display could go on from the state
  // of the last run. A display style outside 1 to 3 then draws nothing.
  WantsToContinueEvolution = false;
  switch (WaveDisplayStyle) {
    case 1: ShowWaveEvolution(); break;
    case 2: ShowWaveTimeSlices(); break;
    case 3: DisplayWaveAsGraph(); break;
    default: break;
  }
}

}  // namespace

// Draws the current object afresh, with the branch chosen by TheCategory. Besides the Create
// command, the elliptic items, the strophoid switch and the two cubic demonstrations come here
// after changing their parameters. A category without a branch, or no object at all, leaves just
// the refresh of the toolbar buttons.
void DoCreateItem() {
  if (AnObjectExists) {
    // The film strip shows the object before this Create and must not be played for the new one.
    // Both flags are cleared before the branches, since an animation started below may set them
    // again.
    FilmStripCreated = false;
    Morphing = false;
    if (IsODECategory(TheCategory)) {
      CreateODEOrbit();
    } else if (TheCategory == LatticeModelCategory) {
      // The pulse is made first, because the evolution takes the initial displacement and velocity
      // as its starting data.
      CreateInitialLatticePulse();
      EvolveTheLattice(InitialLatticeDisplacement, InitialLatticeVelocity, InitialTime, StepSize);
    } else if (TheCategory == PlaneCurveCategory || TheCategory == SpaceCurveCategory) {
      CreateCurve();
    } else if (TheCategory == SurfaceCategory) {
      CreateSurface();
    } else if (TheCategory == ConformalMapCategory) {
      EllipticFcnGridsExist = false;
      DrawConformalMap();
      if (XGraphicsWindow != nullptr) XGraphicsWindow->CreateToolbarPseudoButtons();
    } else if (TheCategory == PolyhedraCategory) {
      FilmStripCreated = false;
      DrawSelectedObject();
    } else if (TheCategory == WaveCategory) {
      CreateWave();
    } else if (TheCategory == FractalCategory) {
      // Creating a fractal returns to the plain colouring, and the check mark of the hit-count
      // item goes with it in the next enable pass.
      UseHitCountColor = false;
      DrawSelectedObject();
    }
  }
  if (XGraphicsWindow != nullptr) XGraphicsWindow->CreateToolbarPseudoButtons();
}

// ---- Osculating circles through the mouse point ---------------------------------

void DisplayOsculatingCirclesThroughMousePoint() {
  // The family of level curves is drawn once and stored. After that each step puts the stored
  // picture back and draws the circle and the level curve at the pointer, until the user ends it.
  if (XGraphicsWindow == nullptr) return;
  XGraphicsWindow->Select();
  const Str255 savedTitle = XGraphicsWindow->GetTitle();
  XGraphicsWindow->SetTitle("Press the Mouse to Fix the Circle");
  XGraphicsWindow->XSetCursor(rMBCrossCursor);
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  // Eleven level curves: for the Cassinian oval the parameter runs from BB0
  // to 1.5335 at level 0, for the others the level runs from FF0 to FF1.
  const double savedBB = BB;
  // Both formulas are linear with weights 10 - i and i. With FF0 = 0 and FF1 = 1 the levels are 0,
  // 0.1, 0.2 and so on up to 1. For curve 2539 the level stays 0 and BB moves from BB0 at i = 0 to
  // 1.5335 at i = 10.
  for (int i = 0; i <= 10; ++i) {
    double c = 0;
    if (ThePlaneCurve == 2539)
      BB = (i * 1.5335 + (10 - i) * BB0) / 10;
    else
      c = ((10 - i) * FF0 + i * FF1) / 10;
    // The curve is cached. Without this the second pass could draw the level or the BB of the
    // first again.
    ImplicitPlaneCurveIsValid = false;
    CreateAndDrawImplicitCurve2D(ImplicitPlaneCurveFunction, c);
  }
  // BB is put back before the pointer is followed, since the circles and level curves there are to
  // belong to the user's own parameter and not to the last of the family.
  BB = savedBB;
  // This stores the family without a circle. It is the background to which each following step
  // returns.
  CopyScreenToUpdateBits();
  while (!UserWantsAbort()) FollowOsculatingCircleStep();
  // The last circle is made part of the stored picture, so it stays in view when the window is
  // redrawn.
  CopyScreenToUpdateBits();
  XGraphicsWindow->XSetArrowCursor();
  XGraphicsWindow->SetTitle(savedTitle);
  ImplicitPlaneCurveIsValid = false;
}

void FollowOsculatingCircleStep() {
  // Putting back the stored family removes the cross, circle and level curve of the step before.
  // Without it they would pile up along the path of the mouse.
  CopyUpdateBitsToScreen();
  Point where{};
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XGetMouse(where);
  const Point2D P = Point2Point2D(where);
  MoveToXY(P.X, P.Y);
  DrawCross(4);
  OsculatingCircle_ImplicitAt(0, P);
  ImplicitPlaneCurveIsValid = false;
  // The curve through the pointer is drawn one dot thicker to stand out from the family. The line
  // after the drawing takes the same amount back; an exit between the two would let the lines grow
  // with each step.
  DotSize = DotSize + 1;
  // The level is the function's value at the pointer, so the curve passes through it: a value of
  // 0.3 there draws the curve of level 0.3.
  CreateAndDrawImplicitCurve2D(ImplicitPlaneCurveFunction, ImplicitPlaneCurveFunction(P.X, P.Y));
  DotSize = DotSize - 1;
}

// ---- Plane-curve commands -------------------------------------------------------

void DoPlaneCurveActionMenuItems(int32_t theItemCmdID) {
  // A command ends the display of normals through the mouse point, whatever the command is. It is
  // cleared before the switch so that the command for that display can set it again.
  WantsNormalsThroughMousePointDisplay = false;
  switch (theItemCmdID) {
    case kCmdActionShowPlanarCurveAsGraph:
      WantsCaustics = false;
      // Space curve 2631 is the sign that the graph view is on, and this command goes in and out
      // of it. The enable pass reads the same number to disable the constructions in the plane, so
      // both places must change together.
      if (TheSpaceCurve != 2631) {
        TheSpaceCurve = 2631;
        VisibleAxes = false;
        LookTowardsOriginFrom(-20, -50, 0);
        EyeSeparation = 5;
        DrawSelectedObject();
      } else {
        TheSpaceCurve = 0;
        VisibleAxes = true;
        LookTowardsOriginFrom(0, 0, -50);
        TheProjection = 2;
        // The graph view's picture goes before the plain curve is drawn.
        SetGWorldOnScreenWorld();
        SetAppropriateForeAndBackColors(XGPort);
        ClearGraphicsScreen();
        CreatePlaneCurve(MyPlaneCurve);
      }
      break;
    case kCmdActionSlowMotionDrawing:
      WantsSlowMotionRendering = !WantsSlowMotionRendering;
      break;
    case kCmdActionErase:
      // The empty screen is copied to the update bits and from there to the first offscreen
      // buffer. In another order the old curve would survive in one of them and return with a
      // redraw.
      ClearGraphicsScreen();
      CopyScreenToUpdateBits();
      CopyUpdateBitsToFirstOffscreen();
      break;
    case kCmdActionParametrizeByArclength:
      WantsParametrizationByArclength = !WantsParametrizationByArclength;
      if (AnObjectExists) {
        FilmStripCreated = false;
        CreatePlaneCurve(MyPlaneCurve);
      }
      break;
    case kCmdActionDoGearWheelDemo:
      // Another curve gives way to the circle, from the standard defaults
      // as its choice starts.
      if (ThePlaneCurve != 2501) {
        GiveThePlaneCurvesStandardDefaults();
        SetDefaults2(2501, "Circle");
      }
      DoGearWheelDemo();
      break;
    case kCmdActionShowParallelCurves:
      ShowWaveFrontEvolutionOfMyPlaneCurve(false);
      break;
    case kCmdActionShowGeneralizedCycloids: {
      WantsGeneralizedCycloids = true;
      // CreateGeneralizedCycloid also serves the osculating circles and tells the displays apart
      // by these flags. They are off during the call and then restored, so a choice of circles
      // made before outlasts the cycloids.
      const bool circles = WantsOsculatingCircles, circlesAndNormals = WantsOsculatingCirclesAndNormals;
      WantsOsculatingCircles = WantsOsculatingCirclesAndNormals = WantsCaustics = false;
      // The clothoid is drawn with an eighth of HH, and the factor 8 below brings it back. Both
      // are powers of two, so the value returns exactly: 1 becomes 0.125 and then 1 again.
      if (ThePlaneCurve == 2518) HH = HH * 0.125;
      CreateGeneralizedCycloid();
      WantsOsculatingCircles = circles;
      WantsOsculatingCirclesAndNormals = circlesAndNormals;
      if (ThePlaneCurve == 2518) HH = HH * 8;
      break;
    }
    case kCmdActionShowOsculatingCircles:
      // Of the flags that choose the display, just the one for circles stays on, and the call
      // below draws by it. The next command does the same for circles with normals.
      WantsCaustics = WantsGeneralizedCycloids = WantsOsculatingCirclesAndNormals = false;
      WantsOsculatingCircles = true;
      CreateGeneralizedCycloid();
      break;
    case kCmdActionShowOsculatingCirclesWithNormals:
      WantsCaustics = WantsGeneralizedCycloids = WantsOsculatingCircles = false;
      WantsOsculatingCirclesAndNormals = true;
      CreateGeneralizedCycloid();
      break;
    case kCmdActionOsculatingCirclesToImplicitCurve:
      SetGWorldOnScreenWorld();
      ClearGraphicsScreen();
      DrawImplicitCurve2D();
      ShowOsculatingCirclesOfImplicitCurves();
      break;
    case kCmdActionOsculatingCirclesAtMousePoint:
      DisplayOsculatingCirclesThroughMousePoint();
      break;
    case kCmdActionAddCausticsFromRotatedNormals:
      SetGWorldOnScreenWorld();
      // The flag is turned before the drawing, which follows its new value: switched on, the mouse
      // ruler takes over; switched off, the curve alone is drawn on the cleared screen.
      WantsCaustics = !WantsCaustics;
      ClearGraphicsScreen();
      if (WantsCaustics)
        MoveMouseRuler1();
      else
        JustDrawMyPlaneCurve();
      break;
    case kCmdActionProjectToX_Y_Axes:
      ClearGraphicsScreen();
      MorphingSelector = 0;
      // The scale is changed for this construction alone, and the call with false must follow on
      // the same path, or later drawings would keep the adjusted scale.
      AdjustScale(true);
      ProjectTo_X_Y_Axes(MyPlaneCurve, 1);
      AdjustScale(false);
      break;
    case kCmdActionShowTangentsAndNormals:
      DisplayTangentsAndNormalsToMyPlaneCurve();
      break;
    case kCmdActionShowNormalsThroughMousePoint:
      DisplayNormalsThroughMousePoint();
      break;
    case kCmdActionShowInvolutes:
      if (ThePlaneCurve == 2512)  // the curve by its support function
        ShowInvolutes(2);
      else
        ShowInvolutes(static_cast<int16_t>(std::max<int32_t>(1, MyRound(std::fabs(FF)))));
      break;
    case kCmdActionShowInvolutesWithOsculatingCircles:
      ShowInvolutes(1);
      break;
    case kCmdActionSwitchBetweenStrophoid:
      // This also brings a value in between to one of the two curves: BB = 0.3 goes to 1, the
      // strophoid, and BB = 0.7 to 0, the cissoid.
      BB = BB < 0.5 ? 1 : 0;
      DoCreateItem();
      break;
    case kCmdActionArchimedesAngleTrisection:
      ShowAngleTrisection();
      break;
    // Two ids share one toggle. The menu holds one of them at a time, the one that names the
    // demonstration not shown.
    case kCmdActionSwitchToConcurrentCreateDemo:
    case kCmdActionSwitchToColinearCreateDemo:
      WantsFirstDemo = !WantsFirstDemo;
      DoCreateItem();
      break;
    case kCmdActionShowAdditionDemo:
      ShowAdditionOnRationalCubicGraphAndFolium();
      break;
    case kCmdActionShowDerivationOfInverseSquareLaw:
      ShowOneOverRDiagram(0);
      break;
    default:
      break;
  }
  // This runs after an unknown id as well, so the curve menu follows the flags whichever way the
  // switch was left.
  XUpdatePlaneCurveMenu();
}

// ---- Plane curves ---------------------------------------------------------------

void AppendPlaneCurveSpecialActions() {
  // A curve without a good graph gets no graph item and no line for it, so its block begins with
  // slow motion.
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
  // A cusp rules out the cycloids but not the osculating circles, which is why
  // CantDoGeneralizedCycloids is tested a second time below without it.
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
      // The item names the other demonstration: while the first one is wanted it offers the
      // concurrent one. The text follows the flag at the next rebuild.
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

// Erase is appended in the choices pass, after the special actions, and so stands at the end of
// the block whatever curve is shown.
void AppendPlaneCurveChoices() { ActionMenuUpdate::AppendWithKeyEq(kCmdActionErase, "Erase", 'E', kNoModifiers); }

void EnableDisableAndCheckPlaneCurveItems() {
  // The clothoid and the user curve given by its curvature.
  if (ThePlaneCurve == 2518 || ThePlaneCurve == 2548) XSetMenuEnable(kCmdActionParametrizeByArclength, false);
  if (ThePlaneCurveType == ImplicitPlaneCurveType) XSetMenuEnable(kCmdActionDoGearWheelDemo, false);
  // Space curve 2631 shows the plane curve as a graph; the constructions
  // in the plane do not apply to it then.
  const bool shownAsGraph = TheSpaceCurve == 2631;
  XCheckMenuItem(kCmdActionShowPlanarCurveAsGraph, shownAsGraph);
  // XSetMenuEnable is given both states, not just false, so returning from the graph view makes
  // the constructions available again even without a rebuild. Whatever is disabled for another
  // reason must be set after this loop if its id is in the list.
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
  // The item offers the opposite of the present drawing. Unlike the pairs built by
  // AppendHideOrShow, its two texts carry different ids.
  if (WantsThinDrawing)
    Append(kCmdActionShowAsThickCurve, "Show As Thick Curve");
  else
    Append(kCmdActionShowAsThinCurve, "Show As Thin Curve");
}

// Both texts carry the same id, so the command has to find out from the flag, not from the id,
// whether it hides or shows.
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
  // Gridlines in u belong to a tube, so the item exists just while tubes are shown.
  if (WantsTubeDisplay) Append(kCmdActionOmitUGridlines, "Omit u-gridlines");
  Append(kCmdActionShowAsPairOfStrips, "Show As Pair Of Strips");
  Append(kCmdActionShowTangentDevelopable, "Show Tangent Developable");
  if (AppendSubmenu(kCmdActionSurfaceColoration, "Surface Coloration") == 0)
    XAddSurfaceColorationSubItems(kCmdActionSurfaceColoration);
  // Three curves use this id with texts of their own: the torus here, the cylinder for 2632 and
  // the changing surface for 2633. WantsToSeeTorus is the flag for all three.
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
  // Symmetry elements are offered for the bare curve. Going over to a tube or the tangent
  // developable takes the item away at the next rebuild.
  if (IsOneOf(TheSpaceCurve, {2612, 2613, 2634}) && !WantsTangentDevelopableDisplay && !WantsTubeDisplay) {
    if (WantsSymmetryElements)
      Append(kCmdActionRemoveSymmetryElements, "Remove Symmetry Elements");
    else
      Append(kCmdActionAddSymmetryElements, "Add Symmetry Elements");
  }
  // The curve is tested first, so the submenu is not even made for another curve. The two entries
  // disabled below are handled here and not in the enable pass because they exist only together
  // with this submenu.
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
  // The first match wins. Curve 2622 keeps its own text even with a parallel frame, and 2632 and
  // 2633 are asked before the general parallel case because their frame follows the surface.
  // Exactly one of the four items is appended.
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
  // Curve 2634 leaves here with the hodograph as its last item. An item meant for it must be
  // appended above this line.
  if (TheSpaceCurve == 2634) return;
  Append(kCmdActionUseCurveAsAngularVelocityOmega, "Use Curve As Angular Velocity Omega");
  if (TheSpaceCurve == 2622)
    Append(kCmdActionDoPoinsotConstructionFromPolhode, "Do Poinsot Construction From Polhode");
  else
    Append(kCmdActionUseCurveAsFrameComponentsOfOmega, "Use Curve As Frame Components Of Omega");
  // The five curves listed get no Frenet integration. For 2611 the item is appended and then
  // disabled in the enable pass, so it remains visible there.
  if (!IsOneOf(TheSpaceCurve, {2603, 2604, 2622, 2632, 2633}))
    Append(kCmdActionShowFrenetIntegration, "Show Frenet Integration");
}

}  // namespace

void AppendSpaceCurveSpecialActions() {
  // This item is a caption: EnableDisableAndCheckSpaceCurveItems disables it, as it does the two
  // knot ranges and the remark on animations.
  Append(kCmdActionVisualizationChoices, "Visualization Choices:");
  AppendLine();
  Append(kCmdActionSlowMotionDrawing, "Slow Motion Drawing, see Set Timings...");
  // Braids get their own items for stepping through the knots and for the planar or cylindrical
  // form. The arclength and the frames are left out for them, since each of the blocks below
  // excludes braids.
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
    // These two tests are opposites, so one frame item besides the Frenet frame is appended. Both
    // stand for FrameType 20, and the enable pass marks whichever is there.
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

// Space curves append everything in the special-actions pass, which leaves nothing for this one.
void AppendSpaceCurveChoices() {}

void EnableDisableAndCheckSpaceCurveItems() {
  // The first two are captions and the other two headings for ranges of knots, so they are
  // disabled whatever the curve or its display.
  for (int32_t id : {kCmdActionAnimationsCanBeSavedWhenRunAsMovie, kCmdActionVisualizationChoices,
                     kCmdActionChooseFromKnots1_45, kCmdActionChooseFromKnots46_90})
    XSetMenuEnable(id, false);
  // The Lissajous curve.
  if (TheSpaceCurve == 2611)
    for (int32_t id : {kCmdActionUseCurveAsAngularVelocityOmega, kCmdActionUseCurveAsFrameComponentsOfOmega,
                       kCmdActionShowFrenetIntegration})
      XSetMenuEnable(id, false);
  // For these curves the arclength item stays in the menu, disabled, while for 2634, braids and
  // implicit curves it is not appended at all.
  if (IsOneOf(TheSpaceCurve, {2612, 2613, 2630, 2632, 2633})) XSetMenuEnable(kCmdActionParametrizeByArclength, false);
  if (TheSpaceCurve == 2632 || TheSpaceCurve == 2633) {
    XSetMenuEnable(kCmdActionShowAsTube, false);
    XSetMenuEnable(kCmdActionShowAsPairOfStrips, false);
  }
  // The rules above depend on the curve alone and hold before anything is drawn. The marks and
  // rules below describe the object on the screen and are skipped until there is one.
  if (!AnObjectExists) return;
  XCheckMenuItem(kCmdActionSlowMotionDrawing, WantsSlowMotionRendering);
  // Strips are a form of the tube display, so the two flags together decide: no tube marks the
  // curve, a tube without strips marks the tube, and both flags mark the strips. The developable
  // has its own flag, which also takes the mark from the curve.
  XCheckMenuItem(kCmdActionShowAsCurve, !WantsTubeDisplay && !WantsTangentDevelopableDisplay);
  XCheckMenuItem(kCmdActionShowAsTube, WantsTubeDisplay && !WantsStripDisplay);
  XCheckMenuItem(kCmdActionShowAsPairOfStrips, WantsTubeDisplay && WantsStripDisplay);
  XCheckMenuItem(kCmdActionShowTangentDevelopable, WantsTangentDevelopableDisplay);
  // The satellite knot cannot be changed in a developable, nor in a tube unless it is shown as an
  // anaglyph: a tube with anaglyph stereo keeps the item usable. Both ids are named because the
  // menu holds either of them.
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
  // The mark shows that a movie is still pending: a count above 0 marks the item, and it goes away
  // when the count is back at 0.
  XCheckMenuItem(kCmdActionClickToRunNextAnimationAsMovie, GCount4ActionMorph > 0);
  if (WantsVoxelPointCloudRendering) {
    XCheckMenuItem(kCmdActionShowConstantDensitySurfaceByRaytracing, WantsRayTraceRenderedDensitySurface);
    XCheckMenuItem(kCmdActionUseRaytraceRendering, WantsPointCloudRenderedDensitySurface);
  }
  // Braids.
  if (TheSpaceCurveType == BraidType) {
    // Next and previous are steps, not states, so a mark left on them is removed.
    XCheckMenuItem(kCmdActionShowNextBraid, false);
    XCheckMenuItem(kCmdActionShowPreviousBraid, false);
  }
}
