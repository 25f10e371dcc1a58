// The menu engine and the menu bar, driven through the real GTK+ widgets
// under the virtual X server: records and widgets must agree, command ids must
// reach the select callback, and check marks must only change when the
// program sets them.
#include "toolbox/MenuBar.h"
#include "toolbox/MenuEngine.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "support/GuiFixture.h"
#include "toolbox/Memory.h"

namespace {

struct Selection {
  int32_t cmdID;
  std::string name;
  std::string appStr;
};
// The select callback has no user-data parameter, so the selections are collected in a global.
// SetUp clears it, or the counts would include clicks from earlier tests.
std::vector<Selection> gSelections;

void RecordSelection(int32_t cmdID, const Str255& name, const MBAppString& appStr) {
  gSelections.push_back({cmdID, name.ToStdString(), appStr});
}

std::string LabelOf(GtkWidget* item) {
  const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
  return label != nullptr ? label : "";
}

// Labels of the children of a GtkMenuShell in screen order ("-" for separators).
std::vector<std::string> ShellLabels(GtkWidget* shell) {
  // GTK+ returns a newly allocated list of borrowed widgets: the list is freed below, the widgets
  // are not.
  std::vector<std::string> out;
  GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
  for (GList* l = children; l != nullptr; l = l->next) {
    GtkWidget* w = GTK_WIDGET(l->data);
    out.push_back(GTK_IS_SEPARATOR_MENU_ITEM(w) ? "-" : LabelOf(w));
  }
  g_list_free(children);
  return out;
}

// Labels of an item tree in index order, with the index each record sits at.
std::vector<std::string> RecordLabels(MenuItemsPtr items) {
  std::vector<std::string> out;
  // Positions must run 1, 2, 3 without a gap. Checking this here means that each label comparison
  // also proves that an insertion or a failed insertion left the record indices consecutive.
  int32_t expected = 1;
  DiffTreeIterate(*items, [&](int32_t pos, void* e) {
    EXPECT_EQ(pos, expected++);
    out.push_back(static_cast<MenuItemPtr>(e)->miName.ToStdString());
  });
  return out;
}

// Each test gets its own id administration and an empty bar. Tests mostly address menus and items
// by command id, and compare the records in the trees with the children of the GTK+ shells,
// because the engine has to keep both in step.
class MenuEngineTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // A skip inside the base SetUp only returns from that function, so it has to be tested here
    // before widgets are created.
    if (IsSkipped()) return;
    // The administration starts at 1, so the first menu added gets menu id 1. It must be ready
    // before a menu is added, and the bar must be initialised before it is created and given
    // callbacks.
    MBMenuAdminInit(admin, 1);
    MBTopMenuBarInit(bar);
    ASSERT_EQ(MBTopMenuBarCreate(bar), 0);
    MBMenuBarSetCallbacks(bar, RecordSelection, nullptr);
    gSelections.clear();
  }
  void TearDown() override {
    // TearDown also runs after a skipped or failed SetUp; without a bar widget there is nothing to
    // release.
    if (bar.mbrMenuBarRef == nullptr) return;
    // Menus go before the bar widget and while the administration is still alive, since MBMenuDone
    // takes both the administration and the record. The explicit destructor call ends the record's
    // C++ members without freeing its storage, which is left to the tree.
    DiffTreeDone(bar.mbrMenus, [this](int32_t, void* e) {
      MBMenuDone(admin, *static_cast<MenuPtr>(e));
      static_cast<MenuPtr>(e)->~MenuRecord();
    });
    // Destroying the widget makes GTK+ let go of it, but the object stays valid while the bar
    // holds its own reference. That is why the unref comes second.
    gtk_widget_destroy(bar.mbrMenuBarRef);
    g_object_unref(bar.mbrMenuBarRef);
    g_object_unref(bar.mbrAccelGroup);
  }

  // The position is given as a menu id, not a command id; the default 0 adds the menu at the right
  // end. The error check is not fatal, so the test goes on with whatever pointer came back.
  MenuPtr AddMenu(const char* title, int32_t cmdID, int32_t beforeMenuID = 0) {
    MenuPtr menu = nullptr;
    int32_t id = 0;
    Str255 t;
    EXPECT_EQ(t.SetBytes(title), 0);
    EXPECT_EQ(MBMenuBarAddMainMenu(admin, bar, beforeMenuID, t, nullptr, nullptr, cmdID, "", 0, menu, id), 0);
    return menu;
  }
  // The menu and both anchors are command ids, and at most one anchor may be nonzero; with
  // neither, the item is appended. The error code is returned rather than checked, because several
  // tests expect a refusal.
  OSErr AddItem(int32_t menuCmd, const char* label, int32_t cmd, int32_t before = 0, int32_t after = 0,
                const char* app = "") {
    Str255 l;
    EXPECT_EQ(l.SetBytes(label), 0);
    return MBMenuBarAddItemByCmdID(bar, menuCmd, before, after, l, true, false, 0, 0, cmd, app);
  }
  // A failed look-up is reported with the command id but does not stop the test. With duplicate
  // ids this yields the first match in bar and depth-first order.
  MenuItemPtr Item(int32_t cmd) {
    MenuPtr m = nullptr;
    MenuItemPtr item = nullptr;
    EXPECT_TRUE(MBMenuBarLookUpCmdID(bar, cmd, m, item)) << cmd;
    return item;
  }

  MenuAdmin admin;
  MenuBar bar;
};

