// The program's menu bar in a real window, for the shell's menu tests.
#include "MenuTestSupport.h"

#include "support/GuiFixture.h"

namespace menutest {

GtkWidget* EnsureMenuBarInWindow() {
  if (gMenuBar.mbrMenuBarRef == nullptr) {
    EXPECT_EQ(XSetupMenuBar(), 0);
    EXPECT_EQ(XSetupDefaultMenus(""), 0);
  }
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

GtkWidget* ItemWidget(int32_t cmdID) {
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  if (!MBMenuBarLookUpCmdID(gMenuBar, cmdID, menu, item) || item == nullptr) return nullptr;
  return item->miItemRef;
}

std::string WidgetLabel(GtkWidget* item) {
  if (GTK_IS_SEPARATOR_MENU_ITEM(item)) return "-";
  const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
  return label != nullptr ? label : "";
}

std::vector<std::string> ShellLabels(GtkWidget* shell) {
  std::vector<std::string> out;
  GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
  for (GList* l = children; l != nullptr; l = l->next) out.push_back(WidgetLabel(GTK_WIDGET(l->data)));
  g_list_free(children);
  return out;
}

}  // namespace menutest
