// The default torus (37 x 97 nodes) in refined Phong shading into an 800 x 600
// off-screen pixmap. The program's path sorts the patches far to near and
// renders each with RefinedPhongRenderPoly: two triangles scanned row by row,
// the barycentric normal, the halfway vectors and the lights recomputed at
// every pixel, each pixel handed to the port. The baseline is a plain C++
// scanline loop over the same projected triangles in the same order doing the
// same per-pixel work (barycentric normal, halfway vectors per pixel, the same
// lighting formulas) into a CPU image blitted to the pixmap once. Grid lines
// are off in both, so only the shading is compared. A still picture: Phong
// shading is off while the view moves. Figures and the ratio after the table.
//
// Zoomed in: the same torus at 100 times its scale, the triangles reaching far
// beyond the pane and beyond the 16-bit pixel range. Twice: as the scale alone
// gives it (the pane on the middle of the picture, which at this scale lies in
// the torus's hole: no pixel to paint), and with the pane on the front of the
// ring, which fills it (the image-plane origin far below the pane): 5 times
// the default picture's pixels. The renderer scans only the pane's pixels, so either costs about what
// the default view costs, however far the triangles reach.
#include "BenchScene.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <algorithm>
#include <cmath>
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
#include "render/PainterSort.h"
#include "render/Projection.h"
#include "render/RefinedPhong.h"
#include "render/SurfaceGrid.h"
#include "render/TileOrbits.h"
#include "shell/SharedArrays.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr double kGoalRatio = 2.0;
constexpr double kZoomFactor = 100.0, kZoomGoalRatio = 3.0;

