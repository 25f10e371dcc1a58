// The cost of every animation frame and of every repaint: a full 960 x 600
// copy between the graphics window and its update buffer through the screen
// buffer routines, beside the raw gdk_draw_drawable of the same rectangle
// between the same drawables. Each iteration waits for the X server to finish
// the copy, so the figures include the copy itself. Goal: under 2 ms.
#include "BenchShell.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <map>
#include <string>

#include "math/MyGlobals.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/Startup.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Windows.h"

namespace {

// Times three of the program's copy routines, each paired with raw GDK copies between the same
// drawables, and ends every iteration with this wait, as drawing calls otherwise only queue
// requests. The program must be started first, because the window, the buffers and the rectangles
// are its globals. The film pair also depends on order: the program's benchmark makes and fills
// the frame that the raw one reads. The reporter collects times by benchmark name, and PrintPair
// looks up both names of a pair after all runs.
void Sync() { gdk_display_sync(gdk_display_get_default()); }

// Both drawables are looked up from the globals at each call, so no copy of a handle is kept here.
GdkDrawable* WindowDrawable() { return GDK_DRAWABLE(XGraphicsWindow->GetGraphPortRef()); }
GdkDrawable* UpdateDrawable() { return GDK_DRAWABLE(UpdateGW->foPixmap); }

void BM_CopyUpdateBitsToScreen(benchmark::State& state) {
  for (auto _ : state) {
    CopyUpdateBitsToScreen();
    Sync();
  }
}
BENCHMARK(BM_CopyUpdateBitsToScreen)->Unit(benchmark::kMillisecond);

void BM_RawPixmapToWindow(benchmark::State& state) {
  // Made once outside the loop, so its cost is not in the copy time, and made for the destination
  // of the copy. The reference is given back after the loop.
  GdkGC* gc = gdk_gc_new(WindowDrawable());
  for (auto _ : state) {
    // Source and destination share the same corner, so the picture does not shift. The size is
    // Right - Left by Bottom - Top: edges 0 and 960 give a width of 960.
    gdk_draw_drawable(WindowDrawable(), gc, UpdateDrawable(), UpdateRect.Left, UpdateRect.Top, UpdateRect.Left,
                      UpdateRect.Top, UpdateRect.Right - UpdateRect.Left, UpdateRect.Bottom - UpdateRect.Top);
    Sync();
  }
  g_object_unref(gc);
}
BENCHMARK(BM_RawPixmapToWindow)->Unit(benchmark::kMillisecond);

void BM_CopyScreenToUpdateBits(benchmark::State& state) {
  for (auto _ : state) {
    CopyScreenToUpdateBits();
    Sync();
  }
}
BENCHMARK(BM_CopyScreenToUpdateBits)->Unit(benchmark::kMillisecond);

void BM_RawWindowToPixmap(benchmark::State& state) {
  // The copy runs the other way here, so the GC is made for the pixmap.
  GdkGC* gc = gdk_gc_new(UpdateDrawable());
  for (auto _ : state) {
    gdk_draw_drawable(UpdateDrawable(), gc, WindowDrawable(), UpdateRect.Left, UpdateRect.Top, UpdateRect.Left,
                      UpdateRect.Top, UpdateRect.Right - UpdateRect.Left, UpdateRect.Bottom - UpdateRect.Top);
    Sync();
  }
  g_object_unref(gc);
}
BENCHMARK(BM_RawWindowToPixmap)->Unit(benchmark::kMillisecond);

// One film frame shown: frame to window and to the update buffer.
void BM_CopyFrameToScreen(benchmark::State& state) {
  // The library may call this function several times with growing iteration counts, so the strip
  // is set up anew on each call, before timing starts. Frames are counted from 1.
  SetStripLength(1);
  InitializeMyFilmStrip(1);
  xOffscreenPort* frame = (*MyFilmStrip)[1];
  // Fills the frame from the screen, so that the timed copies have a picture to show.
  CopyScreenToFrame(frame);
  for (auto _ : state) {
    CopyFrameToScreen(frame);
    Sync();
  }
}
BENCHMARK(BM_CopyFrameToScreen)->Unit(benchmark::kMillisecond);

void BM_RawFrameToWindowAndPixmap(benchmark::State& state) {
  // Frame 1 must exist by now. Benchmarks run in the order they are registered, so
  // BM_CopyFrameToScreen has made it; keep that order.
  xOffscreenPort* frame = (*MyFilmStrip)[1];
  GdkDrawable* source = GDK_DRAWABLE(frame->foPixmap);
  GdkGC* windowGC = gdk_gc_new(WindowDrawable());
  GdkGC* updateGC = gdk_gc_new(UpdateDrawable());
  const int w = GraphicsScreen.Right - GraphicsScreen.Left, h = GraphicsScreen.Bottom - GraphicsScreen.Top;
  for (auto _ : state) {
    // Two copies to match the two targets of the program's routine, with one wait for both. The
    // size comes from GraphicsScreen, not from UpdateRect as in the other raw copies.
    gdk_draw_drawable(WindowDrawable(), windowGC, source, 0, 0, 0, 0, w, h);
    gdk_draw_drawable(UpdateDrawable(), updateGC, source, 0, 0, 0, 0, w, h);
    Sync();
  }
  g_object_unref(windowGC);
  g_object_unref(updateGC);
}
BENCHMARK(BM_RawFrameToWindowAndPixmap)->Unit(benchmark::kMillisecond);

using RatioReporter = bench::TimesReporter;

void PrintPair(const RatioReporter& rep, const char* what, const char* ours, const char* raw) {
  auto o = rep.Times.find(ours), r = rep.Times.find(raw);
  // A benchmark left out by a command line filter has no entry, and then the pair is skipped
  // without a message. The test on the raw time keeps the division below from dividing by zero.
  if (o == rep.Times.end() || r == rep.Times.end() || r->second <= 0) return;
  std::printf("%s: %.3f ms, raw GDK %.3f ms, ratio %.2f (goal under 2 ms)\n", what, o->second, r->second,
              o->second / r->second);
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  // Shows the size really copied, which the times depend on.
  std::printf("graphics pane plus ODE pane: %d x %d\n", UpdateRect.Right - UpdateRect.Left,
              UpdateRect.Bottom - UpdateRect.Top);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintPair(reporter, "update buffer to window (repaint)", "BM_CopyUpdateBitsToScreen", "BM_RawPixmapToWindow");
  PrintPair(reporter, "window to update buffer (save)", "BM_CopyScreenToUpdateBits", "BM_RawWindowToPixmap");
  PrintPair(reporter, "film frame to window and update buffer", "BM_CopyFrameToScreen",
            "BM_RawFrameToWindowAndPixmap");
  benchmark::Shutdown();
  return 0;
}
