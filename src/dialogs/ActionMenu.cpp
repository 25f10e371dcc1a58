// The Action menu: dispatch of its commands and the rebuild of its block.
#include "dialogs/ActionMenu.h"

#include "dialogs/ActionCategories.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/InputWindows.h"
#include "shell/MenuLayer.h"
#include "shell/MenuState.h"

// ---- The table of category routines ---------------------------------------------

namespace {

// Polyhedra and fractals carry a null choices pass, which RunPass skips. CreateItem stands outside
// the category entries because the Create command is the same for every category.
ActionMenuTable MakeDefaultTable() {
  ActionMenuTable table;
  table.CreateItem = DoCreateItem;
  // The category 0 is a placeholder: the loop below copies this entry and puts the real category
  // into each copy, and only the copies enter the table.
  const ActionCategoryRoutines ode{0, DoODEActionMenuItems, AppendODESpecialActions, AppendODEChoices,
                                   EnableDisableAndCheckODEItems};
  for (int16_t category : {ODE3D1stOrderCategory, ODE2D1stOrderCategory, ODE1D2ndOrderCategory,
                           ODE2D2ndOrderCategory, ODE3D2ndOrderCategory, ODE1D1stOrderCategory}) {
    ActionCategoryRoutines entry = ode;
    entry.Category = category;
    table.Categories.push_back(entry);
  }
  // Central forces share the handler and the special actions of the ODEs and differ from them in
  // the last two passes, so they cannot come out of the loop above.
  table.Categories.push_back({CentralForceCategory, DoODEActionMenuItems, AppendODESpecialActions,
                              AppendCentralForceChoices, EnableDisableAndCheckCentralForceItems});
  table.Categories.push_back({LatticeModelCategory, DoLatticeModelActionMenuItems, AppendLatticeModelSpecialActions,
                              AppendLatticeModelChoices, EnableDisableAndCheckLatticeModelItems});
  table.Categories.push_back({PlaneCurveCategory, DoPlaneCurveActionMenuItems, AppendPlaneCurveSpecialActions,
                              AppendPlaneCurveChoices, EnableDisableAndCheckPlaneCurveItems});
  table.Categories.push_back({SpaceCurveCategory, DoSpaceCurveActionMenuItems, AppendSpaceCurveSpecialActions,
                              AppendSpaceCurveChoices, EnableDisableAndCheckSpaceCurveItems});
  table.Categories.push_back({SurfaceCategory, DoSurfaceActionMenuItems, AppendSurfaceSpecialActions,
                              AppendSurfaceChoices, EnableDisableAndCheckSurfaceItems});
  table.Categories.push_back({ConformalMapCategory, DoConformalMapActionMenuItems, AppendConformalMapSpecialActions,
                              AppendConformalMapGridChoices, EnableDisableAndCheckConformalMapItems});
  // Polyhedra and fractals have no choices.
  table.Categories.push_back({PolyhedraCategory, DoPolyhedraActionMenuItems, AppendPolyhedraSpecialActions, nullptr,
                              EnableDisableAndCheckPolyhedralItems});
  table.Categories.push_back({WaveCategory, DoWaveActionMenuItems, AppendWaveSpecialActions, AppendWaveChoices,
                              EnableDisableAndCheckWaveItems});
  table.Categories.push_back({FractalCategory, DoFractalActionMenuItems, AppendFractalSpecialActions, nullptr,
                              EnableDisableAndCheckFractalItems});
  return table;
}

// The table that dispatch and rebuild read. It starts as a copy of the defaults, made at the first
// call, so changing an entry here leaves DefaultActionMenuRoutines as it was.
ActionMenuTable& LiveTable() {
  static ActionMenuTable table = DefaultActionMenuRoutines();
  return table;
}

// The pass is a pointer to one of the function-pointer members of the entry, so one lookup serves
// all three passes. With FractalCategory and AppendChoices, for example, the entry is found but
// its member is null, and nothing runs.
void RunPass(int16_t category, void (*ActionCategoryRoutines::*pass)()) {
  const ActionCategoryRoutines* routines = ActionRoutinesOfCategory(category);
  if (routines != nullptr && routines->*pass != nullptr) (routines->*pass)();
}

// A space curve shown as a tube or a tangent developable.
bool ASpaceCurveIsShownAsASurface() {
  return TheCategory == SurfaceCategory && TheOriginalCategory == SpaceCurveCategory;
}

}  // namespace

const ActionMenuTable& DefaultActionMenuRoutines() {
  static const ActionMenuTable table = MakeDefaultTable();
  return table;
}

ActionMenuTable& ActionMenuRoutines() { return LiveTable(); }

