// The Wavefront .obj export of the whole surface into one file, written to a
// temporary file: a generated 241 x 241 grid with 64 tiles (3,717,184 v, vt
// and vn lines and 3,686,400 f lines) and the default torus (one tile).
// Baseline, measured in the same run: a plain loop that formats the same
// numbers (tile points and normals taken beforehand) with std::to_chars into
// one buffer and writes it to the same file; and the same loop handing the
// file 64 KiB blocks as the program's writer does (the one buffer of the
// tiled grid holds 630 MB). Goal: within 1.5 times the plain loop.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TiledGrid.h"
#include "TimesReporter.h"
#include "files/SurfaceExport.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsResolutions.h"
#include "render/SurfaceGrid.h"
#include "render/TileOrbits.h"
#include "surfaces/Curvature.h"
#include "shell/SharedArrays.h"
#include "shell/Startup.h"

namespace {

using bench::MakeTiledGrid;
using bench::Numbers;
using bench::TakeNumbers;

std::string gPath;  // the temporary file both writers write

Numbers gGrid, gTorus;


// The default torus over its parameter square, computed into the grid.
void MakeTorus() {
  TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  TheCategory = SurfaceCategory;
  TheSurface = Torus;
  AA = 1.75, BB = 0.4, CC = 0.4;
  UMin = VMin = 0.0;
  UMax = VMax = 6.2831853071796;
  UResolution = 37;
  VResolution = 97;
  NumberOfTiles = 1;
  SetUAndVSteps();
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  CreateMySurfaceArray();
  GraphicsWindowTitle = "Torus";
}


void Real(std::string& s, double x) {
  char tmp[64];
  auto r = std::to_chars(tmp, tmp + sizeof tmp, x, std::chars_format::fixed, 5);
  s.append(tmp, r.ptr);
}
void Int(std::string& s, long long k) {
  char tmp[24];
  auto r = std::to_chars(tmp, tmp + sizeof tmp, k);
  s.append(tmp, r.ptr);
}
void Triple(std::string& s, const char* tag, double a, double b, double c) {
  s.append(tag);
  Real(s, a);
  s.push_back(' ');
  Real(s, b);
  s.push_back(' ');
  Real(s, c);
}
void Corner(std::string& s, long long k) {
  Int(s, k);
  s.push_back('/');
  Int(s, k);
  s.push_back('/');
  Int(s, k);
}

// The plain loop: the same lines in one buffer, written with one call; with
// a block size, the buffer is written out whenever it holds that much.
bool PlainObj(const Numbers& n, std::size_t block = 0) {
  std::ofstream out(gPath, std::ios::binary | std::ios::trunc);
  std::string s;
  auto line = [&] {
    s.push_back('\n');
    if (block > 0 && s.size() >= block) {
      out.write(s.data(), static_cast<std::streamsize>(s.size()));
      s.clear();
    }
  };
  s.reserve(block > 0 ? block + 256 : n.points.size() * 110 + static_cast<std::size_t>(n.N) * n.U * n.V * 60);
  for (const vector& p : n.points) Triple(s, "v ", p.X, p.Y, p.Z), line();
  for (int t = 1; t <= n.N; ++t)
    for (int i = 1; i <= n.U; ++i)
      for (int j = 1; j <= n.V; ++j) Triple(s, "vt ", (i - 1) * n.du, (j - 1) * n.dv, 0.0), line();
  for (const vector& p : n.normals) Triple(s, "vn ", p.X, p.Y, p.Z), line();
  for (int t = 1; t <= n.N; ++t) {
    const long long offset = static_cast<long long>(t - 1) * n.U * n.V;
    for (int i = 1; i < n.U; ++i)
      for (int j = 1; j < n.V; ++j) {
        const long long a = offset + static_cast<long long>(i - 1) * n.V + j;
        const long long d = offset + static_cast<long long>(i) * n.V + j;
        s.append("f ");
        Corner(s, a);
        s.push_back(' ');
        Corner(s, a + 1);
        s.push_back(' ');
        Corner(s, d + 1);
        s.push_back(' ');
        Corner(s, d);
        line();
      }
  }
  out.write(s.data(), static_cast<std::streamsize>(s.size()));
  return out.good();
}

bool ProgramObj() {
  std::ofstream out(gPath, std::ios::binary | std::ios::trunc);
  return SaveSurfaceDataAsSingleOBJFile(out) && out.good();
}

void BM_ObjExportTiledGrid(benchmark::State& state) {
  MakeTiledGrid();
  for (auto _ : state)
    if (!ProgramObj()) state.SkipWithError("export failed");
}
void BM_PlainTiledGrid(benchmark::State& state) {
  for (auto _ : state)
    if (!PlainObj(gGrid)) state.SkipWithError("write failed");
}
// The same loop handing the stream 64 KiB blocks, as the program's writer does.
void BM_PlainTiledGridBlocks(benchmark::State& state) {
  for (auto _ : state)
    if (!PlainObj(gGrid, 1 << 16)) state.SkipWithError("write failed");
}
void BM_ObjExportTorus(benchmark::State& state) {
  MakeTorus();
  for (auto _ : state)
    if (!ProgramObj()) state.SkipWithError("export failed");
}
void BM_PlainTorus(benchmark::State& state) {
  for (auto _ : state)
    if (!PlainObj(gTorus)) state.SkipWithError("write failed");
}

}  // namespace

BENCHMARK(BM_ObjExportTiledGrid)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainTiledGrid)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainTiledGridBlocks)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ObjExportTorus)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainTorus)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (!bench::PrepareExportBench("/tmp/orlanvis-obj-bench-XXXXXX", gPath)) return 1;
  MakeTiledGrid();
  gGrid = TakeNumbers();
  MakeTorus();
  gTorus = TakeNumbers();

  // Both writers give files of nearly the same size (the program's has its
  // comment lines besides).
  MakeTiledGrid();
  ProgramObj();
  const auto programBytes = std::filesystem::file_size(gPath);
  PlainObj(gGrid);
  std::printf("tiled grid: program file %ju bytes, plain loop file %ju bytes\n", std::uintmax_t(programBytes),
              std::uintmax_t(std::filesystem::file_size(gPath)));

  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::PrintRatio(reporter, "single .obj file, 241 x 241 grid, 64 tiles", "ms",
                    "BM_ObjExportTiledGrid/iterations:3", "BM_PlainTiledGrid/iterations:3",
                    "plain std::to_chars loop", "within 1.5x");
  bench::PrintRatio(reporter, "single .obj file, 241 x 241 grid, 64 tiles", "ms",
                    "BM_ObjExportTiledGrid/iterations:3", "BM_PlainTiledGridBlocks/iterations:3",
                    "plain std::to_chars loop in 64 KiB blocks", "within 1.5x");
  bench::PrintRatio(reporter, "single .obj file, default torus", "us", "BM_ObjExportTorus", "BM_PlainTorus",
                    "plain std::to_chars loop", "within 1.5x");
  benchmark::Shutdown();
  std::remove(gPath.c_str());
  return 0;
}
