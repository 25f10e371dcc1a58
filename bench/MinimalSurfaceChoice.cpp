// Choosing a minimal surface to its finished picture, as the Minimal Surfaces
// submenu does it in the started program: the object defaults, the complex
// grids, the integration of the grid, the snapping of its special points, the
// centring and the painted drawing of every tile, for "Costa" (4 tiles) and
// "Neovius" (48 tiles). The drawing pause the defaults set is put to 0 before
// the drawing. Baselines, in the same run: the grid integration of the same
// surface alone (the datum's walk over the grid, no drawing), and one painting
// of the finished grid (the same picture drawn again from the valid grid).
// Goals: Costa under 100 ms and Neovius under 500 ms, and each within 3 x its
// integration plus one painting. Every benchmark runs three times; the
// figures printed at the end are the fastest of each.
// Last, one painting of "Neovius" at the largest grid (241 x 241 nodes of 48
// tiles, 2.79 million tile points), once with the painter's tile-point store
// sized to the surface, as the program paints it, and once with the store
// held to 2^20 points, where the painter loads each node's orbit again at
// every patch corner (the store's size before it was sized to the surface).
// Goal: the kept store about half the time of the held one.
#include "BenchShell.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cstdio>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "render/ObjectDispatcher.h"
#include "render/PainterSort.h"
#include "render/SurfaceGrid.h"
#include "shell/CategorySwitch.h"
#include "shell/ObjectDefaults.h"
#include "toolbox/Str255.h"

namespace {

// What the menu handler does, with the pause set to 0 once the defaults set it.
void ChooseAndDraw(int id, const Str255& name) {
  SetDefaults2(id, name);
  DrawingMicrosecondDelay = 0;
  if (!SetMemoryForComplexGrids()) return;
  DrawSelectedObject();
  gdk_flush();
}

void Choice(benchmark::State& state, int id, const Str255& name) {
  for (auto _ : state) ChooseAndDraw(id, name);
  if (!MySurfaceIsValid) state.SkipWithError("the surface was not built");
  state.counters["tiles"] = NumberOfTiles;
  state.counters["nu"] = UResolution;
  state.counters["nv"] = VResolution;
}

void IntegrationAlone(benchmark::State& state, int id, const Str255& name) {
  ChooseAndDraw(id, name);
  for (auto _ : state) {
    MyWeierstrassDatum->DrawUAndVCurves(ComplexVectorOrigin, 3, false);
    benchmark::DoNotOptimize((*MyComplex3DGrid)(UResolution, VResolution));
  }
}

// One painting of the grid the choice built: the object drawn again while its
// grid stays valid.
void PaintingAlone(benchmark::State& state, int id, const Str255& name) {
  ChooseAndDraw(id, name);
  for (auto _ : state) {
    DrawSelectedObject();
    gdk_flush();
  }
  if (!MySurfaceIsValid) state.SkipWithError("the surface was not built");
}

// Keeps the fastest of each benchmark's repetitions, the one least disturbed
// by other work on a shared machine.
class FastestTimesReporter : public bench::TimesReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      const std::string name = r.run_name.function_name;
      const double t = r.GetAdjustedRealTime();
      auto it = Times.find(name);
      if (it == Times.end() || t < it->second) Times[name] = t;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

// Prints the choice against integration plus one painting.
void PrintAgainstSum(const bench::TimesReporter& rep, const char* what, const std::string& prefix) {
  auto get = [&](const std::string& n) {
    auto it = rep.Times.find(n);
    return it == rep.Times.end() ? -1.0 : it->second;
  };
  const double choice = get(prefix + "ChoiceToPicture"), integration = get(prefix + "IntegrationAlone"),
               painting = get(prefix + "PaintingAlone");
  if (choice < 0 || integration < 0 || painting < 0) return;
  const double base = integration + painting;
  std::printf("%s, choice to picture: %.3f ms, integration %.3f ms + one painting %.3f ms = %.3f ms, ratio %.2f "
              "(goal: within 3 x: %s)\n",
              what, choice, integration, painting, base, choice / base, choice <= 3 * base ? "met" : "NOT met");
}

void BM_CostaChoiceToPicture(benchmark::State& state) { Choice(state, Costa, "Costa"); }
void BM_CostaIntegrationAlone(benchmark::State& state) { IntegrationAlone(state, Costa, "Costa"); }
void BM_CostaPaintingAlone(benchmark::State& state) { PaintingAlone(state, Costa, "Costa"); }
void BM_NeoviusChoiceToPicture(benchmark::State& state) { Choice(state, Neovius, "Neovius"); }
void BM_NeoviusIntegrationAlone(benchmark::State& state) { IntegrationAlone(state, Neovius, "Neovius"); }
void BM_NeoviusPaintingAlone(benchmark::State& state) { PaintingAlone(state, Neovius, "Neovius"); }
BENCHMARK(BM_CostaChoiceToPicture)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_CostaIntegrationAlone)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_CostaPaintingAlone)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_NeoviusChoiceToPicture)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_NeoviusIntegrationAlone)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_NeoviusPaintingAlone)->Unit(benchmark::kMillisecond)->Repetitions(3);

// "Neovius" chosen and its grid made again at 241 x 241.
void NeoviusAtLargestGrid() {
  ChooseAndDraw(Neovius, "Neovius");
  UResolution = VResolution = MaxRes;
  MySurfaceIsValid = false;
  DrawSelectedObject();
  gdk_flush();
}

void PaintNeoviusAtLargestGrid(benchmark::State& state, std::int64_t storeLimit) {
  NeoviusAtLargestGrid();
  SetTilePointLimitForTesting(storeLimit);
  for (auto _ : state) {
    DrawSelectedObject();
    gdk_flush();
  }
  SetTilePointLimitForTesting(-1);
  if (!MySurfaceIsValid || UResolution != MaxRes) state.SkipWithError("the 241 x 241 grid was not built");
  state.counters["tiles"] = NumberOfTiles;
}

void BM_NeoviusLargestGridPainting(benchmark::State& state) { PaintNeoviusAtLargestGrid(state, -1); }
void BM_NeoviusLargestGridStoreOf2To20(benchmark::State& state) {
  PaintNeoviusAtLargestGrid(state, std::int64_t(1) << 20);
}
BENCHMARK(BM_NeoviusLargestGridPainting)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NeoviusLargestGridStoreOf2To20)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  // The Surfaces category, as its menu item sets it up.
  DoCategoryMenu2(kCmdCategorySurfaces);
  benchmark::Initialize(&argc, argv);
  FastestTimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bench::PrintRatio(reporter, "Costa, choice to picture", "ms", "BM_CostaChoiceToPicture", "BM_CostaIntegrationAlone",
                    "integration alone", "under 100 ms");
  bench::PrintRatio(reporter, "Neovius, choice to picture", "ms", "BM_NeoviusChoiceToPicture",
                    "BM_NeoviusIntegrationAlone", "integration alone", "under 500 ms");
  PrintAgainstSum(reporter, "Costa", "BM_Costa");
  PrintAgainstSum(reporter, "Neovius", "BM_Neovius");
  bench::PrintRatio(reporter, "Neovius at 241 x 241, one painting", "ms", "BM_NeoviusLargestGridPainting",
                    "BM_NeoviusLargestGridStoreOf2To20", "store of 2^20 points", "about half the time");
  std::printf("(the machine is shared with other builds and benchmarks; figures vary from run to run)\n");
  return 0;
}
