// The bare object choices and Category items of the test seam.
#include "shell/BareObjectChoice.h"

#include <algorithm>

#include "complexplane/FractalCurves.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/MyTypes.h"
#include "math/UsersChoicesTable.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "ode/ODEMenus.h"
#include "ode/ODEReadouts.h"
#include "planecurves/PlaneCurveMenu.h"
#include "render/LightSources.h"
#include "render/SurfaceGrid.h"
#include "shell/CategorySwitch.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuLayer.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "shell/StartValues.h"
#include "spacecurves/SpaceCurveMenus.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Windows.h"

namespace {

// One flag answers both queries below, which are each other's negation: until
// SetObjectChoicesBare(true) is called, choices count as recorded and not as bare. The category
// switches and the defaults routines in this unit don't read it, so it is up to a caller to ask
// first and then take the bare path.
bool gBare = false;

// Ties a menu item to the category it selects and to the name that goes into
// TheCurrentCategoryName.
struct BareCategory {
  int32_t item;
  int16_t category;
  const char* name;
};

// Both switches search this one table, so an item found here is not yet valid for the menu it came
// from. BareCategoryMenu2 turns ODE rows away in its switch, and BareODECategoriesMenu2 checks the
// item range before searching.
const BareCategory kBareCategories[] = {
    {kCmdCategoryPlaneCurves, PlaneCurveCategory, "Plane Curves"},
    {kCmdCategorySpaceCurves, SpaceCurveCategory, "Space Curves"},
    {kCmdCategorySurfaces, SurfaceCategory, "Surfaces"},
    {kCmdCategoryConformalMaps, ConformalMapCategory, "Conformal Maps"},
    {kCmdCategoryPolyhedra, PolyhedraCategory, "Polyhedra"},
    {kCmdCategoryWaves, WaveCategory, "Waves"},
    {kCmdCategoryFractalsAndChaos, FractalCategory, "Fractals"},
    {kCmdODE1D_1stOrder, ODE1D1stOrderCategory, "ODE(1D) 1stOrder"},
    {kCmdODE1D_2ndOrder, ODE1D2ndOrderCategory, "ODE(1D) 2ndOrder"},
    {kCmdODE2D_1stOrder, ODE2D1stOrderCategory, "ODE(2D) 1stOrder"},
    {kCmdODE2D_2ndOrder, ODE2D2ndOrderCategory, "ODE(2D) 2ndOrder"},
    {kCmdODE3D_1stOrder, ODE3D1stOrderCategory, "ODE(3D) 1stOrder"},
    {kCmdODE3D_2ndOrder, ODE3D2ndOrderCategory, "ODE(3D) 2ndOrder"},
    {kCmdODECentralForce, CentralForceCategory, "Central Force"},
    {kCmdODELatticeModels, LatticeModelCategory, "Lattice Models"},
};

// Linear search that returns a pointer into the constant table, so the caller must not free it; an
// item without a row gives nullptr.
const BareCategory* BareCategoryOf(int32_t item) {
  for (const BareCategory& c : kBareCategories)
    if (c.item == item) return &c;
  return nullptr;
}

// White on background 1, black for any other value, so TheBackground has to be settled before the
// call. Without a port nothing happens.
void ForeColourByBackground() {
  if (XGPort != nullptr) XGPort->XSetForeColor(TheBackground == 1 ? MyWhite : MyBlack);
}

// The first step of both switches: stereo left, the standard defaults, the
// ODE controls hidden, the standard lights.
void LeaveAndReset() {
  SwitchOutOfStereo();
  ResetStandardDefaults();
  HideODEControls();
  // Stays off unless BareODECategoriesMenu2 turns it on again for its first six items.
  WantsCurrentValues = false;
  SetLightSourceDefaults();
}

}  // namespace

bool ObjectChoicesAreBare() { return gBare; }
bool TheUsersChoicesAreRecorded() { return !gBare; }
void SetObjectChoicesBare(bool bare) { gBare = bare; }

bool BareChoiceGivesTheStandardDefaults(int32_t theObjectItemCmdID) {
  // Object items are compared directly with the curve constants, which works only while both share
  // one numbering. The range is inclusive at both ends.
  if (theObjectItemCmdID >= CartesianUserPlaneCurveType && theObjectItemCmdID <= UserCurvaturePlaneCurve) return false;
  // The implicit user curve gets the standard defaults only while UserImplicitActive is off.
  if (theObjectItemCmdID == UserDefined_Implicit) return !UserImplicitActive;
  return true;
}

