// Playing a film strip of 30 frames of an 800 x 494 pane with the speed ruler
// at its fast end, beside 30 raw GDK copies of pixmaps of that size into the
// window. The real pointer is moved (warped) into the ruler's field and, once
// the playback runs, to its fast end, as a user drags it; Shift ends the
// playback after the 30th frame. The ruler's 5 ms sleep per pass stays in the
// program: the clock runs 20 ms per reading while the strip plays, so it
// passes at once. The ruler answers from the polls' reading of the input
// while it is at most one tick of the polls' clock old, so the playback does
// not wait for the X server at every frame; the polls see the move with their
// next reading, so that every frame after the first plays at the fast end
// (a playback that shows a later frame at another speed is an error). Goals: within 1.2 times the raw copies, and at least 60
// frames a second.
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <time.h>

#include <cstdio>

#include "BenchShell.h"
#include "TimesReporter.h"
#include "files/Animation.h"
#include "math/MyGlobals.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

constexpr int kFrames = 30;
// The speed value of the pointer 11 pixels left of the pane's right edge:
// 1000 - 189 / 191 * 1000, rounded.
constexpr double kFastEnd = 10;
constexpr int kWidth = 800, kHeight = 494;

void Sync() { gdk_display_sync(gdk_display_get_default()); }

GdkWindow* ContentWindow() { return XGraphicsWindow->fxContentArea->window; }

// Moves the real pointer to (h, v) of the graphics window's content.
void WarpTo(int h, int v) {
  gint x = 0, y = 0;
  gdk_window_get_origin(ContentWindow(), &x, &y);
  gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), x + h, y + v);
}

// The polls' clock runs ahead of the kernel's tick clock by the moves of the
// user's hands below, each of which makes it turn one reading interval at once.
std::uint64_t gPollSkipped = 0;

std::uint64_t gSkipped = 0;
bool gDragged = false;
// The screen position of the ruler's fast end, found before the playback
// starts: the move during the playback is one request, not a question to the
// X server that would wait for the frames sent so far.
gint gFastEndX = 0, gFastEndY = 0;
// The last frame that showed while the ruler was not yet at its fast end.
int gLastSlowFrame = 0;
std::uint64_t PlaybackClock() {
  if (PlayingFilmStrip) {
    if (!gDragged) {
      // The ruler reads the pointer after the playback noted where it was:
      // this move counts, and sets the fastest speed the field gives. The
      // polls see it with their next reading, as they see the Shift press
      // below: otherwise the strip would play at its start speed until the
      // kernel's next tick, a few milliseconds that are most of this playback.
      gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), gFastEndX, gFastEndY);
      gPollSkipped += kInputPollInterval;
      gDragged = true;
    }
    if (SliderParam != kFastEnd) gLastSlowFrame = LastFramePlayed;
    gSkipped += 20000;
  }
  return static_cast<std::uint64_t>(g_get_monotonic_time()) + gSkipped;
}

// Shift from the start of the 30th frame on: that frame is the last shown.
std::uint32_t ShiftAtTheLastFrame() {
  return PlayingFilmStrip && LastFramePlayed >= kFrames - 1 ? kMBShiftModifier : 0;
}

