// The state of the View, Animate and Documentation menus, recomputed from
// the program-wide state after every command: the View menu's enabling,
// check marks and texts; the Animate menu's items offered by the current
// object after its fixed head; the Documentation menu's topic items of the
// current object.
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/CategoryPredicates.h"
#include "shell/InputWindows.h"
#include "shell/MenuLayer.h"
#include "shell/MenuState.h"
#include "shell/ODEControls.h"

namespace {

constexpr int16_t kCatODE3D1st = 38, kCatLattice = 58, kCatODE3D2nd = 52;
constexpr int16_t kCatPlaneCurves = 2401, kCatSpaceCurves = 2402, kCatSurfaces = 2403, kCatConformal = 2404,
                  kCatPolyhedra = 2405, kCatWaves = 2407, kCatFractals = 2409;
constexpr int16_t kImplicitKind = 3;

bool InList(int v, std::initializer_list<int> list) {
  for (int x : list)
    if (x == v) return true;
  return false;
}

void Append(int32_t id, const Str255& text, bool enabled = true) {
  XAppendMenuItem(kCmdAnimateMenu, text, enabled, false, 0, 0, MBAppString(), id);
}

}  // namespace

void XUpdateViewMenu() {
  const bool W = TheCategory == kCatWaves && TheWaveEquation != 60 && TheWaveEquation != 40 && TheWaveForm != 51 &&
                 TheWaveForm != 4503;
  const bool E = TheCategory == kCatSurfaces || TheCategory == kCatPolyhedra || W;
  const bool F = DisplayStyle != 1 || !E;
  const bool St = WantsAnaglyphStereo || WantsCrossEyedStereo || WantsParallelViewStereo;
  const bool H = TheCategoryIs3D() || (TheCategory == kCatConformal && WantsImageOnRiemannSphere) ||
                 (TheCategory == kCatPlaneCurves && TheSpaceCurve == 2631);
  const bool O = (TheCategory == kCatSurfaces && TheSurface != 1501) || TheCategory == kCatPolyhedra;
  const bool R = !(TheCategory == kCatSurfaces && TheSurface == 1501);
  const bool T = TheCategory == kCatSurfaces && TheSurfaceType != TubeType && TheSurfaceKind != kImplicitKind &&
                 TheSurface != 1501;
  const bool G = TheCategory == kCatPolyhedra || W ||
                 (TheCategory == kCatSurfaces &&
                  (TheSurfaceKind != kImplicitKind || ImplicitSurfaceRenderStyle == 3));
  const bool implicitSurface = TheCategory == kCatSurfaces && TheSurfaceKind == kImplicitKind;

  // Texts.
  XSetMenuItemStr(kCmdViewShowAxes, VisibleAxes ? Str255("Hide Axes") : Str255("Show Axes"));
  if (implicitSurface) {
    XSetMenuItemStr(kCmdViewWireframeDisplay, "Tangential Rings Display");
    XSetMenuItemStr(kCmdViewPatchDisplay, "Tangential Disks Display");
  } else if (E) {
    XSetMenuItemStr(kCmdViewWireframeDisplay, "Wireframe Display");
    XSetMenuItemStr(kCmdViewPatchDisplay, "Patch Display");
  }
  if (TheCategory == kCatSurfaces) {
    XSetMenuItemStr(kCmdViewStandardOrientation, "Standard Orientation");
    XSetMenuItemStr(kCmdViewReverseOrientation, "Reverse Orientation");
    XSetMenuItemStr(kCmdViewDistinguishSidesByColor, WantsTubeDisplay ? Str255("Distinguish Faces of Tube by Color")
                                                                      : Str255("Distinguish Sides by Color"));
  } else if (TheCategory == kCatPolyhedra) {
    XSetMenuItemStr(kCmdViewDistinguishSidesByColor, "Use Face Paint Without Lights");
  }
  XSetMenuItemStr(kCmdViewShowSurfaceNormals,
                  WantsToSeeSurfaceNormals ? Str255("Hide Surface Normals") : Str255("Show Surface Normals"));
  XSetMenuItemStr(kCmdViewShowTicksOnAxes,
                  WantsTickMarks ? Str255("Hide Ticks On Axes") : Str255("Show Ticks On Axes"));

  // Enabling.
  XSetMenuEnable(kCmdViewMenu, !AnInputWindowShows && AnObjectExists);
  XSetMenuEnable(kCmdViewShowAxes, TheCategory != kCatLattice && TheCategory != kCatWaves);
  XSetMenuEnable(kCmdViewPerspectiveProjection,
                 TheCategoryIs3D() || (TheCategory == kCatConformal && WantsImageOnRiemannSphere && !St));
  XSetMenuEnable(kCmdViewOrthographicProjection, !St);
  for (int32_t id : {kCmdViewStandardOrientation, kCmdViewReverseOrientation, kCmdViewNoOrientation,
                     kCmdViewWireframeDisplay})
    XSetMenuEnable(id, E);
  XSetMenuEnable(kCmdViewPatchDisplay, E && !WantsAnaglyphStereo);
  XSetMenuEnable(kCmdViewPointCloudDisplay, TheCategory == kCatSurfaces && TheOriginalCategory != kCatSpaceCurves);
  const bool backgrounds = !(TheCategory == kCatLattice || (TheCategory == kCatFractals && TheFractal == 4807));
  XSetMenuEnable(kCmdViewWhiteBackground, backgrounds);
  XSetMenuEnable(kCmdViewBlackBackground, backgrounds);
  XSetMenuEnable(kCmdViewCustomBackground, InList(TheCategory, {kCatSpaceCurves, kCatSurfaces, kCatPolyhedra}));
  const bool colourChoice = H && (O || WantsColorView) && !WantsAnaglyphStereo;
  XSetMenuEnable(kCmdViewBlackAndWhite, colourChoice);
  XSetMenuEnable(kCmdViewColor, colourChoice);
  XSetMenuEnable(kCmdViewDistinguishSidesByColor, (TheCategory == kCatPolyhedra && !WantsToneBalls) ||
                                                      (TheCategory == kCatSurfaces && TheSurfaceKind != kImplicitKind));
  XSetMenuEnable(kCmdViewMonocularVision, H);
  XSetMenuEnable(kCmdViewAnaglyphStereoVision, H && F);
  XSetMenuEnable(kCmdViewAnaglyphObjectIntoRoom, H && F);
  XSetMenuEnable(kCmdViewCrossEyedStereoVision, H && R);
  XSetMenuEnable(kCmdViewParallelViewStereoVision, H && R);
  XSetMenuEnable(kCmdViewUsePhongShading, T && TheSurface != 1518);
  XSetMenuEnable(kCmdViewUseFlatShading, T);
  XSetMenuEnable(kCmdViewShowTicksOnAxes, InList(TheCategory, {40, 50, 51, 53, kCatPlaneCurves, kCatConformal}));
  XSetMenuEnable(kCmdViewShowSurfaceNormals, TheCategory == kCatSurfaces && TheSurfaceKind != kImplicitKind &&
                                                 TheSurfaceKind != 1 && TheOriginalCategory != kCatSpaceCurves);

  // Check marks.
  XCheckMenuItem(kCmdViewPerspectiveProjection, TheProjection == 1);
  XCheckMenuItem(kCmdViewOrthographicProjection, TheProjection == 2);
  XCheckMenuItem(kCmdViewStandardOrientation, UseOrientation && TheOrientation == -1);
  XCheckMenuItem(kCmdViewReverseOrientation, UseOrientation && TheOrientation == 1);
  XCheckMenuItem(kCmdViewNoOrientation, !UseOrientation);
  XCheckMenuItem(kCmdViewWireframeDisplay, DisplayStyle == 2 && G);
  XCheckMenuItem(kCmdViewPatchDisplay, DisplayStyle == 1 && G);
  XCheckMenuItem(kCmdViewPointCloudDisplay,
                 TheCategory == kCatSurfaces && ((DisplayStyle != 1 && DisplayStyle != 2) ||
                                                 (TheSurfaceKind == kImplicitKind && ImplicitSurfaceRenderStyle == 2)));
  XCheckMenuItem(kCmdViewWhiteBackground, TheBackground == 0);
  XCheckMenuItem(kCmdViewBlackBackground, TheBackground == 1);
  XCheckMenuItem(kCmdViewCustomBackground, TheBackground == 3);
  XCheckMenuItem(kCmdViewBlackAndWhite, !WantsColorView);
  XCheckMenuItem(kCmdViewColor, WantsColorView);
  XCheckMenuItem(kCmdViewDistinguishSidesByColor,
                 TheCategory == kCatPolyhedra ? WantsPolyhedraFacePaint : WantsTwoSidedColoring);
  XCheckMenuItem(kCmdViewMonocularVision, !St);
  XCheckMenuItem(kCmdViewAnaglyphStereoVision, WantsAnaglyphStereo && !WantsAnaglyphIntoRoom);
  XCheckMenuItem(kCmdViewAnaglyphObjectIntoRoom, WantsAnaglyphStereo && WantsAnaglyphIntoRoom);
  XCheckMenuItem(kCmdViewCrossEyedStereoVision, WantsCrossEyedStereo);
  XCheckMenuItem(kCmdViewParallelViewStereoVision, WantsParallelViewStereo);
  XCheckMenuItem(kCmdViewUsePhongShading, T && WantsRefinedPhongShading);
  XCheckMenuItem(kCmdViewUseFlatShading, T && !WantsRefinedPhongShading);
}

