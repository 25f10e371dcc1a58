// The general menus as the user sees them after start-up, brought up to date
// as after every command (no object chosen yet, so the saving and object
// items are disabled): the bar's titles in order, every item with its text,
// command id, place, sensitivity, check mark, key and application string, and
// command ids unique across the whole bar.
#include <gtk/gtk.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "math/MyGlobals.h"
#include "shell/MenuState.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace {

using menutest::EnsureMenuBarInWindow;
using menutest::ShellLabels;

enum Kind { I, L, S };  // item, separator, submenu entry

// The place of a row among those with the same parent is itself an expectation, because the table
// test gathers texts and ids per parent in table order. A new item therefore needs its row at the
// matching spot, not at the end of its group.
struct Row {
  int32_t parent;  // command id of the menu or submenu holding the row
  int32_t cmd;
  Kind kind;
  const char* text;
  // The item's own sensitivity, apart from that of the entry above it: 201 and 202 stay true
  // although their submenu entry 303 is disabled. Separators have to say false, since the default
  // is true.
  bool enabled = true;
  // 0 means the item has no key equivalent; the accelerator group is then not asked about it.
  char key = 0;
  // Modifiers besides Control, which is added when the accelerator is looked up. The 1 of row 2104
  // is GDK's Shift bit, and that item shows Shift+Ctrl+C.
  int mods = 0;
  // Compared for every row, so leaving it out asserts that the item's application string is empty.
  const char* app = "";
};

