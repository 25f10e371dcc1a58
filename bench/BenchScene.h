// Shared set-up for the benchmarks that draw into an off-screen pixmap: the
// surface arrays, a perspective view of the screen, the default torus, the
// off-screen and pixmap ports, the 1 x 1 pen, the hand-timed figures and the
// opening of the display.
#pragma once

#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/LightSources.h"
#include "render/Projection.h"
#include "render/SurfaceGrid.h"
#include "shell/SharedArrays.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"

namespace bench {

template <typename T>
void EnsureArray(T*& p) {
  if (p == nullptr) p = new T();
}

// The grid arrays a parametric surface is computed into.
inline void AllocateSurfaceArrays() {
  EnsureArray(MySurface);
  EnsureArray(SurfaceNormalField);
  EnsureArray(SurfaceNormalFieldM);
  EnsureArray(FirstBasisFieldE1);
  EnsureArray(A11_A12_A22Field);
  EnsureArray(GaussCurvatureArray);
  EnsureArray(MeanCurvatureArray);
  EnsureArray(WillmoreDensityArray);
  MemoryForMySurfaceExists = true;
}

// A width x height screen with the origin in its middle.
inline void SetScreenSize(int width, int height) {
  ScreenWidth = width;
  ScreenHeight = height;
  OX = width / 2;
  OY = height / 2;
}

// The same screen seen in perspective at the default focal length.
inline void SetPerspectiveScreen(int width, int height) {
  SetScreenSize(width, height);
  SetViewingParameters();
  FocalLengthMultiplier = 1.0;
  EyeSeparationMultiplier = 1.0;
  FocalLength = DefaultFocalLength;
  TheProjection = Perspective;
}

// The default torus over its full parameter square, seen from (16, -12, 12).
inline void ViewDefaultTorus() {
  LookTowardsOriginFrom(16, -12, 12);
  SetScaling(0.8);
  TheCategory = SurfaceCategory;
  TheSurface = Torus;
  AA = 1.75;
  BB = 0.4;
  CC = 0.4;
  UMin = VMin = 0.0;
  UMax = VMax = 6.2831853071796;
}

// The rectangle of a width x height screen.
inline Rect ScreenRect(int width, int height) {
  return Rect{0, 0, static_cast<std::int16_t>(height), static_cast<std::int16_t>(width)};
}

// A width x height off-screen port to draw the scene into.
struct OffscreenScene {
  xOffscreenPort Port;
  OffscreenScene(int width, int height) { Port.XCreate(ScreenRect(width, height), nullptr); }
};

// The default torus on a width x height off-screen port, its grid arrays
// allocated, seen in perspective, lit when asked.
struct TorusScene : OffscreenScene {
  TorusScene(int width, int height, bool lit) : OffscreenScene(width, height) {
    AllocateSurfaceArrays();
    CreateMyColors();
    if (lit) InitializeLightSources();
    SetPerspectiveScreen(width, height);
    ViewDefaultTorus();
  }
};

// A width x height off-screen port, black on white, seen through the
// program's standard camera looking at the origin from (ex, ey, ez) at scale
// 120, with the screen pixels of the dots the benchmark draws, for timing a
// dotted drawing against one raw gdk_draw_points of the same pixels.
struct DotsView : OffscreenScene {
  std::vector<GdkPoint> Pixels;
  DotsView(int width, int height, double ex, double ey, double ez) : OffscreenScene(width, height) {
    CreateMyColors();
    Port.XSetForeColor(MyBlack);
    Port.XSetBackColor(MyWhite);
    XGPort = &Port;
    ScreenWidth = width;
    ScreenHeight = height;
    FocalLengthMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(DefaultFocalLength);
    LookTowardsOriginFrom(ex, ey, ez);
    TheProjection = 1;
    OX = width / 2;
    OY = height / 2;
    Graphic_Scale = 120;
  }
  // Records the screen pixel of a dot at p.
  void AddPixelOf(const vector& p) {
    const Point2D c = ImagePlaneCoordOf(p);
    Pixels.push_back(GdkPoint{R(c.X), D(c.Y)});
  }
};

// A plain graph port on an off-screen pixmap; Open makes it the current port
// and the whole screen. There is no graphics window: a drawing that selects
// the on-screen port at its end (the space curves' constructions do) leaves
// no current port, so a benchmark calls Select before each drawing.
struct PixmapScreen {
  GdkPixmap* Pixmap = nullptr;
  xGraphPort Port;
  void Open(int width, int height) {
    Pixmap = gdk_pixmap_new(gdk_get_default_root_window(), width, height, -1);
    Port.SetupGraphPort(Pixmap);
    Select();
    ScreenWidth = width;
    ScreenHeight = height;
    GraphicsScreen = ScreenRect(width, height);
  }
  void Select() { XGPort = &Port; }
};

// Waits until the X server has done all drawing sent so far.
inline void Sync() { gdk_display_sync(gdk_display_get_default()); }

// A context drawing lines as the program's 1 x 1 pen does: one pixel wide,
// the last pixel left out, round joins.
inline GdkGC* LineContext(GdkDrawable* d) {
  GdkGC* gc = gdk_gc_new(d);
  gdk_gc_set_line_attributes(gc, 1, GDK_LINE_SOLID, GDK_CAP_NOT_LAST, GDK_JOIN_ROUND);
  return gc;
}

// The baseline of the dotted benchmarks: the view's pixels in one raw
// gdk_draw_points per iteration.
inline void DrawRawPixels(benchmark::State& state, DotsView& view) {
  for (auto _ : state) {
    gdk_draw_points(view.Port.foPixmap, view.Port.poGContext, view.Pixels.data(),
                    static_cast<int>(view.Pixels.size()));
    Sync();
  }
}

// Seconds per iteration of each hand-timed body, by name.
inline std::map<std::string, double>& Times() {
  static std::map<std::string, double> t;
  return t;
}

// Runs body once per iteration and records its mean wall time under name.
template <typename Body>
void Timed(benchmark::State& state, const std::string& name, Body&& body) {
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  Times()[name] = total / static_cast<double>(state.iterations());
}

// Opens the display and initialises the benchmarks; false (after saying so)
// when there is no display.
inline bool OpenDisplay(int& argc, char** argv) {
  if (!gdk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "no X display: run under xvfb-run\n");
    return false;
  }
  benchmark::Initialize(&argc, argv);
  return true;
}

// Opens the display and runs the benchmarks; false (after saying so) when
// there is no display.
inline bool RunOnDisplay(int& argc, char** argv, const char* program) {
  if (!gdk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "%s: no display (run under xvfb-run)\n", program);
    return false;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return true;
}

}  // namespace bench
