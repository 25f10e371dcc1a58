// Iterated fractals, each beside a plain C++ loop doing the same work in the
// same run, pauses set to 0 (they stay in the program):
//  - the Henon hit list: 1,000,000 point iterates (4096 points, two iterates
//    per AddIterationToHitPoints) through the program's list with its sort
//    and merge, beside a std::vector of (key, count) sorted with std::sort
//    and merged;
//  - the Feigenbaum cloud of the defaults (16384 points, 319 steps) through
//    DoOneIteration, beside a plain logistic loop that writes each final
//    point into a uint32_t pixel buffer;
//  - the dragon curve at generation 13 by roofs through
//    DoNextStepDragonCurve, beside a std::vector<std::complex<double>>
//    doubling.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "TimesReporter.h"
#include "complexplane/DragonCurve.h"
#include "complexplane/FeigenbaumTree.h"
#include "complexplane/FractalCurves.h"
#include "complexplane/HenonMap.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"

namespace {

// Compares three of the program's fractal routines with plain loops of like size. The program's
// side works on global parameters and global point arrays, so each benchmark sets the scene it
// needs first and refills or restarts its points inside the timed loop. The plain side keeps its
// data in local vectors. main registers the pairs under slash-separated names and uses the same
// names to print the ratios.
constexpr std::int32_t kHenonPoints = 4096, kAdds = 122;  // 122 x 2 x 4096 = 999,424 iterates
constexpr std::int32_t kFeigenColumns = 1024, kFeigenSteps = 319;
constexpr int kDragonGenerations = 13;

// Puts the origin at pixel (640, 450) with 373 pixels to the unit; the plain version reads the
// same globals to find its pixels.
void HenonScene() {
  AA = 1.4;
  BB = 0.3;
  OX = 640;
  OY = 450;
  Graphic_Scale = 373;
  XCenter = YCenter = 0;
  HitListSortPauseMicroseconds = 0;
}

void StartPoints(std::vector<std::complex<double>>& pts) {
  pts.resize(kHenonPoints);
  // Spreads x evenly from -1.13 to 0.63, both ends included. Neighbours lie about 0.16 pixel
  // apart, so some six points share a pixel and even the first merge has duplicates to join.
  for (std::int32_t i = 0; i < kHenonPoints; ++i) pts[i] = {-1.13 + 1.76 * i / (kHenonPoints - 1), 0.19};
}

void BM_ProgramHenonHits(benchmark::State& state) {
  HenonScene();
  CreateHenonCurve();
  std::vector<std::complex<double>> pts;
  StartPoints(pts);
  for (auto _ : state) {
    TResolution = kHenonPoints;
    // HenonCurve counts from 1 and pts from 0. The refill makes every timed pass begin at the same
    // points.
    for (std::int32_t i = 1; i <= kHenonPoints; ++i) (*HenonCurve)[i] = complex{pts[i - 1].real(), pts[i - 1].imag()};
    std::int32_t n = 0;
    StartNewFractalScreen(n);
    for (std::int32_t k = 0; k < kAdds; ++k) AddIterationToHitPoints(n);
    benchmark::DoNotOptimize(n);
  }
}

void BM_PlainHenonHits(benchmark::State& state) {
  HenonScene();
  std::vector<std::complex<double>> start;
  StartPoints(start);
  struct Hit {
    std::int32_t key, n;
  };
  for (auto _ : state) {
    std::vector<std::complex<double>> pts = start;
    std::vector<Hit> list, merged;
    const auto add = [&] {
      // Packs the pixel into one integer, column times 65536 plus row, so that equal keys mean
      // equal pixels while rows stay within 0 to 65535. For z = (0, 0.19) the column is 640 and
      // the row 450 - 70.87, rounded to 379, which gives 41943419.
      for (const auto& z : pts)
        list.push_back({static_cast<std::int32_t>(std::lround(Graphic_Scale * z.real() + OX)) * 65536 +
                            static_cast<std::int32_t>(std::lround(OY - Graphic_Scale * z.imag())),
                        1});
      // Brings equal keys together; the merge compares only with the last entry it wrote, so it
      // depends on this order.
      std::sort(list.begin(), list.end(), [](const Hit& a, const Hit& b) { return a.key > b.key; });
      merged.clear();
      for (const Hit& h : list) {
        // Adds up the counts of one pixel and holds them at 32767. Keys 9, 7, 7 with counts 2, 1,
        // 1 become 9 and 7 with count 2 each.
        if (!merged.empty() && merged.back().key == h.key)
          merged.back().n = std::min(32767, merged.back().n + h.n);
        else
          merged.push_back(h);
      }
      // The merged list is what the next add extends, so it grows with distinct pixels, not with
      // iterates. Swapping lets both vectors keep their storage.
      list.swap(merged);
    };
    const auto step = [&] {
      // Both parts are computed from the old z before it is assigned. The literals 1.4 and 0.3
      // repeat AA and BB of HenonScene and must change with them. The first point (-1.13, 0.19)
      // goes to about (-0.598, -0.339).
      for (auto& z : pts) z = {z.imag() + 1 - 1.4 * z.real() * z.real(), 0.3 * z.real()};
    };
    // The start points and their first image are added ahead of the loop, which makes 2 + 2 x 122
    // = 246 adds.
    add();
    step();
    add();
    for (std::int32_t k = 0; k < 2 * kAdds; ++k) {
      step();
      add();
    }
    benchmark::DoNotOptimize(list.size());
  }
}

void FeigenbaumScene() {
  TheFractal = kCmdFractalsFeigenbaumTree;
  TResolution = kFeigenColumns;
  XScaleFactor = 1280.0 / 900.0 / 0.75;
}

void BM_ProgramFeigenbaumCloud(benchmark::State& state) {
  FeigenbaumScene();
  CreateFeigenbaum();
  // Set again after the creation, so that the timed loop has these values even if CreateFeigenbaum
  // changes the globals.
  FeigenbaumScene();
  for (auto _ : state) {
    // Divided by XScaleFactor, the columns run from 0.25 to 1, the range of mu in the plain loop.
    const double first = 0.25 * XScaleFactor, last = XScaleFactor, step = (last - first) / (kFeigenColumns - 1);
    // Sixteen rows of 1024 columns fill entries 1 to 16384. Row K starts at height K/16 - 1/64,
    // from 0.046875 to 0.984375, strictly inside 0 to 1.
    for (std::int32_t K = 1; K <= 16; ++K)
      for (std::int32_t J = 1; J <= kFeigenColumns; ++J)
        (*Feigenbaum)[(K - 1) * kFeigenColumns + J] = complex{first + (J - 1) * step, K * 0.0625 - 0.015625};
    for (std::int32_t s = 0; s < kFeigenSteps; ++s) DoOneIteration();
    benchmark::DoNotOptimize((*Feigenbaum)[1].Im);
  }
}

void BM_PlainLogisticLoop(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(1280 * 900);
  for (auto _ : state) {
    for (int K = 1; K <= 16; ++K)
      for (int J = 0; J < kFeigenColumns; ++J) {
        const double mu = 0.25 + 0.75 * J / (kFeigenColumns - 1);
        double y = K * 0.0625 - 0.015625;
        // With mu at most 1 and y between 0 and 1 the map stays in that interval, so the floor of
        // -1 adds a comparison without changing the values.
        for (int s = 0; s < kFeigenSteps; ++s) y = std::max((1 - y) * (4 * mu * y), -1.0);
        // Height 1 lands on row 0 and height 0 on row 899; the clamp keeps the index inside the
        // buffer.
        const int row = std::clamp(static_cast<int>(899 - 899 * y), 0, 899);
        pixels[row * 1280 + J] = 0xFFFFFF;
      }
    benchmark::DoNotOptimize(pixels.data());
  }
}

void BM_ProgramDragon(benchmark::State& state) {
  Choose012 = 1;
  AA = 0.5;
  for (auto _ : state) {
    // Starts the curve afresh in each pass, so every pass grows it through the same 13
    // generations.
    InitializeDragonCurve(2);
    for (int g = 0; g < kDragonGenerations; ++g) DoNextStepDragonCurve(1, 1);
    benchmark::DoNotOptimize(TResolution);
  }
}

void BM_PlainDragon(benchmark::State& state) {
  using Z = std::complex<double>;
  for (auto _ : state) {
    // Each generation turns n points into 2n - 1, so 2 points become 3, then 5, and after 13
    // generations 8193.
    std::vector<Z> c{Z(-1, 0), Z(0, 0)}, next;
    for (int g = 0; g < kDragonGenerations; ++g) {
      next.clear();
      double s = -1;
      for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        next.push_back(c[i]);
        // The new point is the segment's midpoint moved by half its length at a right angle, since
        // multiplying by i is a quarter turn. The side alternates along the curve and starts at -1
        // in each generation. The first segment, -1 to 0, gets the point (-0.5, -0.5).
        next.push_back(0.5 * (c[i] + c[i + 1]) + Z(0, s * 0.5) * (c[i + 1] - c[i]));
        s = -s;
      }
      // The last point begins no segment, so the loop above has not copied it.
      next.push_back(c.back());
      c.swap(next);
    }
    benchmark::DoNotOptimize(c.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("HenonHitList/program", BM_ProgramHenonHits)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("HenonHitList/sort-and-merge", BM_PlainHenonHits)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("FeigenbaumCloud/program", BM_ProgramFeigenbaumCloud)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("FeigenbaumCloud/plain", BM_PlainLogisticLoop)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Dragon13/program", BM_ProgramDragon)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Dragon13/plain", BM_PlainDragon)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter rep;
  benchmark::RunSpecifiedBenchmarks(&rep);
  benchmark::Shutdown();
  bench::PrintRatio(rep, "Henon hit list, 1,000,000 iterates", "ms", "HenonHitList/program",
                    "HenonHitList/sort-and-merge", "sort-and-merge", "ratio <= 2");
  bench::PrintRatio(rep, "Feigenbaum cloud, 16384 points x 319 steps", "ms", "FeigenbaumCloud/program",
                    "FeigenbaumCloud/plain", "plain logistic loop", "ratio <= 3, under 1 s");
  bench::PrintRatio(rep, "Dragon curve, 13 generations by roofs", "ms", "Dragon13/program", "Dragon13/plain",
                    "vector doubling", "ratio <= 2");
  return 0;
}
