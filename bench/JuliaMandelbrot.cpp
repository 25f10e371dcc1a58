// The Mandelbrot and Julia sets of z^2 - c.
//
// - The full-pane Mandelbrot scan (1280 x 900, FF 150, colour) at zoom levels
//   1 and 20 through the program's DrawMandelbrot into an off-screen update
//   buffer, on one thread and on every core, beside a plain C++ escape-time
//   loop writing a uint32_t buffer over the same pixels and limit. The
//   pictures of one thread and of all cores are compared pixel by pixel, and
//   where each scan spends its time is printed for both.
// - One zoom-in step (level 1 to 2) at the default window size (960 x 600),
//   beside the plain loop over those pixels.
// - The Julia construction's routines from the 5-point curve until a step
//   passes 30,498 points (InitializeJuliaSet, then thinning and backward
//   steps), beside a plain std::vector<std::complex<double>> doubling with
//   std::sqrt and the nearer root, for the same number of steps. A checksum
//   of the construction's points is printed, for comparing them across
//   versions of the program.
// Each figure is printed beside its baseline with the ratio and the goal.
#include "BenchScene.h"
#include "WorkerRunShares.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "complexplane/JuliaSets.h"
#include "complexplane/Mandelbrot.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Colors.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/WorkerThreads.h"

