// Conformal maps. (1) Mapping a 241 x 241 log-polar grid through 1/z with a
// postcomposition (the square), through the program's grid and map routines,
// beside a plain std::complex<double> loop of the same arithmetic; goal within
// 1.5x. (2) Mapping and drawing the default "z --> 1/z" picture (55 x 109
// nodes, every third line) into a 1024 x 768 off-screen pixmap, in the plane
// and on the Riemann sphere, through the routines a morph frame or a mouse
// rotation uses (domain grid, image grid, the plane or sphere drawer), beside
// raw GDK line calls for the same points; goals under 16 ms and within 2x.
// Each drawing iteration waits for the X server. Figures after the table.
#include "BenchScene.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "complexplane/ConformalMapServices.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/SurfaceGrid.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

// The base class makes the off-screen port first; the body then fills the program's globals, which
// the program's routines and the raw loops both read. Changing a parameter here therefore changes
// both sides of a comparison.
struct Scene : bench::OffscreenScene {
  Scene() : OffscreenScene(kWidth, kHeight) {
    SetMemoryForConformalComplexGrids();
    CreateMyColors();
    bench::SetPerspectiveScreen(kWidth, kHeight);
    LookTowardsOriginFrom(10, -15, 8);
    TheCategory = ConformalMapCategory;
    TheConformalMap = ZInverse;
    AAA = complex{1, 0};
    BBB = CCC = complex{0, 0};
    III = complex{1, 0};
    PostComposing = true;
    ThePostcomposeMap = SquareComp;
    PreImageGridType = PolarConformalPreImageGrid;
    // The radius bounds are spaced logarithmically, so UMinCon must stay above zero. The angles
    // run from -3 to 3 radians, a little short of a full turn.
    UMinCon = 0.25, UMaxCon = 4, VMinCon = -3, VMaxCon = 3;
    ColorCodeGridLines = true;
    TheBackground = WhiteBackground;
    DotSize = 1;
    VisibleAxes = false;
  }
};

Scene& TheScene() {
  // Built on the first call, which comes from a running benchmark and so after the display is
  // open, as the pixmap requires. Later calls, including repeated runs of the same benchmark
  // function, reuse it.
  static Scene scene;
  return scene;
}

void SetGrid(int u, int v) {
  UResolution = u;
  VResolution = v;
}

// ---------------------------------------------------------------- mapping

void ProgramMapping() {
  CreateConformalMapPreimageGrid(PreImageConformalComplexGrid1);
  CreateConformalMapImageGrid();
  benchmark::DoNotOptimize((*ImageConformalComplexGrid1)(120, 120));
}

// Written by RawMapping and read by RawDrawing. Node (i, j) lies at i * nv + j, so a curve of
// constant i is contiguous.
std::vector<std::complex<double>> RawDomain, RawImage;

void RawMapping() {
  const int nu = UResolution, nv = VResolution;
  // Allocates when the grid grows; later iterations at the same size reuse the memory, so its cost
  // hardly enters the mean.
  RawDomain.resize(static_cast<std::size_t>(nu) * nv);
  RawImage.resize(RawDomain.size());
  const double a = std::log(UMinCon), b = std::log(UMaxCon);
  // Both resolutions must be at least 2. For 241 nodes du = 2 ln 4 / 240, about 0.01155, and node
  // (120, 120) falls on log radius 0 and angle 0, that is z = 1, whose image is also 1.
  const double du = (b - a) / (nu - 1), dv = (VMaxCon - VMinCon) / (nv - 1);
  const std::complex<double> a1(AAA.Re, AAA.Im), b1(BBB.Re, BBB.Im), c1(CCC.Re, CCC.Im);
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j) {
      const std::complex<double> z = std::exp(std::complex<double>(a + i * du, VMinCon + j * dv));
      RawDomain[static_cast<std::size_t>(i) * nv + j] = z;
      // aa / (z - bb) + cc, then squared: the map's arithmetic with its parameters.
      const std::complex<double> w = a1 / (z - b1) + c1;
      RawImage[static_cast<std::size_t>(i) * nv + j] = w * w;
    }
  benchmark::DoNotOptimize(RawImage[120 * nv + 120]);
}

// ---------------------------------------------------------------- drawing

void ClearPort() {
  XGPort->XSetForeColor(MyWhite);
  // Rect takes the bottom before the right edge, hence height before width.
  XGPort->XPaintRect(Rect{0, 0, kHeight, kWidth});
}

