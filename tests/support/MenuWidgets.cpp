// Menu items of the program's menu bar as GTK+ widgets.
#include "support/MenuWidgets.h"

#include <algorithm>
#include <functional>

#include "math/MyGlobalsView.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuLayer.h"
#include "toolbox/DifferenceTree.h"
#include "toolbox/MenuBar.h"
#include "toolbox/Windows.h"

namespace gui {

// Null both when the bar has no such command and when the lookup yields no item, so callers need a
// single check.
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
  // A separator gives "-" and an item without a label gives an empty string, so positions in the
  // result match positions in the shell.
  for (GList* l = children; l != nullptr; l = l->next) out.push_back(MenuItemLabel(GTK_WIDGET(l->data)));
  // Frees only the list; the child widgets still belong to the container.
  g_list_free(children);
  return out;
}

BarCommandIDs WalkBarCommandIDs() {
  BarCommandIDs ids;
  auto note = [&](std::int32_t id, const std::string& where) {
    if (id == 0) return;
    // emplace leaves an existing entry alone, so a repeated ID is reported against the first place
    // it was seen: ID 7 at "A > B" and later at "C > D" gives "7: A > B and C > D". An ID of 0 is
    // passed over and may repeat.
    auto [it, fresh] = ids.seen.emplace(id, where);
    if (!fresh) ids.duplicates.push_back(std::to_string(id) + ": " + it->second + " and " + where);
  };
  // A std::function rather than auto, because the lambda has to call itself for submenus.
  std::function<void(MenuItemsPtr, const std::string&)> walk = [&](MenuItemsPtr items, const std::string& path) {
    DiffTreeIterate(*items, [&](std::int32_t, void* e) {
      auto* item = static_cast<MenuItemPtr>(e);
      const std::string here = path + " > " + item->miName.ToUTF8();
      note(item->miCmdID, here);
      if (item->miIsSubMenuFlag) walk(&item->miSubItems, here);
    });
  };
  DiffTreeIterate(gMenuBar.mbrMenus, [&](std::int32_t, void* e) {
    auto* menu = static_cast<MenuPtr>(e);
    note(menu->mrMainCmdID, menu->mrMenuTitle.ToUTF8());
    walk(&menu->mrMainItems, menu->mrMenuTitle.ToUTF8());
  });
  return ids;
}

std::vector<BarEntry> WalkBar() {
  std::vector<BarEntry> entries;
  // open tells whether every menu above these items is sensitive. An entry keeps its own
  // sensitivity apart from open && sensitive, so an enabled item under a greyed menu is recorded
  // as sensitive but not as open.
  std::function<void(MenuItemsPtr, const std::string&, bool)> walk = [&](MenuItemsPtr items,
                                                                         const std::string& path, bool open) {
    DiffTreeIterate(*items, [&](std::int32_t, void* e) {
      auto* item = static_cast<MenuItemPtr>(e);
      const std::string here = path + " > " + item->miName.ToUTF8();
      const bool sensitive = GTK_WIDGET_SENSITIVE(item->miItemRef);
      const bool checked = GTK_IS_CHECK_MENU_ITEM(item->miItemRef) &&
                           gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item->miItemRef));
      // An item without a command ID gets no entry, but its submenu is still walked, with the
      // item's name in the path.
      if (item->miCmdID != 0)
        entries.push_back({item->miCmdID, here, sensitive, open && sensitive, item->miIsSubMenuFlag, checked});
      if (item->miIsSubMenuFlag) walk(&item->miSubItems, here, open && sensitive);
    });
  };
  DiffTreeIterate(gMenuBar.mbrMenus, [&](std::int32_t, void* e) {
    auto* menu = static_cast<MenuPtr>(e);
    const std::string title = menu->mrMenuTitle.ToUTF8();
    const bool sensitive = GTK_WIDGET_SENSITIVE(menu->mrMainMenuItemRef);
    entries.push_back({menu->mrMainCmdID, title, sensitive, sensitive, true});
    walk(&menu->mrMainItems, title, sensitive);
  });
  return entries;
}

