// One Runge-Kutta step for X' = X * C(t) on 4 x 4 matrices, through
// Matrix4DLinearRungeKutta (the matrix operations of the 4-space algebra and a
// coefficient lambda), beside the same classical step written as plain loops
// over double[4][4] in the same run. The goal is within 1.2 x of the loops.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "math/RungeKutta.h"

namespace {

// Integrates from the identity matrix over kSteps steps of 1e-3, so time runs from 0 to about 10,
// and each step takes the matrix the last one gave. The two benchmarks time this for the two
// methods, and SummaryReporter keeps their times under the registered names, which main uses again
// to look them up. After the timing MaxDifference repeats both integrations untimed and compares
// the end matrices. The exit code depends on that difference alone; a missed speed goal is only
// printed.
constexpr int kSteps = 10000;

// A coefficient that depends on time, as the frame equations' do.
Matrix4D Coefficient(double T) {
  Matrix4D C{};
  const double S = std::sin(T), Co = std::cos(T);
  // Each entry has its negative across the diagonal. With such a skew-symmetric C the exact
  // solution starting at the identity stays orthogonal, so its entries stay within -1 and 1 and an
  // absolute bound on the difference makes sense. PlainCoefficient must hold the same eight
  // entries, or the two results part.
  C(0, 1) = -S;
  C(1, 0) = S;
  C(1, 2) = -Co;
  C(2, 1) = Co;
  C(2, 3) = -0.5;
  C(3, 2) = 0.5;
  C(0, 3) = 0.1 * T;
  C(3, 0) = -0.1 * T;
  return C;
}

using Plain = double[4][4];

void PlainCoefficient(double T, Plain C) {
  // The caller's array comes in uninitialised and only eight entries are set below, so the other
  // eight must be cleared here.
  for (int I = 0; I < 4; ++I)
    for (int J = 0; J < 4; ++J) C[I][J] = 0;
  const double S = std::sin(T), Co = std::cos(T);
  C[0][1] = -S;
  C[1][0] = S;
  C[1][2] = -Co;
  C[2][1] = Co;
  C[2][3] = -0.5;
  C[3][2] = 0.5;
  C[0][3] = 0.1 * T;
  C[3][0] = -0.1 * T;
}

// K := H * X * C(T)
void PlainSlope(double T, double H, const Plain X, Plain K) {
  Plain C;
  PlainCoefficient(T, C);
  for (int I = 0; I < 4; ++I)
    for (int J = 0; J < 4; ++J) {
      double S = 0;
      for (int L = 0; L < 4; ++L) S += X[I][L] * C[L][J];
      K[I][J] = H * S;
    }
}

// Works in place. X is written only in the last loop, because all four slopes start from the old
// X; Y holds the trial matrix for the next slope.
void PlainStep(double T0, double H, Plain X) {
  Plain K1, K2, K3, K4, Y;
  PlainSlope(T0, H, X, K1);
  for (int I = 0; I < 4; ++I)
    for (int J = 0; J < 4; ++J) Y[I][J] = X[I][J] + 0.5 * K1[I][J];
  // The second and third slopes are both taken at the middle of the step: for K = 1 the step
  // starts at 0.001, these two use 0.0015 and the last uses 0.002.
  PlainSlope(T0 + H * 0.5, H, Y, K2);
  for (int I = 0; I < 4; ++I)
    for (int J = 0; J < 4; ++J) Y[I][J] = X[I][J] + 0.5 * K2[I][J];
  PlainSlope(T0 + H * 0.5, H, Y, K3);
  for (int I = 0; I < 4; ++I)
    for (int J = 0; J < 4; ++J) Y[I][J] = X[I][J] + K3[I][J];
  PlainSlope(T0 + H, H, Y, K4);
  // The weights 1/6, 1/3, 1/3 and 1/6 add up to 1.
  for (int I = 0; I < 4; ++I)
    for (int J = 0; J < 4; ++J)
      X[I][J] = X[I][J] + 0.16666666666666666 * K1[I][J] + 0.3333333333333333 * K2[I][J] +
                0.3333333333333333 * K3[I][J] + 0.16666666666666666 * K4[I][J];
}

void BM_Matrix4DLinearRungeKutta(benchmark::State& State) {
  for (auto _ : State) {
    // Starting again from the identity gives every iteration the same work.
    Matrix4D X{};
    for (int I = 0; I < 4; ++I) X(I, I) = 1;
    const double H = 1e-3;
    // The callers pass nested routines, that is lambdas.
    auto Coeff = [](double T) { return Coefficient(T); };
    for (int K = 0; K < kSteps; ++K) X = Matrix4DLinearRungeKutta(K * H, H, X, Coeff);
    benchmark::DoNotOptimize(X(0, 0));
  }
}

void BM_PlainLoops(benchmark::State& State) {
  for (auto _ : State) {
    Plain X = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    const double H = 1e-3;
    for (int K = 0; K < kSteps; ++K) PlainStep(K * H, H, X);
    benchmark::DoNotOptimize(X[0][0]);
  }
}

// Both ways must give the same matrix up to rounding.
double MaxDifference() {
  Matrix4D X{};
  for (int I = 0; I < 4; ++I) X(I, I) = 1;
  Plain P = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  const double H = 1e-3;
  for (int K = 0; K < kSteps; ++K) {
    X = Matrix4DLinearRungeKutta(K * H, H, X, Coefficient);
    PlainStep(K * H, H, P);
  }
  double Max = 0;
  for (int I = 0; I < 4; ++I)
    for (int J = 0; J < 4; ++J) Max = std::fmax(Max, std::fabs(X(I, J) - P[I][J]));
  return Max;
}

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Nanoseconds;
  void ReportRuns(const std::vector<Run>& Runs) override {
    // Runs that failed or did no iterations are left out. The time comes per iteration in the
    // run's own unit, so 2500 us becomes 2500 * 1e9 / 1e6 / 10000 = 250 ns per step.
    for (const Run& R : Runs)
      if (!R.error_occurred && R.iterations > 0)
        Nanoseconds[R.benchmark_name()] =
            R.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(R.time_unit) / kSteps;
    // The base class still prints its usual table.
    ConsoleReporter::ReportRuns(Runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Matrix4DLinearRungeKutta", BM_Matrix4DLinearRungeKutta)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("plain loops", BM_PlainLoops)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  SummaryReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  const double Ours = Reporter.Nanoseconds["Matrix4DLinearRungeKutta"];
  const double Loops = Reporter.Nanoseconds["plain loops"];
  std::printf("\nns per 4 x 4 Runge-Kutta step: Matrix4DLinearRungeKutta %.1f, plain loops %.1f, ratio %.2f x"
              "  goal <= 1.2 x: %s\n",
              Ours, Loops, Ours / Loops, Ours <= 1.2 * Loops ? "met" : "NOT met");
  const double Diff = MaxDifference();
  std::printf("largest difference after %d steps: %.3g\n", kSteps, Diff);
  return Diff < 1e-12 ? 0 : 1;
}