void XUpdateAnimateMenu(bool /*theOptionKeyFlag: not used*/) {
  XSetMenuEnable(kCmdAnimateMenu, !AnInputWindowShows && AnObjectExists && TheCategory != kCatWaves &&
                                      TheSurface != ImportedSurface);
  XShrinkMenuByCmdID(kCmdAnimateMenu, kCmdAnimateCyclicMorph);
  XSetMenuEnable(kCmdAnimatePlayback, FilmStripCreated && StripLength >= 2);
  bool M = ThePlaneCurveType != ImplicitPlaneCurveType && !TheObjectIsUndeformable;
  bool C = !TheObjectIsUndeformable;

  if (TheCategory == kCatPolyhedra) {
    C = false;
    XAppendMenuLine(kCmdAnimateMenu, 1805);
    Append(1806, "Rotate");
  }
  if (TheCategory == kCatFractals || TheCategory == kCatPlaneCurves) C = false;
  if (TheCategory == kCatPlaneCurves) {
    if (ThePlaneCurve == 2505 || ThePlaneCurveType == ImplicitPlaneCurveType) Append(1811, "Color Morph");
    if (ThePlaneCurve == 2537 || ThePlaneCurve == 2532) Append(1815, "Morph Level Curves");
    if ((PlaneCurveHasAGoodGraph() && TheSpaceCurve == 2631) ||
        !InList(ThePlaneCurve, {2505, 2510, 2536, 2519, 2520, 2508}))
      Append(1813, "Play Demo as Movie");
    if (PlaneCurveHasAGoodGraph()) {
      Append(1842, "Play Projection as Movie", false);
      Append(1843, "Morph with Projection");
    }
  }
  if (TheOriginalCategory == kCatSpaceCurves) {
    Append(1818, "Clip Plane Morph");
    Append(1806, "Rotate");
    if (TheSpaceCurve == 2610 || TheSpaceCurve == 2604) {
      M = false;
      C = false;
    } else if (InList(TheSpaceCurve, {2606, 2607, 2609})) {
      M = false;
      if (!WantsSatelliteKnot) C = false;
    } else if (TheSpaceCurve == 2619) {
      Append(1812, "Morph Focal Distance");
    } else if (TheSpaceCurve == 2612) {
      if (BB == 0.0 || DD == 0.0) {
        Append(1840, "These Morphs Adjust 1 Or 2 Parameters", false);
        Append(1841, "Other Parameters Can Be Set To Morph", false);
      }
      if (BB == 0.0) {
        Append(1835, "ee Keeps Curves Closed [needs bb=0]");
        Append(1836, "aa Keeps Curves Closed [needs bb=0]");
      }
      if (DD == 0.0) {
        Append(1837, "aa bb Keep Curves Closed [need dd=0]");
        Append(1838, "bb Keeps SymLines Colinear [needs dd=0]");
      }
    } else if (TheSpaceCurve == 2634) {
      Append(1840, "These Morphs Adjust 1 Or 2 Parameters", false);
      Append(1841, "Other Parameters Can Be Set To Morph", false);
      Append(1841, "Check if bb, ee change SymLine distance", false);
      Append(1837, "aa bb Keep Curves Closed");
      Append(1838, "bb Keeps SymLines Colinear");
      Append(1837, "aa ee Keep Curves Closed");
      Append(1838, "ee Keeps SymLines Colinear");
    }
  }
  if (TheCategory == kCatSurfaces) {
    Append(1818, "Clip Plane Morph");
    Append(1806, "Rotate");
    switch (TheSurface) {
      case 601: Append(1823, "Range Morph"); break;
      case 602:
        Append(1828, "Broaden a Moebius Band");
        Append(1829, "Rotate an Eight-Band");
        break;
      case 603:
        Append(1832, "Polar Disk to Moebius Band");
        Append(1833, "Rotate Meridian-Ellipses");
        break;
      case 604:
        Append(1830, "Increase the Polar Disk");
        Append(1831, "Rotate the Circles");
        break;
      case 605:
      case 606: Append(1826, "Rotate Meridian-Moebiusbands"); break;
      case 607:
        if (SurfaceColorationOption == 23) Append(1811, "Color Morph");
        break;
      case 903:
        Append(1844, "Morph Band around Branchpoint");
        Append(1823, "Range Morph");
        break;
      case 940: Append(1845, "Watch The Closed Catenoids Tilt"); break;
      case 1502:
      case 1503:
        if (WantsToSeeFocalRays) Append(1822, "Morph Light Source Of Rays");
        break;
      case 1510: Append(1824, "Flatten to Coplanar Ellipses"); break;
      case 1511: Append(1825, "Slide Circles over Shell"); break;
      case 1516:
      case 1517: Append(1819, "Conformal Inside-Out Morph"); break;
      case 1519:
        Append(1819, "Conformal Inside-Out Morph");
        Append(1827, "Move Hopf Circles over Torus");
        break;
      case 1524:
        Append(1820, "Do Plate Trick");
        Append(1821, "Back To Belt Trick");
        break;
      default: break;
    }
    if (TheSurfaceType == WeierstrassType || InList(TheSurface, {901, 906, 907}) ||
        (TheSurface == 607 && !WantsSurfaceInverted)) {
      Append(1816, "Associated Family Morph");
      Append(1817, "Cyclic Associated Family Morph");
    }
  }
  XSetMenuEnable(kCmdAnimateMorph, M);
  XSetMenuEnable(kCmdAnimateCyclicMorph, C);
}