TEST_F(MenuEngineTest, ItemsInsertedBeforeAnIndexMoveTheLaterOnesInRecordsAndWidgets) {
  MenuPtr m = AddMenu("Things", 100);
  ASSERT_EQ(AddItem(100, "A", 101), 0);
  ASSERT_EQ(AddItem(100, "B", 102), 0);
  ASSERT_EQ(AddItem(100, "C", 103), 0);
  // Indices count from 1, so before-index 1 puts Z ahead of A and moves A, B and C to 2, 3 and 4.
  ASSERT_EQ(MBMenuAddItem(*m, m->mrMainMenuID, 1, "Z", true, false, 0, 0, 104, ""), 0);
  const std::vector<std::string> expected{"Z", "A", "B", "C"};
  EXPECT_EQ(RecordLabels(&m->mrMainItems), expected);
  EXPECT_EQ(ShellLabels(m->mrMainMenuRef), expected);
  // Before-index n + 1 appends; n + 2 and negative ones are refused.
  EXPECT_EQ(MBMenuAddItem(*m, m->mrMainMenuID, 5, "E", true, false, 0, 0, 105, ""), 0);
  // The append above raised the count from 4 to 5, so 7 is now n + 2.
  EXPECT_EQ(MBMenuAddItem(*m, m->mrMainMenuID, 7, "X", true, false, 0, 0, 106, ""), kMBBadParameter);
  EXPECT_EQ(MBMenuAddItem(*m, m->mrMainMenuID, -1, "X", true, false, 0, 0, 106, ""), kMBBadParameter);
  // 999 is not the id of this menu or of a submenu in it.
  EXPECT_EQ(MBMenuAddItem(*m, 999, 0, "X", true, false, 0, 0, 106, ""), kMBBadParameter);
  const std::vector<std::string> after{"Z", "A", "B", "C", "E"};
  EXPECT_EQ(RecordLabels(&m->mrMainItems), after);
  EXPECT_EQ(ShellLabels(m->mrMainMenuRef), after);
}

TEST_F(MenuEngineTest, ActivatingAnItemCallsTheSelectCallbackWithItsIdNameAndAppString) {
  AddMenu("Docs", 200);
  ASSERT_EQ(AddItem(200, "Read Me", 201, 0, 0, "ReadMe.pdf"), 0);
  // This emits the activate signal directly, so the menu needs neither to be open nor to receive a
  // real click.
  gtk_menu_item_activate(GTK_MENU_ITEM(Item(201)->miItemRef));
  ASSERT_EQ(gSelections.size(), 1u);
  EXPECT_EQ(gSelections[0].cmdID, 201);
  EXPECT_EQ(gSelections[0].name, "Read Me");
  EXPECT_EQ(gSelections[0].appStr, "ReadMe.pdf");
}

