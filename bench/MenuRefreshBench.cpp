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
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "math/MyMenuCmds.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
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

void BuildBar() {
  static bool built = false;
  if (built) return;
  built = true;
  XSetupMenuBar();
  XSetupDefaultMenus("");
  XAppendSubMenu(kCmdActionMenu, "Grid Spacing", kEnable, kNoCheckMark, kCmdActionGridSpacing);
  XAddGridSpacingSubItems(kCmdActionGridSpacing);
  XAppendSubMenu(kCmdActionMenu, "Surface Coloration", kEnable, kNoCheckMark, kCmdActionSurfaceColoration);
  XAddSurfaceColorationSubItems(kCmdActionSurfaceColoration);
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
  benchmark::Shutdown();
  return 0;
}
