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
#include <cstdint>
#include <iostream>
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
#include "support/DialogInput.h"
#include "support/MenuWidgets.h"
#include "support/ObjectMenuCategories.h"
#include "support/SettingsRoundTrip.h"
#include "support/SweepMode.h"
#include "toolbox/ColorModel.h"
#include "toolbox/Files.h"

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

// The user objects' items, each reached as a user comes to it.
const Way kWays[] = {
    {"SurfaceRotation", 0, 0, RotationUserSurfaceType},
    {"SurfaceCartesianAfterTorus", 0, Torus, CartesianUserSurfaceType},
    {"SurfaceCylindrical", 0, 0, CylindricalUserSurfaceType},
    {"RevolutionUserDefined", 0, 0, kCmdRevolutionUserDefined},
    {"ImplicitSurface", 0, 0, UserDefined_Implicit},
    {"WeierstrassMinimal", 0, 0, User_Defined_Weier},
    {"PlaneCurveParametric", kCmdCategoryPlaneCurves, Ellipse, CartesianUserPlaneCurveType},
    {"PlaneCurveImplicit", kCmdCategoryPlaneCurves, 0, UserImplicitPlaneCurve},
    {"PlaneCurveByCurvature", kCmdCategoryPlaneCurves, 0, UserCurvaturePlaneCurve},
    {"SpaceCurveParametric", kCmdCategorySpaceCurves, Helix, CartesianUserSpaceCurveType},
    {"SpaceCurveImplicit", kCmdCategorySpaceCurves, 0, UserImplicitSpaceCurve},
    {"SpaceCurveByCurvature", kCmdCategorySpaceCurves, 0, UserCurvatureAndTorsionSpaceCurve},
    {"ConformalMap", kCmdCategoryConformalMaps, 0, UserConformalMap},
    {"ODE1D1stOrder", kCmdODE1D_1stOrder, Logistic, User1D1stOrderODE},
    {"CentralForce", kCmdODECentralForce, 0, UserCentralForce},
    {"WaveFormAfterAWave", kCmdCategoryWaves, KdV1Soliton, kCmdWavesUserWaveForm},
    {"FeigenbaumIteration", kCmdCategoryFractalsAndChaos, 0, kCmdFractalsUserDefinedFeigenbaumIteration},
    {"XYIteration", kCmdCategoryFractalsAndChaos, 0, kCmdFractalsUserDefinedXYIteration},
};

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

INSTANTIATE_TEST_SUITE_P(Dialogs, NoObjectMenus, ::testing::ValuesIn(kWays),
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
xControlDecoration* IterationOK() { return TheUserIterationMapOKButton; }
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
        FailedCreate{"ImplicitSurfaceFormula", 0, UserDefined_Implicit, []() -> xStringInput* { return XUser; }, ")x*/",
                     SurfaceCreate},
        FailedCreate{"ImplicitSurfaceFF", 0, UserDefined_Implicit, []() -> xStringInput* { return FF_Str; }, ")x*/",
                     SurfaceCreate},
        FailedCreate{"ImplicitSurfaceR", 0, UserDefined_Implicit, []() -> xStringInput* { return MM_Str; }, "1/x",
                     SurfaceCreate},
        FailedCreate{"XYIterationParameter", kCmdCategoryFractalsAndChaos, kCmdFractalsUserDefinedXYIteration,
                     []() -> xStringInput* { return AA_Str; }, "aa/(aa-aa)", IterationCreate},
        FailedCreate{"XYIterationX", kCmdCategoryFractalsAndChaos, kCmdFractalsUserDefinedXYIteration,
                     []() -> xStringInput* { return XUserIteration; }, "aa/(aa-aa)", IterationCreate},
        FailedCreate{"XYIterationYOK", kCmdCategoryFractalsAndChaos, kCmdFractalsUserDefinedXYIteration,
                     []() -> xStringInput* { return YUserIteration; }, "sqrt(-1-x^2-y^2)", IterationOK},
        FailedCreate{"FeigenbaumIterationX", kCmdCategoryFractalsAndChaos, kCmdFractalsUserDefinedFeigenbaumIteration,
                     []() -> xStringInput* { return XUserIteration; }, "1/(aa-x)", IterationCreate},
        FailedCreate{"FeigenbaumIterationY", kCmdCategoryFractalsAndChaos, kCmdFractalsUserDefinedFeigenbaumIteration,
                     []() -> xStringInput* { return YUserIteration; }, "aa/(aa-aa)", IterationCreate},
        FailedCreate{"ConformalMapParameter", kCmdCategoryConformalMaps, UserConformalMap,
                     []() -> xStringInput* { return *UserParameterField(0); }, "aa/(aa-aa)", ConformalCreate},
        FailedCreate{"ConformalMapParameterOK", kCmdCategoryConformalMaps, UserConformalMap,
                     []() -> xStringInput* { return *UserParameterField(0); }, "aa/(aa-aa)", ConformalOK}),
    [](const ::testing::TestParamInfo<FailedCreate>& info) { return std::string(info.param.name); });

