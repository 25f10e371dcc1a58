// Elliptic-function conformal map: building and drawing the J_D image tiles
// (four 37 x 37 grids with their inverted copies) into a 1024 x 768
// off-screen pixmap the first time (integration along the grid) and again
// from the stored grids. The baseline does the same work in plain C++: the
// same EFcn_PropogateValueAndVelocity calls into plain arrays, then the pane
// cleared and the same grid lines drawn (every third line of each family, of
// each tile and of its inverted copy, each line in its own colour, broken
// where the program breaks it, with the program's 1 x 1 pen) in one raw
// gdk_draw_segments per line. The first build must draw its tiles too, so
// the propagation alone (printed for where the time goes) does less than the
// program must. The half-second pauses between tiles are skipped as during
// an animation. Goals: first build under 200 ms and within 1.5x of the
// baseline; stored redraw under 16 ms.
#include "BenchScene.h"
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "complexplane/ConformalGridState.h"
#include "complexplane/EllipticConformalMaps.h"
#include "math/Complex.h"
#include "math/EllipticODE.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Colors.h"
#include "render/SurfaceGrid.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

struct Scene : bench::OffscreenScene {
  Scene() : OffscreenScene(kWidth, kHeight) {
    SetMemoryForConformalComplexGrids();
    CreateMyColors();
    TheCategory = ConformalMapCategory;
    TheConformalMap = EllipticFcnMap;
    The_EllipticFcn = J_D;
    DDD = complex{0, 0.7853981633974483};
    UMin = 0, UMax = 1, VMin = 0, VMax = 1;
    UResolution = VResolution = 37;
    StepSize = 0.01;
    III = complex{1, 0};
    ColorCodeGridLines = true;
    TheBackground = WhiteBackground;
    DotSize = 1;
    VisibleAxes = false;
    Graphic_Scale = 120;
    MinStep = 1.0 / Graphic_Scale;
    OX = kWidth / 2, OY = kHeight / 2;
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void Tiles(bool stored) {
  Scene& s = TheScene();
  XGPort = &s.Port;
  AnimationInProgress = true;  // no pauses between the tiles
  EllipticFcnGridsExist = stored;
  CreateEllipticFcnImageTiles();
  XGPort->XFlushPendingDrawing();
  bench::Sync();
  AnimationInProgress = false;
}

constexpr int kN = 37;
complex Images[4][kN][kN];

// The same propagation calls, into plain arrays.
void PlainPropagation() {
  EFcn_Initialize(Exponential(DDD));
  const int n = kN;
  for (int tile = 0; tile < 4; ++tile) {
    auto& image = Images[tile];
    const double s = tile < 2 ? 1.0 : -1.0;
    const complex p1 = (tile % 2 == 0 ? 1.0 : -1.0) * EFcn_Period1, p2 = EFcn_Period2;
    auto z = [&](int i, int j) { return (s * i / (n - 1.0)) * p1 + (s * j / (n - 1.0)) * p2; };
    complex w{0, 0}, dw = EFcn_InitialDerivative_D, fw, fdw, rowVelocity[37];
    rowVelocity[0] = dw;
    for (int i = 0; i + 1 < n; ++i) {
      EFcn_PropogateValueAndVelocity(z(i, 0), z(i + 1, 0), w, dw, fw, fdw, StepSize, J_D);
      image[i + 1][0] = w = fw;
      rowVelocity[i + 1] = dw = fdw;
    }
    for (int i = 0; i < n; ++i) {
      w = image[i][0], dw = rowVelocity[i];
      for (int j = 0; j + 1 < n; ++j) {
        EFcn_PropogateValueAndVelocity(z(i, j), z(i, j + 1), w, dw, fw, fdw, StepSize, J_D);
        image[i][j + 1] = w = fw;
        dw = fdw;
      }
    }
  }
  benchmark::DoNotOptimize(Images[3][36][36]);
}

// The pixel of plane point z, as the program rounds it.
GdkPoint Pixel(complex z) {
  return GdkPoint{static_cast<gint>(std::lround(Graphic_Scale * z.Re + OX)),
                  static_cast<gint>(std::lround(OY - Graphic_Scale * z.Im))};
}

// The pane cleared and the grid lines of the four tiles drawn: of each tile
// first its inverted copy (-1/z, a segment from each odd node shorter than
// 10), then the grid itself (segments shorter than 3).
void PlainDrawing() {
  GdkDrawable* dr = GDK_DRAWABLE(TheScene().Port.poPortRef);
  static GdkGC* gc = bench::LineContext(dr);  // the program's 1 x 1 pen
  const GdkColor white{0, 0xffff, 0xffff, 0xffff};
  gdk_gc_set_rgb_fg_color(gc, &white);
  gdk_draw_rectangle(dr, gc, TRUE, 0, 0, kWidth, kHeight);
  std::vector<GdkSegment> segments;
  auto colour = [](int k, bool u) {
    const auto c = static_cast<guint16>(2000 * k);
    return u ? GdkColor{0, c, 0, static_cast<guint16>(0xffff - c)} : GdkColor{0, 0, c, static_cast<guint16>(0xffff - c)};
  };
  auto draw = [&](const GdkColor& c) {
    gdk_gc_set_rgb_fg_color(gc, &c);
    if (!segments.empty()) gdk_draw_segments(dr, gc, segments.data(), static_cast<gint>(segments.size()));
    segments.clear();
  };
  auto inverse = [](complex z) {
    const double d = z.Re * z.Re + z.Im * z.Im;
    return d < 0.001 ? complex{-1000, 0} : complex{-z.Re / d, z.Im / d};
  };
  for (int tile = 0; tile < 4; ++tile) {
    const auto& g = Images[tile];
    for (int family = 0; family < 2; ++family)
      for (int a = 0; a < kN; a += 3) {
        auto node = [&](int b) { return inverse(family == 0 ? g[a][b] : g[b][a]); };
        complex previous = node(a == 0 ? 1 : 0);
        for (int b = (a == 0 ? 2 : 1); b < kN; ++b) {
          const complex p = node(b);
          if (b % 2 == 0 && std::hypot(p.Re - previous.Re, p.Im - previous.Im) < 10.0) {
            const GdkPoint from = Pixel(previous), to = Pixel(p);
            segments.push_back(GdkSegment{from.x, from.y, to.x, to.y});
          }
          previous = p;
        }
        draw(colour(a, family == 0));
      }
    for (int family = 0; family < 2; ++family)
      for (int a = 0; a < kN; a += 3) {
        auto node = [&](int b) { return family == 0 ? g[a][b] : g[b][a]; };
        complex previous = node(0);
        for (int b = 1; b < kN; ++b) {
          const complex z = node(b);
          if (std::hypot(z.Re - previous.Re, z.Im - previous.Im) < 3.0) {
            const GdkPoint from = Pixel(previous), to = Pixel(z);
            segments.push_back(GdkSegment{from.x, from.y, to.x, to.y});
          }
          previous = z;
        }
        draw(colour(a, family == 0));
      }
  }
  bench::Sync();
}

void BM_FirstBuild(benchmark::State& state) { bench::Timed(state, "program/first", [] { Tiles(false); }); }
void BM_StoredRedraw(benchmark::State& state) { bench::Timed(state, "program/stored", [] { Tiles(true); }); }
void BM_PlainLoop(benchmark::State& state) {
  TheScene();
  bench::Timed(state, "raw/first", [] {
    PlainPropagation();
    PlainDrawing();
  });
}
void BM_PlainPropagation(benchmark::State& state) {
  TheScene();
  bench::Timed(state, "raw/propagation", PlainPropagation);
}
BENCHMARK(BM_FirstBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoredRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPropagation)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::RunOnDisplay(argc, argv, "bench_EllipticGrids")) return 1;
  const double first = bench::Times()["program/first"], stored = bench::Times()["program/stored"],
               plain = bench::Times()["raw/first"], propagation = bench::Times()["raw/propagation"];
  if (first > 0 && plain > 0)
    std::printf("J_D image tiles built and drawn: program %.2f ms, plain propagation and raw drawing %.2f ms, "
                "ratio %.2f (goal <= 1.5, program < 200 ms); of the baseline the propagation alone %.2f ms\n",
                first * 1e3, plain * 1e3, first / plain, propagation * 1e3);
  if (stored > 0 && plain > 0)
    std::printf("J_D image tiles redrawn from the stored grids: %.2f ms (goal < 16 ms)\n", stored * 1e3);
  return 0;
}
