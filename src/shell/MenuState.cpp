// The menus' state after every command.
#include "shell/MenuState.h"

#include <cmath>

#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/MyTypes.h"
#include "shell/CategoryPredicates.h"
#include "shell/InputWindows.h"
#include "shell/MenuLayer.h"
#include "shell/StandardDefaults.h"
#include "toolbox/Polling.h"

namespace {

// Enables the menu unless an input window shows, then checks each item of
// first..last exactly when it equals current.
void EnableAndCheckRange(int32_t menuCmdID, int32_t first, int32_t last, int32_t current) {
  // An open input window skips the enabling but disables nothing, and the check marks below are
  // still brought up to date.
  if (!AnInputWindowShows) XSetMenuEnable(menuCmdID, true);
  // Menu item ids double as object numbers, so current is compared with the ids directly. A
  // current outside first..last clears the whole range, which is how a submenu loses its mark when
  // the object moves to another one.
  for (int32_t item = first; item <= last; ++item) XCheckMenuItem(item, item == current);
}

// Checks each item of first..last when it equals either value.
void CheckRangeByEither(int32_t first, int32_t last, int32_t a, int32_t b) {
  // Two items can end up checked. With a range of 3..6, a = 4 and b = 6, items 4 and 6 are checked
  // and 3 and 5 are cleared; when a equals b a single mark remains.
  for (int32_t item = first; item <= last; ++item) XCheckMenuItem(item, item == a || item == b);
}

}  // namespace

void DoUpdateMenus() {
  // Returning here also skips XUpdateCategoryMenu, so the object numbers, display style and colour
  // view it touches stay as they are while the input window is open.
  if (AnInputWindowShows) return;
  // The key is sampled once here and handed down, so the routines that take the flag see the same
  // value within one update.
  XUpdateMenus(OptionIsPressed());
}

// Has no input-window test of its own. A caller that comes here directly relies on the single
// routines, which either skip enabling their menu or grey it while an input window shows.
// XUpdateCategoryMenu has to stay ahead of the switch: it calls SetObjectNamesToZero, and the
// object menus then compare their items with the numbers left after that call.
void XUpdateMenus(bool theOptionKeyFlag) {
  XUpdateFileMenu();
  XUpdateEditMenu();
  XUpdateCategoryMenu();
  XUpdateODESubMenu();
  switch (TheCategory) {
    case ODE3D1stOrderCategory: XUpdateODE3D_1stOrderMenu(); break;
    case ODE2D1stOrderCategory: XUpdateODE2D_1stOrderMenu(); break;
    case CentralForceCategory: XUpdateCentralForceMenu(); break;
    case ODE1D2ndOrderCategory: XUpdateODE1D_2ndOrderMenu(); break;
    case ODE2D2ndOrderCategory: XUpdateODE2D_2ndOrderMenu(); break;
    // The menu and its charged-particle submenu both compare their items with TheODE. Running both
    // moves the mark from one to the other and clears the one that no longer holds the current
    // equation.
    case ODE3D2ndOrderCategory:
      XUpdateODE3D_2ndOrderMenu();
      XUpdateChargedParticleSubMenu();
      break;
    case ODE1D1stOrderCategory: XUpdateODE1D_1stOrderMenu(); break;
    case LatticeModelCategory: XUpdateLatticeModelMenu(); break;
    case PlaneCurveCategory: XUpdatePlaneCurveMenu(); break;
    case SpaceCurveCategory: XUpdateSpaceCurveMenu(); break;
    case SurfaceCategory:
      // A space curve shown as a tube keeps the space-curve menu.
      if (TheSurfaceType == TubeType) {
        XUpdateSpaceCurveMenu();
      } else {
        // These menus all look at TheSurface, each for its own items. They are refreshed together
        // because choosing a surface in one submenu must also clear the mark the previous surface
        // left in another.
        XUpdateParametricSurfaceMenu();
        XUpdateSurfaceOfRevolutionMenu();
        XUpdateNonOrientableMenu();
        XUpdateSphericalK1Menu();
        XUpdatePseudophericalK_1Menu();
        XUpdateMinimalSurfaceMenu();
        XUpdateCMCSurfaceMenu();
        XUpdateImplicitSurfaceMenu();
        XUpdateWardMenu();
        XUpdateAnandWardMenu();
        XUpdateVoxelMenu();
      }
      break;
    // The map and the two compositions around it are separate choices, so each of the three menus
    // carries its own mark.
    case ConformalMapCategory:
      XUpdateConformalMapMenu();
      XUpdatePrecomposeMenu();
      XUpdatePostcomposeMenu();
      break;
    case PolyhedraCategory: XUpdatePolyhedraMenu(); break;
    // The wave menu and the two initial-value submenus read three different variables, so a mark
    // in one says nothing about the others.
    case WaveCategory:
      XUpdateWaveMenu();
      XUpdateKdVIVPMenu();
      XUpdateNLSIVPMenu();
      break;
    case FractalCategory: XUpdateFractalsMenu(theOptionKeyFlag); break;
    default: break;
  }
  XUpdateDocumentationMenu();
  // Mode 1 is passed because the category may have changed since the last update, and the Action
  // items appended for the earlier one have to be rebuilt.
  XUpdateActionMenu(1);
  XUpdateViewMenu();
  XUpdateSettingsMenu();
  XUpdateAnimateMenu(theOptionKeyFlag);
  XUpdateGridLineSpacingMenu();
  XUpdateSurfaceColorationMenu();
  XUpdateSetLightSourceMenu();
  XUpdateMinimalSurfaceMenu();
  // The bar is drawn last, once the routines above have set their texts, marks and enabling.
  XDrawMenuBar();
}

