// The running program for the state tests.
#include "StateTestSupport.h"

#include "support/MenuWidgets.h"

#include <algorithm>

#include "math/MyGlobals.h"
#include "shell/CategorySwitch.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/MenuLayer.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Windows.h"

namespace statetest {

namespace {

// Filled by RecordMessage while SetUp's sink is installed. It outlives each test, so SetUp has to
// empty it.
std::vector<std::string> gMessages;

void RecordMessage(const Str255& message) { gMessages.push_back(message.ToStdString()); }

}  // namespace

GtkWidget* ItemWidget(int32_t cmdID) { return gui::MenuItemWidget(cmdID); }

std::string WidgetLabel(GtkWidget* item) { return gui::MenuItemLabel(item); }

std::vector<std::string> ShellLabels(GtkWidget* shell) { return gui::MenuShellLabels(shell); }

std::vector<std::string> BarTitles() { return ShellLabels(gMenuBar.mbrMenuBarRef); }

GtkWidget* MenuShell(int32_t menuCmdID) {
  MenuPtr menu = nullptr;
  MenuItemPtr entry = nullptr;
  if (!MBMenuBarLookUpCmdID(gMenuBar, menuCmdID, menu, entry)) return nullptr;
  // A null entry means the id matched a main menu itself, so the menu's own shell is returned
  // instead of a submenu.
  return entry == nullptr ? menu->mrMainMenuRef : entry->miSubMenuRef;
}

bool Activate(int32_t cmdID) {
  GtkWidget* widget = ItemWidget(cmdID);
  if (widget == nullptr) return false;
  gtk_menu_item_activate(GTK_MENU_ITEM(widget));
  // Handles the events the command caused, so callers can check its effects at once.
  gui::PumpEvents();
  return true;
}

// The whole table is saved before the change. Every entry of the category gets the routine, and
// its other routines stay as they were.
ScopedActionChoices::ScopedActionChoices(int16_t category, void (*append)()) : saved_(ActionMenuRoutines()) {
  ActionMenuTable table = saved_;
  bool found = false;
  for (ActionCategoryRoutines& entry : table.Categories) {
    if (entry.Category != category) continue;
    entry.AppendChoices = append;
    found = true;
  }
  // A category without an entry gets one that holds only the append routine.
  if (!found) table.Categories.push_back({category, nullptr, nullptr, append, nullptr});
  ActionMenuRoutines() = table;
}

// Puts the whole table back, so overlapping objects must end in reverse order of creation.
ScopedActionChoices::~ScopedActionChoices() { ActionMenuRoutines() = saved_; }

bool IsChecked(int32_t cmdID) {
  GtkWidget* widget = ItemWidget(cmdID);
  // An absent item or one without a check mark counts as unchecked.
  return widget != nullptr && GTK_IS_CHECK_MENU_ITEM(widget) &&
         gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(widget));
}

bool IsSensitive(int32_t cmdID) {
  GtkWidget* widget = ItemWidget(cmdID);
  if (widget == nullptr) {
    // A main menu: its title item in the bar.
    MenuPtr menu = nullptr;
    int32_t index = 0;
    if (!MBMenuBarGetMainMenuByCmdID(gMenuBar, cmdID, menu, index)) return false;
    widget = menu->mrMainMenuItemRef;
  }
  return widget != nullptr && GTK_WIDGET_IS_SENSITIVE(widget);
}

gui::Snapshot GraphicsPane() {
  gui::PumpEvents();
  // The menu bar lies over the top of the window's drawable.
  const int top = std::max<int>(GraphicsScreen.Top, gMenuBar.mbrMenuBarRef->allocation.height);
  // Starts below whichever reaches lower, pane top or menu bar: with a top of 0 and a bar 25 high,
  // rows 25 to Bottom are read.
  return gui::Grab(gui::GraphicsWindowDrawable(), GraphicsScreen.Left, top, GraphicsScreen.Right - GraphicsScreen.Left,
                   GraphicsScreen.Bottom - top);
}

void PaintMarkIntoGraphicsWindow() {
  SetGWorldOnScreenWorld();
  XGPort->XSetForeColor(RGBColor{65535, 0, 0});
  XGPort->XPaintRect(Rect{40, 20, 100, 80});
  gui::PumpEvents();
}

const std::vector<std::string>& Messages() { return gMessages; }

}  // namespace statetest

void ProgramStateTest::SetUp() {
  // A skip here bypasses the test body, but TearDown still runs, hence its own StartProgram check.
  if (!gui::EnsureGtk()) GTEST_SKIP() << gui::NoDisplayReason();
  ASSERT_TRUE(gui::StartProgram());
  statetest::gMessages.clear();
  SetTellUserSink(statetest::RecordMessage);
  gui::PumpEvents();
}

void ProgramStateTest::TearDown() {
  AnInputWindowShows = false;
  if (gui::StartProgram()) {
    DoCategoryMenu2(2403);
    gui::PumpEvents();
  }
  // Outside the check, so the sink is removed even when the program did not start. Messages from
  // the category switch above are still recorded.
  SetTellUserSink(nullptr);
}
