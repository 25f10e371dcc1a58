// Painting a surface into an off-screen pixmap: the default torus (37 x 97
// nodes, 3,456 patches) and a full 241 x 241 torus grid (57,600 patches). The
// program's path computes the grid with its normals, sorts the patches far to
// near and paints each one lit, with its grid lines, through the graph port;
// the baseline sends the same projected polygons (filled in their colours,
// then outlined) to GDK directly. Each iteration waits for the X server, so
// the figures include the drawing. The ratios are printed after the table.
#include "BenchScene.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/LightSources.h"
#include "render/PaintedPatches.h"
#include "render/PainterSort.h"
#include "render/Projection.h"
#include "render/SurfaceGrid.h"
#include "render/TileOrbits.h"
#include "shell/SharedArrays.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

struct Scene : bench::TorusScene {
  Scene() : TorusScene(kWidth, kHeight, true) {
    NumberOfTiles = 1;
    DisplayStyle = PatchStyle;
    WantsColorView = true;
    SurfaceColorationOption = Option1;
    WantsGridLines = true;
    ResolutionFactor = 3;
    DotSize = 1;
    UseOrientation = false;
    WantsContourSegments = false;
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void SetGrid(int ures, int vres) {
  UResolution = ures;
  VResolution = vres;
  ResolutionFactor = ures == 241 ? 12 : 3;
}

// Grid with normals, sorted and painted, as the painter does it.
void ProgramPaint(int ures, int vres) {
  Scene& s = TheScene();
  XGPort = &s.Port;
  TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  MySurfaceIsValid = false;
  CreateMySurfaceArray();
  XGPort->XSetForeColor(MyWhite);
  XGPort->XPaintRect(Rect{0, 0, kHeight, kWidth});
  GetDirectionsOfLightSourcesInSpace();
  SetLightSourceHalfwayVectors(ViewDirection);
  KeyArrayPtr key = nullptr;
  HeightArrayPtr height = nullptr;
  HeightSort(key, height, ures, vres);
  for (std::int32_t n = 1; n <= NumberOfAllObjectsToSort; ++n) {
    std::int32_t t, i, j;
    DecodePatchKey(key[n], vres, t, i, j);
    DrawPaintedPatch(GetOrbitPoint(t, i, j), GetOrbitPoint(t, i + 1, j), GetOrbitPoint(t, i + 1, j + 1),
                     GetOrbitPoint(t, i, j + 1), static_cast<std::int16_t>(i), static_cast<std::int16_t>(j),
                     static_cast<std::int16_t>(ures), static_cast<std::int16_t>(vres), false);
  }
  ReleaseKeyAndHeightArrays(key, height);
  bench::Sync();
}

// The polygons the program painted, in its order, with their colours.
struct RawPolygon {
  GdkPoint Points[5];
  GdkColor Colour;
};

std::vector<RawPolygon> RecordPolygons(int ures, int vres) {
  ProgramPaint(ures, vres);  // leaves the sorted grid in MySurface
  KeyArrayPtr key = nullptr;
  HeightArrayPtr height = nullptr;
  HeightSort(key, height, ures, vres);
  std::vector<RawPolygon> polygons;
  for (std::int32_t n = 1; n <= NumberOfAllObjectsToSort; ++n) {
    std::int32_t t, i, j;
    DecodePatchKey(key[n], vres, t, i, j);
    const vector p[4] = {GetOrbitPoint(t, i, j), GetOrbitPoint(t, i + 1, j), GetOrbitPoint(t, i + 1, j + 1),
                         GetOrbitPoint(t, i, j + 1)};
    RawPolygon r{};
    for (int c = 0; c < 5; ++c) {
      const Point pt = Point2DToPoint(ImagePlaneCoordOf(p[c % 4]));
      r.Points[c] = GdkPoint{pt.H, pt.V};
    }
    const RGBColor colour = SurfColor(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), p[0], p[1], p[2],
                                      p[3], RGBValue{1, 1, 1});
    r.Colour.red = colour.Red;
    r.Colour.green = colour.Green;
    r.Colour.blue = colour.Blue;
    polygons.push_back(r);
  }
  ReleaseKeyAndHeightArrays(key, height);
  return polygons;
}

void RawPaint(const std::vector<RawPolygon>& polygons) {
  Scene& s = TheScene();
  GdkDrawable* d = reinterpret_cast<GdkDrawable*>(s.Port.foPixmap);
  static GdkGC* gc = gdk_gc_new(d);
  const GdkColor white{0, 65535, 65535, 65535}, black{0, 0, 0, 0};
  gdk_gc_set_rgb_fg_color(gc, &white);
  gdk_draw_rectangle(d, gc, TRUE, 0, 0, kWidth, kHeight);
  for (const RawPolygon& r : polygons) {
    gdk_gc_set_rgb_fg_color(gc, &r.Colour);
    gdk_draw_polygon(d, gc, TRUE, const_cast<GdkPoint*>(r.Points), 5);
    gdk_gc_set_rgb_fg_color(gc, &black);
    gdk_draw_lines(d, gc, const_cast<GdkPoint*>(r.Points), 5);
  }
  bench::Sync();
}

void BM_ProgramDefaultTorus(benchmark::State& state) {
  SetGrid(37, 97);
  bench::Timed(state, "program/default", [] { ProgramPaint(37, 97); });
}
void BM_RawDefaultTorus(benchmark::State& state) {
  SetGrid(37, 97);
  const std::vector<RawPolygon> polygons = RecordPolygons(37, 97);
  bench::Timed(state, "raw/default", [&] { RawPaint(polygons); });
}
void BM_ProgramFullGrid(benchmark::State& state) {
  SetGrid(241, 241);
  bench::Timed(state, "program/full", [] { ProgramPaint(241, 241); });
}
void BM_RawFullGrid(benchmark::State& state) {
  SetGrid(241, 241);
  const std::vector<RawPolygon> polygons = RecordPolygons(241, 241);
  bench::Timed(state, "raw/full", [&] { RawPaint(polygons); });
}
BENCHMARK(BM_ProgramDefaultTorus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawDefaultTorus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramFullGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawFullGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::RunOnDisplay(argc, argv, "bench_PaintSurface")) return 1;
  for (const char* which : {"default", "full"}) {
    const double p = bench::Times()[std::string("program/") + which], r = bench::Times()[std::string("raw/") + which];
    if (p > 0 && r > 0)
      std::printf("%s torus: program (compute + sort + paint) %.1f ms, raw GDK polygons %.1f ms, ratio %.2f\n",
                  which, p * 1e3, r * 1e3, p / r);
  }
  return 0;
}
