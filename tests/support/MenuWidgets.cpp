// Menu items of the program's menu bar as GTK+ widgets.
#include "support/MenuWidgets.h"

#include "shell/MenuLayer.h"
#include "toolbox/MenuBar.h"
#include "toolbox/Windows.h"

namespace gui {

GtkWidget* MenuItemWidget(std::int32_t cmdID) {
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  if (!MBMenuBarLookUpCmdID(gMenuBar, cmdID, menu, item) || item == nullptr) return nullptr;
  return item->miItemRef;
}

std::string MenuItemLabel(GtkWidget* item) {
  if (GTK_IS_SEPARATOR_MENU_ITEM(item)) return "-";
  const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
  return label != nullptr ? label : "";
}

std::vector<std::string> MenuShellLabels(GtkWidget* shell) {
  std::vector<std::string> out;
  if (shell == nullptr) return out;
  GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
  for (GList* l = children; l != nullptr; l = l->next) out.push_back(MenuItemLabel(GTK_WIDGET(l->data)));
  g_list_free(children);
  return out;
}

}  // namespace gui

void MenuChoiceTest::SetUp() {
  ProgramTest::SetUp();
  if (IsSkipped()) return;
  Messages().clear();
  SetTellUserSink([](const Str255& m) { Messages().emplace_back(m.View()); });
}

void MenuChoiceTest::TearDown() { SetTellUserSink(nullptr); }

std::vector<std::string>& MenuChoiceTest::Messages() {
  static std::vector<std::string> messages;
  return messages;
}

void MenuChoiceTest::Choose(std::int32_t cmdID, const std::string& label) {
  GtkWidget* item = gui::MenuItemWidget(cmdID);
  ASSERT_NE(item, nullptr) << cmdID;
  ASSERT_EQ(gui::MenuItemLabel(item), label);
  gtk_menu_item_activate(GTK_MENU_ITEM(item));
  gui::PumpEvents();
}
