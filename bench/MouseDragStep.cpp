// One step of a drag in the graphics window at the default pane: the step of
// the drag's motion mode (a rotation on the trackball for the torus, a space
// curve and a polyhedron; a translation of the plane for a plane curve, whose
// drag moves the picture) followed by the quick redraw DoFastDrawing, as the
// mouse view control does it while the button is held, beside the same
// DoFastDrawing called directly. Each iteration waits for the X server. Goal:
// one drag step within a frame, 16 ms.
#include "BenchShell.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

#include <cstdio>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/MouseViewControl.h"
#include "shell/CommandDispatch.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

struct Object {
  const char* name;
  int category, object;
};
const Object kObjects[] = {
    {"torus", kCmdCategorySurfaces, Torus},
    {"trefoil knot", kCmdCategorySpaceCurves, TrefoilKnot},
    {"icosahedron", kCmdCategoryPolyhedra, AnIcosahedron},
    {"cardioid", kCmdCategoryPlaneCurves, Cardioid},
};

void Sync() {
  XFlushAllPendingDrawing();
  gdk_display_sync(gdk_display_get_default());
}

void Choose(const Object& o) {
  DoMenuCmd2(o.category);
  // A plane curve's decorations run until a key stops them: an Escape waits
  // in the queue and ends them after their first frame.
  SendKeyPressForTesting(XGraphicsWindow->GetGraphPortRef(), GDK_Escape, 0);
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  DoMenuCmd2(o.object);
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  // The motion mode a plain drag chooses for the category.
  CheckForMotionModeChange();
  RadiusOfVirtualSphereComputed = false;
  GetRadiusOfVirtualSphere();
}

// A step of 6 pixels right and 4 up from near the pane's centre, back and
// forth so that the view stays near where it started.
void DragStep(bool back) {
  const Point a{static_cast<std::int16_t>(ScreenHeight / 2 - 20), static_cast<std::int16_t>(ScreenWidth / 2 - 30)};
  const Point b{static_cast<std::int16_t>(a.V - 4), static_cast<std::int16_t>(a.H + 6)};
  Previous_Point = back ? b : a;
  New_Point = back ? a : b;
  switch (TheMotionMode) {
    case 1: DoRotate(); break;
    case 2: DoTranslate(); break;
    default: break;
  }
}

void BM_DragStep(benchmark::State& state) {
  const Object& o = kObjects[state.range(0)];
  Choose(o);
  Rotate_Translate_Dolly_Mode = true;
  bool back = false;
  for (auto _ : state) {
    DragStep(back);
    back = !back;
    DoFastDrawing();
    Sync();
  }
  Rotate_Translate_Dolly_Mode = false;
  state.SetLabel(o.name);
}

void BM_FastDrawing(benchmark::State& state) {
  const Object& o = kObjects[state.range(0)];
  Choose(o);
  Rotate_Translate_Dolly_Mode = true;
  for (auto _ : state) {
    DoFastDrawing();
    Sync();
  }
  Rotate_Translate_Dolly_Mode = false;
  state.SetLabel(o.name);
}

BENCHMARK(BM_DragStep)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FastDrawing)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (int k = 0; k < 4; ++k) {
    const std::string step = "BM_DragStep/" + std::to_string(k), fast = "BM_FastDrawing/" + std::to_string(k);
    const std::string what = std::string("drag step, ") + kObjects[k].name;
    bench::PrintRatio(reporter, what.c_str(), "ms", step.c_str(), fast.c_str(), "DoFastDrawing alone", "under 16 ms");
  }
  return 0;
}
