// Every menu item a user can choose right after start-up, before any object
// is chosen, chosen through its GTK+ widget from the start-up state as the
// program's start-up leaves its menus: none tells the user of a programming
// error, none shows the same message again and again (once per film frame),
// and none leaves the print of a message box in the pane.
#include <gtk/gtk.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyMenuCmds.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/TestIsolation.h"
#include "toolbox/ColorModel.h"
#include "toolbox/Files.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

int32_t CancelFileChooser(FileChooserAction, const std::string&, const std::string&, std::string& path) {
  path.clear();
  return kMBUserCanceledErr;
}
int32_t OpenNothing(const std::string&) { return 0; }
bool CancelColour(const std::string&, const RGBColor& start, RGBColor& chosen) {
  chosen = start;
  return false;
}

// The messages of the item being chosen, each shown in a real message box
// over the graphics window that is taken down again at once, as when the
// user answers it with Return: the box leaves on the screen what a box
// leaves there. A message seen before makes the user press Escape, so that
// a run that shows a box at every frame ends.
std::vector<std::string> gMessages;
gui::Colour gBoxColour = 0;
void ShowBox(const Str255& message) {
  const std::string text(message.View());
  bool again = false;
  for (const std::string& seen : gMessages) again |= seen == text;
  gMessages.push_back(text);
  GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_DESTROY_WITH_PARENT, GTK_MESSAGE_INFO, GTK_BUTTONS_OK,
                                          "%s", message.ToUTF8().c_str());
  gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER);
  gtk_widget_show_now(box);
  gui::PumpEvents();
  gBoxColour = gui::ColourAt(GDK_DRAWABLE(box->window), 2, 2);
  gtk_widget_destroy(box);
  gdk_display_sync(gdk_display_get_default());
  if (again) gui::QueueEscape();
}

// A patient user: a run that goes on for three seconds is stopped with
// Escape (and again three seconds later). Time is virtual: every reading of
// the clock moves it on by a millisecond, every sleep by its length.
constexpr std::uint64_t kPatience = 3000000;
std::uint64_t gNow = 0, gNextEscape = 0;
void Pass(std::uint64_t microseconds) {
  gNow += microseconds;
  if (gNow < gNextEscape) return;
  gNextEscape = gNow + kPatience;
  gui::QueueEscape();
}
std::uint64_t Read() {
  Pass(1000);
  return gNow;
}
std::uint64_t Peek() { return gNow; }

struct Shard {
  const char* menus[6];
};

void PrintTo(const Shard& shard, std::ostream* os) { *os << shard.menus[0]; }

class StartupMenus : public MenuChoiceTest, public ::testing::WithParamInterface<Shard> {
 protected:
  void TearDown() override {
    SetFileChooserProc(nullptr);
    SetDesktopOpenerProc(nullptr);
    SetColorChooserProc(nullptr);
    MenuChoiceTest::TearDown();
  }

  // The start-up state again (the fixture's reset, and the menus' enabling
  // as start-up left it); then the item is chosen as a click would.
  static void ChooseFromStartup(const gui::BarEntry& entry) {
    gui::ResetInputAndSeams();
    SetFileChooserProc(CancelFileChooser);
    SetDesktopOpenerProc(OpenNothing);
    SetColorChooserProc(CancelColour);
    gui::RestoreEnabling(gui::StartupBar());
    gMessages.clear();
    SetTellUserSink(ShowBox);
    gNow = 0;
    gNextEscape = kPatience;
    SetMicrosecondClockForTesting(&Read);
    SetSleeperForTesting(&Pass);
    SetPollClockForTesting(&Peek);
    gtk_menu_item_activate(GTK_MENU_ITEM(gui::MenuItemWidget(entry.cmdID)));
    gui::PumpEvents();
    SetMicrosecondClockForTesting(nullptr);
    SetSleeperForTesting(nullptr);
    SetPollClockForTesting(nullptr);
    SetTellUserSink(nullptr);
  }
};

TEST_P(StartupMenus, NoItemTellsOfAProgrammingErrorOrLeavesABoxInThePane) {
  int chosen = 0;
  for (const gui::BarEntry& entry : gui::StartupBar()) {
    bool inShard = false;
    for (const char* menu : GetParam().menus)
      if (menu != nullptr) inShard |= entry.path.rfind(std::string(menu) + " > ", 0) == 0;
    // File > Exit ends the program.
    if (!inShard || !entry.reachable || entry.opensMenu || entry.cmdID == kCmdFileQuit) continue;
    SCOPED_TRACE(entry.path);
    ++chosen;
    gBoxColour = 0;
    ChooseFromStartup(entry);
    for (const std::string& message : gMessages)
      EXPECT_TRUE(message.find("Programming Error") == std::string::npos) << "the user is told: " << message;
    for (std::size_t i = 1; i < gMessages.size(); ++i)
      EXPECT_NE(gMessages[i], gMessages[i - 1]) << "the same box again: " << gMessages.size() << " boxes";
    if (gBoxColour != 0) {
      const gui::Snapshot pane = WindowPane();
      const long boxPixels = pane.CountDifferent(gBoxColour, {0, 0, pane.Width(), pane.Height()});
      EXPECT_GT(boxPixels, pane.Width() * pane.Height() - 2000) << "the pane keeps a box's print";
    }
  }
  EXPECT_GT(chosen, 0) << "no item of the shard's menus can be chosen at start-up";
}

INSTANTIATE_TEST_SUITE_P(Menus, StartupMenus,
                         ::testing::Values(Shard{{"File", "Edit", "Action", "Settings", "View", "Animate"}},
                                           Shard{{"Category"}}, Shard{{"Documentation"}}),
                         [](const ::testing::TestParamInfo<Shard>& info) { return std::string(info.param.menus[0]); });

// Before any object is chosen, the items that need one are greyed (and with
// them the View, Settings and Animate menus, whose items each act on the
// object shown); the first object chosen offers them.
class StartupMenuState : public MenuChoiceTest {};

TEST_F(StartupMenuState, ItemsThatNeedAnObjectAreGreyedUntilOneIsChosen) {
  const std::int32_t needObject[] = {kCmdViewUseFlatShading, kCmdViewCrossEyedStereoVision, kCmdAnimateMorph,
                                     kCmdAnimateCyclicMorph, kCmdFileSaveSettings};
  auto reachable = [](const std::vector<gui::BarEntry>& bar, std::int32_t cmdID) {
    for (const gui::BarEntry& entry : bar)
      if (entry.cmdID == cmdID) return entry.reachable;
    ADD_FAILURE() << cmdID << " is not in the bar";
    return false;
  };
  for (std::int32_t cmdID : needObject) EXPECT_FALSE(reachable(gui::StartupBar(), cmdID)) << cmdID;
  EXPECT_FALSE(reachable(gui::StartupBar(), kCmdViewAnaglyphStereoVision));
  for (std::int32_t menu : {kCmdViewMenu, kCmdSettingsMenu, kCmdAnimateMenu})
    EXPECT_FALSE(reachable(gui::StartupBar(), menu)) << menu;

  Choose(Torus, "Torus");
  const std::vector<gui::BarEntry> bar = gui::WalkBar();
  for (std::int32_t cmdID : needObject) EXPECT_TRUE(reachable(bar, cmdID)) << cmdID;
}

}  // namespace
