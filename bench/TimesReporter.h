// A console reporter that also remembers each benchmark's real time per
// iteration (in the benchmark's own time unit), so that a benchmark program
// can print its figures beside the baselines measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class TimesReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Times;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) Times[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

// Prints "what: ours unit, <base_label> base unit, ratio r (goal: goal)" when
// both figures were measured and the baseline is positive.
inline void PrintRatio(const TimesReporter& rep, const char* what, const char* unit, const char* ours,
                       const char* base, const char* base_label, const char* goal) {
  auto o = rep.Times.find(ours), b = rep.Times.find(base);
  if (o == rep.Times.end() || b == rep.Times.end() || b->second <= 0) return;
  std::printf("%s: %.3f %s, %s %.3f %s, ratio %.2f (goal: %s)\n", what, o->second, unit, base_label, b->second, unit,
              o->second / b->second, goal);
}

}  // namespace bench
