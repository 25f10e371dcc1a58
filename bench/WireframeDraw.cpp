// A 241 x 241 torus grid drawn as a wireframe into a 1024 x 768 off-screen
// pixmap, as the view-move redraw does it: DrawWireframeSurface with every
// grid line (resolution factor 1: 241 + 241 curves of 241 nodes) and with the
// factor 12 the program chooses for that grid (21 + 21 curves). The grid is
// computed once beforehand; the program's path tests each segment against the
// clip plane (and box), projects the nodes and draws through the graph port.
// The baseline projects the same nodes in a plain loop into raw polylines
// sent with gdk_draw_lines. Each iteration waits for the X server. Figures,
// ratios and goals after the table.
#include "BenchScene.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/Projection.h"
#include "render/SurfaceGrid.h"
#include "render/Wireframe.h"
#include "shell/SharedArrays.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768, kNodes = 241;
constexpr double kGoalRatio = 2.0, kGoalMs = 30.0;

struct Scene : bench::TorusScene {
  Scene() : TorusScene(kWidth, kHeight, false) {
    UResolution = VResolution = kNodes;
    NumberOfTiles = 1;
    DotSize = 1;
    VisibleAxes = false;
    TheSurfaceType = TheOriginalSurfaceType = ParametricType;
    MySurfaceIsValid = false;
    CreateMySurfaceArray();
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void Clear(GdkDrawable* d, GdkGC* gc) {
  const GdkColor white{0, 65535, 65535, 65535};
  gdk_gc_set_rgb_fg_color(gc, &white);
  gdk_draw_rectangle(d, gc, TRUE, 0, 0, kWidth, kHeight);
}

void ProgramWireframe(std::int32_t rf) {
  Scene& s = TheScene();
  XGPort = &s.Port;
  ResolutionFactor = rf;
  XGPort->XSetForeColor(MyWhite);
  XGPort->XPaintRect(Rect{0, 0, kHeight, kWidth});
  XGPort->XSetForeColor(MyBlack);
  DrawWireframeSurface();
  XGPort->XFlushPendingDrawing();
  bench::Sync();
}

// The same curves as DrawWireframeSurface draws for the factor: constant u
// at 1, 1 + rf, ... and the closing one, then constant v alike.
std::vector<std::int32_t> CurveIndices(std::int32_t rf) {
  std::vector<std::int32_t> k;
  for (std::int32_t i = 1; i <= kNodes; i += rf) k.push_back(i);
  if (k.back() < kNodes) k.push_back(kNodes);
  return k;
}

void RawWireframe(std::int32_t rf) {
  Scene& s = TheScene();
  GdkDrawable* d = reinterpret_cast<GdkDrawable*>(s.Port.foPixmap);
  static GdkGC* gc = bench::LineContext(d);
  Clear(d, gc);
  const GdkColor black{0, 0, 0, 0};
  gdk_gc_set_rgb_fg_color(gc, &black);
  const vector E = ViewPoint, V = ViewDirection, X = ImagePlaneXDirection, Y = ImagePlaneYDirection,
               C = ImagePlaneCenter;
  const double F = FocalLength * FocalLengthMultiplier, S = Graphic_Scale;
  auto project = [&](const vector& p) {
    const double rx = p.X - E.X, ry = p.Y - E.Y, rz = p.Z - E.Z;
    const double f = F / (rx * V.X + ry * V.Y + rz * V.Z);
    const double qx = E.X + f * rx - C.X, qy = E.Y + f * ry - C.Y, qz = E.Z + f * rz - C.Z;
    const double x = qx * X.X + qy * X.Y + qz * X.Z, y = qx * Y.X + qy * Y.Y + qz * Y.Z;
    return GdkPoint{static_cast<gint>(S * x + OX + 0.5), static_cast<gint>(OY - S * y + 0.5)};
  };
  static std::vector<GdkPoint> line(kNodes);
  const std::vector<std::int32_t> curves = CurveIndices(rf);
  for (std::int32_t i : curves) {
    for (std::int32_t k = 1; k <= kNodes; ++k)
      line[k - 1] = project((*MySurface)(static_cast<std::int16_t>(i), static_cast<std::int16_t>(k)));
    gdk_draw_lines(d, gc, line.data(), kNodes);
  }
  for (std::int32_t j : curves) {
    for (std::int32_t k = 1; k <= kNodes; ++k)
      line[k - 1] = project((*MySurface)(static_cast<std::int16_t>(k), static_cast<std::int16_t>(j)));
    gdk_draw_lines(d, gc, line.data(), kNodes);
  }
  bench::Sync();
}

void BM_ProgramWireframe(benchmark::State& state) {
  TheScene();
  const auto rf = static_cast<std::int32_t>(state.range(0));
  bench::Timed(state, "program/" + std::to_string(rf), [rf] { ProgramWireframe(rf); });
}
void BM_RawPolylines(benchmark::State& state) {
  TheScene();
  const auto rf = static_cast<std::int32_t>(state.range(0));
  bench::Timed(state, "raw/" + std::to_string(rf), [rf] { RawWireframe(rf); });
}
BENCHMARK(BM_ProgramWireframe)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPolylines)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::RunOnDisplay(argc, argv, "bench_WireframeDraw")) return 1;
  for (const char* rf : {"1", "12"}) {
    const double p = bench::Times()[std::string("program/") + rf], r = bench::Times()[std::string("raw/") + rf];
    if (p > 0 && r > 0)
      std::printf(
          "241 x 241 wireframe, resolution factor %s: program %.2f ms, raw projected polylines %.2f ms, ratio %.2f "
          "(goals: ratio <= %.1f, program < %.0f ms)\n",
          rf, p * 1e3, r * 1e3, p / r, kGoalRatio, kGoalMs);
  }
  return 0;
}
