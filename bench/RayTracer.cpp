// The ray-traced passes, colour off, into an off-screen pixmap standing for
// the update buffer:
//   - the unit sphere (quadratic method), full pass in an 800 x 600 pane;
//   - a torus (marching method), full pass in an 800 x 600 pane;
//   - a voxel density, 600 x 600;
//   - the preview of 7-pixel blocks of the sphere (drawn while the view moves).
// Each full pass runs on one thread and on every core. The baseline of each
// is a plain C++ loop on one thread over the same columns and rows doing the
// same per-ray work (the same evaluations and march steps, the same root
// refinement to the same tolerance, Boole panels at the same step) into a CPU
// image blitted to the pixmap once. Still pictures. The figures, the ratios
// to the loops and the scaling over the cores are printed at the end, with
// where each pass spends its time on one thread and on every core.
#include "BenchScene.h"
#include "WorkerRunShares.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RegulaFalsi.h"
#include "math/SmallNumerics.h"
#include "polyhedra/PointClouds.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/LightSources.h"
#include "render/RayTracer.h"
#include "render/VoxelRendering.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitEquation.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/WorkerThreads.h"

namespace {

constexpr int kWidth = 800, kHeight = 600, kDensitySide = 600;
constexpr double kGoalRatio = 3.0;
// All threads against one.
constexpr double kGoalScaling = 6.0;

double Sphere(double x, double y, double z) { return x * x + y * y + z * z - 1.0; }
// Radii 1 and 0.4 about the z axis.
double Torus(double x, double y, double z) {
  const double q = x * x + y * y + z * z + 1.0 - 0.16;
  return q * q - 4.0 * (x * x + y * y);
}
double Density(double x, double y, double z) { return std::exp(-(x * x + 2.0 * y * y + 0.5 * z * z)); }

struct Scene : bench::OffscreenScene {
  Scene(int width, int height) : OffscreenScene(width, height) {}
};

// One pane per size; the current one is the update buffer.
Scene& Pane(int width, int height) {
  static Scene wide(kWidth, kHeight), square(kDensitySide, kDensitySide);
  Scene& s = width == kWidth ? wide : square;
  UpdateGW = &s.Port;
  UpdateGWorldExists = true;
  GraphicsScreen = Rect{0, 0, static_cast<std::int16_t>(height), static_cast<std::int16_t>(width)};
  bench::SetPerspectiveScreen(width, height);
  return s;
}

void SphereScene() {
  Pane(kWidth, kHeight);
  CreateMyColors();
  InitializeLightSources();
  LookTowardsOriginFrom(0, 0, 10);
  SetScaling(1.0);
  SetImplicitEquationTestHook(Sphere);
  TheImplicitSurfaceType = QuadraticImplicitSurfaceType;
  TheSurface = 1101;
  TheSurfaceType = ArrayType;
  ORB = 2.0;
  RaytraceResolution = 0.02;
  WantsColorView = false;
  TheBackground = WhiteBackground;
}

void TorusScene() {
  SphereScene();
  LookTowardsOriginFrom(0, -8, 6);
  SetImplicitEquationTestHook(Torus);
  TheImplicitSurfaceType = GeneralImplicitSurfaceType;
}

void DensityScene() {
  Pane(kDensitySide, kDensitySide);
  CreateMyColors();
  LookTowardsOriginFrom(0, 0, 10);
  SetScaling(1.0);
  SetVoxelMassDensityTestHook(Density);
  MeanDensityOfVoxel = 0.5;
  TheSurfaceType = ArrayType;
  TheBackground = BlackBackground;
  VisibleAxes = false;
  ORB = 2.0;
  RaytraceResolution = 0.02;
}

// ------------------------------------------------------------- plain loops

struct V3 {
  double x, y, z;
};
V3 At(V3 a, V3 b, double t) { return {a.x + t * b.x, a.y + t * b.y, a.z + t * b.z}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

std::vector<std::uint32_t> Image;

void Blit(int width, int height) {
  GdkDrawable* dr = reinterpret_cast<GdkDrawable*>(UpdateGW->foPixmap);
  GdkGC* gc = gdk_gc_new(dr);
  gdk_draw_rgb_32_image(dr, gc, 0, 0, width, height, GDK_RGB_DITHER_NONE, reinterpret_cast<guchar*>(Image.data()),
                        width * 4);
  g_object_unref(gc);
  bench::Sync();
}

std::uint32_t Grey(double g) {
  const auto k = static_cast<std::uint32_t>(std::lround(g * 255.0));
  return 0xff000000u | (k << 16) | (k << 8) | k;
}

// The grey of a hit at q seen along d: the central-difference normal.
template <typename Fn>
double Shade(Fn&& F, V3 q, V3 d) {
  const double e = 1.52587890625e-05, f = 32768.0;
  const V3 g{(F({q.x + e, q.y, q.z}) - F({q.x - e, q.y, q.z})) * f, (F({q.x, q.y + e, q.z}) - F({q.x, q.y - e, q.z})) * f,
             (F({q.x, q.y, q.z + e}) - F({q.x, q.y, q.z - e})) * f};
  const double c = std::fabs(Dot(d, g) / std::sqrt(Dot(g, g)));
  const double s = (0.8 * c + 0.2) * (0.8 * c + 0.2) * 0.8 + 0.2;
  return std::clamp(s * s, 0.005, 0.99);
}

// Over the columns [x0, x1] and the pane's rows: ray(eye, d, cosT, x, y)
// returns the pixel or 0 for none.
template <typename Ray>
void PlainPass(int width, int height, double x0, double x1, std::uint32_t background, Ray&& ray) {
  Image.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background);
  const V3 eye{ViewPoint.X, ViewPoint.Y, ViewPoint.Z}, view{ViewDirection.X, ViewDirection.Y, ViewDirection.Z};
  const V3 ix{ImagePlaneXDirection.X, ImagePlaneXDirection.Y, ImagePlaneXDirection.Z};
  const V3 iy{ImagePlaneYDirection.X, ImagePlaneYDirection.Y, ImagePlaneYDirection.Z};
  const double step = MinStep, yMin = DInv(GraphicsScreen.Bottom), yMax = DInv(GraphicsScreen.Top);
  int h = R(x0);
  for (double x = x0; x <= x1; x += step, ++h) {
    int v = D(yMin);
    for (double y = yMin; y < yMax; y += step, --v) {
      const V3 p{x * ix.x + y * iy.x, x * ix.y + y * iy.y, x * ix.z + y * iy.z};
      V3 d{p.x - eye.x, p.y - eye.y, p.z - eye.z};
      const double n = std::sqrt(Dot(d, d));
      d = {d.x / n, d.y / n, d.z / n};
      const std::uint32_t pixel = ray(eye, d, Dot(d, view), x, y);
      if (pixel != 0 && h >= 0 && h < width && v >= 0 && v < height)
        Image[static_cast<std::size_t>(v) * static_cast<std::size_t>(width) + static_cast<std::size_t>(h)] = pixel;
    }
  }
  Blit(width, height);
}

// Entry and exit of the ray in the search sphere by the same three-point fit.
bool SearchSphere(V3 eye, V3 d, double& t1, double& t2) {
  auto g = [&](double t) {
    const V3 p = At(eye, d, t);
    return Dot(p, p) - ORB * ORB;
  };
  const double g0 = g(0), g1 = g(1), gm = g(-1);
  const double b = (g1 - gm) * 0.5, a = g1 - b - g0, disc = b * b - 4 * a * g0;
  if (!(disc >= 0)) return false;
  t1 = (-b - std::sqrt(disc)) / (2 * a);
  t2 = (-b + std::sqrt(disc)) / (2 * a);
  return true;
}

double F3(double (*f)(double, double, double), V3 p) { return f(p.x, p.y, p.z); }

std::uint32_t SphereRay(V3 eye, V3 d, double cosT, double, double) {
  auto F = [](V3 p) { return F3(Sphere, p); };
  const double g0 = F(eye), g1 = F(At(eye, d, 1)), gm = F(At(eye, d, -1));
  const double b = (g1 - gm) * 0.5, a = g1 - b - g0, disc = b * b - 4 * a * g0;
  if (!(disc >= 0)) return 0;
  const double r1 = (-b + std::sqrt(disc)) / (2 * a), r2 = (-b - std::sqrt(disc)) / (2 * a);
  if (r1 * cosT < ClipDistance && r2 * cosT < ClipDistance) return 0;
  const V3 q1 = At(eye, d, r1), q2 = At(eye, d, r2);
  if (std::sqrt(Dot(q1, q1)) > ORB && std::sqrt(Dot(q2, q2)) > ORB) return 0;
  const double t = std::min(r1 * cosT, r2 * cosT) >= ClipDistance ? std::min(r1, r2) : std::max(r1, r2);
  return Grey(Shade(F, At(eye, d, t), d));
}

std::uint32_t TorusRay(V3 eye, V3 d, double cosT, double, double) {
  auto F = [](V3 p) { return F3(Torus, p); };
  double left = 0, right = 0;
  if (!SearchSphere(eye, d, left, right)) return 0;
  left = std::max(left, ClipDistance / cosT);
  const double h = RaytraceResolution;
  auto G = [&](double t) { return F(At(eye, d, t)); };
  double a = left, fa = G(a), fLast = G(right);
  while (a < right) {
    const double k = std::min(7.0, std::max(1.0, fLast / h));
    const double b = a + k * h;
    fLast = G(b);
    if (fa * fLast < 0.0) {
      double root = a, value = 0;
      ImprovedRegulaFalsi(G, a, b, 0.001, root, value, false);
      return Grey(Shade(F, At(eye, d, root), d));
    }
    a = b;
    fa = fLast;
  }
  return 0;
}

std::uint32_t DensityRay(V3 eye, V3 d, double, double x, double y) {
  double t1 = 0, t2 = 0;
  if (!SearchSphere(eye, d, t1, t2) || x * x + y * y > 4.0) return 0xff000000u;
  auto rho = [&](double t) { return F3(Density, At(eye, d, t)); };
  const long n = std::lround((t2 - t1) / RaytraceResolution);
  const long m = n / 4 + 1;
  const double h = (t2 - t1) / (4.0 * static_cast<double>(m));
  double sum = 0;
  for (long i = 0; i < m; ++i) sum += BoolesRule(rho, t1 + 4.0 * static_cast<double>(i) * h, h);
  return Grey(std::min(1.0, sum / (t2 - t1) * 0.3 / MeanDensityOfVoxel));
}

// ------------------------------------------------------------- benchmarks

void FullPass() {
  IterateOverPixels();
  UpdateGW->XFlushPendingDrawing();
  bench::Sync();
}

void Voxels() {
  IterateOverPixelsForVoxels();
  UpdateGW->XFlushPendingDrawing();
  bench::Sync();
}

// The program's pass on one thread and on every core.
void ProgramTimes(benchmark::State& state, const std::string& name, void (*scene)(), void (*pass)()) {
  scene();
  RayTracingThreads = static_cast<int>(state.range(0));
  bench::TimedRuns(state, name + (state.range(0) == 1 ? " 1" : " all"), pass);
  RayTracingThreads = 0;
}

template <typename Ray>
void LoopTimes(benchmark::State& state, const std::string& name, void (*scene)(), int width, int height, Ray ray,
               bool fullPaneColumns) {
  scene();
  double x0 = XMin, x1 = XMax;
  if (fullPaneColumns) {
    InitializeDrawingLoop();
    x0 = XMin - 7 * MinStep;
    x1 = XMax + 7 * MinStep;
  } else {
    FindEffectiveXMinAndXMax();  // the same columns as the program's pass
    x0 = EffectiveXMin - 7 * MinStep;
    x1 = EffectiveXMax + 7 * MinStep;
  }
  const std::uint32_t background = fullPaneColumns ? 0xff000000u : 0xffffffffu;
  bench::Timed(state, name + " loop", [&] { PlainPass(width, height, x0, x1, background, ray); });
}

// Every core the benchmark may run on.
const int kAllCores = WorkerThreadsFor(0);

void BM_SphereFullPass(benchmark::State& state) { ProgramTimes(state, "sphere", SphereScene, FullPass); }
void BM_SpherePlainLoop(benchmark::State& state) {
  LoopTimes(state, "sphere", SphereScene, kWidth, kHeight, SphereRay, false);
}
void BM_TorusFullPass(benchmark::State& state) { ProgramTimes(state, "torus", TorusScene, FullPass); }
void BM_TorusPlainLoop(benchmark::State& state) {
  LoopTimes(state, "torus", TorusScene, kWidth, kHeight, TorusRay, false);
}
void BM_DensityPass(benchmark::State& state) { ProgramTimes(state, "density", DensityScene, Voxels); }
void BM_DensityPlainLoop(benchmark::State& state) {
  LoopTimes(state, "density", DensityScene, kDensitySide, kDensitySide, DensityRay, true);
}
void BM_SpherePreview7(benchmark::State& state) {
  SphereScene();
  bench::Timed(state, "preview", [] {
    IterateOverSuperPixels(7);
    UpdateGW->XFlushPendingDrawing();
    bench::Sync();
  });
}
BENCHMARK(BM_SphereFullPass)->Arg(1)->Arg(kAllCores)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpherePlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TorusFullPass)->Arg(1)->Arg(kAllCores)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TorusPlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensityPass)->Arg(1)->Arg(kAllCores)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensityPlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpherePreview7)->Unit(benchmark::kMillisecond);

