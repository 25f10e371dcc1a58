// One full menu refresh after a command. Measured three ways on the menu bar
// as start-up builds it (with the Surfaces menu, the largest object menu) and
// the Action menu's grid-spacing and surface-colouring submenus appended:
// - the program's own update after a command (XUpdateMenus), with the state
//   alternating between two surfaces so that check marks and texts change;
// - every item of the bar enabled or disabled and checked or unchecked by
//   command id through the bar's command-id index, every state flipping;
// - the same flipping refresh finding each item by a depth-first walk of the
//   menus (the look-up without an index), the baseline.
// Goal: a full refresh under 2 ms.
//
// The Action menu's rebuild, DoActionMenuUpdate2(1), on a test block of 60
// items and the two filled submenus appended through the four primitives,
// beside a plain GTK+ loop that destroys and appends the same widgets in a
// menu of its own. Goal: within 1.5 times the plain loop.
//
// The same for two real blocks with texts computed at the rebuild: the
// Polyhedra block of the cube (its standard truncation value and coloration
// label) and the Henon map's block (its period-search label), each beside a
// plain GTK+ loop that appends the same labels and separators.
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "dialogs/ActionMenu.h"
#include "math/MyMenuCmds.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/FractalMenus.h"
#include "shell/MenuLayer.h"
#include "shell/MenuState.h"
#include "shell/SurfacesMenu.h"

namespace {

std::vector<int32_t> gItemIDs;

void CollectItemIDs(MenuItemsPtr items) {
  DiffTreeIterate(*items, [](int32_t, void* e) {
    auto* item = static_cast<MenuItemPtr>(e);
    gItemIDs.push_back(item->miCmdID);
    if (item->miIsSubMenuFlag) CollectItemIDs(&item->miSubItems);
  });
}

// The test block of the Action menu: 60 items (every tenth a separator, every
// seventh with a key equivalent), then the two submenus, filled.
constexpr int kBlockItems = 60;

void AppendTestBlock() {
  for (int k = 0; k < kBlockItems; ++k) {
    if (k % 10 == 9)
      ActionMenuUpdate::AppendLine();
    else if (k % 7 == 3)
      ActionMenuUpdate::AppendWithKeyEq(7101 + k, "Keyed Test Action", static_cast<char>('A' + k % 26), 0);
    else
      ActionMenuUpdate::Append(7101 + k, "Test Action");
  }
}

void AppendTestSubmenus() {
  if (ActionMenuUpdate::AppendSubmenu(kCmdActionGridSpacing, "Grid Spacing") == 0)
    XAddGridSpacingSubItems(kCmdActionGridSpacing);
  if (ActionMenuUpdate::AppendSubmenu(kCmdActionSurfaceColoration, "Surface Coloration") == 0)
    XAddSurfaceColorationSubItems(kCmdActionSurfaceColoration);
}

// The surfaces' Action passes append the test block and the submenus, so that
// every update after a command rebuilds them.
void InstallTestBlock() {
  ActionMenuTable table = DefaultActionMenuRoutines();
  for (ActionCategoryRoutines& entry : table.Categories) {
    if (entry.Category != SurfaceCategory) continue;
    entry.AppendSpecialActions = AppendTestBlock;
    entry.AppendChoices = AppendTestSubmenus;
  }
  ActionMenuRoutines() = table;
}

void BuildBar() {
  static bool built = false;
  if (built) return;
  built = true;
  XSetupMenuBar();
  XSetupDefaultMenus("");
  InstallTestBlock();
  TheCategory = SurfaceCategory;
  TheOriginalCategory = SurfaceCategory;
  AnObjectExists = true;
  DoActionMenuUpdate2(1);
  DiffTreeIterate(gMenuBar.mbrMenus, [](int32_t, void* e) { CollectItemIDs(&static_cast<MenuPtr>(e)->mrMainItems); });
}

// The item with the id found by walking the menus in bar order, depth first.
MenuItemPtr WalkFind(int32_t id) {
  MenuItemPtr found = nullptr;
  std::function<bool(MenuItemsPtr)> walk = [&](MenuItemsPtr items) {
    bool stop = false;
    DiffTreeIterateUntil(*items, [&](int32_t, void* e, bool& s) {
      auto* item = static_cast<MenuItemPtr>(e);
      if (item->miCmdID == id) found = item;
      else if (item->miIsSubMenuFlag) walk(&item->miSubItems);
      s = found != nullptr;
    }, stop);
    return found != nullptr;
  };
  bool stop = false;
  DiffTreeIterateUntil(gMenuBar.mbrMenus, [&](int32_t, void* e, bool& s) {
    s = walk(&static_cast<MenuPtr>(e)->mrMainItems);
  }, stop);
  return found;
}

// The program's update after a command: a surface of the Surfaces category
// is current, and the command alternates between two of them and toggles the
// axes, so that check marks and the View menu's text change each time.
void BM_UpdateMenusAfterACommand(benchmark::State& state) {
  BuildBar();
  TheCategory = SurfaceCategory;
  TheOriginalCategory = SurfaceCategory;
  AnObjectExists = true;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    TheSurface = flip ? 1514 : 1515;
    VisibleAxes = flip;
    XUpdateMenus(false);
  }
  state.counters["items"] = static_cast<double>(gItemIDs.size());
}
BENCHMARK(BM_UpdateMenusAfterACommand)->Unit(benchmark::kMillisecond);

