// ODE integration: undrawn Runge-Kutta steps of the Lorenz equation (3102)
// and of a charged particle in the dipole field (3804) through the program's
// integrators, beside Boost.odeint's runge_kutta4 stepping the same
// right-hand-side routines (goal: within 1.5 x), and, for information,
// odeint with the Lorenz formulas inlined. One Runge-Kutta step of the user
// equation x' = y, y' = -x beside the eight evaluations of its formula trees
// alone (goal: within 1.5 x). The two integrations of 3201 must agree to
// 1e-12 over 1,000 steps.
#include <benchmark/benchmark.h>

#include <array>
#include <boost/numeric/odeint/stepper/runge_kutta4.hpp>
#include <cmath>
#include <cstdio>

#include "TimesReporter.h"
#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "ode/ODEIntegrators.h"
#include "ode/ODEOrbitServices.h"

namespace {

namespace odeint = boost::numeric::odeint;
using State3 = std::array<double, 3>;
using State6 = std::array<double, 6>;

// At a step of 1e-4, one pass of kSteps carries an orbit from t = 0 to t = 100. The report in main
// writes this count by hand as 10^6, so the two must change together.
constexpr int kSteps = 1000000;

// Selects the equation through globals that all the benchmarks share, so each one that steps it
// selects it again before its timed loop. The inlined odeint variant carries its own 28, and a new
// AA here must be copied there to keep the same equation.
void SetLorenz() {
  TheODE = Lorenz;
  AA = 28;
}

void SetDipole() {
  TheODE = MagneticDipole;
  AA = 0;
  BB = 0;
  CC = 1;
}

void BM_Lorenz_Program(benchmark::State& state) {
  SetLorenz();
  for (auto _ : state) {
    double x = 1, y = 1, z = 1, t = 0;
    for (int k = 0; k < kSteps; ++k) {
      // The same variables are passed as start and as result, so each step goes on from where the
      // last one ended.
      RungeKutta3D1stOrder(t, x, y, z, 1e-4, x, y, z);
      t += 1e-4;
    }
    benchmark::DoNotOptimize(x + y + z);
  }
}

// kSteps odeint fourth-order steps of 1e-4 from start, once per iteration.
template <typename State, typename System>
void TimeOdeintSteps(benchmark::State& state, const State& start, System system) {
  // Built once outside the timed loop and reused, while the state is copied afresh from start, so
  // that every iteration integrates the same stretch.
  odeint::runge_kutta4<State> stepper;
  for (auto _ : state) {
    State s = start;
    double t = 0;
    for (int k = 0; k < kSteps; ++k) {
      // do_step overwrites s with the new state but takes the time by value, so t has to be
      // advanced separately.
      stepper.do_step(system, s, t, 1e-4);
      t += 1e-4;
    }
    benchmark::DoNotOptimize(s);
  }
}

void BM_Lorenz_Odeint(benchmark::State& state) {
  SetLorenz();
  // Calls the program's own right-hand-side routines, so that the comparison with the program's
  // integrator is about the stepping and not about the formulas.
  auto system = [](const State3& s, State3& d, double t) {
    d[0] = XDot3D(t, s[0], s[1], s[2]);
    d[1] = YDot3D(t, s[0], s[1], s[2]);
    d[2] = ZDot3D(t, s[0], s[1], s[2]);
  };
  TimeOdeintSteps(state, State3{1, 1, 1}, system);
}

// Needs no SetLorenz, since the constants 10, 28 and 8/3 stand in the formulas and no global is
// read. It shows what calling the routines costs odeint.
void BM_Lorenz_OdeintInlined(benchmark::State& state) {
  auto system = [](const State3& s, State3& d, double) {
    d[0] = 10 * (s[1] - s[0]);
    d[1] = 28 * s[0] - s[1] - s[0] * s[2];
    d[2] = s[0] * s[1] - (8.0 / 3.0) * s[2];
  };
  TimeOdeintSteps(state, State3{1, 1, 1}, system);
}

void BM_Dipole_Program(benchmark::State& state) {
  SetDipole();
  for (auto _ : state) {
    // Positions and velocities alternate: the particle starts at (1, 0, 0.3) with velocity (0,
    // 0.5, 0). The odeint run lists the same six numbers in the same order, and both must change
    // together to follow the same orbit.
    double x = 1, u = 0, y = 0, v = 0.5, z = 0.3, w = 0, t = 0;
    for (int k = 0; k < kSteps; ++k) {
      RungeKutta3D2ndOrder(t, x, u, y, v, z, w, 1e-4, x, u, y, v, z, w);
      t += 1e-4;
    }
    benchmark::DoNotOptimize(x + y + z);
  }
}

void BM_Dipole_Odeint(benchmark::State& state) {
  SetDipole();
  // State (x, u, y, v, z, w).
  auto system = [](const State6& s, State6& d, double t) {
    // Even slots hold positions, whose derivatives are the velocities one slot further on; the odd
    // slots get the accelerations.
    d[0] = s[1];
    d[2] = s[3];
    d[4] = s[5];
    d[1] = XDotDot3D(t, s[0], s[1], s[2], s[3], s[4], s[5]);
    d[3] = YDotDot3D(t, s[0], s[1], s[2], s[3], s[4], s[5]);
    d[5] = ZDotDot3D(t, s[0], s[1], s[2], s[3], s[4], s[5]);
  };
  TimeOdeintSteps(state, State6{1, 0, 0, 0.5, 0.3, 0}, system);
}

void CompileUserEquation() {
  // The library may call a benchmark function several times while it settles the iteration count,
  // and two benchmarks share these trees, so they are built on the first call only.
  static bool done = false;
  if (done) return;
  done = true;
  InitializeExpressionEvaluation();
  std::int16_t position = 0;
  Str255 message;
  CreateRealExpTreeFromString(gExpRealUser1, "y", position, message);
  CreateRealExpTreeFromString(gExpRealUser2, "-x", position, message);
  UpdateParameterReferences();
}

constexpr int kUserSteps = 100000;

void BM_UserStep_Program(benchmark::State& state) {
  CompileUserEquation();
  TheODE = User2D1stOrderODE;
  for (auto _ : state) {
    double x = 1, y = 0;
    // The time is passed as 0 at every step because the formulas y and -x do not contain it.
    for (int k = 0; k < kUserSteps; ++k) RungeKutta2D1stOrder(0, x, y, 1e-3, x, y);
    benchmark::DoNotOptimize(x + y);
  }
}

// Baseline for the user step: a fourth-order step evaluates the right-hand side four times, and
// each time takes two formulas, hence 4 x 2 = 8 tree evaluations. What the program's step takes
// beyond this is its own arithmetic and calls.
void BM_UserStep_TreesAlone(benchmark::State& state) {
  CompileUserEquation();
  for (auto _ : state) {
    double sum = 0;
    for (int k = 0; k < kUserSteps; ++k) {
      for (int stage = 0; stage < 4; ++stage) {
        // The inputs shift with the stage, x through 1, 1.001, 1.002, 1.003 and y through 0.5,
        // 0.499, 0.498, 0.497.
        EXPR_X = 1 + 1e-3 * stage;
        EXPR_Y = 0.5 - 1e-3 * stage;
        sum += GetExpRealValue(gExpRealUser1);
        sum += GetExpRealValue(gExpRealUser2);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}

// Largest difference between the two integrations of the harmonic oscillator.
double Agreement() {
  TheODE = HarmonicOscill2D1stOrder;
  AA = 1;
  BB = 0;
  double x = 1, y = 0, t = 0;
  std::array<double, 2> s{1, 0};
  odeint::runge_kutta4<std::array<double, 2>> stepper;
  auto system = [](const std::array<double, 2>& q, std::array<double, 2>& d, double tt) {
    d[0] = XDot2D(tt, q[0], q[1]);
    d[1] = YDot2D(tt, q[0], q[1]);
  };
  for (int k = 0; k < 1000; ++k) {
    RungeKutta2D1stOrder(t, x, y, 0.01, x, y);
    stepper.do_step(system, s, t, 0.01);
    // Advanced only after both steppers have run, so that both take the step from the same time.
    t += 0.01;
  }
  // Compares only the end states, after 1000 steps of 0.01 at t = 10, and returns the larger of
  // the x and y differences.
  return std::fmax(std::fabs(x - s[0]), std::fabs(y - s[1]));
}

}  // namespace

int main(int argc, char** argv) {
  // The names given here are the keys under which the times are looked up after the run, so a
  // renamed benchmark must be renamed in the report lines below as well.
  benchmark::RegisterBenchmark("Lorenz program", BM_Lorenz_Program)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Lorenz odeint", BM_Lorenz_Odeint)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Lorenz odeint inlined", BM_Lorenz_OdeintInlined)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("dipole program", BM_Dipole_Program)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("dipole odeint", BM_Dipole_Odeint)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("user step program", BM_UserStep_Program)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("user step trees alone", BM_UserStep_TreesAlone)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Prints a pair's ratio and tests it as a product: with a goal of 1.5, 30 ms beside 25 ms is
  // within the 37.5 ms allowed, and 40 ms is not.
  auto line = [&](const char* what, const char* ours, const char* base, double goal) {
    const double a = reporter.Times[ours], b = reporter.Times[base];
    std::printf("%s: %.2f ms beside %.2f ms, ratio %.2f x, goal <= %.1f x: %s\n", what, a, b, a / b, goal,
                a <= goal * b ? "met" : "NOT met");
  };
  std::printf("\n");
  line("10^6 Runge-Kutta steps of Lorenz (3102), program vs odeint", "Lorenz program", "Lorenz odeint", 1.5);
  line("10^6 Runge-Kutta steps of the dipole (3804), program vs odeint", "dipole program", "dipole odeint", 1.5);
  std::printf("for information, odeint with Lorenz inlined: %.2f ms\n", reporter.Times["Lorenz odeint inlined"]);
  line("10^5 Runge-Kutta steps of x' = y, y' = -x, program vs the trees' eight evaluations", "user step program",
       "user step trees alone", 1.5);
  const double diff = Agreement();
  std::printf("largest difference from odeint after 1,000 steps of 3201: %.3g (goal <= 1e-12: %s)\n", diff,
              diff <= 1e-12 ? "met" : "NOT met");
  // Only the agreement with odeint decides the exit status; a missed time goal is printed but
  // still returns 0.
  return diff <= 1e-12 ? 0 : 1;
}