// Every item of every object menu (under `make sweep`; `make test` takes the
// runs that hold a user item known by hand), chosen in menu order after its
// category's item and the items before it: an item whose choice shows a
// dialog with a formula field is a user item, whatever its label says (the
// fractals' user iterations have no "..."). A formula that has no value
// anywhere (aa/(aa-aa) is 0/0 or an infinity whatever aa is), typed into
// every formula field of the dialog, is refused by OK as a formula that
// does not compile is: told once, the dialog kept, nothing drawn, and
// Cancel then leaves no object.
//
// A run of consecutive items of a category's object menu, chosen after the
// category's item: some surfaces take many seconds each to build (the
// sine-Gordon solitons, the monads), and a whole menu walked in one test
// would run past the test runner's limit.
struct MenuRun {
  std::string name;
  gui::MenuCategory category;
  std::size_t first, end;  // the items first .. end - 1, in menu order
};

void PrintTo(const MenuRun& run, std::ostream* os) { *os << run.name; }

constexpr std::size_t kItemsPerRun = 2;

// Whether a run of a menu's items holds a user item known by hand.
bool HoldsAKnownUserItem(const MenuRun& run) {
  const std::vector<objectmenus::LabelledItem> items = objectmenus::LabelledItemsOfMenu(run.category.menu);
  for (std::size_t k = run.first; k < run.end && k < items.size(); ++k)
    for (const Way& way : kWays)
      if (items[k].cmdID == way.item) return true;
  return false;
}

// Every run of every object menu; the fixed part that `make test` takes
// holds the runs with a user item known by hand, the whole walk (`make
// sweep`) every run, so that a user item whatever its label is found there.
std::vector<MenuRun> RunsOfTheObjectMenus(bool everyRun = true) {
  std::vector<MenuRun> runs;
  for (const gui::MenuCategory& c : gui::ObjectMenuCategories()) {
    const std::size_t n = objectmenus::LabelledItemsOfMenu(c.menu).size();
    for (std::size_t first = 0; first < n; first += kItemsPerRun) {
      const MenuRun run{std::string(c.name) + "_" + std::to_string(first + 1), c, first,
                        std::min(n, first + kItemsPerRun)};
      if (everyRun || HoldsAKnownUserItem(run)) runs.push_back(run);
    }
  }
  return runs;
}

class FormulasWithoutAValue : public MenuChoiceTest, public ::testing::WithParamInterface<MenuRun> {
 protected:
  // The formula fields of the dialog that shows (none when no dialog or
  // another kind shows).
  static std::vector<myStringInput*> FormulaFields() {
    std::vector<myStringInput*> fields;
    if (!AnInputWindowShows || XExpressionWindow == nullptr || !XExpressionWindow->IsVisible()) return fields;
    for (xWindowDecoration* d = XExpressionWindow->fxDecorations; d != nullptr; d = d->fdNextDecoration)
      if (auto* field = dynamic_cast<myStringInput*>(d); field != nullptr) fields.push_back(field);
    return fields;
  }

