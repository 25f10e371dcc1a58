// The menus while no object exists, whichever way that state is reached:
// each user object's formula dialog opened from its real menu item (after
// another object of its category, where that is how a user comes to it) and
// left with its Cancel button. The walked bar then greys the View, Settings
// and Animate menus and the items that need an object, no box tells of a
// programming error, and an item that needs an object, chosen all the same
// (a key or a click that reaches it before the bar is redrawn), draws
// nothing. A Create whose formula or value fails draws nothing either: the
// dialog stays open on the field, and its Cancel leaves no object.
#include <gtk/gtk.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"
#include "dialogs/UserConformalMap.h"
#include "dialogs/UserIterationMap.h"
#include "dialogs/UserSurfaceButtons.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/CurveAndConformalMapMenus.h"
#include "shell/FractalMenus.h"
#include "shell/InputWindows.h"
#include "shell/ObjectMenuRows.h"
#include "shell/PolyhedraODEAndWaveMenus.h"
#include "shell/SurfacesMenu.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/ObjectMenuCategories.h"

namespace {

struct Way {
  const char* name;
  std::int32_t category;  // the Category item chosen first (0: the start-up's Surfaces)
  std::int32_t before;    // an object of the category chosen before the dialog (0: none)
  std::int32_t item;      // the item that opens the user object's dialog
};

void PrintTo(const Way& way, std::ostream* os) { *os << way.name; }

// Activates the item's widget as a click does; a greyed item is reached too,
// as a key equivalent or a click queued before the bar changed reaches it.
void Activate(std::int32_t cmdID) {
  GtkWidget* item = gui::MenuItemWidget(cmdID);
  ASSERT_NE(item, nullptr) << cmdID;
  gtk_menu_item_activate(GTK_MENU_ITEM(item));
  gui::PumpEvents();
}

// The Cancel button of the dialog that shows, clicked as the user clicks it.
void ClickCancel() {
  ASSERT_NE(XExpressionWindow, nullptr);
  CancelButton* cancel = nullptr;
  for (xWindowDecoration* d = XExpressionWindow->fxDecorations; d != nullptr && cancel == nullptr;
       d = d->fdNextDecoration)
    cancel = dynamic_cast<CancelButton*>(d);
  ASSERT_NE(cancel, nullptr) << "no Cancel button in the dialog";
  gtk_button_clicked(GTK_BUTTON(cancel->fcdControlRef));
  gui::PumpEvents();
}

bool Reachable(const std::vector<gui::BarEntry>& bar, std::int32_t cmdID) {
  for (const gui::BarEntry& entry : bar)
    if (entry.cmdID == cmdID) return entry.reachable;
  return false;
}

class NoObjectMenus : public MenuChoiceTest, public ::testing::WithParamInterface<Way> {
 protected:
  // The dialog opened and cancelled; the state it leaves is the one the row
  // is about.
  void ReachNoObject() {
    const Way& way = GetParam();
    if (way.category != 0) Activate(way.category);
    if (way.before != 0) {
      // A wave or the ellipse's rays run until stopped.
      gui::QueueEscape();
      Activate(way.before);
      gui::DropQueuedInput();
    }
    Messages().clear();
    Activate(way.item);
    ASSERT_TRUE(AnInputWindowShows) << "the item opens no dialog";
    ClickCancel();
    ASSERT_FALSE(AnInputWindowShows);
    ASSERT_FALSE(AnObjectExists) << "Cancel leaves an object";
  }
};

TEST_P(NoObjectMenus, CancelGreysEveryMenuThatNeedsAnObject) {
  ReachNoObject();
  if (HasFatalFailure()) return;
  const std::vector<gui::BarEntry> bar = gui::WalkBar();
  for (std::int32_t cmdID : {kCmdViewMenu, kCmdSettingsMenu, kCmdAnimateMenu, kCmdAnimateMorph, kCmdAnimateCyclicMorph,
                             kCmdAnimateSpin, kCmdViewAnaglyphStereoVision, kCmdFileSaveSettings,
                             kCmdDocumentationAboutThisObject})
    EXPECT_FALSE(Reachable(bar, cmdID)) << cmdID << " is enabled with no object";
  for (const std::string& message : Messages()) ADD_FAILURE() << "the user is told: " << message;
}

TEST_P(NoObjectMenus, AnItemThatNeedsAnObjectDrawsNothingWithoutOne) {
  ReachNoObject();
  if (HasFatalFailure()) return;
  const gui::Snapshot before = WindowPane();
  // Rotate is offered by the surfaces and space curves only; Spin turns
  // whatever the category holds.
  for (std::int32_t cmdID : {kCmdAnimateMorph, kCmdAnimateCyclicMorph, std::int32_t{1806}, kCmdAnimateSpin}) {
    if (gui::MenuItemWidget(cmdID) == nullptr) continue;
    // Escape, waiting in the queue, ends a film that would run on.
    gui::QueueEscape();
    Activate(cmdID);
    gui::DropQueuedInput();
  }
  // A wave cannot be morphed, and says so, object or not; no frame may tell
  // of the missing object.
  for (const std::string& message : Messages())
    EXPECT_EQ(message.find("Programming Error"), std::string::npos) << "the user is told: " << message;
  EXPECT_EQ(CountDiffering(before, WindowPane()), 0) << "something was drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, NoObjectMenus,
    ::testing::Values(Way{"SurfaceRotation", 0, 0, RotationUserSurfaceType},
                      Way{"SurfaceCartesianAfterTorus", 0, Torus, CartesianUserSurfaceType},
                      Way{"SurfaceCylindrical", 0, 0, CylindricalUserSurfaceType},
                      Way{"RevolutionUserDefined", 0, 0, kCmdRevolutionUserDefined},
                      Way{"ImplicitSurface", 0, 0, UserDefined_Implicit},
                      Way{"WeierstrassMinimal", 0, 0, User_Defined_Weier},
                      Way{"PlaneCurveParametric", kCmdCategoryPlaneCurves, Ellipse, CartesianUserPlaneCurveType},
                      Way{"PlaneCurveImplicit", kCmdCategoryPlaneCurves, 0, UserImplicitPlaneCurve},
                      Way{"PlaneCurveByCurvature", kCmdCategoryPlaneCurves, 0, UserCurvaturePlaneCurve},
                      Way{"SpaceCurveParametric", kCmdCategorySpaceCurves, Helix, CartesianUserSpaceCurveType},
                      Way{"SpaceCurveImplicit", kCmdCategorySpaceCurves, 0, UserImplicitSpaceCurve},
                      Way{"SpaceCurveByCurvature", kCmdCategorySpaceCurves, 0, UserCurvatureAndTorsionSpaceCurve},
                      Way{"ConformalMap", kCmdCategoryConformalMaps, 0, UserConformalMap},
                      Way{"ODE1D1stOrder", kCmdODE1D_1stOrder, Logistic, User1D1stOrderODE},
                      Way{"CentralForce", kCmdODECentralForce, 0, UserCentralForce},
                      Way{"WaveFormAfterAWave", kCmdCategoryWaves, KdV1Soliton, kCmdWavesUserWaveForm},
                      Way{"FeigenbaumIteration", kCmdCategoryFractalsAndChaos, 0,
                          kCmdFractalsUserDefinedFeigenbaumIteration},
                      Way{"XYIteration", kCmdCategoryFractalsAndChaos, 0, kCmdFractalsUserDefinedXYIteration}),
    [](const ::testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

// A field of the dialog that shows, and the text the user types into it.
struct FailedCreate {
  const char* name;
  std::int32_t category;  // the Category item chosen first (0: the start-up's Surfaces)
  std::int32_t item;      // the item that opens the dialog
  xStringInput* (*field)();
  const char* text;
  xControlDecoration* (*button)();  // Create, or OK
};

void PrintTo(const FailedCreate& row, std::ostream* os) { *os << row.name; }

xControlDecoration* SurfaceCreate() { return TheUserSurfaceCreateButton; }
xControlDecoration* IterationCreate() { return TheUserIterationMapCreateButton; }
xControlDecoration* ConformalCreate() { return TheUserConformalMapCreateButton; }
xControlDecoration* ConformalOK() { return TheUserConformalMapOKButton; }

class FailedCreates : public MenuChoiceTest, public ::testing::WithParamInterface<FailedCreate> {};

TEST_P(FailedCreates, DrawNothingAndKeepTheDialog) {
  const FailedCreate& row = GetParam();
  if (row.category != 0) Activate(row.category);
  Activate(row.item);
  ASSERT_TRUE(AnInputWindowShows) << "the item opens no dialog";
  xStringInput* field = row.field();
  ASSERT_NE(field, nullptr) << "no such field in the dialog";
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field->fsiTextEditRef)), row.text, -1);
  // The update buffer holds what the pane shows (the pane itself, under the
  // dialog, cannot be read back whole).
  const gui::Snapshot before = BufferPane();
  Messages().clear();
  xControlDecoration* button = row.button();
  ASSERT_NE(button, nullptr);
  gtk_button_clicked(GTK_BUTTON(button->fcdControlRef));
  gui::PumpEvents();
  ASSERT_EQ(Messages().size(), 1u) << "the failure is told once";
  EXPECT_TRUE(AnInputWindowShows) << "the dialog closed";
  EXPECT_EQ(row.button(), button) << "the dialog was laid anew";
  EXPECT_EQ(CountDiffering(before, BufferPane()), 0) << "something was drawn";
  ClickCancel();
  EXPECT_FALSE(AnObjectExists) << "Cancel after the failed Create leaves an object";
  const gui::Snapshot after = BufferPane();
  EXPECT_EQ(after.CountDifferent(CornerColour(after), {0, 0, after.Width(), after.Height()}), 0)
      << "a picture after Cancel";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FailedCreates,
    ::testing::Values(
        FailedCreate{"ImplicitSurfaceFormula", 0, UserDefined_Implicit, [] -> xStringInput* { return XUser; }, ")x*/",
                     SurfaceCreate},
        FailedCreate{"ImplicitSurfaceFF", 0, UserDefined_Implicit, [] -> xStringInput* { return FF_Str; }, ")x*/",
                     SurfaceCreate},
        FailedCreate{"ImplicitSurfaceR", 0, UserDefined_Implicit, [] -> xStringInput* { return MM_Str; }, "1/x",
                     SurfaceCreate},
        FailedCreate{"XYIterationParameter", kCmdCategoryFractalsAndChaos, kCmdFractalsUserDefinedXYIteration,
                     [] -> xStringInput* { return AA_Str; }, "aa/(aa-aa)", IterationCreate},
        FailedCreate{"ConformalMapParameter", kCmdCategoryConformalMaps, UserConformalMap,
                     [] -> xStringInput* { return *UserParameterField(0); }, "aa/(aa-aa)", ConformalCreate},
        FailedCreate{"ConformalMapParameterOK", kCmdCategoryConformalMaps, UserConformalMap,
                     [] -> xStringInput* { return *UserParameterField(0); }, "aa/(aa-aa)", ConformalOK}),
    [](const ::testing::TestParamInfo<FailedCreate>& info) { return std::string(info.param.name); });

