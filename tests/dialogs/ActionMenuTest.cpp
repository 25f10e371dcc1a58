// The Action menu of the running program, read back from its real GTK+ menu:
// the rebuild of the appended block (what is appended, by which category,
// with which states) and the dispatch of Action commands, with test routines
// put into the table of category routines.
#include "dialogs/ActionMenu.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Projection.h"
#include "shell/InputWindows.h"
#include "shell/MenuLayer.h"
#include "shell/MenuState.h"
#include "shell/SurfacesMenu.h"
#include "support/ActionMenuItems.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace {

struct Entry {
  int32_t id;
  std::string text;
  bool operator==(const Entry&) const = default;
};

// The menu's items as the user sees them: the children of the Action
// GtkMenu, each with the command id the program gave it.
std::vector<Entry> ActionMenuEntries() {
  std::vector<Entry> out;
  XIterateMenuItems(kCmdActionMenu, [&](MenuItemPtr item) -> OSErr {
    out.push_back({item->miCmdID, gui::MenuItemLabel(item->miItemRef)});
    return 0;
  });
  return out;
}

// How a failing comparison prints an entry.
[[maybe_unused]] void PrintTo(const Entry& e, std::ostream* os) { *os << "(" << e.id << ", \"" << e.text << "\")"; }

// The title of the Action menu in the bar.
GtkWidget* ActionTitleWidget() {
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  if (!MBMenuBarLookUpCmdID(gMenuBar, kCmdActionMenu, menu, item) || menu == nullptr) return nullptr;
  return menu->mrMainMenuItemRef;
}

GtkWidget* ActionGtkMenu() {
  GtkWidget* create = gui::MenuItemWidget(kCmdActionCreate);
  return create != nullptr ? gtk_widget_get_parent(create) : nullptr;
}

using action_items::present::Sensitive;

// What the test routines saw.
std::vector<std::string> gCalls;
int16_t gOriginalSeenByEnable = 0;

void Note(const std::string& what) { gCalls.push_back(what); }

void TestCreate() { Note("create"); }
void PlaneHandler(int32_t id) { Note("plane " + std::to_string(id)); }
void SpaceHandler(int32_t id) { Note("space " + std::to_string(id)); }
void SurfaceHandler(int32_t id) { Note("surface " + std::to_string(id)); }

void PlaneSpecials() {
  ActionMenuUpdate::Append(7101, "Erase");
  ActionMenuUpdate::AppendWithKeyEq(7102, "Keyed", 'E', 0);
  ActionMenuUpdate::AppendLine();
}
void PlaneChoices() {
  if (ActionMenuUpdate::AppendSubmenu(kCmdActionGridSpacing, "Grid Spacing") == 0)
    XAddGridSpacingSubItems(kCmdActionGridSpacing);
  ActionMenuUpdate::AppendLine();
  ActionMenuUpdate::Append(7105, "Show Rep\x8Fre Mobile");  // Mac Roman
}
void PlaneEnable() {
  gOriginalSeenByEnable = TheOriginalCategory;
  XCheckMenuItem(7101, true);
  XDisableMenuItem(7105);
}
void SpaceSpecials() { ActionMenuUpdate::Append(7110, "Space special"); }
void SpaceEnable() { Note("space enable"); }
void SurfaceSpecials() { ActionMenuUpdate::Append(7120, "Surface special"); }
void SurfaceChoices() { ActionMenuUpdate::Append(7121, "Surface choice"); }
void SurfaceEnable() { Note("surface enable"); }

class ActionMenuTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    saved_ = {TheCategory, TheOriginalCategory, AnObjectExists, AnInputWindowShows, WantsAnaglyphStereo,
              WantsAnaglyphIntoRoom};
    table_ = ActionMenuRoutines();
    ActionMenuTable test;
    test.CreateItem = TestCreate;
    test.Categories = {
        {PlaneCurveCategory, PlaneHandler, PlaneSpecials, PlaneChoices, PlaneEnable},
        {SpaceCurveCategory, SpaceHandler, SpaceSpecials, nullptr, SpaceEnable},
        {SurfaceCategory, SurfaceHandler, SurfaceSpecials, SurfaceChoices, SurfaceEnable},
    };
    ActionMenuRoutines() = test;
    gCalls.clear();
    gOriginalSeenByEnable = 0;
    TheCategory = TheOriginalCategory = PlaneCurveCategory;
    AnObjectExists = true;
    AnInputWindowShows = false;
  }
  void TearDown() override {
    if (IsSkipped()) return;
    ActionMenuRoutines() = table_;
    std::tie(TheCategory, TheOriginalCategory, AnObjectExists, AnInputWindowShows, WantsAnaglyphStereo,
             WantsAnaglyphIntoRoom) = saved_;
    SetPreRenderingTranslation(0, 0, 0);
    DoActionMenuUpdate2(1);
  }
  static const std::vector<Entry>& FixedItems() {
    static const std::vector<Entry> fixed{{kCmdActionCreate, "Create"}, {kCmdActionLine1, "-"}};
    return fixed;
  }

  std::tuple<int16_t, int16_t, bool, bool, bool, bool> saved_;
  ActionMenuTable table_;
};

