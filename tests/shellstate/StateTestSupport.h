// Shared by the tests of the program state, the category switch, the object
// menus and the menu state: the running program (its own start-up, once per
// test process), its menu bar driven through the real GTK+ widgets, and the
// graphics pane read back as pixels.
//
// These tests change the program's state on purpose, so they run in a
// process of their own (this test binary), away from the start-up tests.
// Every test leaves the program in the Surfaces category with its menu.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/ActionMenu.h"
#include "support/GuiFixture.h"

namespace statetest {

// The widget of the menu item with the command id (nil when absent).
GtkWidget* ItemWidget(int32_t cmdID);
// Label of a menu item widget (UTF-8), "-" for a separator.
std::string WidgetLabel(GtkWidget* item);
// Labels of the children of a menu shell, in screen order.
std::vector<std::string> ShellLabels(GtkWidget* shell);
// The titles of the menu bar, left to right.
std::vector<std::string> BarTitles();
// The shell holding the items of a main menu or submenu (nil when absent).
GtkWidget* MenuShell(int32_t menuCmdID);
// Activates the item as a click would; false when there is no such item.
bool Activate(int32_t cmdID);
bool IsChecked(int32_t cmdID);
bool IsSensitive(int32_t cmdID);

// The graphics pane (GraphicsScreen) of the graphics window, read back.
gui::Snapshot GraphicsPane();
// Paints a red square into the graphics window, so a test can see it go.
void PaintMarkIntoGraphicsWindow();

// Messages that TellUser showed during the current test.
const std::vector<std::string>& Messages();

// For the life of the object the Action menu's rebuild appends, for one
// category, what the given routine appends (a submenu the finished category
// holds), so that the rebuild after every command keeps it.
class ScopedActionChoices {
 public:
  ScopedActionChoices(int16_t category, void (*append)());
  ~ScopedActionChoices();
  ScopedActionChoices(const ScopedActionChoices&) = delete;
  ScopedActionChoices& operator=(const ScopedActionChoices&) = delete;

 private:
  ActionMenuTable saved_;
};

}  // namespace statetest

class ProgramStateTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};
