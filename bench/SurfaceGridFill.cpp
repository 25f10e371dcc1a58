// Filling the 241 x 241 surface grid of a torus: the program's fill with its
// normals and curvature arrays (K, H and the cell frame fields, colouring by
// Gauss curvature), the fill with normals alone, beside a plain C++ loop that
// evaluates the same torus formula and its analytic unit normal into a
// std::vector.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "BenchScene.h"
#include "TimesReporter.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/SurfaceGrid.h"
#include "shell/SharedArrays.h"

namespace {

constexpr double kTwoPi = 6.2831853071796;

void SetUpTorus(bool curvature) {
  bench::AllocateSurfaceArrays();
  TheCategory = SurfaceCategory;
  TheSurface = Torus;
  TheSpaceCurve = 0;
  AA = 2.0;
  BB = 0.5;
  CC = 0.5;
  UMin = VMin = 0.0;
  UMax = VMax = kTwoPi;
  UResolution = VResolution = MaxRes;
  SurfaceColorationOption = curvature ? GaussianCurvatureColorationOption : 0;
}

void Fill() {
  TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  CreateMySurfaceArray();
}

void BM_TorusGrid_NormalsAndCurvature(benchmark::State& state) {
  SetUpTorus(true);
  for (auto _ : state) {
    Fill();
    benchmark::DoNotOptimize((*MeanCurvatureArray)(MaxRes, MaxRes));
  }
}
BENCHMARK(BM_TorusGrid_NormalsAndCurvature)->Unit(benchmark::kMillisecond);

void BM_TorusGrid_Normals(benchmark::State& state) {
  SetUpTorus(false);
  for (auto _ : state) {
    Fill();
    benchmark::DoNotOptimize((*SurfaceNormalField)(MaxRes, MaxRes));
  }
}
BENCHMARK(BM_TorusGrid_Normals)->Unit(benchmark::kMillisecond);

// Baseline: the torus point and its analytic unit normal at every node.
void BM_TorusGrid_PlainLoop(benchmark::State& state) {
  const double R = 2.0, r = 0.5;
  const int n = MaxRes;
  const double step = kTwoPi / (n - 1);
  std::vector<double> points(static_cast<std::size_t>(n) * n * 3), normals(points.size());
  for (auto _ : state) {
    std::size_t k = 0;
    for (int i = 0; i < n; ++i) {
      const double u = i * step;
      const double cu = std::cos(u), su = std::sin(u);
      for (int j = 0; j < n; ++j, k += 3) {
        const double v = j * step;
        const double cv = std::cos(v), sv = std::sin(v);
        const double w = R + r * cu;
        points[k] = w * cv;
        points[k + 1] = w * sv;
        points[k + 2] = r * su;
        normals[k] = -cu * cv;
        normals[k + 1] = -cu * sv;
        normals[k + 2] = -su;
      }
    }
    benchmark::DoNotOptimize(points.data());
    benchmark::DoNotOptimize(normals.data());
  }
}
BENCHMARK(BM_TorusGrid_PlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double plain = reporter.Times["BM_TorusGrid_PlainLoop"];
  if (plain <= 0) return 0;
  for (const char* name : {"BM_TorusGrid_NormalsAndCurvature", "BM_TorusGrid_Normals"}) {
    const double t = reporter.Times[name];
    if (t > 0)
      std::printf("%s: %.2f ms, plain loop %.3f ms, ratio %.1f (goals: under 50 ms, within 3 x)\n", name, t,
                  plain, t / plain);
  }
  return 0;
}