// Refreshes the View menu alone, without drawing the bar. Unlike DoUpdateMenus it does not return
// while an input window shows; XUpdateViewMenu then greys the menu itself.
void DoUpdateViewMenu() { XUpdateViewMenu(); }

// Rebuilds the items appended for the current object as well as their enabling, again without the
// early return of DoUpdateMenus and without drawing the bar.
void DoUpdateAnimateMenu() { XUpdateAnimateMenu(OptionIsPressed()); }

void XUpdateActionMenu(int16_t ch) { DoActionMenuUpdate2(ch); }

// ---- File, Edit, Category and ODE

void XUpdateFileMenu() {
  const bool A = AnObjectExists;
  // True for a surface held as a parameter grid: tubes and implicit surfaces are left out, and so
  // is everything when no object exists. It decides the export items and the reading of surface
  // data together.
  const bool surfaceGrid =
      A && TheCategory == SurfaceCategory && !WantsTubeDisplay && TheSurfaceType != ImplicitType;
  // A voxel density's cloud is its own only in the style that shows its
  // constant-density surface as a cloud: the View items' traces over the
  // density leave clouds that its next drawing (and an open) does not make.
  const bool pointCloud = A && TheCategory == SurfaceCategory && ThePointCloudIsCreated &&
                          (TheSurfaceType != VoxelsType || WantsPointCloudRenderedDensitySurface);
  // Tests the original category, so a space curve drawn as a tube does not qualify. Render style 2
  // and display style 3 are both states in which the View menu checks Point Cloud Display for an
  // implicit surface.
  const bool pointCloudCanBeSaved = MySurfaceIsValid && TheOriginalCategory == SurfaceCategory &&
                                    (ImplicitSurfaceRenderStyle == 2 || DisplayStyle == 3);
  // A triangle data file can be read whatever the current object: its reader
  // needs none, and the file is what makes a triangulated surface current.
  XSetMenuEnable(kCmdFileReadTriangleDataFile, true);
  // Saving the settings or the window needs nothing more than an object, whatever its category.
  XSetMenuEnable(kCmdFileSaveSettings, A);
  XSetMenuEnable(kCmdFileSaveWindowAsSubMenu, A);
  // Reading surface data stands with the export items: unlike the triangle data file above, it is
  // offered just when a grid surface is already current.
  for (int32_t item : {kCmdFileSaveSurfaceAsPOVRayIncFile, kCmdFileSaveSurfaceAsSingleObjFile,
                       kCmdFileSaveSurfaceAsMathematica, kCmdFileSaveSurfaceAsMathematicaNotebook,
                       kCmdFileSaveSurfaceData, kCmdFileReadSurfaceData, kCmdFileSaveTriangleDataToFile})
    XSetMenuEnable(item, surfaceGrid);
  // With NumberOfTiles at 1 this item is greyed and the single-object export remains; from 2 tiles
  // on both are offered.
  XSetMenuEnable(kCmdFileSaveSurfaceAsMultipleObjFiles, surfaceGrid && NumberOfTiles > 1);
  // The two cloud formats follow different tests. The triangulation file asks for a created point
  // cloud, while the PCL file asks for a valid surface in a point-cloud style.
  XSetMenuEnable(kCmdFileSaveSurfaceAsTriangulationFile, pointCloud);
  XSetMenuEnable(kCmdFileSavePointCloudAsPCLFile, pointCloudCanBeSaved);
}

