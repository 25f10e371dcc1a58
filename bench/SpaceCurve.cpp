// Space curves: the segment pairs of a 3072-sample curve built and
// depth-sorted (6144 keys) beside std::sort of the same keys; sampling
// "Cinquefoil Knot" at 3072 samples with its arc-length measure, tangents and
// normals beside a plain loop evaluating the same formula as often (the
// count is printed), with "Genus 2 Knot" printed too; the full draw of the
// 6144 sorted strokes into an off-screen pixmap beside as many raw GDK
// lines. The slow-motion pause of the drawing is 0 here. Goals: build and
// sort within 1.5x of std::sort; sampling within 2x of the plain loop; the
// draw within 2x of raw GDK and under 20 ms (rotation at 30 frames a
// second).
#include "BenchScene.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/Projection.h"
#include "render/SegmentStore.h"
#include "shell/SharedArrays.h"
#include "shell/Startup.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "toolbox/GraphPort.h"

namespace {

// A single scene, built on first use, puts the cinquefoil's settings and the camera into the
// program's global variables, and the benchmarks then time the program's own functions on that
// state. Sampling fills MySpaceCurve, from which the segments are built, sorted and drawn. The
// benchmarks share these globals, so one that switches the curve has to put the cinquefoil back
// before the next runs. The reporter keeps the times by benchmark name, and main forms the ratios
// from them after the run.
constexpr int kSamples = 3072;
constexpr int kWidth = 960, kHeight = 600;
constexpr double kPi = 3.1415926535898;

// Only sets parameters; the samples change at the next PrepareToDrawSpaceCurve after
// MyCurveIsValid is cleared. With AA = 2 the plain loop's inner angle is 2t/5, so t = 10 pi gives
// 4 pi and the curve closes.
void Cinquefoil() {
  TheSpaceCurve = CinquefoilKnot;
  TheSpaceCurveType = ParametricSpaceCurveType;
  AA = 2;
  TMin = 0;
  TMax = 10 * kPi;
  TResolution = kSamples;
  WantsParametrizationByArclength = true;
  FrameType = FrenetFrame;
}

struct Scene : bench::PixmapScreen {
  // Formula evaluations in one preparation of the curve; the plain loop runs this many times.
  std::uint64_t CinquefoilEvaluations = 0;

