// The category switch.
#include "shell/CategorySwitch.h"

#include <algorithm>

#include "complexplane/FractalCurves.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/MyTypes.h"
#include "math/Quaternions.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "ode/ODEMenus.h"
#include "ode/ODEReadouts.h"
#include "polyhedra/PointClouds.h"
#include "render/LightSources.h"
#include "render/SurfaceGrid.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuLayer.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "shell/StartValues.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Windows.h"

namespace {

constexpr int16_t kPatCopy = 8;

struct CategoryEntry {
  int16_t Category;
  int32_t MenuCmdID;
  const char* Name;
};

const CategoryEntry kCategories[] = {
    {PlaneCurveCategory, kCmdPlanarCurvesMenu, "Plane Curves"},
    {SpaceCurveCategory, kCmdSpaceCurvesMenu, "Space Curves"},
    {SurfaceCategory, kCmdSurfacesMenu, "Surfaces"},
    {ConformalMapCategory, kCmdConformalMapsMenu, "Conformal Maps"},
    {PolyhedraCategory, kCmdPolyhedraMenu, "Polyhedra"},
    {WaveCategory, kCmdWavesMenu, "Waves"},
    {FractalCategory, kCmdFractalsMenu, "Fractals"},
    {ODE1D1stOrderCategory, kCmdODE1D_1stOrderMenu, "ODE(1D) 1stOrder"},
    {ODE1D2ndOrderCategory, kCmdODE1D_2ndOrderMenu, "ODE(1D) 2ndOrder"},
    {ODE2D1stOrderCategory, kCmdODE2D_1stOrderMenu, "ODE(2D) 1stOrder"},
    {ODE2D2ndOrderCategory, kCmdODE2D_2ndOrderMenu, "ODE(2D) 2ndOrder"},
    {ODE3D1stOrderCategory, kCmdODE3D_1stOrderMenu, "ODE(3D) 1stOrder"},
    {ODE3D2ndOrderCategory, kCmdODE3D_2ndOrderMenu, "ODE(3D) 2ndOrder"},
    {CentralForceCategory, kCmdCentralForceMenu, "Central Force"},
    {LatticeModelCategory, kCmdLatticeModelsMenu, "Lattice Models"},
};

const CategoryEntry* EntryOf(int16_t category) {
  for (const CategoryEntry& entry : kCategories)
    if (entry.Category == category) return &entry;
  return nullptr;
}

void SetForeColorByBackground() {
  if (XGPort != nullptr) XGPort->XSetForeColor(TheBackground == 1 ? MyWhite : MyBlack);
}

// The surface types as a new session has them, once the switch has found
// the old object menu: the next object neither draws nor enables its items
// by the surface type an earlier object left (an implicit surface after the
// solid body or the braids drew other pixels).
void ForgetTheSurfaceType() {
  TheSurfaceType = ParametricType;
  TheOriginalSurfaceType = ParametricType;
}

// Step 1 of both switches.
void LeaveCategory() {
  SwitchOutOfStereo();
  // A tube, a pair of strips and a tangent developable show the space curve
  // they belong to: no object of the new category is one (a surface chosen
  // after a developable would get the developable's Action items).
  WantsTubeDisplay = WantsStripDisplay = WantsTangentDevelopableDisplay = false;
  // The colour view and the point cloud's arrays (which enable its
  // triangulation's save) are those of a new session, whatever the object
  // before left.
  WantsColorView = true;
  DisposePointCloudArrays();
  ResetStandardDefaults();
  ObjectStartValues();
  HideODEControls();
  WantsCurrentValues = false;
  SetLightSourceDefaults();
  // A tube is shown under Surfaces while the space-curve menu stands in the
  // bar: the old menu is found from the space curves.
  if (TheCategory == SurfaceCategory && TheSurfaceType == TubeType) TheCategory = SpaceCurveCategory;
  ForgetTheSurfaceType();
}

// Removes the old object menu and inserts the new one unless they are the
// same; the menu engine's codes are not tested.
void SwapObjectMenu(int16_t newCategory) {
  const int32_t oldMenuCmdID = GetCategoryMenuCmdID(TheCategory);
  const int32_t newMenuCmdID = GetCategoryMenuCmdID(newCategory);
  if (newCategory == TheCategory) return;
  XDeleteMainMenu(oldMenuCmdID, true);
  XAddCategoryMenu(newMenuCmdID);
}

}  // namespace

void GetCategoryMenuCmdID(int16_t theCategory, int32_t& theMenuCmdID) {
  const CategoryEntry* entry = EntryOf(theCategory);
  theMenuCmdID = entry != nullptr ? entry->MenuCmdID : 0;
}

int32_t GetCategoryMenuCmdID(int16_t theCategory) {
  int32_t id = 0;
  GetCategoryMenuCmdID(theCategory, id);
  return id;
}

