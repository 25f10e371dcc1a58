// The breather surface built by frame integration from its sine-Gordon
// solution, drawn as it grows into an off-screen pixmap, beside a plain loop
// that does the same integration (the same grid and integration steps, two
// Runge-Kutta half steps per sub-step, the same solution calls) without
// drawing; both evaluate the solution once per distinct point. The
// parameters are those of the breather item (bb 3, cc 0), whose normalisation
// sets aa, the ranges and the resolutions. Drawing pauses are 0.
// Goal: within 2 x of the plain loop.
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cmath>

#include "BenchScene.h"
#include "TimesReporter.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "shell/SharedArrays.h"
#include "shell/Startup.h"
#include "surfaces/SineGordonFrame.h"
#include "surfaces/SineGordonSolutions.h"

namespace {

constexpr int kWidth = 960, kHeight = 600;

void BreatherParameters() {
  TheCategory = SurfaceCategory;
  TheSurfaceType = TheOriginalSurfaceType = SineGordonType;
  TheSurface = BreatherSurface;
  TheSineGordonSolutionName = SGBreatherSolution;
  AA = 0.4;
  BB = 3;
  CC = 0;
  DD = 0;
  UMin = -5, UMax = 5, VMin = 0, VMax = 15;
  Nominal_UResolution = Nominal_VResolution = 18;
  ResolutionFactor = 1;
  SetUAndVResolutions();
  E1Initial = vector{1, 0, 0};
  E3Initial = vector{0, 0, 1};
  DrawingMicrosecondDelay = 0;
}

struct Scene : bench::PixmapScreen {
  Scene() {
    AllocateSharedArrays();
    bench::AllocateSurfaceArrays();
    Open(kWidth, kHeight);
    bench::SetPerspectiveScreen(kWidth, kHeight);
    LookTowardsOriginFrom(10, -20, 12);
    BoxClippingIsWanted = false;
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_BreatherBuild(benchmark::State& state) {
  TheScene();
  for (auto _ : state) {
    BreatherParameters();
    const bool built = CreateSurfaceArrayForSineGordonTypeSurface();
    benchmark::DoNotOptimize(built);
    bench::Sync();
  }
}
BENCHMARK(BM_BreatherBuild)->Unit(benchmark::kMillisecond);

// The plain loop: frame as nine doubles, point as three.
struct Coefficients {
  double a12, a13, a23, f1, f2;
};

// Like the builder, the loop evaluates the solution once per distinct point:
// the coefficients of the last point are kept.
struct Last {
  double u = NAN, v = NAN;
  Coefficients c{};
};

Coefficients AlongV(double t) {
  static Last last;
  if (t == last.u && VMin == last.v) return last.c;
  const double q = SineGordonSolution(t, VMin);
  last = Last{t, VMin, {SineGordonSolution_V(t, VMin) / 2, std::sin(q / 2), 0, std::cos(q / 2), 0}};
  return last.c;
}

double gU0 = 0;
Coefficients AlongU(double t) {
  static Last last;
  if (gU0 == last.u && t == last.v) return last.c;
  const double q = SineGordonSolution(gU0, t);
  last = Last{gU0, t, {SineGordonSolution_U(gU0, t) / 2, 0, -std::cos(q / 2), 0, std::sin(q / 2)}};
  return last.c;
}

void Slope(Coefficients (*c)(double), double s, const double Y[9], double k, double K[9]) {
  const Coefficients a = c(s);
  for (int i = 0; i < 3; ++i) {
    K[i] = k * (a.a12 * Y[3 + i] + a.a13 * Y[6 + i]);
    K[3 + i] = k * (-a.a12 * Y[i] + a.a23 * Y[6 + i]);
    K[6 + i] = k * (-a.a13 * Y[i] - a.a23 * Y[3 + i]);
  }
}

void HalfStep(Coefficients (*c)(double), double s, const double* Y, double k, double* out) {
  double K1[9], K2[9], K3[9], K4[9], Z[9];
  Slope(c, s, Y, k, K1);
  for (int j = 0; j < 9; ++j) Z[j] = Y[j] + 0.5 * K1[j];
  Slope(c, s + k / 2, Z, k, K2);
  for (int j = 0; j < 9; ++j) Z[j] = Y[j] + 0.5 * K2[j];
  Slope(c, s + k / 2, Z, k, K3);
  for (int j = 0; j < 9; ++j) Z[j] = Y[j] + K3[j];
  Slope(c, s + k, Z, k, K4);
  for (int j = 0; j < 9; ++j) out[j] = Y[j] + (K1[j] + 2 * K2[j] + 2 * K3[j] + K4[j]) / 6;
}

// One integration step of two sub-steps, then the frame made orthonormal.
void Step(Coefficients (*c)(double), double t, double step, double P[3], double E[9]) {
  const double h = step / 2;
  double s = t;
  for (int n = 0; n < 2; ++n) {
    double M[9], N[9];
    HalfStep(c, s, E, h / 2, M);
    HalfStep(c, s + h / 2, M, h / 2, N);
    const Coefficients c0 = c(s), c1 = c(s + h / 2), c2 = c(s + h);
    for (int i = 0; i < 3; ++i)
      P[i] += h / 6 *
              (c0.f1 * E[i] + c0.f2 * E[3 + i] + 4 * (c1.f1 * M[i] + c1.f2 * M[3 + i]) + c2.f1 * N[i] + c2.f2 * N[3 + i]);
    for (int i = 0; i < 9; ++i) E[i] = N[i];
    s += h;
  }
  double* e1 = E;
  double* e2 = E + 3;
  double* e3 = E + 6;
  const double n3 = std::sqrt(e3[0] * e3[0] + e3[1] * e3[1] + e3[2] * e3[2]);
  for (int i = 0; i < 3; ++i) e3[i] /= n3;
  const double d = e3[0] * e1[0] + e3[1] * e1[1] + e3[2] * e1[2];
  for (int i = 0; i < 3; ++i) e1[i] -= d * e3[i];
  const double n1 = std::sqrt(e1[0] * e1[0] + e1[1] * e1[1] + e1[2] * e1[2]);
  for (int i = 0; i < 3; ++i) e1[i] /= n1;
  e2[0] = e3[1] * e1[2] - e3[2] * e1[1];
  e2[1] = e3[2] * e1[0] - e3[0] * e1[2];
  e2[2] = e3[0] * e1[1] - e3[1] * e1[0];
}

void BM_PlainIntegration(benchmark::State& state) {
  TheScene();
  for (auto _ : state) {
    BreatherParameters();
    SetParameterConstants();
    const SineGordonSteps steps = SetUVStepSizes();
    TheCoordinatesType = CurvatureCoordinates;
    static double start[241][12];
    double P[3] = {PInitial.X, PInitial.Y, PInitial.Z};
    double E[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 0; k < 3; ++k) start[0][k] = P[k];
    for (int k = 0; k < 9; ++k) start[0][3 + k] = E[k];
    double t = UMin;
    for (int i = 1; i < UResolution; ++i) {
      Step(AlongV, t, steps.DeltaU, P, E);
      t += steps.DeltaU;
      for (int k = 0; k < 3; ++k) start[i][k] = P[k];
      for (int k = 0; k < 9; ++k) start[i][3 + k] = E[k];
    }
    for (int i = 0; i < UResolution; ++i) {
      gU0 = UMin + i * steps.DeltaU;
      for (int k = 0; k < 3; ++k) P[k] = start[i][k];
      for (int k = 0; k < 9; ++k) E[k] = start[i][3 + k];
      (*MySurface)(i + 1, 1) = vector{P[0], P[1], P[2]};
      double v = VMin;
      for (int j = 1; j < VResolution; ++j) {
        Step(AlongU, v, steps.DeltaV, P, E);
        v += steps.DeltaV;
        (*MySurface)(i + 1, j + 1) = vector{P[0], P[1], P[2]};
        (*SurfaceNormalField)(i + 1, j + 1) = vector{E[6], E[7], E[8]};
      }
    }
    benchmark::DoNotOptimize(P);
  }
}
BENCHMARK(BM_PlainIntegration)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::OpenDisplay(argc, argv)) return 1;
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::PrintRatio(reporter, "breather built by frame integration and drawn as it grows", "ms", "BM_BreatherBuild",
                    "BM_PlainIntegration", "plain integration loop", "within 2x");
  benchmark::Shutdown();
  return 0;
}
