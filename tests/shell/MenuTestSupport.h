// Shared by the menu-layer and dispatch tests: the program's menu bar built
// once per test process and packed into a real top-level window.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "shell/MenuLayer.h"

namespace menutest {

// Builds the bar with its default menus (once) and packs it into a shown
// window unless it already has one; returns the window holding the bar.
GtkWidget* EnsureMenuBarInWindow();

// The widget of the item with the command id (nil when absent).
GtkWidget* ItemWidget(int32_t cmdID);

// Label of a menu item widget, "-" for a separator.
std::string WidgetLabel(GtkWidget* item);

// Labels of the children of a GtkMenuShell in screen order.
std::vector<std::string> ShellLabels(GtkWidget* shell);

// Whether the item with the command id is enabled, or carries a check mark;
// a missing item (or one without a check mark) fails the test and gives false.
bool Sensitive(int32_t cmdID);
bool Checked(int32_t cmdID);

}  // namespace menutest