// Building order is screen order.
const Row kRows[] = {
    {300, 301, I, "Open Settings..."},
    {300, 302, I, "Save Settings...", false, 'S'},
    {300, 303, S, "Save Window As", false},
    {303, 201, I, "JPEG..."},
    {303, 202, I, "PNG..."},
    {300, 306, I, "Save Surface As POVRay .inc File...", false},
    {300, 307, I, "Save Surface As Single .obj File...", false},
    {300, 308, I, "Save Surface As Multiple .obj Files...", false},
    {300, 309, I, "Save Surface As Mathematica...", false},
    {300, 310, I, "Save Surface As Mathematica Notebook...", false},
    {300, 311, I, "Save Surface Data...", false},
    {300, 312, I, "Read Surface Data...", false},
    {300, 315, I, "Read Triangle Data File..."},
    {300, 316, I, "Save Triangle Data To File...", false},
    {300, 317, I, "Save Surface as Triangulation File...", false},
    {300, 318, I, "Save PointCloud As .pcl File...", false},
    {300, 319, I, "Read PointCloud .pcl File..."},
    {300, 320, L, "-", false},
    {300, 321, I, "Exit"},
    {400, 401, I, "Undo", false},
    {400, 402, L, "-", false},
    {400, 403, I, "Cut", false, 'X'},
    {400, 404, I, "Copy", false, 'C'},
    {400, 405, I, "Paste", false, 'V'},
    {400, 406, I, "Clear", false},
    {2400, 2401, I, "Plane Curves"},
    {2400, 2402, I, "Space Curves"},
    {2400, 2403, I, "Surfaces"},
    {2400, 2404, I, "Conformal Maps"},
    {2400, 2405, I, "Polyhedra"},
    {2400, 2406, S, "ODE"},
    {2406, 2301, I, "ODE(1D) 1storder"},
    {2406, 2302, I, "ODE(1D) 2nd Order"},
    {2406, 2303, I, "ODE(2D) 1st Order"},
    {2406, 2304, I, "ODE(2D) 2nd Order"},
    {2406, 2305, I, "ODE(3D) 1st Order"},
    {2406, 2306, I, "ODE(3D) 2nd Order"},
    {2406, 2307, I, "Central Force"},
    {2406, 2308, I, "Lattice Models"},
    {2400, 2407, I, "Waves"},
    {2400, 2409, I, "Fractals & Chaos"},
    {2100, 2101, I, "About The Documentation"},
    {2100, 2102, L, "-", false},
    {2100, 2103, I, "About This Object (= ATO)", false, 'O'},
    {2100, 2104, I, "About This Category...", true, 'C', 1},
    {2100, 2105, I, "Online HTML Documentation"},
    {2100, 2128, I, "Cross-linked Collected ATOs"},
    {2100, 2106, L, "-", false},
    {2100, 2107, S, "Topics"},
    {2107, 1901, I, "Addition on Cubic Curves", true, 0, 0, "Addition on Cubic Curves.pdf"},
    {2107, 1902, I, "Mechanically Generated Curves", true, 0, 0, "Mechanically Generated Curves.pdf"},
    {2107, 1903, I, "From Angular Velocity To Rotational Motion", true, 0, 0,
     "From Angular Velocity To Rotational Motion.pdf"},
    {2107, 1904, I, "How Anaglyphs Work", true, 0, 0, "How Anaglyphs Work.pdf"},
    {2107, 1905, I, "Introduction To Wave Equations", true, 0, 0, "IntroToWaveEqns.pdf"},
    {2100, 2108, S, "User Topics"},
    {2100, 2110, L, "-", false},
    {2100, 2111, I, "Local HTML Documentation", true, 0, 0, "Quillet_Doc.html"},
    {2100, 2112, S, "Quick Help"},
    {2112, 2001, I, "Once Over Lightly", true, 0, 0, "OnceOverLightly.pdf"},
    {2112, 2002, I, "Getting Started 1", true, 0, 0, "GettingStarted1.pdf"},
    {2112, 2003, I, "Link To Tutorial Movies", true, 0, 0, "OrlanvisindexMovies.html"},
    {2112, 2004, I, "Getting Started 2", true, 0, 0, "GettingStarted2.pdf"},
    {2112, 2005, I, "Hints", true, 0, 0, "Hints.pdf"},
    {2112, 2006, I, "Mouse & Keyboard Controls", true, 0, 0, "MouseAndKeyboardControls.pdf"},
    {2112, 2007, I, "The Files Menu", true, 0, 0, "TheFilesMenu.pdf"},
    {2112, 2008, I, "The Settings Menu", true, 0, 0, "TheSettingsMenu.pdf"},
    {2112, 2009, I, "The Action Menu", true, 0, 0, "TheActionMenu.pdf"},
    {2112, 2010, I, "Stereo Vision", true, 0, 0, "StereoVision.pdf"},
    {2112, 2011, I, "Further Help", true, 0, 0, "FurtherHelp.pdf"},
    {2112, 2012, I, "Acknowledgements", true, 0, 0, "Acknowledgements.pdf"},
    {2112, 2013, I, "Copyright", true, 0, 0, "Copyright.pdf"},
    {2112, 2014, I, "Read Me Last", true, 0, 0, "ReadMeLast.pdf"},
    {7000, 7001, I, "Create", false, 'K'},
    {7000, 7003, L, "-", false},
    {1700, 1701, I, "Set Parameters, Modify Object"},
    {1700, 1702, I, "Set Morphing..."},
    {1700, 1703, L, "-", false},
    {1700, 1704, I, "Set Resolution & Scale..."},
    {1700, 1705, I, "Set t,u,v ranges..."},
    {1700, 1706, I, "Set Object Translation..."},
    {1700, 1707, I, "Set Number of Frames..."},
    {1700, 1708, I, "Set Raytrace Parameters...", false},
    {1700, 1709, S, "Set Light Sources"},
    {1709, 1601, I, "Default 1"},
    {1709, 1602, I, "Default 2"},
    {1709, 1603, I, "Distinctly Colored Sides Default"},
    {1709, 1604, I, "Default Gray"},
    {1709, 1605, I, "Viewpoint Only"},
    {1709, 1606, I, "Ambient Only"},
    {1709, 1607, I, "User Option"},
    {1709, 1608, I, "Save Current Options as User Options"},
    {1709, 1609, L, "-", false},
    {1709, 1610, I, "High Specularity"},
    {1709, 1611, I, "Medium Specularity"},
    {1709, 1612, I, "Low Specularity"},
    {1709, 1613, L, "-", false},
    {1709, 1614, I, "Custom..."},
    {1700, 1710, I, "Set Rotation Axis..."},
    {1700, 1711, I, "Set Viewpoint & Up Direction..."},
    {1700, 1712, I, "Set Focal Length..."},
    {1700, 1713, I, "Set Eye Separation & Dot Size"},
    {1700, 1714, I, "Set Clipping..."},
    {1700, 1715, I, "Set Timings..."},
    {1700, 1716, L, "-", false},
    {1700, 1717, I, "ODE Settings...", false},
    {1700, 1718, I, "Ward Soliton Settings...", false},
    {2200, 2201, I, "Show Axes"},
    {2200, 2202, L, "-", false},
    {2200, 2203, I, "Perspective Projection"},
    {2200, 2204, I, "Orthographic Projection"},
    {2200, 2205, L, "-", false},
    {2200, 2206, I, "Standard Orientation"},
    {2200, 2207, I, "Reverse Orientation"},
    {2200, 2208, I, "No Orientation"},
    {2200, 2209, L, "-", false},
    {2200, 2210, I, "Wireframe Display"},
    {2200, 2211, I, "Patch Display"},
    {2200, 2212, I, "Point Cloud Display"},
    {2200, 2213, L, "-", false},
    {2200, 2214, I, "White Background"},
    {2200, 2215, I, "Black Background"},
    {2200, 2216, I, "Custom Background..."},
    {2200, 2217, L, "-", false},
    {2200, 2218, I, "Black & White"},
    {2200, 2219, I, "Color"},
    {2200, 2220, I, "Distinguish Sides by Color", true},
    {2200, 2221, L, "-", false},
    {2200, 2222, I, "Monocular Vision"},
    {2200, 2223, I, "Anaglyph Stereo Vision", false},
    {2200, 2224, I, "Anaglyph Object Into Room", false},
    {2200, 2225, I, "Cross-Eyed Stereo Vision"},
    {2200, 2226, I, "Parallel View Stereo Vision"},
    {2200, 2227, L, "-", false},
    {2200, 2228, I, "Use Phong Shading"},
    {2200, 2229, I, "Use Flat Shading"},
    {2200, 2230, I, "Show Ticks On Axes", false},
    {2200, 2231, I, "Show Surface Normals", true},
    {1800, 1801, I, "Playback", false, 'P'},
    {1800, 1802, L, "-", false},
    {1800, 1803, I, "Morph"},
    {1800, 1804, I, "Cyclic Morph"},
    {1800, 1839, I, "Spin"},
    {1800, 1818, I, "Clip Plane Morph"},
    {1800, 1806, I, "Rotate"},
};

