// The orbit pass of a whole minimal surface: every node of a 241 x 241
// complex grid of the Schwarz PD surface (927, ee = 2.5: 40 tiles) through
// GetComplexVectorOrbitInd, beside applying the 40 tile matrices to the
// same nodes. The ratio is printed after the runs (goal: within 3 x).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "TimesReporter.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassTiles.h"
#include "render/TileOrbits.h"

namespace {

// Smooth made-up node values stand in for an integrated surface, since only the work per node
// matters here. The globals point into this object, so it has to outlive every benchmark.
struct Scene {
  std::unique_ptr<Complex3DGrid> grid = std::make_unique<Complex3DGrid>();
  WeierstrassDatum datum;
  Scene() {
    for (std::int32_t i = 1; i <= MaxRes; ++i)
      for (std::int32_t j = 1; j <= MaxRes; ++j)
        (*grid)(i, j) = ComplexVector{complex{std::cos(0.03 * i) + 0.01 * j, std::sin(0.02 * j)},
                                      complex{std::sin(0.03 * i) - 0.02 * j, std::cos(0.01 * i * j)},
                                      complex{0.004 * i * j, 0.1 * i - 0.05 * j}};
    MyComplex3DGrid = grid.get();
    MyWeierstrassDatum = &datum;
    UResolution = VResolution = MaxRes;
    TheSurface = Schwarz_PD_Family;
    TheSurfaceType = WeierstrassType;
    EE = 2.5;
    AssociateFamilyParameter = 0.0;
    WantsReflections = true;
    // These two come last, once the grid, datum, surface, EE and WantsReflections are in place;
    // NumberOfTiles is read by the benchmarks afterwards.
    ComputeItsSymmetryCenters();
    GetNumberOfTilesAndTMatrixForWeierstrassSurface();
  }
};

// Built on the first call, which both benchmarks make before their timed loop, so the set-up is
// never timed.
Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_OrbitPass(benchmark::State& state) {
  TheScene();
  for (auto _ : state) {
    double sum = 0.0;
    for (std::int16_t i = 1; i <= MaxRes; ++i)
      for (std::int16_t j = 1; j <= MaxRes; ++j) {
        // One global orbit is refilled for each node and summed before the next call replaces it.
        GetComplexVectorOrbitInd(i, j, MyComplexVectorOrbit);
        for (std::int32_t m = 1; m <= MyComplexVectorOrbit.ItsLength; ++m) sum += MyComplexVectorOrbit.ItsPoints[m].Z.Re;
      }
    benchmark::DoNotOptimize(sum);
  }
  // Shows the actual tile count, as the "40 tiles" in the report is fixed text.
  state.counters["tiles"] = NumberOfTiles;
}
BENCHMARK(BM_OrbitPass)->Unit(benchmark::kMillisecond);

void BM_TileMatrices(benchmark::State& state) {
  TheScene();
  const std::int32_t tiles = NumberOfTiles;
  for (auto _ : state) {
    double sum = 0.0;
    for (std::int32_t i = 1; i <= MaxRes; ++i)
      for (std::int32_t j = 1; j <= MaxRes; ++j) {
        const ComplexVector& c = (*MyComplex3DGrid)(i, j);
        // The baseline moves just the real parts, a point in space. With 40 tiles an iteration
        // makes 241 x 241 x 40 = 2,323,240 matrix applications.
        const vector p{c.X.Re, c.Y.Re, c.Z.Re};
        for (std::int32_t m = 1; m <= tiles; ++m) sum += ApplyAffineTMatrixTo(p, static_cast<std::int16_t>(m)).Z;
      }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_TileMatrices)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  // A benchmark that did not run gives NAN, so the goal prints as "NOT met"; the exit status is 0
  // either way.
  auto Get = [&](const std::string& Name) {
    auto It = Reporter.Times.find(Name);
    return It == Reporter.Times.end() ? NAN : It->second;
  };
  const double ours = Get("BM_OrbitPass"), base = Get("BM_TileMatrices");
  std::printf("%-44s %8.2f ms  %-16s %8.2f ms  ratio %5.2f x  goal <= 3 x: %s\n",
              "orbit pass, 241 x 241 nodes, 40 tiles", ours, "tile matrices", base, ours / base,
              ours <= 3.0 * base ? "met" : "NOT met");
  return 0;
}