// Every enable and every check mark flips at each refresh: the most work a
// refresh can do.
void BM_RefreshIndexed(benchmark::State& state) {
  BuildBar();
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    for (int32_t id : gItemIDs) {
      XSetMenuEnable(id, flip);
      XCheckMenuItem(id, !flip);
    }
  }
  state.counters["items"] = static_cast<double>(gItemIDs.size());
}
BENCHMARK(BM_RefreshIndexed)->Unit(benchmark::kMillisecond);

void BM_RefreshByWalk(benchmark::State& state) {
  BuildBar();
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    for (int32_t id : gItemIDs) {
      MenuItemPtr item = WalkFind(id);
      if (item == nullptr) continue;
      MBMenuItemEnable(*item, flip);
      if (!item->miIsSubMenuFlag) MBMenuItemCheck(*item, !flip);
    }
  }
  state.counters["items"] = static_cast<double>(gItemIDs.size());
}
BENCHMARK(BM_RefreshByWalk)->Unit(benchmark::kMillisecond);

// The Action menu's rebuild through the program's primitives.
void BM_ActionMenuRebuild(benchmark::State& state) {
  BuildBar();
  TheCategory = SurfaceCategory;
  TheOriginalCategory = SurfaceCategory;
  AnObjectExists = true;
  for (auto _ : state) DoActionMenuUpdate2(1);
  state.counters["items"] = static_cast<double>(XCountMenuItems(kCmdActionMenu));
}
BENCHMARK(BM_ActionMenuRebuild)->Unit(benchmark::kMicrosecond);

// The same widgets destroyed and appended by plain GTK+ calls: check items
// (with an accelerator where the block has a key), separators, and two
// submenus of 8 and 20 check items.
GtkWidget* gPlainMenu = nullptr;
GtkAccelGroup* gPlainAccels = nullptr;

void PlainAppend(GtkWidget* menu, const char* label) {
  GtkWidget* item = gtk_check_menu_item_new_with_label(label);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
  gtk_widget_show(item);
}

void PlainRebuild() {
  GList* children = gtk_container_get_children(GTK_CONTAINER(gPlainMenu));
  int k = 0;
  for (GList* c = children; c != nullptr; c = c->next, ++k)
    if (k >= 2) gtk_widget_destroy(GTK_WIDGET(c->data));
  g_list_free(children);
  for (int i = 0; i < kBlockItems; ++i) {
    if (i % 10 == 9) {
      GtkWidget* line = gtk_separator_menu_item_new();
      gtk_menu_shell_append(GTK_MENU_SHELL(gPlainMenu), line);
      gtk_widget_show(line);
    } else if (i % 7 == 3) {
      GtkWidget* item = gtk_check_menu_item_new_with_label("Keyed Test Action");
      gtk_widget_add_accelerator(item, "activate", gPlainAccels, 'A' + i % 26, GDK_CONTROL_MASK, GTK_ACCEL_VISIBLE);
      gtk_menu_shell_append(GTK_MENU_SHELL(gPlainMenu), item);
      gtk_widget_show(item);
    } else {
      PlainAppend(gPlainMenu, "Test Action");
    }
  }
  for (int size : {8, 20}) {
    GtkWidget* title = gtk_menu_item_new_with_label(size == 8 ? "Grid Spacing" : "Surface Coloration");
    GtkWidget* sub = gtk_menu_new();
    for (int i = 0; i < size; ++i) PlainAppend(sub, "Sub Item");
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(title), sub);
    gtk_menu_shell_append(GTK_MENU_SHELL(gPlainMenu), title);
    gtk_widget_show(title);
  }
}

void BM_ActionMenuPlainGtk(benchmark::State& state) {
  if (gPlainMenu == nullptr) {
    gPlainAccels = gtk_accel_group_new();
    gPlainMenu = gtk_menu_new();
    g_object_ref_sink(gPlainMenu);
    PlainAppend(gPlainMenu, "Create");
    GtkWidget* line = gtk_separator_menu_item_new();
    gtk_menu_shell_append(GTK_MENU_SHELL(gPlainMenu), line);
    gtk_widget_show(line);
  }
  for (auto _ : state) PlainRebuild();
}
BENCHMARK(BM_ActionMenuPlainGtk)->Unit(benchmark::kMicrosecond);

// The labels of the Action menu's appended block as the rebuild made it; an
// empty label for a separator.
std::vector<std::string> AppendedLabels() {
  std::vector<std::string> labels;
  bool after = false;
  XIterateMenuItems(kCmdActionMenu, [&](MenuItemPtr item) -> OSErr {
    if (after) labels.emplace_back(item->miCmdID == 0 ? std::string() : std::string(item->miName.View()));
    if (item->miCmdID == kCmdActionLine1) after = true;
    return 0;
  });
  return labels;
}

