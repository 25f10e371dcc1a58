// One frame of the wave fronts of a 3072-sample circle: the front moves one
// step, the background is copied into the update buffer, the front is drawn
// there and the buffer goes to the window; slow motion off and no drawing
// delay. Beside it, a plain polyline of the same 3072 points drawn straight
// into the update buffer with gdk_draw_lines. Each iteration waits for the X
// server. Goal: the frame under 16 ms (60 frames a second); the ratio to the
// plain polyline is printed.
#include "BenchShell.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/CurveEvolution.h"
#include "planecurves/PlaneCurveMenu.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Projection.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"

namespace {

void Sync() { gdk_display_sync(gdk_display_get_default()); }

void SetUpCircle() {
  TheCategory = TheOriginalCategory = PlaneCurveCategory;
  OSErr err = 0;
  SetPlaneCurveDefaults(Circle, MakeStr255("Circle", err));
  TResolution = MaxCurveRes;
  DrawingMicrosecondDelay = 0;
  WantsSlowMotionRendering = false;
  CreateCurveParameterArray(static_cast<std::int16_t>(TResolution), TMin, TMax);
  CreatePlaneCurveArray(static_cast<std::int16_t>(TResolution), MyPlaneCurve);
  GetPlaneCurveNormalField();
  SetGWorldFirstOffscreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  PlotFocalSet();
  SetGWorldOnScreenWorld();
}

void BM_WaveFrontFrame3072(benchmark::State& state) {
  SetUpCircle();
  std::int32_t k = 0;
  for (auto _ : state) {
    // Back and forth, so the front stays inside the window.
    StepSize = (k / 20) % 2 == 0 ? -0.002 : 0.002;
    ShowOneWaveFrontFrame(k, false);
    XGPort->XFlushPendingDrawing();
    Sync();
    ++k;
  }
}
BENCHMARK(BM_WaveFrontFrame3072)->Unit(benchmark::kMillisecond);

void BM_PlainPolyline3072(benchmark::State& state) {
  SetUpCircle();
  if (!UpdateGWorldExists || UpdateGW == nullptr) {
    state.SkipWithError("no update buffer");
    return;
  }
  std::vector<GdkPoint> pixels;
  for (int i = 1; i <= TResolution; ++i) {
    const Point2D p = (*MyPlaneCurve)[i];
    pixels.push_back(GdkPoint{R(p.X), D(p.Y)});
  }
  for (auto _ : state) {
    gdk_draw_lines(UpdateGW->foPixmap, UpdateGW->poGContext, pixels.data(), static_cast<int>(pixels.size()));
    Sync();
  }
}
BENCHMARK(BM_PlainPolyline3072)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter rep;
  benchmark::RunSpecifiedBenchmarks(&rep);
  bench::PrintRatio(rep, "wave-front frame of 3072 samples", "ms", "BM_WaveFrontFrame3072", "BM_PlainPolyline3072",
                    "plain polyline of its 3072 points", "frame under 16 ms");
  benchmark::Shutdown();
  return 0;
}
