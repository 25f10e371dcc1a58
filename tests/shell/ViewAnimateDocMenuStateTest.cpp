// State of the View, Animate and Documentation menus, read back from the real
// GTK+ menu items after the update routines ran on a given program state.
#include <gtk/gtk.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "math/MyMenuCmds.h"
#include "shell/InputWindows.h"
#include "shell/MenuLayer.h"
#include "shell/MenuState.h"
#include "support/GuiFixture.h"
#include "toolbox/Files.h"
#include "toolbox/Windows.h"

namespace {

using menutest::Checked;
using menutest::Sensitive;
// A main menu's title item in the bar.
bool MenuSensitive(int32_t menuID) {
  // A failed lookup counts as not sensitive, so a test that expects false first checks that the
  // same menu was sensitive before the change.
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  if (!MBMenuBarLookUpCmdID(gMenuBar, menuID, menu, item) || menu == nullptr) return false;
  return GTK_WIDGET_SENSITIVE(menu->mrMainMenuItemRef);
}
std::string Label(int32_t id) { return menutest::WidgetLabel(menutest::ItemWidget(id)); }

// Labels of the Animate menu's items in order ("-" for a separator).
std::vector<std::string> AnimateLabels() {
  std::vector<std::string> labels;
  // The callback fills the vector by reference, one label for each item visited, so the result
  // keeps the order of the iteration and the exact lists in the tests check order as well as
  // presence.
  XIterateMenuItems(kCmdAnimateMenu, [&labels](MenuItemPtr item) {
    labels.push_back(menutest::WidgetLabel(GTK_WIDGET(item->miItemRef)));
    return OSErr(0);
  });
  return labels;
}

// Each test sets the program's globals, calls Update and then reads the GTK+ items. SetUp gives a
// common starting state. There is no TearDown, so a test that changes a global not set there, or a
// hook, puts it back itself.
class ViewAnimateDocMenuState : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp at once, so without a display the globals below stay untouched
    // and the test body does not run.
    if (!gui::EnsureGtk()) GTEST_SKIP() << gui::NoDisplayReason();
    menutest::EnsureMenuBarInWindow();
    AnInputWindowShows = false;
    AnObjectExists = true;
    // Both category globals get the same value, here and in each test that switches category.
    TheCategory = TheOriginalCategory = 2403;
    TheSurface = 601;
    TheSurfaceKind = 0;
    TheSurfaceType = TheOriginalSurfaceType = ParametricType;
    // Style 1 shows patches, which greys the anaglyph items; the anaglyph test changes to 2 to
    // have them offered.
    DisplayStyle = 1;
    WantsAnaglyphStereo = WantsAnaglyphIntoRoom = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    WantsColorView = true;
    TheObjectIsUndeformable = false;
    ThePlaneCurveType = ParametricPlaneCurveType;
    TheProjection = 1;
  }
  // Call this after changing globals and before reading items. Events are pumped last, so pending
  // GTK+ work is done when the test looks.
  static void Update() {
    XUpdateViewMenu();
    XUpdateAnimateMenu(false);
    XUpdateDocumentationMenu();
    gui::PumpEvents();
  }
};

TEST_F(ViewAnimateDocMenuState, AnaglyphDisablesOrthographicPatchesAndBlackAndWhite) {
  Update();
  EXPECT_TRUE(Sensitive(kCmdViewOrthographicProjection));
  EXPECT_TRUE(Sensitive(kCmdViewPatchDisplay));
  EXPECT_TRUE(Sensitive(kCmdViewBlackAndWhite));
  EXPECT_TRUE(Checked(kCmdViewMonocularVision));

  WantsAnaglyphStereo = true;
  Update();
  EXPECT_FALSE(Sensitive(kCmdViewOrthographicProjection));
  EXPECT_FALSE(Sensitive(kCmdViewPatchDisplay));
  EXPECT_FALSE(Sensitive(kCmdViewBlackAndWhite));
  EXPECT_FALSE(Sensitive(kCmdViewColor));
  EXPECT_FALSE(Checked(kCmdViewMonocularVision));
  // The check mark and the sensitivity are independent: this item is checked for the current mode
  // and at the same time greyed.
  EXPECT_TRUE(Checked(kCmdViewAnaglyphStereoVision));
  EXPECT_FALSE(Checked(kCmdViewAnaglyphObjectIntoRoom));
  // Patches shown: anaglyph items are not offered (F fails).
  EXPECT_FALSE(Sensitive(kCmdViewAnaglyphStereoVision));

  // Two changes at once: the into-room flag moves the check mark to the other anaglyph item, and
  // style 2 makes the anaglyph item sensitive again.
  WantsAnaglyphIntoRoom = true;
  DisplayStyle = 2;
  Update();
  EXPECT_TRUE(Checked(kCmdViewAnaglyphObjectIntoRoom));
  EXPECT_FALSE(Checked(kCmdViewAnaglyphStereoVision));
  EXPECT_TRUE(Sensitive(kCmdViewAnaglyphStereoVision));
}