TEST_F(ActionMenuTest, RebuildAppendsTheCategorysBlockAfterTheFixedItems) {
  DoActionMenuUpdate2(1);
  const std::vector<Entry> expected{{kCmdActionCreate, "Create"},
                                    {kCmdActionLine1, "-"},
                                    {7101, "Erase"},
                                    {7102, "Keyed"},
                                    {0, "-"},
                                    {kCmdActionGridSpacing, "Grid Spacing"},
                                    {0, "-"},
                                    {7105, "Show Repère Mobile"}};
  EXPECT_EQ(ActionMenuEntries(), expected);
  // The GTK+ menu shows the same items in the same order.
  std::vector<std::string> labels;
  for (const Entry& e : expected) labels.push_back(e.text);
  EXPECT_EQ(gui::MenuShellLabels(ActionGtkMenu()), labels);
  // The submenu was filled because it was made; its items reach their own handler.
  EXPECT_EQ(XCountMenuItems(kCmdActionGridSpacing), 8);
  // States: every item enabled and unchecked unless the enable pass says
  // otherwise; the enable pass ran on TheOriginalCategory.
  EXPECT_TRUE(Sensitive(kCmdActionCreate));
  EXPECT_TRUE(Sensitive(7102));
  EXPECT_FALSE(Sensitive(7105));
  GtkWidget* erase = gui::MenuItemWidget(7101);
  ASSERT_TRUE(GTK_IS_CHECK_MENU_ITEM(erase));
  EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(erase)));
  EXPECT_EQ(gOriginalSeenByEnable, PlaneCurveCategory);
}

TEST_F(ActionMenuTest, RebuildingTwiceGivesTheSameBlock) {
  DoActionMenuUpdate2(1);
  const std::vector<Entry> first = ActionMenuEntries();
  DoActionMenuUpdate2(1);
  EXPECT_EQ(ActionMenuEntries(), first);
  EXPECT_EQ(gui::MenuShellLabels(ActionGtkMenu()).size(), first.size());
  // The program's own update after a command rebuilds the same block.
  XUpdateMenus(false);
  EXPECT_EQ(ActionMenuEntries(), first);
}

TEST_F(ActionMenuTest, WithoutAnObjectTheBlockIsEmptyAndCreateDisabled) {
  DoActionMenuUpdate2(1);
  AnObjectExists = false;
  DoActionMenuUpdate2(1);
  EXPECT_EQ(ActionMenuEntries(), FixedItems());
  EXPECT_EQ(gui::MenuShellLabels(ActionGtkMenu()), (std::vector<std::string>{"Create", "-"}));
  EXPECT_FALSE(Sensitive(kCmdActionCreate));
  // The enable pass still runs, without effect.
  EXPECT_EQ(gOriginalSeenByEnable, PlaneCurveCategory);
}

