// Settings files through the real File menu (see SettingsThroughMenu.h).
#include "support/SettingsThroughMenu.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "math/MyMenuCmds.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Files.h"

namespace gui {

namespace {

// Chooser is a plain function with no object to read from, so the path reaches it through this
// variable, which Save and Open set before they activate the menu item.
std::string gChosen;
std::int32_t Chooser(FileChooserAction, const std::string&, const std::string&, std::string& path) {
  path = gChosen;
  return 0;
}

// A failed ASSERT returns from this helper only: the test is marked failed, the item is not
// activated, and Save or Open still runs on.
void Activate(std::int32_t id, const std::string& label) {
  GtkWidget* item = MenuItemWidget(id);
  ASSERT_NE(item, nullptr) << id;
  ASSERT_EQ(MenuItemLabel(item), label);
  gtk_menu_item_activate(GTK_MENU_ITEM(item));
  PumpEvents();
}

}  // namespace

SettingsThroughMenu::SettingsThroughMenu()
    : dir_(gui::FreshScratchDirectory("orlanvis-settings")) {}

SettingsThroughMenu::~SettingsThroughMenu() {
  SetFileChooserProc(nullptr);
  // With an error code, a failed removal is not thrown; an exception leaving the destructor would
  // end the whole test process.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string SettingsThroughMenu::Save(const std::string& name) {
  gChosen = PathOf(name).string();
  SetFileChooserProc(Chooser);
  Activate(kCmdFileSaveSettings, "Save Settings...");
  std::ifstream in(PathOf(name), std::ios::binary);
  std::stringstream text;
  // If the file did not open, this inserts nothing and only sets the fail bit of text, so str() is
  // empty.
  text << in.rdbuf();
  return text.str();
}

void SettingsThroughMenu::Open(const std::string& name) {
  gChosen = PathOf(name).string();
  SetFileChooserProc(Chooser);
  Activate(kCmdFileOpenSettings, "Open Settings...");
}

}  // namespace gui