// Reads no program state: the menu and its five items are greyed on each update.
void XUpdateEditMenu() {
  XSetMenuEnable(kCmdEditMenu, false);
  for (int32_t item : {kCmdEditUndo, kCmdEditCut, kCmdEditCopy, kCmdEditPaste, kCmdEditClear})
    XSetMenuEnable(item, false);
}

void XUpdateCategoryMenu() {
  if (!AnInputWindowShows) XSetMenuEnable(kCmdCategoryMenu, true);
  // A plane curve shown as its graph keeps the graph's space-curve number
  // until the user switches back, so that the next command still sees it.
  const bool planeCurveAsGraph = TheCategory == PlaneCurveCategory && TheSpaceCurve == GraphOfPlanar;
  // The belt and plate tricks give the patch style and the colour view back
  // to the object chosen after them (its defaults start with the standard
  // ones); while a trick is shown it keeps the style it is drawn and saved
  // in.
  const bool beltTrick = TheCategory == SurfaceCategory && (TheSurface == DiracBelt || TheSurface == FeynmannPlate);
  // Both values are copied before SetObjectNamesToZero because that call may replace them. They
  // are put back below for the belt and plate tricks; for other objects the values left by the
  // call stand.
  const std::int16_t style = DisplayStyle;
  const bool colourView = WantsColorView;
  // Changes program-wide state, not just the menu. The tests above have to be made before it,
  // since it may clear the very numbers they compare.
  SetObjectNamesToZero();
  if (beltTrick) {
    DisplayStyle = style;
    WantsColorView = colourView;
  }
  // Without this the curve would drop out of its graph view at the next update, since the View and
  // Animate menus recognise that view by TheSpaceCurve == GraphOfPlanar.
  if (planeCurveAsGraph) TheSpaceCurve = GraphOfPlanar;
  // These categories are numbered by their menu items, so the id itself is compared. A tube made
  // from a space curve matches none of them and is marked by the next loop, through its original
  // category.
  for (int32_t item : {kCmdCategoryPlaneCurves, kCmdCategoryConformalMaps, kCmdCategoryPolyhedra,
                       kCmdCategoryWaves, kCmdCategoryFractalsAndChaos})
    XCheckMenuItem(item, TheCategory == item);
  // A tube chosen in Space Curves keeps Space Curves checked while it is
  // drawn as a surface.
  for (int32_t item : {kCmdCategorySpaceCurves, kCmdCategorySurfaces})
    XCheckMenuItem(item, TheOriginalCategory == item);
}

void XUpdateODESubMenu() {
  if (!AnInputWindowShows) XSetMenuEnable(kCmdCategoryODESubMenu, true);
  // The ODE items are tied to their categories by a table. A new ODE category needs a row here as
  // well as a case in XUpdateMenus, or its item would not be checked.
  struct Pair {
    int32_t Item;
    int16_t Category;
  };
  const Pair pairs[] = {
      {kCmdODE1D_1stOrder, ODE1D1stOrderCategory}, {kCmdODE1D_2ndOrder, ODE1D2ndOrderCategory},
      {kCmdODE2D_1stOrder, ODE2D1stOrderCategory}, {kCmdODE2D_2ndOrder, ODE2D2ndOrderCategory},
      {kCmdODE3D_1stOrder, ODE3D1stOrderCategory}, {kCmdODE3D_2ndOrder, ODE3D2ndOrderCategory},
      {kCmdODECentralForce, CentralForceCategory}, {kCmdODELatticeModels, LatticeModelCategory},
  };
  // Outside the ODE categories no row matches, so the whole submenu is cleared.
  for (const Pair& pair : pairs) XCheckMenuItem(pair.Item, TheCategory == pair.Category);
}

// ---- object menus

void XUpdateParametricSurfaceMenu() {
  EnableAndCheckRange(kCmdSurfacesMenu, kCmdSurfacesFirst, kCmdSurfacesLast, TheSurface);
  // The coordinate types of a user surface are item ids too and must stay consecutive from
  // Cartesian to Column. The loop follows the range pass, so its marks are the ones that last
  // where the ids overlap.
  if (TheSurface == UserSurface)
    for (int32_t item = CartesianUserSurfaceType; item <= ColumnUserSurfaceType; ++item)
      XCheckMenuItem(item, UserSurfaceType == item);
}

