// The contour pass of a 241 x 241 sphere grid seen orthographically beside a
// plain loop computing the same corner products and crossings into a vector,
// measured in the same run. The pass recomputes the normal field of its tile
// first, so the baseline is timed both without and with that recomputation.
// Goal: within 2x and under 20 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "TimesReporter.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Contours.h"
#include "render/SurfaceNormals.h"
#include "shell/SharedArrays.h"

namespace {

constexpr int kN = 241;

template <typename T>
void Ensure(T*& p) {
  if (p == nullptr) p = new T();
}

void PrepareSphere() {
  Ensure(MySurface);
  Ensure(SurfaceNormalField);
  Ensure(SurfaceNormalFieldM);
  Ensure(FirstBasisFieldE1);
  Ensure(A11_A12_A22Field);
  Ensure(MyArrayOfSegments3D4S);
  TheCategory = SurfaceCategory;
  TheSurface = 0;
  TheSurfaceType = TheOriginalSurfaceType = ArrayType;
  NumberOfTiles = 1;
  CurrentTile = 1;
  TheProjection = 2;
  ViewDirection = vector{0.3, 0.4, std::sqrt(0.75)};
  UResolution = VResolution = kN;
  for (int i = 1; i <= kN; ++i)
    for (int j = 1; j <= kN; ++j) {
      const double u = 0.2 + (M_PI - 0.4) * (i - 1) / (kN - 1), v = 2 * M_PI * (j - 1) / (kN - 1);
      (*MySurface)(i, j) = vector{std::sin(u) * std::cos(v), std::sin(u) * std::sin(v), std::cos(u)};
    }
}

void BM_ContourPass241(benchmark::State& state) {
  PrepareSphere();
  for (auto _ : state) {
    MakeListOfContourSegmentsAndSelfIntersections(0);
    benchmark::DoNotOptimize(NumContSegments);
  }
  state.counters["segments"] = NumContSegments;
}
BENCHMARK(BM_ContourPass241)->Unit(benchmark::kMillisecond);

void PlainCornerProducts(benchmark::State& state, bool withNormals) {
  PrepareSphere();
  MakeListOfContourSegmentsAndSelfIntersections(0);  // the normals
  const auto& nf = *SurfaceNormalField;
  const auto& s = *MySurface;
  std::vector<vector> out;
  out.reserve(2 * kN * kN);
  for (auto _ : state) {
    out.clear();
    if (withNormals) GetSurfaceNormalField();
    for (int i = 1; i < kN; ++i)
      for (int j = 1; j < kN; ++j) {
        const int ni[4] = {i, i + 1, i + 1, i}, nj[4] = {j, j, j + 1, j + 1};
        double d[4];
        for (int c = 0; c < 4; ++c) {
          const vector& n = nf(ni[c], nj[c]);
          d[c] = n.X * ViewDirection.X + n.Y * ViewDirection.Y + n.Z * ViewDirection.Z;
        }
        for (int e = 0; e < 4; ++e) {
          const int f = (e + 1) % 4;
          if (d[e] * d[f] > 0) continue;
          const double a = std::fabs(d[e]), b = std::fabs(d[f]);
          if (a + b == 0) continue;
          const vector& X = s(ni[e], nj[e]);
          const vector& Y = s(ni[f], nj[f]);
          out.push_back(vector{(b * X.X + a * Y.X) / (a + b), (b * X.Y + a * Y.Y) / (a + b),
                               (b * X.Z + a * Y.Z) / (a + b)});
        }
      }
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["crossings"] = static_cast<double>(out.size());
}
void BM_PlainCornerProducts241(benchmark::State& state) { PlainCornerProducts(state, false); }
void BM_NormalsAndPlainCornerProducts241(benchmark::State& state) { PlainCornerProducts(state, true); }
BENCHMARK(BM_PlainCornerProducts241)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalsAndPlainCornerProducts241)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::PrintRatio(reporter, "contour pass of a 241 x 241 sphere", "ms", "BM_ContourPass241",
                    "BM_PlainCornerProducts241", "plain corner products", "within 2x and under 20 ms");
  bench::PrintRatio(reporter, "contour pass of a 241 x 241 sphere", "ms", "BM_ContourPass241",
                    "BM_NormalsAndPlainCornerProducts241", "normals and plain corner products",
                    "within 2x and under 20 ms");
  benchmark::Shutdown();
  return 0;
}
