// The Action items and commands of surfaces: the items appended for the
// current surface, their enabled and checked states, and the commands. The
// mouse walks go to the walk over the parameter square (parametric surfaces)
// or to the ray tracer's walks (implicit surfaces).
#include <algorithm>
#include <cmath>

#include "dialogs/ActionCategories.h"
#include "dialogs/ActionMenu.h"
#include "dialogs/SettingsDialogs.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/UsersChoicesTable.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "minimalsurfaces/MinimalSurfaceMenu.h"
#include "minimalsurfaces/WeierstrassCentre.h"
#include "minimalsurfaces/WeierstrassGridDisplay.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "planecurves/DandelinSpheres.h"
#include "polyhedra/AnaglyphViewing.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/VoxelClouds.h"
#include "render/ImplicitSurfaceMouse.h"
#include "render/Axes.h"
#include "render/Camera.h"
#include "render/LightSources.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "render/RayTracer.h"
#include "render/SurfaceDrawingDriver.h"
#include "render/SurfaceGrid.h"
#include "render/VoxelRendering.h"
#include "shell/CategoryPredicates.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuLayer.h"
#include "shell/MenuState.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "shell/SurfacesMenu.h"
#include "shell/ViewMenu.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "surfaces/ClebschLines.h"
#include "surfaces/DemonstrationSurfaces.h"
#include "surfaces/SurfaceDefaults.h"
#include "surfaces/SurfaceMenus.h"
#include "surfaces/SurfaceWalk.h"
#include "surfaces/SurfaceWaveFronts.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

using ActionMenuUpdate::Append;
using ActionMenuUpdate::AppendLine;
using ActionMenuUpdate::AppendSubmenu;
using ActionMenuUpdate::AppendWithKeyEq;

namespace {

// One full turn in radians, the upper end of the angular ranges set below for polar grids, closed
// curves and the polar form of Enneper's surface.
constexpr double kTwoPi = 6.2831853071796;

bool IsImplicit() { return TheSurfaceKind == 3; }
// This test and the next read the original type, so their answer holds while a command has
// TheSurfaceType set to something else; ResetTheSurface brings the two back together.
bool IsParametric() { return TheOriginalSurfaceType == 0; }
bool IsWeierstrass() { return TheOriginalSurfaceType == 5; }
// Surfaces derived from a space curve. The three menu functions below hand these over to the space
// curve items, or stop early, so the items added after those tests do not appear for them.
bool IsTubeOrDevelopable() { return WantsTubeDisplay || WantsTangentDevelopableDisplay; }
bool IsOneOf(int s, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), s) != list.end(); }

void Invalidate() { MySurfaceIsValid = false; }
// Goes further than Invalidate: the curvature arrays are dropped too and the type returns to the
// original one. Use it when the formula or its coordinates change, and Invalidate when the same
// surface only has to be computed again.
void ResetTheSurface() {
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  TheSurfaceType = TheOriginalSurfaceType;
}
void Redraw() { DrawSelectedObject(); }
void SetTheColours() { SetAppropriateForeAndBackColors(XGPort); }
// Gives a value and both ends of its morphing range the same number, which pins it during a morph.
// With v = 2.3 for AA, the three values AA, AA0 and AA1 all become 2.3.
void BothEnds(double& x, double& x0, double& x1, double v) { x = x0 = x1 = v; }

// The focal rays of the paraboloid and the ellipsoid of revolution; false
// (and the rays switched off) when they cannot be shown.
bool FocalRaysCanBeShown() {
  if (DisplayStyle == 1 && !WantsGridPointCloudRendering) return false;
  // Focal rays need a surface of revolution, and the ellipsoid must also be elongated along its
  // axis, so that two distinct foci lie on it. AA = BB = 1 with CC = 2 passes; CC = 1 is a sphere
  // and fails. The comparison is exact, so AA and BB must be equal to the last digit.
  if (TheSurface == 1503 && (AA != BB || AA >= CC)) return false;
  if (TheSurface == 1502 && AA != BB) return false;
  return true;
}

// Decides only whether Search for Closed Geodesics is enabled. The item is appended for every
// implicit surface that is not a voxel one, and stays grey for numbers missing from this list.
bool CanFindClosedGeodesicsOnImplicitSurfaces() {
  return IsOneOf(TheSurface, {1101, 1106, 1118, 1119, 1120, 1121, 1122, 1125, 1126});
}

// Mind the sense: true means the surface can not show parallel surfaces, and the caller negates
// the answer to enable the item. A surface added to this list loses the command.
bool NotCanShowParallelSurfaces() {
  return IsOneOf(TheSurface, {227, 501, 601, 602, 603, 604, 605, 606, 608, 901, 903, 904, 906, 1301, 1302, 1303,
                              1304, 1501, 1504, 1505, 1508, 1518, 1521, 1524, 1546, 1547});
}

// Called for surfaces whose original type is Weierstrass. AppendSurfaceSpecialActions leaves out
// its own versions of the shared items when TheSurfaceType is Weierstrass, so that they are not
// listed twice.
void AppendWeierstrassTypeChoices() {
  Append(kCmdActionShowOriginalSurface, "Show Original Surface");
  Append(kCmdActionShowConjugateSurface, "Show Conjugate Surface");
  Append(kCmdActionSetAssociateFamilyParameter, "Set Associate Family Parameter...");
  Append(kCmdActionShowAssociatedGrids, "Show Associated Grids");
  if (WantsGridPointCloudRendering)
    Append(kCmdActionReturnToPreviousRendering, "Return To Previous Rendering");
  else
    Append(kCmdActionAnaglyphPointCloudRendering, "Anaglyph Point Cloud Rendering");
  Append(kCmdActionShowReflections, "Show Reflections");
  Append(kCmdActionDontShowReflections, "Do Not Show Reflections");
  // The contour pair and the fundamental cell pair both write WantsContourSegments, so a surface
  // is offered one pair at most. With three periods the cell items appear only while reflections
  // are shown, and with reflections off neither pair is listed.
  if (!TheMinimalSurfaceHas3Periods()) {
    Append(kCmdActionDrawWithContours, "Draw With Contours");
    Append(kCmdActionSkipDrawingContours, "Skip Drawing Contours");
  } else if (WantsReflections) {
    Append(kCmdActionDrawWithFundamentalCell, "Draw With Fundamental Cell");
    Append(kCmdActionSkipDrawingFundamentalCell, "Skip Drawing Fundamental Cell");
  }
  AppendLine();
  // The numbers in the two texts repeat the upper limits in PeriodCount, 4 for surface 914 and 3
  // for 915. The actual count can be smaller, since it also depends on EE.
  if (TheSurface == 914) Append(kCmdActionSwitchAroundPeriods, "Switch Around: Nr Periods = 1,2,3,4");
  if (TheSurface == 915) Append(kCmdActionSwitchAroundPeriods, "Switch Around: Nr Periods = 1,2,3");
  Append(kCmdActionDoNotEmphasizeBoundary, "Do Not Emphasize Boundary");
  Append(kCmdActionEmphasizeBoundary, "Emphasize Boundary");
  if (IsOneOf(TheSurface, {932, 933, 934, 938})) {
    Append(kCmdActionSwitchToSecondAssembly, "Switch To Second Assembly");
    Append(kCmdActionSwitchToFirstAssembly, "Switch To First Assembly");
  }
  if (TheSurface == 936) {
    Append(kCmdActionPolarConformalGrid, "Polar Conformal Grid");
    Append(kCmdActionPolarGrid, "Polar Grid");
    Append(kCmdActionCartesianGrid, "Cartesian Grid");
    AppendLine();
  }
}

