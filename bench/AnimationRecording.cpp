// Recording a film strip: a 30-frame morph of a painted 100 x 100 torus
// through AnimateView, beside the same 30 parameter updates and draws
// without recording. One timed iteration is one whole recording as the user
// waits for it from the menu choice on: the strip's 30 server pixmaps made
// anew (AnimateView gives back any earlier strip first, so every recording
// makes its strip for the first time), the 30 frames drawn off screen and
// copied into the window and into their frames, the clean-up with its
// playback, which Shift stops after its first frame, and the wait for the X
// server to carry it all out. The pause after the last frame stays in the
// program; the clock runs in real time while the frames are drawn (so the
// input polls keep their interval, as in the plain draws) and 20 ms per
// reading from the last frame on, which makes the pause pass at once. A
// recording that ends with fewer than 30 frames is reported as an error.
// Goal: the recording within 10 % of the plain draws.
#include "BenchShell.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <cstdio>

#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/AnimateMenu.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/Startup.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

constexpr int kFrames = 30;

std::uint64_t gSkipped = 0;
bool gLastFrameDrawn = false;
std::uint64_t RealMicroseconds() {
  return static_cast<std::uint64_t>(g_get_monotonic_time());
}
std::uint64_t FastClock() {
  if (gLastFrameDrawn || !AnimationInProgress) gSkipped += 20000;
  return RealMicroseconds() + gSkipped;
}
void NoteFrame(std::int16_t i) { gLastFrameDrawn = i >= kFrames; }
// Shift once the recording is over: the playback stops after its first frame.
std::uint32_t ShiftAfterRecording() { return AnimationInProgress ? 0 : kMBShiftModifier; }

void Sync() { gdk_display_sync(gdk_display_get_default()); }

void SetUpTorus() {
  TheCategory = TheOriginalCategory = SurfaceCategory;
  TheSurface = Torus;
  TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  AnObjectExists = true;
  MySurfaceIsValid = false;
  DisplayStyle = 1;
  WantsAssociatedFamilyMorph = WantsCyclicMorphing = WantsColorMorphing = false;
  ResolutionFactor = 1;
  Nominal_UResolution = Nominal_VResolution = 99;
  SetUAndVResolutions();
  MorphingStripLength = kFrames;
  SetMorphParamToCurrentValues();  // ranges and parameters stay but aa
  AA0 = AA;
  AA1 = AA * 0.6;
}

void BM_RecordMorph30(benchmark::State& state) {
  SetUpTorus();
  SetMicrosecondClockForTesting(&FastClock);
  SetModifierSourceForTesting(&ShiftAfterRecording);
  SetAnimationFrameObserverForTesting(&NoteFrame);
  for (auto _ : state) {
    gLastFrameDrawn = false;
    AnimateView(1);
    Sync();
    if (!gLastFrameDrawn || StripLength != kFrames) state.SkipWithError("the strip does not hold 30 frames");
  }
  SetAnimationFrameObserverForTesting(nullptr);
  SetModifierSourceForTesting(nullptr);
  SetMicrosecondClockForTesting(nullptr);
}
BENCHMARK(BM_RecordMorph30)->Unit(benchmark::kMillisecond);

void BM_PlainDraws30(benchmark::State& state) {
  SetUpTorus();
  StripLength = kFrames;
  for (auto _ : state) {
    for (int i = 1; i <= kFrames; ++i) {
      UpdateTheParameters(static_cast<std::int16_t>(i));
      DrawSelectedObject();
    }
    Sync();
  }
}
BENCHMARK(BM_PlainDraws30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter rep;
  benchmark::RunSpecifiedBenchmarks(&rep);
  auto r = rep.Times.find("BM_RecordMorph30"), p = rep.Times.find("BM_PlainDraws30");
  if (r != rep.Times.end() && p != rep.Times.end() && p->second > 0)
    std::printf("30-frame morph recorded: %.1f ms, 30 plain draws %.1f ms, ratio %.3f (goal at most 1.10)\n",
                r->second, p->second, r->second / p->second);
  benchmark::Shutdown();
  return 0;
}
