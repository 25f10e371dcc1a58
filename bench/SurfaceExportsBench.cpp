// The POV-Ray include file and the Mathematica notebook of a generated
// 241 x 241 grid with 64 tiles, each written to a temporary file.
// The include file takes the bounds pass over every tile's points, then the
// vertex, normal, uv and face blocks of all 64 tiles; the notebook writes the
// quads of the fundamental piece only.
// Baselines, measured in the same run: plain loops that format the same
// numbers (tile points and normals taken beforehand) with std::to_chars in
// the same layout and hand the file 64 KiB blocks, as the program's writer
// does. Goal: within 1.5 times the plain loop.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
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
#include "shell/SharedArrays.h"
#include "shell/Startup.h"

namespace {

using bench::MakeTiledGrid;
using bench::Numbers;
using bench::TakeNumbers;

std::string gPath;  // the temporary file every writer writes
constexpr std::size_t kBlock = 1 << 16;

Numbers gGrid;



// A string buffer handed to the file whenever it holds a block.
class BlockOut {
 public:
  std::string s;
  explicit BlockOut(std::ofstream& out) : out_(out) { s.reserve(kBlock + 512); }
  void Line() {
    s.push_back('\n');
    if (s.size() >= kBlock) Flush();
  }
  void Flush() {
    out_.write(s.data(), static_cast<std::streamsize>(s.size()));
    s.clear();
  }
  void Real(double x, int decimals) {
    char tmp[64];
    auto r = std::to_chars(tmp, tmp + sizeof tmp, x, std::chars_format::fixed, decimals);
    s.append(tmp, r.ptr);
  }
  void Int(long long k) {
    char tmp[24];
    auto r = std::to_chars(tmp, tmp + sizeof tmp, k);
    s.append(tmp, r.ptr);
  }
  void Pov(double a, double b, double c) {
    s.push_back('<');
    Real(a, 5);
    s.push_back(',');
    Real(b, 5);
    s.push_back(',');
    Real(c, 5);
    s.push_back('>');
  }