// The items that carry a check mark after start-up: the category, the first
// light set-up and medium specularity, and the View menu's standard choices.
const std::set<int32_t> kCheckedAtStart = {2403, 1601, 1611, 2203, 2206, 2211, 2214, 2219, 2222, 2228};

// Puts the globals behind the menus into one fixed state before each test, so that the
// expectations in kRows and kCheckedAtStart hold whichever tests ran earlier in the same process.
class GeneralMenusTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // A skip in the base SetUp only returns from that function, so this one has to stop by itself
    // before it touches the menu bar.
    if (IsSkipped()) return;
    EnsureMenuBarInWindow();
    // The view and light choices behind the check marks and the object
    // behind the Animate items, at their start-up values (an earlier test
    // may have chosen others), and the menus brought up to date from them.
    TheCategory = TheOriginalCategory = SurfaceCategory;
    TheSurface = 0;
    TheSurfaceType = TheOriginalSurfaceType = ParametricType;
    ThePlaneCurveType = ParametricPlaneCurveType;
    AnObjectExists = false;
    // From here on the values belong together with kCheckedAtStart. Changing one of them moves a
    // check mark, and the set has to follow.
    TheProjection = 1;
    UseOrientation = true;
    TheOrientation = -1;
    DisplayStyle = 1;
    TheBackground = 0;
    WantsColorView = true;
    // With all three stereo modes off, the mark is expected on Monocular Vision (2222).
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    WantsRefinedPhongShading = true;
    TheLightSourceOption = 10;
    TheSpecularityOption = 2;
    // Has to come after the assignments: the tests read sensitivity and check marks from the
    // widgets, which would otherwise still show the state an earlier test left.
    XUpdateMenus(false);
  }
};

