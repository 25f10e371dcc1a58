// The curve tracers beside plain loops measured in the same run: the plane
// tracer on a Cassinian oval beside marching squares of the same function on
// a 181 x 181 grid (goal: within 2x and under 20 ms), and the space tracer on
// Viviani's curve beside a loop evaluating both functions at every cell of
// the 85^3 flag grid (goal: no slower than that loop).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "TimesReporter.h"
#include "shell/SharedArrays.h"
#include "surfaces/ImplicitCurves.h"

namespace {

// A Cassinian oval with foci (+-1, 0) and product 1.1: one peanut-shaped loop.
double Cassini(double x, double y) {
  const double r2 = x * x + y * y;
  return r2 * r2 - 2.0 * (x * x - y * y) + 1.0 - 1.21;
}
double VivianiSphere(double x, double y, double z) { return x * x + y * y + z * z - 4.0; }
double VivianiCylinder(double x, double y, double) { return (x - 1.0) * (x - 1.0) + y * y - 1.0; }

void Prepare() {
  if (AlreadyUsed2D == nullptr) AlreadyUsed2D = new FlagSet2D();
  if (AlreadyUsed3D == nullptr) AlreadyUsed3D = new FlagSet3D();
  ReserveMemoryForImplicitPlaneCurve();
  ReserveMemoryForImplicitSpaceCurve();
}

void BM_CassinianOvalTrace(benchmark::State& state) {
  Prepare();
  const ImplicitFunction2D g = Cassini;
  const double corner[2] = {-2.0, -2.0}, diagonal[2] = {4.0, 4.0};
  for (auto _ : state) {
    InitializeParameters2D(g, 400, 400, corner, diagonal);
    ImplicitCurve2D(g);
    benchmark::DoNotOptimize(NumVert2D);
  }
  state.counters["vertices"] = NumVert2D;
}
BENCHMARK(BM_CassinianOvalTrace)->Unit(benchmark::kMillisecond);

// Marching squares: the zero crossings of every cell of a 181 x 181 grid as
// segments.
void BM_MarchingSquares181(benchmark::State& state) {
  constexpr int n = 181;
  std::vector<double> v(n * n);
  std::vector<double> segments;
  segments.reserve(4 * n * n);
  for (auto _ : state) {
    segments.clear();
    const double h = 4.0 / (n - 1);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) v[i * n + j] = Cassini(-2.0 + i * h, -2.0 + j * h);
    for (int i = 0; i + 1 < n; ++i)
      for (int j = 0; j + 1 < n; ++j) {
        const double c[4] = {v[i * n + j], v[(i + 1) * n + j], v[(i + 1) * n + j + 1], v[i * n + j + 1]};
        const double x[4] = {-2.0 + i * h, -2.0 + (i + 1) * h, -2.0 + (i + 1) * h, -2.0 + i * h};
        const double y[4] = {-2.0 + j * h, -2.0 + j * h, -2.0 + (j + 1) * h, -2.0 + (j + 1) * h};
        for (int e = 0; e < 4; ++e) {
          const int f = (e + 1) % 4;
          if ((c[e] < 0) == (c[f] < 0)) continue;
          const double t = c[e] / (c[e] - c[f]);
          segments.push_back(x[e] + t * (x[f] - x[e]));
          segments.push_back(y[e] + t * (y[f] - y[e]));
        }
      }
    benchmark::DoNotOptimize(segments.data());
  }
}
BENCHMARK(BM_MarchingSquares181)->Unit(benchmark::kMillisecond);

void BM_VivianiTrace(benchmark::State& state) {
  Prepare();
  const ImplicitFunction3D g1 = VivianiSphere, g2 = VivianiCylinder;
  const double corner[3] = {-2.2, -2.2, -2.2}, diagonal[3] = {4.4, 4.4, 4.4};
  for (auto _ : state) {
    ImplicitCurve3D(g1, g2, 600, 400, corner, diagonal);
    benchmark::DoNotOptimize(NumVert3D);
  }
  state.counters["vertices"] = NumVert3D;
}
BENCHMARK(BM_VivianiTrace)->Unit(benchmark::kMillisecond);

void BM_VivianiFlagGridLoop(benchmark::State& state) {
  constexpr int n = 85;
  for (auto _ : state) {
    const double h = 4.4 / n;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k) {
          const double x = -2.2 + (i + 0.5) * h, y = -2.2 + (j + 0.5) * h, z = -2.2 + (k + 0.5) * h;
          sum += std::fabs(VivianiSphere(x, y, z)) + std::fabs(VivianiCylinder(x, y, z));
        }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_VivianiFlagGridLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::PrintRatio(reporter, "Cassinian oval traced", "ms", "BM_CassinianOvalTrace", "BM_MarchingSquares181",
                    "marching squares 181 x 181", "within 2x and under 20 ms");
  bench::PrintRatio(reporter, "Viviani's curve traced", "ms", "BM_VivianiTrace", "BM_VivianiFlagGridLoop",
                    "both functions on the 85^3 grid", "no slower than the loop");
  benchmark::Shutdown();
  return 0;
}
