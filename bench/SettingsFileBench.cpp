// The settings file's writer and reader on in-memory streams, with the
// program started in its windows, beside the plain loops of std::to_chars and
// std::from_chars over the same values: one value per line of the file the
// writer gives for the start-up state. Goal: within 3 times the plain loop,
// for the writer and for the reader without a window rebuild or a redraw.
//
// The reader is timed twice. In the open window the file's block 12 applies
// its window size through SetGraphicWindowSize, which makes the panes and
// screen buffers again and has the X server erase the update buffer and work
// buffer 1 (the same pixmaps are kept at the same size); that share grows with
// the window and is mostly the server's time. With the graphics window set
// aside the same call has nothing to rebuild, as before the window exists,
// and the rest of the reading is timed alone.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "BenchShell.h"
#include "TimesReporter.h"
#include "files/SettingsFile.h"
#include "shell/GraphicsWindow.h"

namespace {

std::string gFile;            // the settings file of the start-up state
std::vector<double> gValues;  // one value per line: the line's number, 0 for texts and bools

void MakeFileAndValues() {
  std::ostringstream out;
  SaveSettingsToDisk(out);
  gFile = out.str();
  std::istringstream in(gFile);
  std::string line;
  while (std::getline(in, line)) {
    double v = 0;
    if (!ParseSettingsReal(line, v)) v = 0;
    gValues.push_back(v);
  }
}

void BM_SettingsWriter(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream out;
    if (!SaveSettingsToDisk(out)) state.SkipWithError("writer failed");
    benchmark::DoNotOptimize(out.str().size());
  }
}

void BM_SettingsReader(benchmark::State& state) {
  for (auto _ : state) {
    std::istringstream in(gFile);
    if (!RestoreSettingsFromDisk(in)) state.SkipWithError("reader refused its own file");
  }
}

void BM_SettingsReaderNoWindowRebuild(benchmark::State& state) {
  xGWindow* window = XGraphicsWindow;
  XGraphicsWindow = nullptr;
  for (auto _ : state) {
    std::istringstream in(gFile);
    if (!RestoreSettingsFromDisk(in)) state.SkipWithError("reader refused its own file");
  }
  XGraphicsWindow = window;
}

// Baseline of the writer: every value in fixed notation with 10 decimals,
// one line each, into a string stream.
void BM_PlainToChars(benchmark::State& state) {
  char buf[400];
  for (auto _ : state) {
    std::ostringstream out;
    for (double v : gValues) {
      auto r = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::fixed, 10);
      *r.ptr++ = '\n';
      out.write(buf, r.ptr - buf);
    }
    benchmark::DoNotOptimize(out.str().size());
  }
}

// Baseline of the reader: the plain loop's own text split into lines and
// every line read back with std::from_chars.
void BM_PlainFromChars(benchmark::State& state) {
  std::string text;
  char buf[400];
  for (double v : gValues) {
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 10);
    text.append(buf, r.ptr);
    text.push_back('\n');
  }
  for (auto _ : state) {
    std::istringstream in(text);
    std::string line;
    double sum = 0;
    while (std::getline(in, line)) {
      double v = 0;
      if (std::from_chars(line.data(), line.data() + line.size(), v).ec == std::errc()) sum += v;
    }
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace

BENCHMARK(BM_SettingsWriter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainToChars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettingsReader)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettingsReaderNoWindowRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFromChars)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  MakeFileAndValues();
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("settings file of %zu lines\n", gValues.size());
  bench::PrintRatio(reporter, "settings writer", "us", "BM_SettingsWriter", "BM_PlainToChars",
                    "plain std::to_chars loop", "within 3x");
  bench::PrintRatio(reporter, "settings reader, no window rebuild", "us", "BM_SettingsReaderNoWindowRebuild",
                    "BM_PlainFromChars", "plain std::from_chars loop", "within 3x");
  bench::PrintRatio(reporter, "settings reader in the open window (block 12 rebuilds panes and buffers)", "us",
                    "BM_SettingsReader", "BM_PlainFromChars", "plain std::from_chars loop",
                    "none; the rebuild is the X server's work");
  benchmark::Shutdown();
  return 0;
}