// The polls' clock: the kernel's tick clock, which ages the ruler's reading of
// the input. The polls see a key press with their next reading, at most one
// tick later; a whole pass at the fastest speed can take less than a tick, so
// the Shift press makes this clock turn one reading interval at once, and the
// pass ends with its 30th frame instead of a tick later.
bool gShiftTurnedTheTick = false;
std::uint64_t PlaybackPollClock() {
  if (!gShiftTurnedTheTick && ShiftAtTheLastFrame() != 0) {
    gPollSkipped += kInputPollInterval;
    gShiftTurnedTheTick = true;
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1000000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000u +
         gPollSkipped;
}

void MakeStrip() {
  XGraphicsWindow->SetWindowSize(kWidth, kHeight + 20);
  ScreenWidth = kWidth;
  ScreenHeight = kHeight;
  SetGraphicWindowSize();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  InitializeMyFilmStrip(kFrames);
  for (int i = 1; i <= kFrames; ++i) {
    xOffscreenPort* frame = (*MyFilmStrip)[i];
    const auto level = static_cast<std::uint16_t>(i * 2000);
    frame->XSetForeColor(RGBColor{level, static_cast<std::uint16_t>(65535 - level), 30000});
    frame->XPaintRect(GraphicsScreen);
  }
  LastIndexPlayed = kFrames;
  Oscillate = false;
  Sync();
}

void BM_PlayStrip30(benchmark::State& state) {
  SetMicrosecondClockForTesting(&PlaybackClock);
  SetModifierSourceForTesting(&ShiftAtTheLastFrame);
  SetPollClockForTesting(&PlaybackPollClock);
  for (auto _ : state) {
    state.PauseTiming();
    WarpTo(ScreenWidth - 100, ScreenHeight - 10);
    gdk_window_get_origin(ContentWindow(), &gFastEndX, &gFastEndY);
    gFastEndX += ScreenWidth - 11;
    gFastEndY += ScreenHeight - 10;
    Sync();
    // The main loop has handled the window's events when a command starts
    // (here those of the start and of the move above): the playback's polls
    // look through the events that come while it runs.
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    gDragged = false;
    gShiftTurnedTheTick = false;
    gLastSlowFrame = 0;
    LastFramePlayed = 0;
    state.ResumeTiming();
    PlayFilmStrip(true, MyFilmStrip);
    Sync();
    if (LastFramePlayed != kFrames || NumberOfTimesThruFilmStrip != 1) {
      char what[80];
      std::snprintf(what, sizeof what, "not one pass of 30 frames: %d passes, the last at frame %d",
                    static_cast<int>(NumberOfTimesThruFilmStrip), static_cast<int>(LastFramePlayed));
      state.SkipWithError(what);
      break;  // the timing calls of a further round are not allowed after an error
    }
    if (SliderParam != kFastEnd || gLastSlowFrame > 1) {
      // A playback whose polls missed the move plays at a slower speed, with
      // more passes of the ruler per frame: not the playback measured here.
      char what[120];
      std::snprintf(what, sizeof what, "the ruler missed the move to its fast end: speed value %g, the last frame at another speed %d",
                    SliderParam, gLastSlowFrame);
      state.SkipWithError(what);
      break;
    }
  }
  PlayingFilmStrip = false;
  SetPollClockForTesting(nullptr);
  SetModifierSourceForTesting(nullptr);
  SetMicrosecondClockForTesting(nullptr);
}
BENCHMARK(BM_PlayStrip30)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawCopies30(benchmark::State& state) {
  GdkDrawable* window = GDK_DRAWABLE(XGraphicsWindow->GetGraphPortRef());
  GdkGC* gc = gdk_gc_new(window);
  for (auto _ : state) {
    for (int i = 1; i <= kFrames; ++i)
      gdk_draw_drawable(window, gc, GDK_DRAWABLE((*MyFilmStrip)[i]->foPixmap), 0, 0, 0,
                        XGraphicsWindow->poGOffsY, kWidth, kHeight);
    Sync();
  }
  g_object_unref(gc);
}
BENCHMARK(BM_RawCopies30)->Unit(benchmark::kMillisecond)->UseRealTime();

// The drawing a playback does for each frame without any of its waits or
// looks at the input: the frame's copy, the caption and the ruler's field
// over it. Its ratio to the raw copies is what the playback's ratio cannot go
// below.
void BM_CopiesWithCaptionAndRuler30(benchmark::State& state) {
  SetUpPlaybackWindow();
  SliderParam = kFastEnd;
  PlayingFilmStrip = true;
  for (auto _ : state) {
    for (int i = 1; i <= kFrames; ++i) {
      CopyFrameToScreen_NoUpdate((*MyFilmStrip)[i]);
      DrawPlaybackCaption();
      DrawSliderField(20, 200, false);
    }
    Sync();
  }
  PlayingFilmStrip = false;
}
BENCHMARK(BM_CopiesWithCaptionAndRuler30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  MakeStrip();
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::PrintRatio(reporter, "30-frame playback at the fastest speed", "ms", "BM_PlayStrip30/real_time", "BM_RawCopies30/real_time",
                    "30 raw pixmap copies", "within 1.2x");
  bench::PrintRatio(reporter, "30 frames with their caption and ruler, no waits and no polls", "ms",
                    "BM_CopiesWithCaptionAndRuler30/real_time", "BM_RawCopies30/real_time", "30 raw pixmap copies",
                    "none: the drawing a playback cannot leave out");
  auto played = reporter.Times.find("BM_PlayStrip30/real_time");
  if (played != reporter.Times.end() && played->second > 0)
    std::printf("playback: %.0f frames a second for an %d x %d pane (goal: at least 60)\n",
                kFrames * 1000.0 / played->second, kWidth, kHeight);
  benchmark::Shutdown();
  return 0;
}
