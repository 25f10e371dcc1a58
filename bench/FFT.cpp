// The 1024-point complex FFT beside FFTW's estimate plan on the same data,
// forward and backward, with the direct O(n^2) transform for scale. FFTW does
// not scale its forward transform; FFT divides by N, so both sides do their
// own full job on a fresh copy of the input each iteration.
//
// After the runs a table gives microseconds per transform and the ratio to
// FFTW; the goal is FFT within 3 x FFTW_ESTIMATE.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "math/FFT.h"
#include "math/FourierSeries.h"

namespace {

constexpr int kN = 1024;

// The generator is seeded with a constant, so every call returns the same values: all the
// benchmarks and MaxDifference work on one identical input.
std::vector<complex> Input() {
  std::mt19937 Rng(2024);
  std::uniform_real_distribution<double> U(-1, 1);
  std::vector<complex> V(kN);
  for (auto& Z : V) Z = complex{U(Rng), U(Rng)};
  return V;
}

// The transform overwrites its array, so the input is copied in again at each iteration. Without
// that, repeated passes would work on their own output and its size would drift. The copy is timed
// here and in BM_FFTW alike, so the ratio stays fair.
void BM_FFT(benchmark::State& State, bool Forward) {
  const std::vector<complex> In = Input();
  auto A = std::make_unique<FFTArray>();
  for (auto _ : State) {
    std::memcpy(A->Items, In.data(), kN * sizeof(complex));
    if (Forward) {
      FFT(A.get(), kN);
    } else {
      IFFT(A.get(), kN);
    }
    benchmark::DoNotOptimize(A->Items[1]);
  }
}

void BM_FFTW(benchmark::State& State, bool Forward) {
  const std::vector<complex> In = Input();
  fftw_complex* Buf = fftw_alloc_complex(kN);
  // Passing Buf as both input and output makes the plan in-place, like FFT. It is made once before
  // the loop, so planning time is not measured.
  fftw_plan Plan = fftw_plan_dft_1d(kN, Buf, Buf, Forward ? FFTW_FORWARD : FFTW_BACKWARD, FFTW_ESTIMATE);
  for (auto _ : State) {
    std::memcpy(Buf, In.data(), kN * sizeof(complex));
    fftw_execute(Plan);
    benchmark::DoNotOptimize(Buf[1][0]);
  }
  fftw_destroy_plan(Plan);
  fftw_free(Buf);
}

void BM_DirectDFT(benchmark::State& State) {
  const std::vector<complex> In = Input();
  auto A = std::make_unique<FFTArray>();
  auto G = std::make_unique<FFTArray>();
  // Filled once, outside the timing: the result goes to the separate array G, so this figure
  // contains no copy.
  std::memcpy(A->Items, In.data(), kN * sizeof(complex));
  for (auto _ : State) {
    SFT(A.get(), G.get(), kN);
    benchmark::DoNotOptimize(G->Items[1]);
  }
}

// The largest difference between FFT and FFTW's forward transform (scaled).
double MaxDifference() {
  const std::vector<complex> In = Input();
  auto A = std::make_unique<FFTArray>();
  std::memcpy(A->Items, In.data(), kN * sizeof(complex));
  FFT(A.get(), kN);
  fftw_complex* Buf = fftw_alloc_complex(kN);
  fftw_plan Plan = fftw_plan_dft_1d(kN, Buf, Buf, FFTW_FORWARD, FFTW_ESTIMATE);
  std::memcpy(Buf, In.data(), kN * sizeof(complex));
  fftw_execute(Plan);
  double Max = 0;
  // FFTW leaves its forward sum unscaled, so its output is divided by kN before comparing. The
  // hypot takes the real and imaginary errors together as one distance.
  for (int K = 0; K < kN; ++K)
    Max = std::fmax(Max, std::hypot(A->Items[K].Re - Buf[K][0] / kN, A->Items[K].Im - Buf[K][1] / kN));
  fftw_destroy_plan(Plan);
  fftw_free(Buf);
  return Max;
}

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Microseconds;
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& R : Runs)
      if (!R.error_occurred && R.iterations > 0)
        Microseconds[R.benchmark_name()] =
            R.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(R.time_unit);
    ConsoleReporter::ReportRuns(Runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  InitializeFourierSeriesFFTArrays();
  SetupTwid(kN);
  // These names are the keys looked up after the runs, so both places must change together. An
  // option that extends the name, as UseRealTime does, would also break the lookup.
  benchmark::RegisterBenchmark("FFT/forward", BM_FFT, true)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("FFTW_ESTIMATE/forward", BM_FFTW, true)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("IFFT/backward", BM_FFT, false)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("FFTW_ESTIMATE/backward", BM_FFTW, false)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("direct DFT (SFT)/forward", BM_DirectDFT)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  SummaryReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();

  // A benchmark that was filtered out or failed yields NAN. Ratios with it print as nan, and its
  // goal reads NOT met because comparisons with NAN are false.
  auto Get = [&](const char* Name) {
    auto It = Reporter.Microseconds.find(Name);
    return It == Reporter.Microseconds.end() ? NAN : It->second;
  };
  const double Fwd = Get("FFT/forward"), FwdW = Get("FFTW_ESTIMATE/forward");
  const double Bwd = Get("IFFT/backward"), BwdW = Get("FFTW_ESTIMATE/backward");
  const double Direct = Get("direct DFT (SFT)/forward");
  std::printf("\n%d-point complex transform, microseconds per transform\n", kN);
  std::printf("%-26s %10.2f  ratio to FFTW %6.2f x  goal <= 3 x: %s\n", "FFT (forward, scaled)", Fwd, Fwd / FwdW,
              Fwd <= 3 * FwdW ? "met" : "NOT met");
  std::printf("%-26s %10.2f\n", "FFTW_ESTIMATE forward", FwdW);
  std::printf("%-26s %10.2f  ratio to FFTW %6.2f x  goal <= 3 x: %s\n", "IFFT (backward)", Bwd, Bwd / BwdW,
              Bwd <= 3 * BwdW ? "met" : "NOT met");
  std::printf("%-26s %10.2f\n", "FFTW_ESTIMATE backward", BwdW);
  std::printf("%-26s %10.2f  (%.0f x FFT)\n", "direct DFT (SFT)", Direct, Direct / Fwd);
  // Computed whichever benchmarks ran. Only this accuracy check sets the exit code; a missed speed
  // goal is just printed.
  const double Diff = MaxDifference();
  std::printf("largest difference FFT vs FFTW/N: %.3g\n", Diff);
  return Diff < 1e-12 ? 0 : 1;
}
