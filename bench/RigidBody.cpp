// The rigid box of "Solid Body (Eulers Polhode)" at TResolution 1537 (the
// most the segment sort holds for two curves): the segment pairs of the
// polhode and the momentum curve built and depth-sorted beside std::sort of
// the same keys (goal: within 1.5x), and one whole redraw of each of the two
// blinking pictures (clear, dotted pictures, both curves) into an off-screen
// pixmap beside raw GDK drawing as many dots and strokes (goal: under 50 ms,
// so the blink swaps pictures without a visible pause). Drawing delays are 0.
#include "BenchScene.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "render/SegmentStore.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "shell/Startup.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveMenus.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Windows.h"

namespace {

constexpr int kSamples = 1537;
constexpr int kWidth = 960, kHeight = 600;

struct Scene : bench::PixmapScreen {
  int Dots = 0;

  Scene() {
    AllocateSharedArrays();
    SetTellUserSink([](const Str255&) {});
    Open(kWidth, kHeight);
    OX = kWidth / 2;
    OY = kHeight / 2;
    SetSpaceCurveDefaults(SolidBody, "Solid Body (Eulers Polhode)");
    TResolution = kSamples;
    WantsSlowMotionRendering = false;
    DrawingMicrosecondDelay = 0;
    const std::int32_t g = MyRound(GG);
    ValidateSolidBodyParameters();
    CreateAndStoreDottedSphere(g);
    CreatePolhodesOnSphere(g);
    MyCurveIsValid = false;
    PrepareToDrawSpaceCurve();
    if (!MyCurveIsValid) std::fprintf(stderr, "the solid body's curve was not made\n");
    Dots = NumberOfPointsInStoredSurface2 + NumberOfPointsInStoredSurface3;
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_BuildAndSortSegments(benchmark::State& state) {
  TheScene();
  for (auto _ : state) {
    CreateMyArrayOfSegments3DFromNamedSpaceCurve(MySpaceCurve, MomentumCurve, TResolution, TResolution);
    SortMyArrayOfSegments3D(NumberOfSegmentsToSort, 1);
    benchmark::DoNotOptimize((*SegmentKey)[1]);
  }
}
BENCHMARK(BM_BuildAndSortSegments)->Unit(benchmark::kMicrosecond);

void BM_StdSortOfTheKeys(benchmark::State& state) {
  TheScene();
  CreateMyArrayOfSegments3DFromNamedSpaceCurve(MySpaceCurve, MomentumCurve, TResolution, TResolution);
  const int n = 2 * NumberOfSegmentsToSort;
  std::vector<double> h(n + 1);
  for (int i = 1; i <= n; ++i) h[i] = (*MyArrayOfSegments3D)[i].Height;
  std::vector<std::int32_t> key(n + 1);
  for (auto _ : state) {
    for (int i = 0; i <= n; ++i) key[i] = i;
    std::sort(key.begin() + 1, key.end(), [&](std::int32_t a, std::int32_t b) { return h[a] > h[b]; });
    benchmark::DoNotOptimize(key.data());
  }
}
BENCHMARK(BM_StdSortOfTheKeys)->Unit(benchmark::kMicrosecond);

// One swap of the blink: the screen cleared and one picture drawn again.
void Redraw(bool secondPicture) {
  StartTime = 0;
  CurrentTime = secondPicture ? 300 : 0;
  TheScene().Select();
  ClearGraphicsScreen();
  DrawProjectedSpaceCurve(0);
  TheScene().Port.XFlushPendingDrawing();
  bench::Sync();
}

void BM_RedrawFirstPicture(benchmark::State& state) {
  TheScene();
  for (auto _ : state) Redraw(false);
}
BENCHMARK(BM_RedrawFirstPicture)->Unit(benchmark::kMillisecond);

void BM_RedrawSecondPicture(benchmark::State& state) {
  TheScene();
  for (auto _ : state) Redraw(true);
}
BENCHMARK(BM_RedrawSecondPicture)->Unit(benchmark::kMillisecond);

// As many dots and two-pass strokes as the redraw, straight through GDK.
void BM_RawGdk(benchmark::State& state) {
  Scene& s = TheScene();
  GdkGC* gc = s.Port.poGContext;
  std::vector<GdkPoint> dots(s.Dots);
  for (int i = 0; i < s.Dots; ++i) dots[i] = GdkPoint{(i * 37) % kWidth, (i * 53) % kHeight};
  std::vector<GdkPoint> p(2 * kSamples);
  for (int i = 0; i < 2 * kSamples; ++i) {
    const vector q = i < kSamples ? (*MySpaceCurve)[i + 1] : (*MomentumCurve)[i - kSamples + 1];
    p[i] = GdkPoint{OX + static_cast<int>(150 * q.X), OY - static_cast<int>(150 * q.Y)};
  }
  for (auto _ : state) {
    gdk_draw_rectangle(s.Pixmap, gc, TRUE, 0, 0, kWidth, kHeight);
    gdk_draw_points(s.Pixmap, gc, dots.data(), s.Dots);
    for (int c = 0; c < 2; ++c)
      for (int i = c * kSamples; i < (c + 1) * kSamples - 1; ++i) {
        gdk_gc_set_line_attributes(gc, 5, GDK_LINE_SOLID, GDK_CAP_ROUND, GDK_JOIN_ROUND);
        gdk_draw_line(s.Pixmap, gc, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
        gdk_gc_set_line_attributes(gc, 1, GDK_LINE_SOLID, GDK_CAP_ROUND, GDK_JOIN_ROUND);
        gdk_draw_line(s.Pixmap, gc, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
      }
    bench::Sync();
  }
}
BENCHMARK(BM_RawGdk)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::OpenDisplay(argc, argv)) return 1;
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nsegment pairs to sort: %d, dots in the two pictures: %d\n", NumberOfSegmentsToSort, TheScene().Dots);
  bench::PrintRatio(reporter, "Polhode and momentum curve at 1537 samples: segment pairs built and sorted", "us",
                    "BM_BuildAndSortSegments", "BM_StdSortOfTheKeys", "std::sort", "within 1.5x of std::sort");
  bench::PrintRatio(reporter, "Whole redraw of the first picture", "ms", "BM_RedrawFirstPicture", "BM_RawGdk",
                    "raw GDK", "under 50 ms");
  bench::PrintRatio(reporter, "Whole redraw of the second picture", "ms", "BM_RedrawSecondPicture", "BM_RawGdk",
                    "raw GDK", "under 50 ms");
  benchmark::Shutdown();
  return 0;
}
