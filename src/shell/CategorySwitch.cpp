// The category switch.
#include "shell/CategorySwitch.h"

#include <algorithm>

#include "complexplane/FractalCurves.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/UsersChoicesTable.h"
#include "math/MyMenuCmds.h"
#include "math/MyTypes.h"
#include "math/Quaternions.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "ode/ODEMenus.h"
#include "ode/ODEReadouts.h"
#include "polyhedra/PointClouds.h"
#include "render/LightSources.h"
#include "render/SurfaceGrid.h"
#include "shell/BareObjectChoice.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuLayer.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "shell/StartValues.h"
#include "shell/ViewMenu.h"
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

// The surface types as a new session has them, once the switch has found
// the old object menu: the next object neither draws nor enables its items
// by the surface type an earlier object left (an implicit surface after the
// solid body or the braids drew other pixels).
void ForgetTheSurfaceType() {
  TheSurfaceType = ParametricType;
  TheOriginalSurfaceType = ParametricType;
}

// The first steps of every switch and object choice: the object shown is
// left with its stereo, tube and point cloud.
void LeaveTheObject() {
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
  // The Julia set's navigation of the Mandelbrot set is its own, with the
  // name the switch between the two gave the fractal shown: the next object
  // (the Mandelbrot set chosen from the menu too) shows no cross at c and
  // offers no way back to a Julia set.
  NavigatingMandelbrotSet = false;
  TheFractalName = "";
}

// The steps every switch and object choice share once the object is left
// and the standard defaults are given:
// the objects' own start values, the ODE controls hidden, the standard
// lights; the old menu is found from the category shown.
void StartFromTheStandardDefaults() {
  ObjectStartValues();
  HideODEControls();
  WantsCurrentValues = false;
  // The standard lights of a surface that is no implicit one, whatever
  // surface came before (the standard defaults forget the kind after their
  // own lights, so that the object's defaults find it forgotten).
  TheSurfaceKind = 0;
  SetLightSourceDefaults();
  // A tube is shown under Surfaces while the space-curve menu stands in the
  // bar: the old menu is found from the space curves.
  if (TheCategory == SurfaceCategory && TheSurfaceType == TubeType) TheCategory = SpaceCurveCategory;
  ForgetTheSurfaceType();
}

}  // namespace

void SwapObjectMenu(int16_t newCategory) {
  const int32_t oldMenuCmdID = GetCategoryMenuCmdID(TheCategory);
  const int32_t newMenuCmdID = GetCategoryMenuCmdID(newCategory);
  if (newCategory == TheCategory) return;
  XDeleteMainMenu(oldMenuCmdID, true);
  XAddCategoryMenu(newMenuCmdID);
}

void PortColoursOfTheCategory(int16_t category) {
  if (category != ODE1D1stOrderCategory || XGPort == nullptr) return;
  XGPort->XSetBackColor(MyWhite);
  XGPort->XSetForeColor(MyBlack);
}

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

bool IsODEItem(int32_t theItemCmdID) { return theItemCmdID >= kCmdODEFirst && theItemCmdID <= kCmdODELast; }

// Frees what the category shown built: its grids, film strip and traced
// implicit curves (the ODE categories keep the conformal grids).
void FreeWhatTheCategoryBuilt(bool conformalGridsToo) {
  DisposeMemoryForComplexGrids();
  if (conformalGridsToo) DisposeMemoryForConformalComplexGrids();
  DisposeMyFilmStrip();
  FreeMemoryForImplicitPlaneCurve();
  FreeMemoryForImplicitSpaceCurve();
}

// The main categories' start before their values: the orbit projections'
// panes go, the fractals forget the user's Weierstrass set-up, no stereo.
void LeaveForAMainCategory() {
  FreeWhatTheCategoryBuilt(true);
  if (WantsOrbitProjections) {
    WantsOrbitProjections = false;
    RearrangePanesInChangedWindow();
  }
  if (TheCategory == FractalCategory) WhichWeierUserDefinedIsSetUp = false;
  SetGWorldOnScreenWorld();
  WantsAnaglyphStereo = false;
  WantsSatelliteKnot = false;
  WantsSymmetryElements = false;
}

