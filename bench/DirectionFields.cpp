// Direction fields in the running program (under the virtual X server of
// `make bench`): one redraw of the 2-D field of the harmonic oscillator in
// the default window into the first off-screen buffer (clear, the update
// buffer copied under it, about 20 x 13 needles), beside the same clear and
// copy plus as many raw GDK line calls on the same pixmap. Goal: within
// 1.5 x. For information, the harmonic oscillator's orbit steps per second
// with a non-autonomous field redrawn every 5 steps and without a field.
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <cmath>
#include <cstdio>

#include "TimesReporter.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "ode/ODEOrbitServices.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/Startup.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Windows.h"

namespace {

void Pump() {
  gdk_display_sync(gdk_display_get_default());
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

void OscillatorState() {
  TheCategory = ODE2D1stOrderCategory;
  TheODE = HarmonicOscill2D1stOrder;
  AA = 1;
  BB = 0.1;
  SetScaling(0.8);
  DotSize = 1;
  Dot_Spacing = 0;
  ODEMethod = 4;
  DrawingMicrosecondDelay = 0;
  WantsSlowMotionRendering = false;
  WantsDirectionFields = true;
  WantsPoincareMap = false;
  WantsOrbitProjections = false;
  ODEDemoMode = false;
}

// Needles of the default window's grid: 20 a row.
int NeedleCount() {
  Point2D TL, TR, BL, BR;
  GetCorners(GraphicsScreen, TL, TR, BL, BR);
  const double d = (TR.X - TL.X) / 22;
  return 20 * static_cast<int>(std::nearbyint((TL.Y - BL.Y) / d));
}

void BM_FieldRedrawn(benchmark::State& state) {
  OscillatorState();
  for (auto _ : state) {
    ShowDirectionField2D(0.5);
    gdk_flush();
  }
  state.counters["needles"] = NeedleCount();
}

void BM_ClearCopyPlusRawLines(benchmark::State& state) {
  OscillatorState();
  const int n = NeedleCount();
  for (auto _ : state) {
    SetGWorldFirstOffscreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    CopyUpdateBitsToFirstOffscreen();
    GdkDrawable* d = reinterpret_cast<GdkDrawable*>(OffscreenGW1->foPixmap);
    GdkGC* gc = reinterpret_cast<GdkGC*>(OffscreenGW1->poGContext);
    for (int k = 0; k < n; ++k) {
      const int x = 30 + (k % 20) * 30, y = 30 + (k / 20) * 30;
      gdk_draw_line(d, gc, x, y, x + 7, y + 5);
    }
    SetGWorldOnScreenWorld();
    gdk_flush();
  }
}

// The orbit of the damped oscillator for 20 time units at step 0.01: 2000
// steps, taken as non-autonomous (the field redrawn every 5 steps) or without
// a field.
void BM_OrbitWithField(benchmark::State& state) {
  OscillatorState();
  TheEquationIsAutonomous = false;
  for (auto _ : state) {
    Draw2D1stOrderOrbit(1, 0, 0, 0.01, 20);
    gdk_flush();
  }
  state.counters["steps/s"] = benchmark::Counter(2000.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_OrbitWithoutField(benchmark::State& state) {
  OscillatorState();
  WantsDirectionFields = false;
  TheEquationIsAutonomous = false;
  for (auto _ : state) {
    Draw2D1stOrderOrbit(1, 0, 0, 0.01, 20);
    gdk_flush();
  }
  state.counters["steps/s"] = benchmark::Counter(2000.0 * state.iterations(), benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "no X display: run under xvfb-run\n");
    return 1;
  }
  SetTellUserSink([](const Str255&) {});
  StartOrlanvis();
  Pump();
  benchmark::RegisterBenchmark("2-D field redrawn", BM_FieldRedrawn)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("clear, copy and raw lines", BM_ClearCopyPlusRawLines)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("orbit with the field every 5 steps", BM_OrbitWithField)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("orbit without a field", BM_OrbitWithoutField)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double a = reporter.Times["2-D field redrawn"], b = reporter.Times["clear, copy and raw lines"];
  std::printf("\n2-D direction field redrawn off screen (%d needles): %.1f us beside %.1f us, ratio %.2f x, "
              "goal <= 1.5 x: %s\n",
              NeedleCount(), a, b, a / b, a <= 1.5 * b ? "met" : "NOT met");
  const double w = reporter.Times["orbit with the field every 5 steps"],
               wo = reporter.Times["orbit without a field"];
  std::printf("Harmonic oscillator orbit, 2000 steps: %.0f steps/s with the field every 5 steps, %.0f steps/s "
              "without (for information)\n",
              2000 / (w / 1000), 2000 / (wo / 1000));
  return 0;
}