void ChoosePolyhedraBlock() {
  TheCategory = TheOriginalCategory = PolyhedraCategory;
  ThePolyhedronName = AHexahedron;
  DisplayStyle = WireframeStyle;
  KPolyhedronIsMenuChosen = true;
  AnObjectExists = true;
}

void ChooseHenonBlock() {
  TheCategory = TheOriginalCategory = FractalCategory;
  TheFractal = kCmdFractalsHenonMap;
  II = 12;
  AnObjectExists = true;
}

std::map<std::string, size_t> gBlockSizes;

void RebuildBench(benchmark::State& state, void (*choose)(), const char* name) {
  BuildBar();
  choose();
  for (auto _ : state) DoActionMenuUpdate2(1);
  gBlockSizes[name] = AppendedLabels().size();
  state.counters["items"] = static_cast<double>(gBlockSizes[name]);
}

void PlainBench(benchmark::State& state, void (*choose)()) {
  BuildBar();
  choose();
  DoActionMenuUpdate2(1);
  const std::vector<std::string> labels = AppendedLabels();
  GtkWidget* menu = gtk_menu_new();
  g_object_ref_sink(menu);
  for (auto _ : state) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* c = children; c != nullptr; c = c->next) gtk_widget_destroy(GTK_WIDGET(c->data));
    g_list_free(children);
    for (const std::string& label : labels) {
      GtkWidget* item = label.empty() ? gtk_separator_menu_item_new() : gtk_check_menu_item_new_with_label(label.c_str());
      gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
      gtk_widget_show(item);
    }
  }
  g_object_unref(menu);
}

void BM_PolyhedraBlockRebuild(benchmark::State& state) { RebuildBench(state, ChoosePolyhedraBlock, "polyhedra"); }
BENCHMARK(BM_PolyhedraBlockRebuild)->Unit(benchmark::kMicrosecond);
void BM_PolyhedraBlockPlainGtk(benchmark::State& state) { PlainBench(state, ChoosePolyhedraBlock); }
BENCHMARK(BM_PolyhedraBlockPlainGtk)->Unit(benchmark::kMicrosecond);
void BM_HenonBlockRebuild(benchmark::State& state) { RebuildBench(state, ChooseHenonBlock, "henon"); }
BENCHMARK(BM_HenonBlockRebuild)->Unit(benchmark::kMicrosecond);
void BM_HenonBlockPlainGtk(benchmark::State& state) { PlainBench(state, ChooseHenonBlock); }
BENCHMARK(BM_HenonBlockPlainGtk)->Unit(benchmark::kMicrosecond);

using TimesReporter = bench::TimesReporter;

}  // namespace

int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "no X display: run under xvfb-run\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& t = reporter.Times;
  if (t.count("BM_UpdateMenusAfterACommand") && t.count("BM_RefreshIndexed") && t.count("BM_RefreshByWalk"))
    std::printf(
        "full refresh of %zu items: program's update after a command %.3f ms; every state flipping: "
        "by command-id index %.3f ms, by depth-first walk (baseline) %.3f ms, walk / index %.1f (goal < 2 ms)\n",
        gItemIDs.size(), t.at("BM_UpdateMenusAfterACommand"), t.at("BM_RefreshIndexed"), t.at("BM_RefreshByWalk"),
        t.at("BM_RefreshByWalk") / t.at("BM_RefreshIndexed"));
  if (t.count("BM_ActionMenuRebuild") && t.count("BM_ActionMenuPlainGtk"))
    std::printf(
        "Action menu rebuild of %d items and two filled submenus: DoActionMenuUpdate2(1) %.1f us; plain GTK+ "
        "destroy and append (baseline) %.1f us; ratio %.2f (goal <= 1.5)\n",
        kBlockItems, t.at("BM_ActionMenuRebuild"), t.at("BM_ActionMenuPlainGtk"),
        t.at("BM_ActionMenuRebuild") / t.at("BM_ActionMenuPlainGtk"));
  for (const auto& [name, rebuild, plain] :
       {std::tuple{"polyhedra", "BM_PolyhedraBlockRebuild", "BM_PolyhedraBlockPlainGtk"},
        std::tuple{"henon", "BM_HenonBlockRebuild", "BM_HenonBlockPlainGtk"}})
    if (t.count(rebuild) && t.count(plain))
      std::printf(
          "Action menu rebuild of the %s block (%zu items, computed label): DoActionMenuUpdate2(1) %.1f us; plain "
          "GTK+ destroy and append (baseline) %.1f us; ratio %.2f (goal <= 1.5)\n",
          name, gBlockSizes[name], t.at(rebuild), t.at(plain), t.at(rebuild) / t.at(plain));
  benchmark::Shutdown();
  return 0;
}