TEST_F(MenuEngineTest, SeparatorsAndSubmenuEntriesNeverReachTheCallback) {
  MenuPtr m = AddMenu("Menu", 300);
  ASSERT_EQ(MBMenuBarAddLineByCmdID(bar, 300, 0, 0, 301), 0);
  ASSERT_EQ(MBMenuBarAddSubMenuByCmdID(admin, bar, 300, 0, 0, "More", true, false, 302, ""), 0);
  MenuItemPtr line = Item(301);
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(GTK_IS_SEPARATOR_MENU_ITEM(line->miItemRef));
  EXPECT_FALSE(GTK_WIDGET_SENSITIVE(line->miItemRef));
  EXPECT_EQ(line->miCmdID, 301);
  // Emitting the signal by hand bypasses the insensitive state that stops a user's click, so the
  // callback has to stay silent for separators by other means.
  gtk_menu_item_activate(GTK_MENU_ITEM(line->miItemRef));
  MenuItemPtr entry = Item(302);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(gtk_menu_item_get_submenu(GTK_MENU_ITEM(entry->miItemRef)), entry->miSubMenuRef);
  // A submenu entry has a command id too, but activating it only concerns the opening of its menu
  // and must not be reported as a selection.
  gtk_menu_item_activate(GTK_MENU_ITEM(entry->miItemRef));
  EXPECT_TRUE(gSelections.empty());
  // The separator is an anchor like any item.
  ASSERT_EQ(AddItem(300, "After line", 303, 0, 301), 0);
  EXPECT_EQ(ShellLabels(m->mrMainMenuRef), (std::vector<std::string>{"-", "After line", "More"}));
}

TEST_F(MenuEngineTest, AClickNeverChangesACheckMarkByItself) {
  AddMenu("Opts", 400);
  ASSERT_EQ(AddItem(400, "Axes", 401), 0);
  // Plain items are check menu items, and GTK+ toggles those on every activation. The engine has
  // to cancel that toggle, since the mark belongs to the program.
  GtkCheckMenuItem* w = GTK_CHECK_MENU_ITEM(Item(401)->miItemRef);
  gtk_menu_item_activate(GTK_MENU_ITEM(w));
  EXPECT_FALSE(gtk_check_menu_item_get_active(w));
  // Exactly one selection: putting the mark back must not reach the callback as a second click.
  EXPECT_EQ(gSelections.size(), 1u);
  // Setting the mark from the program must not count as a selection either; the total of 2 at the
  // end comes from the two activations alone.
  ASSERT_EQ(MBMenuBarCheckItemByCmdID(bar, 401, true), 0);
  EXPECT_TRUE(gtk_check_menu_item_get_active(w));
  gtk_menu_item_activate(GTK_MENU_ITEM(w));
  EXPECT_TRUE(gtk_check_menu_item_get_active(w));
  // The record's flag has to agree with the widget after the click, not just the widget.
  EXPECT_TRUE(Item(401)->miIsCheckedFlag);
  EXPECT_EQ(gSelections.size(), 2u);
}

TEST_F(MenuEngineTest, MenuIdsAreReusedLastInFirstOutAndNeverHandedOutTwice) {
  // A separate administration keeps these id experiments away from the fixture's, whose ids belong
  // to real menus.
  MenuAdmin a;
  MBMenuAdminInit(a, 1);
  int32_t id = 0;
  for (int expected = 1; expected <= 4; ++expected) {
    ASSERT_EQ(MBMenuAdminNewID(a, id), 0);
    EXPECT_EQ(id, expected);
  }
  // Ids 2 and 3 go onto the free list in that order; the repeated 3, the 0 and the 9 are dropped.
  // The next four requests therefore give 3 and 2 from the list, then 5 and 6 from the counter,
  // which had stopped at 4.
  MBMenuAdminRecycleID(a, 2);
  MBMenuAdminRecycleID(a, 3);
  MBMenuAdminRecycleID(a, 3);  // a second return of the same id is ignored
  MBMenuAdminRecycleID(a, 0);
  MBMenuAdminRecycleID(a, 9);  // never handed out
  std::vector<int32_t> got;
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(MBMenuAdminNewID(a, id), 0);
    got.push_back(id);
  }
  EXPECT_EQ(got, (std::vector<int32_t>{3, 2, 5, 6}));
  // The last id is 32767.
  a.maLastID = kMBMaxMenuID - 1;
  // Recycled ids are served before the counter, so the list must be empty for the limit to show.
  // One id is then left: the first request gets it, the second fails and sets the result to 0.
  a.maFreeIDs.clear();
  EXPECT_EQ(MBMenuAdminNewID(a, id), 0);
  EXPECT_EQ(id, kMBMaxMenuID);
  EXPECT_EQ(MBMenuAdminNewID(a, id), kMBBadParameter);
  EXPECT_EQ(id, 0);
}