void XUpdateDocumentationMenu() {
  XSetMenuEnable(kCmdDocumentationMenu, !AnInputWindowShows);
  XSetMenuEnable(kCmdDocumentationAboutThisObject,
                 AnObjectExists && !(TheCategory == kCatSurfaces && TheSurfaceKind == 4));
  for (int32_t id = 2114; id <= 2127; ++id)
    if (XMenuItemExists(id)) XDeleteMenuItem(id);
  if (XMenuItemExists(2129)) XDeleteMenuItem(2129);
  if (!AnObjectExists) return;
  bool aboutObject = !IsAUserObject() || InList(ThePlaneCurve, {2547, 2548, 2551}) ||
                     InList(TheSpaceCurve, {2629, 2630, 2636}) ||
                     (TheCategory == kCatPlaneCurves && ThePlaneCurveType == ByCurvaturePlaneCurveType) ||
                     (TheCategory == kCatSurfaces && UserSurfaceType == 1541);
  XSetMenuEnable(kCmdDocumentationAboutThisObject, aboutObject);

  auto topic = [](int32_t id, const Str255& text, const char* file) {
    XFindOrInsertItemAfter(kCmdDocumentationMenu, kCmdDocumentationLine2, id, text, MBAppString(file));
  };
  if (TheCategory == kCatPlaneCurves) {
    if (ThePlaneCurve >= 2531 && ThePlaneCurve <= 2535) {
      topic(2114, "About Addition on Cubics", "Addition on Cubic Curves.pdf");
      topic(2115, "Symmetries Of Elliptic Functions", "Elliptic Function.pdf");
    }
    if ((ThePlaneCurve >= 2513 && ThePlaneCurve <= 2516) || (ThePlaneCurve >= 2522 && ThePlaneCurve <= 2528))
      topic(2116, "About Mechanically Generated Curves", "Mechanically Generated Curves.pdf");
    if (PlaneCurveHasAGoodGraph()) topic(2124, "About Graphs Of Planar Curves", "GraphOfPlanar.pdf");
  }
  if (TheCategory == kCatSpaceCurves && TheSpaceCurveIsSpherical())
    topic(2117, "About Spherical Curves", "About Spherical Curves.pdf");
  if (TheCategory == kCatConformal) {
    if (TheConformalMap == 2915 || TheConformalMap == 2918)
      topic(2115, "Symmetries Of Elliptic Functions", "Elliptic Function.pdf");
    topic(2126, "About Stereographic Projection", "StereographicPr.pdf");
  }
  if (TheCategory == kCatSurfaces) {
    if (TheSurfaceKind == 1) topic(2118, "About Pseudospherical Surfaces", "PseudosphericalSurfaces.pdf");
    if (TheSurfaceKind == kImplicitKind || (TheSurfaceKind == 0 && TheSurface != 1524 && TheSurface != 1501))
      topic(2129, "Explicit Versus Implicit Surfaces", "ExplicitVersusImplicit.pdf");
    if (TheSurfaceKind == 4) topic(2120, "About Ward Solitons", "Ward_Solitons.pdf");
    if (InList(TheSurface, {1502, 1503, 1105, 1505})) topic(2121, "About Quadratic Surfaces", "QuadraticSurfaces.pdf");
    if (InList(TheSurface, {905, 1510, 1509, 1522, 1111, 601, 1105}))
      topic(2122, "About Ruled Surfaces", "RuledSurfaces.pdf");
    if (TheSurface == 1504 || TheSurface == 1506) {
      topic(2122, "About Ruled Surfaces", "RuledSurfaces.pdf");
      topic(2121, "About Quadratic Surfaces", "QuadraticSurfaces.pdf");
    }
    if (TheSurfaceKind == 2) topic(2123, "About Minimal Surfaces", "MinimalSurfaces.pdf");
  }
  if (TheCategory == kCatODE3D2nd && TheODEIsMagnetic())
    topic(2127, "About Charged Particle Motion", "Charged_Particle_Motion.pdf");
  (void)kCatODE3D1st;
}
