// One film-strip frame of the evolute decoration of the trefoil knot at
// 3072 samples into the buffers (background copy into the update buffer, the
// evolute segments 1 .. k and the copy to the window), beside the same two
// copies plus the same segments drawn by raw gdk_draw_segments from
// precomputed pixels. Delays are 0. Goal: within 2x of the baseline and the
// frame under 16 ms (60 frames a second). The same for one frame of the
// co-rotating body (the Frenet integration) at 3072 samples: the dotted
// ellipsoid three times, the frames, the rotated curve; its baseline draws
// the same polyline and as many dots by raw GDK calls.
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cmath>
#include <vector>

#include "BenchShell.h"
#include "TimesReporter.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsObject.h"
#include "render/Projection.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDecorations.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveFrames.h"
#include "spacecurves/SpaceCurveMenus.h"
#include "spacecurves/SpaceCurveServices.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"

namespace {

void Sync() { gdk_display_sync(gdk_display_get_default()); }

void SetUpTrefoil() {
  TheCategory = TheOriginalCategory = SpaceCurveCategory;
  SetSpaceCurveDefaults(TrefoilKnot, Str255("Trefoil Knot"));
  AnObjectExists = true;
  WantsTubeDisplay = WantsTangentDevelopableDisplay = false;
  DrawingMicrosecondDelay = 0;
  WantsSlowMotionRendering = false;
  TResolution = 3072;
  MyCurveIsValid = false;
  PrepareToDrawSpaceCurve();
}

void BM_EvoluteFilmFrame3072(benchmark::State &state) {
  SetUpTrefoil();
  ShowMovingSpaceCurveDecoration(EvoluteDeco, 1);
  for (auto _ : state) {
    ShowMovingSpaceCurveDecoration(EvoluteDeco, TResolution);
    XGPort->XFlushPendingDrawing();
    Sync();
  }
}
BENCHMARK(BM_EvoluteFilmFrame3072)->Unit(benchmark::kMillisecond);

void BM_RawCopiesAndSegments3072(benchmark::State &state) {
  SetUpTrefoil();
  std::vector<GdkSegment> segments;
  for (std::int32_t k = 1; k <= TResolution; ++k) {
    vector E1, E2;
    if (!EvoluteSegmentAt(k, E1, E2)) continue;
    const Point2D a = ImagePlaneCoordOf(E1), b = ImagePlaneCoordOf(E2);
    segments.push_back(GdkSegment{static_cast<gint>(std::lround(OX + Graphic_Scale * a.X)),
                                  static_cast<gint>(std::lround(OY - Graphic_Scale * a.Y)),
                                  static_cast<gint>(std::lround(OX + Graphic_Scale * b.X)),
                                  static_cast<gint>(std::lround(OY - Graphic_Scale * b.Y))});
  }
  if (!UpdateGWorldExists || UpdateGW == nullptr) {
    state.SkipWithError("no update buffer");
    return;
  }
  for (auto _ : state) {
    CopyFirstOffscreenWorldToUpdateBits();
    gdk_draw_segments(UpdateGW->foPixmap, UpdateGW->poGContext, segments.data(), static_cast<int>(segments.size()));
    CopyUpdateBitsToScreen();
    Sync();
  }
}
BENCHMARK(BM_RawCopiesAndSegments3072)->Unit(benchmark::kMillisecond);

// The Frenet integration of the trefoil as its Action item prepares it, with
// the rotating frame precomputed by the first frame.
void SetUpCorotatingBody() {
  SetUpTrefoil();
  GG = 500;
  FrameType = 20;
  MyCurveIsValid = false;
  PrepareToDrawSpaceCurve();
  TheSavedSpaceCurve = TheSpaceCurve;
  TheSpaceCurveDeco = 13;
  CreateAndStoreDottedSphere(MyRound(GG));
  AdaptScalesToSpecialCases();
  CreateCurvatureArrayInParallelFrame();
  ShowMovingSpaceCurveDecoration(13, 1);
}

void BM_CorotatingBodyFrame3072(benchmark::State &state) {
  SetUpCorotatingBody();
  for (auto _ : state) {
    ShowMovingSpaceCurveDecoration(13, TResolution / 2);
    XGPort->XFlushPendingDrawing();
    Sync();
  }
  TheSpaceCurveDeco = 0;
}
BENCHMARK(BM_CorotatingBodyFrame3072)->Unit(benchmark::kMillisecond);

GdkPoint PixelOf(const vector &p) {
  const Point2D q = ImagePlaneCoordOf(p);
  return GdkPoint{static_cast<gint>(std::lround(OX + Graphic_Scale * q.X)),
                  static_cast<gint>(std::lround(OY - Graphic_Scale * q.Y))};
}

void BM_RawCopiesPolylineAndDots3072(benchmark::State &state) {
  SetUpCorotatingBody();
  std::vector<GdkPoint> line, dots;
  for (std::int32_t i = 1; i <= TResolution; ++i) line.push_back(PixelOf((*MovingSpaceCurve)[i]));
  // As many dots as the three ellipsoids, on a sphere of the frame's size.
  const std::int32_t g = 3 * MyRound(GG);
  for (std::int32_t j = 0; j < g; ++j) {
    const double z = -1 + 2.0 * (j + 0.5) / g, r = std::sqrt(1 - z * z), phi = 2.39996 * j;
    dots.push_back(PixelOf(vector{FrameSize * r * std::cos(phi), FrameSize * r * std::sin(phi), FrameSize * z}));
  }
  TheSpaceCurveDeco = 0;
  if (!UpdateGWorldExists || UpdateGW == nullptr) {
    state.SkipWithError("no update buffer");
    return;
  }
  for (auto _ : state) {
    CopyFirstOffscreenWorldToUpdateBits();
    gdk_draw_points(UpdateGW->foPixmap, UpdateGW->poGContext, dots.data(), static_cast<int>(dots.size()));
    gdk_draw_lines(UpdateGW->foPixmap, UpdateGW->poGContext, line.data(), static_cast<int>(line.size()));
    CopyUpdateBitsToScreen();
    Sync();
  }
}
BENCHMARK(BM_RawCopiesPolylineAndDots3072)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  if (!bench::StartProgramOnDisplay(argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  bench::TimesReporter rep;
  benchmark::RunSpecifiedBenchmarks(&rep);
  bench::PrintRatio(rep, "evolute film frame at 3072 samples", "ms", "BM_EvoluteFilmFrame3072",
                    "BM_RawCopiesAndSegments3072", "two copies and raw gdk_draw_segments", "within 2x, under 16 ms");
  bench::PrintRatio(rep, "co-rotating body frame at 3072 samples", "ms", "BM_CorotatingBodyFrame3072",
                    "BM_RawCopiesPolylineAndDots3072", "two copies, raw polyline and dots", "within 2x, under 16 ms");
  benchmark::Shutdown();
  return 0;
}
