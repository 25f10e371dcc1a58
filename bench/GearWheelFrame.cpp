// One frame of the gear-wheel demonstration on the circle's defaults (two
// sampled base circles, 44 tooth flanks of 21 points, the line of action and
// the two text lines) composed in work buffer 1, beside raw gdk_draw_lines of
// the same polylines into the same buffer. The drawing delay is 0; the
// pause between frames stays in the program. Each iteration waits for the X
// server. Goal: the frame under 16 ms (60 frames a second); the ratio to the
// raw lines is printed.
#include "BenchShell.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cmath>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/PlaneCurveConstructions.h"
#include "planecurves/PlaneCurveMenu.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Projection.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"

namespace {

void Sync() { gdk_display_sync(gdk_display_get_default()); }

void SetUpCircle() {
  TheCategory = TheOriginalCategory = PlaneCurveCategory;
  OSErr err = 0;
  SetPlaneCurveDefaults(Circle, MakeStr255("Circle", err));
  DrawingMicrosecondDelay = 0;
  TResolution = GearWheelResolution(TResolution);
  CreateCurveParameterArray(static_cast<std::int16_t>(TResolution), TMin, TMax);
  CreatePlaneCurveArray(static_cast<std::int16_t>(TResolution), MyPlaneCurve);
}

void BM_GearWheelFrame(benchmark::State& state) {
  SetUpCircle();
  std::int32_t KR = 0;
  for (auto _ : state) {
    DrawGearWheelFrame(KR);
    XGPort->XFlushPendingDrawing();
    Sync();
    KR = (KR + 1) % 512;
  }
  SetGWorldOnScreenWorld();
  state.counters["samples"] = TResolution;
}
BENCHMARK(BM_GearWheelFrame)->Unit(benchmark::kMillisecond);

GdkPoint Pixel(double x, double y) { return GdkPoint{R(x), D(y)}; }

void BM_RawGdkGearLines(benchmark::State& state) {
  SetUpCircle();
  if (!OffscreenGW1_Exists || OffscreenGW1 == nullptr) {
    state.SkipWithError("no work buffer");
    return;
  }
  // The polylines of one frame: both circles, every flank, the line of action.
  std::vector<std::vector<GdkPoint>> lines;
  for (double shift : {CC - 1.5, 1.5 - CC}) {
    std::vector<GdkPoint> circle;
    for (std::int32_t i = 1; i <= TResolution; ++i)
      circle.push_back(Pixel(shift + (*MyPlaneCurve)[i].X, (*MyPlaneCurve)[i].Y));
    lines.push_back(circle);
    for (std::int32_t KT = 0; KT < 11; ++KT) {
      const GearTooth tooth = GearToothAt(KT, 0, BB);
      std::vector<GdkPoint> left, right;
      for (int J = 0; J <= 20; ++J) {
        left.push_back(Pixel(shift + tooth.Left[J].X, tooth.Left[J].Y));
        right.push_back(Pixel(shift + tooth.Right[J].X, tooth.Right[J].Y));
      }
      lines.push_back(left);
      lines.push_back(right);
    }
  }
  lines.push_back({Pixel(-1, -0.8), Pixel(1, 0.8)});
  const GdkRectangle pane{0, 0, ScreenWidth, ScreenHeight};
  for (auto _ : state) {
    gdk_draw_rectangle(OffscreenGW1->foPixmap, OffscreenGW1->poGContext, TRUE, pane.x, pane.y, pane.width,
                       pane.height);
    for (std::vector<GdkPoint>& l : lines)
      gdk_draw_lines(OffscreenGW1->foPixmap, OffscreenGW1->poGContext, l.data(), static_cast<int>(l.size()));
    Sync();
  }
}
BENCHMARK(BM_RawGdkGearLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter rep;
  benchmark::RunSpecifiedBenchmarks(&rep);
  bench::PrintRatio(rep, "gear-wheel frame", "ms", "BM_GearWheelFrame", "BM_RawGdkGearLines",
                    "raw gdk_draw_lines of its polylines", "frame under 16 ms");
  benchmark::Shutdown();
  return 0;
}