TEST_F(MenuEngineTest, ExhaustedMenuIdsRefuseSubmenusAndADeletedSubmenuGivesItsIdBack) {
  MenuPtr m = AddMenu("Menu", 500);
  ASSERT_EQ(MBMenuBarAddSubMenuByCmdID(admin, bar, 500, 0, 0, "Sub", true, false, 501, ""), 0);
  const int32_t subID = Item(501)->miSubMenuID;
  // Moving the counter to its limit while the free list is empty exhausts the ids without creating
  // thousands of menus.
  admin.maLastID = kMBMaxMenuID;
  EXPECT_EQ(MBMenuBarAddSubMenuByCmdID(admin, bar, 500, 0, 0, "Sub2", true, false, 502, ""), kMBBadParameter);
  // The refused submenu must not leave an entry behind: only "Sub" is counted.
  EXPECT_EQ(DiffTreeGetCount(m->mrMainItems), 1);
  // A main menu is still added, with menu id 0 and the code kept.
  MenuPtr full = AddMenu("Full", 600);
  EXPECT_EQ(full->mrMainMenuID, 0);
  EXPECT_EQ(full->mrMainMenuErr, kMBBadParameter);
  // Deleting the entry recycles its submenu's id. The counter is still at its limit, so "Again"
  // can only succeed by taking that id from the free list.
  ASSERT_EQ(MBMenuBarDeleteItemByCmdID(admin, bar, 501), 0);
  ASSERT_EQ(MBMenuBarAddSubMenuByCmdID(admin, bar, 500, 0, 0, "Again", true, false, 503, ""), 0);
  EXPECT_EQ(Item(503)->miSubMenuID, subID);
}

TEST_F(MenuEngineTest, AMainMenuAddedBeforeAnotherSitsLeftOfItAndDeletingItRestoresTheBar) {
  AddMenu("One", 100);
  MenuPtr two = AddMenu("Two", 200);
  AddMenu("Three", 300);
  // The anchor is the menu id of "Two", while 150 and 200 are command ids; the two kinds of number
  // are not interchangeable.
  AddMenu("Between", 150, two->mrMainMenuID);
  EXPECT_EQ(ShellLabels(bar.mbrMenuBarRef), (std::vector<std::string>{"One", "Between", "Two", "Three"}));
  MenuPtr found = nullptr;
  int32_t index = 0;
  ASSERT_TRUE(MBMenuBarGetMainMenuByCmdID(bar, 200, found, index));
  // Bar indices count from 1: with "Between" in place, "Two" is third, and it falls back to 2 once
  // that menu is deleted.
  EXPECT_EQ(index, 3);
  ASSERT_EQ(MBMenuBarDeleteMainMenuByCmdID(admin, bar, 150, true), 0);
  EXPECT_EQ(ShellLabels(bar.mbrMenuBarRef), (std::vector<std::string>{"One", "Two", "Three"}));
  ASSERT_TRUE(MBMenuBarGetMainMenuByCmdID(bar, 200, found, index));
  EXPECT_EQ(index, 2);
  // Command id 150 left the bar with its menu, so a second deletion finds nothing and is refused.
  EXPECT_EQ(MBMenuBarDeleteMainMenuByCmdID(admin, bar, 150, false), kMBBadParameter);
}

