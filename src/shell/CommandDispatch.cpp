// Command dispatch by command id.
#include "shell/CommandDispatch.h"

#include <algorithm>
#include <iterator>

#include "complexplane/ComplexPlaneMenus.h"
#include "dialogs/ActionMenu.h"
#include "dialogs/UserFormulaDialogs.h"
#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/CoreMessages.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsParameters.h"
#include "math/MyMenuCmds.h"
#include "math/MyStrings.h"
#include "minimalsurfaces/MinimalSurfaceMenu.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "ode/ODEMenus.h"
#include "planecurves/PlaneCurveMenu.h"
#include "polyhedra/PolyhedraMenus.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/AnimateMenu.h"
#include "shell/AppleAndEditMenus.h"
#include "shell/BareObjectChoice.h"
#include "shell/CategorySwitch.h"
#include "shell/DocumentationMenus.h"
#include "shell/FileMenu.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuLayer.h"
#include "shell/MenuState.h"
#include "shell/ScreenBuffers.h"
#include "shell/SettingsMenus.h"
#include "shell/ViewMenu.h"
#include "spacecurves/SpaceCurveMenus.h"
#include "surfaces/SurfaceMenus.h"
#include "toolbox/Files.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"
#include "waves/WaveMenus.h"

namespace {

MenuEventObserver gMenuEventObserver = nullptr;

// Adapters from the uniform route signature to each handler's own arguments.
template <void (*F)(int32_t, const Str255&)>
void IdAndName(int32_t id, const Str255& name, const MBAppString&) {
  F(id, name);
}
template <void (*F)(int32_t, const MBAppString&)>
void IdAndApp(int32_t id, const Str255&, const MBAppString& app) {
  F(id, app);
}
template <void (*F)(int32_t)>
void IdOnly(int32_t id, const Str255&, const MBAppString&) {
  F(id);
}
template <void (*F)(int16_t), int32_t Base>
void ItemNumber(int32_t id, const Str255&, const MBAppString&) {
  F(static_cast<int16_t>(id - Base));
}
void LaunchAppString(int32_t, const Str255&, const MBAppString& app) { LaunchFileByPath(app); }
void UserImplicitSurface(int32_t, const Str255& name, const MBAppString&) { HandleUserDefinedImplicitSurface(name); }

#define ROUTE1(name, first, last, invoke) {name, {{first, last, 0}}, 1, invoke}
// The route of an object menu: its objects start from the category item's
// state.
#define OBJECTS(name, first, last, category, invoke) {name, {{first, last, category}}, 1, invoke}

// The chain of DoOtherMenu2, in the order that decides: id 1132 never reaches
// the implicit-surface handler and 2109 never the Documentation handler.
const CommandRoute kOtherMenuRoutes[] = {
    ROUTE1("DoHelpMenu2", kCmdQuickHelpFirst, kCmdQuickHelpLast, IdAndApp<DoHelpMenu2>),
    ROUTE1("LaunchFileByPath", kCmdDocumentationLaunchFileByPath, kCmdDocumentationLaunchFileByPath,
           LaunchAppString),
    OBJECTS("DoSurfaceOfRevolutionMenu2", kCmdRevolutionFirst, kCmdRevolutionLast, kCmdCategorySurfaces,
            IdAndName<DoSurfaceOfRevolutionMenu2>),
    OBJECTS("DoParametricSurfaceMenu2", kCmdSurfacesFirst, kCmdSurfacesLast, kCmdCategorySurfaces,
            IdAndName<DoParametricSurfaceMenu2>),
    ROUTE1("DoSettingsMenu2", kCmdSettingsFirst, kCmdSettingsLast, IdOnly<DoSettingsMenu2>),
    ROUTE1("DoAnimateMenu2", kCmdAnimateFirst, kCmdAnimateLast, IdOnly<DoAnimateMenu2>),
    OBJECTS("DoSphericalSurfaceMenu2", kCmdSphericalFirst, kCmdSphericalLast, kCmdCategorySurfaces,
            IdAndName<DoSphericalSurfaceMenu2>),
    OBJECTS("DoNonOrientableMenu2", kCmdNonOrientableFirst, kCmdNonOrientableLast, kCmdCategorySurfaces,
            IdAndName<DoNonOrientableMenu2>),
    OBJECTS("DoCurvatureMinusOneMenu2", kCmdPseudoSphericalFirst, kCmdPseudoSphericalLast, kCmdCategorySurfaces,
            IdAndName<DoCurvatureMinusOneMenu2>),
    OBJECTS("DoMinimalSurfaceMenu2", kCmdMinimalFirst, kCmdMinimalLast, kCmdCategorySurfaces,
            IdAndName<DoMinimalSurfaceMenu2>),
    OBJECTS("HandleUserDefinedImplicitSurface", UserDefined_Implicit, UserDefined_Implicit, kCmdCategorySurfaces,
            UserImplicitSurface),
    OBJECTS("DoImplicitSurfaceMenu2", kCmdImplicitFirst, kCmdImplicitLast, kCmdCategorySurfaces,
            IdAndName<DoImplicitSurfaceMenu2>),
    ROUTE1("DoDocumentationMenu2", kCmdDocumentationFirst, kCmdDocumentationLast, IdAndApp<DoDocumentationMenu2>),
    OBJECTS("DoWardMenu2", kCmdWardFirst, kCmdWardLast, kCmdCategorySurfaces, IdAndName<DoWardMenu2>),
    ROUTE1("DoViewMenu2", kCmdViewFirst, kCmdViewLast, IdAndName<DoViewMenu2>),
    ROUTE1("DoCategoryMenu2", kCmdCategoryFirst, kCmdCategoryLast, IdOnly<DoCategoryMenu2>),
    OBJECTS("DoPlaneCurveMenu2", kCmdPlanarCurvesFirst, kCmdPlanarCurvesLast, kCmdCategoryPlaneCurves,
            IdAndName<DoPlaneCurveMenu2>),
    OBJECTS("DoSpaceCurveMenu2", kCmdSpaceCurvesFirst, kCmdSpaceCurvesLast, kCmdCategorySpaceCurves,
            IdAndName<DoSpaceCurveMenu2>),
    OBJECTS("DoConformalMapMenu2", kCmdConformalMapsFirst, kCmdConformalMapsLast, kCmdCategoryConformalMaps,
            IdAndName<DoConformalMapMenu2>),
    OBJECTS("DoPolyhedraMenu2", kCmdPolyhedraFirst, kCmdPolyhedraLast, kCmdCategoryPolyhedra,
            IdAndName<DoPolyhedraMenu2>),
    {"DoMasterODEMenu2",
     {{kCmdODE1D_1stOrderFirst, kCmdODE1D_1stOrderLast, kCmdODE1D_1stOrder},
      {kCmdODE1D_2ndOrderFirst, kCmdODE1D_2ndOrderLast, kCmdODE1D_2ndOrder},
      {kCmdODE2D_1stOrderFirst, kCmdODE2D_1stOrderLast, kCmdODE2D_1stOrder},
      {kCmdODE2D_2ndOrderFirst, kCmdODE2D_2ndOrderLast, kCmdODE2D_2ndOrder},
      {kCmdODE3D_1stOrderFirst, kCmdODE3D_1stOrderLast, kCmdODE3D_1stOrder},
      {kCmdODE3D_2ndOrderFirst, kCmdODE3D_2ndOrderLast, kCmdODE3D_2ndOrder},
      {kCmdCentralForceFirst, kCmdCentralForceLast, kCmdODECentralForce},
      {kCmdLatticeModelsFirst, kCmdLatticeModelsLast, kCmdODELatticeModels}},
     8,
     IdAndName<DoMasterODEMenu2>},
    ROUTE1("DoGridLineSpacingMenu2", kCmdGridSpacingFirst, kCmdGridSpacingLast, IdOnly<DoGridLineSpacingMenu2>),
    ROUTE1("DoSurfaceColorationMenu2", kCmdSurfaceColorationFirst, kCmdSurfaceColorationLast,
           IdOnly<DoSurfaceColorationMenu2>),
    ROUTE1("DoODECategoriesMenu2", kCmdODEFirst, kCmdODELast, IdOnly<DoODECategoriesMenu2>),
    OBJECTS("DoMagneticFieldMenu2", kCmdChargedParticleFirst, kCmdChargedParticleLast, kCmdODE3D_2ndOrder,
            IdAndName<DoMagneticFieldMenu2>),
    ROUTE1("DoSetLightSourceMenu2", kCmdLightSourceFirst, kCmdLightSourceLast, IdOnly<DoSetLightSourceMenu2>),
    ROUTE1("DoInitialValuesMenu2", kCmdInitialValuesFirst, kCmdInitialValuesLast, IdOnly<DoInitialValuesMenu2>),
    OBJECTS("DoWaveMenu2", kCmdWavesFirst, kCmdWavesLast, kCmdCategoryWaves, IdAndName<DoWaveMenu2>),
    OBJECTS("DoAnandWardMenu2", kCmdAnandWardFirst, kCmdAnandWardLast, kCmdCategorySurfaces,
            IdAndName<DoAnandWardMenu2>),
    OBJECTS("DoKDV_IVPMenu2", kCmdKdV_IVPFirst, kCmdKdV_IVPLast, kCmdCategoryWaves, IdOnly<DoKDV_IVPMenu2>),
    OBJECTS("DoNLS_IVPMenu2", kCmdNLS_IVPFirst, kCmdNLS_IVPLast, kCmdCategoryWaves, IdOnly<DoNLS_IVPMenu2>),
    ROUTE1("DoActionMenu2", kCmdActionFirst, kCmdActionLast, IdOnly<DoActionMenu2>),
    ROUTE1("DoPrecomposeMenu2", kCmdPrecomposeFirst, kCmdPrecomposeLast, IdOnly<DoPrecomposeMenu2>),
    ROUTE1("DoPostcomposeMenu2", kCmdPostcomposeFirst, kCmdPostcomposeLast, IdOnly<DoPostcomposeMenu2>),
    ROUTE1("DoTopicsMenu2", kCmdTopicsFirst, kCmdTopicsLast, IdAndApp<DoTopicsMenu2>),
    OBJECTS("DoCMCMenu2", kCmdCMCFirst, kCmdCMCLast, kCmdCategorySurfaces, IdAndName<DoCMCMenu2>),
    ROUTE1("DoCodecsMenu2", kCmdCodecsFirst, kCmdCodecsLast, IdOnly<DoCodecsMenu2>),
    OBJECTS("DoFractalMenu2", kCmdFractalsFirst, kCmdFractalsLast, kCmdCategoryFractalsAndChaos,
            IdAndName<DoFractalMenu2>),
    ROUTE1("DoCValueMenu2", kCmdCValueFirst, kCmdCValueLast, IdOnly<DoCValueMenu2>),
    ROUTE1("DoAttractorsMenu", kCmdAttractorsFirst, kCmdAttractorsLast,
           (ItemNumber<DoAttractorsMenu, kCmdAttractorsFirst - 1>)),
    ROUTE1("DoBetweenAttractorsMenu", kCmdBetweenAttractorsFirst, kCmdBetweenAttractorsLast,
           (ItemNumber<DoBetweenAttractorsMenu, kCmdBetweenAttractorsFirst - 1>)),
    ROUTE1("DoSiegelDiskMenu", kCmdSiegelDisksFirst, kCmdSiegelDisksLast,
           (ItemNumber<DoSiegelDiskMenu, kCmdSiegelDisksFirst - 1>)),
    ROUTE1("DoOneScOpenCompMenu", kCmdOneSCOpenComponentFirst, kCmdOneSCOpenComponentLast,
           (ItemNumber<DoOneScOpenCompMenu, kCmdOneSCOpenComponentFirst - 1>)),
    ROUTE1("DoOutsideMandelbrotMenu", kCmdOutsideMandelbrotSetFirst, kCmdOutsideMandelbrotSetLast,
           (ItemNumber<DoOutsideMandelbrotMenu, kCmdOutsideMandelbrotSetFirst - 1>)),
    ROUTE1("DoClosedCurvesMenu2", kCmdClosedCurvesFirst, kCmdClosedCurvesLast, IdOnly<DoClosedCurvesMenu2>),
    ROUTE1("DoClosedTorsionCurvesMenu2", kCmdClosedTorsionCurvesFirst, kCmdClosedTorsionCurvesLast,
           IdOnly<DoClosedTorsionCurvesMenu2>),
    OBJECTS("DoVoxelMenu2", kCmdVoxelCloudsFirst, kCmdVoxelCloudsLast, kCmdCategorySurfaces, IdAndName<DoVoxelMenu2>),
    ROUTE1("DoModelsMenu2", kCmdModelsFirst, kCmdModelsLast, IdAndName<DoModelsMenu2>),
};

#undef ROUTE1
#undef OBJECTS

bool InRange(int32_t id, int32_t first, int32_t last) { return id >= first && id <= last; }

// The items of the user's own objects: each opens the object's dialog;
// chosen while its object is the one shown, the item reopens the dialog on
// the object as it stands.
const int32_t kUsersOwnObjectItems[] = {
    CartesianUserPlaneCurveType, PolarUserPlaneCurveType, GraphUserPlaneCurveType, UserImplicitPlaneCurve,
    UserCurvaturePlaneCurve, CartesianUserSpaceCurveType, PolarUserSpaceCurveType, CylinderUserSpaceCurveType,
    UserImplicitSpaceCurve, UserCurvatureAndTorsionSpaceCurve, CartesianUserSurfaceType, PolarUserSurfaceType,
    CylindricalUserSurfaceType, RotationUserSurfaceType, RotationUserSurfaceType2, ColumnUserSurfaceType,
    kCmdRevolutionUserDefined, kCmdRevolutionUserDefined2, User_Defined_Weier, UserDefined_Implicit,
    UserConformalMap, User1D1stOrderODE, User1D2ndOrderODE, User2D1stOrderODE, User2D2ndOrderODE,
    User3D1stOrderODE, User3D2ndOrderODE, UserMagneticODE, UserCentralForce, UserLatticeType,
    kCmdWavesUserWaveForm, KdVUserInitialCondition, CubicSchrodingerUserInitialCondition,
    kCmdFractalsUserDefinedFeigenbaumIteration, kCmdFractalsUserDefinedXYIteration};

bool IsUsersOwnObjectItem(int32_t id) {
  return std::find(std::begin(kUsersOwnObjectItems), std::end(kUsersOwnObjectItems), id) !=
         std::end(kUsersOwnObjectItems);
}

// A user's own object draws nothing until its dialog's Create: the picture
// before it stays on the pane, under its title, while the dialog shows. The
// user's plane curves start from the category's clean pane, as their forms
// clear the pane themselves unless they draw over a user's curve.
bool KeepsThePictureWhileItsDialogShows(int32_t id) {
  return IsUsersOwnObjectItem(id) && !InRange(id, CartesianUserPlaneCurveType, UserCurvaturePlaneCurve);
}

// Whether the object of a user's own item is the one the program holds (the
// parametric forms of the plane and space curves share one object, which
// the polar form draws over).
bool UsersObjectIsShown(int32_t id) {
  if (InRange(id, CartesianUserPlaneCurveType, GraphUserPlaneCurveType))
    return TheCategory == PlaneCurveCategory && ThePlaneCurve == UserParametricPlaneCurve;
  if (id == UserImplicitPlaneCurve || id == UserCurvaturePlaneCurve)
    return TheCategory == PlaneCurveCategory && ThePlaneCurve == id;
  if (InRange(id, CartesianUserSpaceCurveType, CylinderUserSpaceCurveType)) return TheSpaceCurve == UserParametricSpaceCurve;
  if (id == UserImplicitSpaceCurve || id == UserCurvatureAndTorsionSpaceCurve) return TheSpaceCurve == id;
  if (InRange(id, CartesianUserSurfaceType, ColumnUserSurfaceType))
    return TheSurface == UserSurface && UserSurfaceType == id;
  if (id == kCmdRevolutionUserDefined) return TheSurface == UserSurface && UserSurfaceType == RotationUserSurfaceType;
  if (id == kCmdRevolutionUserDefined2)
    return TheSurface == UserSurface && UserSurfaceType == RotationUserSurfaceType2;
  if (id == User_Defined_Weier || id == UserDefined_Implicit) return TheSurface == id;
  if (id == UserConformalMap) return TheCategory == ConformalMapCategory && TheConformalMap == id;
  if (id == UserCentralForce) return TheCategory == CentralForceCategory && TheCentralForce == id;
  if (id == UserLatticeType) return TheCategory == LatticeModelCategory && TheLatticeType == id;
  if (id == kCmdWavesUserWaveForm) return TheCategory == WaveCategory && TheWaveEquation == UserDefinedWave;
  if (id == KdVUserInitialCondition) return TheCategory == WaveCategory && KdVInitialCondition == id;
  if (id == CubicSchrodingerUserInitialCondition)
    return TheCategory == WaveCategory && CubicSchrodingerInitialCondition == id;
  if (id == kCmdFractalsUserDefinedFeigenbaumIteration || id == kCmdFractalsUserDefinedXYIteration)
    return TheCategory == FractalCategory && TheFractal == id;
  // The user equations and the user magnetic field.
  return TheODE == id;
}

// Whether a user's own object chosen now keeps the whole present state: the
// user's plane curves after one another (each sets its own values over the
// curve before, drawn over where it is the parametric one), and "User
// Defined (Implicit)..." after an implicit surface set up since the last
// standard defaults.
bool UsersObjectKeepsThePresentState(int32_t id) {
  if (InRange(id, CartesianUserPlaneCurveType, UserCurvaturePlaneCurve))
    return TheCategory == PlaneCurveCategory &&
           (ThePlaneCurve == UserParametricPlaneCurve || ThePlaneCurve == UserImplicitPlaneCurve ||
            ThePlaneCurve == UserCurvaturePlaneCurve);
  if (id == UserDefined_Implicit) return TheCategory == SurfaceCategory && UserImplicitActive;
  return false;
}

// The Category item whose state an object-menu item starts from, or 0 when
// the item is no object menu's or changes the object shown rather than
// choosing one: Circularize; the elliptic function and its kinds and tori
// (the indented items below it) while the elliptic function is shown; a
// user's own object while its object is the one shown or while it keeps the
// present state.
int32_t CategoryItemOfObjectChoice(int32_t id, const CommandRoute& route) {
  int32_t categoryItem = 0;
  for (int i = 0; i < route.RangeCount && categoryItem == 0; ++i)
    if (InRange(id, route.Ranges[i].First, route.Ranges[i].Last)) categoryItem = route.Ranges[i].CategoryItem;
  if (categoryItem == 0 || id == kCmdWavesCircularize) return 0;
  if (InRange(id, EllipticFcnMap, kCmdConformalMapsParallelogramTorus) && TheCategory == ConformalMapCategory &&
      AnObjectExists && TheConformalMap == EllipticFcnMap)
    return 0;
  if (IsUsersOwnObjectItem(id) && (UsersObjectIsShown(id) || UsersObjectKeepsThePresentState(id))) return 0;
  return categoryItem;
}

}  // namespace

