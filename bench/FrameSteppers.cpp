// 3072 steps of the curvature-and-torsion frame stepper and of the
// constant-curvature stepper, each with 4 substeps per step, beside the same
// equations integrated by a plain hand-written loop (two Runge-Kutta half
// steps for the frame, Simpson's rule for the point) in the same run. The
// goal is within 1.5 x of the plain loops.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "TimesReporter.h"
#include "math/Vectors.h"
#include "surfaces/FrameSteppers.h"

namespace {

// Times two library frame steppers and two hand-written integrators over the same parameter range,
// 3072 steps of 0.01 or 30.72 in all. Each benchmark restarts its point and frame in every
// iteration, so the iterations do equal work. PlainHalfStep is the integrator both plain loops
// share; it reaches the equations through a slope function passed by pointer. main then pairs each
// stepper with its loop by registered name and prints the ratio.
constexpr int kSteps = 3072;
constexpr int kSub = 4;
constexpr double kStep = 0.01;
constexpr double kKappa = 1.3;

double Curvature(double t) { return 1.0 + 0.5 * std::sin(t); }
double Torsion(double t) { return 0.3 * std::cos(t); }
double Zero(double) { return 0.0; }
double One(double) { return 1.0; }
// Stays between 1 and 2, so the division by v in PlainBrannicSlope never meets zero.
double Speed(double t) { return 1.5 + 0.5 * std::sin(t); }

void BM_SOStepper(benchmark::State& state) {
  for (auto _ : state) {
    vector P{0, 0, 0}, E1{1, 0, 0}, E2{0, 1, 0}, E3{0, 0, 1};
    double t = 0.0;
    for (int i = 0; i < kSteps; ++i) {
      // The point and frame are both input and output, so each call continues from the last one's
      // result.
      GetTheNextCurve3DPointAndFrameSO(P, E1, E2, E3, Curvature, Zero, Torsion, One, Zero, P, E1, E2, E3, t, kStep,
                                       kSub);
      t += kStep;
    }
    benchmark::DoNotOptimize(P);
    benchmark::DoNotOptimize(E3);
  }
}
BENCHMARK(BM_SOStepper)->Unit(benchmark::kMicrosecond);

// The plain loop: nine doubles of frame, three of point.
void PlainSOSlope(double s, const double Y[9], double k, double K[9]) {
  // K receives the slope already multiplied by the step k. Y holds the three frame vectors one
  // after another, three entries each. At s = 0 with the starting frame, a = 1 and b = 0.3 give K
  // = k * (0, 1, 0, -1, 0, 0.3, 0, -0.3, 0).
  const double a = Curvature(s), b = Torsion(s);
  for (int c = 0; c < 3; ++c) {
    K[c] = k * a * Y[3 + c];
    K[3 + c] = k * (-a * Y[c] + b * Y[6 + c]);
    K[6 + c] = k * (-b * Y[3 + c]);
  }
}

void PlainHalfStep(void (*slope)(double, const double*, double, double*), int n, double s, const double* Y, double k,
                   double* out) {
  // Classic fourth-order Runge-Kutta with two midpoint slopes. The slopes come back scaled by k,
  // so no sum here multiplies by k again. The arrays limit n to 9, and for a smaller n the rest of
  // Z stays unset, so the slope function must not read past n.
  double K1[9], K2[9], K3[9], K4[9], Z[9];
  slope(s, Y, k, K1);
  for (int j = 0; j < n; ++j) Z[j] = Y[j] + 0.5 * K1[j];
  slope(s + k / 2, Z, k, K2);
  for (int j = 0; j < n; ++j) Z[j] = Y[j] + 0.5 * K2[j];
  slope(s + k / 2, Z, k, K3);
  for (int j = 0; j < n; ++j) Z[j] = Y[j] + K3[j];
  slope(s + k, Z, k, K4);
  for (int j = 0; j < n; ++j) out[j] = Y[j] + (K1[j] + 2 * K2[j] + 2 * K3[j] + K4[j]) / 6;
}

void BM_PlainSOLoop(benchmark::State& state) {
  for (auto _ : state) {
    double P[3] = {0, 0, 0}, E[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double t = 0.0;
    const double h = kStep / kSub;
    for (int i = 0; i < kSteps; ++i) {
      double s = t;
      for (int j = 0; j < kSub; ++j) {
        double M[9], N[9];
        // Two half steps give the frame at s, s + h/2 and s + h, just the three nodes Simpson's
        // rule needs for the point.
        PlainHalfStep(PlainSOSlope, 9, s, E, h / 2, M);
        PlainHalfStep(PlainSOSlope, 9, s + h / 2, M, h / 2, N);
        // Must come before E is overwritten, since E still holds the tangent at the start of the
        // substep. The speed is 1 here, so the tangent itself is integrated.
        for (int c = 0; c < 3; ++c) P[c] += h / 6 * (E[c] + 4 * M[c] + N[c]);
        for (int c = 0; c < 9; ++c) E[c] = N[c];
        s += h;
      }
      t += kStep;
    }
    benchmark::DoNotOptimize(P);
    benchmark::DoNotOptimize(E);
  }
}
BENCHMARK(BM_PlainSOLoop)->Unit(benchmark::kMicrosecond);

void BM_BrannicStepper(benchmark::State& state) {
  for (auto _ : state) {
    vector P{0, 0, 0}, T{1, 0, 0}, N{0, 1, 0}, B{0, 0, 1};
    double t = 0.0;
    for (int i = 0; i < kSteps; ++i) {
      GetNext3DPointAndFrameBrannic(P, T, N, B, kSub, t, kStep, kKappa, Speed, P, T, N, B);
      t += kStep;
    }
    benchmark::DoNotOptimize(P);
    benchmark::DoNotOptimize(B);
  }
}
BENCHMARK(BM_BrannicStepper)->Unit(benchmark::kMicrosecond);

// T' = kappa v N, N' = -kappa v T + (kappa / v) T x N on six doubles.
void PlainBrannicSlope(double s, const double Y[9], double k, double K[9]) {
  const double v = Speed(s);
  // B is T x N, rebuilt at each evaluation, so only six values are integrated. At s = 0, v = 1.5
  // and the two coefficients are 1.95 and about 0.867.
  const double B[3] = {Y[1] * Y[5] - Y[2] * Y[4], Y[2] * Y[3] - Y[0] * Y[5], Y[0] * Y[4] - Y[1] * Y[3]};
  for (int c = 0; c < 3; ++c) {
    K[c] = k * kKappa * v * Y[3 + c];
    K[3 + c] = k * (-kKappa * v * Y[c] + kKappa / v * B[c]);
  }
}

void BM_PlainBrannicLoop(benchmark::State& state) {
  for (auto _ : state) {
    double P[3] = {0, 0, 0}, Y[9] = {1, 0, 0, 0, 1, 0, 0, 0, 0};
    double t = 0.0;
    const double h = kStep / kSub;
    for (int i = 0; i < kSteps; ++i) {
      double s = t;
      for (int j = 0; j < kSub; ++j) {
        double M[9], N[9];
        // With n = 6 only the first six entries of M and N are set, which is why the copy back to
        // Y also stops at six.
        PlainHalfStep(PlainBrannicSlope, 6, s, Y, h / 2, M);
        PlainHalfStep(PlainBrannicSlope, 6, s + h / 2, M, h / 2, N);
        // The point moves at v times the tangent, so each Simpson node needs its own speed beside
        // its tangent.
        const double v0 = Speed(s), v1 = Speed(s + h / 2), v2 = Speed(s + h);
        for (int c = 0; c < 3; ++c) P[c] += h / 6 * (v0 * Y[c] + 4 * v1 * M[c] + v2 * N[c]);
        for (int c = 0; c < 6; ++c) Y[c] = N[c];
        s += h;
      }
      t += kStep;
    }
    const double B[3] = {Y[1] * Y[5] - Y[2] * Y[4], Y[2] * Y[3] - Y[0] * Y[5], Y[0] * Y[4] - Y[1] * Y[3]};
    benchmark::DoNotOptimize(P);
    benchmark::DoNotOptimize(B);
  }
}
BENCHMARK(BM_PlainBrannicLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::PrintRatio(reporter, "3072 frame steps from curvature and torsion, 4 substeps", "us", "BM_SOStepper",
                    "BM_PlainSOLoop", "plain loop", "within 1.5x");
  bench::PrintRatio(reporter, "3072 constant-curvature frame steps, 4 substeps", "us", "BM_BrannicStepper",
                    "BM_PlainBrannicLoop", "plain loop", "within 1.5x");
  benchmark::Shutdown();
  return 0;
}
