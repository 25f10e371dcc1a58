// The painter's depth sort against std::sort with the same comparison: the
// 57,600 patch keys of a 241 x 241 torus grid seen obliquely, and the
// 3,686,400 keys of the same grid in 64 tiles (each tile the torus turned
// about the z axis). Both sorts start every iteration from the keys in grid
// order; the ratio program / std::sort is printed after the table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "render/PainterSort.h"

namespace {

// Depths, indexed from 1 as the painter's height array, of the patches of a
// torus grid in `tiles` tiles, in the painter's key order (i, j, tile).
std::vector<float> TorusPatchDepths(int tiles) {
  const int n = 241;
  const double twoPi = 6.2831853071796, step = twoPi / (n - 1);
  const double dx = 0.3, dy = -0.5, dz = -0.81;  // an oblique view
  std::vector<float> h(1 + std::size_t(n - 1) * (n - 1) * tiles);
  h[0] = INFINITY;
  std::size_t k = 1;
  for (int i = 1; i < n; ++i)
    for (int j = 1; j < n; ++j)
      for (int t = 0; t < tiles; ++t) {
        const double u = (i - 0.5) * step, v = (j - 0.5) * step, a = twoPi * t / tiles;
        const double w = 1.75 + 0.4 * std::cos(u);
        const double x = w * std::cos(v + a), y = w * std::sin(v + a), z = 0.4 * std::sin(u) + 0.01 * t;
        h[k++] = static_cast<float>(x * dx + y * dy + z * dz);
      }
  return h;
}

const std::vector<float>& Depths(int tiles) {
  static std::map<int, std::vector<float>> cache;
  auto it = cache.find(tiles);
  if (it == cache.end()) it = cache.emplace(tiles, TorusPatchDepths(tiles)).first;
  return it->second;
}

std::map<std::string, double>& Times() {
  static std::map<std::string, double> t;
  return t;
}

void Record(benchmark::State& state, const std::string& name, double seconds) {
  Times()[name] = seconds / static_cast<double>(state.iterations());
}

void BM_ProgramSort(benchmark::State& state) {
  const int tiles = static_cast<int>(state.range(0));
  const std::vector<float>& h = Depths(tiles);
  const std::int64_t n = static_cast<std::int64_t>(h.size()) - 1;
  std::vector<std::int32_t> key(h.size());
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i <= n; ++i) key[i] = static_cast<std::int32_t>(i);
    QSortKeys(key.data(), h.data(), 1, n);
    benchmark::DoNotOptimize(key.data());
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  Record(state, "program/" + std::to_string(tiles), total);
}

void BM_StdSort(benchmark::State& state) {
  const int tiles = static_cast<int>(state.range(0));
  const std::vector<float>& h = Depths(tiles);
  const std::int64_t n = static_cast<std::int64_t>(h.size()) - 1;
  std::vector<std::int32_t> key(h.size());
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i <= n; ++i) key[i] = static_cast<std::int32_t>(i);
    std::sort(key.begin() + 1, key.end(),
              [&](std::int32_t a, std::int32_t b) { return double(h[a]) > double(h[b]); });
    benchmark::DoNotOptimize(key.data());
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  Record(state, "std/" + std::to_string(tiles), total);
}

BENCHMARK(BM_ProgramSort)->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSort)->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (int tiles : {1, 64}) {
    const double p = Times()["program/" + std::to_string(tiles)], s = Times()["std/" + std::to_string(tiles)];
    if (p > 0 && s > 0)
      std::printf("%d tile(s), %zu keys: program sort %.2f ms, std::sort %.2f ms, ratio %.2f\n", tiles,
                  Depths(tiles).size() - 1, p * 1e3, s * 1e3, p / s);
  }
  return 0;
}