 private:
  std::ofstream& out_;
};

// The plain loop of the include file: bounds over the points taken
// beforehand, then the four blocks in the program's layout.
bool PlainPov(const Numbers& n) {
  std::ofstream out(gPath, std::ios::binary | std::ios::trunc);
  BlockOut b(out);
  double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
  for (const vector& p : n.points) {
    lo[0] = std::min(lo[0], p.X), hi[0] = std::max(hi[0], p.X);
    lo[1] = std::min(lo[1], p.Y), hi[1] = std::max(hi[1], p.Y);
    lo[2] = std::min(lo[2], p.Z), hi[2] = std::max(hi[2], p.Z);
  }
  b.s.append("/*\nBounds: ");
  b.Pov(lo[0], lo[1], lo[2]);
  b.s.append(" to ");
  b.Pov(hi[0], hi[1], hi[2]);
  b.s.append("\n*/\n");
  const long long per = static_cast<long long>(n.U) * n.V;
  auto tile = [&](int t) {
    b.s.append("//  Begin Tile number ");
    b.Int(t);
    b.Line();
  };
  auto sep = [&](bool last) {
    if (!last) b.s.push_back(',');
    b.Line();
  };
  auto vectors = [&](const char* head, const std::vector<vector>& v) {
    b.s.append(head);
    b.Int(n.N * per);
    b.Line();
    std::size_t k = 0;
    for (int t = 1; t <= n.N; ++t) {
      tile(t);
      for (long long m = 1; m <= per; ++m, ++k) {
        b.Pov(v[k].X, v[k].Y, v[k].Z);
        sep(m == per);
      }
    }
    b.s.append("}\n");
  };
  vectors("vertex_vectors {\n", n.points);
  vectors("normal_vectors {\n", n.normals);
  b.s.append("uv_vectors {\n");
  b.Int(n.N * per);
  b.Line();
  for (int t = 1; t <= n.N; ++t) {
    tile(t);
    for (int i = 1; i <= n.U; ++i)
      for (int j = 1; j <= n.V; ++j) {
        b.s.push_back('<');
        b.Real((i - 1) * n.du, 5);
        b.s.push_back(',');
        b.Real((j - 1) * n.dv, 5);
        b.s.push_back('>');
        sep(i == n.U && j == n.V);
      }
  }
  b.s.append("}\nface_indices {\n");
  const long long quads = static_cast<long long>(n.U - 1) * (n.V - 1);
  b.Int(2 * n.N * quads);
  b.Line();
  for (int t = 1; t <= n.N; ++t) {
    tile(t);
    const long long o = (t - 1) * per;
    for (int i = 1; i < n.U; ++i)
      for (int j = 1; j < n.V; ++j) {
        const long long a = o + static_cast<long long>(i - 1) * n.V + j - 1, c = o + static_cast<long long>(i) * n.V + j;
        b.s.push_back('<');
        b.Int(a);
        b.s.push_back(',');
        b.Int(a + 1);
        b.s.push_back(',');
        b.Int(c);
        b.s.append(">,<");
        b.Int(c);
        b.s.push_back(',');
        b.Int(c - 1);
        b.s.push_back(',');
        b.Int(a);
        b.s.push_back('>');
        sep(i == n.U - 1 && j == n.V - 1);
      }
  }
  b.s.append("}\n}\n");
  b.Flush();
  return out.good();
}

// The plain loop of the notebook: the quads of the fundamental piece, four
// decimals, corners taken from the points of tile 1.
bool PlainNotebook(const Numbers& n) {
  std::ofstream out(gPath, std::ios::binary | std::ios::trunc);
  BlockOut b(out);
  auto corner = [&](int i, int j) {
    const vector& p = n.points[static_cast<std::size_t>(i - 1) * n.V + (j - 1)];
    b.s.push_back('{');
    b.Real(p.X, 4);
    b.s.push_back(',');
    b.Real(p.Y, 4);
    b.s.push_back(',');
    b.Real(p.Z, 4);
    b.s.push_back('}');
  };
  b.s.append("Notebook[{Cell[\"\\< gra =Graphics3D[{");
  b.Line();
  for (int i = 1; i < n.U; ++i)
    for (int j = 1; j < n.V; ++j) {
      b.s.append("Polygon[{");
      corner(i, j);
      b.s.push_back(',');
      corner(i + 1, j);
      b.s.push_back(',');
      corner(i + 1, j + 1);
      b.s.push_back(',');
      corner(i, j + 1);
      b.s.append("}]");
      if (i < n.U - 1 || j < n.V - 1) {
        b.s.push_back(',');
        b.Line();
      }
    }
  b.s.append("}]\\>\"]}]");
  b.Flush();
  return out.good();
}

bool ProgramPov() {
  std::ofstream out(gPath, std::ios::binary | std::ios::trunc);
  return SaveSurfaceDataAsPOVRayIncFile(out) && out.good();
}

bool ProgramNotebook() {
  std::ofstream out(gPath, std::ios::binary | std::ios::trunc);
  return SaveSurfaceDataAsMathematicaNotebook(out) && out.good();
}

void BM_PovIncTiledGrid(benchmark::State& state) {
  MakeTiledGrid();
  for (auto _ : state)
    if (!ProgramPov()) state.SkipWithError("export failed");
}
void BM_PlainPovTiledGrid(benchmark::State& state) {
  for (auto _ : state)
    if (!PlainPov(gGrid)) state.SkipWithError("write failed");
}
void BM_NotebookGrid(benchmark::State& state) {
  MakeTiledGrid();
  for (auto _ : state)
    if (!ProgramNotebook()) state.SkipWithError("export failed");
}
void BM_PlainNotebookGrid(benchmark::State& state) {
  for (auto _ : state)
    if (!PlainNotebook(gGrid)) state.SkipWithError("write failed");
}

std::uintmax_t Size(bool (*write)()) {
  write();
  return std::filesystem::file_size(gPath);
}
std::uintmax_t Size(bool (*write)(const Numbers&)) {
  write(gGrid);
  return std::filesystem::file_size(gPath);
}

}  // namespace

BENCHMARK(BM_PovIncTiledGrid)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainPovTiledGrid)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NotebookGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainNotebookGrid)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (!bench::PrepareExportBench("/tmp/orlanvis-export-bench-XXXXXX", gPath)) return 1;
  MakeTiledGrid();
  gGrid = TakeNumbers();

  // The program's files and the plain loops' files are of nearly the same
  // size (the program's carry their header lines besides).
  std::printf("include file: program %ju bytes, plain loop %ju bytes\n", Size(ProgramPov), Size(PlainPov));
  std::printf("notebook: program %ju bytes, plain loop %ju bytes\n", Size(ProgramNotebook), Size(PlainNotebook));

  benchmark::Initialize(&argc, argv);
  bench::TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::PrintRatio(reporter, "POV-Ray .inc file, 241 x 241 grid, 64 tiles", "ms", "BM_PovIncTiledGrid/iterations:3",
                    "BM_PlainPovTiledGrid/iterations:3", "plain std::to_chars loop", "within 1.5x");
  bench::PrintRatio(reporter, "Mathematica notebook, 241 x 241 grid", "ms", "BM_NotebookGrid", "BM_PlainNotebookGrid",
                    "plain std::to_chars loop", "within 1.5x");
  benchmark::Shutdown();
  std::remove(gPath.c_str());
  return 0;
}
