// The implicit equation of the Surfaces category, 10^7 evaluations each for
// the ellipsoid (1101), the Clebsch cubic (1113) and the Barth sextic (1116),
// beside the same polynomial as a plain C++ function called through a
// function pointer, in the same run. Goals: 1113 and 1116 within 1.3x of
// their baselines, 1101 within 2x. Also the number of evaluations one
// gradient makes (goal: exactly six).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "TimesReporter.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "surfaces/ImplicitEquation.h"

namespace {

// Times ImplicitEquation against hand-written polynomials on the same points, then counts the
// evaluations behind one gradient. Both sides read their parameters from the program's globals,
// which Setup fills before each benchmark. The case table ties surface, baseline and goal
// together, and its names link the registered benchmarks to the times read back in main.
constexpr int kEvaluations = 10000000;

[[gnu::noinline]] double Ellipsoid(double x, double y, double z) {
  // AA, BB and CC are divisors and must not be zero. At the first sample point (0, 0.5, 0.25),
  // Setup's values give 1 - 0 - 1/9 - 1/64, about 0.873.
  const double a = x / AA, b = y / BB, c = z / CC;
  return 1.0 - a * a - b * b - c * c - FF;
}

[[gnu::noinline]] double Clebsch(double x, double y, double z) {
  // The squares are computed once and shared by the cubic terms. At the origin only AA^3 - FF
  // remains, which is 1 with Setup's values.
  const double x2 = x * x, y2 = y * y, z2 = z * z;
  return 81.0 * (x2 * x + y2 * y + z2 * z) - 189.0 * (x2 * y + x2 * z + y2 * x + y2 * z + z2 * x + z2 * y) +
         54.0 * x * y * z + AA * (126.0 * (x * y + x * z + y * z) - 9.0 * (x2 + y2 + z2)) -
         9.0 * AA * AA * (x + y + z) + AA * AA * AA - FF;
}

[[gnu::noinline]] double Barth(double x, double y, double z) {
  const double x2 = x * x, y2 = y * y, z2 = z * z;
  const double r = x2 + y2 + z2 - AA * AA;
  return 4.236 * AA * AA * r * r - 4.0 * (2.618 * x2 - y2) * (2.618 * y2 - z2) * (2.618 * z2 - x2) - FF;
}

using Function = double (*)(double, double, double);
// Being volatile, the pointers must be read at run time, so the compiler cannot assume the target
// and turn the baseline into a direct call.
volatile Function gEllipsoid = Ellipsoid, gClebsch = Clebsch, gBarth = Barth;

struct Case {
  const char* name;
  int id;
  // Points at the volatile variable, not at the function, so the load happens inside the
  // benchmark.
  volatile Function* baseline;
  double goal;
};
const Case kCases[] = {{"1101", Ellipsoid_Implicit, &gEllipsoid, 2.0},
                       {"1113", ClebschCubic_Implicit, &gClebsch, 1.3},
                       {"1116", BarthSextic_Implicit, &gBarth, 1.3}};

// Run by each benchmark for itself, because the one before may have selected another surface.
void Setup(int id) {
  TheOriginalCategory = SurfaceCategory;
  TheSurfaceType = ImplicitType;
  TheSurface = static_cast<std::int16_t>(id);
  WantsCrossEyedStereo = WantsParallelViewStereo = false;
  AA = 1.0;
  BB = 1.5;
  CC = 2.0;
  FF = 0.0;
}

void BM_Equation(benchmark::State& state, int id) {
  Setup(id);
  double sum = 0;
  for (auto _ : state) {
    for (int i = 0; i < kEvaluations; ++i) {
      // Moves the point along a line as t goes from 0 to just under 1, so no two calls in a pass
      // share arguments; i = 5,000,000 gives (0.5, 0, 0.75).
      const double t = i * 1e-7;
      sum += ImplicitEquation(t, 0.5 - t, 0.25 + t);
    }
    benchmark::DoNotOptimize(sum);
  }
}

void BM_Baseline(benchmark::State& state, int id, volatile Function* f) {
  Setup(id);
  double sum = 0;
  for (auto _ : state) {
    // Read once per pass, which keeps the volatile load out of the inner loop.
    const Function g = *f;
    for (int i = 0; i < kEvaluations; ++i) {
      const double t = i * 1e-7;
      sum += g(t, 0.5 - t, 0.25 + t);
    }
    benchmark::DoNotOptimize(sum);
  }
}

int gCount = 0;
double Counting(double, double, double) {
  ++gCount;
  return 0.0;
}

}  // namespace

int main(int argc, char** argv) {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string(c.name) + "/ImplicitEquation").c_str(), BM_Equation, c.id)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string(c.name) + "/C++ pointer").c_str(), BM_Baseline, c.id, c.baseline)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\n10^7 evaluations: ImplicitEquation beside the same polynomial through a pointer\n");
  std::printf("%-6s %12s %12s %8s %6s\n", "id", "ms", "baseline ms", "ratio", "goal");
  for (const Case& c : kCases) {
    const double t = reporter.Times[std::string(c.name) + "/ImplicitEquation"];
    const double b = reporter.Times[std::string(c.name) + "/C++ pointer"];
    std::printf("%-6s %12.2f %12.2f %8.2f %6.1f\n", c.name, t, b, t / b, c.goal);
  }
  // Installed only after the timed runs, so counting cannot affect them, and removed again below.
  // The count is cleared just before the single gradient call.
  SetImplicitEquationTestHook(Counting);
  gCount = 0;
  benchmark::DoNotOptimize(ImplicitEquationGradient(0.1, 0.2, 0.3));
  SetImplicitEquationTestHook(nullptr);
  std::printf("evaluations per gradient: %d (goal 6)\n", gCount);
  return 0;
}
