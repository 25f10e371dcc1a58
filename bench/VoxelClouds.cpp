// Voxel clouds and point-cloud normals:
// - the masses of 100,000 voxels of "Hydrogen n = 2, l = 1, m = 0" on one
//   thread and on every core (scaling printed; the two tables are compared);
// - 30,000 points drawn from the 100,000 voxels by the cumulative table and
//   its bisection, beside std::discrete_distribution with the same masses
//   (goal: within 2x and under 50 ms);
// - the normals of a 250,000-point sphere cloud estimated from their nearest
//   points (the pauses of the first step set to 0), beside a plain C++ copy of
//   the same window scan over the same coordinate orders (goal: within 1.5x).
#include "TimesReporter.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "math/Vectors.h"
#include "polyhedra/PointCloudFiles.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/TriangleArrays.h"
#include "polyhedra/VoxelClouds.h"
#include "toolbox/Windows.h"

namespace {

// Compares the program's voxel masses, mass-weighted sampling and normal estimation with a second
// way of doing each. The setup functions put their input into the program's globals before the
// timed loops start, so the order is always setup, then loop. Both sampling benchmarks share
// gMass, while the cumulative MassRange and gTotal serve the bisection. Both normal benchmarks
// start from the same seeded sphere cloud. After the runs, main computes the masses twice more to
// compare the tables, then prints the ratios.
void SetUpTheOrbital() {
  TheSurface = 1404;
  II = 0.1;
  VoxelsXMin = VoxelsYMin = VoxelsZMin = -2.0;
  VoxelsXMax = VoxelsYMax = VoxelsZMax = 2.0;
  NumberOfVoxels = 100000;
}

void BM_Masses(benchmark::State& state) {
  SetUpTheOrbital();
  const unsigned threads = static_cast<unsigned>(state.range(0));
  std::vector<double> mass;
  for (auto _ : state) {
    ComputeVoxelMasses(mass, threads);
    benchmark::DoNotOptimize(mass.data());
  }
}

std::vector<double> gMass;
double gTotal = 0.0;
void MakeTheTable() {
  SetUpTheOrbital();
  ComputeVoxelMasses(gMass, 0);
  MassRange.assign(gMass.size() + 1, 0.0);
  gTotal = 0.0;
  // MassRange[v] is the mass of voxels 1 to v, with entry 0 left at 0. Masses 2, 0, 3 give 0, 2,
  // 2, 5 and a total of 5, so a voxel's share of the range is as wide as its mass and an empty
  // voxel has no width. The total is reset above because each benchmark call builds the table
  // again.
  for (std::size_t v = 1; v <= gMass.size(); ++v) MassRange[v] = gTotal += gMass[v - 1];
}

vector PlaceInVoxel(std::int32_t v, double edge, double a, double b, double c) {
  std::int32_t I = 0, J = 0, K = 0;
  GetVoxelIndices(v, I, J, K);
  const vector corner = VoxelPosition(I, J, K);
  return vector{corner.X + a * edge, corner.Y + b * edge, corner.Z + c * edge};
}

void BM_SampleBisection(benchmark::State& state) {
  MakeTheTable();
  const auto n = static_cast<std::int32_t>(gMass.size());
  const double edge = VoxelEdgeLength();
  for (auto _ : state) {
    // Seeding inside the loop makes each iteration draw the same 30,000 points.
    Manually_Initialize_Seeds(10101, 20203);
    vector sum{};
    for (int k = 0; k < 30000; ++k) {
      const std::int32_t v = VoxelOfMass(UniformRandomReal() * gTotal, n);
      // Separate declarations fix the order of the draws; as call arguments they could be
      // evaluated in any order.
      const double a = UniformRandomReal(), b = UniformRandomReal(), c = UniformRandomReal();
      sum = VectorSumFcn(sum, PlaceInVoxel(v, edge, a, b, c));
    }
    benchmark::DoNotOptimize(sum);
  }
}

void BM_SampleDiscreteDistribution(benchmark::State& state) {
  MakeTheTable();
  const double edge = VoxelEdgeLength();
  std::discrete_distribution<std::int32_t> pick(gMass.begin(), gMass.end());
  std::mt19937 rng(10101);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (auto _ : state) {
    vector sum{};
    for (int k = 0; k < 30000; ++k) {
      // The distribution returns indices from 0, while voxels are numbered from 1.
      const std::int32_t v = pick(rng) + 1;
      const double a = u(rng), b = u(rng), c = u(rng);
      sum = VectorSumFcn(sum, PlaceInVoxel(v, edge, a, b, c));
    }
    benchmark::DoNotOptimize(sum);
  }
}

constexpr std::int32_t kSpherePoints = 250000;
void MakeTheSphereCloud() {
  InitializePointCloudStructures();
  std::mt19937 rng(5);
  std::normal_distribution<double> d;
  for (std::int32_t i = 1; i <= kSpherePoints; ++i) {
    // Three independent normal deviates, scaled to length 1, are spread evenly over the sphere. On
    // a unit sphere the point is also its own outward normal, so p serves for both arrays.
    vector p{d(rng), d(rng), d(rng)};
    WhenPossibleNormalize(p);
    (*ThePointCloud)[i] = p;
    (*ThePointCloudNormals)[i] = p;
  }
  NumPointsInCloud = CurrentNumberOfPointsInCloud = kSpherePoints;
  PointCloudSortPauseMicroseconds = 0;
  NormalReconstructionPauseMicroseconds = 0;
}

void BM_ReconstructProgram(benchmark::State& state) {
  MakeTheSphereCloud();
  for (auto _ : state) ReconstructNormalsFromCloud();
}

// The same scan written plainly: orders by std::sort, neighbours found in the
// same windows, sorted by distance, the normal from the three farthest with
// the same swaps.
void BM_ReconstructPlain(benchmark::State& state) {
  MakeTheSphereCloud();
  const std::int32_t N = kSpherePoints;
  std::vector<vector> P(N + 1), normal(N + 1);
  for (std::int32_t i = 1; i <= N; ++i) P[i] = (*ThePointCloud)[i];
  for (auto _ : state) {
    std::vector<std::int32_t> xKey(N), xInv(N + 1), yInv(N + 1), zInv(N + 1);
    // Sorts the point numbers by falling coordinate; inv gives a point's rank from 1, keys the
    // point at a rank. X values 0.2, 0.9, 0.5 give keys 2, 3, 1 and inv[1] = 3. Only the x keys
    // are kept, because the scan walks the x order and merely tests ranks in y and z.
    auto order = [&](auto coordinate, std::vector<std::int32_t>& inv, std::vector<std::int32_t>* keys) {
      std::vector<std::int32_t> k(N);
      std::iota(k.begin(), k.end(), 1);
      std::sort(k.begin(), k.end(), [&](std::int32_t a, std::int32_t b) { return coordinate(P[a]) > coordinate(P[b]); });
      for (std::int32_t j = 0; j < N; ++j) inv[k[j]] = j + 1;
      if (keys != nullptr) *keys = k;
    };
    order([](const vector& v) { return v.X; }, xInv, &xKey);
    order([](const vector& v) { return v.Y; }, yInv, nullptr);
    order([](const vector& v) { return v.Z; }, zInv, nullptr);
    for (std::int32_t J = 1; J <= N; ++J) {
      std::int32_t fn[16] = {};
      int F = 0;
      // For 250,000 points this is 0.9 * 500 + 1 = 451, doubled before the first scan to 902 ranks
      // on either side. It doubles again until at least 6 points are found.
      std::int32_t L = static_cast<std::int32_t>(std::lround(0.9 * std::sqrt(double(N)) + 1.0));
      while (F < 6) {
        L *= 2;
        const std::int32_t x1 = std::max(1, xInv[J] - L), x2 = std::min(N, xInv[J] + L);
        const std::int32_t y1 = std::max(1, yInv[J] - L), y2 = std::min(N, yInv[J] + L);
        const std::int32_t z1 = std::max(1, zInv[J] - L), z2 = std::min(N, zInv[J] + L);
        for (std::int32_t f = x1; f <= x2 && F <= 10; ++f) {
          const std::int32_t m = xKey[f - 1];
          if (yInv[m] < y1 || yInv[m] > y2 || zInv[m] < z1 || zInv[m] > z2) continue;
          // Points found in a narrower window stay in fn and turn up again in the wider one, hence
          // the search. The scan stops at 11 entries, which fit in the 16 places.
          if (std::find(fn, fn + F, m) == fn + F) fn[F++] = m;
        }
      }
      // J lies in its own window but is no neighbour of itself. If the list filled up before the
      // scan reached J, nothing is shifted and the decrement drops the last point found. Either
      // way at least 5 remain, enough for the three farthest.
      std::int32_t* self = std::find(fn, fn + F, J);
      if (self != fn + F) std::copy(self + 1, fn + F, self);
      --F;
      std::sort(fn, fn + F, [&](std::int32_t a, std::int32_t b) {
        return Norm(VectorDiffFcn(P[J], P[a])) > Norm(VectorDiffFcn(P[J], P[b]));
      });
      vector S[3];
      for (int k = 0; k < 3; ++k) {
        S[k] = VectorDiffFcn(P[J], P[fn[k]]);
        WhenPossibleNormalize(S[k]);
      }
      const vector N1 = CrossFcn(S[0], S[1]), N2 = CrossFcn(S[0], S[2]), N3 = CrossFcn(S[1], S[2]);
      // N2 and N3 are turned to N1's side before adding, since opposite cross products would
      // cancel. With N1 = (0, 0, 1) and N2 = (0, 0, -0.5) the product is negative, so (0, 0, 0.5)
      // is added.
      vector n = VectorSumFcn(VectorSumFcn(N1, ScalarTimesVector(DotProd(N1, N2) >= 0 ? 1.0 : -1.0, N2)),
                              ScalarTimesVector(DotProd(N1, N3) >= 0 ? 1.0 : -1.0, N3));
      WhenPossibleNormalize(n);
      normal[J] = n;
    }
    benchmark::DoNotOptimize(normal.data());
  }
}

}  // namespace