TEST_F(MenuEngineTest, InsertionPointsAfterAndBeforeItemsOfTheSameMenuOnly) {
  MenuPtr m = AddMenu("Menu", 100);
  ASSERT_EQ(AddItem(100, "A", 101), 0);
  ASSERT_EQ(AddItem(100, "C", 103), 0);
  ASSERT_EQ(MBMenuBarAddSubMenuByCmdID(admin, bar, 100, 0, 0, "Sub", true, false, 110, ""), 0);
  // "Inner" sits one level down and serves below as an anchor that exists in the bar but not in
  // the menu being changed.
  ASSERT_EQ(AddItem(110, "Inner", 111), 0);
  ASSERT_EQ(AddItem(100, "B", 102, 0, 101), 0);   // after A
  // 110 names a submenu, yet its entry is an item of menu 100 and so is a valid anchor there.
  ASSERT_EQ(AddItem(100, "D", 104, 0, 110), 0);   // after the last item: appended
  ASSERT_EQ(AddItem(100, "0", 105, 101, 0), 0);   // before A
  EXPECT_EQ(ShellLabels(m->mrMainMenuRef), (std::vector<std::string>{"0", "A", "B", "C", "Sub", "D"}));
  EXPECT_EQ(AddItem(100, "X", 106, 0, 111), kMBBadParameter);  // anchor inside the submenu
  EXPECT_EQ(AddItem(100, "X", 106, 111, 0), kMBBadParameter);
  EXPECT_EQ(AddItem(100, "X", 106, 101, 102), kMBBadParameter);  // both anchors
  EXPECT_EQ(AddItem(101, "X", 106), kMBBadParameter);            // a plain item is no menu
  // None of the four refused calls may have changed the records; RecordLabels also checks that the
  // indices are still consecutive.
  EXPECT_EQ(RecordLabels(&m->mrMainItems), (std::vector<std::string>{"0", "A", "B", "C", "Sub", "D"}));
}

TEST_F(MenuEngineTest, StateChangesByCommandIdReachTheWidgets) {
  MenuPtr m = AddMenu("Menu", 100);
  ASSERT_EQ(AddItem(100, "A", 101), 0);
  ASSERT_EQ(MBMenuBarAddSubMenuByCmdID(admin, bar, 100, 0, 0, "Sub", true, false, 110, ""), 0);
  // Neither a main menu title nor a submenu entry can carry a check mark, so both ids are refused
  // although they exist.
  EXPECT_EQ(MBMenuBarCheckItemByCmdID(bar, 100, true), kMBBadParameter);
  EXPECT_EQ(MBMenuBarCheckItemByCmdID(bar, 110, true), kMBBadParameter);
  ASSERT_EQ(MBMenuBarEnableByCmdID(bar, 100, false), 0);
  EXPECT_FALSE(GTK_WIDGET_SENSITIVE(m->mrMainMenuItemRef));
  // Starting from true makes sure that the false below was written by the call.
  bool enabled = true;
  ASSERT_EQ(MBMenuBarIsEnabledByCmdID(bar, 100, enabled), 0);
  EXPECT_FALSE(enabled);
  ASSERT_EQ(MBMenuBarEnableByCmdID(bar, 101, false), 0);
  EXPECT_FALSE(GTK_WIDGET_SENSITIVE(Item(101)->miItemRef));
  // Program texts are Mac Roman and GTK+ labels are UTF-8, so the single byte A5 must arrive as
  // the three bytes E2 80 A2.
  ASSERT_EQ(MBMenuBarSetStrByCmdID(bar, 101, "Renamed \xA5"), 0);  // Mac Roman bullet
  EXPECT_EQ(LabelOf(Item(101)->miItemRef), "Renamed \xE2\x80\xA2");
  ASSERT_EQ(MBMenuBarSetStrByCmdID(bar, 100, "Title"), 0);
  EXPECT_EQ(LabelOf(m->mrMainMenuItemRef), "Title");
  EXPECT_EQ(MBMenuBarIsEnabledByCmdID(bar, 999, enabled), kMBBadParameter);
  EXPECT_FALSE(enabled);
}

