// A 241 x 241 grid of a user Cartesian surface (z = sin u cos v exp(-(u^2 +
// v^2)/4)) filled through the formula evaluator, beside the same formula
// written by hand in extended precision (as the formula language evaluates)
// inside the same grid fill, and in plain double.
// Goal: within 2 x of the hand-written extended-precision formula.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "BenchScene.h"
#include "TimesReporter.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/SurfaceGrid.h"
#include "shell/SharedArrays.h"

namespace {

// Fills one grid with the same formula in three ways: through the parsed expression trees behind
// MySurfaceFunction, and through two compiled lambdas, one in long double and one in double. Every
// benchmark first calls SetUp, which does its work once per run and leaves the trees, ranges and
// steps in globals. All three fills go through FillGridNodes into MySurface, so they differ in how
// a node is evaluated, not in the grid or its memory. The reporter keeps their times by name, and
// main prints the ratios from it.
void SetUp() {
  static bool done = false;
  if (done) return;
  done = true;
  bench::AllocateSurfaceArrays();
  InitializeExpressionEvaluation();
  std::int16_t position = 0;
  Str255 message;
  CreateRealExpTreeFromString(gExpRealUser1, "u", position, message);
  CreateRealExpTreeFromString(gExpRealUser2, "v", position, message);
  CreateRealExpTreeFromString(gExpRealUser3, "sin(u)*cos(v)*exp(-(u^2+v^2)/4)", position, message);
  if (position != -1) std::printf("formula did not compile\n");
  TheCategory = SurfaceCategory;
  TheSurface = UserSurface;
  UserSurfaceType = CartesianUserSurfaceType;
  TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  TheSpaceCurve = 0;
  NeedsToCreateSpecialArrays = false;
  UMin = VMin = -3.0;
  UMax = VMax = 3.0;
  UResolution = VResolution = MaxRes;
  // The steps are set here because the lambdas below work out their parameters from them. With 241
  // nodes the step is 6 / 240 = 0.025, so node 1 lies at -3, node 121 at 0 and node 241 at 3.
  UStep = (UMax - UMin) / (UResolution - 1);
  VStep = (VMax - VMin) / (VResolution - 1);
}

void BM_UserCartesianGrid_Formula(benchmark::State& state) {
  SetUp();
  for (auto _ : state) {
    FillGridNodes(*MySurface, MaxRes, MaxRes, [](std::int16_t i, std::int16_t j) { return MySurfaceFunction(i, j); });
    benchmark::DoNotOptimize((*MySurface)(MaxRes, MaxRes));
  }
}
BENCHMARK(BM_UserCartesianGrid_Formula)->Unit(benchmark::kMillisecond);

void BM_UserCartesianGrid_HandWrittenExtended(benchmark::State& state) {
  SetUp();
  for (auto _ : state) {
    FillGridNodes(*MySurface, MaxRes, MaxRes, [](std::int16_t i, std::int16_t j) {
      const long double u = UMin + (i - 1) * UStep, v = VMin + (j - 1) * VStep;
      // The long double arguments and the 4.0L select the extended overloads of sin, cos and exp,
      // so z is rounded to double just once, in the return. At u = 1, v = 0 it is sin(1)
      // exp(-0.25), about 0.655.
      const long double z = std::sin(u) * std::cos(v) * std::exp(-(u * u + v * v) / 4.0L);
      // The casts are required: narrowing a long double inside braces does not compile.
      return vector{static_cast<double>(u), static_cast<double>(v), static_cast<double>(z)};
    });
    benchmark::DoNotOptimize((*MySurface)(MaxRes, MaxRes));
  }
}
BENCHMARK(BM_UserCartesianGrid_HandWrittenExtended)->Unit(benchmark::kMillisecond);

void BM_UserCartesianGrid_HandWrittenDouble(benchmark::State& state) {
  SetUp();
  for (auto _ : state) {
    FillGridNodes(*MySurface, MaxRes, MaxRes, [](std::int16_t i, std::int16_t j) {
      const double u = UMin + (i - 1) * UStep, v = VMin + (j - 1) * VStep;
      return vector{u, v, std::sin(u) * std::cos(v) * std::exp(-(u * u + v * v) / 4.0)};
    });
    benchmark::DoNotOptimize((*MySurface)(MaxRes, MaxRes));
  }
}
BENCHMARK(BM_UserCartesianGrid_HandWrittenDouble)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The names must equal the registered ones; if a filter leaves out either benchmark, its line is
  // not printed.
  bench::PrintRatio(reporter, "user Cartesian surface, 241 x 241 grid through the formula evaluator", "ms",
                    "BM_UserCartesianGrid_Formula", "BM_UserCartesianGrid_HandWrittenExtended",
                    "hand-written in extended precision", "within 2 x");
  bench::PrintRatio(reporter, "the same", "ms", "BM_UserCartesianGrid_Formula", "BM_UserCartesianGrid_HandWrittenDouble",
                    "hand-written in plain double", "none, for information");
  return 0;
}
