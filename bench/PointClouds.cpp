// Point clouds of surfaces, in the program's own window:
// - the descending index sort of 250,000 random depth keys, and of the keys of
//   a lattice cloud seen along an axis (nearly in depth order), beside
//   std::sort on an index array with the same keys (goals: random within
//   1.5x and under 30 ms, lattice within 2x);
// - the implicit cloud of the unit sphere sampled to 250,000 points with the
//   sphere written in the formula language (the user-defined implicit
//   surface), beside the same build with the sphere as a C++ function (ratio
//   printed for information);
// - 30,000 shaded wheels drawn into the update buffer by the program, beside
//   raw GDK polygon calls with the same corners and colours (goals: under
//   33 ms and within 2x).
#include "BenchShell.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "math/Vectors.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/TriangleArrays.h"
#include "render/Camera.h"
#include "render/Projection.h"
#include "render/RayTracer.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitEquation.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr std::int32_t kKeys = 250000;
constexpr std::int32_t kWheels = 30000;

std::vector<double> RandomKeys() {
  std::mt19937 rng(4711);
  std::uniform_real_distribution<double> d(-3.0, 3.0);
  std::vector<double> k(kKeys + 1);
  for (std::int32_t i = 1; i <= kKeys; ++i) k[i] = d(rng);
  return k;
}

// A 63 x 63 x 63 lattice seen along the z axis from a point slightly off it:
// the keys fall along the cloud's own order, with small wobbles.
std::vector<double> LatticeKeys() {
  std::vector<double> k(kKeys + 1);
  const int n = 63;
  std::int32_t i = 1;
  for (int a = 0; a < n && i <= kKeys; ++a)
    for (int b = 0; b < n && i <= kKeys; ++b)
      for (int c = 0; c < n && i <= kKeys; ++c) k[i++] = -a * 1.0 - 1e-3 * b + 1e-6 * c;
  return k;
}

void BM_ProgramSort(benchmark::State& state, bool lattice) {
  std::vector<double> keys = lattice ? LatticeKeys() : RandomKeys();
  std::vector<std::int32_t> index(kKeys + 1);
  for (auto _ : state) {
    DescendingIndexSort(keys, kKeys, index);
    benchmark::DoNotOptimize(index.data());
  }
}

void BM_StdSort(benchmark::State& state, bool lattice) {
  const std::vector<double> keys = lattice ? LatticeKeys() : RandomKeys();
  std::vector<std::int32_t> index(kKeys + 1);
  for (auto _ : state) {
    for (std::int32_t i = 0; i <= kKeys; ++i) index[i] = i;
    std::sort(index.begin() + 1, index.end(), [&](std::int32_t a, std::int32_t b) { return keys[a] > keys[b]; });
    benchmark::DoNotOptimize(index.data());
  }
}

double CppSphere(double x, double y, double z) { return x * x + y * y + z * z - 1.0; }

void SetUpTheSphere() {
  TheCategory = TheOriginalCategory = SurfaceCategory;
  TheSurfaceKind = ImplicitSurfaceKind;
  TheSurfaceType = ImplicitType;
  TheSurface = UserDefined_Implicit;
  TheImplicitSurfaceType = GeneralImplicitSurfaceType;
  WantsCrossEyedStereo = WantsParallelViewStereo = false;
  WantsRandomCloud = true;
  FF = 0.0;
  ORB = 1.5;
  std::int16_t position = 0;
  Str255 message;
  CreateRealExpTreeFromString(gExpRealUser1, "x*x + y*y + z*z - 1", position, message);
}

// Lines enough to fill the cloud: a line through the ball of radius 1.5 meets
// the unit sphere with probability 1 / 1.5^2, in two points.
constexpr std::int32_t kSphereLines = 300000;

void BuildSphereCloud() {
  InitializePointCloudStructures();
  CreateThePointCloudForAnImplicitSurface(kSphereLines);
}

void BM_SphereCloudFormula(benchmark::State& state) {
  SetUpTheSphere();
  for (auto _ : state) BuildSphereCloud();
  state.counters["points"] = CurrentNumberOfPointsInCloud;
}

void BM_SphereCloudCpp(benchmark::State& state) {
  SetUpTheSphere();
  SetImplicitEquationTestHook(CppSphere);
  for (auto _ : state) BuildSphereCloud();
  SetImplicitEquationTestHook(nullptr);
  state.counters["points"] = CurrentNumberOfPointsInCloud;
}

