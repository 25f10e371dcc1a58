// One redraw of a curve's dotted sphere: the 48000 dots stored by
// CreateAndStoreDottedSphere, projected and drawn through DrawStoredSurface2
// into an off-screen buffer, beside the same projection as a plain loop over
// an array followed by one raw gdk_draw_points. Each iteration waits for the
// X server to finish. Goals: within 2x of the plain loop and under 10 ms.
#include "BenchScene.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cstdio>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Projection.h"
#include "shell/DottedShapes.h"
#include "spacecurves/SpaceCurveConstructions.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kDots = MaxNumberOfPointsInStoredSurfaceArray;

struct Scene : bench::DotsView {
  std::vector<vector> Plain;
  Scene() : DotsView(kWidth, kHeight, 52, -110, 85) {
    DotSize = 1;
    if (StoredSurface2 == nullptr) StoredSurface2 = new ArrayOfStoredSurfacePoints;
    TheSpaceCurve = Loxodrome;
    CreateAndStoreDottedSphere(kDots);
    for (int i = 1; i <= kDots; ++i) Plain.push_back((*StoredSurface2)[i]);
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_StoreAndDrawDottedSphere(benchmark::State& state) {
  Scene& s = TheScene();
  XGPort = &s.Port;
  for (auto _ : state) {
    MyArrayOfRandomRealsIndex = 1;
    CreateAndStoreDottedSphere(kDots);
    DrawStoredSurface2(kDots);
    s.Port.XFlushPendingDrawing();
    bench::Sync();
  }
}
BENCHMARK(BM_StoreAndDrawDottedSphere)->Unit(benchmark::kMillisecond);

void BM_DrawStoredSphere(benchmark::State& state) {
  Scene& s = TheScene();
  XGPort = &s.Port;
  for (auto _ : state) {
    DrawStoredSurface2(kDots);
    s.Port.XFlushPendingDrawing();
    bench::Sync();
  }
}
BENCHMARK(BM_DrawStoredSphere)->Unit(benchmark::kMillisecond);

void BM_PlainProjectionAndRawPoints(benchmark::State& state) {
  Scene& s = TheScene();
  std::vector<GdkPoint> pts(s.Plain.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < s.Plain.size(); ++i) {
      const Point2D c = ImagePlaneCoordOf(s.Plain[i]);
      pts[i] = GdkPoint{R(c.X), D(c.Y)};
    }
    gdk_draw_points(s.Port.foPixmap, s.Port.poGContext, pts.data(), static_cast<int>(pts.size()));
    bench::Sync();
  }
}
BENCHMARK(BM_PlainProjectionAndRawPoints)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!gdk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "no X display: run under xvfb-run\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double redraw = reporter.Times["BM_DrawStoredSphere"];
  const double both = reporter.Times["BM_StoreAndDrawDottedSphere"];
  const double plain = reporter.Times["BM_PlainProjectionAndRawPoints"];
  if (plain > 0)
    std::printf("%d sphere dots: redraw %.2f ms, store and redraw %.2f ms (goal < 10 ms, within 2x); plain "
                "projection + raw gdk_draw_points %.2f ms; ratio %.2f\n",
                kDots, redraw, both, plain, redraw / plain);
  benchmark::Shutdown();
  return 0;
}
