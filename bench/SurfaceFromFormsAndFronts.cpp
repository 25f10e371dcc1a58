// The surface integrated from its fundamental forms on a 241 x 241 grid of
// the graph kind, drawn into off-screen buffer 1, beside a plain hand-written
// fourth-order Runge-Kutta of the same frame equations (the same coefficient
// matrices and substeps, no drawing): goal within 2x. One wave-front frame of
// a 241 x 241 torus (the front moves one step and is drawn as a wireframe
// into the update buffer, which goes to the window), slow motion off, beside
// a raw gdk_draw_drawable of the same size: goal 30 frames a second. Each
// iteration waits for the X server. Figures and ratios after the table.
#include "BenchShell.h"
#include "TimesReporter.h"
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <algorithm>
#include <cstdint>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/SurfaceGrid.h"
#include "render/SurfaceNormals.h"
#include "shell/GraphicsWindow.h"
#include "shell/ObjectDefaults.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "surfaces/FundamentalForms.h"
#include "surfaces/SurfaceFromFundamentalForms.h"
#include "surfaces/SurfaceWaveFronts.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr std::int32_t kNodes = 241;

void Sync() { gdk_display_sync(gdk_display_get_default()); }

void SetUpGraphKind() {
  TheCategory = TheOriginalCategory = SurfaceCategory;
  MyFundamentalForms->ItsType = GraphSurfaceType;
  UMin = 0.1, UMax = 0.9, VMin = -0.3, VMax = 0.5;
  UResolution = VResolution = kNodes;
  DrawingMicrosecondDelay = 0;
  WantsSlowMotionRendering = false;
}

void BM_SurfaceFromFormsGraph241(benchmark::State& state) {
  SetUpGraphKind();
  for (auto _ : state) {
    SetGWorldFirstOffscreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    benchmark::DoNotOptimize(CreateSurfaceArrayFromFundamentalForms());
    XGPort->XFlushPendingDrawing();
    Sync();
    SetGWorldOnScreenWorld();
  }
}
BENCHMARK(BM_SurfaceFromFormsGraph241)->Unit(benchmark::kMillisecond);

// X' = X Q(t) by the classical scheme, written out on plain 4 x 4 arrays.
struct M4 {
  double a[4][4] = {};
};
M4 Times(const M4& X, const Matrix4D& Q) {
  M4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += X.a[i][k] * Q(k, j);
      r.a[i][j] = s;
    }
  return r;
}
M4 Plus(const M4& X, double h, const M4& K) {
  M4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.a[i][j] = X.a[i][j] + h * K.a[i][j];
  return r;
}
template <typename Q>
void Step(M4& X, double t, double h, Q&& q) {
  const M4 k1 = Times(X, q(t));
  const M4 k2 = Times(Plus(X, h / 2, k1), q(t + h / 2));
  const M4 k3 = Times(Plus(X, h / 2, k2), q(t + h / 2));
  const M4 k4 = Times(Plus(X, h, k3), q(t + h));
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) X.a[i][j] += h / 6 * (k1.a[i][j] + 2 * k2.a[i][j] + 2 * k3.a[i][j] + k4.a[i][j]);
}
std::int32_t Substeps(const Matrix& P) { return std::min<std::int32_t>(5, MyRound(1 + SupMatrixNorm(P))); }

void BM_PlainRK4FrameEquations241(benchmark::State& state) {
  SetUpGraphKind();
  FundamentalForms& f = *MyFundamentalForms;
  const double us = (UMax - UMin) / (kNodes - 1), vs = (VMax - VMin) / (kNodes - 1);
  static M4 row[kNodes];
  double sink = 0;
  for (auto _ : state) {
    InitializeMyFundamentalForms();
    M4 X;
    const vector e[4] = {f.E0Initial, f.E1Initial, f.E2Initial, f.E3Initial};
    for (int k = 0; k < 4; ++k) X.a[1][k] = e[k].X, X.a[2][k] = e[k].Y, X.a[3][k] = e[k].Z;
    row[0] = X;
    double u = UMin;
    for (int i = 1; i < kNodes; ++i) {
      const std::int32_t n = Substeps(f.P1(u, VMin));
      for (std::int32_t s = 0; s < n; ++s, u += us / n)
        Step(X, u, us / n, [&](double t) { return f.Q1(t, VMin); });
      row[i] = X;
    }
    for (int i = 0; i < kNodes; ++i) {
      const double u0 = UMin + i * us;
      M4 Y = row[i];
      double v = VMin;
      for (int j = 1; j < kNodes; ++j) {
        const std::int32_t n = Substeps(f.P2(u0, v));
        for (std::int32_t s = 0; s < n; ++s, v += vs / n)
          Step(Y, v, vs / n, [&](double t) { return f.Q2(u0, t); });
        (*MySurface)(i + 1, j + 1) = vector{Y.a[1][0], Y.a[2][0], Y.a[3][0]};
      }
      sink += Y.a[3][0];
    }
  }
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_PlainRK4FrameEquations241)->Unit(benchmark::kMillisecond);

void SetUpTorus() {
  TheCategory = TheOriginalCategory = SurfaceCategory;
  SetDefaults2(Torus, Str255("Torus"));
  ResolutionFactor = 1;
  UResolution = VResolution = kNodes;
  DrawingMicrosecondDelay = 0;
  WantsSlowMotionRendering = false;
  VisibleAxes = false;
  RecreateMySurfaceArray();
  GetSurfaceNormalField();
}

void BM_SurfaceWaveFrontFrame241(benchmark::State& state) {
  SetUpTorus();
  std::int32_t k = 0;
  for (auto _ : state) {
    // Back and forth, so that the front stays near the torus.
    StepSize = (k / 10) % 2 == 0 ? -0.01 : 0.01;
    DrawParallelSurfaceAndFirstAndSecondFocalSurfacesToUpdate();
    XGPort->XFlushPendingDrawing();
    Sync();
    ++k;
  }
}
BENCHMARK(BM_SurfaceWaveFrontFrame241)->Unit(benchmark::kMillisecond);

void BM_RawCopyOfTheFrame(benchmark::State& state) {
  GdkDrawable* window = GDK_DRAWABLE(XGraphicsWindow->GetGraphPortRef());
  GdkGC* gc = gdk_gc_new(window);
  for (auto _ : state) {
    gdk_draw_drawable(window, gc, UpdateGW->foPixmap, 0, 0, 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
    Sync();
  }
  g_object_unref(gc);
}
BENCHMARK(BM_RawCopyOfTheFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter rep;
  benchmark::RunSpecifiedBenchmarks(&rep);
  bench::PrintRatio(rep, "surface from fundamental forms, 241 x 241, drawn", "ms", "BM_SurfaceFromFormsGraph241",
                    "BM_PlainRK4FrameEquations241", "plain RK4 of the same equations", "within 2x");
  bench::PrintRatio(rep, "wave-front frame of a 241 x 241 torus", "ms", "BM_SurfaceWaveFrontFrame241",
                    "BM_RawCopyOfTheFrame", "raw copy of the frame", "frame under 33 ms (30 frames a second)");
  benchmark::Shutdown();
  return 0;
}
