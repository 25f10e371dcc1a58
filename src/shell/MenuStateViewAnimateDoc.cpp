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

// The value of TheSurfaceKind for implicit surfaces. The raytrace item in XUpdateSettingsMenu
// tests the same kind as a plain 3, so the two have to change together.
constexpr int16_t kImplicitKind = 3;

bool InList(int v, std::initializer_list<int> list) {
  for (int x : list)
    if (x == v) return true;
  return false;
}

// Adds an unchecked item at the end of the Animate menu, so the order of the calls is the order
// the user sees. It does not look for an id already present; XUpdateAnimateMenu cuts the menu back
// first.
void Append(int32_t id, const Str255& text, bool enabled = true) {
  XAppendMenuItem(kCmdAnimateMenu, text, enabled, false, 0, 0, MBAppString(), id);
}

}  // namespace

// First condenses the program state into a few flags, then sets texts, enabling and check marks in
// three passes. The three are independent: an item can be checked while greyed, and items are set
// even when the whole menu is disabled. Reads state and changes none of it.
void XUpdateViewMenu() {
  // Waves that offer the surface display styles: two equations and two wave forms are left out.
  const bool W = TheCategory == WaveCategory && TheWaveEquation != InviscidBurgersEquation &&
                 TheWaveEquation != CubicSchrodingerEquation && TheWaveForm != WaveGroupAndEnvelope &&
                 TheWaveForm != KdVIVP;
  // Objects with orientation and a wireframe style. It enables those items below and is also part
  // of the anaglyph test.
  const bool E = TheCategory == SurfaceCategory || TheCategory == PolyhedraCategory || W;
  // False just when such an object is in patch style, DisplayStyle 1. Anaglyph stereo is then
  // greyed, and the patch item is greyed in turn while anaglyph stereo is on, so neither can be
  // chosen while the other is active.
  const bool F = DisplayStyle != 1 || !E;
  // True in any of the three stereo modes. It greys the orthographic projection and clears the
  // monocular mark.
  const bool St = WantsAnaglyphStereo || WantsCrossEyedStereo || WantsParallelViewStereo;
  // True when the picture is a view in space, which the stereo and colour items require. A
  // conformal map qualifies on the Riemann sphere, a plane curve when shown as its graph.
  const bool H = TheCategoryIs3D() || (TheCategory == ConformalMapCategory && WantsImageOnRiemannSphere) ||
                 (TheCategory == PlaneCurveCategory && TheSpaceCurve == GraphOfPlanar);
  // Objects that may switch between black-and-white and colour at any time. Others with a view in
  // space may do so just while colour is on.
  const bool O = (TheCategory == SurfaceCategory && TheSurface != PlaneAndCone) || TheCategory == PolyhedraCategory;
  // Excludes the one surface PlaneAndCone from the cross-eyed and parallel-view modes; it is true
  // for all other objects.
  const bool R = !(TheCategory == SurfaceCategory && TheSurface == PlaneAndCone);
  // Surfaces for which the choice between Phong and flat shading applies. Tubes, implicit surfaces
  // and PlaneAndCone have neither item enabled or checked.
  const bool T = TheCategory == SurfaceCategory && TheSurfaceType != TubeType && TheSurfaceKind != kImplicitKind &&
                 TheSurface != PlaneAndCone;
  // Decides whether the wireframe and patch marks have a meaning. For an implicit surface they do
  // in render style 3, whose rings and disks take over those two items; in other render styles
  // both marks are cleared.
  const bool G =
      TheCategory == PolyhedraCategory || W ||
      (TheCategory == SurfaceCategory && (TheSurfaceKind != kImplicitKind || ImplicitSurfaceRenderStyle == 3));
  const bool implicitSurface = TheCategory == SurfaceCategory && TheSurfaceKind == kImplicitKind;

  // Texts.
  XSetMenuItemStr(kCmdViewShowAxes, VisibleAxes ? Str255("Hide Axes") : Str255("Show Axes"));
  // The same two commands draw rings and disks for an implicit surface, so the items are renamed
  // instead of replaced.
  if (implicitSurface) {
    XSetMenuItemStr(kCmdViewWireframeDisplay, "Tangential Rings Display");
    XSetMenuItemStr(kCmdViewPatchDisplay, "Tangential Disks Display");
  } else {
    // The items' own texts, also where they are greyed: a category without
    // them does not keep those of the implicit surface shown before it.
    XSetMenuItemStr(kCmdViewWireframeDisplay, "Wireframe Display");
    XSetMenuItemStr(kCmdViewPatchDisplay, "Patch Display");
  }
  // Written for surfaces alone; for other categories this routine leaves the two texts as they
  // stand.
  if (TheCategory == SurfaceCategory) {
    XSetMenuItemStr(kCmdViewStandardOrientation, "Standard Orientation");
    XSetMenuItemStr(kCmdViewReverseOrientation, "Reverse Orientation");
  }
  // The polyhedra's face paint and the tube's faces name the item only while
  // a polyhedron or a tube is shown.
  if (TheCategory == PolyhedraCategory)
    XSetMenuItemStr(kCmdViewDistinguishSidesByColor, "Use Face Paint Without Lights");
  else
    XSetMenuItemStr(kCmdViewDistinguishSidesByColor,
                    TheCategory == SurfaceCategory && WantsTubeDisplay ? Str255("Distinguish Faces of Tube by Color")
                                                                       : Str255("Distinguish Sides by Color"));
  // The text names what choosing the item will do, so it is the opposite of the current state.
  // These toggles carry no check mark.
  XSetMenuItemStr(kCmdViewShowSurfaceNormals,
                  WantsToSeeSurfaceNormals ? Str255("Hide Surface Normals") : Str255("Show Surface Normals"));
  XSetMenuItemStr(kCmdViewShowTicksOnAxes,
                  WantsTickMarks ? Str255("Hide Ticks On Axes") : Str255("Show Ticks On Axes"));

  // Enabling.
  XSetMenuEnable(kCmdViewMenu, !AnInputWindowShows && AnObjectExists);
  XSetMenuEnable(kCmdViewShowAxes, TheCategory != LatticeModelCategory && TheCategory != WaveCategory);
  // Stereo matters here for conformal maps alone, since && binds more tightly than ||. A 3D
  // category keeps the perspective item in stereo, while the orthographic one below is greyed for
  // all.
  XSetMenuEnable(kCmdViewPerspectiveProjection,
                 TheCategoryIs3D() || (TheCategory == ConformalMapCategory && WantsImageOnRiemannSphere && !St));
  XSetMenuEnable(kCmdViewOrthographicProjection, !St);
  for (int32_t id : {kCmdViewStandardOrientation, kCmdViewReverseOrientation, kCmdViewNoOrientation,
                     kCmdViewWireframeDisplay})
    XSetMenuEnable(id, E);
  // The other half of the exclusion between patches and anaglyph stereo.
  XSetMenuEnable(kCmdViewPatchDisplay, E && !WantsAnaglyphStereo);
  // A tube has the surface category but a space curve as its original, and so does not get the
  // point-cloud style.
  XSetMenuEnable(kCmdViewPointCloudDisplay,
                 TheCategory == SurfaceCategory && TheOriginalCategory != SpaceCurveCategory);
  // Lattice models and the Mandelbrot set do not offer the white and black backgrounds. Fractals
  // are compared by menu id because TheFractal holds the id of its item.
  const bool backgrounds = !(TheCategory == LatticeModelCategory ||
                             (TheCategory == FractalCategory && TheFractal == kCmdFractalsMandelbrotSet));
  XSetMenuEnable(kCmdViewWhiteBackground, backgrounds);
  XSetMenuEnable(kCmdViewBlackBackground, backgrounds);
  XSetMenuEnable(kCmdViewCustomBackground,
                 InList(TheCategory, {SpaceCurveCategory, SurfaceCategory, PolyhedraCategory}));
  // A space curve in black-and-white has a view in space but is neither a surface nor a
  // polyhedron, so both items are greyed; with colour on, both are enabled. Anaglyph stereo greys
  // them for all objects.
  const bool colourChoice = H && (O || WantsColorView) && !WantsAnaglyphStereo;
  XSetMenuEnable(kCmdViewBlackAndWhite, colourChoice);
  XSetMenuEnable(kCmdViewColor, colourChoice);
  // For polyhedra the item means face paint and is greyed while tone balls are shown; for surfaces
  // it is greyed when they are implicit.
  XSetMenuEnable(kCmdViewDistinguishSidesByColor,
                 (TheCategory == PolyhedraCategory && !WantsToneBalls) ||
                     (TheCategory == SurfaceCategory && TheSurfaceKind != kImplicitKind));
  // Monocular vision is tied to the view in space alone, so the way out of stereo stays open even
  // where a stereo mode is itself greyed.
  XSetMenuEnable(kCmdViewMonocularVision, H);
  XSetMenuEnable(kCmdViewAnaglyphStereoVision, H && F);
  XSetMenuEnable(kCmdViewAnaglyphObjectIntoRoom, H && F);
  XSetMenuEnable(kCmdViewCrossEyedStereoVision, H && R);
  XSetMenuEnable(kCmdViewParallelViewStereoVision, H && R);
  // LinkedClifford_HopfTori is the one surface here that offers flat shading without Phong
  // shading.
  XSetMenuEnable(kCmdViewUsePhongShading, T && TheSurface != LinkedClifford_HopfTori);
  XSetMenuEnable(kCmdViewUseFlatShading, T);
  XSetMenuEnable(kCmdViewShowTicksOnAxes,
                 InList(TheCategory, {ODE2D1stOrderCategory, ODE1D2ndOrderCategory, ODE2D2ndOrderCategory,
                                      ODE1D1stOrderCategory, PlaneCurveCategory, ConformalMapCategory}));
  // Normals are offered for surfaces other than implicit ones, those of kind 1, and tubes made
  // from space curves.
  XSetMenuEnable(kCmdViewShowSurfaceNormals, TheCategory == SurfaceCategory && TheSurfaceKind != kImplicitKind &&
                                                 TheSurfaceKind != 1 && TheOriginalCategory != SpaceCurveCategory);

  // Check marks.
  XCheckMenuItem(kCmdViewPerspectiveProjection, TheProjection == 1);
  XCheckMenuItem(kCmdViewOrthographicProjection, TheProjection == 2);
  // The sign of TheOrientation counts just while UseOrientation is set. Otherwise both items are
  // cleared and No Orientation alone is checked, whatever sign is stored.
  XCheckMenuItem(kCmdViewStandardOrientation, UseOrientation && TheOrientation == -1);
  XCheckMenuItem(kCmdViewReverseOrientation, UseOrientation && TheOrientation == 1);
  XCheckMenuItem(kCmdViewNoOrientation, !UseOrientation);
  XCheckMenuItem(kCmdViewWireframeDisplay, DisplayStyle == 2 && G);
  XCheckMenuItem(kCmdViewPatchDisplay, DisplayStyle == 1 && G);
  // Any display style other than 1 and 2 counts as a point cloud, but for surfaces alone. An
  // implicit surface in render style 2 is marked here even with DisplayStyle 1, and the patch item
  // stays clear because G is then false.
  XCheckMenuItem(kCmdViewPointCloudDisplay, TheCategory == SurfaceCategory &&
                                                ((DisplayStyle != 1 && DisplayStyle != 2) ||
                                                 (TheSurfaceKind == kImplicitKind && ImplicitSurfaceRenderStyle == 2)));
  // The three items stand for the stored values 0, 1 and 3; with any other value none of them is
  // checked.
  XCheckMenuItem(kCmdViewWhiteBackground, TheBackground == 0);
  XCheckMenuItem(kCmdViewBlackBackground, TheBackground == 1);
  XCheckMenuItem(kCmdViewCustomBackground, TheBackground == 3);
  XCheckMenuItem(kCmdViewBlackAndWhite, !WantsColorView);
  XCheckMenuItem(kCmdViewColor, WantsColorView);
  // One item serves two settings, just as it has several texts: polyhedra show their face paint
  // flag, other categories the two-sided colouring.
  XCheckMenuItem(kCmdViewDistinguishSidesByColor,
                 TheCategory == PolyhedraCategory ? WantsPolyhedraFacePaint : WantsTwoSidedColoring);
  XCheckMenuItem(kCmdViewMonocularVision, !St);
  // Both anaglyph items need the anaglyph mode and are separated by WantsAnaglyphIntoRoom, so
  // exactly one of them is checked while the mode is on.
  XCheckMenuItem(kCmdViewAnaglyphStereoVision, WantsAnaglyphStereo && !WantsAnaglyphIntoRoom);
  XCheckMenuItem(kCmdViewAnaglyphObjectIntoRoom, WantsAnaglyphStereo && WantsAnaglyphIntoRoom);
  XCheckMenuItem(kCmdViewCrossEyedStereoVision, WantsCrossEyedStereo);
  XCheckMenuItem(kCmdViewParallelViewStereoVision, WantsParallelViewStereo);
  // Without the shared condition a polyhedron or an implicit surface would show a shading mark
  // that does not apply to it.
  XCheckMenuItem(kCmdViewUsePhongShading, T && WantsRefinedPhongShading);
  XCheckMenuItem(kCmdViewUseFlatShading, T && !WantsRefinedPhongShading);
}

