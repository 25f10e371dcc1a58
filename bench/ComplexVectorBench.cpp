// Inner-loop cost of the value types: 10^7 complex multiply-adds and 10^7
// cross-product-and-normalise steps on 3-vectors, each beside the same loop
// written with std::complex<double> and with plain doubles. After the runs the
// ratios to the baselines are printed (goal: within 1.2 x).
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <string>

#include "TimesReporter.h"

#include "math/Complex.h"
#include "math/Vectors.h"

namespace {

constexpr int kSteps = 10000000;

void BM_ComplexMultiplyAdd_complex(benchmark::State& state) {
  // |z|² = 0.36 + 0.49 = 0.85 is below 1, so acc settles near w / (1 - z), about 0.277 - 0.015i,
  // and ten million steps neither overflow nor fade to zero. The two baselines below must keep
  // these constants, or the ratios compare different work.
  const complex z{0.6, 0.7};
  const complex w{0.1, -0.2};
  for (auto _ : state) {
    complex acc{1.0, 0.0};
    for (int i = 0; i < kSteps; ++i) acc = acc * z + w;
    // Marks the result as used; without it the compiler could drop the whole loop.
    benchmark::DoNotOptimize(acc);
  }
}
BENCHMARK(BM_ComplexMultiplyAdd_complex)->Unit(benchmark::kMillisecond);

void BM_ComplexMultiplyAdd_StdComplex(benchmark::State& state) {
  const std::complex<double> z{0.6, 0.7};
  const std::complex<double> w{0.1, -0.2};
  for (auto _ : state) {
    std::complex<double> acc{1.0, 0.0};
    for (int i = 0; i < kSteps; ++i) acc = acc * z + w;
    benchmark::DoNotOptimize(acc);
  }
}
BENCHMARK(BM_ComplexMultiplyAdd_StdComplex)->Unit(benchmark::kMillisecond);

void BM_ComplexMultiplyAdd_PlainDoubles(benchmark::State& state) {
  const double zr = 0.6, zi = 0.7, wr = 0.1, wi = -0.2;
  for (auto _ : state) {
    double ar = 1.0, ai = 0.0;
    for (int i = 0; i < kSteps; ++i) {
      // The new real part waits in r because the next line still needs the old ar. From 1 + 0i the
      // first step gives r = 0.6 + 0.1 = 0.7 and ai = 0.7 - 0.2 = 0.5.
      const double r = ar * zr - ai * zi + wr;
      ai = ar * zi + ai * zr + wi;
      ar = r;
    }
    benchmark::DoNotOptimize(ar);
    benchmark::DoNotOptimize(ai);
  }
}
BENCHMARK(BM_ComplexMultiplyAdd_PlainDoubles)->Unit(benchmark::kMillisecond);

void BM_CrossNormalize_vector(benchmark::State& state) {
  const vector w{0.3, -0.4, 0.5};
  for (auto _ : state) {
    vector v{1.0, 2.0, 3.0};
    for (int i = 0; i < kSteps; ++i) {
      v = CrossFcn(v, w);
      // |w| is about 0.707, so without this step v would shrink by that factor each time and
      // underflow. After the first step v is perpendicular to w, so the next cross product cannot
      // vanish.
      Normalize(v);
    }
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_CrossNormalize_vector)->Unit(benchmark::kMillisecond);

void BM_CrossNormalize_PlainDoubles(benchmark::State& state) {
  const double wx = 0.3, wy = -0.4, wz = 0.5;
  bool failed = false;
  for (auto _ : state) {
    double x = 1.0, y = 2.0, z = 3.0;
    for (int i = 0; i < kSteps; ++i) {
      // All three components come from the old x, y and z before any is overwritten. The first
      // step gives (2.2, 0.4, -1.0).
      const double cx = y * wz - wy * z, cy = wx * z - x * wz, cz = x * wy - wx * y;
      const double n = std::sqrt(cx * cx + cy * cy + cz * cz);
      failed = (n == 0.0);
      // A zero cross product is stored undivided, which avoids 0 / 0.
      if (!failed) {
        x = cx / n;
        y = cy / n;
        z = cz / n;
      } else {
        x = cx;
        y = cy;
        z = cz;
      }
    }
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
    benchmark::DoNotOptimize(z);
  }
  benchmark::DoNotOptimize(failed);
}
BENCHMARK(BM_CrossNormalize_PlainDoubles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  // The keys are the registered benchmark names, so a renamed benchmark must be renamed here too.
  // One left out by a command-line filter yields NaN; the comparison in Line is then false and the
  // row reads "NOT met".
  auto Get = [&](const std::string& Name) {
    auto It = Reporter.Times.find(Name);
    return It == Reporter.Times.end() ? NAN : It->second;
  };
  auto Line = [](const char* What, double Ours, const char* BaseName, double Base) {
    std::printf("%-34s %8.2f ms  %-14s %8.2f ms  ratio %5.2f x  goal <= 1.2 x: %s\n", What, Ours, BaseName, Base,
                Ours / Base, Ours <= 1.2 * Base ? "met" : "NOT met");
  };
  const double C = Get("BM_ComplexMultiplyAdd_complex");
  Line("10^7 complex multiply-adds", C, "std::complex", Get("BM_ComplexMultiplyAdd_StdComplex"));
  Line("10^7 complex multiply-adds", C, "plain doubles", Get("BM_ComplexMultiplyAdd_PlainDoubles"));
  Line("10^7 cross-and-normalise steps", Get("BM_CrossNormalize_vector"), "plain doubles",
       Get("BM_CrossNormalize_PlainDoubles"));
  return 0;
}