TEST_F(ViewAnimateDocMenuState, TextsFollowCategoryAndFlags) {
  TheCategory = TheOriginalCategory = 2405;
  WantsPolyhedraFacePaint = true;
  WantsToneBalls = false;
  Update();
  EXPECT_EQ(Label(kCmdViewDistinguishSidesByColor), "Use Face Paint Without Lights");
  EXPECT_TRUE(Checked(kCmdViewDistinguishSidesByColor));
  EXPECT_TRUE(Sensitive(kCmdViewDistinguishSidesByColor));

  // WantsPolyhedraFacePaint is still true here. The same command must now be unchecked, so for
  // category 2403 its mark has to come from WantsTwoSidedColoring.
  TheCategory = TheOriginalCategory = 2403;
  TheSurfaceKind = 3;
  WantsTwoSidedColoring = false;
  VisibleAxes = true;
  Update();
  EXPECT_EQ(Label(kCmdViewWireframeDisplay), "Tangential Rings Display");
  EXPECT_EQ(Label(kCmdViewPatchDisplay), "Tangential Disks Display");
  EXPECT_EQ(Label(kCmdViewDistinguishSidesByColor), "Distinguish Sides by Color");
  EXPECT_FALSE(Checked(kCmdViewDistinguishSidesByColor));
  EXPECT_EQ(Label(kCmdViewShowAxes), "Hide Axes");

  // Going back to kind 0 shows that the labels are written again on each update and the ring and
  // disk texts do not stick. The axes item names the action, so hidden axes give "Show Axes".
  TheSurfaceKind = 0;
  VisibleAxes = false;
  Update();
  EXPECT_EQ(Label(kCmdViewWireframeDisplay), "Wireframe Display");
  EXPECT_EQ(Label(kCmdViewShowAxes), "Show Axes");
}

TEST_F(ViewAnimateDocMenuState, AnimateMenuFollowsTheObject) {
  Update();
  EXPECT_EQ(AnimateLabels(), (std::vector<std::string>{"Playback", "-", "Morph", "Cyclic Morph", "Spin",
                                                       "Clip Plane Morph", "Rotate", "Range Morph"}));
  EXPECT_TRUE(Sensitive(kCmdAnimateCyclicMorph));
  EXPECT_TRUE(Sensitive(kCmdAnimateSpin));

  TheCategory = TheOriginalCategory = 2401;
  ThePlaneCurve = 2505;
  Update();
  const auto labels = AnimateLabels();
  // The size is asserted before indexing, because ASSERT ends the test where EXPECT would go on to
  // read past the end. Index 4 is "Spin" as before; index 5, "Clip Plane Morph" for the surface,
  // is now "Color Morph".
  ASSERT_GE(labels.size(), 6u);
  EXPECT_EQ(labels[4], "Spin");
  EXPECT_EQ(labels[5], "Color Morph");
  for (const char* gone : {"Clip Plane Morph", "Rotate", "Range Morph"})
    EXPECT_EQ(std::count(labels.begin(), labels.end(), gone), 0) << gone;
  EXPECT_FALSE(Sensitive(kCmdAnimateCyclicMorph));
  EXPECT_TRUE(Sensitive(kCmdAnimateMorph));
}