const CommandRoute* FindOtherMenuRoute(int32_t theItemCmdID) {
  for (const CommandRoute& route : kOtherMenuRoutes)
    for (int i = 0; i < route.RangeCount; ++i)
      if (InRange(theItemCmdID, route.Ranges[i].First, route.Ranges[i].Last)) return &route;
  return nullptr;
}

const char* MenuEventHandlerName(int32_t theItemCmdID) {
  if (InRange(theItemCmdID, kCmdAppleFirst, kCmdAppleLast)) return "DoAppleMenu2";
  if (InRange(theItemCmdID, kCmdFileFirst, kCmdFileLast)) return "DoFileMenu2";
  if (InRange(theItemCmdID, kCmdEditFirst, kCmdEditLast)) return "DoEditMenu2";
  const CommandRoute* route = FindOtherMenuRoute(theItemCmdID);
  return route != nullptr ? route->HandlerName : "";
}

void SetMenuEventObserver(MenuEventObserver observer) { gMenuEventObserver = observer; }

void DoMenuEvent2(int32_t theItemCmdID, const Str255& theItemName, const MBAppString& theItemAppStr) {
  if (theItemCmdID == 0) return;
  // A new command: the core's messages (singular matrix, zero vector, no
  // argument) may be shown once again.
  ResetCoreMessages();
  if (gMenuEventObserver != nullptr)
    gMenuEventObserver(theItemCmdID, theItemName, theItemAppStr, MenuEventHandlerName(theItemCmdID));
  if (InRange(theItemCmdID, kCmdAppleFirst, kCmdAppleLast)) {
    DoAppleMenu2(theItemCmdID);
  } else if (InRange(theItemCmdID, kCmdFileFirst, kCmdFileLast)) {
    DoFileMenu2(theItemCmdID);
  } else if (InRange(theItemCmdID, kCmdEditFirst, kCmdEditLast)) {
    DoEditMenu2(theItemCmdID);
  } else {
    DoOtherMenu2(theItemCmdID, theItemName, theItemAppStr);
  }
  XDeHiliteMenuBar();
  DoUpdateMenus();
}

