// The program's menu items as GTK+ widgets, for tests that drive the menus
// the way a user does: find an item by its command id, read labels.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/GuiFixture.h"

namespace gui {

// The widget of the menu item with the command id (nil when absent).
GtkWidget* MenuItemWidget(std::int32_t cmdID);
// Label of a menu item widget (UTF-8), "-" for a separator.
std::string MenuItemLabel(GtkWidget* item);
// Labels of the children of a menu shell, in screen order (empty for nil).
std::vector<std::string> MenuShellLabels(GtkWidget* shell);

// The first top-level window of the kind (GTK_TYPE_DIALOG,
// GTK_TYPE_FILE_CHOOSER_DIALOG, ...) mapped now, or nil.
GtkWidget* MappedToplevelOfType(GType type);

// The command ids carried by the menus and items of the program's bar, each
// with the path of its first carrier ("Menu > Item > Subitem"); every further
// carrier of an id is listed in `duplicates` as "id: first and second".
struct BarCommandIDs {
  std::map<std::int32_t, std::string> seen;
  std::vector<std::string> duplicates;
};
BarCommandIDs WalkBarCommandIDs();

// One menu or item of the program's bar as a user meets it.
struct BarEntry {
  std::int32_t cmdID = 0;
  std::string path;        // "Menu > Item > Subitem"
  bool sensitive = false;  // its own widget is enabled
  bool reachable = false;  // it and every menu and submenu entry above it are
  bool opensMenu = false;  // a menu title or a submenu entry
  bool checked = false;    // it carries a check mark
};
// Every menu and item of the bar that carries a command id, in screen order.
std::vector<BarEntry> WalkBar();
// Gives each menu and item of entries that is still in the bar the enabling
// it had when entries was taken.
void RestoreEnabling(const std::vector<BarEntry>& entries);

// The bar walked as lines a test compares: each menu and item's path, with
// " [greyed]" and " [checked]" where they apply.
std::vector<std::string> WalkedBarLines();
// How the walked bar `after` differs from `before`: the lines only in one of
// them (a few of each), each on a line of its own after two blanks and the
// name of its side ("<beforeName> only: ..."), or that both hold the same
// lines in another order; empty when they are the same.
std::string BarDifferences(const std::vector<std::string>& before, const std::vector<std::string>& after,
                           const std::string& beforeName, const std::string& afterName);

}  // namespace gui

// The running program driven through its menus: every message TellUser
// shows during a test is collected instead of opening a dialog, and Choose
// activates an item as a click would, after checking its label.
class MenuChoiceTest : public ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  static std::vector<std::string>& Messages();
  static void Choose(std::int32_t cmdID, const std::string& label);

  // The graphics pane of the window below the top strip the menu bar may
  // cover.
  static gui::Snapshot PaneBelowMenuStrip();
  // The whole graphics pane of the window and of the update buffer.
  static gui::Snapshot WindowPane();
  static gui::Snapshot BufferPane();
  static gui::Colour CornerColour(const gui::Snapshot& s) { return s.At(2, 2); }
  // Pixels that differ between two snapshots, over the area both cover.
  static long CountDiffering(const gui::Snapshot& a, const gui::Snapshot& b);
};
