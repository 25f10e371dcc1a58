// The program's menu bar in a real window, for the shell's menu tests.
#include "MenuTestSupport.h"

#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace menutest {

GtkWidget* EnsureMenuBarInWindow() {
  // The bar is always the running program's, in the state its start-up
  // leaves (the test main puts the program back there before each test), so
  // that a menu test sees the same bar alone and after any other test.
  EXPECT_TRUE(gui::StartProgram());
  GtkWidget* bar = gMenuBar.mbrMenuBarRef;
  GtkWidget* top = gtk_widget_get_toplevel(bar);
  if (top == bar || !GTK_IS_WINDOW(top)) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 900, 300);
    XAddMenuBarToWindow(GTK_WINDOW(window));
    gtk_widget_show(window);
    top = window;
  }
  XDrawMenuBar();
  gui::PumpEvents();
  return top;
}

GtkWidget* ItemWidget(int32_t cmdID) { return gui::MenuItemWidget(cmdID); }

std::string WidgetLabel(GtkWidget* item) { return gui::MenuItemLabel(item); }

std::vector<std::string> ShellLabels(GtkWidget* shell) { return gui::MenuShellLabels(shell); }

bool Sensitive(int32_t cmdID) {
  GtkWidget* w = ItemWidget(cmdID);
  EXPECT_NE(w, nullptr) << cmdID;
  return w != nullptr && GTK_WIDGET_SENSITIVE(w);
}

bool Checked(int32_t cmdID) {
  GtkWidget* w = ItemWidget(cmdID);
  EXPECT_TRUE(w != nullptr && GTK_IS_CHECK_MENU_ITEM(w)) << cmdID;
  return w != nullptr && GTK_IS_CHECK_MENU_ITEM(w) && gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(w));
}

}  // namespace menutest