struct Scene : bench::TorusScene {
  Scene() : TorusScene(kWidth, kHeight, true) {
    UResolution = 37;
    VResolution = 97;
    ResolutionFactor = 3;
    NumberOfTiles = 1;
    WantsColorView = true;
    SurfaceColorationOption = Option1;
    SpecularRatio = 0.3;
    SpecularExponent = 25;
    WantsGridLines = false;
    WantsToSeeSurfaceNormals = false;
    UseOrientation = false;
    WantsContourSegments = false;
    TheSurfaceType = TheOriginalSurfaceType = ParametricType;
    MySurfaceIsValid = false;
    CreateMySurfaceArray();
    GetDirectionsOfLightSourcesInSpace();
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void ClearPort() {
  XGPort->XSetForeColor(MyWhite);
  XGPort->XPaintRect(Rect{0, 0, kHeight, kWidth});
}

// The patches far to near, as the painter orders them.
std::vector<std::pair<std::int32_t, std::int32_t>> SortedCells() {
  KeyArrayPtr key = nullptr;
  HeightArrayPtr height = nullptr;
  HeightSort(key, height, UResolution, VResolution);
  std::vector<std::pair<std::int32_t, std::int32_t>> cells;
  for (std::int32_t n = 1; n <= NumberOfAllObjectsToSort; ++n) {
    std::int32_t t, i, j;
    DecodePatchKey(key[n], VResolution, t, i, j);
    cells.emplace_back(i, j);
  }
  ReleaseKeyAndHeightArrays(key, height);
  return cells;
}

void ProgramPhong() {
  Scene& s = TheScene();
  XGPort = &s.Port;
  ClearPort();
  for (const auto& [i, j] : SortedCells())
    RefinedPhongRenderPoly(GetOrbitPoint(1, i, j), GetOrbitPoint(1, i + 1, j), GetOrbitPoint(1, i + 1, j + 1),
                           GetOrbitPoint(1, i, j + 1), static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
  XGPort->XFlushPendingDrawing();
  bench::Sync();
}

// ProgramPhong at kZoomFactor times the scale, the pane on the middle of the
// picture or on the front of the ring; the scale and the origin are given back
// afterwards.
void ZoomedProgramPhong(bool onTheRing) {
  TheScene();
  const std::int32_t scale = Graphic_Scale;
  const std::int16_t oy = OY;
  // The lowest node seen is the lower edge of the ring's front; the tube's
  // radius above it, the middle of the ring's front.
  double yMin = 1e9;
  for (std::int32_t i = 1; i <= UResolution; ++i)
    for (std::int32_t j = 1; j <= VResolution; ++j) yMin = std::min(yMin, ImagePlaneCoordOf(GetOrbitPoint(1, i, j)).Y);
  Graphic_Scale = static_cast<std::int32_t>(kZoomFactor * scale);
  MinStep = 1.0 / Graphic_Scale;
  if (onTheRing) OY = static_cast<std::int16_t>(kHeight / 2 + std::lround(Graphic_Scale * (yMin + CC)));
  ProgramPhong();
  Graphic_Scale = scale;
  MinStep = 1.0 / scale;
  OY = oy;
}

// ---------------------------------------------------------------- baseline

struct V3 {
  double x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Unit(V3 a) {
  const double n = std::sqrt(Dot(a, a));
  return n > 0 ? (1.0 / n) * a : a;
}
V3 Of(const vector& v) { return {v.X, v.Y, v.Z}; }

struct RawTriangle {
  V3 P[3], N[3];        // space vertices and the reversed unit normals
  double X[3], Y[3];    // pixel coordinates
};

struct RawScene {
  std::vector<RawTriangle> Triangles;
  V3 Eye, View, ImageX, ImageY;
  V3 Light[3];     // directions of lights 1-3 in the view frame
  V3 Colour[4], Ambient;
  std::vector<std::uint32_t> Image;
};

RawScene MakeRawScene() {
  RawScene r;
  r.Eye = Of(ViewPoint);
  r.View = Of(ViewDirection);
  r.ImageX = Of(ImagePlaneXDirection);
  r.ImageY = Of(ImagePlaneYDirection);
  const LightSource* lights[3] = {Source1, Source2, Source3};
  for (int k = 0; k < 3; ++k) r.Light[k] = Of(lights[k]->ItsDirection);
  const LightSource* all[4] = {Source0, Source1, Source2, Source3};
  for (int k = 0; k < 4; ++k) r.Colour[k] = {all[k]->ItsRGBValue.R, all[k]->ItsRGBValue.G, all[k]->ItsRGBValue.B};
  r.Ambient = {AmbientSource->ItsRGBValue.R, AmbientSource->ItsRGBValue.G, AmbientSource->ItsRGBValue.B};
  auto add = [&](std::int32_t i, std::int32_t j, const int (&c)[3][2]) {
    RawTriangle t;
    for (int k = 0; k < 3; ++k) {
      const std::int32_t a = i + c[k][0], b = j + c[k][1];
      t.P[k] = Of(GetOrbitPoint(1, a, b));
      t.N[k] = -1.0 * Of(GetOrbitNormal(1, a, b));
      const Point2D q = ImagePlaneCoordOf(GetOrbitPoint(1, a, b));
      t.X[k] = Graphic_Scale * q.X + OX;
      t.Y[k] = OY - Graphic_Scale * q.Y;
    }
    r.Triangles.push_back(t);
  };
  static const int first[3][2] = {{0, 0}, {1, 0}, {1, 1}}, second[3][2] = {{0, 0}, {1, 1}, {0, 1}};
  for (const auto& [i, j] : SortedCells()) {
    add(i, j, first);
    add(i, j, second);
  }
  r.Image.assign(static_cast<std::size_t>(kWidth) * kHeight, 0xffffffffu);
  return r;
}

std::uint32_t Pack(double r, double g, double b) {
  auto c = [](double x) { return static_cast<std::uint32_t>(std::lround(std::clamp(x, 0.0, 1.0) * 255.0)); };
  return 0xff000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

// The lighting of one pixel: the formulas the renderer uses, halfway vectors
// and light directions recomputed here for every pixel.
std::uint32_t Shade(const RawScene& r, V3 N, V3 centroid) {
  const V3 E = Unit(centroid - r.Eye);
  const V3 n = Dot(N, E) <= 0 ? N : -1.0 * N;
  const V3 h0 = Unit(r.View + r.View);
  double Ik[3];
  bool lit[3];
  V3 h[3];
  for (int k = 0; k < 3; ++k) {
    const V3 d = r.Light[k];
    const V3 L = Unit(d.x * r.ImageX + d.y * r.ImageY + (-d.z) * r.View);
    h[k] = -1.0 * Unit(r.View + L);
    const double nl = Dot(n, L);
    lit[k] = nl <= 0;
    Ik[k] = lit[k] ? -nl : 0.0;
  }
  const double SR = SpecularRatio, SE = SpecularExponent;
  const double D0 = -Dot(n, E);
  double I0 = (1 - 0.6 * SR) * D0 + SR * 0.25 * std::pow(std::max(0.1, -Dot(n, h0)), 4 * SE);
  for (int k = 0; k < 3; ++k) {
    const double S = lit[k] ? std::pow(std::max(0.1, -Dot(N, h[k])), SE) : 0.0;
    Ik[k] = (1 - 0.6 * SR) * Ik[k] + SR * S;
  }
  I0 = std::min(I0, 1.0);
  V3 c = r.Ambient + I0 * r.Colour[0];
  for (int k = 0; k < 3; ++k) c = c + Ik[k] * r.Colour[k + 1];
  return Pack(c.x, c.y, c.z);
}

void RawPhong(RawScene& r) {
  std::fill(r.Image.begin(), r.Image.end(), 0xffffffffu);
  for (const RawTriangle& t : r.Triangles) {
    const double det = (t.Y[2] - t.Y[0]) * (t.X[1] - t.X[0]) - (t.Y[1] - t.Y[0]) * (t.X[2] - t.X[0]);
    if (std::fabs(det) < 1e-9) continue;
    const V3 centroid = (1.0 / 3.0) * (t.P[0] + t.P[1] + t.P[2]);
    const int top = std::max(0, static_cast<int>(std::ceil(std::min({t.Y[0], t.Y[1], t.Y[2]}) - 0.5)));
    const int bottom = std::min(kHeight - 1, static_cast<int>(std::floor(std::max({t.Y[0], t.Y[1], t.Y[2]}) - 0.5)));
    for (int v = top; v <= bottom; ++v) {
      const double y = v + 0.5;
      double lo = 1e30, hi = -1e30;
      for (int e = 0; e < 3; ++e) {
        const int f = (e + 1) % 3;
        const double ya = t.Y[e], yb = t.Y[f];
        if ((y < ya) == (y < yb)) continue;
        const double x = t.X[e] + (y - ya) * (t.X[f] - t.X[e]) / (yb - ya);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
      const int first = std::max(0, static_cast<int>(std::ceil(lo - 0.5)));
      const int last = std::min(kWidth - 1, static_cast<int>(std::floor(hi - 0.5)));
      std::uint32_t* row = r.Image.data() + static_cast<std::size_t>(v) * kWidth;
      for (int h = first; h <= last; ++h) {
        const double x = h + 0.5;
        const double t1 = ((t.Y[2] - y) * (t.X[1] - x) - (t.Y[1] - y) * (t.X[2] - x)) / det;
        const double t2 = ((t.Y[0] - y) * (t.X[2] - x) - (t.Y[2] - y) * (t.X[0] - x)) / det;
        const double t3 = ((t.Y[1] - y) * (t.X[0] - x) - (t.Y[0] - y) * (t.X[1] - x)) / det;
        const V3 N = Unit(t1 * t.N[0] + t2 * t.N[1] + t3 * t.N[2]);
        row[h] = Shade(r, N, centroid);
      }
    }
  }
  Scene& s = TheScene();
  GdkDrawable* d = reinterpret_cast<GdkDrawable*>(s.Port.foPixmap);
  static GdkGC* gc = gdk_gc_new(d);
  gdk_draw_rgb_32_image(d, gc, 0, 0, kWidth, kHeight, GDK_RGB_DITHER_NONE,
                        reinterpret_cast<guchar*>(r.Image.data()), kWidth * 4);
  bench::Sync();
}

// Pixels the program set, for the printed comparison.
std::size_t InkedPixels() {
  Scene& s = TheScene();
  GdkImage* image = gdk_drawable_get_image(reinterpret_cast<GdkDrawable*>(s.Port.foPixmap), 0, 0, kWidth, kHeight);
  std::size_t n = 0;
  const std::uint32_t white = gdk_image_get_pixel(image, 0, 0);
  for (int v = 0; v < kHeight; ++v)
    for (int h = 0; h < kWidth; ++h) n += gdk_image_get_pixel(image, h, v) != white;
  g_object_unref(image);
  return n;
}

std::size_t ProgramPixels = 0, RawPixels = 0, ZoomedPixels = 0, OnTheRingPixels = 0;

void BM_ProgramRefinedPhong(benchmark::State& state) {
  TheScene();
  bench::Timed(state, "program", [] { ProgramPhong(); });
  ProgramPixels = InkedPixels();
}
void BM_RawScanlinePhong(benchmark::State& state) {
  TheScene();
  RawScene r = MakeRawScene();
  bench::Timed(state, "raw", [&] { RawPhong(r); });
  RawPixels = InkedPixels();
}
void BM_ProgramRefinedPhongZoomed(benchmark::State& state) {
  bench::Timed(state, "zoomed", [] { ZoomedProgramPhong(false); });
  ZoomedPixels = InkedPixels();
}
void BM_ProgramRefinedPhongZoomedOnTheRing(benchmark::State& state) {
  bench::Timed(state, "zoomed on the ring", [] { ZoomedProgramPhong(true); });
  OnTheRingPixels = InkedPixels();
}
BENCHMARK(BM_ProgramRefinedPhong)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramRefinedPhongZoomed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramRefinedPhongZoomedOnTheRing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawScanlinePhong)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::RunOnDisplay(argc, argv, "bench_RefinedPhong")) return 1;
  const double p = bench::Times()["program"], r = bench::Times()["raw"];
  if (p > 0 && r > 0)
    std::printf(
        "default torus in refined Phong, %d x %d: program %.1f ms (%zu pixels), plain scanline loop into a CPU "
        "image %.1f ms (%zu pixels), ratio %.2f (goal <= %.1f)\n",
        kWidth, kHeight, p * 1e3, ProgramPixels, r * 1e3, RawPixels, p / r, kGoalRatio);
  auto zoomed = [&](const char* name, const char* where, std::size_t pixels) {
    const double z = bench::Times()[name];
    if (p > 0 && z > 0)
      std::printf(
          "the same torus at %.0f times the scale, %s: %.1f ms (%zu pixels) beside %.1f ms at the default scale, "
          "ratio %.2f (goal <= %.1f)\n",
          kZoomFactor, where, z * 1e3, pixels, p * 1e3, z / p, kZoomGoalRatio);
  };
  zoomed("zoomed", "the pane on the middle of the picture", ZoomedPixels);
  zoomed("zoomed on the ring", "the pane on the front of the ring", OnTheRingPixels);
  return 0;
}