// The u and v ranges of the user Weierstrass surfaces for the grid command
// cmd; the polar grid takes the exponentials of the u range.
void UserU_V_Ranges(int32_t cmd) {
  struct Ranges {
    double u0, u1, v0, v1;
  };
  static constexpr Ranges kPolar[4] = {
      {-1.5, 0.3, 0.0, kTwoPi}, {0.01, 0.7, 0.0, kTwoPi}, {-1.25, 1.25, 0.0, kTwoPi}, {0.08, 1.3, 0.0, kTwoPi}};
  static constexpr Ranges kCartesian[4] = {
      {-1.0, 1.0, -1.0, 1.0}, {0.4, 1.0, -1.5, 1.5}, {0.17, 3.8, -4.0, 4.0}, {-0.95, 0.95, -0.95, 0.95}};
  // The tables are indexed from 0 and the selection counts from 1. A selection outside 1 to 4 has
  // no row, and the ranges in force are kept.
  if (SelectedWeierUserDefined >= 1 && SelectedWeierUserDefined <= 4) {
    // The polar conformal grid and the polar grid share one table; they differ only in the
    // exponentials taken below.
    const Ranges& r = (cmd == kCmdActionCartesianGrid ? kCartesian : kPolar)[SelectedWeierUserDefined - 1];
    UMin = r.u0, UMax = r.u1, VMin = r.v0, VMax = r.v1;
  }
  // The table holds the logarithm of the radius, which the conformal grid uses as it stands. For
  // the plain polar grid it becomes the radius itself: selection 1 has u from -1.5 to 0.3, which
  // turns into about 0.22 to 1.35. The v range is an angle and is left alone.
  if (cmd == kCmdActionPolarGrid) {
    UMin = std::exp(UMin);
    UMax = std::exp(UMax);
  }
}

// Puts back the background and, if it was in use before, the colour view. The colours of the port
// are set last, when the background and the viewing flags already have their final values.
void SwitchOutOfAnaglyphViewingA() {
  TheBackground = SavedBackground;
  if (SavedWantsColorView) {
    WantsColorView = true;
    SwitchToColorViewing();
  }
  WantsAnaglyphStereo = false;
  WantsAnaglyphIntoRoom = false;
  SetTheColours();
}

// The count of periods the saddle tower (914) and the twisted Scherk surface
// (915) cycle through. EE rounding to 0 counts one period.
// The four ways of showing a density volume exclude each other.
void SetDensityRendering(bool& chosen) {
  // The argument must be one of these four flags, passed by reference. All are cleared first and
  // the chosen one is raised afterwards; in the other order the clearing would wipe out the
  // choice.
  WantsVolumetricRendering = WantsPointCloudRenderedDensitySurface = WantsRayTraceRenderedDensitySurface =
      WantsVoxelRayTrace = false;
  chosen = true;
}

// The quotient is 64 over perTile times the rounded EE, and taking off 0.48 before rounding nearly
// cuts it down to the whole number below. For 914 with EE = 5 it is 64 / 20 = 3.2, then 2.72,
// which gives 3 periods. For 915 with EE = 8 it is 64 / 16 = 4, which is clamped to 3. Large or
// negative EE ends at 1, so the result can be used as a divisor.
int32_t PeriodCount() {
  const int32_t e = MyRound(EE);
  const int32_t perTile = TheSurface == 914 ? 4 : 2;
  const int32_t most = TheSurface == 914 ? 4 : 3;
  // Tested before the division below, which would otherwise divide by zero.
  if (e == 0) return 1;
  return std::clamp<int32_t>(MyRound(64.0 / (perTile * e) - 0.48), 1, most);
}

void SetThePen() {
  // The dots of a point cloud are squares of DotSize pixels. Without a port there is no pen to set
  // and the call does nothing.
  if (XGPort != nullptr) XGPort->XSetPenSize(DotSize, DotSize);
}

}  // namespace

// ---- Commands ---------------------------------------------------------------------