void ProgramDrawing(bool sphere) {
  Scene& s = TheScene();
  // Must come before ClearPort, which paints through XGPort.
  XGPort = &s.Port;
  WantsImageOnRiemannSphere = sphere;
  Graphic_Scale = sphere ? 100 : 160;
  // Derived from the scale just set, so it has to follow it: 1 / 160 = 0.00625 in the plane, 0.01
  // on the sphere.
  MinStep = 1.0 / Graphic_Scale;
  ClearPort();
  const auto u = static_cast<std::int16_t>(UResolution), v = static_cast<std::int16_t>(VResolution);
  // Both grids are recomputed in each iteration, so the figure covers mapping as well as drawing;
  // RawDrawing calls RawMapping for the same reason.
  CreateConformalMapPreimageGrid(PreImageConformalComplexGrid1);
  CreateConformalMapImageGrid();
  if (sphere) {
    DrawConformalComplexGridOnRiemannSphere(ImageConformalComplexGrid1, u, v);
  } else {
    DrawConformalComplexGrid(PreImageConformalComplexGrid1, u, v);
    DrawConformalComplexGrid(ImageConformalComplexGrid1, u, v);
  }
  XGPort->XFlushPendingDrawing();
  bench::Sync();
  WantsImageOnRiemannSphere = false;
}

GdkColor Gdk(const RGBColor& c) { return GdkColor{0, c.Red, c.Green, c.Blue}; }

// The same lines: every third u and v line, plane points straight to
// pixels, sphere points through the stereographic projection and the camera;
// jumps break the line as in the program.
void RawDrawing(bool sphere) {
  Scene& s = TheScene();
  GdkDrawable* d = reinterpret_cast<GdkDrawable*>(s.Port.foPixmap);
  // Created once and kept, so its cost is not paid in each iteration. This works because every
  // call draws into the one scene's pixmap.
  static GdkGC* gc = bench::LineContext(d);
  const GdkColor white{0, 65535, 65535, 65535};
  gdk_gc_set_rgb_fg_color(gc, &white);
  gdk_draw_rectangle(d, gc, TRUE, 0, 0, kWidth, kHeight);
  const int nu = UResolution, nv = VResolution;
  const double scale = sphere ? 225 : 160;
  const vector E = ViewPoint, V = ViewDirection, X = ImagePlaneXDirection, Y = ImagePlaneYDirection,
               C = ImagePlaneCenter;
  const double F = FocalLength * FocalLengthMultiplier;
  auto pixel = [&](std::complex<double> z) {
    double x = z.real(), y = z.imag();
    if (sphere) {
      // std::norm is the squared modulus. The inverse stereographic projection sends 0 to the
      // south pole (0, 0, -1) and z = 2, with n = 4, to (0.8, 0, 0.6).
      const double n = std::norm(z), px = 2 * x / (n + 1), py = 2 * y / (n + 1), pz = (n - 1) / (n + 1);
      const double rx = px - E.X, ry = py - E.Y, rz = pz - E.Z;
      // Stretches the ray from the eye through the point until its depth along V equals F, where
      // it meets the image plane. The offset from C, dotted with X and Y, then gives the plane
      // coordinates.
      const double f = F / (rx * V.X + ry * V.Y + rz * V.Z);
      const double qx = E.X + f * rx - C.X, qy = E.Y + f * ry - C.Y, qz = E.Z + f * rz - C.Z;
      x = qx * X.X + qy * X.Y + qz * X.Z;
      y = qx * Y.X + qy * Y.Y + qz * Y.Z;
    }
    // Screen y grows downwards, so y is subtracted. In the plane, with OX = 512 and OY = 384, z =
    // 1 lands on pixel (672, 384).
    return GdkPoint{static_cast<gint>(std::lround(scale * x + OX)), static_cast<gint>(std::lround(OY - scale * y))};
  };
  static std::vector<GdkPoint> line;
  // Draws curve k of grid g: alongV fixes i = k and walks j, otherwise j = k is fixed and i walks
  // with stride nv.
  auto draw = [&](const std::vector<std::complex<double>>& g, bool alongV, int k, const RGBColor& colour) {
    const GdkColor c = Gdk(colour);
    gdk_gc_set_rgb_fg_color(gc, &c);
    const int n = alongV ? nv : nu;
    line.clear();
    std::complex<double> previous;
    for (int m = 0; m < n; ++m) {
      const std::complex<double> z = alongV ? g[static_cast<std::size_t>(k) * nv + m]
                                            : g[static_cast<std::size_t>(m) * nv + k];
      // The negated test also breaks the line at a NaN distance. On the default plane grid the
      // largest step is about 1.78, between neighbouring angles where |w²| = 16, so the limit of 3
      // leaves those curves whole.
      if (m > 0 && !(std::abs(z - previous) < (sphere ? 4096.0 : 3.0))) {
        if (line.size() > 1) gdk_draw_lines(d, gc, line.data(), static_cast<gint>(line.size()));
        line.clear();
      }
      // The point after a jump starts the next piece; a piece of one point is never drawn.
      line.push_back(pixel(z));
      previous = z;
    }
    if (line.size() > 1) gdk_draw_lines(d, gc, line.data(), static_cast<gint>(line.size()));
  };
  auto grid = [&](const std::vector<std::complex<double>>& g) {
    // Indices count from 0 here while the colour functions are given i + 1. With 55 x 109 nodes
    // this makes 19 curves along v and 37 along u.
    for (int i = 0; i < nu; i += 3) draw(g, true, i, UCurveColor(static_cast<std::int16_t>(i + 1)));
    for (int j = 0; j < nv; j += 3) draw(g, false, j, VCurveColor(static_cast<std::int16_t>(j + 1)));
  };
  RawMapping();
  // The sphere picture shows the image grid alone, as in ProgramDrawing; the plane shows both
  // grids.
  if (!sphere) grid(RawDomain);
  grid(RawImage);
  bench::Sync();
}