// The values a main category gives the object chosen in it, as the
// Category item gives them (the user's background, axes and colour view
// aside); the space curves' two-sided colouring is the Category item's
// alone (an object chosen keeps the standard defaults' one side, which its
// own defaults change).
void MainCategoryStartValues(int16_t category, bool objectChoice) {
  switch (category) {
    case PlaneCurveCategory:
      AnObjectExists = false;
      ThePlaneCurve = 0;
      WantsRealTimeAnimation = false;
      WantsParametrizationByArclength = true;
      TheCategory_Is_3D = false;
      MandelbrotSetIsSaved = false;
      break;
    case SpaceCurveCategory:
      TheCategory_Is_3D = true;
      WantsTubeDisplay = false;
      WantsTangentDevelopableDisplay = false;
      TheSpaceCurve = 0;
      WantsRealTimeAnimation = false;
      WantsParametrizationByArclength = true;
      if (!objectChoice) WantsTwoSidedColoring = true;
      break;
    case SurfaceCategory:
      TheCategory_Is_3D = true;
      TheSurface = 0;
      WantsGridLines = true;
      WantsRealTimeAnimation = false;
      WantsTubeDisplay = false;
      break;
    case ConformalMapCategory:
      ResolutionFactor = 1;
      TheCategory_Is_3D = false;
      TheConformalMap = 0;
      WantsRealTimeAnimation = false;
      break;
    case PolyhedraCategory:
      ThePolyhedronName = 0;
      TheCategory_Is_3D = true;
      WantsRealTimeAnimation = false;
      MyRegularPolyhedraAreCreated = false;
      break;
    case WaveCategory:
      TheCategory_Is_3D = false;
      WantsRealTimeAnimation = false;
      TheWaveEquation = 0;
      gWaveSelectedItemCmdID = 0;
      TheWaveForm = KdV2Soliton;
      WaveDisplayStyle = 1;
      WantsCircularization = false;
      break;
    case FractalCategory:
      TheCategory_Is_3D = false;
      WantsRealTimeAnimation = false;
      TheFractal = 0;
      break;
    default: break;
  }
}

// The six categories of equations, whose objects show the ODE controls.
bool IsEquationCategory(int16_t category) {
  switch (category) {
    case ODE1D1stOrderCategory:
    case ODE1D2ndOrderCategory:
    case ODE2D1stOrderCategory:
    case ODE2D2ndOrderCategory:
    case ODE3D1stOrderCategory:
    case ODE3D2ndOrderCategory: return true;
    default: return false;
  }
}

// The values a Category item (or ODE submenu item) gives what a user may
// choose; the rows it sets anew take them. The main categories: the
// background (black for the conformal maps), the axes (shown for the
// conformal maps), the colour view (the user's kept by the plane curves and
// the conformal maps), the plane curves' morphing strip, the conformal maps'
// colour-coded grid lines, the orbit projections ended. The ODE submenu's
// items: the background (black for the six equation categories), the user's
// colour view, the axes (shown in the plane equation categories and the
// central force, hidden for the lattice models), the controls window shown
// and the orbit projections ended with the equations. Every item: the
// objects' start values of the implicit surfaces' rendering, the polyhedra's
// display style, the dot size, the step, the direction fields and the
// normal-mode display.
CategoryItemsValues ValuesOfTheCategoryItem(int16_t category, bool ode) {
  CategoryItemsValues v;
  v.stepSize = StepSizeForProcessorSpeed(ProcessorSpeed);
  v.directionFields = category == ODE1D2ndOrderCategory || category == ODE2D1stOrderCategory;
  if (ode) {
    const bool equations = IsEquationCategory(category);
    v.background = equations ? 1 : 0;
    v.colourView = UsersChoices.ColorView;
    if (category == LatticeModelCategory)
      v.axes = false;
    else if (category != ODE3D1stOrderCategory && category != ODE3D2ndOrderCategory)
      v.axes = true;
    v.controls = equations;
    if (equations) v.projections = false;
    return v;
  }
  const bool conformal = category == ConformalMapCategory;
  v.background = conformal ? 1 : 0;
  v.colourView = conformal || category == PlaneCurveCategory ? UsersChoices.ColorView : true;
  v.axes = conformal;
  v.morphingStrip = std::min<int32_t>(MaxPossibleFrames, 18);
  v.gridLines = conformal;
  v.projections = false;
  return v;
}

// The ODE categories' start before their values (on the window's port,
// with the background the switch gives).
void LeaveForAnODECategory() {
  FreeWhatTheCategoryBuilt(false);
  WantsRealTimeAnimation = false;
}

// The values an ODE category gives the object chosen in it (the user's
// background, axes and controls window aside).
void ODECategoryStartValues(int16_t category) {
  if (IsEquationCategory(category)) {
    AnObjectExists = false;
    WantsDirectionFields = category == ODE1D2ndOrderCategory || category == ODE2D1stOrderCategory;
    TheCategory_Is_3D = category == ODE3D1stOrderCategory || category == ODE3D2ndOrderCategory;
    return;
  }
  switch (category) {
    case CentralForceCategory:
      TheCentralForce = 0;
      TheCategory_Is_3D = false;
      break;
    case LatticeModelCategory:
      TheLatticeType = 0;
      AnObjectExists = false;
      TheCategory_Is_3D = false;
      break;
    default: break;
  }
}

