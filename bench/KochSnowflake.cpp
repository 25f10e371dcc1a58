// The default "Koch Snowflake": the generator and four refinements (five
// generations, 769 points) built and drawn in rainbow colours into an
// off-screen update buffer of 1024 x 768 pixels, with the drawing delay set to
// 0 (the pauses stay in the program). The program's path is its own
// DrawSnowflakeGenerator, KochifySnowflakeCurve and
// DrawRainbowFractalCurveToUpdateBits; the baseline is a plain C++ loop
// producing the same points into a std::vector<std::complex<double>> and
// drawing each segment in its colour with raw GDK calls. Each iteration waits
// for the X server. Figures, the ratio and the goals after the table.
#include "BenchScene.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Colors.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768, kGenerations = 5;
constexpr double kGoalRatio = 2.0, kGoalMs = 16.0;

struct Scene : bench::OffscreenScene {
  Scene() : OffscreenScene(kWidth, kHeight) {
    UpdateGW = &Port;
    UpdateGWorldExists = true;
    CreateMyColors();
    bench::SetScreenSize(kWidth, kHeight);
    TheCategory = FractalCategory;
    TheBackground = BlackBackground;
    Graphic_Scale = static_cast<std::int16_t>(std::lround(kHeight / 3.25));
    XCenter = YCenter = 0;
    DotSize = 1;
    DrawingMicrosecondDelay = 0;
    Choose012 = 1;  // only the finished curve is shown
    AnimationInProgress = false;
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void ClearToBlack(GdkDrawable* d, GdkGC* gc) {
  const GdkColor black{0, 0, 0, 0};
  gdk_gc_set_rgb_fg_color(gc, &black);
  gdk_draw_rectangle(d, gc, TRUE, 0, 0, kWidth, kHeight);
}

void ProgramSnowflake() {
  Scene& s = TheScene();
  GdkDrawable* d = reinterpret_cast<GdkDrawable*>(s.Port.foPixmap);
  static GdkGC* gc = bench::LineContext(d);
  ClearToBlack(d, gc);
  AA = 1.0 / 3.0;
  BB = 0;
  CC = 1;
  DrawSnowflakeGenerator();
  OX = kWidth / 2;
  for (int g = 1; g < kGenerations; ++g) KochifySnowflakeCurve(1);
  DrawRainbowFractalCurveToUpdateBits(Snowflake, 3, false);
  s.Port.XFlushPendingDrawing();
  bench::Sync();
}

// ---------------------------------------------------------------- baseline

using Z = std::complex<double>;

void Refine(const std::vector<Z>& from, std::vector<Z>& to, double a) {
  const double h = std::sqrt(a - 0.25) / a;
  to.clear();
  to.push_back(from[0]);
  for (std::size_t j = 0; j + 1 < from.size(); ++j) {
    const Z p1 = from[j], p2 = from[j + 1], d = a * (p2 - p1), m = 0.5 * (p1 + p2);
    to.push_back(p1 + d);
    to.push_back(m + Z(0, 1) * (h * d));
    to.push_back(p2 - d);
    to.push_back(p2);
  }
}

// The rainbow colour of point i of n with the given number of cycles, as a
// plain HSL to RGB conversion at full saturation and half lightness.
GdkColor Rainbow(std::size_t n, std::size_t i, std::size_t cycles) {
  const std::size_t p = std::max<std::size_t>(1, n / cycles);
  const double hue = static_cast<double>(i % p) / static_cast<double>(p);
  auto channel = [](double t) {
    t -= std::floor(t);
    if (t < 1.0 / 6.0) return 6.0 * t;
    if (t < 0.5) return 1.0;
    if (t < 2.0 / 3.0) return (2.0 / 3.0 - t) * 6.0;
    return 0.0;
  };
  auto c16 = [](double x) { return static_cast<guint16>(std::lround(x * 65535.0)); };
  return GdkColor{0, c16(channel(hue + 1.0 / 3.0)), c16(channel(hue)), c16(channel(hue - 1.0 / 3.0))};
}

void RawSnowflake() {
  Scene& s = TheScene();
  GdkDrawable* d = reinterpret_cast<GdkDrawable*>(s.Port.foPixmap);
  static GdkGC* gc = bench::LineContext(d);
  ClearToBlack(d, gc);
  static std::vector<Z> a, b;
  a = {Z(-0.57735, 0), Z(0.288675, 0.5), Z(0.288675, -0.5), Z(-0.57735, 0)};
  for (int g = 1; g < kGenerations; ++g) {
    Refine(a, b, 1.0 / 3.0);
    std::swap(a, b);
  }
  const double scale = Graphic_Scale;
  auto px = [&](Z z) { return GdkPoint{static_cast<gint>(std::lround(scale * z.real() + OX)),
                                       static_cast<gint>(std::lround(OY - scale * z.imag()))}; };
  GdkPoint from = px(a[0]);
  for (std::size_t i = 1; i < a.size(); ++i) {
    const GdkColor colour = Rainbow(a.size(), i + 1, 3);
    gdk_gc_set_rgb_fg_color(gc, &colour);
    const GdkPoint to = px(a[i]);
    gdk_draw_line(d, gc, from.x, from.y, to.x, to.y);
    from = to;
  }
  bench::Sync();
}

std::int32_t ProgramPoints = 0;

void BM_ProgramKochSnowflake(benchmark::State& state) {
  TheScene();
  bench::Timed(state, "program", [] { ProgramSnowflake(); });
  ProgramPoints = TResolution;
}
void BM_RawKochSnowflake(benchmark::State& state) {
  TheScene();
  bench::Timed(state, "raw", [] { RawSnowflake(); });
}
BENCHMARK(BM_ProgramKochSnowflake)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawKochSnowflake)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::RunOnDisplay(argc, argv, "bench_KochSnowflake")) return 1;
  const double p = bench::Times()["program"], r = bench::Times()["raw"];
  if (p > 0 && r > 0)
    std::printf(
        "Koch snowflake, %d generations (%d points) in rainbow colours: program %.3f ms, plain loop with raw GDK "
        "lines %.3f ms, ratio %.2f (goals: ratio <= %.1f, program < %.0f ms)\n",
        kGenerations, ProgramPoints, p * 1e3, r * 1e3, p / r, kGoalRatio, kGoalMs);
  return 0;
}