// The user items of every object menu: the items whose label begins with
// "User" and ends in "...", each reached through its category. A formula
// that has no value anywhere (aa/(aa-aa) is 0/0 or an infinity whatever aa
// is), typed into every formula field of the item's dialog, is refused by
// OK as a formula that does not compile is: told once, the dialog kept,
// nothing drawn, and Cancel then leaves no object.
struct UserItem {
  std::string name;
  std::int32_t category;  // the Category item chosen first
  std::int32_t item;
};

void PrintTo(const UserItem& row, std::ostream* os) { *os << row.name; }

std::vector<UserItem> UserItemsOfTheObjectMenus() {
  using Category = gui::MenuCategory;
  const std::vector<Category>& categories = gui::ObjectMenuCategories();
  std::vector<UserItem> rows;
  for (const Category& c : categories) {
    for (const objectmenus::LabelledItem& entry : objectmenus::LabelledItemsOfMenu(c.menu)) {
      const std::string label = entry.label.ToStdString();
      if (label.rfind("User", 0) != 0 || label.size() < 7 || label.compare(label.size() - 3, 3, "...") != 0)
        continue;
      std::string name = std::string(c.name) + "_";
      for (char ch : label)
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
      rows.push_back({name + "_" + std::to_string(entry.cmdID), c.item, entry.cmdID});
    }
  }
  return rows;
}

