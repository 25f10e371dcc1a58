// Curves from curvature and torsion: one integration of "Constant Curvature"
// (2612) at 3072 samples with its frame and centre, beside Boost.odeint's
// runge_kutta4 taking the same 3071 steps of the Frenet-Serret system (point
// and frame, twelve components; goal: within 2 x). One closing search of the
// curve in ee from its defaults (1000 samples) is timed too, and its number
// of full re-integrations printed, so that a change in the number of trials
// shows.
#include <benchmark/benchmark.h>

#include <array>
#include <boost/numeric/odeint/stepper/runge_kutta4.hpp>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "TimesReporter.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/SharedArrays.h"
#include "shell/Startup.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "spacecurves/SpaceCurveServices.h"
#include "toolbox/Windows.h"

namespace {

namespace odeint = boost::numeric::odeint;
using State = std::array<double, 12>;  // point, tangent, normal, binormal

constexpr double kPi = 3.1415926535898;
constexpr int kSamples = 3072;

void NoMessage(const Str255&) {}

// The defaults of "Constant Curvature" with the given number of samples.
void ConstantCurvatureDefaults(int samples) {
  TheSpaceCurve = ConstantCurvature;
  TheSpaceCurveType = ParametricSpaceCurveType;
  FrameType = FrenetFrame;
  BrannicSubdivide = 1;
  AA = AA0 = AA1 = 1;
  BB = BB0 = BB1 = 0;
  CC = 1.00844728;
  DD = DD0 = DD1 = 0;
  EE = EE0 = EE1 = 0;
  FF = 0;
  GG = -0.75;
  TMin = kPi / 2;
  TMax = 36;
  TResolution = samples;
  ClosingCos = 0;
}

void BM_Integration_Program(benchmark::State& state) {
  ConstantCurvatureDefaults(kSamples);
  for (auto _ : state) {
    CreatePointAndFrameArrayOfFrenetCurve();
    benchmark::DoNotOptimize((*MySpaceCurve)[kSamples]);
  }
}

void BM_Integration_Odeint(benchmark::State& state) {
  ConstantCurvatureDefaults(kSamples);
  auto system = [](const State& s, State& d, double t) {
    const double k = CurvFcn(t), tau = TauFcn(t);
    for (int c = 0; c < 3; ++c) {
      d[c] = s[3 + c];                              // P' = T
      d[3 + c] = k * s[6 + c];                      // T' = k N
      d[6 + c] = -k * s[3 + c] + tau * s[9 + c];    // N' = -k T + tau B
      d[9 + c] = -tau * s[6 + c];                   // B' = -tau N
    }
  };
  odeint::runge_kutta4<State> stepper;
  const double dt = (TMax - TMin) / (kSamples - 1);
  static State samples[kSamples + 1];
  for (auto _ : state) {
    State s{0, 0, GG, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    double t = TMin;
    samples[1] = s;
    for (int i = 1; i <= kSamples - 1; ++i) {
      stepper.do_step(system, s, t, dt);
      t += dt;
      samples[i + 1] = s;
    }
    benchmark::DoNotOptimize(samples[kSamples]);
  }
}

std::uint64_t gIntegrationsPerSearch = 0;
bool gSearchClosed = true;

void BM_ClosingSearch(benchmark::State& state) {
  ConstantCurvatureDefaults(1000);
  for (auto _ : state) {
    EE = EE0 = EE1 = 0;
    ClosingCos = 0;
    const std::uint64_t before = FrenetCurveIntegrations;
    gSearchClosed = CloseConstantCurvatureCurve(true) && gSearchClosed;
    gIntegrationsPerSearch = FrenetCurveIntegrations - before;
  }
}

}  // namespace

int main(int argc, char** argv) {
  AllocateSharedArrays();
  SetTellUserSink(&NoMessage);
  benchmark::RegisterBenchmark("constant curvature program", BM_Integration_Program)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("constant curvature odeint", BM_Integration_Odeint)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("closing search in ee", BM_ClosingSearch)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\n");
  const double a = reporter.Times["constant curvature program"], b = reporter.Times["constant curvature odeint"];
  std::printf("3071 frame steps of 2612 with its centre, program vs odeint runge_kutta4: %.3f ms beside %.3f ms, "
              "ratio %.2f x, goal <= 2.0 x: %s\n",
              a, b, a / b, a <= 2.0 * b ? "met" : "NOT met");
  std::printf("one closing search in ee from the defaults of 2612 (1000 samples): %.3f ms, %llu full integrations, "
              "closed: %s\n",
              reporter.Times["closing search in ee"], static_cast<unsigned long long>(gIntegrationsPerSearch),
              gSearchClosed ? "yes" : "NO");
  return gSearchClosed ? 0 : 1;
}