  // The dialog's OK clicked with every formula field given a formula
  // without a value.
  static void RefuseEveryFormula(const std::vector<myStringInput*>& fields) {
    OKButton* ok = nullptr;
    for (xWindowDecoration* d = XExpressionWindow->fxDecorations; d != nullptr && ok == nullptr;
         d = d->fdNextDecoration)
      ok = dynamic_cast<OKButton*>(d);
    ASSERT_NE(ok, nullptr) << "no OK button in the dialog";
    for (myStringInput* field : fields)
      gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field->fsiTextEditRef)), "aa/(aa-aa)", -1);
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
};

TEST_P(FormulasWithoutAValue, AreRefusedAtTheirFieldWithTheDialogKept) {
  const MenuRun& run = GetParam();
  const std::vector<objectmenus::LabelledItem> items = objectmenus::LabelledItemsOfMenu(run.category.menu);
  Activate(run.category.item);
  std::vector<std::int32_t> walked, found;
  for (std::size_t k = run.first; k < run.end && k < items.size(); ++k) {
    const objectmenus::LabelledItem& entry = items[k];
    SCOPED_TRACE(entry.label.ToStdString() + " (" + std::to_string(entry.cmdID) + ")");
    walked.push_back(entry.cmdID);
    // A wave, an orbit or a film the item starts runs until stopped.
    gui::QueueEscape();
    Activate(entry.cmdID);
    gui::DropQueuedInput();
    const std::vector<myStringInput*> fields = FormulaFields();
    if (fields.empty()) {
      // A dialog of numbers, or a file chooser's stand-in, is left as a
      // user leaves it.
      if (AnInputWindowShows) gui::ClickCancelOfTheDialogShown();
      continue;
    }
    found.push_back(entry.cmdID);
    RefuseEveryFormula(fields);
    if (HasFatalFailure()) return;
  }
  // The user items known by hand (the rows of the dialogs above) among
  // these are all found by their dialogs.
  const auto among = [](const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  for (const Way& way : kWays)
    if (among(walked, way.item)) {
      EXPECT_TRUE(among(found, way.item)) << way.name << " (" << way.item << ") shows no formula dialog";
    }
}

// The runs reach every user item known by hand: a menu change that hid them
// from the walk fails here rather than leaving the walk without them.
TEST(RunsOfTheObjectMenus, ReachTheKnownUserItems) {
  const std::vector<MenuRun> runs = RunsOfTheObjectMenus();
  for (const Way& way : kWays)
    EXPECT_TRUE(std::any_of(runs.begin(), runs.end(),
                            [&way](const MenuRun& run) {
                              const auto items = objectmenus::LabelledItemsOfMenu(run.category.menu);
                              for (std::size_t k = run.first; k < run.end; ++k)
                                if (items[k].cmdID == way.item) return true;
                              return false;
                            }))
        << way.name << " (" << way.item << ") is in no run";
}

INSTANTIATE_TEST_SUITE_P(ObjectMenus, FormulasWithoutAValue, ::testing::ValuesIn(RunsOfTheObjectMenus(gui::FullSweep())),
                         [](const ::testing::TestParamInfo<MenuRun>& info) { return info.param.name; });

// The formula fields of the dialogs the Action and Settings menus show, the
// inventory read from the running program: each object of each object menu
// chosen, the leaves its Action and Settings menus then offer read off the
// bar, and each leaf chosen in turn (under `make sweep`; `make test` takes
// the objects and leaves known by hand below, each found in the program's
// inventory first). A dialog a leaf shows with a formula field (a text field
// that is not a number field) gets a formula without a value in each of its
// formula fields; its OK must refuse it, told once, the dialog kept, and
// Cancel then leaves the state as it was before the leaf was chosen: what a
// save writes and the picture (the update buffer, which holds what the pane
// shows under the dialog).
struct ObjectLeaves {
  std::string name;
  gui::MenuCategory category;
  std::int32_t object;
  std::vector<std::int32_t> leaves;  // the leaves chosen (empty: every leaf the program offers)
};

void PrintTo(const ObjectLeaves& run, std::ostream* os) { *os << run.name; }

// The dialogs with formula fields of the Action and Settings menus known by
// hand, each with an object that offers it.
struct KnownFormulaLeaf {
  std::int32_t categoryItem, object, leaf;
};
const KnownFormulaLeaf kKnownFormulaLeaves[] = {
    {kCmdCategorySurfaces, Torus, kCmdSurfaceColorationUserColoration},
    {kCmdCategorySurfaces, Torus, kCmdSurfaceColorationTwoSidedUserColoration},
    {kCmdCategorySpaceCurves, TorusKnot, kCmdSurfaceColorationUserColoration},
    {kCmdCategoryPolyhedra, AnIcosahedron, kCmdActionUserColoration},
    {kCmdCategorySurfaces, Torus, kCmdSettingsSetParameters},
    {kCmdCategorySurfaces, Torus, kCmdSettingsSetMorphing},
};

std::vector<ObjectLeaves> ObjectsOfTheObjectMenus(bool every) {
  std::vector<ObjectLeaves> runs;
  for (const gui::MenuCategory& c : gui::ObjectMenuCategories()) {
    const std::vector<objectmenus::LabelledItem> items = objectmenus::LabelledItemsOfMenu(c.menu);
    for (std::size_t k = 0; k < items.size(); ++k) {
      ObjectLeaves run{std::string(c.name) + "_" + std::to_string(k + 1), c, items[k].cmdID, {}};
      if (!every) {
        for (const KnownFormulaLeaf& known : kKnownFormulaLeaves)
          if (known.categoryItem == c.item && known.object == items[k].cmdID) run.leaves.push_back(known.leaf);
        if (run.leaves.empty()) continue;
      }
      runs.push_back(run);
    }
  }
  return runs;
}

std::int32_t CancelTheFileChooser(FileChooserAction, const std::string&, const std::string&, std::string&) {
  return -128;
}

class FormulasOfTheActionAndSettingsMenus : public MenuChoiceTest,
                                            public ::testing::WithParamInterface<ObjectLeaves> {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    // A chooser a leaf opens is cancelled as a user cancels it.
    SetFileChooserProc(CancelTheFileChooser);
    SetColorChooserProc([](const std::string&, const RGBColor&, RGBColor&) { return false; });
  }
  void TearDown() override {
    SetColorChooserProc(nullptr);
    SetFileChooserProc(nullptr);
    MenuChoiceTest::TearDown();
  }
  // The Action and Settings leaves the bar offers now.
  static std::vector<gui::BarEntry> ActionAndSettingsLeaves() {
    std::vector<gui::BarEntry> leaves;
    for (const gui::BarEntry& entry : gui::WalkBar())
      if (!entry.opensMenu && entry.reachable &&
          (entry.path.rfind("Action > ", 0) == 0 || entry.path.rfind("Settings > ", 0) == 0))
        leaves.push_back(entry);
    return leaves;
  }
  // The input window shown and its formula fields: text fields that are
  // not number fields (none when no dialog shows).
  static std::vector<xStringInput*> FormulaFieldsShown() {
    std::vector<xStringInput*> fields;
    xIWindow* window = roundtrip::TheInputWindowShown();
    if (window == nullptr) return fields;
    for (xWindowDecoration* d = window->fxDecorations; d != nullptr; d = d->fdNextDecoration)
      if (auto* field = dynamic_cast<xStringInput*>(d); field != nullptr && dynamic_cast<xIntegerInput*>(d) == nullptr &&
                                                         dynamic_cast<xDoubleInput*>(d) == nullptr)
        fields.push_back(field);
    return fields;
  }
  // The object chosen as a user chooses it; a user object's dialog is
  // confirmed by its Create (then left with Cancel).
  static void ChooseTheObject(const ObjectLeaves& run) {
    Activate(run.category.item);
    gui::QueueEscape();
    Activate(run.object);
    gui::DropQueuedInput();
    if (AnInputWindowShows) {
      xIWindow* window = roundtrip::TheInputWindowShown();
      if (window != nullptr)
        if (auto* create = roundtrip::ButtonOfTheDialog<CreateButton>(window); create != nullptr) {
          gui::QueueEscape();
          gui::Click(create);
          gui::DropQueuedInput();
        }
      if (AnInputWindowShows) gui::ClickCancelOfTheDialogShown();
    }
  }
};