const std::vector<UserItem>& UserItems() {
  static const std::vector<UserItem> rows = UserItemsOfTheObjectMenus();
  return rows;
}

// The generator finds the user items of the menus; a menu change that hides
// them all from it fails here rather than leaving the table empty.
TEST(UserItemsOfTheObjectMenus, AreFound) {
  EXPECT_GE(UserItems().size(), 19u);
  for (std::int32_t item : {CartesianUserPlaneCurveType, CartesianUserSpaceCurveType, kCmdWavesUserWaveForm})
    EXPECT_TRUE(std::any_of(UserItems().begin(), UserItems().end(),
                            [item](const UserItem& row) { return row.item == item; }))
        << item << " is not among the user items";
}

class FormulasWithoutAValue : public MenuChoiceTest, public ::testing::WithParamInterface<UserItem> {};

TEST_P(FormulasWithoutAValue, AreRefusedAtTheirFieldWithTheDialogKept) {
  const UserItem& row = GetParam();
  Activate(row.category);
  Activate(row.item);
  ASSERT_TRUE(AnInputWindowShows) << "the item opens no dialog";
  ASSERT_NE(XExpressionWindow, nullptr);
  OKButton* ok = nullptr;
  int formulas = 0;
  for (xWindowDecoration* d = XExpressionWindow->fxDecorations; d != nullptr; d = d->fdNextDecoration) {
    if (ok == nullptr) ok = dynamic_cast<OKButton*>(d);
    if (auto* field = dynamic_cast<myStringInput*>(d); field != nullptr) {
      gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field->fsiTextEditRef)), "aa/(aa-aa)", -1);
      ++formulas;
    }
  }
  ASSERT_NE(ok, nullptr) << "no OK button in the dialog";
  ASSERT_GT(formulas, 0) << "no formula field in the dialog";
  const gui::Snapshot before = BufferPane();
  Messages().clear();
  // A wave or a chain wrongly taken runs until stopped: Escape waits.
  gui::QueueEscape();
  gtk_button_clicked(GTK_BUTTON(ok->fcdControlRef));
  gui::PumpEvents();
  gui::DropQueuedInput();
  EXPECT_EQ(Messages(), std::vector<std::string>{"No valid value returned for: aa/(aa-aa)"})
      << "the refusal is told once";
  ASSERT_TRUE(AnInputWindowShows) << "the dialog closed";
  EXPECT_EQ(CountDiffering(before, BufferPane()), 0) << "something was drawn";
  ClickCancel();
  EXPECT_FALSE(AnObjectExists) << "Cancel after the refused OK leaves an object";
}

INSTANTIATE_TEST_SUITE_P(UserItems, FormulasWithoutAValue, ::testing::ValuesIn(UserItems()),
                         [](const ::testing::TestParamInfo<UserItem>& info) { return info.param.name; });

}  // namespace