// Sets each entry's own sensitivity, not the one combined with its parents. With the combined
// value, items under a greyed menu would be greyed themselves and stay so once that menu was
// enabled.
void RestoreEnabling(const std::vector<BarEntry>& entries) {
  for (const BarEntry& entry : entries) XSetMenuEnable(entry.cmdID, entry.sensitive);
  PumpEvents();
}

std::vector<std::string> WalkedBarLines() {
  std::vector<std::string> lines;
  for (const BarEntry& e : WalkBar())
    lines.push_back(e.path + (e.sensitive ? "" : " [greyed]") + (e.checked ? " [checked]" : ""));
  return lines;
}

// Empty when both lists are equal. At most four lines found only in before are printed, and at
// most eight lines altogether: one before-only line leaves room for seven from after.
std::string BarDifferences(const std::vector<std::string>& before, const std::vector<std::string>& after,
                           const std::string& beforeName, const std::string& afterName) {
  std::string d;
  int shown = 0;
  for (const std::string& l : before)
    if (std::find(after.begin(), after.end(), l) == after.end() && shown++ < 4)
      d += "\n  " + beforeName + " only: " + l;
  for (const std::string& l : after)
    if (std::find(before.begin(), before.end(), l) == before.end() && shown++ < 8)
      d += "\n  " + afterName + " only: " + l;
  if (shown == 0 && before != after) d += "\n  the same lines in another order";
  return d;
}

}  // namespace gui

void MenuChoiceTest::SetUp() {
  ProgramTest::SetUp();
  // A skip in the base SetUp returns only from that function, so it has to be checked here before
  // going on.
  if (IsSkipped()) return;
  // The list outlives each test, so messages of an earlier one are dropped before the sink starts
  // collecting.
  Messages().clear();
  SetTellUserSink([](const Str255& m) { Messages().emplace_back(m.View()); });
}

// GoogleTest runs this after a skipped SetUp too, when no sink was set here.
void MenuChoiceTest::TearDown() { SetTellUserSink(nullptr); }

// The function's static list can be reached from the sink, a lambda that captures nothing and so
// has no test object to write to.
std::vector<std::string>& MenuChoiceTest::Messages() {
  static std::vector<std::string> messages;
  return messages;
}

// Checking the label first catches a command ID that now belongs to another item. A failed ASSERT
// leaves only this function, so the calling test goes on unless it checks for the failure itself.
void MenuChoiceTest::Choose(std::int32_t cmdID, const std::string& label) {
  GtkWidget* item = gui::MenuItemWidget(cmdID);
  ASSERT_NE(item, nullptr) << cmdID;
  ASSERT_EQ(gui::MenuItemLabel(item), label);
  gtk_menu_item_activate(GTK_MENU_ITEM(item));
  gui::PumpEvents();
}

// The strip's height is added to the top and taken off the height, so the bottom edge is the same
// as in WindowPane.
gui::Snapshot MenuChoiceTest::PaneBelowMenuStrip() {
  constexpr int kStrip = 32;
  return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip, ScreenWidth,
                   ScreenHeight - kStrip);
}

gui::Snapshot MenuChoiceTest::WindowPane() {
  return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
}

// Starts at row 0 where WindowPane starts at poGOffsY; both ask for the same size, so equal
// coordinates in the two snapshots name the same place in the pane.
gui::Snapshot MenuChoiceTest::BufferPane() {
  return gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
}

long MenuChoiceTest::CountDiffering(const gui::Snapshot& a, const gui::Snapshot& b) {
  return a.CountDifferingFrom(b);
}

namespace gui {

// Takes the first match in GTK+'s list; a type derived from the one asked for matches too. Windows
// that exist but are not mapped are passed over. The caller gets no reference of its own to the
// widget.
GtkWidget* MappedToplevelOfType(GType type) {
  GtkWidget* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* l = windows; l != nullptr && found == nullptr; l = l->next) {
    if (G_TYPE_CHECK_INSTANCE_TYPE(l->data, type) && GTK_WIDGET_MAPPED(GTK_WIDGET(l->data))) found = GTK_WIDGET(l->data);
  }
  g_list_free(windows);
  return found;
}

}  // namespace gui
