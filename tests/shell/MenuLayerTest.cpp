// The menu layer on the program's bar: swapping the object menu, items added
// and removed by command id, and the look-ups that re-issue commands. Every
// test leaves the bar as start-up built it.
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "math/MyMenuCmds.h"
#include "shell/CommandDispatch.h"
#include "shell/InputWindows.h"
#include "shell/MenuState.h"
#include "support/GuiFixture.h"

namespace {

using menutest::EnsureMenuBarInWindow;
using menutest::ShellLabels;

// Fixture for tests that work on the running program's global bar, not on a copy. Each test
// therefore has to undo its own changes, which is why several end with calls that only put
// something back.
class MenuLayerTest : public GuiTest {
 protected:
  // A skip raised inside the base SetUp ends only that function, so it has to be checked again
  // here before the bar is touched.
  void SetUp() override {
    GuiTest::SetUp();
    if (IsSkipped()) return;
    EnsureMenuBarInWindow();
  }
  // Turns a menu's command id into the id the bar currently holds for it, or -1 when no main menu
  // has that command. A caller can thus tell a missing menu from a real id by asking for a value
  // above 0.
  static int32_t MenuIdOf(int32_t menuCmdID) {
    MenuPtr menu = nullptr;
    int32_t index = 0;
    return MBMenuBarGetMainMenuByCmdID(gMenuBar, menuCmdID, menu, index) ? menu->mrMainMenuID : -1;
  }
};

// Index 3, "Surfaces", is the object menu's place. The tests copy this list and overwrite that one
// entry to describe the bar with another object menu.
const std::vector<std::string> kStartBar{"File", "Edit", "Category", "Surfaces", "Documentation",
                                         "Action", "Settings", "View", "Animate"};

TEST_F(MenuLayerTest, AnObjectMenuReplacesTheOldOneBetweenCategoryAndDocumentation) {
  const int32_t surfacesID = MenuIdOf(kCmdSurfacesMenu);
  ASSERT_GT(surfacesID, 0);
  ASSERT_EQ(XDeleteMainMenu(kCmdSurfacesMenu, true), 0);
  ASSERT_EQ(XAddCategoryMenu(kCmdPlanarCurvesMenu), 0);
  std::vector<std::string> expected = kStartBar;
  expected[3] = "Plane Curves";
  EXPECT_EQ(ShellLabels(gMenuBar.mbrMenuBarRef), expected);
  EXPECT_EQ(MenuIdOf(kCmdPlanarCurvesMenu), surfacesID);  // the id given back last is reused first
  // Taking the curves menu off before adding Surfaces again frees the same id once more, so both
  // the labels and the id end as they began.
  ASSERT_EQ(XDeleteMainMenu(kCmdPlanarCurvesMenu, false), 0);
  ASSERT_EQ(XAddCategoryMenu(kCmdSurfacesMenu), 0);
  EXPECT_EQ(ShellLabels(gMenuBar.mbrMenuBarRef), kStartBar);
  EXPECT_EQ(MenuIdOf(kCmdSurfacesMenu), surfacesID);
}

TEST_F(MenuLayerTest, EveryObjectMenuBuilderTakesItsPlaceAndOtherIdsAreRefused) {
  struct Case {
    int32_t menuCmd;
    const char* title;
  };
  const Case cases[] = {
      {2500, "Plane Curves"}, {2600, "Space Curves"}, {2900, "Conformal Maps"}, {3000, "Polyhedra"},
      {3100, "ODE (3D)-1st Order"}, {3200, "ODE (2D)-1st Order"}, {3300, "Central Force"},
      {3600, "ODE(1D)-2nd Order"}, {3700, "ODE(2D)-2nd Order"}, {3900, "ODE(3D)-2nd Order"},
      {4000, "ODE(1D)-1st Order"}, {4200, "Lattice Models"}, {4500, "Waves"}, {4800, "Fractals & Chaos"},
  };
  // Surfaces goes first so that each case's menu is the only object menu and lands at index 3.
  ASSERT_EQ(XDeleteMainMenu(kCmdSurfacesMenu, false), 0);
  for (const Case& c : cases) {
    ASSERT_EQ(XAddCategoryMenu(c.menuCmd), 0) << c.menuCmd;
    std::vector<std::string> expected = kStartBar;
    expected[3] = c.title;
    EXPECT_EQ(ShellLabels(gMenuBar.mbrMenuBarRef), expected);
    // Without this removal the next pass would find two object menus and its nine expected labels
    // would not match.
    ASSERT_EQ(XDeleteMainMenu(c.menuCmd, false), 0);
  }
  // Counted while no object menu is on the bar, so a refused call that still left a record behind
  // would show up as a higher count.
  const int32_t before = DiffTreeGetCount(gMenuBar.mbrMenus);
  EXPECT_EQ(XAddCategoryMenu(kCmdCategoryPlaneCurves), kMBBadParameter);  // a category id, not a menu id
  EXPECT_EQ(XAddCategoryMenu(kCmdFileMenu), kMBBadParameter);
  EXPECT_EQ(DiffTreeGetCount(gMenuBar.mbrMenus), before);
  ASSERT_EQ(XAddCategoryMenu(kCmdSurfacesMenu), 0);
  EXPECT_EQ(ShellLabels(gMenuBar.mbrMenuBarRef), kStartBar);
}

TEST_F(MenuLayerTest, ItemsAddedBehindTheActionHeadComeAndGoByCommandId) {
  ASSERT_EQ(XFindOrInsertItemAfter(kCmdActionMenu, kCmdActionLine1, 7010, "Tenth", ""), 0);
  // The repeated call must find item 7010 and add nothing; a second "Tenth" would make the count
  // below 6 instead of 5.
  ASSERT_EQ(XFindOrInsertItemAfter(kCmdActionMenu, kCmdActionLine1, 7010, "Tenth", ""), 0);
  // Inserted directly behind the line, so "Ninth" stands before "Tenth" although it was added
  // later.
  ASSERT_EQ(XAddMenuItemAfter(kCmdActionMenu, kCmdActionLine1, "Ninth", true, false, 0, 0, "nine", 7009), 0);
  ASSERT_EQ(XAppendSubMenu(kCmdActionMenu, "More", true, false, 7020), 0);
  // The submenu's own command id, 7020, serves as the parent here, just as a main menu's does
  // above.
  ASSERT_EQ(XAppendSimpleMenuItem(7020, "Inner", false, 7021), 0);
  GtkWidget* actionMenu = nullptr;
  {
    MenuPtr menu = nullptr;
    int32_t index = 0;
    ASSERT_TRUE(MBMenuBarGetMainMenuByCmdID(gMenuBar, kCmdActionMenu, menu, index));
    actionMenu = menu->mrMainMenuRef;
  }
  EXPECT_EQ(ShellLabels(actionMenu), (std::vector<std::string>{"Create", "-", "Ninth", "Tenth", "More"}));
  // Create, the separator, Ninth, Tenth and More make 5: separators count, and "Inner" counts only
  // for its own submenu.
  EXPECT_EQ(XCountMenuItems(kCmdActionMenu), 5);
  EXPECT_EQ(XCountMenuItems(7020), 1);
  EXPECT_EQ(XCountMenuItems(7009), 0);  // a plain item
  EXPECT_EQ(XCountMenuItems(9999), 0);

  int32_t parent = 0;
  Str255 name;
  MBAppString app;
  ASSERT_TRUE(XFindItemByCmdID(7009, parent, name, app));
  EXPECT_EQ(parent, kCmdActionMenu);
  EXPECT_EQ(name.ToStdString(), "Ninth");
  EXPECT_EQ(app, "nine");
  EXPECT_FALSE(XFindItemByCmdID(kCmdActionMenu, parent, name, app));  // a main menu is not an item
  // The name still held "Ninth" from the look-up before, so this shows that a failed look-up
  // clears its outputs.
  EXPECT_TRUE(name.Empty());
  int32_t itemCmd = 0, mainCmd = 0;
  // The search by name descends into submenus. It reports the direct parent, 7020, apart from the
  // main menu at the top, the Action menu.
  ASSERT_TRUE(XFindItemByName("Inner", parent, itemCmd, app, mainCmd));
  EXPECT_EQ(parent, 7020);
  EXPECT_EQ(itemCmd, 7021);
  EXPECT_EQ(mainCmd, kCmdActionMenu);
  EXPECT_FALSE(XFindItemByName("Nothing Like It", parent, itemCmd, app, mainCmd));
  EXPECT_EQ(itemCmd, 0);
  EXPECT_EQ(mainCmd, 0);

  ASSERT_EQ(XDeleteMenuItem(7010), 0);
  EXPECT_FALSE(XMenuItemExists(7010));
  EXPECT_EQ(ShellLabels(actionMenu), (std::vector<std::string>{"Create", "-", "Ninth", "More"}));
  // Removes everything behind the line, including the submenu with its nested item 7021, which
  // brings the menu back to its two starting entries.
  ASSERT_EQ(XShrinkMenuByCmdID(kCmdActionMenu, kCmdActionLine1), 0);
  EXPECT_EQ(ShellLabels(actionMenu), (std::vector<std::string>{"Create", "-"}));
  EXPECT_FALSE(XMenuItemExists(7021));
}

TEST_F(MenuLayerTest, FindMenuAnswersByMenuIdAndIndex) {
  // XFindMenu takes the menu's id on the bar, not its command id, so the id is looked up first.
  const int32_t editID = MenuIdOf(kCmdEditMenu);
  int32_t cmd = 0;
  Str255 name;
  MBAppString app;
  ASSERT_TRUE(XFindMenu(editID, 3, cmd, name, app));
  EXPECT_EQ(cmd, kCmdEditCut);
  EXPECT_EQ(name.ToStdString(), "Cut");
  EXPECT_FALSE(XFindMenu(editID, 7, cmd, name, app));
  EXPECT_EQ(cmd, 0);
}

TEST_F(MenuLayerTest, EnablingCheckingAndRenamingByCommandId) {
  // The widget is fetched once and checked throughout, so the calls must change this item in
  // place; a replaced widget would leave these checks reading the old one.
  GtkWidget* w = menutest::ItemWidget(kCmdViewShowAxes);
  ASSERT_EQ(XCheckMenuItem(kCmdViewShowAxes, true), 0);
  EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(w)));
  ASSERT_EQ(XDisableMenuItem(kCmdViewShowAxes), 0);
  EXPECT_FALSE(GTK_WIDGET_SENSITIVE(w));
  ASSERT_EQ(XSetMenuItemStr(kCmdViewShowAxes, "Hide Axes"), 0);
  EXPECT_EQ(menutest::WidgetLabel(w), "Hide Axes");
  // Both a main menu's own command id and an unknown id are refused with the same error.
  EXPECT_EQ(XCheckMenuItem(kCmdViewMenu, true), kMBBadParameter);
  EXPECT_EQ(XCheckMenuItem(9999, true), kMBBadParameter);
  // From here the label, the enabled state and the check mark are put back for later users of the
  // bar.
  ASSERT_EQ(XSetMenuItemStr(kCmdViewShowAxes, "Show Axes"), 0);
  ASSERT_EQ(XEnableMenuItem(kCmdViewShowAxes), 0);
  ASSERT_EQ(XCheckMenuItem(kCmdViewShowAxes, false), 0);
  EXPECT_TRUE(GTK_WIDGET_SENSITIVE(w));
  EXPECT_FALSE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(w)));
}

}  // namespace

namespace {

// The update after a command ends by showing the bar: a hidden item shows
// again, except while an input window shows, when the update does nothing.
TEST_F(MenuLayerTest, TheUpdateAfterACommandShowsTheBarUnlessAnInputWindowShows) {
  GtkWidget* w = menutest::ItemWidget(kCmdViewShowAxes);
  // Hiding one item gives the test a probe: it becomes visible again only if the update really
  // shows the bar.
  gtk_widget_hide(w);
  // The flag is set by hand, without opening a window, and must be cleared again before the later
  // calls can show an update.
  AnInputWindowShows = true;
  DoMenuEvent2(kCmdViewShowAxes, "Show Axes", "");
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(w));
  AnInputWindowShows = false;
  DoMenuEvent2(0, "", "");  // id 0: no update at all
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(w));
  DoMenuEvent2(kCmdViewShowAxes, "Show Axes", "");
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(w));
}

}  // namespace