TEST_F(MenuEngineTest, ShrinkKeepsTheItemsUpToTheGivenOneInItsOwnMainMenu) {
  MenuPtr m = AddMenu("Menu", 100);
  AddMenu("Other", 200);
  ASSERT_EQ(AddItem(200, "Elsewhere", 201), 0);
  // Creates "I1" to "I5" with command ids 101 to 105.
  for (int i = 1; i <= 5; ++i) ASSERT_EQ(AddItem(100, ("I" + std::to_string(i)).c_str(), 100 + i), 0);
  // Item 201 exists, but in another main menu. The call has to notice that before deleting
  // anything, which the unchanged count of 5 confirms.
  EXPECT_EQ(MBMenuBarShrinkMenuByCmdID(admin, bar, 100, 201), kMBBadParameter);
  EXPECT_EQ(DiffTreeGetCount(m->mrMainItems), 5);
  // The given item is the last one kept: 103 stays, while 104 and 105 go from both the widgets and
  // the look-up.
  ASSERT_EQ(MBMenuBarShrinkMenuByCmdID(admin, bar, 100, 103), 0);
  EXPECT_EQ(ShellLabels(m->mrMainMenuRef), (std::vector<std::string>{"I1", "I2", "I3"}));
  MenuPtr mm = nullptr;
  MenuItemPtr item = nullptr;
  EXPECT_FALSE(MBMenuBarLookUpCmdID(bar, 104, mm, item));
  // Item id 0 means that nothing is kept, so the menu is emptied but stays in the bar.
  ASSERT_EQ(MBMenuBarShrinkMenuByCmdID(admin, bar, 100, 0), 0);
  // The -1 start value shows that the 0 was written by the call.
  int32_t count = -1;
  ASSERT_EQ(MBMenuBarCountMenuItemsByCmdID(bar, 100, count), 0);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(ShellLabels(m->mrMainMenuRef).empty());
  // A plain item opens no menu, so there is nothing to count: the call is refused and the count is
  // 0.
  EXPECT_EQ(MBMenuBarCountMenuItemsByCmdID(bar, 201, count), kMBBadParameter);
  EXPECT_EQ(count, 0);
}

// Two items sharing an id: every operation acts on the first in bar and
// depth-first order, also when the earlier one is added later.
TEST_F(MenuEngineTest, WithSharedIdsTheFirstInBarAndDepthFirstOrderWins) {
  AddMenu("Left", 100);
  AddMenu("Right", 200);
  // The right-hand item is created first, so a look-up that went by creation order would find it
  // instead of the one inside "Sub".
  ASSERT_EQ(AddItem(200, "Right one", 500), 0);
  ASSERT_EQ(MBMenuBarAddSubMenuByCmdID(admin, bar, 100, 0, 0, "Sub", true, false, 110, ""), 0);
  ASSERT_EQ(AddItem(110, "Left inner", 500), 0);
  ASSERT_EQ(AddItem(100, "Left plain", 500), 0);
  ASSERT_EQ(MBMenuBarSetStrByCmdID(bar, 500, "Renamed"), 0);
  MenuPtr m = nullptr;
  MenuItemPtr item = nullptr;
  ASSERT_TRUE(MBMenuBarLookUpCmdID(bar, 500, m, item));
  // The match is the inner item: "Sub" stands before "Left plain" in the left menu, and the search
  // goes down into it before moving on.
  EXPECT_EQ(item->miParentMenuID, Item(110)->miSubMenuID);
  EXPECT_EQ(item->miName.ToStdString(), "Renamed");
  // Deleting it uncovers the next one in order: the plain item of Left.
  ASSERT_EQ(MBMenuBarDeleteItemByCmdID(admin, bar, 500), 0);
  // With the inner item gone, "Left plain" comes before "Right one" because its main menu stands
  // further left.
  ASSERT_TRUE(MBMenuBarLookUpCmdID(bar, 500, m, item));
  EXPECT_EQ(item->miName.ToStdString(), "Left plain");
}