// 30,000 points with normals on a sphere of radius 1 in front of the default
// view, drawn as square wheels in grey.
void SetUpTheWheels() {
  TheCategory = TheOriginalCategory = SurfaceCategory;
  TheSurface = Ellipsoid_Implicit;
  WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
  WantsColorView = false;
  WantsCircularPatches = false;
  BoxClippingIsWanted = false;
  DisplayStyle = 1;
  HH = 0.04;
  InitializePointCloudStructures();
  std::mt19937 rng(99);
  std::normal_distribution<double> d;
  for (std::int32_t i = 1; i <= kWheels; ++i) {
    vector p{d(rng), d(rng), d(rng)};
    WhenPossibleNormalize(p);
    (*ThePointCloud)[i] = p;
    (*ThePointCloudNormals)[i] = p;
  }
  NumPointsInCloud = CurrentNumberOfPointsInCloud = kWheels;
  PointCloudSortPauseMicroseconds = 0;
  SetGWorldUpdateWorld();
}

void Sync() { gdk_display_sync(gdk_display_get_default()); }

void BM_ProgramWheels(benchmark::State& state) {
  SetUpTheWheels();
  for (auto _ : state) {
    RenderPointCloudInRayColor();
    Sync();
  }
}

// The same wheels, their corners projected and their greys computed once,
// far to near, each a filled GDK polygon in its own colour.
void BM_RawWheels(benchmark::State& state) {
  SetUpTheWheels();
  std::vector<double> depth(kWheels + 1);
  std::vector<std::int32_t> key(kWheels + 1);
  for (std::int32_t k = 1; k <= kWheels; ++k) {
    vector u = VectorDiffFcn((*ThePointCloud)[k], ViewPoint);
    WhenPossibleNormalize(u);
    depth[k] = DotProd((*ThePointCloud)[k], u);
  }
  DescendingIndexSort(depth, kWheels, key);
  std::vector<GdkPoint> corners;
  std::vector<GdkColor> colours;
  CreateWheelXY(0.04);
  for (std::int32_t i = 1; i <= kWheels; ++i) {
    const vector& p = (*ThePointCloud)[key[i]];
    const vector& n = (*ThePointCloudNormals)[key[i]];
    vector ray = VectorDiffFcn(p, ViewPoint);
    WhenPossibleNormalize(ray);
    const auto g = static_cast<std::uint16_t>(65535 * GreyOfWheel(std::fabs(DotProd(ray, n))));
    colours.push_back(GdkColor{0, g, g, g});
    TiltWheelInSpace(0.04, p, n);
    for (int k = 0; k < 4; ++k) {
      const Point2D c = ImagePlaneCoordOf(WheelInSpace[k]);
      corners.push_back(GdkPoint{R(c.X), D(c.Y)});
    }
  }
  GdkDrawable* pixmap = reinterpret_cast<GdkDrawable*>(UpdateGW->foPixmap);
  GdkGC* gc = reinterpret_cast<GdkGC*>(UpdateGW->poGContext);
  for (auto _ : state) {
    for (std::int32_t i = 0; i < kWheels; ++i) {
      gdk_gc_set_rgb_fg_color(gc, &colours[i]);
      gdk_draw_polygon(pixmap, gc, TRUE, &corners[4 * static_cast<std::size_t>(i)], 4);
    }
    Sync();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  benchmark::RegisterBenchmark("Sort/random/program", BM_ProgramSort, false)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Sort/random/std::sort", BM_StdSort, false)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Sort/lattice/program", BM_ProgramSort, true)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Sort/lattice/std::sort", BM_StdSort, true)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SphereCloud/formula", BM_SphereCloudFormula)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SphereCloud/C++", BM_SphereCloudCpp)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Wheels/program", BM_ProgramWheels)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Wheels/raw GDK", BM_RawWheels)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\n");
  bench::PrintRatio(reporter, "250,000 random keys", "ms", "Sort/random/program", "Sort/random/std::sort",
                    "std::sort", "within 1.5x, under 30 ms");
  bench::PrintRatio(reporter, "250,000 lattice keys", "ms", "Sort/lattice/program", "Sort/lattice/std::sort",
                    "std::sort", "within 2x");
  bench::PrintRatio(reporter, "implicit sphere cloud of 250,000 points", "ms", "SphereCloud/formula",
                    "SphereCloud/C++", "C++ sphere", "for information");
  bench::PrintRatio(reporter, "30,000 wheels", "ms", "Wheels/program", "Wheels/raw GDK", "raw GDK",
                    "under 33 ms, within 2x");
  return 0;
}
