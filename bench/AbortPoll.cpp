// The abort poll of long drawings, called once per drawn element: 100,000
// calls of UserWantsAbort with an empty queue and the pointer over the
// graphics pane, beside the raw GDK work one uncached poll does (a peek at
// the event queue and a pointer query with its modifier state). Goal: under
// 1 microsecond per call, amortised.
#include "BenchShell.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <map>
#include <string>

#include "math/MyGlobals.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/Startup.h"
#include "toolbox/Windows.h"

namespace {

constexpr int kCalls = 100000;

void BM_UserWantsAbort(benchmark::State& state) {
  int aborts = 0;
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) aborts += UserWantsAbort();
    benchmark::DoNotOptimize(aborts);
  }
  state.counters["ns_per_call"] =
      benchmark::Counter(static_cast<double>(kCalls), benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_UserWantsAbort)->Unit(benchmark::kMillisecond);

// What one poll asks of GDK without keeping a reading: the queue head (read
// from the X connection when GDK's own queue is empty) and the pointer.
void BM_RawPeekAndPointer(benchmark::State& state) {
  GdkDisplay* display = gdk_display_get_default();
  GdkWindow* window = XGraphicsWindow->fxWindowRef->window;
  int found = 0;
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) {
      GdkEvent* head = gdk_display_peek_event(display);
      if (head == nullptr) {
        head = gdk_display_get_event(display);
        if (head != nullptr) gdk_display_put_event(display, head);
      }
      if (head != nullptr) {
        ++found;
        gdk_event_free(head);
      }
      gint x = 0, y = 0;
      GdkModifierType mask;
      gdk_window_get_pointer(window, &x, &y, &mask);
      found += (mask & GDK_BUTTON1_MASK) != 0;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_RawPeekAndPointer)->Unit(benchmark::kMillisecond)->Iterations(3);

using RatioReporter = bench::TimesReporter;

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  // The pointer over the middle of the graphics pane, away from the toolbar.
  int ox = 0, oy = 0;
  gdk_window_get_origin(XGraphicsWindow->fxWindowRef->window, &ox, &oy);
  gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), ox + ScreenWidth / 2,
                           oy + ScreenHeight / 2);
  gdk_display_sync(gdk_display_get_default());
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto ours = reporter.Times.find("BM_UserWantsAbort"), raw = reporter.Times.find("BM_RawPeekAndPointer/iterations:3");
  if (ours != reporter.Times.end() && raw != reporter.Times.end())
    std::printf("100,000 abort polls: UserWantsAbort %.3f ms (%.1f ns per call, goal under 1000 ns); raw GDK peek "
                "and pointer query %.3f ms (%.1f ns per call)\n",
                ours->second, ours->second * 1e6 / kCalls, raw->second, raw->second * 1e6 / kCalls);
  benchmark::Shutdown();
  return 0;
}
