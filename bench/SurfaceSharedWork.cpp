// The work one surface point shares, timed beside the same values computed
// the old way in the same run:
// - the four-soliton solution q and its central difference q_u at the
//   nodes of the menu's grid, through SineGordonSolution (each exponential,
//   tangent and factor once) beside the nested superposition functions
//   (FcnQ1234, which takes them again and again);
// - the double breather's q through SineGordonSolution beside the nested
//   tangents (AFcnQ1234Re);
// - the Ward soliton's four-soliton heights (items 1207 and 1208) at a grid
//   of points, through the point computed afresh (which shares the vectors
//   and projectors of one point) and through the surface point drawn again
//   (which replays the heights of the last drawing), beside the energy
//   density evaluated function by function;
// - the 2 x 2 monad heights (items 1302-1304) at a grid of points drawn
//   again (replayed), beside the heights computed afresh.
// The values are compared too: a difference is reported as an error.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FourPolynomialSoliton.h"
#include "TimesReporter.h"
#include "TwoByTwoMonad.h"
#include "math/Complex2D.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "surfaces/SineGordonSolutions.h"
#include "waves/AnandMonads.h"
#include "waves/WardSoliton.h"

namespace {

constexpr int kNodes = 61;
constexpr double kStep = 9.5367431640625e-7, kFactor = 524288.0;

void FourSolitonParameters() {
  TheSurface = FourSolitonSurface;
  TheSineGordonSolutionName = SG4SolitonSolution;
  AA = 0.5, BB = 0.333, CC = 0.25, DD = 0.12;
  SetParameterConstants();
}

double FourSolitonSum(bool shared) {
  double sum = 0;
  for (int i = 0; i < kNodes; ++i)
    for (int j = 0; j < kNodes; ++j) {
      const double u = -5 + 10.0 * i / (kNodes - 1), v = -3 + 10.0 * j / (kNodes - 1);
      if (shared) {
        sum += SineGordonSolution(u, v) + SineGordonSolution_U(u, v);
      } else {
        const double q = FcnQ1234(AA, BB, CC, DD, u, v);
        const double qu = (FcnQ1234(AA, BB, CC, DD, u + kStep, v) - FcnQ1234(AA, BB, CC, DD, u - kStep, v)) * kFactor;
        sum += q + qu;
      }
    }
  return sum;
}

void BM_FourSolitonShared(benchmark::State& state) {
  FourSolitonParameters();
  if (FourSolitonSum(true) != FourSolitonSum(false)) state.SkipWithError("the shared values differ");
  for (auto _ : state) benchmark::DoNotOptimize(FourSolitonSum(true));
}
BENCHMARK(BM_FourSolitonShared)->Unit(benchmark::kMillisecond);

void BM_FourSolitonNested(benchmark::State& state) {
  FourSolitonParameters();
  for (auto _ : state) benchmark::DoNotOptimize(FourSolitonSum(false));
}
BENCHMARK(BM_FourSolitonNested)->Unit(benchmark::kMillisecond);

void DoubleBreatherParameters() {
  TheCategory = SurfaceCategory;
  TheSurface = DoubleBreatherSurface;
  TheSineGordonSolutionName = SGDoubleBreatherSolution;
  AA = 0.6, BB = 0.8, CC = 0.8, DD = 0.6;
  SetParameterConstants();
}

double DoubleBreatherSum(bool shared) {
  double sum = 0;
  for (int i = 0; i < kNodes; ++i)
    for (int j = 0; j < kNodes; ++j) {
      const double u = -9.4 + 18.8 * i / (kNodes - 1), v = 31.4 * j / (kNodes - 1);
      sum += shared ? SineGordonSolution(u, v) : AFcnQ1234Re(ZZ, WW, (u + v) / 2.0, (u - v) / 2.0);
    }
  return sum;
}

void BM_DoubleBreatherShared(benchmark::State& state) {
  DoubleBreatherParameters();
  if (DoubleBreatherSum(true) != DoubleBreatherSum(false)) state.SkipWithError("the shared values differ");
  for (auto _ : state) benchmark::DoNotOptimize(DoubleBreatherSum(true));
}
BENCHMARK(BM_DoubleBreatherShared)->Unit(benchmark::kMillisecond);

void BM_DoubleBreatherNested(benchmark::State& state) {
  DoubleBreatherParameters();
  for (auto _ : state) benchmark::DoNotOptimize(DoubleBreatherSum(false));
}
BENCHMARK(BM_DoubleBreatherNested)->Unit(benchmark::kMillisecond);

WardSoliton& Soliton() {
  static WardSoliton w = [] {
    WardSoliton s = FourPolynomialSoliton();
    s.SolitonNumber = 4;
    return s;
  }();
  return w;
}

constexpr int kWardNodes = 25;

enum class Way { Direct, Shared, Redrawn };

double WardSum(int item, Way way) {
  WardSoliton& w = Soliton();
  w.ItsType = static_cast<std::int16_t>(item);
  EnergyScaleFactor = 0.1;
  AA = 0.5;
  double sum = 0;
  for (int i = 0; i < kWardNodes; ++i)
    for (int j = 0; j < kWardNodes; ++j) {
      const double x = -9 + 18.0 * i / (kWardNodes - 1), y = -9 + 18.0 * j / (kWardNodes - 1);
      if (way == Way::Redrawn) {
        sum += w.ItsXYZ(x, y).Z;
      } else if (way == Way::Shared) {
        sum += w.ComputedXYZ(x, y).Z;
      } else {
        const double e = item == FourSoliton_I_I_I_Z ? w.EnergyDensityEIIIK(1, 1, x, y, AA)
                                                     : w.EnergyDensityEIIKK(1, 1, x, y, AA);
        sum += RealMin(EnergyScaleFactor * e, WardSoliton::MaxVal);
      }
    }
  return sum;
}

void BM_WardShared(benchmark::State& state) {
  const int item = static_cast<int>(state.range(0));
  if (WardSum(item, Way::Shared) != WardSum(item, Way::Direct)) state.SkipWithError("the shared heights differ");
  for (auto _ : state) benchmark::DoNotOptimize(WardSum(item, Way::Shared));
}
BENCHMARK(BM_WardShared)->Arg(FourSoliton_I_I_I_Z)->Arg(FourSoliton_I_I_Z_Z)->Unit(benchmark::kMillisecond);

void BM_WardRedrawn(benchmark::State& state) {
  const int item = static_cast<int>(state.range(0));
  if (WardSum(item, Way::Redrawn) != WardSum(item, Way::Direct)) state.SkipWithError("the replayed heights differ");
  for (auto _ : state) benchmark::DoNotOptimize(WardSum(item, Way::Redrawn));
}
BENCHMARK(BM_WardRedrawn)->Arg(FourSoliton_I_I_I_Z)->Arg(FourSoliton_I_I_Z_Z)->Unit(benchmark::kMillisecond);

void BM_WardDirect(benchmark::State& state) {
  const int item = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(WardSum(item, Way::Direct));
}
BENCHMARK(BM_WardDirect)->Arg(FourSoliton_I_I_I_Z)->Arg(FourSoliton_I_I_Z_Z)->Unit(benchmark::kMillisecond);

double MonadSum(bool redrawn) {
  double sum = 0;
  for (int i = 0; i < kNodes; ++i)
    for (int j = 0; j < kNodes; ++j) {
      const double x = -10 + 20.0 * i / (kNodes - 1), y = -10 + 20.0 * j / (kNodes - 1);
      sum += redrawn ? Anand2(x, y, 0.5) : Anand2Computed(x, y, 0.5);
    }
  return sum;
}

void BM_MonadRedrawn(benchmark::State& state) {
  SetupTheTwoByTwoMonad();
  // A singular point makes the sums not numbers: they are compared bit for bit.
  if (std::bit_cast<std::uint64_t>(MonadSum(true)) != std::bit_cast<std::uint64_t>(MonadSum(false)))
    state.SkipWithError("the replayed heights differ");
  for (auto _ : state) benchmark::DoNotOptimize(MonadSum(true));
}
BENCHMARK(BM_MonadRedrawn)->Unit(benchmark::kMillisecond);

void BM_MonadComputed(benchmark::State& state) {
  SetupTheTwoByTwoMonad();
  for (auto _ : state) benchmark::DoNotOptimize(MonadSum(false));
}
BENCHMARK(BM_MonadComputed)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::PrintRatio(reporter, "four-soliton q and q_u at 61 x 61 nodes", "ms", "BM_FourSolitonShared",
                    "BM_FourSolitonNested", "nested functions", "under 0.5");
  bench::PrintRatio(reporter, "double breather q at 61 x 61 nodes", "ms", "BM_DoubleBreatherShared",
                    "BM_DoubleBreatherNested", "nested functions", "under 0.6");
  for (const char* item : {"1207", "1208"}) {
    const std::string shared = std::string("BM_WardShared/") + item, redrawn = std::string("BM_WardRedrawn/") + item,
                      direct = std::string("BM_WardDirect/") + item;
    const std::string what = std::string("Ward item ") + item + " at 25 x 25 points";
    bench::PrintRatio(reporter, (what + ", one point's work shared").c_str(), "ms", shared.c_str(), direct.c_str(),
                      "unshared density", "below 0.75");
    bench::PrintRatio(reporter, (what + ", drawn again").c_str(), "ms", redrawn.c_str(), direct.c_str(),
                      "unshared density", "below 0.1");
  }
  bench::PrintRatio(reporter, "monad heights at 61 x 61 points, drawn again", "ms", "BM_MonadRedrawn",
                    "BM_MonadComputed", "computed afresh", "below 0.2");
  benchmark::Shutdown();
  return 0;
}