TEST_F(ActionMenuTest, ACategoryOutsideTheTableGetsNothingAndDispatchesNothing) {
  TheCategory = TheOriginalCategory = kCmdCategoryODESubMenu;  // 2406
  DoActionMenuUpdate2(1);
  EXPECT_EQ(ActionMenuEntries(), FixedItems());
  DoActionMenu2(7150);
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(ActionMenuTest, AnOpenInputWindowDisablesTheWholeMenu) {
  GtkWidget* actionTitle = ActionTitleWidget();
  ASSERT_NE(actionTitle, nullptr);
  DoActionMenuUpdate2(1);
  EXPECT_TRUE(GTK_WIDGET_SENSITIVE(actionTitle));
  AnInputWindowShows = true;
  DoActionMenuUpdate2(0);
  EXPECT_FALSE(GTK_WIDGET_SENSITIVE(actionTitle));
  // A check refresh while the window shows leaves it disabled.
  DoActionMenu2(7101);
  EXPECT_FALSE(GTK_WIDGET_SENSITIVE(actionTitle));
  AnInputWindowShows = false;
  DoActionMenuUpdate2(0);
  EXPECT_TRUE(GTK_WIDGET_SENSITIVE(actionTitle));
}

TEST_F(ActionMenuTest, ModeZeroOnlyRefreshesStatesAndOtherModesDoNothing) {
  DoActionMenuUpdate2(1);
  const std::vector<Entry> block = ActionMenuEntries();
  AnObjectExists = false;  // would empty the block on a rebuild
  DoActionMenuUpdate2(0);
  EXPECT_EQ(ActionMenuEntries(), block);
  EXPECT_FALSE(Sensitive(kCmdActionCreate));
  AnObjectExists = true;
  DoActionMenuUpdate2(2);
  EXPECT_FALSE(Sensitive(kCmdActionCreate));
  EXPECT_EQ(ActionMenuEntries(), block);
}

TEST_F(ActionMenuTest, CommandsGoToTheHandlerOfTheCategory) {
  struct Case {
    int16_t category, original;
    int32_t id;
    std::vector<std::string> calls;
  };
  // The enable notes come from the check refresh that ends every command
  // (the plane-curve enable routine records silently).
  const Case cases[] = {
      {PlaneCurveCategory, PlaneCurveCategory, kCmdActionCreate, {"create"}},
      {SurfaceCategory, SurfaceCategory, kCmdActionCreate, {"create", "surface enable"}},
      {PlaneCurveCategory, PlaneCurveCategory, kCmdActionTavikTest, {}},
      {SurfaceCategory, SurfaceCategory, kCmdActionTavikTest, {"surface enable"}},
      {PlaneCurveCategory, PlaneCurveCategory, 7101, {"plane 7101"}},
      {SurfaceCategory, SurfaceCategory, 7104, {"surface 7104", "surface enable"}},
      // A space curve shown as a tube: the space-curve handler and its states.
      {SurfaceCategory, SpaceCurveCategory, 7250, {"space 7250", "space enable"}},
      {SpaceCurveCategory, SpaceCurveCategory, 7250, {"space 7250", "space enable"}},
      {FractalCategory, FractalCategory, 7180, {}},
  };
  for (const Case& c : cases) {
    TheCategory = c.category;
    TheOriginalCategory = c.original;
    gCalls.clear();
    DoActionMenu2(c.id);
    EXPECT_EQ(gCalls, c.calls) << c.category << "/" << c.original << " " << c.id;
  }
}

TEST_F(ActionMenuTest, ATubeGetsSurfaceItemsByCategoryAndSpaceCurveStates) {
  TheCategory = SurfaceCategory;
  TheOriginalCategory = SpaceCurveCategory;
  DoActionMenuUpdate2(1);
  const std::vector<Entry> expected{{kCmdActionCreate, "Create"},
                                    {kCmdActionLine1, "-"},
                                    {7120, "Surface special"},
                                    {7121, "Surface choice"}};
  EXPECT_EQ(ActionMenuEntries(), expected);
  EXPECT_EQ(gCalls, std::vector<std::string>{"space enable"});
}

TEST_F(ActionMenuTest, EveryCommandEndsWithACheckRefresh) {
  DoActionMenuUpdate2(1);
  ASSERT_TRUE(Sensitive(kCmdActionCreate));
  AnObjectExists = false;
  DoActionMenu2(7101);
  EXPECT_FALSE(Sensitive(kCmdActionCreate));
  // Only the states: the block is still there.
  EXPECT_NE(ActionMenuEntries(), FixedItems());
}

TEST_F(ActionMenuTest, AnaglyphCommandsSetThePreRenderingTranslation) {
  struct Case {
    bool anaglyph, intoRoom;
    double z;
  };
  for (const Case c : {Case{true, true, 2.5}, Case{true, false, 0.0}, Case{false, true, 7.0}}) {
    SetPreRenderingTranslation(0, 0, 7.0);
    WantsAnaglyphStereo = c.anaglyph;
    WantsAnaglyphIntoRoom = c.intoRoom;
    DoActionMenu2(7101);
    EXPECT_EQ(PreRenderingTranslation.X, 0.0);
    EXPECT_EQ(PreRenderingTranslation.Z, c.z) << c.anaglyph << c.intoRoom;
  }
}

TEST(ActionMenuTable, TheProgramsTableCoversEveryCategoryOnce) {
  const ActionMenuTable& table = DefaultActionMenuRoutines();
  EXPECT_NE(table.CreateItem, nullptr);
  std::vector<int16_t> categories;
  for (const ActionCategoryRoutines& e : table.Categories) {
    categories.push_back(e.Category);
    EXPECT_NE(e.Handler, nullptr) << e.Category;
    EXPECT_NE(e.AppendSpecialActions, nullptr) << e.Category;
    EXPECT_NE(e.EnableDisableAndCheck, nullptr) << e.Category;
    // Polyhedra and fractals have no choices.
    EXPECT_EQ(e.AppendChoices == nullptr, e.Category == PolyhedraCategory || e.Category == FractalCategory)
        << e.Category;
  }
  std::sort(categories.begin(), categories.end());
  EXPECT_EQ(categories, (std::vector<int16_t>{38, 40, 41, 50, 51, 52, 53, 58, 2401, 2402, 2403, 2404, 2405, 2407,
                                              2409}));
}

}  // namespace