namespace {

// A test seam (shell/BareObjectChoice.h): a Category item (or an ODE
// submenu item) runs only the switch's own steps; an object chosen from its
// menu is given the standard defaults where its defaults routine once began
// with them, and runs that routine; every other command runs as it does.
void DoBareMenuCommand(int32_t theItemCmdID, int32_t categoryItem, const CommandRoute& route,
                       const Str255& theItemName, const MBAppString& theItemAppStr) {
  if (InRange(theItemCmdID, kCmdCategoryFirst, kCmdCategoryLast)) return BareCategoryMenu2(theItemCmdID);
  if (InRange(theItemCmdID, kCmdODEFirst, kCmdODELast)) return BareODECategoriesMenu2(theItemCmdID);
  if (categoryItem != 0) {
    GiveTheStandardDefaultsOfABareChoice(theItemCmdID);
    DoUpdateMenus();
  }
  route.Invoke(theItemCmdID, theItemName, theItemAppStr);
}

}  // namespace

void DoOtherMenu2(int32_t theItemCmdID, const Str255& theItemName, const MBAppString& theItemAppStr) {
  const CommandRoute* route = FindOtherMenuRoute(theItemCmdID);
  if (route == nullptr) {
    TellUser("Programming Error: Unknown Menu Item.");
    return;
  }
  const int32_t categoryItem = CategoryItemOfObjectChoice(theItemCmdID, *route);
  // The one place a menu command reads the test seam of bare choices.
  if (ObjectChoicesAreBare())
    return DoBareMenuCommand(theItemCmdID, categoryItem, *route, theItemName, theItemAppStr);
  // An object chosen from its menu starts from its category's entry, as
  // after start-up, whatever object or category came before; the menus are
  // brought up to date in between, as after the Category item. The choice
  // gives the standard defaults first, then the category's values and the
  // user's; the object's defaults routine, which gives none of its own, sets
  // the object's values over them.
  if (categoryItem != 0) {
    StartObjectChoice(categoryItem, theItemCmdID, KeepsThePictureWhileItsDialogShows(theItemCmdID));
    DoUpdateMenus();
  }
  route->Invoke(theItemCmdID, theItemName, theItemAppStr);
}