void SwitchOutOfStereo() {
  if (!WantsAnaglyphStereo) return;
  WantsAnaglyphStereo = false;
  FilmStripCreated = false;
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  if (TheCategory == SurfaceCategory && AnObjectExists && TheSurfaceType != ImplicitType &&
      XGraphicsWindow != nullptr)
    XGraphicsWindow->XInitCursor();
}

void ReInitializeScreen() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->ShowGraphicsOnly();
  if (XGPort != nullptr) XGPort->XSetPenMode(kPatCopy);
  ClearGraphicsScreen();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle("");
}

namespace {

// The Category menu's switch; an object choice (objectChoice) runs the same
// steps for the category of its own menu and leaves the menu bar as it is,
// and with keepPicture also the pane and the window's title.
void EnterCategory(int32_t theItemCmdID, bool objectChoice, bool keepPicture) {
  LeaveCategory();

  DisposeMemoryForComplexGrids();
  DisposeMemoryForConformalComplexGrids();
  DisposeMyFilmStrip();
  FreeMemoryForImplicitPlaneCurve();
  FreeMemoryForImplicitSpaceCurve();

  if (WantsOrbitProjections) {
    WantsOrbitProjections = false;
    RearrangePanesInChangedWindow();
  }
  if (TheCategory == FractalCategory) WhichWeierUserDefinedIsSetUp = false;

  SetGWorldOnScreenWorld();
  TheBackground = 0;
  SetAppropriateForeAndBackColors(XGPort);
  WantsAnaglyphStereo = false;
  VisibleAxes = false;
  WantsSatelliteKnot = false;
  WantsSymmetryElements = false;

  int16_t newCategory = 0;
  switch (theItemCmdID) {
    case 0:
      TellUser("In: DoCategoryMenu, no Category selected");
      return;
    case kCmdCategoryPlaneCurves:
      newCategory = PlaneCurveCategory;
      AnObjectExists = false;
      ThePlaneCurve = 0;
      WantsRealTimeAnimation = false;
      WantsParametrizationByArclength = true;
      TheCategory_Is_3D = false;
      MorphingStripLength = std::min<int32_t>(MaxPossibleFrames, 18);
      MandelbrotSetIsSaved = false;
      break;
    case kCmdCategorySpaceCurves:
      newCategory = SpaceCurveCategory;
      TheCategory_Is_3D = true;
      WantsTubeDisplay = false;
      WantsTangentDevelopableDisplay = false;
      TheSpaceCurve = 0;
      WantsRealTimeAnimation = false;
      WantsParametrizationByArclength = true;
      WantsColorView = true;
      WantsAnaglyphStereo = false;
      SetForeColorByBackground();
      WantsTwoSidedColoring = true;
      break;
    case kCmdCategorySurfaces:
      newCategory = SurfaceCategory;
      TheCategory_Is_3D = true;
      TheSurface = 0;
      WantsGridLines = true;
      WantsRealTimeAnimation = false;
      WantsTubeDisplay = false;
      WantsColorView = true;
      WantsAnaglyphStereo = false;
      SetForeColorByBackground();
      break;
    case kCmdCategoryConformalMaps:
      newCategory = ConformalMapCategory;
      VisibleAxes = true;
      ResolutionFactor = 1;
      TheCategory_Is_3D = false;
      TheConformalMap = 0;
      WantsRealTimeAnimation = false;
      TheBackground = 1;
      SetAppropriateForeAndBackColors(XGPort);
      ColorCodeGridLines = true;
      break;
    case kCmdCategoryPolyhedra:
      newCategory = PolyhedraCategory;
      ThePolyhedronName = 0;
      TheCategory_Is_3D = true;
      WantsRealTimeAnimation = false;
      WantsColorView = true;
      WantsAnaglyphStereo = false;
      MyRegularPolyhedraAreCreated = false;
      SetForeColorByBackground();
      break;
    case kCmdCategoryWaves:
      newCategory = WaveCategory;
      TheCategory_Is_3D = false;
      WantsRealTimeAnimation = false;
      TheWaveEquation = 0;
      gWaveSelectedItemCmdID = 0;
      TheWaveForm = KdV2Soliton;
      WantsColorView = true;
      WantsAnaglyphStereo = false;
      WaveDisplayStyle = 1;
      UserXString = "cos(x)";
      WantsFourierAmplitudes = false;
      WantsCircularization = false;
      WantsFourierAmplitudesAndPhases = false;
      SetForeColorByBackground();
      break;
    case kCmdCategoryFractalsAndChaos:
      newCategory = FractalCategory;
      TheCategory_Is_3D = false;
      WantsRealTimeAnimation = false;
      TheFractal = 0;
      WantsColorView = true;
      SetForeColorByBackground();
      break;
    default:
      // No menu item sends any other id (2406 is the ODE submenu's entry,
      // 2408 is no item): the category and the menus stay as they were.
      return;
  }

  if (!objectChoice) SwapObjectMenu(newCategory);
  TheCategory = newCategory;
  TheOriginalCategory = newCategory;
  TheCurrentCategoryName.SetBytes(EntryOf(newCategory)->Name);

  if (keepPicture) return;
  ReInitializeScreen();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(kCategorySwitchTitle);
}

// The ODE submenu's switch; an object choice runs every step, also when the
// category stays, and leaves the menu bar as it is (with keepPicture also the
// pane and the window's title).
void EnterODECategory(int32_t theItemCmdID, bool objectChoice, bool keepPicture) {
  LeaveCategory();

  SetGWorldOnScreenWorld();
  TheBackground = 1;
  SetAppropriateForeAndBackColors(XGPort);

  DisposeMemoryForComplexGrids();
  DisposeMyFilmStrip();
  FreeMemoryForImplicitPlaneCurve();
  FreeMemoryForImplicitSpaceCurve();

  WantsRealTimeAnimation = false;
  WantsCurrentValues = false;

  int16_t newCategory = 0;
  // The six equation categories share most of their flags.
  auto equationCategory = [&](int16_t category, bool directionFields, bool is3D) {
    newCategory = category;
    AnObjectExists = false;
    WantsOrbitProjections = false;
    WantsDirectionFields = directionFields;
    if (!is3D) VisibleAxes = true;
    TheCategory_Is_3D = is3D;
    WantsCurrentValues = true;
  };
  switch (theItemCmdID) {
    case kCmdODE1D_1stOrder:
      equationCategory(ODE1D1stOrderCategory, false, false);
      if (XGPort != nullptr) {
        XGPort->XSetBackColor(MyWhite);
        XGPort->XSetForeColor(MyBlack);
      }
      break;
    case kCmdODE1D_2ndOrder: equationCategory(ODE1D2ndOrderCategory, true, false); break;
    case kCmdODE2D_1stOrder: equationCategory(ODE2D1stOrderCategory, true, false); break;
    case kCmdODE2D_2ndOrder: equationCategory(ODE2D2ndOrderCategory, false, false); break;
    case kCmdODE3D_1stOrder: equationCategory(ODE3D1stOrderCategory, false, true); break;
    case kCmdODE3D_2ndOrder: equationCategory(ODE3D2ndOrderCategory, false, true); break;
    case kCmdODECentralForce:
      newCategory = CentralForceCategory;
      TheCentralForce = 0;
      VisibleAxes = true;
      TheCategory_Is_3D = false;
      TheBackground = 0;
      SetAppropriateForeAndBackColors(XGPort);
      break;
    case kCmdODELatticeModels:
      newCategory = LatticeModelCategory;
      TheLatticeType = 0;
      AnObjectExists = false;
      VisibleAxes = false;
      TheCategory_Is_3D = false;
      TheBackground = 0;
      SetAppropriateForeAndBackColors(XGPort);
      break;
    default:
      // No menu item sends any other id: the category and the menus stay as
      // they were.
      return;
  }
  TheCurrentCategoryName.SetBytes(EntryOf(newCategory)->Name);

  // Choosing the current ODE category again changes nothing more.
  if (newCategory == TheCategory && !objectChoice) return;
  if (!objectChoice) SwapObjectMenu(newCategory);
  TheCategory = newCategory;
  TheOriginalCategory = newCategory;
  if (!keepPicture) ReInitializeScreen();
  TheODE = -1;
  if (XGraphicsWindow != nullptr && !keepPicture) XGraphicsWindow->SetTitle(kCategorySwitchTitle);
  if (WantsCurrentValues && XODEControlsAndValuesWindow != nullptr) XODEControlsAndValuesWindow->Show();
  Current_Time = 0.0;
  XCurrent = 0.0;
  YCurrent = 0.0;
  ZCurrent = 0.0;
  XDotCurrent = 0.0;
  YDotCurrent = 0.0;
  ZDotCurrent = 0.0;
  ErasePositionAndVelocityData();
}

}  // namespace

void DoCategoryMenu2(int32_t theItemCmdID) { EnterCategory(theItemCmdID, false, false); }

void DoODECategoriesMenu2(int32_t theItemCmdID) { EnterODECategory(theItemCmdID, false, false); }

void StartObjectChoice(int32_t theCategoryItemCmdID, bool keepPicture) {
  if (theCategoryItemCmdID >= kCmdODEFirst && theCategoryItemCmdID <= kCmdODELast)
    EnterODECategory(theCategoryItemCmdID, true, keepPicture);
  else if (theCategoryItemCmdID >= kCmdCategoryPlaneCurves && theCategoryItemCmdID <= kCmdCategoryFractalsAndChaos &&
           theCategoryItemCmdID != kCmdCategoryODESubMenu && theCategoryItemCmdID != kCmdCategoryFractalsAndChaos - 1)
    EnterCategory(theCategoryItemCmdID, true, keepPicture);
}
