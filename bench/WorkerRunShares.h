// How a pass computed on the worker threads spends its time, for the
// benchmarks of the per-pixel pictures: on one thread, the time outside the
// items (set-up, drawing, polls: what stays serial) against the time inside
// them, and the speed-up that this serial part allows; on every core, how
// busy the threads are over the pass and how late they wake up.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "BenchScene.h"
#include "toolbox/WorkerThreads.h"

namespace bench {

struct RunShare {
  double pass = 0.0;  // seconds per pass
  WorkerRunTimes runs;
  int passes = 0;
};

inline std::map<std::string, RunShare>& RunShares() {
  static std::map<std::string, RunShare> shares;
  return shares;
}

// Times body as Timed does, adding up the worker runs it makes.
template <typename Body>
void TimedRuns(benchmark::State& state, const std::string& name, Body&& body) {
  TimeWorkerRuns(true);
  Timed(state, name, body);
  RunShares()[name] = RunShare{Times()[name], WorkerRunTimesSoFar(), static_cast<int>(state.iterations())};
  TimeWorkerRuns(false);
}

// One line for the pass on one thread and one for the pass on every core.
// On one thread, what lies outside the items splits into the checkpoints
// (drawing and polls on the calling thread, which overlap the other threads'
// items) and the rest (set-up before the runs, drawing after them: serial
// whatever the threads); the speed-up these allow on n threads is
// pass / (rest + max(items / n, checkpoints)).
inline void PrintRunShares(const char* what, const std::string& one, const std::string& all, int cores) {
  auto& shares = RunShares();
  if (shares.count(one) != 0 && shares[one].passes > 0) {
    const RunShare& s = shares[one];
    const double n = s.passes, pass = s.pass, inside = s.runs.items / n, checkpoints = s.runs.checkpoints / n;
    const double rest = std::max(0.0, pass - inside - checkpoints);
    auto bound = [&](int threads) { return pass / (rest + std::max(inside / threads, checkpoints)); };
    std::printf(
        "%s, one thread: pass %.2f ms = items %.2f + checkpoints %.2f + set-up and drawing outside the runs %.2f "
        "(serial fraction %.1f%%; speed-up these allow on %d threads %.2f, on 8 threads %.2f)\n",
        what, pass * 1e3, inside * 1e3, checkpoints * 1e3, rest * 1e3, 100.0 * rest / pass, cores, bound(cores),
        bound(8));
  }
  if (shares.count(all) != 0 && shares[all].passes > 0) {
    const RunShare& s = shares[all];
    const double n = s.passes, pass = s.pass;
    const int threads = s.runs.threads > 0 ? s.runs.threads : 1;
    std::printf(
        "%s, %d threads: pass %.2f ms, in runs %.2f ms, threads busy in items %.1f%% of the pass, "
        "calling thread in checkpoints %.2f ms, helpers' wake-up %.1f us each\n",
        what, threads, pass * 1e3, s.runs.wall / n * 1e3, 100.0 * s.runs.items / n / (threads * pass),
        s.runs.checkpoints / n * 1e3, s.runs.helpersWoken > 0 ? s.runs.wakeUp / s.runs.helpersWoken * 1e6 : 0.0);
  }
}

}  // namespace bench
