// The anaglyph torus drawn into a 1024 x 768 off-screen pixmap, both eyes
// superimposed: painted (the default 37 x 97 grid, 3,456 patches per eye
// filled in addMax on black, each with its grid lines) and as a wireframe
// (the 241 x 241 grid at resolution factor 1, every grid curve per eye in
// adMin on white). Each is timed with the exact per-channel maximum and
// minimum through X Render and, as the baseline in the same run, with the
// bitwise OR and AND the port draws where the server has no Render. Each
// iteration waits for the X server, so the figures include the drawing. The
// ratios are printed after the table.
#include "BenchScene.h"
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/LightSources.h"
#include "render/PaintedPatches.h"
#include "render/PainterSort.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "render/SurfaceGrid.h"
#include "render/TileOrbits.h"
#include "render/Wireframe.h"
#include "shell/SharedArrays.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr double kGoalRatio = 1.2;

struct Scene : bench::TorusScene {
  Scene() : TorusScene(kWidth, kHeight, true) {
    NumberOfTiles = 1;
    WantsColorView = true;
    SurfaceColorationOption = Option1;
    WantsGridLines = true;
    DotSize = 1;
    UseOrientation = false;
    WantsContourSegments = false;
    VisibleAxes = false;
    WantsAnaglyphStereo = true;
    WantsCrossEyedStereo = WantsParallelViewStereo = false;
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void Clear(const RGBColor& colour) {
  XGPort->XSetPenMode(patCopy);
  XGPort->XSetForeColor(colour);
  XGPort->XPaintRect(Rect{0, 0, kHeight, kWidth});
}

// The grid of the given size computed once, the view's eye points set.
void PrepareGrid(int ures, int vres, int resolutionFactor) {
  Scene& s = TheScene();
  XGPort = &s.Port;
  UResolution = ures;
  VResolution = vres;
  ResolutionFactor = resolutionFactor;
  TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  MySurfaceIsValid = false;
  CreateMySurfaceArray();
  GetDirectionsOfLightSourcesInSpace();
  SetLightSourceHalfwayVectors(ViewDirection);
  SetLeftAndRightEyeViewPoints();
}

// The painter's loop over the sorted patches, both eyes per patch, on black.
void Painted() {
  DisplayStyle = PatchStyle;
  TheBackground = BlackBackground;
  Clear(MyBlack);
  KeyArrayPtr key = nullptr;
  HeightArrayPtr height = nullptr;
  HeightSort(key, height, UResolution, VResolution);
  for (std::int32_t n = 1; n <= NumberOfAllObjectsToSort; ++n) {
    std::int32_t t, i, j;
    DecodePatchKey(key[n], VResolution, t, i, j);
    DrawPaintedPatch(GetOrbitPoint(t, i, j), GetOrbitPoint(t, i + 1, j), GetOrbitPoint(t, i + 1, j + 1),
                     GetOrbitPoint(t, i, j + 1), static_cast<std::int16_t>(i), static_cast<std::int16_t>(j),
                     static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(VResolution), false);
  }
  ReleaseKeyAndHeightArrays(key, height);
  XGPort->XFlushPendingDrawing();
  bench::Sync();
}

// Every grid curve, each eye's in its own pen, on white.
void Wireframe() {
  DisplayStyle = WireframeStyle;
  TheBackground = WhiteBackground;
  Clear(MyWhite);
  DrawWireframeSurface();
  XGPort->XSetPenMode(patCopy);
  XGPort->XFlushPendingDrawing();
  bench::Sync();
}

template <typename Draw>
void Run(benchmark::State& state, const std::string& name, Draw draw) {
  const bool exact = state.range(0) != 0;
  SetSuperimposingThroughRender(exact);
  bench::Timed(state, name + (exact ? "/exact" : "/bitwise"), draw);
  SetSuperimposingThroughRender(true);
}

void BM_PaintedTorus(benchmark::State& state) {
  PrepareGrid(37, 97, 3);
  Run(state, "painted", Painted);
}
void BM_WireframeTorus(benchmark::State& state) {
  PrepareGrid(241, 241, 1);
  Run(state, "wireframe", Wireframe);
}
// Arg 1: max/min through X Render; arg 0: OR/AND.
BENCHMARK(BM_PaintedTorus)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WireframeTorus)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::RunOnDisplay(argc, argv, "bench_AnaglyphTorus")) return 1;
  if (!TheScene().Port.XSuperimposesThroughRender())
    std::printf("the X server offers no Render blend operations: both rows draw with OR and AND\n");
  for (const char* which : {"painted", "wireframe"}) {
    const double e = bench::Times()[std::string(which) + "/exact"], b = bench::Times()[std::string(which) + "/bitwise"];
    if (e > 0 && b > 0)
      std::printf("anaglyph torus, %s: exact max/min %.2f ms, OR/AND %.2f ms, ratio %.2f (goal <= %.1f)\n", which,
                  e * 1e3, b * 1e3, e / b, kGoalRatio);
  }
  return 0;
}
