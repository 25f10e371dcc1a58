// ODE orbits drawn in the running program's graphics window (under the
// virtual X server of `make bench`), with the speed and stop poll and the
// drawing delays set to 0: the default Lorenz orbit (2,143 dotted steps) and
// the forced Duffing oscillator's Poincare map (500 forcing periods of 63
// steps), each beside the same steps undrawn plus as many raw GDK lines on
// the same window. Goal: within 1.5 x. Both arms end by waiting for the X
// server to carry out the drawing (the orbit's own polls every 1024 steps
// wait for it too), so that they compare the same work. The per-step polls of
// the orbit frame (Delete and digit keys, and the Duffing map's freeze and
// slow-motion checks) answer from a reading of the X server at most once per
// millisecond; with the run's set-up and clean-up they are what the figure
// shows beyond the lines.
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <cstdio>

#include "TimesReporter.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "ode/ODEIntegrators.h"
#include "ode/ODEOrbitFrame.h"
#include "ode/ODEOrbitServices.h"
#include "render/Camera.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/Startup.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

void Pump() {
  gdk_display_sync(gdk_display_get_default());
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

void LorenzState() {
  TheCategory = ODE3D1stOrderCategory;
  TheODE = Lorenz;
  AA = 28;
  NewFocalLength(45);
  LookTowardsOriginFrom(4.5, 9, 90);
  SetScaling(0.032);
  Dot_Spacing = 0.013;
  DotSize = 1;
  DrawingMicrosecondDelay = 0;
  WantsSlowMotionRendering = false;
  WantsDirectionFields = false;
  WantsOrbitProjections = false;
  WantsAnaglyphStereo = false;
}

void DuffingState() {
  TheCategory = ODE1D2ndOrderCategory;
  TheODE = ForcedDuffingOscillator1D;
  AA = 0.25, BB = 0.3, CC = 1, DD = 0, EE = 500, FF = 10, HH = -1, II = 1;
  WantsPoincareMap = true;
  WantsRungeKutta = true;
  ForcingPeriod = 6.2831853071796;
  SetScaling(1.5);
  DotSize = 1;
  DrawingMicrosecondDelay = 0;
  WantsSlowMotionRendering = false;
  WantsDirectionFields = false;
  WantsOrbitProjections = false;
}

// Raw lines on the window, one per step, between pixels that move.
void RawLines(int n) {
  GdkDrawable* d = GDK_DRAWABLE(XGraphicsWindow->GetGraphPortRef());
  GdkGC* gc = XGraphicsWindow->poGContext;
  for (int k = 0; k < n; ++k) {
    const int x = 100 + (k * 7) % 600, y = 100 + (k * 13) % 400;
    gdk_draw_line(d, gc, x, y, x, y);
  }
  MBWaitForServer();
}

void BM_LorenzDrawn(benchmark::State& state) {
  LorenzState();
  for (auto _ : state) {
    Draw3D1stOrderOrbit(0.1, 0.2, 0, 0, 0.014, 30);
    MBWaitForServer();
  }
}

// What every run does before and after its steps (axes, the window into the
// update buffer and back), which the raw arms do not: shown beside the ratios.
void BM_RunFrameOnly(benchmark::State& state) {
  LorenzState();
  for (auto _ : state) {
    DrawOrbitPreamble(0, 0.014, 30);
    DrawOrbitPostamble();
    MBWaitForServer();
  }
}

void BM_LorenzUndrawnPlusRawLines(benchmark::State& state) {
  LorenzState();
  for (auto _ : state) {
    double x = 0.1, y = 0.2, z = 0, t = 0;
    int n = 0;
    while (t < 30) {
      RungeKutta3D1stOrder(t, x, y, z, 0.014, x, y, z);
      t += 0.014;
      ++n;
    }
    RawLines(n);
    benchmark::DoNotOptimize(x + y + z);
  }
}

void BM_DuffingMapDrawn(benchmark::State& state) {
  DuffingState();
  for (auto _ : state) {
    DD = 0;
    Draw1D2ndOrderOrbit(-0.2, 1, 0, 0.021111, 100);
    MBWaitForServer();
  }
}

void BM_DuffingUndrawnPlusRawLines(benchmark::State& state) {
  DuffingState();
  const double h = 6.2831853071796 / 63;
  for (auto _ : state) {
    double x = -0.2, u = 1, t = 0;
    const int n = 500 * 63;
    for (int k = 0; k < n; ++k) {
      RungeKutta1D2ndOrder(t, x, u, h, x, u);
      t += h;
    }
    RawLines(490);
    benchmark::DoNotOptimize(x + u);
  }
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
  benchmark::RegisterBenchmark("Lorenz drawn", BM_LorenzDrawn)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Lorenz undrawn plus raw lines", BM_LorenzUndrawnPlusRawLines)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Run set-up and clean-up only", BM_RunFrameOnly)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Duffing map drawn", BM_DuffingMapDrawn)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Duffing undrawn plus raw lines", BM_DuffingUndrawnPlusRawLines)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  auto line = [&](const char* what, const char* ours, const char* base) {
    const double a = reporter.Times[ours], b = reporter.Times[base];
    std::printf("%s: %.2f ms beside %.2f ms, ratio %.2f x, goal <= 1.5 x: %s\n", what, a, b, a / b,
                a <= 1.5 * b ? "met" : "NOT met");
  };
  std::printf("\n");
  line("Lorenz orbit drawn with polling, delays 0", "Lorenz drawn", "Lorenz undrawn plus raw lines");
  line("Duffing Poincare map drawn with polling, delays 0", "Duffing map drawn", "Duffing undrawn plus raw lines");
  std::printf("of which every run's set-up and clean-up (axes, window to update buffer and back): %.2f ms\n",
              reporter.Times["Run set-up and clean-up only"]);
  return 0;
}
