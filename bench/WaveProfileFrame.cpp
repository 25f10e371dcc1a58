// One frame of the wave profile animation at 1024 samples, drawn into an
// off-screen pixmap: the KdV one-soliton (closed form) and the user wave
// form cos(aa*x-cc*t), each sampled by SetupMyWaveShape and drawn by
// DrawMyWaveShape; beside them the same soliton samples computed in a plain
// loop and drawn by one raw gdk_draw_lines. Draws wait for the X server, so
// the figures include the drawing. The frame's slow-motion pause is not part
// of a frame here (it is a pause, not work). Goals: the closed form within
// 1.5 x the plain loop; both forms under 2 ms (30 frames a second); the
// user form's ratio is printed for information.
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "BenchScene.h"
#include "TimesReporter.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/SharedArrays.h"
#include "shell/Startup.h"
#include "toolbox/GraphPort.h"
#include "waves/WaveProfile.h"

namespace {

constexpr int kSamples = 1024;
constexpr int kWidth = 960, kHeight = 600;

struct Scene : bench::PixmapScreen {
  std::vector<GdkPoint> Points;

  Scene() {
    AllocateSharedArrays();
    InitializeExpressionEvaluation();
    Open(kWidth, kHeight);
    TheCategory = WaveCategory;
    XMin = -20;
    XMax = 20;
    XResolution = kSamples;
    XStep = (XMax - XMin) / (kSamples - 1);
    Graphic_Scale = 24;
    OX = kWidth / 2;
    OY = kHeight / 2;
    VisibleAxes = false;
    AA = 1;
    CC = 2;
    Points.resize(kSamples);
    std::int16_t pos = 0;
    Str255 msg;
    CreateRealExpTreeFromString(gExpRealUser1, "cos(aa*x-cc*t)", pos, msg);
  }
  void Sync() { gdk_display_sync(gdk_display_get_default()); }

  void PlainSample(double t) {
    for (int i = 0; i < kSamples; ++i) {
      const double x = XMin + i * XStep;
      const double s = 1.0 / std::cosh(CC * (x - 4 * CC * CC * t));
      const double u = 2 * CC * CC * s * s;
      Points[i] = GdkPoint{OX + static_cast<int>(std::lround(Graphic_Scale * x)),
                           OY - static_cast<int>(std::lround(Graphic_Scale * u))};
    }
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void Frame(benchmark::State& state, int equation) {
  Scene& s = TheScene();
  TheWaveEquation = static_cast<std::int16_t>(equation);
  TheKDVSolutionName = KdV1SolitonSolution;
  double t = -1;
  for (auto _ : state) {
    SetupMyWaveShape(t);
    s.Port.XEraseRect(GraphicsScreen);
    DrawMyWaveShape();
    s.Port.XFlushPendingDrawing();
    s.Sync();
    t += 0.005;
  }
}

void BM_ClosedFormFrame(benchmark::State& state) { Frame(state, KdVEquation); }
BENCHMARK(BM_ClosedFormFrame)->Unit(benchmark::kMillisecond);

void BM_UserFormFrame(benchmark::State& state) { Frame(state, UserDefinedWave); }
BENCHMARK(BM_UserFormFrame)->Unit(benchmark::kMillisecond);

void BM_PlainLoopFrame(benchmark::State& state) {
  Scene& s = TheScene();
  GdkGC* gc = s.Port.poGContext;
  double t = -1;
  for (auto _ : state) {
    s.PlainSample(t);
    gdk_draw_rectangle(s.Pixmap, gc, TRUE, 0, 0, kWidth, kHeight);
    gdk_draw_lines(s.Pixmap, gc, s.Points.data(), kSamples);
    s.Sync();
    t += 0.005;
  }
}
BENCHMARK(BM_PlainLoopFrame)->Unit(benchmark::kMillisecond);

void PrintRatio(const bench::TimesReporter& rep, const char* what, const char* ours, const char* goal) {
  bench::PrintRatio(rep, what, "ms", ours, "BM_PlainLoopFrame", "plain loop", goal);
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench::OpenDisplay(argc, argv)) return 1;
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatio(reporter, "KdV soliton frame, 1024 samples", "BM_ClosedFormFrame", "within 1.5 x, under 2 ms");
  PrintRatio(reporter, "user wave form frame, 1024 samples", "BM_UserFormFrame", "under 2 ms; ratio for information");
  benchmark::Shutdown();
  return 0;
}