void DoSurfaceActionMenuItems(int32_t cmd) {
  // 1. Focal rays.
  if (cmd == kCmdActionRemoveFocalRays) {
    // Removing the rays also leaves the point cloud and the anaglyph view and returns to the patch
    // display in colour. In display style 1 without a grid point cloud FocalRaysCanBeShown answers
    // false, so the menu offers the rays again only after the rendering is changed.
    LeaveTheGridPointCloud();
    WantsToSeeFocalRays = WantsAnaglyphStereo = WantsAnaglyphIntoRoom = false;
    TheBackground = 0;
    WantsColorView = true;
    RestoreLightSpectra();
    SurfaceColorationOption = 4;
    DisplayStyle = 1;
    Invalidate();
    Redraw();
  }
  if (cmd == kCmdActionShowFocalRays) {
    WantsToSeeFocalRays = true;
    Invalidate();
    Redraw();
  }
  // 2. Belt frames.
  if (cmd == kCmdActionShowBeltWith3Frames || cmd == kCmdActionShowBeltWith2Frames ||
      cmd == kCmdActionRemoveFramesFromBelt) {
    // The first flag says that frames are drawn at all, the second picks the kind. Three-frames
    // give true and false, two-frames give true and true, and removing them clears both.
    WantsBeltWithFrame = cmd != kCmdActionRemoveFramesFromBelt;
    WantsBeltWith2Frame = cmd == kCmdActionShowBeltWith2Frames;
    Invalidate();
    Redraw();
  }
  // 3, 4. Point-cloud rendering and back.
  if (cmd == kCmdActionReturnToPreviousRendering && !IsImplicit()) {
    SetThePen();
    // This is the style stored when the point cloud rendering was entered, since that command
    // forces style 3. It is put back before the drawing at the end of the block.
    DisplayStyle = PreviousDisplayStyle;
    LeaveTheGridPointCloud();
    // The anaglyph view is undone only if it was not already in use before the point cloud, so a
    // user who came from anaglyph viewing stays in it.
    if (!AnaglyphWasLast) SwitchOutOfAnaglyphViewingA();
    if (TheOriginalSurfaceType == 0) SetLightSourceDefaults();
    DrawSurface();
  }
  if (cmd == kCmdActionAnaglyphPointCloudRendering && !IsImplicit()) {
    SetThePen();
    // Stored before the style becomes 3 below. The menu lists this command only while the point
    // cloud rendering is off, which keeps a second run from storing 3 as the style to return to.
    PreviousDisplayStyle = DisplayStyle;
    WantsGridPointCloudRendering = true;
    Invalidate();
    AnimationInProgress = false;
    // When anaglyph viewing is already on, its coloration is kept and only the rendering changes.
    if (!WantsAnaglyphStereo) {
      SurfaceColorationOption = 20;
      SwitchToAnaglyphStereoViewing();
    }
    DisplayStyle = 3;
    DoUpdateViewMenu();
    DrawSurface();
  }
  // 5, 6. Contours and fundamental cells.
  if (cmd == kCmdActionDrawWithContours || cmd == kCmdActionSkipDrawingContours) {
    WantsContourSegments = cmd == kCmdActionDrawWithContours;
    DrawSurface();
  }
  if (cmd == kCmdActionDrawWithFundamentalCell || cmd == kCmdActionSkipDrawingFundamentalCell) {
    WantsContourSegments = cmd == kCmdActionDrawWithFundamentalCell;
    DrawSurface();
  }
  // 7. The hyperboloid of two sheets draws anew for every command.
  if (TheSurface == Hyperboloid2) {
    if (cmd == kCmdActionAddHyperbolicGeometry) {
      // The clip bound also serves as the state of this pair of items: the menu offers Add while
      // ClipBoxZMin is below -2 and Skip otherwise. The values -1.5 and -50 must therefore stay on
      // opposite sides of -2. The origin moves as well, in an 800 by 600 window to (200, 420).
      ClipBoxZMin = -1.5;
      OX = ScreenWidth / 4;
      OY = MyRound(ScreenHeight * 0.7);
    }
    if (cmd == kCmdActionSkipHyperbolicGeometry) {
      ClipBoxZMin = -50;
      OX = ScreenWidth / 2;
      OY = ScreenHeight / 2;
    }
    Invalidate();
    DrawSurface();
  }
  // 8. Henneberg's Moebius band.
  if (cmd == kCmdActionEmphasizeMobiusBand) {
    // One item serves both directions, its check mark showing the state, so the command flips the
    // flag.
    WantsHennebergMobius = !WantsHennebergMobius;
    DrawSurface();
  }
  // 9. Implicit surfaces.
  if (IsImplicit()) {
    // The mouse tools of the ray tracer are given every command first, and the tests below then
    // look at it too. The walk commands over implicit surfaces are handled there, as the walk
    // block near the end skips this kind of surface.
    DoImplicitSurfaceMouseCommand(cmd);
    if (TheSurfaceType == VoxelsType) {
      if (cmd == kCmdActionShowConstantDensitySurfaceAsPointCloud) {
        // The old picture is marked stale, the rendering flag chosen and the anaglyph view
        // switched on before the cloud is shown, because the call at the end draws with these
        // settings.
        Invalidate();
        SetDensityRendering(WantsPointCloudRenderedDensitySurface);
        TheImplicitSurfaceType = 5;
        if (!WantsAnaglyphStereo) SwitchToAnaglyphStereoViewing();
        ShowConstantDensitySurfaceAsPointCloud();
      }
      if (cmd == kCmdActionShowCoordinateSlices) {
        // The slices are drawn here step by step and not through Redraw. The cloud is filled and
        // rendered first, the axes are laid over it, and only then is the picture copied to the
        // window and flushed.
        TheBackground = 1;
        SetTheColours();
        SetDensityRendering(WantsVolumetricRendering);
        ShowAllCoordinateSlices();
        RenderTheVoxelPointCloud();
        if (VisibleAxes) DrawAxes();
        CopyUpdateBitsToScreen();
        FlushGraphicsWindowBuffer();
      }
      if (cmd == kCmdActionShowConstantDensitySurfaceByRaytracing) {
        Invalidate();
        SetDensityRendering(WantsRayTraceRenderedDensitySurface);
        TheImplicitSurfaceType = 5;
        ImplicitSurfaceRenderStyle = 1;
        RaytraceResolution = 0.01;
        // Anaglyph viewing left only the ambient light on; the ray trace is
        // shaded by the light sources again.
        if (WantsAnaglyphStereo) RestoreLightSpectra();
        // Cleared only after the test above, which needs the old value to know whether the light
        // spectra must be restored.
        WantsAnaglyphStereo = false;
        WantsColorView = true;
        TheBackground = 1;
        SetTheColours();
        ShowConstantDensitySurfaceAsRayTrace();
        // This loop traces the picture, so the density surface, render style, resolution and
        // colours all have to be set before it.
        IterateOverPixels();
      }
      if (cmd == kCmdActionShowVoxelRaytrace) {
        // Unlike the density surface above, this trace goes through its own pixel loop and leaves
        // the implicit render style as it is.
        SetDensityRendering(WantsVoxelRayTrace);
        WantsColorView = true;
        TheBackground = 0;
        SetTheColours();
        IterateOverPixelsForVoxels();
        if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
      }
    } else {
      if (cmd == kCmdActionFlowToMinimumSet) {
        // The flag is raised before the cloud is created, since the flow is part of that one call
        // and there is no separate redraw.
        WantsSurfaceToFlow = true;
        CreateAndRenderImplicitSurfacePointCloud();
      }
      // Choosing the item while the surface is already ray traced does nothing, which spares a
      // second trace of the same picture. Point cloud rendering below has no such test and draws
      // again each time.
      if (cmd == kCmdActionUseRaytraceRendering && ImplicitSurfaceRenderStyle != 1) {
        ImplicitSurfaceRenderStyle = 1;
        // The point cloud of the rendering left is no picture the trace
        // shows, nor one its file opens to: no triangulation file of it.
        DisposePointCloudArrays();
        // The shift that brought the picture into the room belongs to that anaglyph view, so it is
        // reset to zero together with its flag.
        if (WantsAnaglyphIntoRoom) {
          SetPreRenderingTranslation(0, 0, 0);
          WantsAnaglyphIntoRoom = false;
        }
        if (XGraphicsWindow != nullptr) XGraphicsWindow->CreateToolbarPseudoButtons();
        // On white the ray trace is in colour: the item gives the user the
        // colour view back.
        if (TheBackground == 0) {
          WantsColorView = true;
          RecordUsersChoice(UsersValue::ColorView);
        }
        RecordUsersChoice(UsersValue::ImplicitRenderStyle);
        SetTheColours();
        Redraw();
      }
      if (cmd == kCmdActionUsePointCloudRendering) {
        ImplicitSurfaceRenderStyle = 2;
        WantsColorView = false;
        // The point cloud is the user's rendering; its black and white is
        // the rendering's own, given with it to the next implicit surface.
        RecordUsersChoice(UsersValue::ImplicitRenderStyle);
        TheProjection = 1;
        Redraw();
      }
      if (cmd == kCmdActionSetParametersForBorromeanEllipses) {
        // The value of AA also tells the menu which of the two presets to offer next: below 1.5 it
        // lists the Borromean ellipses, otherwise the orthogonal circles. The presets 2.3 and 1.0
        // must stay on opposite sides of 1.5. AA is pinned for morphing, while FF is given a range
        // to run through.
        BothEnds(AA, AA0, AA1, 2.3);
        FF = 0.2, FF0 = 0.1, FF1 = 0.7;
        Redraw();
      }
      if (cmd == kCmdActionSetParametersForOrthoCircles) {
        BothEnds(AA, AA0, AA1, 1.0);
        FF = 0.05, FF0 = 0.02, FF1 = 0.5;
        Redraw();
      }
      if (cmd == kCmdActionShowHide27Lines) ToggleThe27ClebschLines();
    }
  }
  // 10. Slow motion.
  if (cmd == kCmdActionSlowMotionDrawing) {
    WantsSlowMotionRendering = !WantsSlowMotionRendering;
    // A longer delay already set is kept: 40000 rises to 140000, but 200000 stays. Switching slow
    // motion off sets 40000 whatever the delay was before.
    DrawingMicrosecondDelay = WantsSlowMotionRendering ? std::max<int32_t>(DrawingMicrosecondDelay, 140000) : 40000;
  }
  // 11. Parallel surfaces.
  if (cmd == kCmdActionShowParallelSurfaces) {
    // Frames made earlier do not show the parallel surfaces, so the film strip is marked as not
    // created before the evolution starts.
    FilmStripCreated = false;
    ShowWaveFrontEvolutionOfMySurface();
  }
  // 12. Straight lines on the hyperboloid of one sheet.
  if (cmd == kCmdActionShowFirstFamilyOfStraightLines || cmd == kCmdActionReturnToDefaultParameterLines) {
    // Both commands flip the same flag, because the menu lists Show first family only while it is
    // off and Return only while it is on. DD = 1 belongs to the first family and -1 to the other.
    // The other family is offered only after the first, so its command can leave
    // WantsLinesOnHyperboloid on.
    DD = 1;
    WantsOtherLinesOnHyperboloid = false;
    WantsLinesOnHyperboloid = !WantsLinesOnHyperboloid;
    ResetTheSurface();
    Redraw();
  }
  if (cmd == kCmdActionShowOtherFamilyOfStraightLines) {
    DD = -1;
    WantsOtherLinesOnHyperboloid = true;
    ResetTheSurface();
    Redraw();
  }
  // 13. Coordinates of the projected sphere.
  if (cmd >= kCmdActionSwitchToSphericalPolar && cmd <= kCmdActionSwitchToEllipticCoord) {
    // The choice 0 to 3 is the distance of the command from the first one, so these command
    // numbers must stay consecutive and in this order. The check marks in
    // EnableDisableAndCheckSurfaceItems count through them in the same way.
    SphereChoice = static_cast<int16_t>(cmd - kCmdActionSwitchToSphericalPolar);
    if (TheSurface == 1547) {
      // A curve construction and a second tile belong to the old coordinates, so the sphere starts
      // again with no curve and one tile.
      TheSpaceCurve = 0;
      NumberOfTiles = 1;
      CurrentTile = 1;
      const auto style = DisplayStyle;
      // The surface's defaults anew, from the standard defaults as its
      // choice starts (so are those of the items below that set a surface's
      // defaults).
      ResetStandardDefaults();
      SetParametricSurfaceDefaults(1547, "Projected Sphere");
      // Loading the defaults would replace the user's display style, so it is kept aside and put
      // back. Style 3 goes with the grid point cloud, whose flag is raised again with it.
      DisplayStyle = style;
      if (DisplayStyle == 3) WantsGridPointCloudRendering = true;
      Redraw();
    }
  }
  // 14. One or two tiles of the projected sphere.
  if ((cmd == kCmdActionShowArchimedesProjection || cmd == kCmdActionShowStereographicProjection) &&
      SphereChoice >= 0 && SphereChoice <= 2) {
    // Switches between one tile and two: 1 % 2 + 1 gives 2, and 2 % 2 + 1 gives 1. Two tiles mean
    // that the projection is shown, and the menu checks its item by that count. Drawing starts
    // again at the first tile.
    NumberOfTiles = NumberOfTiles % 2 + 1;
    CurrentTile = 1;
    if (cmd == kCmdActionShowArchimedesProjection) {
      LookTowardsOriginFrom(26, -28, -27);
      SetNewImagePlaneYDirection(vector{-0.46, 0.36, -0.81});
    }
    Redraw();
  }
  // 15. The spherical ellipse's construction on the projected sphere.
  if (cmd == kCmdActionAddSphericalEllipseConstruction && (SphereChoice == 3 || SphereChoice == 0)) {
    // With no curve set, the first Redraw shows the bare sphere in its new position. The curve
    // number is set only after it, just before the demonstration runs.
    TheSpaceCurve = 0;
    LookTowardsOriginFrom(9, -8, 45);
    BothEnds(BB, BB0, BB1, 0.7);
    // AA is the one parameter given a range here, from 0.4 to 0.8, while BB and FF are pinned.
    AA = AA0 = 0.4;
    AA1 = 2 * AA;
    BothEnds(FF, FF0, FF1, 0.3);
    Redraw();
    TMin = 0;
    TMax = kTwoPi;
    TResolution = std::max<int32_t>(300, TResolution);
    TheSpaceCurve = 2619;
    // The dots are one pixel larger during the demonstration and the final drawing. Afterwards the
    // size is set to 1, not to its earlier value.
    ++DotSize;
    ShowSphericalEllipseDemo(0);
    Invalidate();
    Redraw();
    DotSize = 1;
  }
  // 16. The spherical lemniscate; a digit key pending sets the dot size.
  if (cmd == kCmdActionAddSphericalLemniscate) {
    TheSpaceCurve = 0;
    LookTowardsOriginFrom(40, -20, 35);
    Redraw();
    std::int16_t digit = 0;
    if (SomeNumberKeyIsPressed(digit)) DotSize = digit;
    // Raises a coarse resolution to 300 and keeps a finer one; the other constructions do the same
    // with their own minimum.
    TResolution = std::max<int32_t>(300, TResolution);
    CC = 1.1, DD = 0.8, EE = 0.5, FF = 0.5;
    CC0 = 1, CC1 = 1.4;
    DD0 = DD1 = 0.8;
    EE0 = EE1 = 0.5;
    FF0 = FF1 = 0.4;
    // The parameters were written directly into the globals, so whatever refers to them is brought
    // up to date before the curve is drawn.
    UpdateParameterReferences();
    // The range is one full turn that begins 0.1 after minus a quarter turn: -1.5708 + 0.1 =
    // -1.4708, and 6.2832 more gives 4.8124.
    TMin = -1.4707963267949;
    TMax = 4.8123889803847;
    TheSpaceCurve = 2635;
    // The curve is drawn onto the sphere that is already on the screen, and its construction
    // follows on top; a Redraw after this would start the picture again.
    DrawSpaceCurveOntoSurface(2635, 1);
    ShowSpaceCurveConstruction(2635);
  }
  // 17. The spherical cycloid with its rolling circle.
  if (cmd == kCmdActionAddSphericalCycloid) {
    LookTowardsOriginFrom(8, 17, 43);
    TMin = 0;
    TMax = kTwoPi;
    TResolution = std::max<int32_t>(400, TResolution);
    BothEnds(AA, AA0, AA1, 0.2);
    // BB is the parameter left free to morph, from 0.5 to 5. AA, EE and FF are pinned, and all are
    // set before the sphere is drawn and the circle begins to roll.
    BB = 2, BB0 = 0.5, BB1 = 5;
    BothEnds(EE, EE0, EE1, 5.0);
    BothEnds(FF, FF0, FF1, 0.25);
    TheSpaceCurve = 2620;
    Redraw();
    LetTheCircleRole(18, false);
  }
  // 18. The loxodrome; in patches without anaglyph only its half below t = 0.
  if (cmd == kCmdActionAddLoxodrome) {
    LookTowardsOriginFrom(26, -28, -27);
    SetNewImagePlaneYDirection(vector{-0.46, 0.36, -0.81});
    TMin = -18;
    TMax = 18;
    TResolution = std::max<int32_t>(400, TResolution);
    AA = 2, AA0 = 0, AA1 = 3;
    if (DisplayStyle == 1 && !WantsAnaglyphStereo) TMax = 0;
    TheSpaceCurve = 2621;
    Redraw();
  }
  // 19. Enneper's surface in polar or Cartesian coordinates.
  if (cmd == kCmdActionSwitchToCartesianCoordinates || cmd == kCmdActionSwitchToPolarCoordinates) {
    // Either command flips the flag, which works because the menu lists only the coordinates not
    // in use. The grid has other points afterwards, so the surface is reset and not merely
    // redrawn.
    WantsEnneperInPolarCoordinates = !WantsEnneperInPolarCoordinates;
    ResetTheSurface();
    if (WantsEnneperInPolarCoordinates) {
      BothEnds(UMin, UMin0, UMin1, 0.0);
      BothEnds(UMax, UMax0, UMax1, 2.4);
      BothEnds(VMin, VMin0, VMin1, 0.0);
      BothEnds(VMax, VMax0, VMax1, kTwoPi);
      SetScaling(0.45);
    } else {
      // The corners of this square lie at radius 2.2 times the root of 2, about 3.1, beyond the
      // 2.4 of the polar disc. Enneper's surface grows with the cube of the radius, so the scale
      // is about half of the polar one.
      UMin = VMin = -2.2;
      UMax = VMax = 2.2;
      SetScaling(0.22);
    }
    Redraw();
  }
  // 20, 21. The original and the conjugate surface.
  const bool closedForm = IsOneOf(TheSurface, {905, 906, 901, 904, 903, 907, 607});
  // These three, a subset of the list above, carry the angle in AA: 0 for the original and 1 for
  // the conjugate surface. The others in the list are only reset after the angle has changed.
  const bool aaSwitch = IsOneOf(TheSurface, {905, 904, 903});
  // A Weierstrass surface is integrated anew for the angle, as its file's
  // open integrates it.
  const bool integrated = TheSurfaceType == WeierstrassType;
  // Nothing is computed again when the angle is already 0. Surface 928 has its original at 0.577,
  // so for it the command runs each time it is chosen.
  if (cmd == kCmdActionShowOriginalSurface && AssociateFamilyParameter != 0) {
    SetAssociateFamilyParameter(TheSurface == 928 ? 0.577 : 0.0);
    if (integrated) Invalidate();
    WantsConjugateSurface = false;
    if (closedForm) {
      if (aaSwitch) AA = 0;
      ResetTheSurface();
    }
    // The settings are stored even when no object is on the screen yet; only the drawing waits for
    // one.
    if (AnObjectExists) Redraw();
  }
  if (cmd == kCmdActionShowConjugateSurface && AssociateFamilyParameter != 1) {
    SetAssociateFamilyParameter(1);
    if (integrated) Invalidate();
    WantsConjugateSurface = true;
    if (closedForm) {
      if (aaSwitch) AA = 1;
      ResetTheSurface();
    }
    if (AnObjectExists) Redraw();
  }
  // 22. The period switch.
  if (cmd == kCmdActionSwitchAroundPeriods) {
    // Counts 1, 2, up to PeriodCount and then back to 1. If the count has shrunk since, the number
    // falls back into range: 4 with a count of 2 gives 4 % 2 + 1 = 1. PeriodCount is at least 1,
    // so the remainder is defined.
    NrTranslationPeriods = static_cast<int16_t>(NrTranslationPeriods % PeriodCount() + 1);
    Invalidate();
    Redraw();
  }
  // 23. Reflections and assemblies.
  const bool movable = TheSurface == 932 || TheSurface == 938;
  if (cmd == kCmdActionShowReflections) {
    WantsReflections = true;
    WantsThickBoundary = false;
    // The tile count is exchanged with the saved one. Hiding the reflections of 8 tiles leaves 1
    // tile and stores 8; showing them again restores 8 and stores 1.
    NumberOfTiles = SavedNumberOfTiles;
    SavedNumberOfTiles = 1;
    if (AnObjectExists) {
      if (movable && ChosenAssemblyNr == 1 && !WasMoved) MoveGoodCenter(true, WasMoved);
      if (movable && ChosenAssemblyNr == 2 && WasMoved) MoveGoodCenter(false, WasMoved);
      Redraw();
    }
  }
  if (cmd == kCmdActionDontShowReflections) {
    WantsReflections = false;
    // The fundamental cell is offered only together with reflections, so its flag goes down with
    // them.
    WantsContourSegments = false;
    SavedNumberOfTiles = NumberOfTiles;
    NumberOfTiles = 1;
    if (AnObjectExists) {
      if (movable && WasMoved) MoveGoodCenter(false, WasMoved);
      Redraw();
    }
  }
  if (cmd == kCmdActionSwitchToFirstAssembly) {
    ChosenAssemblyNr = 1;
    // The two assemblies take opposite orientations, -1 for the first and 1 for the second, and
    // this is set whether or not the centre has to move.
    TheOrientation = -1;
    if (AnObjectExists) {
      if (movable && !WasMoved) MoveGoodCenter(true, WasMoved);
      Redraw();
    }
  }
  if (cmd == kCmdActionSwitchToSecondAssembly) {
    ChosenAssemblyNr = 2;
    TheOrientation = 1;
    if (AnObjectExists) {
      if (movable && WasMoved) MoveGoodCenter(false, WasMoved);
      Redraw();
    }
  }
  // 24. The boundary.
  if (cmd == kCmdActionEmphasizeBoundary || cmd == kCmdActionDoNotEmphasizeBoundary) {
    WantsThickBoundary = cmd == kCmdActionEmphasizeBoundary;
    Redraw();
  }
  // 25. Grids of the user Weierstrass surfaces.
  if (cmd == kCmdActionPolarConformalGrid) {
    Invalidate();
    UserU_V_Ranges(cmd);
    // The grid types are 1 for polar conformal, 2 for polar and 3 for Cartesian; the check marks
    // for surface 936 compare with the same numbers.
    UserWeierstrassGridType = 1;
    Redraw();
  }
  if (cmd == kCmdActionPolarGrid || cmd == kCmdActionCartesianGrid) {
    Invalidate();
    UserWeierstrassGridType = cmd == kCmdActionPolarGrid ? 2 : 3;
    UserU_V_Ranges(cmd);
    Redraw();
  }
  // 26. The associate family.
  if (cmd == kCmdActionSetAssociateFamilyParameter) {
    // Raised before the parameter dialog is called, to tell it that only the angle of the
    // associate family is being set. The listed surfaces are reset beforehand, so that they are
    // computed again with the new angle.
    JustResettingAFP = true;
    if (IsOneOf(TheSurface, {906, 901, 907, 607})) ResetTheSurface();
    SetParameters();
  }
  if (cmd == kCmdActionShowAssociatedGrids) {
    // The flag is up only for the length of this call, so later drawings do not show the grids.
    WantsToSeeGrids = true;
    ShowAssociatedGrids();
    WantsToSeeGrids = false;
  }
  // 27. Planes, cones and spheres.
  if (cmd == kCmdActionSwitchToDandelinView) {
    WantsDandelin = true;
    Invalidate();
    LookTowardsOriginFrom(52, -110, 85);
    // In this view AA is the parameter that morphs, from 35 down to 0.1, and BB is held. Values
    // out of range are pulled in first: AA = 50 becomes 35 and BB = 60 becomes 45.
    AA0 = 35, AA1 = 0.1;
    AA = std::min(35.0, AA);
    BB = std::max(0.1, std::min(45.0, BB));
    BB0 = BB1 = BB;
    DrawDandelinSpheres();
  }
  if (cmd == kCmdActionSwitchToIntersectionView) {
    WantsDandelin = false;
    Invalidate();
    LookTowardsOriginFrom(52, -110, 85);
    // The roles are exchanged against the Dandelin view: BB morphs from 10 to 90 and AA is held,
    // after being limited to 55.
    BB0 = 10, BB1 = 90;
    AA = std::min(55.0, AA);
    AA0 = AA1 = AA;
    DrawMyPlaneAndCone();
  }
  // 28. The inverted Boy's surface.
  if (cmd == kCmdActionReturnToPolarCap || cmd == kCmdActionViewEquatorBand || cmd == kCmdActionView3MeridianBands) {
    // The choice is written before the defaults are loaded, and the check marks read it back: 1
    // for the polar cap, 2 for the equator band, 3 for the meridian bands. The whole surface is
    // then set up anew, so parameters changed by the user return to their defaults.
    InvertBoy = cmd == kCmdActionReturnToPolarCap ? 1 : (cmd == kCmdActionViewEquatorBand ? 2 : 3);
    ResetStandardDefaults();
    SetMinimalSurfaceDefaults(906, "Inverted Boy's Surface");
    Redraw();
  }
  // 29. Kusner's dihedral surface.
  if (cmd == kCmdActionReturnToEquatorBand || cmd == kCmdActionViewPolarCap || cmd == kCmdActionViewOneEnd ||
      cmd == kCmdActionViewMeridianBand) {
    // Works like InvertBoy above, with its own numbering: 1 is the equator band here, the view
    // that the menu calls the one to return to.
    Kusner = cmd == kCmdActionReturnToEquatorBand ? 1
             : cmd == kCmdActionViewPolarCap      ? 2
             : cmd == kCmdActionViewOneEnd        ? 3
                                                  : 4;
    ResetStandardDefaults();
    SetMinimalSurfaceDefaults(907, "Kusner (Dihedral Symmetric)");
    Redraw();
  }
  // 30. Bryant's surface inverted.
  if (cmd == kCmdActionShowSurfaceInverted) {
    WantsSurfaceInverted = !WantsSurfaceInverted;
    MySurfaceIsValid = false;
    CurvatureArraysAreCreated = false;
    // The steps are those of ResetTheSurface, except that the type is set to parametric outright
    // and not taken from the original type.
    TheSurfaceType = ParametricType;
    VMin = 0, VMax = kTwoPi;
    if (WantsSurfaceInverted) {
      // The inverted surface starts just off u = 0 and runs much further out, to 3.5 against 0.2.
      // InitializeRangeMorphing has to follow the new ranges in either branch, as it works from
      // them.
      UMin = 1e-05, UMax = 3.5;
      InitializeRangeMorphing();
      SetScaling(1.6);
      LookTowardsOriginFrom(-1, 3.2, -15.2);
      Nominal_UResolution = 14;
    } else {
      UMin = 0, UMax = 0.2;
      InitializeRangeMorphing();
      SetScaling(0.55);
      // The exact opposite of the direction used for the inverted surface, so the two are seen
      // from opposite sides.
      LookTowardsOriginFrom(1, -3.2, 15.2);
      Nominal_UResolution = 5;
    }
    Nominal_VResolution = 20;
    // Must come after both nominal resolutions are set, since the working resolutions are derived
    // from them.
    SetUAndVResolutions();
    Redraw();
  }
  // The SO(3) loop turned half a turn about the screen's up axis: its marker
  // points and its stored dots are reflected in that axis, and with ii = -1
  // the next drawing keeps them instead of building the markers again.
  if (cmd == kCmdActionReflectTubeInImagePlaneYdirection) {
    II = -1;
    Invalidate();
    TurnUntangleLoopAboutScreenUp();
    NeedsToCreateSpecialArrays = false;
    TheSurfaceType = ParametricType;
    Redraw();
  }
  // 31. Symmetries of the column. The column is drawn again with its
  // profile symmetrized (or no longer), so that the pane shows the shape its
  // checked items and its file give.
  if (cmd == kCmdActionUpDownSymmetrize || cmd == kCmdActionRightLeftSymmetrize ||
      cmd == kCmdActionCyclicRotationSymmetrize) {
    if (cmd == kCmdActionUpDownSymmetrize) WantsUpDownSymmetry = !WantsUpDownSymmetry;
    if (cmd == kCmdActionRightLeftSymmetrize) WantsDihedralSymmetry = !WantsDihedralSymmetry;
    if (cmd == kCmdActionCyclicRotationSymmetrize) WantsCyclicSymmetry = !WantsCyclicSymmetry;
    ResetTheSurface();
    Redraw();
  }
  // 32. Erase: the window, the update buffer and off-screen buffer 1 are
  // cleared, and buffer 1 stays the current port.
  if (cmd == kCmdActionErase) {
    // The colours are set twice because they belong to the current port, and the port changes in
    // between to the off-screen one. The cleared screen is copied to the update buffer so that a
    // later window update does not bring the old picture back.
    SetTheColours();
    ClearGraphicsScreen();
    CopyScreenToUpdateBits();
    SetGWorldFirstOffscreenWorld();
    SetTheColours();
    ClearGraphicsScreen();
  }
  // 34. The walks over a parametric surface; those over implicit surfaces
  // belong to the ray tracer's mouse tools.
  if (!IsImplicit()) {
    // The Walk item is also listed by AppendSurfaceChoices while debugging, whatever the type of
    // the surface; the type test here lets only parametric ones through.
    if (cmd == kCmdActionWalkTheSurface && TheOriginalSurfaceType == ParametricType)
      WalkTheParametrizedSurface(cmd, 1);
    if (cmd == kCmdActionMovePrincipalCurvatureCircles || cmd == kCmdActionMoveGeodesicSprayWithMouse)
      WalkTheParametrizedSurface(cmd, 0);
    if (cmd == kCmdActionMoveNormalCurvatureCrossCap) WalkTheParametrizedSurface(cmd, 1);
  }
  // 35. Principal curvature fields.
  if (cmd == kCmdActionAddPrincipalCurvatureFields) {
    WantsPrincipalCurvatureFields = !WantsPrincipalCurvatureFields;
    Redraw();
  }
  // 39. Knot strips on the Clifford torus.
  if (cmd == kCmdActionCliffordKnotstrips) {
    // The defaults come first because they would overwrite what follows. The torus is then cut
    // down to a thin band, v from -0.02 to 0.02 in a single step with 72 steps along it, and HH =
    // 3 and II = 2 are pinned.
    ResetStandardDefaults();
    SetParametricSurfaceDefaults(1517, "Clifford Torus (Hopf Fibered)");
    Nominal_UResolution = 72;
    Nominal_VResolution = 1;
    SetUAndVResolutions();
    BothEnds(VMin, VMin0, VMin1, -0.02);
    BothEnds(VMax, VMax0, VMax1, 0.02);
    BothEnds(HH, HH0, HH1, 3.0);
    BothEnds(II, II0, II1, 2.0);
    Redraw();
  }
  // Any command may have changed the state that the buttons depend on, so they are made anew
  // whichever block ran. There may be no window, hence the test.
  if (XGraphicsWindow != nullptr) XGraphicsWindow->CreateToolbarPseudoButtons();
}

