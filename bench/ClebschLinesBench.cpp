// The 27 lines of the Clebsch cubic drawn with their hidden parts left out
// (DrawUnhiddenClebschLines, the real Point3DIsVisible, no pause between
// pieces) on the default Clebsch view chosen as the Implicit menu sets it,
// beside one full-resolution ray-traced pass of the same picture
// (IterateOverPixels without the lines), in the same run inside the
// program's own window. Goal: the lines under 10 % of the pass.
#include "BenchShell.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cstdio>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/ObjectDispatcher.h"
#include "render/RayTracer.h"
#include "surfaces/ClebschLines.h"
#include "surfaces/SurfaceMenus.h"

namespace {

void Sync() { gdk_display_sync(gdk_display_get_default()); }

void ChooseTheClebschCubic() {
  TheCategory = TheOriginalCategory = SurfaceCategory;
  WantsAnaglyphStereo = false;
  Str255 name;
  name.SetBytes("Clebsch Cubic");
  SetImplicitSurfaceDefaults(ClebschCubic_Implicit, name);
  WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
  ImplicitSurfaceRenderStyle = RayTraceRenderStyle;
  WantsToSee27Lines = false;
  DrawingMicrosecondDelay = 0;
  ClebschLinePointIsVisible = Point3DIsVisible;
  DrawSelectedObject();  // the view, the bounding sphere and the picture in place
  Sync();
}

// One drawing with the visibility test counted, so the figure is known to
// cover real work: how many points were tested and how many were seen.
long gTested = 0, gSeen = 0;
bool CountedVisibility(const vector& p) {
  ++gTested;
  const bool seen = Point3DIsVisible(p);
  gSeen += seen;
  return seen;
}

void CountOneDrawing() {
  ClebschLinePointIsVisible = CountedVisibility;
  DrawUnhiddenClebschLines();
  ClebschLinePointIsVisible = Point3DIsVisible;
  std::printf("one drawing of the lines: %ld points tested, %ld visible\n", gTested, gSeen);
}

void BM_UnhiddenClebschLines(benchmark::State& state) {
  for (auto _ : state) {
    DrawUnhiddenClebschLines();
    Sync();
  }
}

void BM_FullPass(benchmark::State& state) {
  WantsToSee27Lines = false;
  for (auto _ : state) {
    IterateOverPixels();
    Sync();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  ChooseTheClebschCubic();
  CountOneDrawing();
  benchmark::RegisterBenchmark("ClebschCubic/UnhiddenLines", BM_UnhiddenClebschLines)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ClebschCubic/FullPass", BM_FullPass)->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bench::PrintRatio(reporter, "27 unhidden Clebsch lines", "ms", "ClebschCubic/UnhiddenLines",
                    "ClebschCubic/FullPass/iterations:3", "one full pass", "under 0.10");
  const auto lines = reporter.Times.find("ClebschCubic/UnhiddenLines");
  const auto pass = reporter.Times.find("ClebschCubic/FullPass/iterations:3");
  if (lines != reporter.Times.end() && pass != reporter.Times.end() && pass->second > 0)
    std::printf("the lines take %.2f %% of one full pass (goal: under 10 %%)\n", 100.0 * lines->second / pass->second);
  return 0;
}