int main(int argc, char** argv) {
  SetTellUserSink([](const Str255&) {});
  // hardware_concurrency may return 0 when the count is unknown.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  benchmark::RegisterBenchmark("Masses/one thread", BM_Masses)->Arg(1)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Masses/every core", BM_Masses)->Arg(cores)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Sample/bisection", BM_SampleBisection)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Sample/discrete_distribution", BM_SampleDiscreteDistribution)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Normals/program", BM_ReconstructProgram)->Unit(benchmark::kMillisecond)->Iterations(2);
  benchmark::RegisterBenchmark("Normals/plain C++", BM_ReconstructPlain)->Unit(benchmark::kMillisecond)->Iterations(2);
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  SetUpTheOrbital();
  std::vector<double> one, many;
  ComputeVoxelMasses(one, 1);
  ComputeVoxelMasses(many, cores);
  std::printf("\nmasses on one thread and on %u cores identical: %s\n", cores, one == many ? "yes" : "NO");
  // The library appends the argument and any fixed iteration count to a name, so the lookups carry
  // "/1", the core count or "/iterations:2". Here the ratio is the speedup: 80 ms against 10 ms
  // prints 8.00.
  bench::PrintRatio(reporter, "masses of 100,000 voxels (scaling)", "ms", "Masses/one thread/1",
                    ("Masses/every core/" + std::to_string(cores)).c_str(), "every core", "information");
  bench::PrintRatio(reporter, "30,000 points from 100,000 voxels", "ms", "Sample/bisection",
                    "Sample/discrete_distribution", "std::discrete_distribution", "within 2x, under 50 ms");
  bench::PrintRatio(reporter, "normals of a 250,000-point sphere cloud", "ms", "Normals/program/iterations:2", "Normals/plain C++/iterations:2",
                    "plain C++", "within 1.5x");
  return 0;
}