void BM_ProgramMapping241(benchmark::State& state) {
  // Called before timing starts, so building the scene on first use stays out of the measured
  // body.
  TheScene();
  SetGrid(241, 241);
  // The name is the key main looks up: "program/" or "raw/" followed by the row's key.
  bench::Timed(state, "program/map", ProgramMapping);
}
void BM_RawMapping241(benchmark::State& state) {
  TheScene();
  SetGrid(241, 241);
  bench::Timed(state, "raw/map", RawMapping);
}
void BM_ProgramPlane(benchmark::State& state) {
  TheScene();
  SetGrid(55, 109);
  bench::Timed(state, "program/plane", [] { ProgramDrawing(false); });
}
void BM_RawPlane(benchmark::State& state) {
  TheScene();
  SetGrid(55, 109);
  bench::Timed(state, "raw/plane", [] { RawDrawing(false); });
}
void BM_ProgramSphere(benchmark::State& state) {
  TheScene();
  SetGrid(55, 109);
  bench::Timed(state, "program/sphere", [] { ProgramDrawing(true); });
}
void BM_RawSphere(benchmark::State& state) {
  TheScene();
  SetGrid(55, 109);
  bench::Timed(state, "raw/sphere", [] { RawDrawing(true); });
}
BENCHMARK(BM_ProgramMapping241)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawMapping241)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramPlane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPlane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramSphere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSphere)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::RunOnDisplay(argc, argv, "bench_ConformalMaps")) return 1;
  struct Row {
    const char* key;
    const char* what;
    // A goalMs of 0 means the row has no absolute time goal, and that part of its output is left
    // out.
    double goalRatio, goalMs;
  };
  for (const Row& r : {Row{"map", "241 x 241 log-polar grid through 1/z, postcomposed", 1.5, 0},
                       Row{"plane", "1/z domain and image grids drawn in the plane", 2.0, 16},
                       Row{"sphere", "1/z image grid drawn on the Riemann sphere", 2.0, 16}}) {
    const double p = bench::Times()[std::string("program/") + r.key], b = bench::Times()[std::string("raw/") + r.key];
    // Looking up an absent name in the map creates a 0 entry, so a pair with a benchmark filtered
    // out is skipped here before the division.
    if (p <= 0 || b <= 0) continue;
    std::printf("%s: program %.2f ms, plain loop %.2f ms, ratio %.2f (goal <= %.1f", r.what, p * 1e3, b * 1e3, p / b,
                r.goalRatio);
    if (r.goalMs > 0) std::printf(", program < %.0f ms", r.goalMs);
    std::printf(")\n");
  }
  return 0;
}
