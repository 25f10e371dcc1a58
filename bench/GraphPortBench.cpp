// Drawing through the graph port against raw batched GDK calls on the same
// pixmap and graphics context: 30,000 short segments (XMoveTo + XLineTo
// against one gdk_draw_segments) and 30,000 dots (a pen line to its own
// location against one gdk_draw_points). Each iteration waits for the X
// server to finish, so the figures include the drawing itself. The ratios
// port / raw are printed after the table.
#include "BenchScene.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "toolbox/GraphPort.h"

namespace {

// Draws one scene of random segments and dots by two routes, the graph port and direct GDK calls,
// and compares their times. The four benchmarks share a single Scene, so both routes use the same
// coordinates, pixmap and graphics context. The scene needs a display, so main opens one before
// any benchmark runs.
constexpr int kCount = 30000;
constexpr int kWidth = 1024, kHeight = 768;

struct Scene {
  GdkPixmap* Pixmap = nullptr;
  xGraphPort Port;
  std::vector<GdkSegment> Segments;
  std::vector<GdkPoint> Points;

  Scene() {
    // Depth -1 takes the depth of the root window.
    Pixmap = gdk_pixmap_new(gdk_get_default_root_window(), kWidth, kHeight, -1);
    Port.SetupGraphPort(Pixmap);
    Port.XSetForeColor(RGBColor{0, 0, 65535});
    // The fixed seed repeats the same scene from run to run.
    std::mt19937 rng(12345);
    // The margin of 12 keeps segment ends inside the pixmap: the largest x is 1012 + 10 = 1022 of
    // 1024, the largest y 756 + 10 = 766 of 768. Offsets start at 1, so no segment has zero
    // length.
    std::uniform_int_distribution<int> x(0, kWidth - 12), y(0, kHeight - 12), d(1, 10);
    for (int i = 0; i < kCount; ++i) {
      const int x1 = x(rng), y1 = y(rng);
      Segments.push_back(GdkSegment{x1, y1, x1 + d(rng), y1 + d(rng)});
      Points.push_back(GdkPoint{x(rng), y(rng)});
    }
  }
  void Sync() { gdk_display_sync(gdk_display_get_default()); }
};

Scene& TheScene() {
  // Built at the first call, after main has opened the display; a namespace-scope object would be
  // constructed before main.
  static Scene scene;
  return scene;
}

void BM_PortSegments(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    for (const GdkSegment& g : s.Segments) {
      s.Port.XMoveTo(static_cast<int16_t>(g.x1), static_cast<int16_t>(g.y1));
      s.Port.XLineTo(static_cast<int16_t>(g.x2), static_cast<int16_t>(g.y2));
    }
    s.Sync();
  }
}
BENCHMARK(BM_PortSegments)->Unit(benchmark::kMillisecond);

void BM_RawSegments(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    // kCount must equal the vector's size, which the constructor's loop ensures.
    gdk_draw_segments(s.Pixmap, s.Port.poGContext, s.Segments.data(), kCount);
    s.Sync();
  }
}
BENCHMARK(BM_RawSegments)->Unit(benchmark::kMillisecond);

void BM_PortDots(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    for (const GdkPoint& p : s.Points) {
      s.Port.XMoveTo(static_cast<int16_t>(p.x), static_cast<int16_t>(p.y));
      s.Port.XLineTo(static_cast<int16_t>(p.x), static_cast<int16_t>(p.y));
    }
    // Comes before the sync, so that drawing still pending in the port is sent and waited for
    // within the timed iteration.
    s.Port.XFlushPendingDrawing();
    s.Sync();
  }
}
BENCHMARK(BM_PortDots)->Unit(benchmark::kMillisecond);

void BM_RawPoints(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    gdk_draw_points(s.Pixmap, s.Port.poGContext, s.Points.data(), kCount);
    s.Sync();
  }
}
BENCHMARK(BM_RawPoints)->Unit(benchmark::kMillisecond);

using RatioReporter = bench::TimesReporter;

void PrintRatio(const RatioReporter& rep, const char* what, const char* port, const char* raw) {
  auto p = rep.Times.find(port), r = rep.Times.find(raw);
  // Prints nothing when either benchmark did not run, as after a name filter, or when the raw time
  // would make the division meaningless.
  if (p == rep.Times.end() || r == rep.Times.end() || r->second <= 0) return;
  std::printf("%s: port %.2f ms, raw batched %.2f ms, ratio %.2f (goal <= 1.5)\n", what, p->second, r->second,
              p->second / r->second);
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench::OpenDisplay(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatio(reporter, "30,000 short segments", "BM_PortSegments", "BM_RawSegments");
  PrintRatio(reporter, "30,000 dots", "BM_PortDots", "BM_RawPoints");
  benchmark::Shutdown();
  return 0;
}