void XUpdateSurfaceOfRevolutionMenu() {
  // The range pass has to come first, because it would clear the special marks set below for any
  // item inside the range. Those marks use tests of their own: a DiniSurface checks the
  // pseudosphere item when AA is exactly 0.5, while 0.51 leaves it unchecked.
  EnableAndCheckRange(kCmdSurfacesSurfaceOfRevolutionSubMenu, kCmdRevolutionFirst, kCmdRevolutionLast, TheSurface);
  // These items show objects stored under other ids.
  XCheckMenuItem(kCmdRevolutionKMinus1Pseudosphere, TheSurface == DiniSurface && AA == 0.5);
  // The catenoid is held as the surface Helcat, so its item cannot be matched by its own id.
  XCheckMenuItem(kCmdRevolutionH0Catenoid, TheSurface == Helcat);
  // The two user-defined items share one surface number and are told apart by UserSurfaceType, so
  // at most one of them is checked.
  XCheckMenuItem(kCmdRevolutionUserDefined, TheSurface == UserSurface && UserSurfaceType == RotationUserSurfaceType);
  XCheckMenuItem(kCmdRevolutionUserDefined2,
                 TheSurface == UserSurface && UserSurfaceType == RotationUserSurfaceType2);
}

void XUpdateNonOrientableMenu() {
  EnableAndCheckRange(kCmdSurfacesNonOrientableSubMenu, kCmdNonOrientableFirst, kCmdNonOrientableLast, TheSurface);
}

void XUpdateSphericalK1Menu() {
  EnableAndCheckRange(kCmdSurfacesSphericalSubMenu, kCmdSphericalFirst, kCmdSphericalLast, TheSurface);
}

void XUpdatePseudophericalK_1Menu() {
  EnableAndCheckRange(kCmdSurfacesPseudoSphericalSubMenu, kCmdPseudoSphericalFirst, kCmdPseudoSphericalLast,
                      TheSurface);
}

void XUpdateMinimalSurfaceMenu() {
  EnableAndCheckRange(kCmdSurfacesMinimalSubMenu, kCmdMinimalFirst, kCmdMinimalLast, TheSurface);
}

void XUpdateCMCSurfaceMenu() {
  // The CMC unduloid is the surface of revolution 506.
  if (!AnInputWindowShows) XSetMenuEnable(kCmdSurfacesCMCSubMenu, true);
  // The item has an id different from the surface it shows, so it is compared by the surface's
  // name instead of through a range.
  XCheckMenuItem(kCmdCMCUnduloid, TheSurface == Unduloid);
}

void XUpdateImplicitSurfaceMenu() {
  EnableAndCheckRange(kCmdSurfacesImplicitSubMenu, kCmdImplicitFirst, kCmdImplicitLast, TheSurface);
}

void XUpdateWardMenu() {
  EnableAndCheckRange(kCmdSurfacesWardSolitonsSubMenu, kCmdWardFirst, kCmdWardLast, TheSurface);
}

void XUpdateAnandWardMenu() {
  EnableAndCheckRange(kCmdSurfacesAnand_WardSolitonsSubMenu, kCmdAnandWardFirst, kCmdAnandWardLast, TheSurface);
}

void XUpdateVoxelMenu() {
  EnableAndCheckRange(kCmdSurfacesVoxelCloudsSubMenu, kCmdVoxelCloudsFirst, kCmdVoxelCloudsLast, TheSurface);
}

void XUpdatePlaneCurveMenu() {
  if (!AnInputWindowShows) XSetMenuEnable(kCmdPlanarCurvesMenu, true);
  // A user curve can carry two marks, one for ThePlaneCurve and one for the way it is defined,
  // UserPlaneCurveType. Both are looked up in the same range.
  CheckRangeByEither(kCmdPlanarCurvesFirst, kCmdPlanarCurvesLast, ThePlaneCurve, UserPlaneCurveType);
}

void XUpdateSpaceCurveMenu() {
  if (!AnInputWindowShows) XSetMenuEnable(kCmdSpaceCurvesMenu, true);
  // Works like the plane curves, with the definition type of a user space curve as the second
  // value. XUpdateMenus also comes here for a curve drawn as a tube.
  CheckRangeByEither(kCmdSpaceCurvesFirst, kCmdSpaceCurvesLast, TheSpaceCurve, UserSpaceCurveType);
}