void DoMenuCmd2(int32_t theItemCmdID) {
  if (theItemCmdID == 0) return;
  int32_t parentMenuCmdID = 0;
  Str255 itemName;
  MBAppString appStr;
  if (XFindItemByCmdID(theItemCmdID, parentMenuCmdID, itemName, appStr))
    DoMenuEvent2(theItemCmdID, itemName, appStr);
}

// ---- the c-value submenus of the Julia sets

namespace {

// Compiles text ItemNum of the family's table and takes its value as c =
// (CC, DD). A text that does not compile (the empty headings of the Siegel
// disks) chooses nothing: c and the Julia type stay as they were.
template <long Count>
bool ChooseCValue(const Array1<const char*, 1, Count>& table, int16_t ItemNum, int16_t juliaType) {
  if (ItemNum < 1 || ItemNum > Count) return false;
  int16_t errorPosition = -1;
  Str255 errorMessage;
  CreateComplexExpTreeFromString(gExpComplexUser1, table[ItemNum], errorPosition, errorMessage);
  if (errorPosition >= 0 || !errorMessage.Empty()) return false;
  CC = GetExpComplexValue(gExpComplexUser1).Re;
  DD = GetExpComplexValue(gExpComplexUser1).Im;
  TheJuliaType = juliaType;
  return true;
}

}  // namespace

