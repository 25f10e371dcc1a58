// One frame of the cycloid's moving decoration with a dotted square of 48000
// dots, composed in the update buffer and shown with one repaint (the frame
// of a movie: no still picture), beside one raw gdk_draw_points of the same
// dots in their previous and current places into the same buffer. A frame
// turns the square's dots to their new place and projects them to pixels,
// so the baseline does that too, in a plain loop, at every iteration (the
// previous place's pixels kept, as the frame keeps them); pixels worked out
// once before the timing would time the drawing alone. The
// drawing delay is 0 for the frame; the pacing pause stays in the program.
// The frame without dots is timed as well. Each iteration waits for the X
// server. Goal: the frame under 16 ms (60 frames a second) and within 3x of
// the raw dots; the ratios are printed.
#include "BenchShell.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurveMenu.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Projection.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr int kDots = 48000;

void Sync() { gdk_display_sync(gdk_display_get_default()); }

void SetUpCycloid() {
  TheCategory = TheOriginalCategory = PlaneCurveCategory;
  OSErr err = 0;
  SetPlaneCurveDefaults(Cycloid, MakeStr255("Cycloid", err));
  GG = kDots;
  DrawingMicrosecondDelay = 0;
  CreateCurveParameterArray(static_cast<std::int16_t>(TResolution), TMin, TMax);
  CreatePlaneCurveArray(static_cast<std::int16_t>(TResolution), MyPlaneCurve);
  AnimationInProgress = true;
  WantsAnimationAsMovie = true;
}

// Draws the frame at the middle of the curve and the next one in turn, each
// sent to the server and waited for.
void TimeFrames(benchmark::State& state) {
  std::int32_t frame = TResolution / 2;
  for (auto _ : state) {
    DrawSpecialDecoration(MyPlaneCurve, 1, frame);
    XGPort->XFlushPendingDrawing();
    Sync();
    frame = (frame == TResolution / 2) ? frame + 1 : TResolution / 2;
  }
}

void BM_CycloidFrame48000Dots(benchmark::State& state) {
  SetUpCycloid();
  TimeFrames(state);
  state.counters["dots"] = NumberOfPointsInStoredPlane1;
}
BENCHMARK(BM_CycloidFrame48000Dots)->Unit(benchmark::kMillisecond);

// The same frame with no dots in the square: what the frame costs besides
// its dots (clearing, the curve, the construction, the caption and the
// repaint of the window from the buffer).
void BM_CycloidFrameWithoutDots(benchmark::State& state) {
  SetUpCycloid();
  GG = 0;
  TimeFrames(state);
}
BENCHMARK(BM_CycloidFrameWithoutDots)->Unit(benchmark::kMillisecond);

void BM_RawGdkPoints96000(benchmark::State& state) {
  SetUpCycloid();
  CreateAndStoreDottedSquare(kDots, EE * AA);
  if (!UpdateGWorldExists || UpdateGW == nullptr) {
    state.SkipWithError("no update buffer");
    return;
  }
  // The square's dots, turned and moved to their place about two
  // neighbouring centres in turn and projected to pixels at every frame, as
  // a frame must: the previous place's pixels kept from the frame before.
  std::vector<Point2D> square;
  for (int k = 1; k <= kDots; ++k) square.push_back((*StoredPlane1)[k]);
  std::vector<GdkPoint> previous(kDots), pixels(2 * static_cast<std::size_t>(kDots));
  int place = 0;
  for (auto _ : state) {
    const Point2D centre{0.1 * place, 3}, axis{0.1 * place + 1, 3.2};
    const double dx = axis.X - centre.X, dy = axis.Y - centre.Y, n = std::sqrt(dx * dx + dy * dy);
    const double b1x = dx / n, b1y = dy / n, b2x = -b1y, b2y = b1x;
    for (int k = 0; k < kDots; ++k) {
      const double x = centre.X + square[k].X * b1x + square[k].Y * b2x;
      const double y = centre.Y + square[k].X * b1y + square[k].Y * b2y;
      pixels[2 * k] = previous[k];
      previous[k] = pixels[2 * k + 1] = GdkPoint{R(x), D(y)};
    }
    gdk_draw_points(UpdateGW->foPixmap, UpdateGW->poGContext, pixels.data(), static_cast<int>(pixels.size()));
    Sync();
    place = 1 - place;
  }
}
BENCHMARK(BM_RawGdkPoints96000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter rep;
  benchmark::RunSpecifiedBenchmarks(&rep);
  bench::PrintRatio(rep, "cycloid frame with 48000 dots", "ms", "BM_CycloidFrame48000Dots", "BM_RawGdkPoints96000",
                    "its dots turned, projected and drawn by raw gdk_draw_points", "frame under 16 ms, within 3x");
  bench::PrintRatio(rep, "the same frame without dots", "ms", "BM_CycloidFrameWithoutDots", "BM_RawGdkPoints96000",
                    "raw gdk_draw_points of 96000 dots", "for information: the frame's cost besides its dots");
  AnimationInProgress = false;
  WantsAnimationAsMovie = false;
  benchmark::Shutdown();
  return 0;
}
