// One follow step of "Osculating Circles at Mouse Point" on the Cassinian
// oval (the saved eleven level curves copied back to the window, the cross at
// the mouse point, the osculating circle and the level curve through the point
// traced and drawn), beside two baselines measured in the same run: the same
// copy with the cross and the same level curve's polylines drawn by raw
// gdk_draw_lines, and the plain drawing of that level curve (the copy, then
// the curve traced and drawn by the program's own tracer). A step must trace
// the level curve through the new mouse point, so the raw baseline traces it
// anew at each step as well (the tracer alone, TraceImplicitCurve2D) and
// draws the traced vertices by raw GDK calls with the window port's context
// (the program's pen width): polylines traced once before the timing would
// time the drawing alone. The mouse point is
// fixed through the toolbox's pointer seam and moves between two places, so
// that each step traces its level curve anew. Goal: under 16 ms (the picture
// keeps up with the mouse at 60 frames a second) and within 2x of either
// baseline. Each iteration waits for the X server.
#include "BenchShell.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cstdio>
#include <vector>

#include "dialogs/ActionCategories.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/PlaneCurveMenu.h"
#include "planecurves/PlaneCurvePoints.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Windows.h"

namespace {

constexpr int kCassinianOval = 2539;

void Sync() { gdk_display_sync(gdk_display_get_default()); }

// The two mouse places, in plane coordinates: outside and inside the oval.
const Point2D kPlaces[2] = {Point2D{1.3, 0.4}, Point2D{0.6, 0.2}};
int gPlace = 0;
void FixedPointer(Point& where) {
  where.H = R(kPlaces[gPlace].X);
  where.V = D(kPlaces[gPlace].Y);
}

// The oval with its eleven level curves saved in the update buffer, as the
// command leaves the window before it follows the mouse.
void PrepareTheOval() {
  TheCategory = TheOriginalCategory = PlaneCurveCategory;
  OSErr err = 0;
  SetPlaneCurveDefaults(kCassinianOval, MakeStr255("Cassinian Oval", err));
  DrawingMicrosecondDelay = 0;
  ReserveMemoryForImplicitPlaneCurve();
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  const double savedBB = BB;
  for (int i = 0; i <= 10; ++i) {
    BB = (i * 1.5335 + (10 - i) * BB0) / 10;
    ImplicitPlaneCurveIsValid = false;
    CreateAndDrawImplicitCurve2D(ImplicitPlaneCurveFunction, 0);
  }
  BB = savedBB;
  CopyScreenToUpdateBits();
  SetPointerSourceForTesting(&FixedPointer);
}

void BM_OsculatingFollowStep(benchmark::State& state) {
  PrepareTheOval();
  for (auto _ : state) {
    FollowOsculatingCircleStep();
    gPlace = 1 - gPlace;
    XGPort->XFlushPendingDrawing();
    Sync();
  }
  SetPointerSourceForTesting(nullptr);
  state.counters["vertices"] = NumVert2D;
}
BENCHMARK(BM_OsculatingFollowStep)->Unit(benchmark::kMillisecond);

GdkPoint Pixel(double x, double y) { return GdkPoint{R(x), D(y)}; }

// The polylines one step draws at a place: the cross and the level curve
// through the place, traced anew, split where a branch starts.
void StepLines(const Point2D& P, std::vector<std::vector<GdkPoint>>& lines, gint offsetY) {
  lines.clear();
  const gint h = R(P.X), v = D(P.Y) + offsetY;
  lines.push_back({GdkPoint{h - 4, v}, GdkPoint{h + 4, v}});
  lines.push_back({GdkPoint{h, v - 4}, GdkPoint{h, v + 4}});
  ImplicitPlaneCurveIsValid = false;
  if (!TraceImplicitCurve2D(ImplicitPlaneCurveFunction, ImplicitPlaneCurveFunction(P.X, P.Y))) return;
  std::vector<GdkPoint> line;
  for (std::int32_t i = 1; i < NumVert2D; ++i) {
    const vertex2D& vx = TheCurve2D[i];
    if (vx.Leader && line.size() > 1) {
      lines.push_back(line);
      line.clear();
    }
    GdkPoint p = Pixel(vx.Place[0], vx.Place[1]);
    p.y += offsetY;
    line.push_back(p);
  }
  if (line.size() > 1) lines.push_back(line);
}

void BM_OsculatingFollowStepRawLines(benchmark::State& state) {
  PrepareTheOval();
  SetPointerSourceForTesting(nullptr);
  GdkDrawable* window = GDK_DRAWABLE(XGraphicsWindow->GetGraphPortRef());
  // The window port's own context: the lines as wide as the program's pen.
  GdkGC* gc = gdk_gc_new(window);
  if (XGraphicsWindow->poGContext != nullptr) gdk_gc_copy(gc, XGraphicsWindow->poGContext);
  std::vector<std::vector<GdkPoint>> lines;
  int k = 0;
  for (auto _ : state) {
    gdk_draw_drawable(window, gc, UpdateGW->foPixmap, 0, 0, 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
    StepLines(kPlaces[k], lines, XGraphicsWindow->poGOffsY);
    for (const auto& line : lines) gdk_draw_lines(window, gc, const_cast<GdkPoint*>(line.data()), static_cast<int>(line.size()));
    k = 1 - k;
    Sync();
  }
  g_object_unref(gc);
}
BENCHMARK(BM_OsculatingFollowStepRawLines)->Unit(benchmark::kMillisecond);

void BM_PlainLevelCurveDraw(benchmark::State& state) {
  PrepareTheOval();
  SetPointerSourceForTesting(nullptr);
  const double levels[2] = {ImplicitPlaneCurveFunction(kPlaces[0].X, kPlaces[0].Y),
                            ImplicitPlaneCurveFunction(kPlaces[1].X, kPlaces[1].Y)};
  int k = 0;
  for (auto _ : state) {
    CopyUpdateBitsToScreen();
    ImplicitPlaneCurveIsValid = false;
    CreateAndDrawImplicitCurve2D(ImplicitPlaneCurveFunction, levels[k]);
    k = 1 - k;
    XGPort->XFlushPendingDrawing();
    Sync();
  }
}
BENCHMARK(BM_PlainLevelCurveDraw)->Unit(benchmark::kMillisecond);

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
  bench::PrintRatio(rep, "follow step of the osculating circles on the Cassinian oval", "ms",
                    "BM_OsculatingFollowStep", "BM_OsculatingFollowStepRawLines",
                    "copy back, the same level curve traced anew, raw gdk_draw_lines of it and the cross", "under 16 ms, within 2x");
  bench::PrintRatio(rep, "follow step of the osculating circles on the Cassinian oval", "ms",
                    "BM_OsculatingFollowStep", "BM_PlainLevelCurveDraw",
                    "copy back and the plain draw of the same level curve", "under 16 ms, within 2x");
  benchmark::Shutdown();
  return 0;
}
