// A dotted sphere of about 30,000 single pixels drawn into an off-screen
// buffer, four ways on the same pixmap: through DrawDottedSphere with the view
// unchanged (the pixels projected the first time are kept and go to the port
// as one batch), through DrawDottedSphere from a view that changes at every
// drawing (every dot projected), through one Set3DPixel call per dot (the
// unbatched form), and as one raw gdk_draw_points of the same pixels computed
// beforehand. Each iteration waits for the X server to finish. Goal: the
// kept sphere within 3x of the raw call. The ratios are printed after the
// table.
#include "BenchScene.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "shell/DottedShapes.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr double kRadius = 2.0;
constexpr double kPi = 3.1415926535898;

// Dots of the dotted sphere of a resolution.
long DotsOf(int n) {
  long dots = 0;
  for (int j = 0; j <= n; ++j) dots += MyRound(n * std::sin(j * kPi / n) + 1);
  return dots;
}

struct Scene : bench::DotsView {
  int Resolution = 100;
  std::vector<vector> Points;

  Scene() : DotsView(kWidth, kHeight, 10, -10, 10) {
    while (DotsOf(Resolution) < 30000) ++Resolution;
    for (int j = 0; j <= Resolution; ++j) {
      const double theta = j * kPi / Resolution;
      const int m = MyRound(Resolution * std::sin(theta) + 1);
      for (int k = 0; k < m; ++k) {
        const double phi = 2 * kPi * k / m;
        const vector p{kRadius * std::sin(theta) * std::cos(phi), kRadius * std::sin(theta) * std::sin(phi),
                       kRadius * std::cos(theta)};
        Points.push_back(p);
        AddPixelOf(p);
      }
    }
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_DrawDottedSphere(benchmark::State& state) {
  Scene& s = TheScene();
  XGPort = &s.Port;
  for (auto _ : state) {
    DrawDottedSphere(vector{}, kRadius, s.Resolution);
    s.Port.XFlushPendingDrawing();
    bench::Sync();
  }
  state.counters["dots"] = static_cast<double>(s.Points.size());
}
BENCHMARK(BM_DrawDottedSphere)->Unit(benchmark::kMillisecond);

// The same sphere seen from a view that changes at every drawing (three eye
// points in turn), so that no projected pixel is kept: every dot projected.
void BM_DrawDottedSphereNewView(benchmark::State& state) {
  Scene& s = TheScene();
  XGPort = &s.Port;
  const vector eyes[3] = {vector{10, -10, 10}, vector{10.5, -10, 10}, vector{10, -10.5, 10}};
  int k = 0;
  for (auto _ : state) {
    LookTowardsOriginFrom(eyes[k].X, eyes[k].Y, eyes[k].Z);
    k = (k + 1) % 3;
    DrawDottedSphere(vector{}, kRadius, s.Resolution);
    s.Port.XFlushPendingDrawing();
    bench::Sync();
  }
  LookTowardsOriginFrom(10, -10, 10);
}
BENCHMARK(BM_DrawDottedSphereNewView)->Unit(benchmark::kMillisecond);

void BM_Set3DPixelEach(benchmark::State& state) {
  Scene& s = TheScene();
  XGPort = &s.Port;
  for (auto _ : state) {
    for (const vector& p : s.Points) Set3DPixel(p);
    bench::Sync();
  }
}
BENCHMARK(BM_Set3DPixelEach)->Unit(benchmark::kMillisecond);

void BM_RawGdkPoints(benchmark::State& state) { bench::DrawRawPixels(state, TheScene()); }
BENCHMARK(BM_RawGdkPoints)->Unit(benchmark::kMillisecond);

using RatioReporter = bench::TimesReporter;

}  // namespace

int main(int argc, char** argv) {
  if (!gdk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "no X display: run under xvfb-run\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double dotted = reporter.Times["BM_DrawDottedSphere"];
  const double each = reporter.Times["BM_Set3DPixelEach"];
  const double fresh = reporter.Times["BM_DrawDottedSphereNewView"];
  const double raw = reporter.Times["BM_RawGdkPoints"];
  long inside = 0;
  for (const GdkPoint& p : TheScene().Pixels) inside += (p.x >= 0 && p.x < kWidth && p.y >= 0 && p.y < kHeight);
  std::printf("%ld of the dots fall inside the %d x %d buffer\n", inside, kWidth, kHeight);
  if (raw > 0) {
    std::printf("dotted sphere of %zu dots, view unchanged (pixels kept): %.3f ms; raw gdk_draw_points %.3f ms; "
                "ratio %.2f (goal <= 3): %s\n",
                TheScene().Points.size(), dotted, raw, dotted / raw, dotted <= 3 * raw ? "met" : "NOT met");
    std::printf("dotted sphere, a new view at every drawing (every dot projected): %.3f ms, ratio %.2f to raw "
                "(for information); one Set3DPixel per dot %.2f ms\n",
                fresh, fresh / raw, each);
  }
  benchmark::Shutdown();
  return 0;
}