void XUpdateConformalMapMenu() {
  // The range pass goes first so that the function and torus marks below are not cleared again by
  // it.
  EnableAndCheckRange(kCmdConformalMapsMenu, kCmdConformalMapsFirst, kCmdConformalMapsLast, TheConformalMap);
  // The indented items below "Elliptic Function" show its function and torus.
  const bool elliptic = TheConformalMap == EllipticFcnMap;
  // The four function items exclude one another, and all are cleared for any map other than the
  // elliptic one.
  XCheckMenuItem(kCmdConformalMapsJD, elliptic && The_EllipticFcn == J_D);
  XCheckMenuItem(kCmdConformalMapsJE, elliptic && The_EllipticFcn == J_E);
  XCheckMenuItem(kCmdConformalMapsJF, elliptic && The_EllipticFcn == J_F);
  XCheckMenuItem(kCmdConformalMapsWP, elliptic && The_EllipticFcn == PE_G);
  // The torus shape is read from the complex number DDD with a tolerance of 0.0001, since typed or
  // morphed values rarely hit the exact number.
  const bool rectangular = std::fabs(DDD.Re) < 0.0001;
  // The constant is pi/4. An imaginary part of 0.7854 differs from it by about 0.000002 and counts
  // as rhombic; 0.786 differs by about 0.0006 and does not.
  const bool rhombic = std::fabs(DDD.Im - 0.78539816339745) < 0.0001;
  XCheckMenuItem(kCmdConformalMapsRectangularTorus, elliptic && rectangular);
  XCheckMenuItem(kCmdConformalMapsRhombicTorus, elliptic && rhombic);
  // The parallelogram is what remains when neither special shape fits, for example 0.2 + 0.5i. The
  // two special shapes do not exclude each other: 0 + (pi/4)i checks both of their items.
  XCheckMenuItem(kCmdConformalMapsParallelogramTorus, elliptic && !rectangular && !rhombic);
}

namespace {

// Map codes of the composition items, item by item from the first.
constexpr int16_t kCompositionCodes[] = {IdentityComp, InverseComp, OneMinusZOverOnePlusZComp, SquareRootComp,
                                         SquareComp,   LogComp,     ExponentialComp};

void CheckCompositionItems(int32_t first, int16_t map) {
  // Relies on seven consecutive item ids in the order of the table. For SquareComp, at index 4,
  // the item first + 4 is checked. A further composition needs a new table entry and a higher
  // count here; a code outside the table leaves all seven unchecked.
  for (int32_t i = 0; i < 7; ++i) XCheckMenuItem(first + i, kCompositionCodes[i] == map);
}

}  // namespace

// Sets check marks and no enabling, as does the postcompose routine. The same table serves both
// because the two menus list the compositions in the same order.
void XUpdatePrecomposeMenu() { CheckCompositionItems(kCmdPrecomposeFirst, ThePrecomposeMap); }

void XUpdatePostcomposeMenu() { CheckCompositionItems(kCmdPostcomposeFirst, ThePostcomposeMap); }

void XUpdatePolyhedraMenu() {
  EnableAndCheckRange(kCmdPolyhedraMenu, kCmdPolyhedraFirst, kCmdPolyhedraLast, ThePolyhedronName);
}

// The ODE menus of this kind share the one variable TheODE. Each marks its item when TheODE lies
// in its own range and is cleared otherwise.
void XUpdateODE1D_1stOrderMenu() {
  EnableAndCheckRange(kCmdODE1D_1stOrderMenu, kCmdODE1D_1stOrderFirst, kCmdODE1D_1stOrderLast, TheODE);
}

void XUpdateODE1D_2ndOrderMenu() {
  EnableAndCheckRange(kCmdODE1D_2ndOrderMenu, kCmdODE1D_2ndOrderFirst, kCmdODE1D_2ndOrderLast, TheODE);
}

void XUpdateODE2D_1stOrderMenu() {
  EnableAndCheckRange(kCmdODE2D_1stOrderMenu, kCmdODE2D_1stOrderFirst, kCmdODE2D_1stOrderLast, TheODE);
}

void XUpdateODE2D_2ndOrderMenu() {
  EnableAndCheckRange(kCmdODE2D_2ndOrderMenu, kCmdODE2D_2ndOrderFirst, kCmdODE2D_2ndOrderLast, TheODE);
}