TEST_F(GeneralMenusTest, TheBarShowsTheNineMenusInOrder) {
  // Comparing the whole list catches a missing, an extra and a misplaced title alike.
  EXPECT_EQ(ShellLabels(gMenuBar.mbrMenuBarRef),
            (std::vector<std::string>{"File", "Edit", "Category", "Surfaces", "Documentation", "Action", "Settings",
                                      "View", "Animate"}));
  // The same nine menus by command id, in the order of the titles above. 1500 (Surfaces) has no
  // rows in kRows, so its place in the bar is all that is checked of it here.
  const int32_t menuIDs[] = {300, 400, 2400, 1500, 2100, 7000, 1700, 2200, 1800};
  // Positions in the bar count from 1: File is expected at 1 and Animate at 9.
  int32_t index = 1;
  for (int32_t cmd : menuIDs) {
    MenuPtr menu = nullptr;
    int32_t at = 0;
    ASSERT_TRUE(MBMenuBarGetMainMenuByCmdID(gMenuBar, cmd, menu, at)) << cmd;
    EXPECT_EQ(at, index++) << cmd;
  }
  // For a widget that sits in no window GTK+ returns the topmost ancestor, possibly the bar
  // itself, so only the type check that follows proves that the bar is in a window.
  GtkWidget* window = gtk_widget_get_toplevel(gMenuBar.mbrMenuBarRef);
  ASSERT_TRUE(GTK_IS_WINDOW(window));
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(gMenuBar.mbrMenuBarRef));
  // Visible only says that the widget was told to show; mapped says that it is really put up in
  // its window.
  EXPECT_TRUE(GTK_WIDGET_MAPPED(gMenuBar.mbrMenuBarRef));
}

// Works in two passes. The first looks up each row by its id and checks the item's properties
// while collecting the expected contents of each menu; the second compares those collections with
// what each menu really holds, which also exposes items the table does not know.
TEST_F(GeneralMenusTest, EveryItemOfTheGeneralMenusIsWhereTheTableSays) {
  std::map<int32_t, std::vector<std::string>> expectedLabels;
  std::map<int32_t, std::vector<int32_t>> expectedIDs;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.cmd);
    expectedLabels[row.parent].push_back(row.text);
    expectedIDs[row.parent].push_back(row.cmd);
    MenuPtr menu = nullptr;
    MenuItemPtr item = nullptr;
    ASSERT_TRUE(MBMenuBarLookUpCmdID(gMenuBar, row.cmd, menu, item));
    // The lookup can succeed without an item when the id is that of a main menu; the second pass
    // relies on that. A row must name a real item, and the lines below dereference it.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->miName.ToStdString(), row.text);
    EXPECT_EQ(item->miIsSubMenuFlag, row.kind == S);
    EXPECT_EQ(GTK_IS_SEPARATOR_MENU_ITEM(item->miItemRef), row.kind == L);
    EXPECT_EQ(GTK_IS_CHECK_MENU_ITEM(item->miItemRef), row.kind == I);
    // This reads the widget's own flag and ignores its parents, which is why JPEG... counts as
    // enabled inside the disabled Save Window As.
    EXPECT_EQ(bool(GTK_WIDGET_SENSITIVE(item->miItemRef)), row.enabled);
    EXPECT_EQ(item->miCommandKey, row.key);
    EXPECT_EQ(item->miCommandModifiers, row.mods);
    EXPECT_EQ(item->miAppStr, row.app);
    // Only these rows are check menu items, so the cast below would be wrong for separators and
    // submenu entries.
    if (row.kind == I) {
      // Works in both directions: an item missing from kCheckedAtStart must be unmarked.
      EXPECT_EQ(bool(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item->miItemRef))),
                kCheckedAtStart.count(row.cmd) == 1);
    }
    if (row.key != 0) {
      guint n = 0;
      // Control is added to the row's own modifiers, which keeps the two C keys apart: 404 asks
      // for Control alone (0 | 4 = 4), 2104 for Shift and Control (1 | 4 = 5).
      gtk_accel_group_query(gMenuBar.mbrAccelGroup, static_cast<guchar>(row.key),
                            static_cast<GdkModifierType>(row.mods | GDK_CONTROL_MASK), &n);
      EXPECT_GE(n, 1u);
    }
  }
  // Order on screen and in the records, menu by menu.
  for (const auto& [parent, labels] : expectedLabels) {
    // Only parents that own at least one row come by here. The empty submenu 2108 has none and is
    // checked separately after the loop.
    SCOPED_TRACE(parent);
    MenuPtr menu = nullptr;
    MenuItemPtr entry = nullptr;
    ASSERT_TRUE(MBMenuBarLookUpCmdID(gMenuBar, parent, menu, entry));
    // No entry means that the parent is a main menu, such as 2100, with its own shell; otherwise
    // it is a submenu entry, such as 2107, and the items hang in the shell attached to it.
    GtkWidget* shell = entry == nullptr ? menu->mrMainMenuRef : entry->miSubMenuRef;
    EXPECT_EQ(ShellLabels(shell), labels);
    std::vector<int32_t> ids;
    EXPECT_EQ(XIterateMenuItems(parent, [&](MenuItemPtr item) {
                ids.push_back(item->miCmdID);
                return OSErr{0};
              }),
              0);
    // The ids tell apart what the labels cannot: all separators read "-", so two of them exchanged
    // would pass the label comparison.
    EXPECT_EQ(ids, expectedIDs[parent]);
  }
  // "User Topics" is there with no items; the rows after it follow.
  EXPECT_EQ(XCountMenuItems(2108), 0);
  EXPECT_TRUE(XMenuItemExists(2111));
}