// A linear search in which the first match wins, so a second entry for the same category would
// never be reached. The pointer leads into the live table and should not be kept across changes to
// its entries; null means the category has no entry.
const ActionCategoryRoutines* ActionRoutinesOfCategory(int16_t category) {
  for (const ActionCategoryRoutines& entry : LiveTable().Categories)
    if (entry.Category == category) return &entry;
  return nullptr;
}

// ---- Commands --------------------------------------------------------------------

void DoActionMenu2(int32_t theItemCmdID) {
  // Set before the dispatch, so that whatever the handler draws already uses this shift. Without
  // anaglyph stereo the translation is left as it stands.
  if (WantsAnaglyphStereo) {
    if (WantsAnaglyphIntoRoom)
      SetPreRenderingTranslation(0, 0, 2.5);
    else
      SetPreRenderingTranslation(0, 0, 0);
  }
  DisposeMyFilmStrip();

  if (theItemCmdID == kCmdActionCreate) {
    if (LiveTable().CreateItem != nullptr) LiveTable().CreateItem();
  } else if (theItemCmdID == kCmdActionTavikTest) {
    // Reserved: no item carries it and no category handles it.
  } else {
    // For a tube or developable TheCategory is SurfaceCategory, yet the command goes to the
    // space-curve handler, because the object is still a space curve by origin.
    const int16_t category = ASpaceCurveIsShownAsASurface() ? SpaceCurveCategory : TheCategory;
    const ActionCategoryRoutines* routines = ActionRoutinesOfCategory(category);
    if (routines != nullptr && routines->Handler != nullptr) routines->Handler(theItemCmdID);
  }

  // Comes after the handler, since the command may have changed the globals on which the state of
  // the items depends.
  XUpdateActionMenu(0);
}

// ---- Rebuild ---------------------------------------------------------------------

void DeleteAppendedActionItems() { XShrinkMenuByCmdID(kCmdActionMenu, kCmdActionLine1); }

namespace ActionMenuUpdate {

void Append(int32_t TheItemCmdID, const Str255& TheItemStr) {
  AppendWithKeyEq(TheItemCmdID, TheItemStr, kNoCommandChar, kNoModifiers);
}

// Items enter enabled and unchecked; their real state is set by the enable and check pass, which
// must therefore run after the appending.
void AppendWithKeyEq(int32_t TheItemCmdID, const Str255& TheItemStr, char TheCommandChar,
                     int16_t TheCommandModifiers) {
  XAppendMenuItem(kCmdActionMenu, TheItemStr, kEnable, kNoCheckMark, TheCommandChar, TheCommandModifiers, kNoAppStr,
                  TheItemCmdID);
}

int32_t AppendSubmenu(int32_t TheSubmenuCmdID, const Str255& TheSubmenuStr) {
  return XAppendSubMenu(kCmdActionMenu, TheSubmenuStr, kEnable, kNoCheckMark, TheSubmenuCmdID);
}

void AppendLine() { XAppendMenuLine(kCmdActionMenu, kNoCmdID); }

void AppendCategorySpecialActions() {
  if (!AnObjectExists) return;
  RunPass(TheCategory, &ActionCategoryRoutines::AppendSpecialActions);
}

void AppendChoices() {
  if (!AnObjectExists) return;
  RunPass(TheCategory, &ActionCategoryRoutines::AppendChoices);
}

// Unlike the two appending passes this one also runs without an object, since Create has to be
// disabled then. It goes by TheOriginalCategory: for a space curve shown as a tube, the appending
// passes look up SurfaceCategory and this one SpaceCurveCategory.
void EnableDisableAndCheckMenuItems() {
  XSetMenuEnable(kCmdActionMenu, !AnInputWindowShows);
  XSetMenuEnable(kCmdActionCreate, AnObjectExists);
  RunPass(TheOriginalCategory, &ActionCategoryRoutines::EnableDisableAndCheck);
}

}  // namespace ActionMenuUpdate

// With ch = 1 the appended block is rebuilt: the old items go first, or they would appear twice,
// and the states are set last, when the items exist. With ch = 0 the items stay and only their
// states are renewed; other values do nothing.
void DoActionMenuUpdate2(int16_t ch) {
  if (ch == 1) {
    DeleteAppendedActionItems();
    ActionMenuUpdate::AppendCategorySpecialActions();
    ActionMenuUpdate::AppendChoices();
    ActionMenuUpdate::EnableDisableAndCheckMenuItems();
  } else if (ch == 0) {
    ActionMenuUpdate::EnableDisableAndCheckMenuItems();
  }
}