void XUpdateODE3D_1stOrderMenu() {
  EnableAndCheckRange(kCmdODE3D_1stOrderMenu, kCmdODE3D_1stOrderFirst, kCmdODE3D_1stOrderLast, TheODE);
}

void XUpdateODE3D_2ndOrderMenu() {
  EnableAndCheckRange(kCmdODE3D_2ndOrderMenu, kCmdODE3D_2ndOrderFirst, kCmdODE3D_2ndOrderLast, TheODE);
}

void XUpdateChargedParticleSubMenu() {
  EnableAndCheckRange(kCmdODE3D_2ndOrderChargedParticleSubMenu, kCmdChargedParticleFirst, kCmdChargedParticleLast,
                      TheODE);
}

void XUpdateCentralForceMenu() {
  // Central forces have their own variable instead of TheODE, as the lattice models below do.
  EnableAndCheckRange(kCmdCentralForceMenu, kCmdCentralForceFirst, kCmdCentralForceLast, TheCentralForce);
}

void XUpdateLatticeModelMenu() {
  EnableAndCheckRange(kCmdLatticeModelsMenu, kCmdLatticeModelsFirst, kCmdLatticeModelsLast, TheLatticeType);
}

void XUpdateWaveMenu() {
  // The mark follows the last selected menu item, held in gWaveSelectedItemCmdID, and not
  // TheWaveForm or TheWaveEquation, which the View menu reads.
  EnableAndCheckRange(kCmdWavesMenu, kCmdWavesFirst, kCmdWavesLast, gWaveSelectedItemCmdID);
  // The circularize option is independent of the chosen wave. It is set after the range pass,
  // which would clear it if its id lies in the range.
  XCheckMenuItem(kCmdWavesCircularize, WantsCircularization);
  XCheckMenuItem(kCmdWavesKdV_IVPSubMenu, true);
}

void XUpdateKdVIVPMenu() {
  // The initial condition is stored as the id of its item, so the chosen one can be found by the
  // plain range comparison.
  EnableAndCheckRange(kCmdWavesKdV_IVPSubMenu, kCmdKdV_IVPFirst, kCmdKdV_IVPLast, KdVInitialCondition);
}

void XUpdateNLSIVPMenu() {
  EnableAndCheckRange(kCmdWavesNLS_IVPSubMenu, kCmdNLS_IVPFirst, kCmdNLS_IVPLast, CubicSchrodingerInitialCondition);
}

void XUpdateFractalsMenu(bool theOptionKeyFlag) {
  EnableAndCheckRange(kCmdFractalsMenu, kCmdFractalsFirst, kCmdFractalsLast, TheFractal);
  // Set on each update in both directions, so the item is greyed again by the first update made
  // without the key.
  XSetMenuEnable(kCmdFractalsWellingIteration, theOptionKeyFlag);
}

// ---- Settings, surface colouring, light sources, grid spacing

void XUpdateSettingsMenu() {
  // The menu is greyed outright while an input window shows, where the object menus merely skip
  // their enabling. The items below are set regardless, so they are right when the menu comes
  // back.
  XSetMenuEnable(kCmdSettingsMenu, AnObjectExists && !AnInputWindowShows);
  XSetMenuEnable(kCmdSettingsSetMorphing,
                 !(TheObjectIsUndeformable || TheSurface == DiracBelt || TheCategory == WaveCategory));
  // A single possible frame leaves nothing to spread over several. With 8 possible frames this
  // item and the next are enabled while the rotation axis below stays greyed; that one asks for at
  // least 12 and a 3D category.
  XSetMenuEnable(kCmdSettingsSetResolutionAndScale, MaxPossibleFrames >= 2);
  XSetMenuEnable(kCmdSettingsSetNumberOfFrames, MaxPossibleFrames >= 2);
  // Raytracing applies to implicit surfaces, which are kind 3, and to a space curve the user
  // defines implicitly.
  XSetMenuEnable(kCmdSettingsSetRaytraceParameters,
                 (TheCategory == SurfaceCategory && TheSurfaceKind == 3) ||
                     (TheCategory == SpaceCurveCategory && TheSpaceCurve == UserImplicitSpaceCurve));
  XSetMenuEnable(kCmdSettingsLightSourcesSubMenu, TheCategory == SurfaceCategory || TheCategory == PolyhedraCategory);
  XSetMenuEnable(kCmdSettingsSetRotationAxis, TheCategory_Is_3D && MaxPossibleFrames > 11);
  // Viewpoint, focal length and clipping need a view in space. Two flat categories gain one
  // through an option: a conformal map through its image on the Riemann sphere, a wave through
  // anaglyph stereo.
  const bool view3D = TheCategory_Is_3D || (TheCategory == ConformalMapCategory && WantsImageOnRiemannSphere) ||
                      (TheCategory == WaveCategory && WantsAnaglyphStereo);
  XSetMenuEnable(kCmdSettingsSetViewpointAndUpDirection, view3D);
  XSetMenuEnable(kCmdSettingsSetFocalLength, view3D);
  XSetMenuEnable(kCmdSettingsSetClipping, view3D);
  XSetMenuEnable(kCmdSettingsODESettings, TheCategoryIsODEType());
  XSetMenuEnable(kCmdSettingsWardSolitonSettings, TheCategory == SurfaceCategory && TheSurfaceIsAWardSoliton);
}