  Scene() {
    AllocateSharedArrays();
    Open(kWidth, kHeight);
    TheCategory = SpaceCurveCategory;
    TheCategory_Is_3D = true;
    TheProjection = Perspective;
    OX = kWidth / 2;
    OY = kHeight / 2;
    FocalLengthMultiplier = 1;
    NewFocalLength(150);
    LookTowardsOriginFrom(100, -100, 52.5);
    ClipDistance = 1;
    SetScaling(0.6);
    DotSize = 1;
    WantsThinDrawing = true;
    WantsSlowMotionRendering = false;
    DrawingMicrosecondDelay = 0;
    TheBackground = WhiteBackground;
    Cinquefoil();
    // The counter is a running total, so the difference belongs to this one preparation.
    const std::uint64_t before = XYZCoordEvaluations;
    MyCurveIsValid = false;
    PrepareToDrawSpaceCurve();
    CinquefoilEvaluations = XYZCoordEvaluations - before;
    int visible = 0;
    // Samples are numbered from 1, and each one that passes the test adds 1. A shortfall is only
    // reported on stderr and the run goes on.
    for (int i = 1; i <= kSamples; ++i) visible += InFrontOfClipPlane((*MySpaceCurve)[i]);
    if (visible != kSamples) std::fprintf(stderr, "only %d of %d samples before the clip plane\n", visible, kSamples);
  }
  // Waits until the X server has carried out the requests; without it a draw would be timed only
  // up to their sending.
  void Sync() { gdk_display_sync(gdk_display_get_default()); }
};

// The static is constructed at the first call, which must come after main has opened the display.
Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_BuildAndSortSegments(benchmark::State& state) {
  TheScene();
  for (auto _ : state) {
    // Rebuilding inside the loop gives each sort a fresh build, and its cost counts in the time.
    CreateMyArrayOfSegments3DFromMySpaceCurve();
    SortMyArrayOfSegments3D(NumberOfSegmentsToSort, 1);
    benchmark::DoNotOptimize((*SegmentKey)[1]);
  }
}
BENCHMARK(BM_BuildAndSortSegments)->Unit(benchmark::kMicrosecond);

void BM_StdSortOfTheKeys(benchmark::State& state) {
  TheScene();
  CreateMyArrayOfSegments3DFromMySpaceCurve();
  const int n = 2 * NumberOfSegmentsToSort;
  // Slot 0 stays unused, so that indices match the segment array, which is read from 1.
  std::vector<double> h(n + 1);
  for (int i = 1; i <= n; ++i) h[i] = (*MyArrayOfSegments3D)[i].Height;
  std::vector<std::int32_t> key(n + 1);
  for (auto _ : state) {
    // Restores the unsorted order; otherwise every pass after the first would sort keys already in
    // order.
    for (int i = 0; i <= n; ++i) key[i] = i;
    // Sorts indices by descending height and leaves the heights in place.
    std::sort(key.begin() + 1, key.end(), [&](std::int32_t a, std::int32_t b) { return h[a] > h[b]; });
    benchmark::DoNotOptimize(key.data());
  }
}
BENCHMARK(BM_StdSortOfTheKeys)->Unit(benchmark::kMicrosecond);

void BM_SampleCinquefoil(benchmark::State& state) {
  TheScene();
  Cinquefoil();
  for (auto _ : state) {
    // Cleared in every iteration so that the curve is sampled anew.
    MyCurveIsValid = false;
    PrepareToDrawSpaceCurve();
    benchmark::DoNotOptimize((*MySpaceCurve)[kSamples / 2]);
  }
}
BENCHMARK(BM_SampleCinquefoil)->Unit(benchmark::kMillisecond);

void BM_PlainCinquefoilLoop(benchmark::State& state) {
  const std::uint64_t n = TheScene().CinquefoilEvaluations;
  std::vector<vector> out(kSamples + 1);
  for (auto _ : state) {
    // 3072 samples span 3071 steps, so the last one falls on 10 pi.
    const double aa = 2, h = 10 * kPi / (kSamples - 1);
    for (std::uint64_t k = 0; k < n; ++k) {
      // The remainder sends k round the samples again until n evaluations are done: k = 3072 is
      // back at t = 0, where r = 1, and rewrites slot 1 with the point (1, 0, 0).
      const double t = (k % kSamples) * h, s = 2 * t / (2 * aa + 1), r = 2 - std::cos(s);
      out[k % kSamples + 1] = vector{r * std::cos(t), r * std::sin(t), -std::sin(s)};
    }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_PlainCinquefoilLoop)->Unit(benchmark::kMillisecond);

void BM_SampleGenus2Knot(benchmark::State& state) {
  TheScene();
  TheSpaceCurve = Genus2Knot;
  AA = 1.6, BB = 0.5, DD = 5, EE = 2, FF = 0.8, HH = -2, MM = 1;
  TMin = 0, TMax = 2 * kPi, TResolution = 910;
  FrameType = ParallelFrame;
  for (auto _ : state) {
    MyCurveIsValid = false;
    PrepareToDrawSpaceCurve();
    benchmark::DoNotOptimize((*MySpaceCurve)[100]);
  }
  // Later benchmarks read the shared curve up to sample 3072, so the cinquefoil is set and sampled
  // again, outside the timing.
  Cinquefoil();
  MyCurveIsValid = false;
  PrepareToDrawSpaceCurve();
}
BENCHMARK(BM_SampleGenus2Knot)->Unit(benchmark::kMillisecond);

void BM_FullDraw(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    s.Select();
    s.Port.XEraseRect(GraphicsScreen);
    DrawMySpaceCurve(0);
    // Pending drawing has to be flushed before the sync, which can wait only for requests already
    // issued.
    s.Port.XFlushPendingDrawing();
    s.Sync();
  }
}
BENCHMARK(BM_FullDraw)->Unit(benchmark::kMillisecond);

void BM_RawGdkStrokes(benchmark::State& state) {
  Scene& s = TheScene();
  GdkGC* gc = s.Port.poGContext;
  std::vector<GdkPoint> p(kSamples + 1);
  for (int i = 1; i <= kSamples; ++i) {
    // Any view: the same number of strokes of the same length order.
    const vector q = (*MySpaceCurve)[i];
    // Pixel rows grow downward, hence the minus for Y. The point (1, 0, 0) lands on (540, 300).
    p[i] = GdkPoint{OX + static_cast<int>(60 * q.X), OY - static_cast<int>(60 * q.Y)};
  }
  for (auto _ : state) {
    gdk_draw_rectangle(s.Pixmap, gc, TRUE, 0, 0, kWidth, kHeight);
    // Joins each sample to the next, so it ends at 3071; two lines each make 6142.
    for (int i = 1; i < kSamples; ++i) {
      // The width alternates between 5 and 1, so it is set before each line and its cost is part
      // of the baseline.
      gdk_gc_set_line_attributes(gc, 5, GDK_LINE_SOLID, GDK_CAP_ROUND, GDK_JOIN_ROUND);
      gdk_draw_line(s.Pixmap, gc, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
      gdk_gc_set_line_attributes(gc, 1, GDK_LINE_SOLID, GDK_CAP_ROUND, GDK_JOIN_ROUND);
      gdk_draw_line(s.Pixmap, gc, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
    }
    s.Sync();
  }
}
BENCHMARK(BM_RawGdkStrokes)->Unit(benchmark::kMillisecond);

void PrintRatio(const bench::TimesReporter& rep, const char* what, const char* unit, const char* ours,
                const char* base, const char* goal) {
  bench::PrintRatio(rep, what, unit, ours, base, "baseline", goal);
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench::OpenDisplay(argc, argv)) return 1;
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatio(reporter, "Segment pairs of 3072 samples built and sorted (6144 keys)", "us", "BM_BuildAndSortSegments",
             "BM_StdSortOfTheKeys", "within 1.5x of std::sort");
  // Should no benchmark have built the scene, this call does.
  std::printf("Cinquefoil Knot sampling evaluates its formula %llu times\n",
              static_cast<unsigned long long>(TheScene().CinquefoilEvaluations));
  PrintRatio(reporter, "Cinquefoil Knot sampled at 3072 with frames and arc length", "ms", "BM_SampleCinquefoil",
             "BM_PlainCinquefoilLoop", "within 2x");
  auto g = reporter.Times.find("BM_SampleGenus2Knot");
  // A benchmark that did not run has no entry, and its line is left out.
  if (g != reporter.Times.end()) std::printf("Genus 2 Knot sampled at 910 with parallel frames: %.3f ms\n", g->second);
  PrintRatio(reporter, "6144 sorted strokes drawn off screen", "ms", "BM_FullDraw", "BM_RawGdkStrokes",
             "within 2x and under 20 ms");
  benchmark::Shutdown();
  return 0;
}