// ---- Special actions ----------------------------------------------------------------

void AppendSurfaceSpecialActions() {
  if (WantsVoxelPointCloudRendering) Append(kCmdActionShowCoordinateSlices, "Show Coordinate Slices");
  if (IsTubeOrDevelopable()) {
    AppendSpaceCurveSpecialActions();
    return;
  }
  if (!IsImplicit()) {
    Append(kCmdActionSlowMotionDrawing, "Slow Motion Drawing");
    if (IsParametric() && TheSurface == 1504) {
      if (!WantsLinesOnHyperboloid) {
        Append(kCmdActionShowFirstFamilyOfStraightLines, "Show first family of straight lines");
      } else {
        Append(kCmdActionReturnToDefaultParameterLines, "Return to default parameter lines");
        if (!WantsOtherLinesOnHyperboloid)
          Append(kCmdActionShowOtherFamilyOfStraightLines, "Show other family of straight lines");
      }
    }
    if (IsParametric() && TheSurface != 1547) Append(kCmdActionShowParallelSurfaces, "Show Parallel Surfaces");
    if (IsParametric() && TheSurface == 901) {
      if (WantsEnneperInPolarCoordinates)
        Append(kCmdActionSwitchToCartesianCoordinates, "Switch to Cartesian Coordinates");
      else
        Append(kCmdActionSwitchToPolarCoordinates, "Switch to Polar Coordinates");
    }
    if (TheSurface == 1502 || TheSurface == 1503) {
      // Building the menu changes the state here: when style or parameters no longer allow the
      // rays, the flag is lowered without a redraw. Otherwise the item that reverses the present
      // state is listed.
      if (!FocalRaysCanBeShown())
        WantsToSeeFocalRays = false;
      else if (WantsToSeeFocalRays)
        Append(kCmdActionRemoveFocalRays, "Remove Focal Rays");
      else
        Append(kCmdActionShowFocalRays, "Show Focal Rays");
    }
    // AppendSubmenu answers with 0 when the submenu has no items yet. Only then is it filled, so
    // building the menu again does not double its entries.
    if (AppendSubmenu(kCmdActionSurfaceColoration, "Surface Coloration") == 0)
      XAddSurfaceColorationSubItems(kCmdActionSurfaceColoration);
    if (AppendSubmenu(kCmdActionGridSpacing, "GridSpacing") == 0) XAddGridSpacingSubItems(kCmdActionGridSpacing);
    if (TheSurface == 1517) Append(kCmdActionCliffordKnotstrips, "Set Parameters for hh-ii-Knotstrips on Torus");
    // The cone with its plane, the loop and the projected sphere are left out of the walks; they
    // have items of their own.
    if (IsParametric() && !IsOneOf(TheSurface, {1501, 1546, 1547})) {
      AppendLine();
      Append(kCmdActionWalkTheSurface, "Walk The Surface");
      Append(kCmdActionAddPrincipalCurvatureFields, "Add Principal Curvature Fields");
      Append(kCmdActionMovePrincipalCurvatureCircles, "Move Principal Curvature Circles");
      Append(kCmdActionMoveNormalCurvatureCrossCap, "Move Normal Curvature Cross-Cap");
      AppendLine();
      Append(kCmdActionMoveGeodesicSprayWithMouse, "Move Geodesic Spray with Mouse");
    }
    if (IsParametric() && TheSurface == 1546)
      Append(kCmdActionReflectTubeInImagePlaneYdirection, "Reflect Tube In ImagePlaneYdirection");
    if (IsParametric() && TheSurface == 1547) {
      AppendLine();
      Append(kCmdActionSwitchToSphericalPolar, "Switch to Spherical Polar Coordinates");
      Append(kCmdActionSwitchToStereographic, "Switch to Stereographical Coordinates");
      Append(kCmdActionSwitchToLoxodromic, "Switch to Loxodromic Coordinates");
      Append(kCmdActionSwitchToEllipticCoord, "Switch to Elliptic Coordinates");
      AppendLine();
      // Which constructions are listed depends on the coordinates in use, and the tests in
      // DoSurfaceActionMenuItems agree: the projections need choice 0, 1 or 2, the spherical
      // ellipse 0 or 3. A change here has to be made there too.
      if (SphereChoice == 0) {
        Append(kCmdActionShowArchimedesProjection, "Show Archimedes Area Preserving Projection");
        Append(kCmdActionAddSphericalEllipseConstruction, "Add Spherical Ellipse Construction");
        Append(kCmdActionAddSphericalLemniscate, "Add Spherical Lemniscate Construction");
        Append(kCmdActionAddSphericalCycloid, "Add Spherical Cycloid Construction");
        Append(kCmdActionAddLoxodrome, "Add Spherical Loxodrome");
      } else if (SphereChoice == 1 || SphereChoice == 2) {
        Append(kCmdActionShowStereographicProjection, "Show Stereographic Projection");
      } else if (SphereChoice == 3) {
        Append(kCmdActionAddSphericalEllipseConstruction, "Add Spherical Ellipse Construction");
      }
    }
  }
  if (TheSurfaceType != WeierstrassType && !IsImplicit() && TheSurface != 1501) {
    AppendLine();
    if (IsOneOf(TheSurface, {901, 903, 904, 905, 906, 907})) {
      Append(kCmdActionShowOriginalSurface, "Show Original Surface");
      Append(kCmdActionShowConjugateSurface, "Show Conjugate Surface");
    }
    if (WantsGridPointCloudRendering)
      Append(kCmdActionReturnToPreviousRendering, "Return To Previous Rendering");
    else
      Append(kCmdActionAnaglyphPointCloudRendering, "Anaglyph Point Cloud Rendering");
    if (TheOriginalSurfaceType != 6 && TheSurfaceKind != 4 && !IsOneOf(TheSurface, {703, 802, 803, 804, 604, 1524})) {
      Append(kCmdActionDrawWithContours, "Draw With Contours");
      Append(kCmdActionSkipDrawingContours, "Skip Drawing Contours");
    }
    if (TheSurface == 1505) {
      if (ClipBoxZMin < -2)
        Append(kCmdActionAddHyperbolicGeometry, "Add Hyperbolic Geometry");
      else
        Append(kCmdActionSkipHyperbolicGeometry, "Skip Hyperbolic Geometry");
    }
    // Item texts hold Mac Roman bytes: \x9A is the o with diaeresis.
    if (TheSurface == 903) Append(kCmdActionEmphasizeMobiusBand, "Emphasize M\x9A" "bius Band");
  }
  if (IsImplicit()) {
    AppendLine();
    if (TheSurfaceType == VoxelsType) {
      Append(kCmdActionShowConstantDensitySurfaceByRaytracing, "Show Constant Density Surface by Raytracing");
      Append(kCmdActionShowConstantDensitySurfaceAsPointCloud, "Show Constant Density Surface as Point Cloud");
    } else {
      Append(kCmdActionUseRaytraceRendering, "Use Raytrace Rendering");
      Append(kCmdActionUsePointCloudRendering, "Use Point Cloud Rendering");
      Append(kCmdActionAddPrincipalCurvatureFields, "Add Principal Curvature Fields");
      Append(kCmdActionMovePrincipalCurvatureCircles, "Move Principal Curvature Circles");
      Append(kCmdActionMoveNormalCurvatureCrossCap, "Move Normal Curvature Cross-Cap");
      Append(kCmdActionMovePrincipalCurvatureGrid, "Move Principal Curvature Grid");
      AppendLine();
      Append(kCmdActionClearSurfaceDecoration, "Clear Surface Decoration");
      Append(kCmdActionAddLastGeodesic, "Add Last Geodesic");
      AppendLine();
      Append(kCmdActionChooseInitialDataForGeodesics, "Initial Data for Geodesic Curvature = ii");
      Append(kCmdActionSearchForClosedGeodesics, "Search for Closed Geodesics");
      Append(kCmdActionMoveGeodesicSprayWithMouse, "Move Geodesic Spray with Mouse");
      Append(kCmdActionMoveGeodesicPolarGrid, "Move Geodesic Polar Grid");
      Append(kCmdActionRotateGeodesicParallelGrid, "Rotate Geodesic Parallel Grid");
    }
    AppendLine();
    if (TheSurfaceType == VoxelsType) Append(kCmdActionShowVoxelRaytrace, "Show Voxel Raytrace");
    if (TheSurface == 1121) {
      if (AA < 1.5)
        Append(kCmdActionSetParametersForBorromeanEllipses, "Set Parameters for Borromean Ellipses");
      else
        Append(kCmdActionSetParametersForOrthoCircles, "Set Parameters for OrthoCircles");
    }
    // The command is handled only in the branch for surfaces that are not voxel ones, so the item
    // is withheld during voxel rendering.
    if (SurfaceCanFlow && !WantsVoxelPointCloudRendering) Append(kCmdActionFlowToMinimumSet, "Flow To Minimum Set");
    // The lines are offered only in the ray traced rendering. One command number serves both
    // directions, and the text names what choosing it will do.
    if (TheSurface == 1113 && ImplicitSurfaceRenderStyle == 1)
      Append(kCmdActionShowHide27Lines, WantsToSee27Lines ? "Hide 27 Lines" : "Show 27 Lines");
  }
}