void XUpdateSurfaceColorationMenu() {
  // Must precede the marks below, which read the option. The earlier choice is overwritten and not
  // kept here, so leaving stereo does not bring it back by itself.
  if (WantsAnaglyphStereo) SurfaceColorationOption = StereoSurfaceColorationOption;
  struct Pair {
    int32_t Item;
    int16_t Option;
  };
  // The option numbers are stored values and do not follow the menu order, so each item is paired
  // with its number explicitly.
  const Pair pairs[] = {
      {kCmdSurfaceColorationHueV, 1},
      {kCmdSurfaceColorationHueU, 2},
      {kCmdSurfaceColorationHueU2PlusV2, 3},
      {kCmdSurfaceColorationHueSqrtX2PlusY2, 7},
      {kCmdSurfaceColorationHueGaussCurvature, 21},
      {kCmdSurfaceColorationHueMeanCurvature, 22},
      {kCmdSurfaceColorationHueWillmoreDensity, 23},
      {kCmdSurfaceColorationWhitePaint, 4},
      {kCmdSurfaceColorationUserPaint, 6},
      {kCmdSurfaceColorationDistinguishSidesByColor, 12},
      {kCmdSurfaceColorationUserColoration, 9},
      {kCmdSurfaceColorationTwoSidedUserColoration, 14},
  };
  for (const Pair& pair : pairs) XCheckMenuItem(pair.Item, SurfaceColorationOption == pair.Option);
  XCheckMenuItem(kCmdSurfaceColorationStereo, WantsAnaglyphStereo);
  // Enabling is separate from the marks: with option 21 and a surface that was not parametric, the
  // Gauss curvature item is checked and greyed at once. The original type is asked, not the type
  // currently displayed.
  XSetMenuEnable(kCmdSurfaceColorationHueGaussCurvature, TheOriginalSurfaceType == ParametricType);
  XSetMenuEnable(kCmdSurfaceColorationHueMeanCurvature, TheOriginalSurfaceType == ParametricType);
  XSetMenuEnable(kCmdSurfaceColorationHueWillmoreDensity, TheSurface == BryantsWillmoreRP2S);
}

void XUpdateSetLightSourceMenu() {
  struct Pair {
    int32_t Item;
    int16_t Light;
  };
  // Light options are matched by stored number, like the colorations; a value missing from the
  // table leaves all seven items unchecked.
  const Pair lights[] = {
      {kCmdLightSourceDefault1, 10},      {kCmdLightSourceDefault2, 20},
      {kCmdLightSourceDistinctlyColoredSidesDefault, 50}, {kCmdLightSourceDefaultGray, 25},
      {kCmdLightSourceViewpointOnly, 30}, {kCmdLightSourceAmbientOnly, 40},
      {kCmdLightSourceUserOption, 60},
  };
  for (const Pair& pair : lights) XCheckMenuItem(pair.Item, TheLightSourceOption == pair.Light);
  // Specularity is a second, independent group, so a light item and a specularity item can be
  // checked side by side.
  XCheckMenuItem(kCmdLightSourceHighSpecularity, TheSpecularityOption == 3);
  XCheckMenuItem(kCmdLightSourceMediumSpecularity, TheSpecularityOption == 2);
  XCheckMenuItem(kCmdLightSourceLowSpecularity, TheSpecularityOption == 1);
}

void XUpdateGridLineSpacingMenu() {}

// The View, Animate and Documentation menus' state: MenuStateViewAnimateDoc.cpp.
