// One follow step of "Osculating Circles at Mouse Point" on the Cassinian
// oval (the saved family restored, the cross, the osculating circle at the
// mouse point and the level curve through it traced and drawn), beside the
// plain drawing of that level curve (the saved family restored and the curve
// traced and drawn) in the same run; goal: under 16 ms and within 2x.
// Each iteration waits for the X server.
#include "BenchShell.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cstdio>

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
#include "toolbox/Windows.h"

namespace {

void Sync() { gdk_display_sync(gdk_display_get_default()); }

// The mouse rests on a point of the oval's right branch.
Point gMouse{};
void OnTheOval(Point& where) { where = gMouse; }

void ChooseOval() {
  TheCategory = TheOriginalCategory = PlaneCurveCategory;
  OSErr err = 0;
  SetPlaneCurveDefaults(CassinianOval, MakeStr255("Implicit Cassinian Oval", err));
  DrawingMicrosecondDelay = 0;
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  ImplicitPlaneCurveIsValid = false;
  CreateAndDrawImplicitCurve2D(ImplicitPlaneCurveFunction, 0.0);
  CopyScreenToUpdateBits();
  const double x = 0.5 * (std::sqrt(AA * AA + BB * BB) + std::sqrt(std::max(AA * AA - BB * BB, 0.0)));
  gMouse = Point{D(0.3 * BB), R(x)};
  SetPointerSourceForTesting(&OnTheOval);
}

void BM_OsculatingFollowStep(benchmark::State& state) {
  ChooseOval();
  for (auto _ : state) {
    FollowOsculatingCircleStep();
    XGPort->XFlushPendingDrawing();
    Sync();
  }
  SetPointerSourceForTesting(nullptr);
}
BENCHMARK(BM_OsculatingFollowStep)->Unit(benchmark::kMillisecond);

void BM_PlainLevelCurveDraw(benchmark::State& state) {
  ChooseOval();
  Point2D P = Point2Point2D(gMouse);
  const double level = ImplicitPlaneCurveFunction(P.X, P.Y);
  for (auto _ : state) {
    CopyUpdateBitsToScreen();
    ImplicitPlaneCurveIsValid = false;
    CreateAndDrawImplicitCurve2D(ImplicitPlaneCurveFunction, level);
    XGPort->XFlushPendingDrawing();
    Sync();
  }
  SetPointerSourceForTesting(nullptr);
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
  bench::PrintRatio(rep, "osculating-circle follow step on the Cassinian oval", "ms", "BM_OsculatingFollowStep",
                    "BM_PlainLevelCurveDraw", "the plain draw of the level curve", "under 16 ms, within 2x");
  benchmark::Shutdown();
  return 0;
}