// Sends the item to one of three resets by its range: plane curves, space curves, or the general
// reset for everything else. An item refused by BareChoiceGivesTheStandardDefaults changes
// nothing.
void GiveTheStandardDefaultsOfABareChoice(int32_t theObjectItemCmdID) {
  if (!BareChoiceGivesTheStandardDefaults(theObjectItemCmdID)) return;
  if (theObjectItemCmdID >= kCmdPlanarCurvesFirst && theObjectItemCmdID <= kCmdPlanarCurvesLast) {
    GiveThePlaneCurvesStandardDefaults();
  } else if (theObjectItemCmdID >= kCmdSpaceCurvesFirst && theObjectItemCmdID <= kCmdSpaceCurvesLast) {
    LeaveTheSpaceCurveForTheStandardDefaults();
  } else {
    // The minimal surfaces' routine (the catenoid's item of the surfaces
    // of revolution reaches it too) makes Surfaces the category first.
    if ((theObjectItemCmdID >= kCmdMinimalFirst && theObjectItemCmdID <= kCmdMinimalLast) ||
        theObjectItemCmdID == kCmdRevolutionH0Catenoid)
      TheCategory = SurfaceCategory;
    ResetStandardDefaults();
  }
}

// The clean-up comes before the item is examined. Item 0 or an unknown item therefore still resets
// the defaults, frees the grids, film strip and implicit curves and clears the display flags; it
// only skips the category change at the end.
void BareCategoryMenu2(int32_t theItemCmdID) {
  LeaveAndReset();
  DisposeMemoryForComplexGrids();
  DisposeMemoryForConformalComplexGrids();
  DisposeMyFilmStrip();
  FreeMemoryForImplicitPlaneCurve();
  FreeMemoryForImplicitSpaceCurve();
  if (WantsOrbitProjections) {
    WantsOrbitProjections = false;
    RearrangePanesInChangedWindow();
  }
  // TheCategory still names the category being left here, so this test and the next one must stay
  // ahead of the assignment after the switch.
  if (TheCategory == FractalCategory) WhichWeierUserDefinedIsSetUp = false;
  // A tube belongs to a space curve although it is shown as a surface. Going back to the curve's
  // category matters when the function returns early, since a completed switch overwrites
  // TheCategory anyway.
  if (TheCategory == SurfaceCategory && TheSurfaceType == TubeType) {
    TheCategory = SpaceCurveCategory;
    TheSurfaceType = EmptyType;
  }
  SetGWorldOnScreenWorld();
  TheBackground = 0;
  SetAppropriateForeAndBackColors(XGPort);
  WantsAnaglyphStereo = VisibleAxes = WantsSatelliteKnot = WantsSymmetryElements = false;
  if (theItemCmdID == 0) {
    TellUser("In: DoCategoryMenu, no Category selected");
    return;
  }
  const BareCategory* c = BareCategoryOf(theItemCmdID);
  if (c == nullptr || theItemCmdID < kCmdCategoryPlaneCurves) return;
  const double step = StepSizeForProcessorSpeed(ProcessorSpeed);
  switch (c->category) {
    case PlaneCurveCategory:
      AnObjectExists = false;
      ThePlaneCurve = 0;
      WantsRealTimeAnimation = false;
      WantsParametrizationByArclength = true;
      TheCategory_Is_3D = false;
      // At most 18 frames, fewer if the frame limit is lower: a limit of 12 gives 12, a limit of
      // 40 gives 18.
      MorphingStripLength = std::min<int32_t>(MaxPossibleFrames, 18);
      StepSize = step;
      MandelbrotSetIsSaved = false;
      break;
    case SpaceCurveCategory:
      TheCategory_Is_3D = true;
      WantsTubeDisplay = WantsTangentDevelopableDisplay = false;
      TheSpaceCurve = 0;
      WantsRealTimeAnimation = false;
      WantsParametrizationByArclength = true;
      WantsColorView = true;
      WantsAnaglyphStereo = false;
      ForeColourByBackground();
      WantsTwoSidedColoring = true;
      break;
    case SurfaceCategory:
      TheCategory_Is_3D = true;
      TheSurface = 0;
      WantsGridLines = true;
      WantsRealTimeAnimation = WantsTubeDisplay = false;
      DisplayStyle = 1;
      ImplicitSurfaceRenderStyle = 1;
      StepSize = step;
      WantsColorView = true;
      WantsAnaglyphStereo = false;
      ForeColourByBackground();
      break;
    case ConformalMapCategory:
      VisibleAxes = true;
      ResolutionFactor = 1;
      TheCategory_Is_3D = false;
      TheConformalMap = 0;
      WantsRealTimeAnimation = false;
      // The only case here that changes the background from the 0 set above, which is why the port
      // colours are set a second time.
      TheBackground = 1;
      SetAppropriateForeAndBackColors(XGPort);
      ColorCodeGridLines = true;
      break;
    case PolyhedraCategory:
      ThePolyhedronName = 0;
      TheCategory_Is_3D = true;
      WantsRealTimeAnimation = false;
      DisplayStyle = 1;
      WantsColorView = true;
      WantsAnaglyphStereo = false;
      MyRegularPolyhedraAreCreated = false;
      ForeColourByBackground();
      break;
    case WaveCategory:
      TheCategory_Is_3D = false;
      WantsRealTimeAnimation = false;
      TheWaveEquation = 0;
      TheWaveForm = KdV2Soliton;
      WantsColorView = true;
      WantsAnaglyphStereo = false;
      WaveDisplayStyle = 1;
      UserXString = "cos(x)";
      WantsFourierAmplitudes = WantsCircularization = WantsFourierAmplitudesAndPhases = false;
      ForeColourByBackground();
      break;
    case FractalCategory:
      TheCategory_Is_3D = false;
      WantsRealTimeAnimation = false;
      TheFractal = 0;
      WantsColorView = true;
      ForeColourByBackground();
      break;
    // Returning instead of breaking leaves the object menu, category, name and title as they were,
    // while the clean-up above stands.
    default: return;  // an ODE category is no item of this menu
  }
  // The menu is swapped before TheCategory takes its new value; BareODECategoriesMenu2 keeps the
  // same order.
  SwapObjectMenu(c->category);
  TheCategory = TheOriginalCategory = c->category;
  TheCurrentCategoryName.SetBytes(c->name);
  ReInitializeScreen();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(kCategorySwitchTitle);
}

