// The 48000 stored dots of the cone-and-plane views (a mouse rotation redraws
// them every step) drawn into an off-screen buffer through
// DrawStoredSurface3, beside one raw gdk_draw_points of the same pixels
// computed beforehand. Each iteration waits for the X server to finish.
// Goal: under 33 ms for the stored dots; the ratio to the raw call is printed.
#include "BenchScene.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/Projection.h"
#include "shell/DottedShapes.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kDots = MaxNumberOfPointsInStoredSurfaceArray;
constexpr double kTwoPi = 6.2831853071796;

struct Scene : bench::DotsView {
  Scene() : DotsView(kWidth, kHeight, 52, -110, 85) {
    DotSize = 1;  // a one-pixel pen, as the raw call draws
    if (StoredSurface3 == nullptr) StoredSurface3 = new ArrayOfStoredSurfacePoints;
    // Dots of a 30 degree double cone over heights -2 .. 2.
    for (int i = 1; i <= kDots; ++i) {
      const double h = -2.0 + 4.0 * ((i * 7919LL) % kDots) / kDots;
      const double t = kTwoPi * ((i * 104729LL) % 997) / 997.0;
      const double r = h * std::tan(30 * 0.017453292519943334);
      const vector p{h, r * std::cos(t), r * std::sin(t)};
      (*StoredSurface3)[i] = p;
      AddPixelOf(p);
    }
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_DrawStoredSurface3(benchmark::State& state) {
  Scene& s = TheScene();
  XGPort = &s.Port;
  for (auto _ : state) {
    DrawStoredSurface3(kDots);
    s.Port.XFlushPendingDrawing();
    bench::Sync();
  }
}
BENCHMARK(BM_DrawStoredSurface3)->Unit(benchmark::kMillisecond);

void BM_RawGdkPoints(benchmark::State& state) { bench::DrawRawPixels(state, TheScene()); }
BENCHMARK(BM_RawGdkPoints)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!gdk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "no X display: run under xvfb-run\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double stored = reporter.Times["BM_DrawStoredSurface3"];
  const double raw = reporter.Times["BM_RawGdkPoints"];
  if (raw > 0)
    std::printf("%d stored dots: %.2f ms (goal < 33 ms); raw gdk_draw_points %.2f ms; ratio %.2f\n", kDots, stored,
                raw, stored / raw);
  benchmark::Shutdown();
  return 0;
}