namespace {

constexpr int kWidth = 1280, kHeight = 900;
constexpr int kDefaultWidth = 960, kDefaultHeight = 600;

struct Scene : bench::OffscreenScene {
  Scene() : OffscreenScene(kWidth, kHeight) {
    UpdateGW = &Port;
    UpdateGWorldExists = true;
    CreateMyColors();
    CreateGrayRedGreenBlueColors();
    TheCategory = FractalCategory;
    TheFractal = kCmdFractalsMandelbrotSet;
    TheBackground = WhiteBackground;
    VisibleAxes = false;
    NavigatingMandelbrotSet = false;
    MandelbrotGraphicsScale = 220;
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void UsePane(int width, int height) {
  bench::SetScreenSize(width, height);
  GraphicsScreen = bench::ScreenRect(width, height);
  OX = width / 4;
  OY = height / 2;
}

// The view of a level: the whole set at level 1, a point of its boundary
// deeper in.
void UseView(int level) {
  MandelbrotZoomLevel = static_cast<std::int16_t>(level);
  MandelbrotScreenCenterPoint2D = level == 1 ? Point2D{1.0, 0.0} : Point2D{0.7453, -0.1127};
  FF = 150.0;
  AA = 0.667;
  BB = 5.0;
  MandelbrotColorizationWanted = true;
}

void ProgramScan(int threads) {
  MandelbrotScanThreads = threads;
  MandelbrotSetIsSaved = false;
  DrawMandelbrot(true);
  TheScene().Port.XFlushPendingDrawing();
  bench::Sync();
}

std::vector<guchar> PaneBytes(int width, int height) {
  GdkPixbuf* pb = gdk_pixbuf_get_from_drawable(nullptr, reinterpret_cast<GdkDrawable*>(TheScene().Port.foPixmap),
                                               nullptr, 0, 0, 0, 0, width, height);
  std::vector<guchar> bytes;
  if (pb == nullptr) return bytes;
  const int stride = gdk_pixbuf_get_rowstride(pb), n = gdk_pixbuf_get_n_channels(pb);
  const guchar* p = gdk_pixbuf_get_pixels(pb);
  for (int y = 0; y < height; ++y) bytes.insert(bytes.end(), p + y * stride, p + y * stride + width * n);
  g_object_unref(pb);
  return bytes;
}

// The plain loop: every pixel of the pane, z -> z^2 - c from z = c, a
// palette colour per escape count into a uint32_t buffer.
std::vector<std::uint32_t> PlainBuffer;
void PlainScan(int width, int height, int level) {
  const double scale = MandelbrotScaleAtLevel(level);
  const int limit = MandelbrotIterationLimit(FF, level);
  static std::vector<std::uint32_t> palette;
  palette.resize(limit + 1);
  for (int n = 0; n <= limit; ++n) palette[n] = n == limit ? 0 : 0x010203u * static_cast<std::uint32_t>(n % 80);
  PlainBuffer.assign(static_cast<std::size_t>(width) * height, 0);
  const Point2D c0 = MandelbrotScreenCenterPoint2D;
  for (int v = 0; v < height; ++v) {
    const double y = c0.Y + (OY - v) / scale;
    for (int h = 0; h < width; ++h) {
      const double x = c0.X + (h - OX) / scale;
      double zx = x, zy = y;
      int n = 0;
      while (n < limit && zx * zx + zy * zy < 4.0) {
        const double t = zx * zx - zy * zy - x;
        zy = 2.0 * zx * zy - y;
        zx = t;
        ++n;
      }
      PlainBuffer[static_cast<std::size_t>(v) * width + h] = palette[n];
    }
  }
  benchmark::DoNotOptimize(PlainBuffer.data());
}

// ---------------------------------------------------------------- Julia

void UseJuliaParameter() {
  CC = 0.1154;
  DD = 0.6538;
  EE = 1.0;
  FF = 5000.0;
  GG = 30.0;
  JuliaApproximationType = true;
  Graphic_Scale = 156;
}

int JuliaSteps = 0;
std::int32_t JuliaPoints = 0;

void ProgramJulia() {
  xGraphPort* const port = XGPort;
  XGPort = nullptr;  // the routines, without their drawing
  UseJuliaParameter();
  DestroyJuliaSet();
  InitializeJuliaSet(true);
  int steps = 10;
  while (TResolution <= kMaxJuliaPointsBeforeStep) {
    PruneJuliaSet(2.0, 2);
    IterateJuliaSetAlgorithm(false);
    ++steps;
  }
  JuliaSteps = steps;
  JuliaPoints = TResolution;
  XGPort = port;
}

// A checksum (FNV-1a) of the bits of the Julia construction's points, for
// comparing them across versions of the program.
std::uint64_t JuliaChecksum() {
  ProgramJulia();
  std::uint64_t sum = 14695981039346656037ull;
  if (JuliaSet == nullptr) return 0;
  for (std::int32_t k = 1; k <= JuliaPoints; ++k) {
    const complex z = (*JuliaSet)[k];
    for (const double v : {z.Re, z.Im}) {
      std::uint64_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      sum = (sum ^ bits) * 1099511628211ull;
    }
  }
  return sum;
}

using Z = std::complex<double>;
std::vector<Z> PlainCurve, PlainNext;
void PlainJulia() {
  const Z c(0.1154, 0.6538);
  const Z p = 0.5 * (1.0 + std::sqrt(1.0 + 4.0 * c));
  auto nearer = [](Z approx, Z w) {
    const Z r = std::sqrt(w);
    return approx.real() * r.real() + approx.imag() * r.imag() >= 0 ? r : -r;
  };
  const Z r = nearer(Z(-p.imag(), p.real()), -p + c);
  PlainCurve = {p, r, -p, -r, p};
  for (int s = 0; s < JuliaSteps; ++s) {
    const std::size_t n = PlainCurve.size();
    PlainNext.resize(2 * n - 1);
    Z z = nearer(p, PlainCurve[0] + c);
    PlainNext[0] = z;
    for (std::size_t k = 1; k < n; ++k) {
      z = nearer(z, PlainCurve[k] + c);
      PlainNext[k] = z;
      PlainNext[k + n - 1] = -z;
    }
    std::swap(PlainCurve, PlainNext);
    if (PlainCurve.size() > 30498) PlainCurve.resize(30498);
  }
  benchmark::DoNotOptimize(PlainCurve.data());
}

// ---------------------------------------------------------------- benchmarks

void BM_MandelbrotLevel1OneThread(benchmark::State& state) {
  TheScene();
  UsePane(kWidth, kHeight);
  UseView(1);
  bench::TimedRuns(state, "level1 one", [] { ProgramScan(1); });
}
void BM_MandelbrotLevel1AllCores(benchmark::State& state) {
  TheScene();
  UsePane(kWidth, kHeight);
  UseView(1);
  bench::TimedRuns(state, "level1 all", [] { ProgramScan(0); });
}
void BM_PlainLevel1(benchmark::State& state) {
  UsePane(kWidth, kHeight);
  UseView(1);
  bench::Timed(state, "level1 plain", [] { PlainScan(kWidth, kHeight, 1); });
}
void BM_MandelbrotLevel20OneThread(benchmark::State& state) {
  TheScene();
  UsePane(kWidth, kHeight);
  UseView(20);
  bench::TimedRuns(state, "level20 one", [] { ProgramScan(1); });
}
void BM_MandelbrotLevel20AllCores(benchmark::State& state) {
  TheScene();
  UsePane(kWidth, kHeight);
  UseView(20);
  bench::TimedRuns(state, "level20 all", [] { ProgramScan(0); });
}
void BM_PlainLevel20(benchmark::State& state) {
  UsePane(kWidth, kHeight);
  UseView(20);
  bench::Timed(state, "level20 plain", [] { PlainScan(kWidth, kHeight, 20); });
}
void BM_ZoomStepOneThread(benchmark::State& state) {
  TheScene();
  UsePane(kDefaultWidth, kDefaultHeight);
  UseView(1);
  bench::Timed(state, "zoom one", [] {
    MandelbrotZoomLevel = 2;
    ProgramScan(1);
  });
}
void BM_PlainZoomStep(benchmark::State& state) {
  UsePane(kDefaultWidth, kDefaultHeight);
  UseView(2);
  MandelbrotScreenCenterPoint2D = Point2D{1.0, 0.0};
  bench::Timed(state, "zoom plain", [] { PlainScan(kDefaultWidth, kDefaultHeight, 2); });
}
void BM_JuliaConstruction(benchmark::State& state) {
  TheScene();
  bench::Timed(state, "julia", [] { ProgramJulia(); });
}
void BM_PlainJulia(benchmark::State& state) { bench::Timed(state, "julia plain", [] { PlainJulia(); }); }

BENCHMARK(BM_MandelbrotLevel1OneThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MandelbrotLevel1AllCores)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLevel1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MandelbrotLevel20OneThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MandelbrotLevel20AllCores)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLevel20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStepOneThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainZoomStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JuliaConstruction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainJulia)->Unit(benchmark::kMillisecond);

// One thread and all cores draw the same picture at both levels.
bool PicturesAgree() {
  TheScene();
  UsePane(kWidth, kHeight);
  bool same = true;
  for (const int level : {1, 20}) {
    UseView(level);
    ProgramScan(1);
    const std::vector<guchar> one = PaneBytes(kWidth, kHeight);
    ProgramScan(0);
    same = same && !one.empty() && one == PaneBytes(kWidth, kHeight);
  }
  return same;
}

// A checksum (FNV-1a) of the pane after the scan of a level on one thread,
// for comparing pictures across versions of the program.
std::uint64_t PictureChecksum(int level) {
  TheScene();
  UsePane(kWidth, kHeight);
  UseView(level);
  ProgramScan(1);
  std::uint64_t sum = 14695981039346656037ull;
  for (const guchar b : PaneBytes(kWidth, kHeight)) sum = (sum ^ b) * 1099511628211ull;
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench::OpenDisplay(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  auto& t = bench::Times();
  const int cores = WorkerThreadsFor(0);
  auto line = [&](const char* what, const char* program, const char* plain, double goalRatio, double goalMs) {
    const double p = t[program], r = t[plain];
    if (p > 0 && r > 0)
      std::printf("%s: program %.1f ms, plain loop %.1f ms, ratio %.2f (goals: ratio <= %.1f, program < %.0f ms)\n",
                  what, p * 1e3, r * 1e3, p / r, goalRatio, goalMs);
  };
  line("Mandelbrot 1280 x 900, FF 150, level 1, one thread", "level1 one", "level1 plain", 2.0, 1000.0);
  line("Mandelbrot 1280 x 900, FF 150, level 20, one thread", "level20 one", "level20 plain", 2.0, 1000.0);
  line("Zoom step 1 -> 2 at 960 x 600, one thread", "zoom one", "zoom plain", 1.5, 300.0);
  for (const char* level : {"level1", "level20"}) {
    const double one = t[std::string(level) + " one"], all = t[std::string(level) + " all"];
    if (one > 0 && all > 0)
      std::printf("Mandelbrot %s on %d cores: %.1f ms, one thread %.1f ms, speed-up %.2f (goal >= 6)\n", level, cores,
                  all * 1e3, one * 1e3, one / all);
    char what[40];
    std::snprintf(what, sizeof what, "Mandelbrot %s", level);
    bench::PrintRunShares(what, std::string(level) + " one", std::string(level) + " all", cores);
  }
  std::printf("Pictures of one thread and of all cores identical: %s\n", PicturesAgree() ? "yes" : "NO");
  std::printf("Picture checksums on one thread (level 1, level 20): %016llx %016llx\n",
              static_cast<unsigned long long>(PictureChecksum(1)), static_cast<unsigned long long>(PictureChecksum(20)));
  const std::uint64_t juliaSum = JuliaChecksum();
  std::printf("Julia construction: %d steps to %d points, checksum of the points %016llx\n", JuliaSteps, JuliaPoints,
              static_cast<unsigned long long>(juliaSum));
  line("Julia construction routines", "julia", "julia plain", 3.0, 50.0);
  return 0;
}