// Spin is offered where a drag rotates the view: the three-dimensional
// objects, the conformal maps on the sphere, the Hilbert cube fill and the
// graph of a plane curve; plane pictures grey it.
TEST_F(ViewAnimateDocMenuState, SpinIsGreyedWhereTheViewDoesNotTurn) {
  struct Case {
    std::int16_t category;
    bool sphere;
    std::int16_t fractal, spaceCurve;
    bool offered;
  };
  // Several rows form pairs that differ in one field, so that field alone decides: fractal 4804
  // turns but 4806 does not, and a plane curve turns only with GraphOfPlanar as its space curve.
  const Case cases[] = {
      {SurfaceCategory, false, 0, 0, true},       {SpaceCurveCategory, false, 0, 0, true},
      {PolyhedraCategory, false, 0, 0, true},     {ConformalMapCategory, true, 0, 0, true},
      {ConformalMapCategory, false, 0, 0, false}, {FractalCategory, false, 4804, 0, true},
      {FractalCategory, false, 4806, 0, false},   {PlaneCurveCategory, false, 0, GraphOfPlanar, true},
      {PlaneCurveCategory, false, 0, 0, false},
  };
  // SetUp does not set these four globals, so they are saved here. The loop uses only EXPECT,
  // which does not return, so the restoring lines are reached even after a mismatch.
  const bool sphere = WantsImageOnRiemannSphere, stereographic = WantsStereographicProjection;
  const std::int16_t fractal = TheFractal, spaceCurve = TheSpaceCurve;
  // Held false for all rows, so the sphere flag is the only difference between the two conformal
  // map rows.
  WantsStereographicProjection = false;
  for (const Case& c : cases) {
    TheCategory = TheOriginalCategory = c.category;
    WantsImageOnRiemannSphere = c.sphere;
    TheFractal = c.fractal;
    TheSpaceCurve = c.spaceCurve;
    Update();
    EXPECT_EQ(Sensitive(kCmdAnimateSpin), c.offered) << c.category << " " << c.fractal << " " << c.spaceCurve;
  }
  WantsImageOnRiemannSphere = sphere;
  WantsStereographicProjection = stereographic;
  TheFractal = fractal;
  TheSpaceCurve = spaceCurve;
}

TEST_F(ViewAnimateDocMenuState, ImportedSurfaceDisablesTheAnimateMenu) {
  Update();
  EXPECT_TRUE(MenuSensitive(kCmdAnimateMenu));
  TheSurface = ImportedSurface;
  Update();
  EXPECT_FALSE(MenuSensitive(kCmdAnimateMenu));
  // The ordinary surface is put back so that the input window is the only reason left for the menu
  // to be grey.
  TheSurface = 601;
  AnInputWindowShows = true;
  // Only the Animate menu matters here, and its sensitivity is read directly without pumping
  // events.
  XUpdateAnimateMenu(false);
  EXPECT_FALSE(MenuSensitive(kCmdAnimateMenu));
  AnInputWindowShows = false;
}