TEST_F(MenuEngineTest, FullLookUpsByCommandIdNameAndMenuId) {
  MenuPtr left = AddMenu("Left", 100);
  AddMenu("Right", 200);
  ASSERT_EQ(AddItem(200, "R1", 201), 0);
  ASSERT_EQ(MBMenuBarAddSubMenuByCmdID(admin, bar, 200, 0, 0, "Sub", true, false, 210, ""), 0);
  ASSERT_EQ(AddItem(210, "S1", 211, 0, 0, "s1.pdf"), 0);
  ASSERT_EQ(AddItem(210, "S2", 212), 0);
  MenuPtr mainMenu = nullptr;
  int32_t mainIndex = 0, parentMenuID = 0, parentCmdID = 0, menuID = 0, itemIndex = 0;
  MenuItemsPtr parentItems = nullptr, items = nullptr;
  MenuItemPtr item = nullptr;
  // For S2 the results describe the path to it: main menu 2 in the bar, the parent entry 210 with
  // its submenu's id, then index 2 inside that submenu. The menu id is 0 because a plain item
  // opens no menu of its own.
  ASSERT_TRUE(MBMenuBarFindByCmdID(bar, 212, mainMenu, mainIndex, parentMenuID, parentCmdID, parentItems, menuID,
                                   items, item, itemIndex));
  EXPECT_EQ(mainIndex, 2);
  EXPECT_EQ(parentCmdID, 210);
  EXPECT_EQ(parentMenuID, Item(210)->miSubMenuID);
  EXPECT_EQ(itemIndex, 2);
  EXPECT_EQ(menuID, 0);
  // For a main menu's command id there is no item, so the item pointer is null and the menu id is
  // that of the main menu itself.
  ASSERT_TRUE(MBMenuBarFindByCmdID(bar, 100, mainMenu, mainIndex, parentMenuID, parentCmdID, parentItems, menuID,
                                   items, item, itemIndex));
  EXPECT_EQ(mainMenu, left);
  EXPECT_EQ(item, nullptr);
  EXPECT_EQ(menuID, left->mrMainMenuID);
  // Command id 0 never matches.
  EXPECT_FALSE(MBMenuBarFindByCmdID(bar, 0, mainMenu, mainIndex, parentMenuID, parentCmdID, parentItems, menuID,
                                    items, item, itemIndex));
  ASSERT_TRUE(MBMenuBarFindItemByName(bar, "S1", mainMenu, mainIndex, parentMenuID, parentCmdID, parentItems, item,
                                      itemIndex));
  EXPECT_EQ(item->miCmdID, 211);
  EXPECT_EQ(item->miAppStr, "s1.pdf");
  EXPECT_EQ(parentCmdID, 210);
  EXPECT_FALSE(MBMenuBarFindItemByName(bar, "Right", mainMenu, mainIndex, parentMenuID, parentCmdID, parentItems,
                                       item, itemIndex));  // titles are not items
  // An empty name matches nothing, rather than the first item.
  EXPECT_FALSE(MBMenuBarFindItemByName(bar, "", mainMenu, mainIndex, parentMenuID, parentCmdID, parentItems, item,
                                       itemIndex));
  // Here the submenu is given by its menu id and the item by its index within it. Index 2 is S2;
  // index 3 is past the end and fails.
  ASSERT_TRUE(MBMenuBarFindMenu(bar, Item(210)->miSubMenuID, 2, mainMenu, items, item));
  EXPECT_EQ(item->miCmdID, 212);
  EXPECT_FALSE(MBMenuBarFindMenu(bar, Item(210)->miSubMenuID, 3, mainMenu, items, item));
}

TEST_F(MenuEngineTest, KeyEquivalentsAreRegisteredInTheBarsAccelGroup) {
  AddMenu("Menu", 100);
  Str255 label("Save");
  // The number after the key selects extra modifiers: 0 registers Control alone, and 1 in the next
  // call adds Shift.
  ASSERT_EQ(MBMenuBarAddItemByCmdID(bar, 100, 0, 0, label, true, false, 'S', 0, 101, ""), 0);
  ASSERT_EQ(MBMenuBarAddItemByCmdID(bar, 100, 0, 0, "Category", true, false, 'C', 1, 102, ""), 0);
  guint n = 0;
  // Control stands for the command key.
  GtkAccelGroupEntry* entries = gtk_accel_group_query(bar.mbrAccelGroup, 'S', GDK_CONTROL_MASK, &n);
  EXPECT_EQ(n, 1u);
  // The same key without a modifier must find no entry, or plain typing would trigger the command.
  // The arrays returned by these queries belong to the accelerator group and are not freed; only
  // the counts matter.
  entries = gtk_accel_group_query(bar.mbrAccelGroup, 'S', static_cast<GdkModifierType>(0), &n);
  EXPECT_EQ(n, 0u);
  entries = gtk_accel_group_query(bar.mbrAccelGroup, 'C', GdkModifierType(GDK_SHIFT_MASK | GDK_CONTROL_MASK), &n);
  EXPECT_EQ(n, 1u);
  (void)entries;
  // The record keeps the key in lower case although it was given as 'C'.
  EXPECT_EQ(Item(102)->miCommandKeyLowerCase, 'c');
}

}  // namespace

