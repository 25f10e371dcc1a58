// The full ray-traced pass of the unit sphere (quadratic method) in an
// 800 x 600 pane, colour off. The program's path is IterateOverPixels into the
// update buffer (an off-screen pixmap here): coarse scan, then per pixel the
// ray, the three-point fit, on a hit the point and the central-difference
// normal, the grey, and one XSetCPixel. The baseline is a plain C++ loop over
// the same columns and rows doing the same per-ray work (the same three
// evaluations, six more for the normal, the same grey) into a CPU image
// blitted to the pixmap once. A still picture. Figures and ratio at the end.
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
#include "render/RayTracer.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitEquation.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr double kGoalRatio = 3.0;

double Sphere(double x, double y, double z) { return x * x + y * y + z * z - 1.0; }

struct Scene : bench::OffscreenScene {
  Scene() : OffscreenScene(kWidth, kHeight) {
    UpdateGW = &Port;
    UpdateGWorldExists = true;
    CreateMyColors();
    InitializeLightSources();
    GraphicsScreen = Rect{0, 0, kHeight, kWidth};
    bench::SetPerspectiveScreen(kWidth, kHeight);
    LookTowardsOriginFrom(0, 0, 10);
    SetScaling(1.0);
    SetImplicitEquationTestHook(Sphere);
    TheImplicitSurfaceType = QuadraticImplicitSurfaceType;
    TheSurface = 1101;
    ORB = 2.0;
    WantsColorView = false;
    TheBackground = WhiteBackground;
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void ProgramPass() {
  IterateOverPixels();
  UpdateGW->XFlushPendingDrawing();
  bench::Sync();
}

struct V3 {
  double x, y, z;
};
V3 Add(V3 a, V3 b, double t) { return {a.x + t * b.x, a.y + t * b.y, a.z + t * b.z}; }
double F(V3 p) { return Sphere(p.x, p.y, p.z); }

std::vector<std::uint32_t> Image(static_cast<std::size_t>(kWidth) * kHeight);

void RawPass(double x0, double x1) {
  std::fill(Image.begin(), Image.end(), 0xffffffffu);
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
      const double n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
      d = {d.x / n, d.y / n, d.z / n};
      const double cosT = d.x * view.x + d.y * view.y + d.z * view.z;
      const double g0 = F(eye), g1 = F(Add(eye, d, 1)), gm = F(Add(eye, d, -1));
      const double b = (g1 - gm) * 0.5, a = g1 - b - g0, disc = b * b - 4 * a * g0;
      if (!(disc >= 0)) continue;
      const double r1 = (-b + std::sqrt(disc)) / (2 * a), r2 = (-b - std::sqrt(disc)) / (2 * a);
      const double t = std::min(r1 * cosT, r2 * cosT) >= ClipDistance ? std::min(r1, r2) : std::max(r1, r2);
      const V3 q = Add(eye, d, t);
      if (std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z) > ORB) continue;
      const double e = 1.52587890625e-05, f = 32768.0;
      V3 g{(F({q.x + e, q.y, q.z}) - F({q.x - e, q.y, q.z})) * f, (F({q.x, q.y + e, q.z}) - F({q.x, q.y - e, q.z})) * f,
           (F({q.x, q.y, q.z + e}) - F({q.x, q.y, q.z - e})) * f};
      const double gn = std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z);
      const double c = std::fabs((d.x * g.x + d.y * g.y + d.z * g.z) / gn);
      const double s = (0.8 * c + 0.2) * (0.8 * c + 0.2) * 0.8 + 0.2;
      const double grey = std::clamp(s * s, 0.005, 0.99);
      const auto k = static_cast<std::uint32_t>(std::lround(grey * 255.0));
      if (h >= 0 && h < kWidth && v >= 0 && v < kHeight)
        Image[static_cast<std::size_t>(v) * kWidth + h] = 0xff000000u | (k << 16) | (k << 8) | k;
    }
  }
  Scene& s = TheScene();
  GdkDrawable* dr = reinterpret_cast<GdkDrawable*>(s.Port.foPixmap);
  static GdkGC* gc = gdk_gc_new(dr);
  gdk_draw_rgb_32_image(dr, gc, 0, 0, kWidth, kHeight, GDK_RGB_DITHER_NONE, reinterpret_cast<guchar*>(Image.data()),
                        kWidth * 4);
  bench::Sync();
}

void BM_ProgramFullPassSphere(benchmark::State& state) {
  TheScene();
  bench::Timed(state, "program", [] { ProgramPass(); });
}
void BM_PlainLoopSphere(benchmark::State& state) {
  TheScene();
  FindEffectiveXMinAndXMax();  // the same columns as the program's pass
  const double x0 = EffectiveXMin - 7 * MinStep, x1 = EffectiveXMax + 7 * MinStep;
  bench::Timed(state, "raw", [&] { RawPass(x0, x1); });
}
void BM_ProgramPreview7Sphere(benchmark::State& state) {
  TheScene();
  bench::Timed(state, "preview", [] {
    IterateOverSuperPixels(7);
    UpdateGW->XFlushPendingDrawing();
    bench::Sync();
  });
}
BENCHMARK(BM_ProgramFullPassSphere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoopSphere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramPreview7Sphere)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::RunOnDisplay(argc, argv, "bench_RayTracer")) return 1;
  const double p = bench::Times()["program"], r = bench::Times()["raw"], v = bench::Times()["preview"];
  if (p > 0 && r > 0)
    std::printf(
        "unit sphere, full ray-traced pass, %d x %d: program %.1f ms, plain loop into a CPU image %.1f ms, "
        "ratio %.2f (goal <= %.1f); preview of 7-pixel blocks %.2f ms (goal < 33 ms)\n",
        kWidth, kHeight, p * 1e3, r * 1e3, p / r, kGoalRatio, v * 1e3);
  return 0;
}
