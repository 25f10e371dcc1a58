// The conic constructions, each beside raw GDK calls for the same points in
// the same run:
// - one frame of the Kepler animation (swept sector, comet, tail, area label)
//   composed in the update buffer, without the animation's 1 ms pause, beside
//   clearing the buffer and one batched gdk_draw_points of the frame's points;
//   goal: under 16 ms and within 3x;
// - the dotted orbit with its pauses skipped (the toolbox's microsecond-clock
//   seam), beside one batched gdk_draw_points of the same dots, the orbit
//   stepped anew at every iteration as the routine must (as many iterations
//   as the timer needs: two of a fraction of a millisecond are noise); goal:
//   within 3x. Every dot also asks for the user's abort and freeze (the polls
//   answer from a reading of the input at most a tick old). The orbit is run
//   with about 10,000 dots and the time per dot and for 1,000,000 dots are
//   printed. The pause stays in
//   the program: the default orbit's dot count and the time its pauses alone
//   take are printed too;
// - one drag step of the normals through the mouse point (the fan, the
//   parabola and the three normals built off screen, then copied to the
//   window), beside the same polylines drawn with raw gdk_draw_lines and the
//   same copy; goal: under 16 ms and within 2x.
// Each iteration waits for the X server.
#include "BenchShell.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/Conics.h"
#include "planecurves/ParabolaNormals.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurveMenu.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"