// Sets the fixed items first, then appends what the current object offers, category by category,
// and applies the two morph items at the end. Appended items come and go with the object's
// settings too, such as its parameters, colouration or inversion, so a change to one of these
// calls for a new update.
void XUpdateAnimateMenu(bool /*theOptionKeyFlag: not used*/) {
  XSetMenuEnable(kCmdAnimateMenu,
                 !AnInputWindowShows && AnObjectExists && TheCategory != WaveCategory && TheSurface != ImportedSurface);
  // Cuts the menu back to its fixed part, which ends with Spin. It has to run before the first
  // append, or the items of earlier objects would pile up with each update.
  XShrinkMenuByCmdID(kCmdAnimateMenu, kCmdAnimateSpin);
  // Spinning turns the camera about the object: it has a meaning where a drag
  // in the window rotates the view.
  const bool sphereOfMap = WantsImageOnRiemannSphere || WantsStereographicProjection;
  XSetMenuEnable(kCmdAnimateSpin, TheCategory == SpaceCurveCategory || TheCategory == SurfaceCategory ||
                                      TheCategory == PolyhedraCategory ||
                                      (TheCategory == ConformalMapCategory && sphereOfMap) ||
                                      (TheCategory == FractalCategory &&
                                       TheFractal == kCmdFractalsHilbertCubeFillCurve) ||
                                      (TheCategory == PlaneCurveCategory && TheSpaceCurve == GraphOfPlanar));
  // A strip of one frame has nothing to play, so at least two are needed.
  XSetMenuEnable(kCmdAnimatePlayback, FilmStripCreated && StripLength >= 2);
  // The plane-curve type is the plane curves' own: another category's object
  // is not greyed by the implicit curve shown before it.
  bool M = !(TheCategory == PlaneCurveCategory && ThePlaneCurveType == ImplicitPlaneCurveType) &&
           !TheObjectIsUndeformable;
  // M and C decide whether the morph and the cyclic morph are offered. The blocks below can just
  // switch them off, and the values take effect in the last two lines of the routine.
  bool C = !TheObjectIsUndeformable;

  // Polyhedra lose the cyclic morph, keep the plain one unless undeformable, and get a rotation
  // below a separator.
  if (TheCategory == PolyhedraCategory) {
    C = false;
    XAppendMenuLine(kCmdAnimateMenu, 1805);
    Append(1806, "Rotate");
  }
  if (TheCategory == FractalCategory || TheCategory == PlaneCurveCategory) C = false;
  if (TheCategory == PlaneCurveCategory) {
    // The colour morph is offered for conic sections and for any curve given implicitly, although
    // an implicit curve has the plain morph greyed.
    if (ThePlaneCurve == ConicSection || ThePlaneCurveType == ImplicitPlaneCurveType) Append(1811, "Color Morph");
    if (ThePlaneCurve == ParametrizedNodalCubic || ThePlaneCurve == ParametrizedCuspidalCubic)
      Append(1815, "Morph Level Curves");
    // The six listed curves get the demo movie just when they have a good graph and are being
    // shown as it. A catenary drawn flat does not get the item; a curve outside the list gets it
    // in either view.
    if ((PlaneCurveHasAGoodGraph() && TheSpaceCurve == GraphOfPlanar) ||
        !InList(ThePlaneCurve,
                {ConicSection, Catenary, Folium, ArchimedeanSpiral, LogarithmicSpiral, NephroidOfFreeth}))
      Append(kCmdAnimatePlayDemoAsMovie, "Play Demo as Movie");
    if (PlaneCurveHasAGoodGraph()) {
      // Appended greyed, so the projection movie is visible but cannot be chosen; the morph with
      // projection beside it can.
      Append(1842, "Play Projection as Movie", false);
      Append(1843, "Morph with Projection");
    }
  }
  // Goes by the original category, so a space curve drawn as a tube still gets the items of its
  // curve.
  if (TheOriginalCategory == SpaceCurveCategory) {
    Append(1818, "Clip Plane Morph");
    Append(1806, "Rotate");
    // These two knots offer neither morph. The three in the next branch lose the plain morph but
    // keep the cyclic one while shown as satellite knots, provided the object can be deformed.
    if (TheSpaceCurve == SquareKnot || TheSpaceCurve == CinquefoilKnot) {
      M = false;
      C = false;
    } else if (InList(TheSpaceCurve, {TrefoilKnot, FigureEightKnot, GrannyKnot})) {
      M = false;
      if (!WantsSatelliteKnot) C = false;
    } else if (TheSpaceCurve == Spherical_Ellipse) {
      Append(1812, "Morph Focal Distance");
    } else if (TheSpaceCurve == ConstantCurvature) {
      // The closing morphs depend on a parameter being exactly zero. With BB = 0 and DD = 0.3 the
      // two notes and the ee and aa items appear; with DD = 0 and BB = 0.3 the notes and the two
      // dd=0 items; with both nonzero nothing is added here.
      if (BB == 0.0 || DD == 0.0) {
        // A greyed item serves as a line of explanation above the morphs.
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
    } else if (TheSpaceCurve == ConstCurvatureBrannic) {
      // This family does not depend on BB or DD being zero, so its notes and morphs are appended
      // unconditionally.
      Append(1840, "These Morphs Adjust 1 Or 2 Parameters", false);
      Append(1841, "Other Parameters Can Be Set To Morph", false);
      Append(1841, "Check if bb, ee change SymLine distance", false);
      Append(1837, "aa bb Keep Curves Closed");
      Append(1838, "bb Keeps SymLines Colinear");
      Append(1837, "aa ee Keep Curves Closed");
      Append(1838, "ee Keeps SymLines Colinear");
    }
  }
  if (TheCategory == SurfaceCategory) {
    Append(1818, "Clip Plane Morph");
    Append(1806, "Rotate");
    // Adds the demonstrations that belong to single surfaces; a surface without a case gets the
    // two common items above and perhaps the associated family below.
    switch (TheSurface) {
      case Moebius: Append(1823, "Range Morph"); break;
      case Klein:
        Append(1828, "Broaden a Moebius Band");
        Append(1829, "Rotate an Eight-Band");
        break;
      case Steiner:
        Append(1832, "Polar Disk to Moebius Band");
        Append(1833, "Rotate Meridian-Ellipses");
        break;
      case CrossCap:
        Append(1830, "Increase the Polar Disk");
        Append(1831, "Rotate the Circles");
        break;
      // Both forms of Boy's surface share one item and one command.
      case BoysSurface_Apery:
      case BoysSurface_Bryant_Kusner: Append(1826, "Rotate Meridian-Moebiusbands"); break;
      case BryantsWillmoreRP2S:
        // Option 23 is the Willmore density colouring in the table of
        // XUpdateSurfaceColorationMenu; with any other colouring the item is left out.
        if (SurfaceColorationOption == 23) Append(1811, "Color Morph");
        break;
      case Henneberg:
        Append(1844, "Morph Band around Branchpoint");
        Append(1823, "Range Morph");
        break;
      case Planar2Cat2: Append(1845, "Watch The Closed Catenoids Tilt"); break;
      case Paraboloid:
      case Ellipsoid:
        // The light source morph moves the focal rays, so it is offered just while they are shown.
        if (WantsToSeeFocalRays) Append(1822, "Morph Light Source Of Rays");
        break;
      case RightConoid: Append(1824, "Flatten to Coplanar Ellipses"); break;
      case SnailShell: Append(1825, "Slide Circles over Shell"); break;
      case CliffordTorus:
      case Clifford_HopfTorus: Append(1819, "Conformal Inside-Out Morph"); break;
      case Pinkall_Torus:
        Append(1819, "Conformal Inside-Out Morph");
        Append(1827, "Move Hopf Circles over Torus");
        break;
      case DiracBelt:
        Append(1820, "Do Plate Trick");
        Append(1821, "Back To Belt Trick");
        break;
      default: break;
    }
    // The associated family belongs to surfaces of Weierstrass type and to the few listed by name.
    // Bryant's surface has it just while it is not shown inverted.
    if (TheSurfaceType == WeierstrassType || InList(TheSurface, {Enneper, InvertedBoys, DihedralSymmetryKusner}) ||
        (TheSurface == BryantsWillmoreRP2S && !WantsSurfaceInverted)) {
      Append(1816, "Associated Family Morph");
      Append(1817, "Cyclic Associated Family Morph");
    }
  }
  // Applied last because the category blocks above may still have cleared either flag.
  XSetMenuEnable(kCmdAnimateMorph, M);
  XSetMenuEnable(kCmdAnimateCyclicMorph, C);
}

// Removes the topics of the previous object, then inserts those that fit the current one. Several
// topics can apply at once: a Paraboloid of kind 0 gets both the explicit-versus-implicit and the
// quadratic-surface items.
void XUpdateDocumentationMenu() {
  XSetMenuEnable(kCmdDocumentationMenu, !AnInputWindowShows);
  XSetMenuEnable(kCmdDocumentationAboutThisObject,
                 AnObjectExists && !(TheCategory == SurfaceCategory && TheSurfaceKind == 4));
  // Clears the topic ids 2114 to 2127, and 2129 separately after the loop; 2128 is left alone. A
  // new topic must have an id covered here, or it would stay in the menu after its object is gone.
  // Each id is tested first because few of them are present at a time.
  for (int32_t id = 2114; id <= 2127; ++id)
    if (XMenuItemExists(id)) XDeleteMenuItem(id);
  if (XMenuItemExists(2129)) XDeleteMenuItem(2129);
  // Without an object the topics are already removed and the About item was greyed above, so
  // nothing is left to do.
  if (!AnObjectExists) return;
  // User objects normally have no text of their own. The exceptions are the user curves listed,
  // plane curves given by curvature, and user surfaces of rotation type.
  bool aboutObject =
      !IsAUserObject() ||
      InList(ThePlaneCurve, {UserImplicitPlaneCurve, UserCurvaturePlaneCurve, UserParametricPlaneCurve}) ||
      InList(TheSpaceCurve, {UserImplicitSpaceCurve, UserCurvatureAndTorsionSpaceCurve, UserParametricSpaceCurve}) ||
      (TheCategory == PlaneCurveCategory && ThePlaneCurveType == ByCurvaturePlaneCurveType) ||
      (TheCategory == SurfaceCategory && UserSurfaceType == RotationUserSurfaceType);
  XSetMenuEnable(kCmdDocumentationAboutThisObject, aboutObject);

  // Places a topic after the menu's second separator line, with the name of its PDF stored as the
  // item's app string. An id already present is found again instead of being inserted twice.
  auto topic = [](int32_t id, const Str255& text, const char* file) {
    XFindOrInsertItemAfter(kCmdDocumentationMenu, kCmdDocumentationLine2, id, text, MBAppString(file));
  };
  if (TheCategory == PlaneCurveCategory) {
    // Compares curve numbers as a range, so the order of the constants matters: a curve numbered
    // between these two gets both topics.
    if (ThePlaneCurve >= CubicPolynomialGraph && ThePlaneCurve <= EllipticCubic) {
      topic(2114, "About Addition on Cubics", "Addition on Cubic Curves.pdf");
      topic(2115, "Symmetries Of Elliptic Functions", "Elliptic Function.pdf");
    }
    // Two separate stretches of the numbering hold the mechanically generated curves; those lying
    // between them are left out.
    if ((ThePlaneCurve >= Tractrix && ThePlaneCurve <= Lemniscate) ||
        (ThePlaneCurve >= Cycloid && ThePlaneCurve <= Nephroid))
      topic(2116, "About Mechanically Generated Curves", "Mechanically Generated Curves.pdf");
    if (PlaneCurveHasAGoodGraph()) topic(2124, "About Graphs Of Planar Curves", "GraphOfPlanar.pdf");
  }
  if (TheCategory == SpaceCurveCategory && TheSpaceCurveIsSpherical())
    topic(2117, "About Spherical Curves", "About Spherical Curves.pdf");
  if (TheCategory == ConformalMapCategory) {
    // Uses the same id and PDF as the elliptic cubics above. The two uses cannot meet, since they
    // belong to different categories.
    if (TheConformalMap == JacobiSnMap || TheConformalMap == EllipticFcnMap)
      topic(2115, "Symmetries Of Elliptic Functions", "Elliptic Function.pdf");
    topic(2126, "About Stereographic Projection", "StereographicPr.pdf");
  }
  if (TheCategory == SurfaceCategory) {
    if (TheSurfaceKind == 1) topic(2118, "About Pseudospherical Surfaces", "PseudosphericalSurfaces.pdf");
    // Offered for implicit surfaces and for those of kind 0, with the belt trick and PlaneAndCone
    // left out.
    if (TheSurfaceKind == kImplicitKind ||
        (TheSurfaceKind == 0 && TheSurface != DiracBelt && TheSurface != PlaneAndCone))
      topic(2129, "Explicit Versus Implicit Surfaces", "ExplicitVersusImplicit.pdf");
    if (TheSurfaceKind == 4) topic(2120, "About Ward Solitons", "Ward_Solitons.pdf");
    // Cone_Implicit stands in this list and in the next, since a cone is both quadratic and ruled.
    if (InList(TheSurface, {Paraboloid, Ellipsoid, Cone_Implicit, Hyperboloid2}))
      topic(2121, "About Quadratic Surfaces", "QuadraticSurfaces.pdf");
    if (InList(TheSurface,
               {Helcat, RightConoid, WhitneyUmbrella, DoubleHelix, WhitneyUmbrella_Implicit, Moebius, Cone_Implicit}))
      topic(2122, "About Ruled Surfaces", "RuledSurfaces.pdf");
    // The one-sheeted hyperboloid and the hyperbolic paraboloid are quadrics swept out by straight
    // lines, so they get both topics here instead of an entry in each list.
    if (TheSurface == Hyperboloid1 || TheSurface == HyperbolicParaboloid) {
      topic(2122, "About Ruled Surfaces", "RuledSurfaces.pdf");
      topic(2121, "About Quadratic Surfaces", "QuadraticSurfaces.pdf");
    }
    if (TheSurfaceKind == 2) topic(2123, "About Minimal Surfaces", "MinimalSurfaces.pdf");
  }
  // Within this category the topic depends on the equation: it is added when TheODEIsMagnetic
  // reports a magnetic one.
  if (TheCategory == ODE3D2ndOrderCategory && TheODEIsMagnetic())
    topic(2127, "About Charged Particle Motion", "Charged_Particle_Motion.pdf");
  (void)ODE3D1stOrderCategory;
}