void Report(const char* what, const std::string& name) {
  auto& t = bench::Times();
  const double one = t[name + " 1"], all = t[name + " all"], loop = t[name + " loop"];
  if (one <= 0 || all <= 0 || loop <= 0) return;
  std::printf(
      "%s: program on 1 thread %.1f ms, plain loop into a CPU image %.1f ms, ratio %.2f (goal <= %.1f); "
      "on %d threads %.1f ms, scaling %.2fx (goal >= %.0f)\n",
      what, one * 1e3, loop * 1e3, one / loop, kGoalRatio, kAllCores, all * 1e3, one / all, kGoalScaling);
  bench::PrintRunShares(what, name + " 1", name + " all", kAllCores);
}

// The pixels of the current pane after pass() on one thread and on every
// core are the same.
bool SamePictureOnOneAndAll(void (*scene)(), void (*pass)()) {
  auto pixels = [] {
    const int w = GraphicsScreen.Right, h = GraphicsScreen.Bottom;
    GdkPixbuf* pb = gdk_pixbuf_get_from_drawable(nullptr, reinterpret_cast<GdkDrawable*>(UpdateGW->foPixmap), nullptr,
                                                 0, 0, 0, 0, w, h);
    std::vector<guchar> bytes;
    if (pb == nullptr) return bytes;
    const int stride = gdk_pixbuf_get_rowstride(pb), n = gdk_pixbuf_get_n_channels(pb);
    const guchar* p = gdk_pixbuf_get_pixels(pb);
    for (int y = 0; y < h; ++y) bytes.insert(bytes.end(), p + y * stride, p + y * stride + w * n);
    g_object_unref(pb);
    return bytes;
  };
  scene();
  RayTracingThreads = 1;
  pass();
  const std::vector<guchar> one = pixels();
  RayTracingThreads = kAllCores;
  pass();
  const std::vector<guchar> all = pixels();
  RayTracingThreads = 0;
  return !one.empty() && one == all;
}