// Works like BareCategoryMenu2: clean-up first, then the item check, so an item out of range still
// loses the old grids and film strip. It starts from background 1 and, unlike the other switch,
// stops early when the chosen category is already current.
void BareODECategoriesMenu2(int32_t theItemCmdID) {
  LeaveAndReset();
  SetGWorldOnScreenWorld();
  TheBackground = 1;
  SetAppropriateForeAndBackColors(XGPort);
  DisposeMemoryForComplexGrids();
  DisposeMyFilmStrip();
  FreeMemoryForImplicitPlaneCurve();
  FreeMemoryForImplicitSpaceCurve();
  if (TheCategory == SurfaceCategory && TheSurfaceType == TubeType) TheCategory = SpaceCurveCategory;
  WantsRealTimeAnimation = false;
  WantsCurrentValues = false;
  if (theItemCmdID < kCmdODE1D_1stOrder || theItemCmdID > kCmdODELatticeModels) return;
  const BareCategory* c = BareCategoryOf(theItemCmdID);
  if (c == nullptr) return;
  // The numbering depends on the eight ODE items having consecutive ids. Item 2303, for example,
  // gives n = 3: direction fields and axes on, not 3D; item 2305 gives n = 5: 3D, with the axes
  // left as they are.
  const int32_t n = theItemCmdID - kCmdODE1D_1stOrder + 1;  // 1 .. 8 for 2301 .. 2308
  if (n <= 6) {
    AnObjectExists = false;
    WantsOrbitProjections = false;
    WantsDirectionFields = n == 2 || n == 3;
    if (n <= 4) VisibleAxes = true;
    TheCategory_Is_3D = n == 5 || n == 6;
    WantsCurrentValues = true;
    PortColoursOfTheCategory(c->category);
  } else {
    // Central force (7) shows axes and keeps AnObjectExists; the lattice models (8) clear both.
    // Both go back to background 0, so the colours set for background 1 are replaced.
    if (n == 8) AnObjectExists = false;
    VisibleAxes = n == 7;
    TheCategory_Is_3D = false;
    TheBackground = 0;
    SetAppropriateForeAndBackColors(XGPort);
  }
  // Choosing the current category again keeps the flags set above but leaves the menu, TheODE, the
  // title and the current values untouched.
  if (c->category == TheCategory) return;
  SwapObjectMenu(c->category);
  TheCategory = TheOriginalCategory = c->category;
  TheCurrentCategoryName.SetBytes(c->name);
  ReInitializeScreen();
  // The start value is -1 here, whereas the other switch starts its object selectors at 0.
  TheODE = -1;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(kCategorySwitchTitle);
  // LeaveAndReset hid the ODE controls, so they are brought back here for items 1 to 6; for 7 and
  // 8 the flag is still false from the clean-up.
  if (WantsCurrentValues && XODEControlsAndValuesWindow != nullptr) XODEControlsAndValuesWindow->Show();
  // Time, position and velocity are zeroed before the readouts are erased, so no values of the
  // previous system carry over.
  Current_Time = XCurrent = YCurrent = ZCurrent = XDotCurrent = YDotCurrent = ZDotCurrent = 0.0;
  ErasePositionAndVelocityData();
}