// No two menus or items of the finished bar carry one command id.
TEST_F(GeneralMenusTest, CommandIdsAreUniqueAcrossTheWholeBar) {
  const gui::BarCommandIDs ids = gui::WalkBarCommandIDs();
  // Compared with an empty list rather than by size, so that a failure prints the offending
  // entries.
  EXPECT_EQ(ids.duplicates, std::vector<std::string>{});
  // Guards against a walk that finds no duplicates because it visited too little. It is a lower
  // bound because the bar also holds menus that have no row, such as 1500.
  EXPECT_GE(ids.seen.size(), std::size(kRows));
}

}  // namespace

namespace {

// The accelerator text GTK+ shows beside an item's label.
std::string ShownAccelerator(int32_t cmdID) {
  GtkWidget* item = menutest::ItemWidget(cmdID);
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(item));
  // "?" matches no expected text, so an item without an accelerator label fails its comparison,
  // while an empty result is kept for a label that shows no key.
  if (child == nullptr || !GTK_IS_ACCEL_LABEL(child)) return "?";
  // Makes the label rebuild its text from the current accelerator; accel_string could otherwise be
  // unset or out of date when it is read directly.
  gtk_accel_label_refetch(GTK_ACCEL_LABEL(child));
  std::string text = GTK_ACCEL_LABEL(child)->accel_string != nullptr ? GTK_ACCEL_LABEL(child)->accel_string : "";
  // Cuts the leading spaces, so "   Ctrl+S" becomes "Ctrl+S"; a text of nothing but spaces becomes
  // empty.
  text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
  return text;  // GTK+ puts the padding in front
}

TEST_F(GeneralMenusTest, KeyEquivalentsShowBesideTheirItems) {
  // Control in the command key's place.
  EXPECT_EQ(ShownAccelerator(2104), "Shift+Ctrl+C");
  // Together with 2104 above, these are all the rows of kRows that have a key, so a key added
  // there needs an entry here too. Most of these items are disabled in this state, and their keys
  // must show all the same.
  const std::pair<int32_t, const char*> shown[] = {{302, "Ctrl+S"},  {403, "Ctrl+X"},  {404, "Ctrl+C"},
                                                   {405, "Ctrl+V"},  {2103, "Ctrl+O"}, {7001, "Ctrl+K"},
                                                   {1801, "Ctrl+P"}};
  for (const auto& [id, text] : shown) EXPECT_EQ(ShownAccelerator(id), text) << id;
  // The counter-example: Exit has no key, and nothing may be shown beside it.
  EXPECT_EQ(ShownAccelerator(321), "");
}

}  // namespace