// A checksum (FNV-1a) of the current pane's pixels after pass() on one
// thread, for comparing pictures across versions of the program.
std::uint64_t PictureChecksum(void (*scene)(), void (*pass)()) {
  scene();
  RayTracingThreads = 1;
  pass();
  RayTracingThreads = 0;
  const int w = GraphicsScreen.Right, h = GraphicsScreen.Bottom;
  GdkPixbuf* pb = gdk_pixbuf_get_from_drawable(nullptr, reinterpret_cast<GdkDrawable*>(UpdateGW->foPixmap), nullptr,
                                               0, 0, 0, 0, w, h);
  std::uint64_t sum = 14695981039346656037ull;
  if (pb == nullptr) return 0;
  const int stride = gdk_pixbuf_get_rowstride(pb), n = gdk_pixbuf_get_n_channels(pb);
  const guchar* p = gdk_pixbuf_get_pixels(pb);
  for (int y = 0; y < h; ++y)
    for (int k = 0; k < w * n; ++k) sum = (sum ^ p[y * stride + k]) * 1099511628211ull;
  g_object_unref(pb);
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench::RunOnDisplay(argc, argv, "bench_RayTracer")) return 1;
  Report("unit sphere (quadratic), full pass 800 x 600", "sphere");
  Report("torus (marching), full pass 800 x 600", "torus");
  Report("voxel density, 600 x 600", "density");
  const bool same = SamePictureOnOneAndAll(SphereScene, FullPass) && SamePictureOnOneAndAll(TorusScene, FullPass) &&
                    SamePictureOnOneAndAll(DensityScene, Voxels);
  std::printf("Pictures of one thread and of %d threads identical (sphere, torus, density): %s\n", kAllCores,
              same ? "yes" : "NO");
  std::printf("Picture checksums on one thread (sphere, torus, density): %016llx %016llx %016llx\n",
              static_cast<unsigned long long>(PictureChecksum(SphereScene, FullPass)),
              static_cast<unsigned long long>(PictureChecksum(TorusScene, FullPass)),
              static_cast<unsigned long long>(PictureChecksum(DensityScene, Voxels)));
  const double v = bench::Times()["preview"];
  if (v > 0) std::printf("unit sphere, preview of 7-pixel blocks: %.2f ms (goal < 33 ms)\n", v * 1e3);
  return 0;
}