TEST_F(ViewAnimateDocMenuState, TopicItemsComeAndGoWithTheObject) {
  TheSurfaceKind = 3;
  TheSurface = 1112;
  Update();
  ASSERT_TRUE(XMenuItemExists(2129));
  EXPECT_EQ(Label(2129), "Explicit Versus Implicit Surfaces");

  TheCategory = TheOriginalCategory = 2401;
  ThePlaneCurve = 2501;
  Update();
  EXPECT_FALSE(XMenuItemExists(2129));

  // Both items of a surface that is ruled and quadratic, the later above.
  TheCategory = TheOriginalCategory = 2403;
  TheSurfaceKind = 0;
  TheSurface = 1504;
  Update();
  ASSERT_TRUE(XMenuItemExists(2121));
  ASSERT_TRUE(XMenuItemExists(2122));
  std::vector<int32_t> order;
  XIterateMenuItems(kCmdDocumentationMenu, [&order](MenuItemPtr item) {
    order.push_back(item->miCmdID);
    return OSErr(0);
  });
  // Gives an item's index in the menu; an id that is absent gives order.size().
  auto pos = [&order](int32_t id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
  // Inserted in the order 2129, 2122, 2121: each goes directly after 2106.
  EXPECT_EQ(pos(2106) + 1, pos(2121));
  // Traced from 2106: inserting 2129 gives 2106, 2129; then 2122 gives 2106, 2122, 2129; then 2121
  // gives 2106, 2121, 2122, 2129.
  EXPECT_EQ(pos(2121) + 1, pos(2122));
  EXPECT_EQ(pos(2122) + 1, pos(2129));
}

std::vector<std::string> gOpenedURIs;
std::vector<std::string> gTold;
// Opens a file address only when the file exists, as the desktop would.
int32_t RecordingOpener(const std::string& uri) {
  // Recorded before the existence check, so failed attempts are listed too; the missing text at
  // the end of the test relies on this.
  gOpenedURIs.push_back(uri);
  // GLib returns null for an address that is not a valid file URI, which counts as missing here,
  // and g_free accepts null.
  gchar* path = g_filename_from_uri(uri.c_str(), nullptr, nullptr);
  const bool exists = path != nullptr && std::filesystem::exists(path);
  g_free(path);
  return exists ? 0 : -43;
}
void RecordTold(const Str255& m) { gTold.push_back(m.ToStdString()); }
std::string FileURI(const std::filesystem::path& p) {
  gchar* uri = g_filename_to_uri(p.c_str(), nullptr, nullptr);
  // The text is copied before g_free releases it. A null result, as for a relative path, becomes
  // an empty string, since a std::string must not be built from null.
  std::string s = uri != nullptr ? uri : "";
  g_free(uri);
  return s;
}

// The real Documentation items open their files in "Daduraderur" beside the
// program through the desktop opener; a missing object text is told.
TEST_F(ViewAnimateDocMenuState, DocumentationItemsOpenTheirFilesBesideTheProgram) {
  namespace fs = std::filesystem;
  const fs::path root = gui::FreshScratchDirectory("orlanvis-docmenu");
  const fs::path docs = root / "bin" / "Daduraderur";
  fs::create_directories(docs);
  for (const char* name : {"ExplicitVersusImplicit.pdf", "Quillet_Doc.html", "ImplicitAlgebraic.pdf"})
    std::ofstream(docs / name) << "doc";
  const std::string savedAppPath = MyAppPath;
  // The program file itself is never created; its path only has to lie in "bin", next to the
  // documentation folder.
  MyAppPath = (root / "bin" / "orlanvis").string();
  gOpenedURIs.clear();
  gTold.clear();
  SetDesktopOpenerProc(RecordingOpener);
  SetTellUserSink(RecordTold);
  // An ASSERT inside the lambda leaves only the lambda, so after a missing item the test continues
  // and the comparison of addresses fails as well.
  auto choose = [](int32_t id) {
    GtkWidget* w = menutest::ItemWidget(id);
    ASSERT_NE(w, nullptr) << id;
    gtk_menu_item_activate(GTK_MENU_ITEM(w));
    gui::PumpEvents();
  };

  TheSurfaceKind = 3;
  TheSurface = 1112;
  TheCurrentObjectName = "Implicit Test Surface";
  Update();
  choose(2129);  // "Explicit Versus Implicit Surfaces"
  choose(kCmdDocumentationLocalHTMLDocumentation);
  choose(kCmdDocumentationAboutThisObject);
  // The third address shows that this object has a text of its own: the file is not named after
  // TheCurrentObjectName.
  EXPECT_EQ(gOpenedURIs, (std::vector<std::string>{FileURI(docs / "ExplicitVersusImplicit.pdf"),
                                                   FileURI(docs / "Quillet_Doc.html"),
                                                   FileURI(docs / "ImplicitAlgebraic.pdf")}));
  EXPECT_TRUE(gTold.empty());

  // An object without a text of its own, and no file under its name either.
  gOpenedURIs.clear();
  TheSurfaceKind = 0;
  TheSurface = 1524;
  TheCurrentObjectName = "No Such Text";
  Update();
  choose(kCmdDocumentationAboutThisObject);
  // The file name is now built from the object's name. One attempt is recorded, the opener returns
  // -43, and that failure leads to the single message checked next.
  EXPECT_EQ(gOpenedURIs, std::vector<std::string>{FileURI(docs / "No Such Text.pdf")});
  EXPECT_EQ(gTold, std::vector<std::string>{"Text not yet written"});

  // The hooks and the path are program-wide, so they are reset before the scratch directory goes;
  // otherwise later tests would still use these recorders and a path into a deleted folder.
  SetDesktopOpenerProc(nullptr);
  SetTellUserSink(nullptr);
  MyAppPath = savedAppPath;
  fs::remove_all(root);
}

}  // namespace
