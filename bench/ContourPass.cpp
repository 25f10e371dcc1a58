// The contour pass of a 241 x 241 sphere grid seen orthographically beside a
// plain C++ loop doing the same work, measured in the same run. The pass
// recomputes the normal field of its tile before the corner products (the
// grid's nodes may have moved since the last pass), so the baseline does so
// too: the same forward differences (backward at the last row and column),
// cross product and normalization into a plain array, then the same corner
// products and crossings into a vector. The corner products alone are timed
// as well, for where the time goes; the goal is against the whole work.
// The grid is the program's stored surface (valid, as after its
// computation), read as the program reads it. Goal: within 2x and under
// 20 ms.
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
  MySurfaceIsValid = true;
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

// The corner products and crossings of the grid s under the normals nf.
template <typename Normals, typename Nodes>
void CornerProducts(const Normals& nf, const Nodes& s, std::vector<vector>& out) {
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
        out.push_back(
            vector{(b * X.X + a * Y.X) / (a + b), (b * X.Y + a * Y.Y) / (a + b), (b * X.Z + a * Y.Z) / (a + b)});
      }
    }
}

// The normal field of the grid s into a plain array, 1-based: the cross
// product of the differences towards the next node in i and in j (from the
// previous one at the last), normalized where it is not zero.
template <typename Nodes>
void PlainNormals(const Nodes& s, std::vector<vector>& normals) {
  for (int i = 1; i <= kN; ++i) {
    const int in = i == kN ? i - 1 : i + 1;
    for (int j = 1; j <= kN; ++j) {
      const int jn = j == kN ? j - 1 : j + 1;
      const vector& P = s(i, j);
      const vector& Q = s(in, j);
      const vector& R = s(i, jn);
      const vector du = i == kN ? vector{P.X - Q.X, P.Y - Q.Y, P.Z - Q.Z} : vector{Q.X - P.X, Q.Y - P.Y, Q.Z - P.Z};
      const vector dv = j == kN ? vector{P.X - R.X, P.Y - R.Y, P.Z - R.Z} : vector{R.X - P.X, R.Y - P.Y, R.Z - P.Z};
      vector n{du.Y * dv.Z - du.Z * dv.Y, du.Z * dv.X - du.X * dv.Z, du.X * dv.Y - du.Y * dv.X};
      const double r = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
      if (r > 0.0) n = vector{n.X / r, n.Y / r, n.Z / r};
      normals[static_cast<std::size_t>((i - 1) * kN + (j - 1))] = n;
    }
  }
}

void PlainCornerProducts(benchmark::State& state, bool withNormals) {
  PrepareSphere();
  MakeListOfContourSegmentsAndSelfIntersections(0);  // the program's normals, for the corner products alone
  const auto& s = *MySurface;
  std::vector<vector> normals(static_cast<std::size_t>(kN) * kN), out;
  out.reserve(2 * kN * kN);
  auto plain = [&normals](int i, int j) -> const vector& {
    return normals[static_cast<std::size_t>((i - 1) * kN + (j - 1))];
  };
  for (auto _ : state) {
    out.clear();
    if (withNormals) {
      PlainNormals(s, normals);
      CornerProducts(plain, s, out);
    } else {
      CornerProducts(*SurfaceNormalField, s, out);
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["crossings"] = static_cast<double>(out.size());
}
void BM_PlainCornerProducts241(benchmark::State& state) { PlainCornerProducts(state, false); }
void BM_PlainNormalsAndCornerProducts241(benchmark::State& state) { PlainCornerProducts(state, true); }
BENCHMARK(BM_PlainCornerProducts241)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainNormalsAndCornerProducts241)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::PrintRatio(reporter, "contour pass of a 241 x 241 sphere", "ms", "BM_ContourPass241",
                    "BM_PlainNormalsAndCornerProducts241", "plain normals and corner products",
                    "within 2x and under 20 ms");
  bench::PrintRatio(reporter, "contour pass of a 241 x 241 sphere", "ms", "BM_ContourPass241",
                    "BM_PlainCornerProducts241", "plain corner products alone",
                    "none: the pass must recompute the normals as well");
  benchmark::Shutdown();
  return 0;
}
