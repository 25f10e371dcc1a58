// One film-strip frame of the evolute decoration of the trefoil knot at
// 3072 samples into the buffers (background copy into the update buffer, the
// evolute segments 1 .. k and the copy to the window), beside the same two
// copies plus the same segments drawn by raw gdk_draw_segments. A frame of
// the program works out the evolute's ends from the curve (its point,
// principal normal and curvature at each sample) as it draws them, so the
// baseline does that too, once per end, in a plain loop over the same curve
// functions, and projects the ends to pixels; pixels precomputed once would
// time the drawing alone. Before the timing, the frame's evolute is drawn
// segment by segment as well and the two pictures are compared: the count of
// differing pixels is printed. Delays are 0. Goal: within 2x of the baseline
// and the frame under 16 ms (60 frames a second). The same for one frame of the
// co-rotating body (the Frenet integration) at 3072 samples: the dotted
// ellipsoid three times, the frames, the rotated curve; its baseline draws
// the same polyline and as many dots by raw GDK calls.
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>

#include <cmath>
#include <cstdio>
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
#include "spacecurves/SpaceCurvePoints.h"
#include "spacecurves/SpaceCurveServices.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"

namespace {

void Sync() { gdk_display_sync(gdk_display_get_default()); }

GdkPoint PixelOf(const vector &p) {
  const Point2D q = ImagePlaneCoordOf(p);
  return GdkPoint{static_cast<gint>(std::lround(OX + Graphic_Scale * q.X)),
                  static_cast<gint>(std::lround(OY - Graphic_Scale * q.Y))};
}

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

// The first offscreen world's pixels (where a frame of the evolute, which
// keeps its trace, draws its segments).
std::vector<guint32> FirstWorldPixels() {
  XGPort->XFlushPendingDrawing();
  GdkDrawable *pixmap = GDK_DRAWABLE(OffscreenGW1->foPixmap);
  gint w = 0, h = 0;
  gdk_drawable_get_size(pixmap, &w, &h);
  GdkImage *image = gdk_drawable_get_image(pixmap, 0, 0, w, h);
  std::vector<guint32> pixels;
  if (image == nullptr) return pixels;
  for (gint y = 0; y < h; ++y)
    for (gint x = 0; x < w; ++x) pixels.push_back(gdk_image_get_pixel(image, x, y));
  g_object_unref(image);
  return pixels;
}

void ClearFirstWorld() {
  SetGWorldFirstOffscreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
}

// The last frame's evolute beside its segments drawn one by one (and the
// last osculating circle, which that frame shows as well), on a cleared first
// offscreen world: prints how many pixels differ.
void CompareEvoluteWithSegmentsOneByOne() {
  SetUpTrefoil();
  if (!OffscreenGW1_Exists || OffscreenGW1 == nullptr) return;
  ClearFirstWorld();
  for (std::int32_t K = 1; K <= TResolution; ++K) DrawEvoluteSegmentAt(K);
  DrawOsculatingCircleAtT(TResolution);  // the last frame shows its circle too
  const std::vector<guint32> oneByOne = FirstWorldPixels();
  ClearFirstWorld();
  const std::vector<guint32> cleared = FirstWorldPixels();
  ShowMovingSpaceCurveDecoration(EvoluteDeco, TResolution);
  const std::vector<guint32> frame = FirstWorldPixels();
  long differing = 0, drawn = 0;
  for (std::size_t i = 0; i < frame.size() && i < oneByOne.size(); ++i) {
    differing += frame[i] != oneByOne[i];
    drawn += oneByOne[i] != cleared[i];
  }
  std::printf("evolute frame beside its %d segments drawn one by one: %ld of %zu pixels differ (%ld pixels drawn)\n",
              static_cast<int>(TResolution), differing, frame.size(), drawn);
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
  if (!UpdateGWorldExists || UpdateGW == nullptr) {
    state.SkipWithError("no update buffer");
    return;
  }
  const std::int32_t n = TResolution;
  std::vector<GdkSegment> segments;
  segments.reserve(static_cast<std::size_t>(n));
  // The evolute's end at sample index j: the point plus the principal normal
  // over the curvature; none where the curvature is 0.
  auto end = [&](std::int32_t j, GdkPoint &pixel) {
    const double t = TMin + (TMax - TMin) * j / static_cast<double>(n);
    const vector N = SpaceCurvePrincipalNormal(t), P = XYZCoord(t), K = SpaceCurveCurvatureNormal(t);
    const double kappa = std::sqrt(K.X * K.X + K.Y * K.Y + K.Z * K.Z);
    if (!(kappa > 0)) return false;
    const vector E{P.X + N.X / kappa, P.Y + N.Y / kappa, P.Z + N.Z / kappa};
    if (!std::isfinite(E.X) || !std::isfinite(E.Y) || !std::isfinite(E.Z)) return false;
    pixel = PixelOf(E);
    return true;
  };
  for (auto _ : state) {
    CopyFirstOffscreenWorldToUpdateBits();
    segments.clear();
    GdkPoint a{}, b{};
    bool aOk = end(-1, a);
    for (std::int32_t k = 1; k <= n; ++k) {
      const bool bOk = end(k - 1, b);
      if (aOk && bOk) segments.push_back(GdkSegment{a.x, a.y, b.x, b.y});
      a = b;
      aOk = bOk;
    }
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
  CompareEvoluteWithSegmentsOneByOne();
  bench::TimesReporter rep;
  benchmark::RunSpecifiedBenchmarks(&rep);
  bench::PrintRatio(rep, "evolute film frame at 3072 samples", "ms", "BM_EvoluteFilmFrame3072",
                    "BM_RawCopiesAndSegments3072", "two copies and raw gdk_draw_segments", "within 2x, under 16 ms");
  bench::PrintRatio(rep, "co-rotating body frame at 3072 samples", "ms", "BM_CorotatingBodyFrame3072",
                    "BM_RawCopiesPolylineAndDots3072", "two copies, raw polyline and dots", "within 2x, under 16 ms");
  benchmark::Shutdown();
  return 0;
}