void DoAttractorsMenu(int16_t ItemNum) {
  if (ChooseCValue(kAttractorValueStrs, ItemNum, 10)) DrawSelectedObject();
}

void DoBetweenAttractorsMenu(int16_t ItemNum) {
  if (ChooseCValue(kBetweenAttractorValueStrs, ItemNum, 11)) DrawSelectedObject();
}

void DoSiegelDiskMenu(int16_t ItemNum) {
  if (ChooseCValue(kSiegelDiskValueStrs, ItemNum, 12)) {
    TheSiegelDiskExample = ItemNum;
    DrawSelectedObject();
  }
}

void DoOneScOpenCompMenu(int16_t ItemNum) {
  if (ChooseCValue(k1ScOpenCompValueStrs, ItemNum, 13)) DrawSelectedObject();
}

void DoOutsideMandelbrotMenu(int16_t ItemNum) {
  if (ChooseCValue(kOutsideMandelbrotValueStrs, ItemNum, 14)) DrawSelectedObject();
}

// ---- the user-defined implicit surface

void HandleUserDefinedImplicitSurface(const Str255& theItemName) {
  AnObjectExists = true;
  if (TheSurface != UserDefined_Implicit) {
    // First choice: the object's own defaults; later choices keep the user's
    // formulas and only reopen the dialog.
    WhichWeierUserDefinedIsSetUp = false;
    TheSurfaceKind = 3;
    TheSurfaceType = ImplicitType;
    TheOriginalSurfaceType = ImplicitType;
    UserSurfaceType = 6;
    TheImplicitSurfaceType = 5;
    ImplicitSurfaceRenderStyle = 2;
    SpecularRatio = 0.85;
    SpecularExponent = 150.0;
    LookTowardsOriginFrom(1.0, 4.0, 18.0);
    ImagePlaneYDirection = vector{-0.99, 0.075, 0.015};
    SetNewImagePlaneYDirection(ImagePlaneYDirection);
    SetScaling(1.5);
    TheSpecularityOption = 3;
    RaytraceResolution = 0.02;
    if (TheCategory != SpaceCurveCategory) ORB = 1.001;
    if (ShiftIsPressed())
      UserYString = "(abs(x)+abs(y)+abs(z)) - 2*max(abs(x), max(abs(y),abs(z)))";
    else
      UserYString = "x^2 + y^2";
    UserZString = "0";
    UserXString = "4 * x^2 + 4 * y^2 + 4 * z^2 + 16 * x*y*z -1";
    FF_String = "0.0";
    BB_String = "0.005";
    CC_String = "1";
    EE_String = "2000";
    GG_String = "20000";
    HH_String = "1";
    AdjustParametersToExpressions();
    CC0_String = "1";
    CC1_String = "1";
    EE0_String = "2000";
    EE1_String = "2000";
    FF0_String = "-0.5";
    FF1_String = "+0.5";
    GG0_String = "8000";
    GG1_String = "8000";
    HH0_String = "1.0";
    HH1_String = "1.0";
    ORB = 1.01;
    AdjustMorphingParametersToTheirExpressions();
    MorphingStripLength = 11;
    UpdateParameterReferences();
    NumberOfRandomLines = MyRound(GG);
    ClipDistance = 5.0;
    TheSurface = UserDefined_Implicit;
    ClearGraphicsScreen();
    if (!WantsAnaglyphStereo) {
      WantsAnaglyphStereo = true;
      // The stereo colouring goes with anaglyph, as the menu update would
      // set it; that update waits while the formula dialog shows, and a save
      // right after the dialog's Create would keep the old colouring.
      SurfaceColorationOption = StereoSurfaceColorationOption;
      WantsColorView = false;
      TheBackground = 1;
      SetAppropriateForeAndBackColors(XGPort);
      TheProjection = 1;
    }
    MySurfaceIsValid = false;
  }
  SavedBackground = TheBackground;
  TheBackground = 0;
  SetAppropriateForeAndBackColors(XGraphicsWindow);
  UserSurfaceType = 6;
  SetUserSurface();
  GraphicsWindowTitle = theItemName;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(theItemName);
}