TEST_P(FormulasOfTheActionAndSettingsMenus, AreRefusedAndTheRefusedDialogChangesNothing) {
  const ObjectLeaves& run = GetParam();
  ChooseTheObject(run);
  const std::vector<gui::BarEntry> offered = ActionAndSettingsLeaves();
  const auto offers = [&offered](std::int32_t id) {
    return std::any_of(offered.begin(), offered.end(), [id](const gui::BarEntry& e) { return e.cmdID == id; });
  };
  std::vector<std::int32_t> leaves = run.leaves;
  if (leaves.empty())
    for (const gui::BarEntry& entry : offered) leaves.push_back(entry.cmdID);
  std::size_t chosen = 0, withFormulas = 0;
  for (std::int32_t leaf : leaves) {
    SCOPED_TRACE("leaf " + std::to_string(leaf));
    if (!run.leaves.empty()) {
      // A leaf known by hand is in the program's inventory of the object.
      EXPECT_TRUE(offers(leaf)) << "the object's menus do not offer it";
    }
    // A leaf that an earlier one greyed or took away is passed.
    GtkWidget* widget = gui::MenuItemWidget(leaf);
    if (widget == nullptr || !gtk_widget_is_sensitive(widget) || !AnObjectExists || AnInputWindowShows) continue;
    const std::string written = roundtrip::Written();
    const gui::Snapshot picture = BufferPane();
    ++chosen;
    // A film, a wave or an orbit the leaf starts runs until stopped.
    gui::QueueEscape();
    Activate(leaf);
    gui::DropQueuedInput();
    const std::vector<xStringInput*> fields = FormulaFieldsShown();
    if (fields.empty()) {
      if (AnInputWindowShows) gui::ClickCancelOfTheDialogShown();
      continue;
    }
    ++withFormulas;
    // The dialog's opening changes nothing either (its Cancel would keep
    // the change); the refusal is then judged from the state it shows.
    const std::string shown = roundtrip::Written();
    EXPECT_EQ(roundtrip::DifferingLines(written, shown, run.object), "")
        << "the dialog's opening changed what a save writes";
    xIWindow* window = roundtrip::TheInputWindowShown();
    xButton* ok = roundtrip::ButtonOfTheDialog<OKButton>(window);
    ASSERT_NE(ok, nullptr) << "no OK button in the dialog";
    for (xStringInput* field : fields) gui::Type(field, "aa/(aa-aa)");
    Messages().clear();
    gui::QueueEscape();
    gui::Click(ok);
    gui::DropQueuedInput();
    EXPECT_EQ(Messages().size(), 1u) << "the refusal is told once";
    ASSERT_TRUE(AnInputWindowShows) << "the dialog closed";
    gui::ClickCancelOfTheDialogShown();
    ASSERT_FALSE(AnInputWindowShows) << "the dialog stayed at Cancel";
    EXPECT_EQ(roundtrip::DifferingLines(shown, roundtrip::Written(), run.object), "")
        << "the refused dialog changed what a save writes";
    EXPECT_EQ(CountDiffering(picture, BufferPane()), 0) << "the refused dialog changed the picture";
  }
  // The count the walk gives for the object, beside its name.
  std::cout << run.name << ": " << offered.size() << " leaves offered, " << chosen << " chosen, " << withFormulas
            << " dialogs with formula fields\n";
  if (!run.leaves.empty()) {
    EXPECT_EQ(withFormulas, run.leaves.size()) << "a leaf known by hand shows no formula dialog";
  }
}

INSTANTIATE_TEST_SUITE_P(ObjectActionAndSettingsMenus, FormulasOfTheActionAndSettingsMenus,
                         ::testing::ValuesIn(ObjectsOfTheObjectMenus(gui::FullSweep())),
                         [](const ::testing::TestParamInfo<ObjectLeaves>& info) { return info.param.name; });

}  // namespace
