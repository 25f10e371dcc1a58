// Elliptic-function conformal map: building and drawing the J_D image tiles
// (four 37 x 37 grids with their inverted copies) into a 1024 x 768
// off-screen pixmap the first time (integration along the grid) and again
// from the stored grids, beside a plain loop making the same
// EFcn_PropogateValueAndVelocity calls. The half-second pauses between tiles
// are skipped as during an animation. Goals: first build under 200 ms and
// within 1.5x of the plain loop; stored redraw under 16 ms.
#include "BenchScene.h"
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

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

// The same propagation calls, into a plain array.
void PlainLoop() {
  EFcn_Initialize(Exponential(DDD));
  static complex image[37][37];
  const int n = 37;
  for (int tile = 0; tile < 4; ++tile) {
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
  benchmark::DoNotOptimize(image[36][36]);
}

void BM_FirstBuild(benchmark::State& state) { bench::Timed(state, "program/first", [] { Tiles(false); }); }
void BM_StoredRedraw(benchmark::State& state) { bench::Timed(state, "program/stored", [] { Tiles(true); }); }
void BM_PlainLoop(benchmark::State& state) {
  TheScene();
  bench::Timed(state, "raw/first", PlainLoop);
}
BENCHMARK(BM_FirstBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoredRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::RunOnDisplay(argc, argv, "bench_EllipticGrids")) return 1;
  const double first = bench::Times()["program/first"], stored = bench::Times()["program/stored"],
               plain = bench::Times()["raw/first"];
  if (first > 0 && plain > 0)
    std::printf("J_D image tiles built and drawn: program %.2f ms, plain propagation loop %.2f ms, ratio %.2f "
                "(goal <= 1.5, program < 200 ms)\n",
                first * 1e3, plain * 1e3, first / plain);
  if (stored > 0 && plain > 0)
    std::printf("J_D image tiles redrawn from the stored grids: %.2f ms, plain propagation loop %.2f ms, ratio %.2f "
                "(goal < 16 ms)\n",
                stored * 1e3, plain * 1e3, stored / plain);
  return 0;
}
