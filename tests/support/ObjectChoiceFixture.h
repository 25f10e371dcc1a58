// A fixture for tests that choose objects and items through the real menu
// bar and compare what follows: each look starts again from the start-up
// state on a virtual clock, an item is chosen as a click would choose it
// (with an Escape that stops a picture running until stopped at its first
// frame), and the object shown is saved through File > "Save Settings...".
#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "math/MyMenuCmds.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/SettingsThroughMenu.h"
#include "support/TestIsolation.h"
#include "support/VirtualTime.h"
#include "toolbox/Files.h"

namespace gui {

// No object or item asks for a file; one that does is answered with Cancel.
inline int32_t CancelFileChooser(FileChooserAction, const std::string&, const std::string&, std::string& path) {
  path.clear();
  return kMBUserCanceledErr;
}

class ObjectChoiceTest : public MenuChoiceTest {
 protected:
  void TearDown() override {
    clock_.reset();
    settings_.reset();
    SetFileChooserProc(nullptr);
    MenuChoiceTest::TearDown();
  }

  // The start-up state again (the fixture's reset), on a virtual clock that
  // starts at the same reading every time.
  void StartAfresh() {
    clock_.reset();
    ResetInputAndSeams();
    clock_.emplace(1000);
    SetFileChooserProc(CancelFileChooser);
    Messages().clear();
  }

  // An item chosen by its widget as a click would; Escape stops a picture
  // that runs until stopped after its first frame. Empty when chosen, else
  // why not.
  static std::string ChooseStopped(std::int32_t id) {
    GtkWidget* item = MenuItemWidget(id);
    if (item == nullptr) return "no item " + std::to_string(id);
    if (!gtk_widget_is_sensitive(item)) return "item " + std::to_string(id) + " greyed";
    QueueEscape();
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    PumpEvents();
    DropQueuedInput();
    return "";
  }

  // File > "Save Settings..." as a user saves the object shown: the file's
  // text, and what the save told the user.
  std::string SavedFile() {
    GtkWidget* item = MenuItemWidget(kCmdFileSaveSettings);
    if (item == nullptr || !gtk_widget_is_sensitive(item)) return "Save Settings... greyed";
    if (!settings_) settings_.emplace();
    std::error_code ignored;
    std::filesystem::remove(settings_->PathOf("object.stng"), ignored);
    const std::size_t told = Messages().size();
    std::string file = settings_->Save("object.stng");
    SetFileChooserProc(CancelFileChooser);
    for (std::size_t m = told; m < Messages().size(); ++m) file += "message: " + Messages()[m] + "\n";
    return file;
  }

  std::optional<VirtualTime> clock_;
  std::optional<SettingsThroughMenu> settings_;
};

}  // namespace gui
