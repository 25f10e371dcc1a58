// One full menu refresh after a command: every item of the whole menu bar is
// enabled or disabled and checked or unchecked by its command id, as the menu
// update does after each command. Measured with the menu bar's command-id
// index against the same refresh finding each item by a depth-first walk of
// the menus (the look-up without an index), and, as the common case, a
// refresh in which nothing changes. Goal: a full refresh under 2 ms.
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "math/MyMenuCmds.h"
#include "shell/MenuLayer.h"

namespace {

std::vector<int32_t> gItemIDs;

// The object menus are filled by later work; to refresh a bar of the finished
// size, the Surfaces menu gets a stand-in of about the Surfaces menu's size:
// 40 items and 10 submenus of 12 items each.
void AddObjectMenuStandIn() {
  int32_t id = 8001;
  for (int i = 0; i < 40; ++i, ++id) XAppendSimpleMenuItem(kCmdSurfacesMenu, "Stand-in object", kEnable, id);
  for (int s = 0; s < 10; ++s) {
    const int32_t sub = id++;
    XAppendSubMenu(kCmdSurfacesMenu, "Stand-in family", kEnable, kNoCheckMark, sub);
    for (int i = 0; i < 12; ++i, ++id) XAppendSimpleMenuItem(sub, "Stand-in object", kEnable, id);
  }
}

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
  AddObjectMenuStandIn();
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

// The common case: the state did not change, nothing reaches the widgets
// except the check marks, which are always set.
void BM_RefreshUnchanged(benchmark::State& state) {
  BuildBar();
  for (auto _ : state)
    for (int32_t id : gItemIDs) {
      XSetMenuEnable(id, true);
      XCheckMenuItem(id, false);
    }
}
BENCHMARK(BM_RefreshUnchanged)->Unit(benchmark::kMillisecond);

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
  if (t.count("BM_RefreshIndexed") && t.count("BM_RefreshByWalk") && t.count("BM_RefreshUnchanged"))
    std::printf(
        "full refresh of %zu items: by command-id index %.3f ms (nothing changed: %.3f ms), "
        "by depth-first walk %.3f ms, walk / index %.1f (goal < 2 ms)\n",
        gItemIDs.size(), t.at("BM_RefreshIndexed"), t.at("BM_RefreshUnchanged"), t.at("BM_RefreshByWalk"),
        t.at("BM_RefreshByWalk") / t.at("BM_RefreshIndexed"));
  benchmark::Shutdown();
  return 0;
}