namespace {

constexpr double kTwoPi = 6.2831853071796;
constexpr std::int32_t kMillionDots = 1000000;

void Sync() { gdk_display_sync(gdk_display_get_default()); }

std::uint64_t gNow = 0;
std::uint64_t SkippingClock() { return gNow += 2000; }

void Choose(int id, const char* name) {
  TheCategory = TheOriginalCategory = PlaneCurveCategory;
  OSErr err = 0;
  SetPlaneCurveDefaults(id, MakeStr255(name, err));
  DrawingMicrosecondDelay = 0;
  CreateCurveParameterArray(static_cast<std::int16_t>(TResolution), TMin, TMax);
  CreatePlaneCurveArray(static_cast<std::int16_t>(TResolution), MyPlaneCurve);
}

GdkPoint Pixel(const Point2D& p) { return GdkPoint{R(p.X), D(p.Y)}; }

void ClearBufferRaw() {
  gdk_draw_rectangle(UpdateGW->foPixmap, UpdateGW->poGContext, TRUE, 0, 0, ScreenWidth, ScreenHeight);
}

// ---- Kepler frame ----

void BM_KeplerFrame(benchmark::State& state) {
  Choose(KeplerOrbit, "Kepler Orbits");
  KeplerMotion m = StartKeplerMotion();
  for (auto _ : state) {
    SetGWorldUpdateWorld();
    ClearGraphicsScreen();
    DrawKeplerFrame(m);
    XGPort->XFlushPendingDrawing();
    Sync();
    AdvanceKeplerMotion(m);
    if (m.Theta[7] > m.FinalTheta) m = StartKeplerMotion();
  }
  SetGWorldOnScreenWorld();
}
BENCHMARK(BM_KeplerFrame)->Unit(benchmark::kMillisecond);

void BM_KeplerFrameRawPoints(benchmark::State& state) {
  Choose(KeplerOrbit, "Kepler Orbits");
  KeplerMotion m = StartKeplerMotion();
  for (auto _ : state) {
    std::vector<GdkPoint> pixels{Pixel(Point2D{0, 0})};
    for (double theta : m.Theta) pixels.push_back(Pixel(KeplerCometPosition(m, theta)));
    pixels.push_back(Pixel(m.R8));
    ClearBufferRaw();
    gdk_draw_points(UpdateGW->foPixmap, UpdateGW->poGContext, pixels.data(), static_cast<int>(pixels.size()));
    Sync();
    AdvanceKeplerMotion(m);
    if (m.Theta[7] > m.FinalTheta) m = StartKeplerMotion();
  }
}
BENCHMARK(BM_KeplerFrameRawPoints)->Unit(benchmark::kMillisecond);

// ---- Dotted orbit ----

// A time step that puts about 10,000 dots on the default orbit.
constexpr double kFineStep = 2.3e-5;
std::int32_t gFineDots = 0;

void BM_DottedOrbitFineSteps(benchmark::State& state) {
  Choose(KeplerOrbit, "Kepler Orbits");
  gNow = MBMicroseconds();
  SetMicrosecondClockForTesting(&SkippingClock);
  std::int32_t dots = 0;
  for (auto _ : state) {
    SetGWorldUpdateWorld();
    dots = DrawDottedKeplerOrbit(0, kTwoPi, kFineStep);
    XGPort->XFlushPendingDrawing();
    Sync();
  }
  SetMicrosecondClockForTesting(nullptr);
  SetGWorldOnScreenWorld();
  state.counters["dots"] = dots;
  gFineDots = dots;
}
BENCHMARK(BM_DottedOrbitFineSteps)->Unit(benchmark::kMillisecond);

void BM_RawGdkPointsFineSteps(benchmark::State& state) {
  Choose(KeplerOrbit, "Kepler Orbits");
  // The same dots: the orbit stepped as the routine steps it, at every
  // iteration, as the routine must.
  const double S = std::pow(0.79 / EE, 1.25);
  std::vector<GdkPoint> pixels;
  pixels.reserve(kMillionDots);
  for (auto _ : state) {
    pixels.clear();
    double theta = 0;
    while (theta < kTwoPi && static_cast<std::int32_t>(pixels.size()) < kMillionDots) {
      const double r = DD * EE / (1 - EE * std::cos(theta));
      pixels.push_back(Pixel(Point2D{S * r * std::cos(theta), S * r * std::sin(theta)}));
      theta += kFineStep * 300 / (r * r);
    }
    gdk_draw_points(UpdateGW->foPixmap, UpdateGW->poGContext, pixels.data(), static_cast<int>(pixels.size()));
    Sync();
  }
}
BENCHMARK(BM_RawGdkPointsFineSteps)->Unit(benchmark::kMillisecond);

// ---- Drag step of the normals through the mouse point ----

void BM_NormalsDragStep(benchmark::State& state) {
  Choose(Parabola, "Parabola");
  WantsNormalsThroughMousePointDisplay = true;
  const Point2D points[2] = {Point2D{4 * AA, 0.5}, Point2D{5 * AA, -1}};
  int k = 0;
  for (auto _ : state) {
    ShowNormalsThroughPointOffscreen(points[k]);
    k = 1 - k;
    XGPort->XFlushPendingDrawing();
    Sync();
  }
  WantsNormalsThroughMousePointDisplay = false;
}
BENCHMARK(BM_NormalsDragStep)->Unit(benchmark::kMillisecond);

void BM_NormalsDragStepRawLines(benchmark::State& state) {
  Choose(Parabola, "Parabola");
  const Point2D points[2] = {Point2D{4 * AA, 0.5}, Point2D{5 * AA, -1}};
  // The polylines of one picture: the 65 rays with their lead-ins, the
  // parabola and the normals through each point.
  std::vector<std::vector<GdkPoint>> lines[2];
  for (int k = 0; k < 2; ++k) {
    const double limit = std::min(std::fabs(TMin), std::fabs(TMax));
    for (int i = 0; i <= 64; ++i) {
      const double t = -limit + i * 2 * limit / 64;
      const Point2D F{t * t / (4 * AA), t}, N = ParabolaUnitNormalAt(t);
      lines[k].push_back({Pixel(Point2D{-8 * AA, t}), Pixel(F), Pixel(Point2D{F.X + 25 * N.X, F.Y + 25 * N.Y})});
    }
    std::vector<GdkPoint> curve;
    for (int i = 1; i <= TResolution; ++i) curve.push_back(Pixel((*MyPlaneCurve)[i]));
    lines[k].push_back(curve);
    const ParabolaNormalFeet f = NormalFeetOnParabolaThrough(points[k]);
    for (int r = 0; r < 3; ++r) {
      const double t = f.Params[r];
      const Point2D F{t * t / (4 * AA), t};
      const double dx = points[k].X - F.X, dy = points[k].Y - F.Y, d = std::hypot(dx, dy);
      lines[k].push_back(
          {Pixel(Point2D{0, t}), Pixel(F), Pixel(Point2D{F.X + 20 * dx / d, F.Y + 20 * dy / d})});
    }
  }
  GdkDrawable* window = GDK_DRAWABLE(XGraphicsWindow->GetGraphPortRef());
  GdkGC* gc = gdk_gc_new(window);
  int k = 0;
  for (auto _ : state) {
    ClearBufferRaw();
    for (auto& line : lines[k])
      gdk_draw_lines(UpdateGW->foPixmap, UpdateGW->poGContext, line.data(), static_cast<int>(line.size()));
    gdk_draw_drawable(window, gc, UpdateGW->foPixmap, 0, 0, 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
    k = 1 - k;
    Sync();
  }
  g_object_unref(gc);
}
BENCHMARK(BM_NormalsDragStepRawLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  if (!UpdateGWorldExists || UpdateGW == nullptr) {
    std::fprintf(stderr, "no update buffer\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter rep;
  benchmark::RunSpecifiedBenchmarks(&rep);
  bench::PrintRatio(rep, "Kepler frame", "ms", "BM_KeplerFrame", "BM_KeplerFrameRawPoints",
                    "clear and raw gdk_draw_points of its points", "under 16 ms, within 3x");
  bench::PrintRatio(rep, "dotted orbit, pauses skipped", "ms", "BM_DottedOrbitFineSteps",
                    "BM_RawGdkPointsFineSteps",
                    "raw gdk_draw_points of the same dots", "within 3x");
  const auto orbit = rep.Times.find("BM_DottedOrbitFineSteps");
  if (orbit != rep.Times.end() && gFineDots > 0)
    std::printf("dotted orbit: %d dots, %.4f ms a dot without its pause, %.0f s for 1000000 dots\n", gFineDots,
                orbit->second / gFineDots, orbit->second / gFineDots * 1000.0);
  bench::PrintRatio(rep, "drag step of the normals through the mouse point", "ms", "BM_NormalsDragStep",
                    "BM_NormalsDragStepRawLines", "raw gdk_draw_lines of the same polylines and the copy",
                    "under 16 ms, within 2x");
  // The default orbit and the time its 1 ms pauses alone take.
  OSErr err = 0;
  SetPlaneCurveDefaults(KeplerOrbit, MakeStr255("Kepler Orbits", err));
  gNow = MBMicroseconds();
  SetMicrosecondClockForTesting(&SkippingClock);
  const std::int32_t dots = DrawDottedKeplerOrbit(0, kTwoPi, 0.001 * (EE / 0.79) * (EE / 0.79));
  SetMicrosecondClockForTesting(nullptr);
  std::printf("default orbit (ee %.2f): %d dots, at least %.3f s of pauses at 1 ms a dot\n", EE, dots, dots / 1000.0);
  benchmark::Shutdown();
  return 0;
}
