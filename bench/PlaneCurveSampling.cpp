// Plane curves: sampling "Ellipse" at 3072 samples by arc length (12,288
// chord evaluations and the inverse walk, then the 3072 curve points), and
// the full draw of the sampled curve with its axes and foci into an
// off-screen pixmap; each beside a plain loop doing the same work on the same
// formula (std::vector, cos and sin written out, raw gdk_draw_lines). Draws
// wait for the X server, so the figures include the drawing. The drawing
// delay that paces decorations on screen is set to 0 here: it is a pause, not
// work. Goals: sampling under 1 ms; the full draw under 16.7 ms (60 frames a
// second).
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
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurveSampling.h"
#include "shell/Startup.h"
#include "toolbox/GraphPort.h"

namespace {

constexpr int kSamples = 3072;
constexpr int kWidth = 960, kHeight = 600;
constexpr double kTwoPi = 6.2831853071796;

struct Scene : bench::PixmapScreen {
  std::vector<double> Lengths, Params;
  std::vector<GdkPoint> Points;

  Scene() {
    AllocateSharedArrays();
    Open(kWidth, kHeight);
    TheCategory = PlaneCurveCategory;
    TheCategory_Is_3D = false;
    ThePlaneCurve = Ellipse;
    ThePlaneCurveType = ParametricPlaneCurveType;
    AA = 3;
    BB = 2;
    TMin = 0;
    TMax = kTwoPi;
    TResolution = kSamples;
    Graphic_Scale = 40;
    OX = kWidth / 2;
    OY = kHeight / 2;
    DotSize = 1;
    VisibleAxes = true;
    WantsCaustics = false;
    TheBackground = WhiteBackground;
    DrawingMicrosecondDelay = 0;
    MyRed = RGBColor{65535, 0, 0};
    MyBlue = RGBColor{0, 0, 65535};
    Lengths.resize(4 * kSamples + 1);
    Params.resize(kSamples + 1);
    Points.resize(kSamples);
  }
  void Sync() { gdk_display_sync(gdk_display_get_default()); }

  // The same arc-length sampling written as a plain loop over the formula.
  void PlainSample() {
    const int n = 4 * kSamples;
    const double h = (TMax - TMin) / (n - 1);
    double px = AA, py = 0, total = 0;
    Lengths[1] = 0;
    for (int i = 2; i <= n; ++i) {
      const double t = TMin + (i - 1) * h;
      const double x = AA * std::cos(t), y = BB * std::sin(t);
      total += std::sqrt((x - px) * (x - px) + (y - py) * (y - py));
      Lengths[i] = total;
      px = x;
      py = y;
    }
    const double ds = total / (kSamples - 1);
    int k = 1;
    double s = 0;
    Params[1] = TMin;
    for (int j = 2; j < kSamples; ++j) {
      s += ds;
      while (k < n && Lengths[k] < s) ++k;
      Params[j] = TMin + (k - 1) * h - (Lengths[k] - s) / (Lengths[k] - Lengths[k - 1]) * h;
    }
    Params[kSamples] = TMax;
    for (int j = 1; j <= kSamples; ++j)
      Points[j - 1] = GdkPoint{OX + static_cast<int>(std::lround(Graphic_Scale * AA * std::cos(Params[j]))),
                               OY - static_cast<int>(std::lround(Graphic_Scale * BB * std::sin(Params[j])))};
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_EllipseArcLengthSampling(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    WantsParametrizationByArclength = true;
    CreateCurveParameterArray(kSamples, TMin, TMax);
    CreatePlaneCurveArray(kSamples, MyPlaneCurve);
    benchmark::DoNotOptimize((*MyPlaneCurve)[kSamples / 2]);
  }
  (void)s;
}
BENCHMARK(BM_EllipseArcLengthSampling)->Unit(benchmark::kMicrosecond);

void BM_PlainLoopSampling(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    s.PlainSample();
    benchmark::DoNotOptimize(s.Points[kSamples / 2]);
  }
}
BENCHMARK(BM_PlainLoopSampling)->Unit(benchmark::kMicrosecond);

void BM_EllipseFullDraw(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    WantsParametrizationByArclength = true;
    CreateCurveParameterArray(kSamples, TMin, TMax);
    CreatePlaneCurveArray(kSamples, MyPlaneCurve);
    s.Port.XEraseRect(GraphicsScreen);
    JustDrawMyPlaneCurve();
    s.Port.XFlushPendingDrawing();
    s.Sync();
  }
}
BENCHMARK(BM_EllipseFullDraw)->Unit(benchmark::kMillisecond);

void BM_PlainLoopDraw(benchmark::State& state) {
  Scene& s = TheScene();
  GdkGC* gc = s.Port.poGContext;
  for (auto _ : state) {
    s.PlainSample();
    gdk_draw_rectangle(s.Pixmap, gc, TRUE, 0, 0, kWidth, kHeight);
    gdk_draw_lines(s.Pixmap, gc, s.Points.data(), kSamples);
    s.Sync();
  }
}
BENCHMARK(BM_PlainLoopDraw)->Unit(benchmark::kMillisecond);

using RatioReporter = bench::TimesReporter;

void PrintRatio(const RatioReporter& rep, const char* what, const char* unit, const char* ours, const char* plain,
                const char* goal) {
  bench::PrintRatio(rep, what, unit, ours, plain, "plain loop", goal);
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench::OpenDisplay(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatio(reporter, "Ellipse, 3072 samples by arc length", "us", "BM_EllipseArcLengthSampling",
             "BM_PlainLoopSampling", "under 1000 us");
  PrintRatio(reporter, "Ellipse sampled and drawn with axes and foci", "ms", "BM_EllipseFullDraw",
             "BM_PlainLoopDraw", "under 16.7 ms");
  benchmark::Shutdown();
  return 0;
}
