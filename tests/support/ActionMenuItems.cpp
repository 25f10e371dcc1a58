// The Action menu as the tests of its categories read it (ActionMenuItems.h).
#include "support/ActionMenuItems.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "math/MyMenuCmds.h"
#include "shell/MenuLayer.h"
#include "support/MenuWidgets.h"

namespace action_items {

// Reads the menu from two sides: AppendedIds walks the item records, while the label and state
// functions ask the GTK+ widget found for an id. A missing widget gives "<absent>" or false; the
// functions in present also record a test failure for it.
std::vector<std::int32_t> AppendedIds() {
  std::vector<std::int32_t> out;
  bool after = false;
  XIterateMenuItems(kCmdActionMenu, [&](MenuItemPtr item) -> OSErr {
    if (after) out.push_back(item->miCmdID);
    // Set after the push, so the separator itself is left out; without it in the menu the list
    // stays empty.
    if (item->miCmdID == kCmdActionLine1) after = true;
    return 0;
  });
  return out;
}

std::string Label(std::int32_t id) {
  GtkWidget* w = gui::MenuItemWidget(id);
  return w != nullptr ? gui::MenuItemLabel(w) : std::string("<absent>");
}

bool Checked(std::int32_t id) {
  GtkWidget* w = gui::MenuItemWidget(id);
  return w != nullptr && GTK_IS_CHECK_MENU_ITEM(w) && gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(w));
}

bool Enabled(std::int32_t id) {
  GtkWidget* w = gui::MenuItemWidget(id);
  return w != nullptr && gtk_widget_get_sensitive(w);
}

namespace present {

bool Checked(std::int32_t id) {
  EXPECT_NE(gui::MenuItemWidget(id), nullptr) << id;
  // The qualifier is needed: a plain Checked here would call this function again without end.
  return action_items::Checked(id);
}

bool Sensitive(std::int32_t id) {
  GtkWidget* w = gui::MenuItemWidget(id);
  EXPECT_NE(w, nullptr) << id;
  return w != nullptr && GTK_WIDGET_SENSITIVE(w);
}

}  // namespace present

}  // namespace action_items