namespace {

// An item that cannot get its record leaves the menu as it was, with the
// later items back at their indices.
TEST_F(MenuEngineTest, AnItemThatCannotBeMadeLeavesTheMenuAsItWas) {
  MenuPtr m = AddMenu("Menu", 100);
  ASSERT_EQ(AddItem(100, "A", 101), 0);
  ASSERT_EQ(AddItem(100, "B", 102), 0);
  ASSERT_EQ(AddItem(100, "C", 103), 0);
  // From here the first allocation of each call fails, so the three insertions below cover an item
  // before an anchor, an appended item and a submenu entry.
  MBFailAllocationsAfterForTesting(0);
  const OSErr before = AddItem(100, "X", 104, 101);
  const OSErr appended = AddItem(100, "Y", 105);
  const OSErr sub = MBMenuBarAddSubMenuByCmdID(admin, bar, 100, 102, 0, "S", true, false, 106, "");
  // Allocations are restored before the first check, and the codes are kept in variables until
  // then, so the checks and the helpers that build lists run normally and a failed assertion
  // cannot leave the seam active.
  MBFailAllocationsAfterForTesting(-1);
  EXPECT_EQ(before, kMBOutOfMemory);
  EXPECT_EQ(appended, kMBOutOfMemory);
  EXPECT_EQ(sub, kMBOutOfMemory);
  const std::vector<std::string> expected{"A", "B", "C"};
  EXPECT_EQ(RecordLabels(&m->mrMainItems), expected);
  EXPECT_EQ(ShellLabels(m->mrMainMenuRef), expected);
  MenuPtr mm = nullptr;
  MenuItemPtr item = nullptr;
  EXPECT_FALSE(MBMenuBarLookUpCmdID(bar, 104, mm, item));
  EXPECT_FALSE(MBMenuBarLookUpCmdID(bar, 106, mm, item));
  // The submenu id taken for the failed entry was given back.
  int32_t next = 0;
  ASSERT_EQ(MBMenuAdminNewID(admin, next), 0);
  // The main menu holds the only id in use, so the next is one higher. Had the failed submenu kept
  // its id, the result would be two higher.
  EXPECT_EQ(next, m->mrMainMenuID + 1);
}

// The bar's update callback runs while a menu opens; the bar is not redrawn
// meanwhile, and GTK+ goes on opening the menu.
MenuBarPtr gUpdatedBar = nullptr;
// The update callback only receives the bar, so what it saw goes into globals. The flag has to be
// copied during the call, because it is cleared again before the test can look at it.
bool gWasInUpdate = false;
void RecordUpdate(MenuBarPtr bar) {
  gUpdatedBar = bar;
  gWasInUpdate = bar->mbrInUpdateCallback;
}

// The handler is called directly instead of through a GTK+ event. The bar is passed as its user
// data, and a false return tells GTK+ to continue its own handling.
TEST_F(MenuEngineTest, TheOpenCallbackRunsTheUpdateCallbackAndLetsTheMenuOpen) {
  EXPECT_FALSE(MBMenuBarOpenCallback(bar.mbrMenuBarRef, nullptr, &bar));  // no update callback
  MBMenuBarSetCallbacks(bar, RecordSelection, RecordUpdate);
  EXPECT_FALSE(MBMenuBarOpenCallback(bar.mbrMenuBarRef, nullptr, &bar));
  EXPECT_EQ(gUpdatedBar, &bar);
  EXPECT_TRUE(gWasInUpdate);
  EXPECT_FALSE(bar.mbrInUpdateCallback);
}

}  // namespace