// The category becomes the current one under its name.
void MakeCurrent(int16_t category) {
  TheCategory = category;
  TheOriginalCategory = category;
  TheCurrentCategoryName.SetBytes(EntryOf(category)->Name);
}

// An ODE category's readouts start at zero, with no equation chosen, its
// controls window shown when wanted.
void StartTheODEReadouts() {
  TheODE = -1;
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

// A Category item walks the table: each row it sets anew takes the item's
// value into the program and is recorded as the user's; then each row it
// keeps that every object choice gives (the user's colour view where the
// item keeps it, the kept values, the held key's pen) gives the record's
// value, after the rows set anew (a pen made sticky stays over the item's
// dot size). The port's colours follow the background.
void SetTheCategorysValuesAnew(int32_t theItemCmdID, const CategoryItemsValues& v) {
  for (const UsersChoiceRow& row : UsersChoicesTable()) {
    if (!CategoryItemSetsAnew(row, theItemCmdID)) continue;
    if (row.access.setAnew != nullptr) row.access.setAnew(v);
    RecordUsersChoice(row.value, theItemCmdID);
  }
  for (const UsersChoiceRow& row : UsersChoicesTable())
    if (!CategoryItemSetsAnew(row, theItemCmdID) && EveryObjectChoiceGivesIt(row) && row.access.give != nullptr)
      row.access.give();
  SetAppropriateForeAndBackColors(XGPort);
}

// An object chosen from its menu starts from what the user chose: each row
// that an object choice in the category gives (Kept, the category among its
// givenIn) gives the record's value, those of the stage asked; the others
// keep the category's value or leave the value to the object; a row kept
// at an object choice also gives what only some objects take to the object
// chosen (giveTo). The port's
// colours follow the background given, and the panes the orbit projections.
void GiveTheUsersChoices(int16_t category, int32_t theObjectItemCmdID, GivenWhen when) {
  const bool projections = WantsOrbitProjections;
  for (const UsersChoiceRow& row : UsersChoicesTable()) {
    if (row.access.when != when) continue;
    if (row.access.give != nullptr && AnObjectChoiceGivesIt(row, category)) row.access.give();
    if (row.access.giveTo != nullptr && row.objectChoice == ChoiceFate::Kept) row.access.giveTo(theObjectItemCmdID);
  }
  if (when != GivenWhen::WithTheCategorysValues) return;
  SetAppropriateForeAndBackColors(XGPort);
  if (WantsOrbitProjections != projections) RearrangePanesInChangedWindow();
}

void ClearTheScreenUnderTheSwitchTitle() {
  ReInitializeScreen();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(kCategorySwitchTitle);
}

}  // namespace

void DoCategoryMenu2(int32_t theItemCmdID) {
  ForgetTheChoicesTheObjectShownGivesBack();
  LeaveTheObject();
  ResetStandardDefaults();
  StartFromTheStandardDefaults();
  LatticeStartValues();
  LeaveForAMainCategory();
  TheBackground = 0;
  SetAppropriateForeAndBackColors(XGPort);
  VisibleAxes = false;
  if (theItemCmdID == 0) {
    TellUser("In: DoCategoryMenu, no Category selected");
    return;
  }
  // No menu item sends any other id (2406 is the ODE submenu's entry, 2408
  // is no item): the category and the menus stay as they were.
  const int16_t category = IsODEItem(theItemCmdID) ? 0 : CategoryOfItem(theItemCmdID);
  if (category == 0) return;
  MainCategoryStartValues(category, false);
  SetTheCategorysValuesAnew(theItemCmdID, ValuesOfTheCategoryItem(category, false));
  SwapObjectMenu(category);
  MakeCurrent(category);
  ClearTheScreenUnderTheSwitchTitle();
}

