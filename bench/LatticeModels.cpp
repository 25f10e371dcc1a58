// Lattice models: 124,700 Runge-Kutta steps of the Fermi-Pasta-Ulam chain
// (32 nodes) and of the Toda ring (128 nodes) through the program's step,
// beside a plain loop doing the same classical Runge-Kutta step over plain
// arrays with the same force law; the whole Fermi-Pasta-Ulam run from its
// menu preset until its energy graph ends it (graph display, no slow
// motion); and the sine transform of the mode energies for N = 32, 128 and
// 256 beside FFTW's RODFT00, after checking both agree to 1e-12.
//
// Goals: the FPU steps within 1.5 x the plain loop; the whole run under 1 s.
// The sine-transform ratio is for information (each N-point transform is a
// complex transform of 2N points).
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "BenchShell.h"
#include "TimesReporter.h"
#include "math/FFT.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "ode/LatticeModels.h"
#include "ode/ODEMenus.h"
#include "render/ObjectDispatcher.h"
#include "shell/SharedArrays.h"
#include "toolbox/Polling.h"

namespace {

constexpr int kSteps = 124700;
constexpr double kTwoPi = 6.2831853071796;

void SetModel(std::int16_t type, std::int32_t N, std::int16_t bc, double width, double gg) {
  TheLatticeType = type;
  NumberOfNodes = N;
  LatticeLength = kTwoPi;
  Density = 1.0;
  AA = 1.0;
  BB = type == FermiPastaUlamLatticeType ? 0.25 : 1.0;
  CC = 0.0;
  DD = 0.0;
  EE = 0.0;
  GG = gg;
  LatticeBC = bc;
  PulseShape = SinusoidalShape;
  PulseWidth = width;
  LatticeDisplayType = FPUGraph;
  CreateInitialLatticePulse();
}

// The program's step, with the state carried over as the evolution does.
void BM_ProgramSteps(benchmark::State& state, std::int16_t type, std::int32_t N, std::int16_t bc, double width,
                     double gg) {
  for (auto _ : state) {
    state.PauseTiming();
    SetModel(type, N, bc, width, gg);
    state.ResumeTiming();
    for (int s = 0; s < kSteps; ++s) {
      RungeKuttaLattice(0.1, InitialLatticeDisplacement, InitialLatticeVelocity);
      for (int i = -1; i < N; ++i) {
        (*InitialLatticeDisplacement)[i] = (*Displacement1)[i];
        (*InitialLatticeVelocity)[i] = (*Velocity1)[i];
      }
    }
    benchmark::DoNotOptimize((*InitialLatticeDisplacement)[1]);
  }
}

// The same step over plain arrays: ring neighbours by index arithmetic, the
// force law written out.
struct Plain {
  int N;
  bool pinned, toda;
  double a, b, denominator, mass;
  std::vector<double> x, u, h[4], k[4], xs;
  double Force(double d) const { return toda ? a * (std::exp(-b * d) - 1.0) : -(a * d + b * d * d); }
  double Acc(int j, const std::vector<double>& p) const {
    if (pinned && j == 0) return 0.0;
    const double prev = p[(j + N - 1) % N], self = p[j], next = p[(j + 1) % N];
    return (Force(self - prev) / denominator - Force(next - self) / denominator) / mass;
  }
  void Step(double dt) {
    static const double f[4] = {0.0, 0.5, 0.5, 1.0};
    for (int s = 0; s < 4; ++s) {
      for (int j = 0; j < N; ++j) xs[j] = s == 0 ? x[j] : x[j] + f[s] * h[s - 1][j];
      for (int j = 0; j < N; ++j) {
        h[s][j] = dt * (s == 0 ? u[j] : u[j] + f[s] * k[s - 1][j]);
        k[s][j] = dt * Acc(j, xs);
      }
    }
    for (int j = 0; j < N; ++j) {
      x[j] += h[0][j] / 6 + h[1][j] / 3 + h[2][j] / 3 + h[3][j] / 6;
      u[j] += k[0][j] / 6 + k[1][j] / 3 + k[2][j] / 3 + k[3][j] / 6;
    }
  }
};

void BM_PlainSteps(benchmark::State& state, std::int16_t type, std::int32_t N, std::int16_t bc, double width,
                   double gg) {
  for (auto _ : state) {
    state.PauseTiming();
    SetModel(type, N, bc, width, gg);
    Plain p;
    p.N = N;
    p.pinned = bc == ZeroLatticeBC;
    p.toda = type == TodaLatticeType;
    p.a = AA;
    p.b = BB;
    p.denominator = 16.0 * LatticeSpacing;
    p.mass = MassPerNode;
    p.x.resize(N);
    p.u.assign(N, 0.0);
    p.xs.resize(N);
    for (auto& v : p.h) v.resize(N);
    for (auto& v : p.k) v.resize(N);
    for (int i = 0; i < N; ++i) p.x[i] = (*InitialLatticeDisplacement)[i];
    state.ResumeTiming();
    for (int s = 0; s < kSteps; ++s) p.Step(0.1);
    benchmark::DoNotOptimize(p.x[1]);
  }
}

// The whole run as the user starts it: the preset chosen with Alt held (built,
// not run), then drawn with the graph display until the graph ends it.
void BM_WholeFPURun(benchmark::State& state) {
  std::int32_t steps = 0;
  TheCategory = LatticeModelCategory;
  for (auto _ : state) {
    SetModifierSourceForTesting([] { return kMBOptionModifier; });
    DoLatticeModelMenu2(FermiPastaUlamLatticeType, Str255("Fermi-Pasta-Ulam"));
    SetModifierSourceForTesting(nullptr);
    LatticeDisplayType = FPUGraph;
    WantsSlowMotionRendering = false;
    DrawingMicrosecondDelay = 0;
    DrawSelectedObject();
    steps = StepCount;
  }
  state.counters["steps"] = steps;
}

void FillSignal(RealFFTArray& a, int N) {
  for (int i = -1; i <= 1023; ++i) a[i] = 0.0;
  for (int j = 0; j < N; ++j) a[j] = std::sin(0.7 * j) + 0.3 * std::cos(2.1 * j * j / N);
}

void BM_DST(benchmark::State& state, int N) {
  RealFFTArray a;
  for (auto _ : state) {
    FillSignal(a, N);
    DSTInPlace(&a, static_cast<std::int16_t>(N));
    benchmark::DoNotOptimize(a[1]);
  }
}

void BM_RODFT00(benchmark::State& state, int N) {
  RealFFTArray a;
  double* in = fftw_alloc_real(N - 1);
  double* out = fftw_alloc_real(N - 1);
  fftw_plan plan = fftw_plan_r2r_1d(N - 1, in, out, FFTW_RODFT00, FFTW_ESTIMATE);
  for (auto _ : state) {
    FillSignal(a, N);
    for (int j = 1; j < N; ++j) in[j - 1] = a[j];
    fftw_execute(plan);
    benchmark::DoNotOptimize(out[0]);
  }
  fftw_destroy_plan(plan);
  fftw_free(in);
  fftw_free(out);
}

// Largest difference of the sine transform from RODFT00 after scaling:
// DST[k] = -RODFT00[k - 1] / (4N).
double DSTDifference(int N) {
  RealFFTArray a;
  FillSignal(a, N);
  double* in = fftw_alloc_real(N - 1);
  double* out = fftw_alloc_real(N - 1);
  fftw_plan plan = fftw_plan_r2r_1d(N - 1, in, out, FFTW_RODFT00, FFTW_ESTIMATE);
  for (int j = 1; j < N; ++j) in[j - 1] = a[j];
  fftw_execute(plan);
  DSTInPlace(&a, static_cast<std::int16_t>(N));
  double worst = std::fabs(a[0]);
  for (int k = 1; k < N; ++k) worst = std::fmax(worst, std::fabs(a[k] + out[k - 1] / (4.0 * N)));
  fftw_destroy_plan(plan);
  fftw_free(in);
  fftw_free(out);
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  using benchmark::RegisterBenchmark;
  RegisterBenchmark("steps/FPU32/program", BM_ProgramSteps, FermiPastaUlamLatticeType, 32, ZeroLatticeBC, 1.0, 1.0)
      ->Unit(benchmark::kMillisecond)->Iterations(3);
  RegisterBenchmark("steps/FPU32/plain", BM_PlainSteps, FermiPastaUlamLatticeType, 32, ZeroLatticeBC, 1.0, 1.0)
      ->Unit(benchmark::kMillisecond)->Iterations(3);
  RegisterBenchmark("steps/Toda128/program", BM_ProgramSteps, TodaLatticeType, 128, PeriodicLatticeBC, 0.125, 0.5)
      ->Unit(benchmark::kMillisecond)->Iterations(2);
  RegisterBenchmark("steps/Toda128/plain", BM_PlainSteps, TodaLatticeType, 128, PeriodicLatticeBC, 0.125, 0.5)
      ->Unit(benchmark::kMillisecond)->Iterations(2);
  RegisterBenchmark("whole FPU run", BM_WholeFPURun)->Unit(benchmark::kMillisecond)->Iterations(2);
  for (int N : {32, 128, 256}) {
    RegisterBenchmark(("DST/" + std::to_string(N)).c_str(), BM_DST, N)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark(("RODFT00/" + std::to_string(N)).c_str(), BM_RODFT00, N)->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter rep;
  benchmark::RunSpecifiedBenchmarks(&rep);
  benchmark::Shutdown();

  std::printf("\n");
  bench::PrintRatio(rep, "124,700 FPU steps (N 32)", "ms", "steps/FPU32/program/iterations:3",
                    "steps/FPU32/plain/iterations:3", "plain loop", "within 1.5x");
  bench::PrintRatio(rep, "124,700 Toda steps (N 128)", "ms", "steps/Toda128/program/iterations:2",
                    "steps/Toda128/plain/iterations:2", "plain loop", "for information");
  bench::PrintRatio(rep, "whole FPU run until the graph ends it", "ms", "whole FPU run/iterations:2",
                    "steps/FPU32/plain/iterations:3", "plain stepping alone", "under 1000 ms");
  bool agree = true;
  for (int N : {32, 128, 256}) {
    const std::string n = std::to_string(N);
    bench::PrintRatio(rep, ("sine transform N " + n).c_str(), "us", ("DST/" + n).c_str(), ("RODFT00/" + n).c_str(),
                      "FFTW RODFT00", "for information");
    const double diff = DSTDifference(N);
    std::printf("  largest difference from RODFT00 / (4N), N %d: %.3g\n", N, diff);
    agree = agree && diff < 1e-12;
  }
  return agree ? 0 : 1;
}