// ---- Choices ------------------------------------------------------------------------

void AppendSurfaceChoices() {
  // Done before the return for tubes, because AppendSurfaceSpecialActions leaves early for them
  // and does not reach its own filling of this submenu.
  if (XCountMenuItems(kCmdActionGridSpacing) == 0) XAddGridSpacingSubItems(kCmdActionGridSpacing);
  if (IsTubeOrDevelopable()) return;
  if (IsWeierstrass()) AppendWeierstrassTypeChoices();
  // The user surface 1548 counts as a column when its type is 1543. The same condition guards the
  // check marks in EnableDisableAndCheckSurfaceItems, and the two should change together.
  if (TheSurface == 1523 || (TheSurface == 1548 && UserSurfaceType == 1543)) {
    Append(kCmdActionUpDownSymmetrize, "Up-Down Symmetrize");
    Append(kCmdActionRightLeftSymmetrize, "Right-Left Symmetrize");
    Append(kCmdActionCyclicRotationSymmetrize, "Cyclic Rotation Symmetrize");
  }
  // An imported surface gets one of the two items at a time, and only if it has several tiles.
  // With reflections hidden the tile count is 1, so the saved count is what shows that there is
  // something to bring back.
  if (TheSurface == ImportedSurface && WantsReflections && NumberOfTiles > 1)
    Append(kCmdActionDontShowReflections, "Don't Show Reflections");
  if (TheSurface == ImportedSurface && !WantsReflections && SavedNumberOfTiles > 1)
    Append(kCmdActionShowReflections, "Show Reflections");
  if (TheSurface == 1501) {
    Append(kCmdActionSwitchToIntersectionView, "Switch To Intersection View");
    Append(kCmdActionSwitchToDandelinView, "Switch To Dandelin View");
  }
  if (TheSurface == 607) Append(kCmdActionShowSurfaceInverted, "Show Surface Inverted");
  if (TheSurface == 906) {
    AppendLine();
    Append(kCmdActionViewEquatorBand, "View Equator Band");
    Append(kCmdActionView3MeridianBands, "View 3 Meridian Bands");
    Append(kCmdActionReturnToPolarCap, "Return to Polar Cap");
  }
  if (TheSurface == 907) {
    AppendLine();
    Append(kCmdActionViewPolarCap, "View Polar Cap");
    Append(kCmdActionViewOneEnd, "View one End");
    Append(kCmdActionViewMeridianBand, "View Meridian Band");
    Append(kCmdActionReturnToEquatorBand, "Return to Equator Band");
  }
  if (TheSurface == 1524) {
    if (WantsBeltWithFrame) {
      Append(kCmdActionRemoveFramesFromBelt, "Remove Frames From Belt");
    } else {
      Append(kCmdActionShowBeltWith3Frames, "Show Belt With 3-Frames");
      Append(kCmdActionShowBeltWith2Frames, "Show Belt With 2-Frames");
    }
  }
  if (TheSurface == 1548) AppendWithKeyEq(kCmdActionErase, "Erase", 'E', kNoModifiers);
  if (DebuggingOn && NumberOfTiles == 1) Append(kCmdActionWalkTheSurface, "Walk The Surface");
}