void DoODECategoriesMenu2(int32_t theItemCmdID) {
  ForgetTheChoicesTheObjectShownGivesBack();
  LeaveTheObject();
  ResetStandardDefaults();
  StartFromTheStandardDefaults();
  LatticeStartValues();
  SetGWorldOnScreenWorld();
  TheBackground = 1;
  SetAppropriateForeAndBackColors(XGPort);
  LeaveForAnODECategory();
  // No menu item sends any other id: the category and the menus stay as
  // they were.
  const int16_t category = IsODEItem(theItemCmdID) ? CategoryOfItem(theItemCmdID) : 0;
  if (category == 0) return;
  ODECategoryStartValues(category);
  SetTheCategorysValuesAnew(theItemCmdID, ValuesOfTheCategoryItem(category, true));
  PortColoursOfTheCategory(category);
  TheCurrentCategoryName.SetBytes(EntryOf(category)->Name);
  // Choosing the current ODE category again changes nothing more, but the
  // panes follow the orbit projections it ended: an ODE pane left below the
  // graphics pane would take the axes of the next orbit, which the settings
  // file (projections off) opens without.
  if (category == TheCategory) {
    if (!WantsOrbitProjections && ODEPaneHeight != 0) RearrangePanesInChangedWindow();
    return;
  }
  SwapObjectMenu(category);
  MakeCurrent(category);
  ClearTheScreenUnderTheSwitchTitle();
  StartTheODEReadouts();
}

void StartObjectChoice(int32_t theCategoryItemCmdID, int32_t theObjectItemCmdID, bool keepPicture) {
  const int16_t category = CategoryOfItem(theCategoryItemCmdID);
  if (category == 0) return;
  const bool ode = IsODEItem(theCategoryItemCmdID);
  ForgetTheChoicesTheObjectShownGivesBack();
  LeaveTheObject();
  // The standard defaults first, once: the category's values and the
  // user's are given over them, and the object's defaults routine, which
  // gives none of its own, after them.
  GiveTheStandardDefaultsOfAnObjectChoice(category);
  const int32_t width = ScreenWidth, height = ScreenHeight;
  StartFromTheStandardDefaults();
  if (ode) {
    SetGWorldOnScreenWorld();
    TheBackground = 1;
    SetAppropriateForeAndBackColors(XGPort);
    LeaveForAnODECategory();
    // The axes hidden as a main category's choice hides them: the rows give
    // the user's where the category's objects take them.
    VisibleAxes = false;
    ODECategoryStartValues(category);
    GiveTheUsersChoices(category, theObjectItemCmdID, GivenWhen::WithTheCategorysValues);
    PortColoursOfTheCategory(category);
  } else {
    LeaveForAMainCategory();
    TheBackground = 0;
    SetAppropriateForeAndBackColors(XGPort);
    VisibleAxes = false;
    MainCategoryStartValues(category, true);
    GiveTheUsersChoices(category, theObjectItemCmdID, GivenWhen::WithTheCategorysValues);
  }
  // The picture's centre is the middle of the panes the choice leaves (the
  // orbit projections ended or given change them).
  if (ScreenWidth != width || ScreenHeight != height) {
    OX = static_cast<int16_t>(ScreenWidth / 2);
    OY = static_cast<int16_t>(ScreenHeight / 2);
  }
  MakeCurrent(category);
  if (!keepPicture) ClearTheScreenUnderTheSwitchTitle();
  if (ode) StartTheODEReadouts();
  // The anaglyph the user chose stays on for the object's defaults and its
  // drawing, which read it (the standard defaults keep it outside the
  // surfaces); the surfaces give back their own anaglyph memory in their
  // standard defaults, where the implicit ones end it (the row's givenIn).
  GiveTheUsersChoices(category, theObjectItemCmdID, GivenWhen::OnTheClearedScreen);
}

namespace {

// The record as the file's Category item (or ODE submenu item) leaves it:
// the values the item sets anew (the table's rows) become the user's, as
// the item gives them, the program's values staying as opened.
void RecordTheCategorysValuesOnArrival() {
  const int16_t category = TheOriginalCategory;
  const int32_t item = CategoryItemOf(category);
  if (item == 0) return;
  const CategoryItemsValues v = ValuesOfTheCategoryItem(category, IsODEItem(item));
  for (const UsersChoiceRow& row : UsersChoicesTable())
    if (CategoryItemSetsAnew(row, item) && row.access.recordAnew != nullptr) row.access.recordAnew(v);
}

}  // namespace

void RecordTheOpenedStateAsTheUsers() {
  if (ObjectChoicesAreBare()) return;  // a test seam: an open that records nothing
  RecordTheCategorysValuesOnArrival();
  // The values the file holds of the user's choices (the colour-coded grid
  // lines and the solution or its derivative are lines of every file; the
  // waves' Fourier displays are in none: the open shows the wave form, and
  // the user's displays stay the user's).
  for (const UsersChoiceRow& row : UsersChoicesTable())
    if (row.value != UsersValue::None && row.fileTellsIt && !TheObjectShownSetsItsOwn(row.value))
      RecordUsersChoice(row.value);
}
