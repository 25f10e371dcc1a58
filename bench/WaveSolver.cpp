// The pseudospectral wave solver without a window: 10,000 steps of the
// Zabusky-Kruskal problem (N 512) and of the NLS Gaussian (N 1024). Beside
// them the eight transforms of one step done by the program's FFT/IFFT and by
// FFTW (scaled to the same convention: forward divided by N), with the
// largest difference between the two. Goal: at least 5,000 steps a second at
// N 512; the ratio to FFTW is printed for information.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "TimesReporter.h"
#include "math/FFT.h"
#include "math/FourierSeries.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/SharedArrays.h"
#include "waves/Pseudospectral.h"

namespace {

// Both the loop count and the divisor of the printed rates; the "10,000 per run" in the printed
// heading is plain text and has to be changed with it.
constexpr int kSteps = 10000;

// Chooses the problem purely through globals, which the solver calls in BM_Steps run on. EE goes
// with the size in the benchmark's label: 2^9 = 512 here, 2^10 = 1024 in SetupNLSGaussian.
void SetupZabuskyKruskal() {
  TheWaveEquation = KdVEquation;
  TheWaveForm = KdVIVP;
  KdVInitialCondition = KdVZabuskyKruskalInitialCondition;
  EE = 9, FF = 6.2831853071796, GG = 7, HH = 0.000484, II = 1, MM = 2;
  StepSize = 0.01;
  InitialTime = 0;
}

void SetupNLSGaussian() {
  TheWaveEquation = CubicSchrodingerEquation;
  TheWaveForm = CubicSchrodingerIVP;
  CubicSchrodingerInitialCondition = CubicSchrodingerGaussianInitialCondition;
  EE = 10, FF = 15, GG = 0.25, HH = 2, II = 1, MM = 0.5, AA = 2, CC = 2;
  StepSize = 0.02;
  InitialTime = 0;
}

// Setup, array creation and disposal lie inside the timed loop, so the printed steps per second
// carry their cost too, spread over 10,000 steps. Each iteration starts again from the initial
// condition.
void BM_Steps(benchmark::State& state, void (*setup)()) {
  for (auto _ : state) {
    setup();
    WantsToContinueEvolution = false;
    Pseudospectral::CreateFFTArrays();
    Pseudospectral::InitializeVariables();
    Pseudospectral::InitializeCayleyAndBHat();
    ExpTree none;
    Pseudospectral::InitializeU(none);
    for (int s = 0; s < kSteps; ++s) Pseudospectral::PropogateSolutionOneTimeStep();
    // Reads the solution through the pointer main sets, so the stepping cannot be discarded as
    // unused work.
    benchmark::DoNotOptimize((*MyPseudospectralArray)[1]);
    Pseudospectral::DisposeFFTArrays();
  }
}

// The fixed seed gives the same values for the same n on every call, so both libraries transform
// identical data. The braces also fix the order: real part drawn first, then imaginary.
std::vector<complex> Input(int n) {
  std::mt19937 rng(2026);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<complex> v(n);
  for (auto& z : v) z = complex{u(rng), u(rng)};
  return v;
}

// Four forward and four inverse transforms, as in one step.
void BM_OwnTransforms(benchmark::State& state, int n) {
  const std::vector<complex> in = Input(n);
  auto a = std::make_unique<FFTArray>();
  std::memcpy(a->Items, in.data(), n * sizeof(complex));
  for (auto _ : state) {
    // Each pair leads back to the input up to rounding, because the forward transform carries the
    // division by n; the array can therefore be reused without a fresh copy.
    for (int k = 0; k < 4; ++k) {
      FFT(a.get(), static_cast<std::int16_t>(n));
      IFFT(a.get(), static_cast<std::int16_t>(n));
    }
    benchmark::DoNotOptimize(a->Items[1]);
  }
}

void BM_FFTWTransforms(benchmark::State& state, int n) {
  const std::vector<complex> in = Input(n);
  fftw_complex* buf = fftw_alloc_complex(n);
  fftw_plan fwd = fftw_plan_dft_1d(n, buf, buf, FFTW_FORWARD, FFTW_ESTIMATE);
  fftw_plan bwd = fftw_plan_dft_1d(n, buf, buf, FFTW_BACKWARD, FFTW_ESTIMATE);
  // Filled after planning, since FFTW planning modes other than FFTW_ESTIMATE overwrite the
  // buffer. The raw copy relies on complex being two doubles, real part first.
  std::memcpy(buf, in.data(), n * sizeof(complex));
  for (auto _ : state) {
    for (int k = 0; k < 4; ++k) {
      fftw_execute(fwd);
      // FFTW does not scale, so the division is done here and counts in its time. Without it each
      // pair would multiply the data by n: at 512 that is 2^36 per iteration, past the range of a
      // double in about 29 iterations.
      for (int j = 0; j < n; ++j) buf[j][0] /= n, buf[j][1] /= n;
      fftw_execute(bwd);
    }
    benchmark::DoNotOptimize(buf[1][0]);
  }
  fftw_destroy_plan(fwd);
  fftw_destroy_plan(bwd);
  fftw_free(buf);
}

// Largest difference of forward-then-inverse results between FFT and FFTW.
double MaxDifference(int n) {
  const std::vector<complex> in = Input(n);
  auto a = std::make_unique<FFTArray>();
  std::memcpy(a->Items, in.data(), n * sizeof(complex));
  fftw_complex* buf = fftw_alloc_complex(n);
  fftw_plan fwd = fftw_plan_dft_1d(n, buf, buf, FFTW_FORWARD, FFTW_ESTIMATE);
  std::memcpy(buf, in.data(), n * sizeof(complex));
  // One forward transform on each side is compared; FFTW's result is divided by n inside the
  // comparison.
  FFT(a.get(), static_cast<std::int16_t>(n));
  fftw_execute(fwd);
  double worst = 0;
  for (int j = 0; j < n; ++j)
    worst = std::fmax(worst, std::hypot(a->Items[j].Re - buf[j][0] / n, a->Items[j].Im - buf[j][1] / n));
  fftw_destroy_plan(fwd);
  fftw_free(buf);
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  // Static, so the storage behind the global pointer lasts through all the runs.
  static FFTArray solution;
  MyPseudospectralArray = &solution;
  InitializeFourierSeriesFFTArrays();
  // The names double as lookup keys for the report below and must match there letter for letter.
  benchmark::RegisterBenchmark("steps/Zabusky-Kruskal N512", BM_Steps, &SetupZabuskyKruskal)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("steps/NLS Gaussian N1024", BM_Steps, &SetupNLSGaussian)
      ->Unit(benchmark::kMillisecond);
  for (int n : {512, 1024}) {
    benchmark::RegisterBenchmark(n == 512 ? "transforms/FFT N512" : "transforms/FFT N1024", BM_OwnTransforms, n)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(n == 512 ? "transforms/FFTW N512" : "transforms/FFTW N1024", BM_FFTWTransforms, n)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  // A benchmark left out by a command-line filter yields NAN, which prints as such and makes the
  // goal comparison false, so the line says "NOT met".
  auto get = [&](const char* name) {
    auto it = reporter.Times.find(name);
    return it == reporter.Times.end() ? NAN : it->second;
  };
  const double zk = get("steps/Zabusky-Kruskal N512"), nls = get("steps/NLS Gaussian N1024");
  // Step times are in milliseconds, hence the 1e3: a run of 2000 ms gives 10000 / 2 = 5000
  // steps/s, just the goal.
  const double zkRate = kSteps / (zk / 1e3), nlsRate = kSteps / (nls / 1e3);
  std::printf("\nSolver steps (10,000 per run)\n");
  std::printf("%-28s %10.0f steps/s  goal >= 5000: %s\n", "Zabusky-Kruskal N 512", zkRate,
              zkRate >= 5000 ? "met" : "NOT met");
  std::printf("%-28s %10.0f steps/s\n", "NLS Gaussian N 1024", nlsRate);
  for (int n : {512, 1024}) {
    const double own = get(n == 512 ? "transforms/FFT N512" : "transforms/FFT N1024");
    const double w = get(n == 512 ? "transforms/FFTW N512" : "transforms/FFTW N1024");
    std::printf("eight transforms of a step, N %4d: FFT %8.2f us, FFTW %8.2f us, ratio %5.2f x\n", n, own, w, own / w);
  }
  // Computed whatever benchmarks were selected, and the only figure that decides the exit status;
  // a missed speed goal still returns 0.
  const double diff = std::fmax(MaxDifference(512), MaxDifference(1024));
  std::printf("largest difference FFT vs FFTW/N: %.3g (must be below 1e-12)\n", diff);
  return diff < 1e-12 ? 0 : 1;
}