// ---- Enable and check ---------------------------------------------------------------

void EnableDisableAndCheckSurfaceItems() {
  // Without an object there is no state to show, and the items are left as they were appended.
  if (!AnObjectExists) return;
  if (IsImplicit()) {
    if (WantsVoxelPointCloudRendering) {
      XCheckMenuItem(kCmdActionShowConstantDensitySurfaceByRaytracing, WantsRayTraceRenderedDensitySurface);
      XCheckMenuItem(kCmdActionUseRaytraceRendering, WantsPointCloudRenderedDensitySurface);
    } else {
      if (TheSurface == 860) {
        XDisableMenuItem(kCmdActionUseRaytraceRendering);
      } else {
        XCheckMenuItem(kCmdActionUseRaytraceRendering, ImplicitSurfaceRenderStyle == 1);
        XCheckMenuItem(kCmdActionUsePointCloudRendering, ImplicitSurfaceRenderStyle == 2);
      }
      XCheckMenuItem(kCmdActionShowConstantDensitySurfaceAsPointCloud, ImplicitSurfaceRenderStyle == 2);
      XCheckMenuItem(kCmdActionAddPrincipalCurvatureFields, WantsPrincipalCurvatureFields);
      // The principal curvature fields of an implicit surface can be chosen only in point cloud
      // rendering, style 2; in the ray trace the item stays grey.
      XSetMenuEnable(kCmdActionAddPrincipalCurvatureFields, ImplicitSurfaceRenderStyle == 2);
      XSetMenuEnable(kCmdActionSearchForClosedGeodesics, CanFindClosedGeodesicsOnImplicitSurfaces());
      // A tangent of length exactly 0 means that no direction has been chosen with the mouse, so
      // there is no last geodesic to add.
      if (Norm(MouseChosenTangent) == 0.0) XDisableMenuItem(kCmdActionAddLastGeodesic);
    }
  }
  if (IsTubeOrDevelopable()) {
    EnableDisableAndCheckSpaceCurveItems();
    return;
  }
  // Stands before the return for implicit surfaces, which have set this check mark in their own
  // block above.
  if (IsParametric()) XCheckMenuItem(kCmdActionAddPrincipalCurvatureFields, WantsPrincipalCurvatureFields);
  if (IsImplicit()) return;
  XSetMenuEnable(kCmdActionShowParallelSurfaces, !NotCanShowParallelSurfaces());
  // The item is listed for all surfaces that are not implicit, but only surface 506 can use it.
  XSetMenuEnable(kCmdActionSlowMotionDrawing, TheSurface == 506);
  XCheckMenuItem(kCmdActionSlowMotionDrawing, WantsSlowMotionRendering);
  if (TheSurface == 607) XCheckMenuItem(kCmdActionShowSurfaceInverted, WantsSurfaceInverted);
  XCheckMenuItem(kCmdActionDrawWithContours, WantsContourSegments);
  XCheckMenuItem(kCmdActionSkipDrawingContours, !WantsContourSegments);
  XCheckMenuItem(kCmdActionSwitchToSecondAssembly, ChosenAssemblyNr == 2);
  XCheckMenuItem(kCmdActionSwitchToFirstAssembly, ChosenAssemblyNr == 1);
  // The first five items of the spacing submenu stand for these factors in order, so factor 6
  // checks the fourth. Without grid lines none of the five is checked, but the sixth is. The last
  // two are independent switches for the u and the v lines.
  const int32_t factors[5] = {1, 2, 3, 6, 12};
  for (int k = 0; k < 5; ++k)
    XCheckMenuItem(kCmdGridSpacingFirst + k, WantsGridLines && ResolutionFactor == factors[k]);
  XCheckMenuItem(kCmdGridSpacingFirst + 5, !WantsGridLines);
  XCheckMenuItem(kCmdGridSpacingFirst + 6, OmitUGridLines);
  XCheckMenuItem(kCmdGridSpacingFirst + 7, OmitVGridLines);
  if (TheSurface == 1501) {
    XCheckMenuItem(kCmdActionSwitchToIntersectionView, !WantsDandelin);
    XCheckMenuItem(kCmdActionSwitchToDandelinView, WantsDandelin);
  }
  if (TheSurfaceType == WeierstrassType || IsOneOf(TheSurface, {901, 903, 904, 905, 906, 907})) {
    XCheckMenuItem(kCmdActionShowOriginalSurface, AssociateFamilyParameter == 0);
    XCheckMenuItem(kCmdActionShowConjugateSurface, AssociateFamilyParameter == 1);
    XCheckMenuItem(kCmdActionDrawWithFundamentalCell, WantsContourSegments);
    XCheckMenuItem(kCmdActionSkipDrawingFundamentalCell, !WantsContourSegments);
    XCheckMenuItem(kCmdActionEmphasizeBoundary, WantsThickBoundary);
    XCheckMenuItem(kCmdActionDoNotEmphasizeBoundary, !WantsThickBoundary);
    XCheckMenuItem(kCmdActionShowReflections, WantsReflections);
    XCheckMenuItem(kCmdActionDontShowReflections, !WantsReflections);
    // The boundary can be emphasized only without reflections and in display styles 2 and 3. This
    // agrees with Show Reflections, which clears WantsThickBoundary.
    XSetMenuEnable(kCmdActionEmphasizeBoundary, !WantsReflections && (DisplayStyle == 2 || DisplayStyle == 3));
    if (TheSurface == 936) {
      XCheckMenuItem(kCmdActionPolarConformalGrid, UserWeierstrassGridType == 1);
      XCheckMenuItem(kCmdActionPolarGrid, UserWeierstrassGridType == 2);
      XCheckMenuItem(kCmdActionCartesianGrid, UserWeierstrassGridType == 3);
    }
  }
  if (TheSurface == 906 || TheSurface == 907) {
    XCheckMenuItem(kCmdActionReturnToEquatorBand, Kusner == 1);
    XCheckMenuItem(kCmdActionViewPolarCap, Kusner == 2);
    XCheckMenuItem(kCmdActionViewOneEnd, Kusner == 3);
    XCheckMenuItem(kCmdActionViewMeridianBand, Kusner == 4);
    XCheckMenuItem(kCmdActionReturnToPolarCap, InvertBoy == 1);
    XCheckMenuItem(kCmdActionViewEquatorBand, InvertBoy == 2);
    XCheckMenuItem(kCmdActionView3MeridianBands, InvertBoy == 3);
  }
  if (TheSurface == 1547) {
    for (int k = 0; k < 4; ++k) XCheckMenuItem(kCmdActionSwitchToSphericalPolar + k, SphereChoice == k);
    if (SphereChoice == 0) {
      // While the projection is shown as a second tile the curve constructions are disabled; they
      // become available again when the sphere stands alone.
      if (NumberOfTiles == 2)
        for (int32_t id : {kCmdActionAddSphericalEllipseConstruction, kCmdActionAddSphericalLemniscate,
                           kCmdActionAddSphericalCycloid, kCmdActionAddLoxodrome})
          XDisableMenuItem(id);
      XCheckMenuItem(kCmdActionShowArchimedesProjection, NumberOfTiles == 2);
    }
    if (SphereChoice == 1 || SphereChoice == 2)
      XCheckMenuItem(kCmdActionShowStereographicProjection, NumberOfTiles == 2);
  }
  if (TheSurface == 1523 || (TheSurface == 1548 && UserSurfaceType == 1543)) {
    XCheckMenuItem(kCmdActionUpDownSymmetrize, WantsUpDownSymmetry);
    XCheckMenuItem(kCmdActionRightLeftSymmetrize, WantsDihedralSymmetry);
    XCheckMenuItem(kCmdActionCyclicRotationSymmetrize, WantsCyclicSymmetry);
  }
  if (TheSurface == 903) XCheckMenuItem(kCmdActionEmphasizeMobiusBand, WantsHennebergMobius);
}
