// The worker pool's own cost: a run whose items do nothing, on every core
// against one thread, straight after the previous run (the threads still
// looking for work) and after a pause of 2 ms (the threads parked), and a run
// of 1,000 items of about 5 microseconds each against the same items in a
// plain loop. Each figure is printed beside its baseline.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "toolbox/WorkerThreads.h"

namespace {

std::map<std::string, double>& Times() {
  static std::map<std::string, double> t;
  return t;
}

const int kAllCores = WorkerThreadsFor(0);

// About 5 microseconds of arithmetic.
void SmallItem(int i) {
  double x = i;
  for (int k = 0; k < 1500; ++k) x = std::sqrt(x + k);
  benchmark::DoNotOptimize(x);
}

// Mean seconds of run() over the iterations, the pauses between them left out.
template <typename Run>
void Timed(benchmark::State& state, const std::string& name, std::chrono::microseconds pause, Run&& run) {
  double total = 0;
  for (auto _ : state) {
    if (pause.count() > 0) {
      state.PauseTiming();
      std::this_thread::sleep_for(pause);
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    run();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  Times()[name] = total / static_cast<double>(state.iterations());
}

void BM_EmptyRun(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  const auto pause = std::chrono::microseconds(state.range(1));
  char name[40];
  std::snprintf(name, sizeof name, "empty %d %d", threads, static_cast<int>(state.range(1)));
  Timed(state, name, pause,
        [threads] { RunOnWorkerThreads(threads, threads, [](int) {}); });
}
BENCHMARK(BM_EmptyRun)->Args({1, 0})->Args({kAllCores, 0})->Unit(benchmark::kMicrosecond);
// (A fixed number of runs: the pauses are not timed.)
BENCHMARK(BM_EmptyRun)->Args({1, 2000})->Args({kAllCores, 2000})->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_SmallItems(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  char name[40];
  std::snprintf(name, sizeof name, "small %d", threads);
  Timed(state, name, std::chrono::microseconds(0),
        [threads] { RunOnWorkerThreads(threads, 1000, SmallItem); });
}
BENCHMARK(BM_SmallItems)->Arg(1)->Arg(kAllCores)->Unit(benchmark::kMillisecond);

void BM_SmallItemsPlainLoop(benchmark::State& state) {
  Timed(state, "small loop", std::chrono::microseconds(0), [] {
    for (int i = 0; i < 1000; ++i) SmallItem(i);
  });
}
BENCHMARK(BM_SmallItemsPlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  auto& t = Times();
  const std::string all = std::to_string(kAllCores);
  for (const char* pause : {"0", "2000"}) {
    const double one = t[std::string("empty 1 ") + pause], many = t["empty " + all + " " + pause];
    if (one > 0 && many > 0)
      std::printf("empty run %s: on %d threads %.1f us, on one thread %.2f us\n",
                  std::string(pause) == "0" ? "straight after the last one" : "after 2 ms (threads parked)", kAllCores,
                  many * 1e6, one * 1e6);
  }
  const double loop = t["small loop"], one = t["small 1"], many = t["small " + all];
  if (loop > 0 && one > 0 && many > 0)
    std::printf(
        "1,000 items of about 5 us: plain loop %.2f ms, one thread %.2f ms (ratio %.2f), %d threads %.2f ms "
        "(speed-up %.2f over the plain loop, goal >= 6 on 8 cores)\n",
        loop * 1e3, one * 1e3, one / loop, kAllCores, many * 1e3, loop / many);
  return 0;
}
