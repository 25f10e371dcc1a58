// The Hilbert cube-fill space curve.
#include "complexplane/CubeFill.h"

#include <algorithm>

#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Axes.h"
#include "render/Drawing3D.h"
#include "render/Stereo.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"

namespace {

// Selecting the window and the on-screen world happens as a side effect, so drawing code calls
// this both to redirect output and to learn whether there is a port to draw into.
bool OnScreen() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  return XGPort != nullptr;
}

// Swapping two coordinates turns a segment parallel to X into one parallel to Y (SymXY) or to Z
// (SymXZ).
vector SymXY(const vector& v) { return vector{v.Y, v.X, v.Z}; }
vector SymXZ(const vector& v) { return vector{v.Z, v.Y, v.X}; }

// The remainder of round(CC) by 2 with the sign of round(CC).
std::int32_t CubeFillVariant() { return MyRound(CC); }

}  // namespace

bool InitializeCubeFill() {
  if (!CreateCubeFill()) {
    if (OnScreen()) CopyScreenToUpdateBits();
    TellUser(Str255(kFractalMemoryMessage));
    return false;
  }
  FractalSpaceCurve& c = *CubeFill;
  // Points are stored from index 1, and TResolution becomes the number listed, so it needs no
  // separate setting in the cases below.
  const auto set = [&c](std::initializer_list<vector> points) {
    std::int32_t i = 0;
    for (const vector& p : points) c[++i] = p;
    TResolution = i;
  };
  // The variants 0 and 1, 2 and 3, 4 and 5 share a generator; their parity matters later, in the
  // choice of the joints that HilbertifyCubeFillCurve keeps.
  switch (CubeFillVariant()) {
    case 0:
    case 1:
      set({{-1, -1, -1},
           {-0.5, -0.5, -0.5},
           {-0.5, -0.5, 0.5},
           {-0.5, 0.5, 0.5},
           {-0.5, 0.5, -0.5},
           {0.5, 0.5, -0.5},
           {0.5, 0.5, 0.5},
           {0.5, -0.5, 0.5},
           {0.5, -0.5, -0.5},
           {1, -1, -1}});
      break;
    case 2:
    // AA = BB = 0.875 gives the polygon of variants 4 and 5.
    case 3: set({{-1, -1, -1}, {-AA, -BB, -BB}, {AA, -BB, -BB}, {1, -1, -1}}); break;
    case 4:
    case 5: set({{-1, -1, -1}, {-0.875, -0.875, -0.875}, {0.875, -0.875, -0.875}, {1, -1, -1}}); break;
    default:
      set({{-1, -1, -1},
           {-0.5, -0.5, -0.5},
           {-0.5, -0.5, 0.5 - AA},
           {0.5, -0.5, 0.5 - AA},
           {0.5, -0.5, -0.5},
           {1, -1, -1}});
      break;
  }
  return true;
}

vector ScaleRotTrans(std::int16_t K, const vector& V) {
  // The coordinates are first mapped from [-1, 1] to [0, 1], so each case only permutes, mirrors
  // and shifts them into one octant. The copies are chained: copy 0 takes the end (1, -1, -1) to
  // (-1, -1, 0), which is also where copy 1 takes the start (-1, -1, -1).
  const double x = (V.X + 1) / 2, y = (V.Y + 1) / 2, z = (V.Z + 1) / 2;
  switch (K) {
    case 0: return {z - 1, y - 1, x - 1};
    case 1: return {y - 1, x - 1, z};
    case 2: return {y - 1, x, z};
    case 3: return {x - 1, 1 - y, -z};
    case 4: return {x, 1 - y, -z};
    case 5: return {1 - y, 1 - x, z};
    case 6: return {1 - y, -x, z};
    default: return {1 - z, y - 1, -x};
  }
}

// These counts must stay equal to the lengths of the point lists in InitializeCubeFill.
std::int32_t CubeFillGeneratorLength() {
  switch (CubeFillVariant()) {
    case 0:
    case 1: return 10;
    case 2:
    case 3:
    case 4:
    case 5: return 4;
    default: return 6;
  }
}

std::int32_t HilbertifiedCubeFillLength(std::int32_t T) {
  const std::int32_t s = 2 - (CubeFillVariant() % 2);
  // One start point, seven copies without their last point and an eighth with it. T = 10 gives 1 +
  // 7 * 8 + 9 = 66 for s = 2 and 1 + 7 * 9 + 10 = 74 for s = 1. The sum is made in 64 bits because
  // T is range-checked only afterwards.
  const std::int64_t made = 1 + 7 * std::int64_t{std::max(0, T - s)} + std::max(0, T - s + 1);
  return T >= 1 && T <= MaxFractalCurveRes && made <= MaxFractalCurveRes ? static_cast<std::int32_t>(made) : 0;
}

void HilbertifyCubeFillCurve() {
  if (CubeFill == nullptr || HilbertifiedCubeFill == nullptr) return;
  const std::int32_t T = TResolution;
  // Even variants start each copy at point 2, which leaves out the joints between octants;
  // variants 1, 3 and 5 start at point 1 and keep them.
  const std::int32_t s = 2 - (CubeFillVariant() % 2);
  if (HilbertifiedCubeFillLength(T) == 0) return;
  FractalSpaceCurve& curve = *CubeFill;
  // The copies go into a second array because all eight read the unrefined curve.
  FractalSpaceCurve& work = *HilbertifiedCubeFill;
  work[1] = curve[1];
  std::int32_t n = 1;
  for (std::int16_t k = 0; k <= 7; ++k) {
    // The end of copies 0 to 6 coincides with the start of the next copy, so only copy 7
    // contributes its last point, (1, -1, -1).
    const std::int32_t last = k == 7 ? T : T - 1;
    for (std::int32_t i = s; i <= last; ++i) work[++n] = ScaleRotTrans(k, curve[i]);
  }
  TResolution = n;
  for (std::int32_t i = 2; i <= n; ++i) curve[i] = work[i];
}

bool MakeCubeFillStage(std::int16_t N) {
  if (!InitializeCubeFill()) return false;
  MyCurveIsValid = true;
  TheBackground = BlackBackground;
  // A refused generation leaves the curve unchanged, so further ones are refused too. For variant
  // 0 the counts run 10, 66, 514, 4098, 32770 and then stay there.
  for (std::int16_t k = 1; k <= N; ++k) HilbertifyCubeFillCurve();
  return true;
}

void DrawCubeFillGenerator(std::int16_t N) {
  if (!MakeCubeFillStage(N) || !OnScreen()) return;
  // The stage takes the black background: the pane is cleared and drawn in
  // its colours, whatever background the view had before (a white one
  // would show the curve on white while the view holds black).
  SetAppropriateForeAndBackColors(XGPort);
  DrawFractalSpaceCurve(N, CubeFill);
  if (OnScreen()) FlushGraphicsWindowBuffer();
}

void DrawFractalSpaceCurve(std::int16_t N, FractalSpaceCurvePtr AFractalSpaceCurve) {
  if (AFractalSpaceCurve == nullptr || !OnScreen()) return;
  ClearGraphicsScreen();
  UsingStereoWhenAppropriate([] { DrawCube(); });
  if (N == 1 || CubeFillVariant() % 2 > 0) DrawIterationSkeleton();
  DrawFractalCurve3D(AFractalSpaceCurve);
  CopyScreenToUpdateBits();
}

void DrawFractalCurve3D(FractalSpaceCurvePtr AFractalSpaceCurve) {
  if (AFractalSpaceCurve == nullptr || !OnScreen()) return;
  const FractalSpaceCurve& c = *AFractalSpaceCurve;
  const std::int32_t n = std::clamp<std::int32_t>(TResolution, 0, MaxFractalCurveRes);
  for (std::int32_t i = 2; i <= n; ++i) {
    UsingStereoWhenAppropriate([&c, i] {
      // The pen is placed anew for each segment, since the segment may be drawn once for each eye.
      MoveToPoint3D(c[i - 1]);
      LineToPoint3D(c[i]);
    });
  }
  if (VisibleAxes) DrawSpaceAxes();
}

void DrawCube() {
  // One pen path covers nine edges: the face X = -1, the edge to (1, -1, -1) and the face X = 1.
  // The loop below adds the other three edges parallel to X.
  static const vector path[] = {{-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}, {-1, -1, -1},
                                {1, -1, -1},  {1, 1, -1},  {1, 1, 1},  {1, -1, 1},  {1, -1, -1}};
  MoveToPoint3D(path[0]);
  for (std::size_t i = 1; i < std::size(path); ++i) LineToPoint3D(path[i]);
  for (const vector& p : {vector{-1, 1, -1}, vector{-1, 1, 1}, vector{-1, -1, 1}}) {
    MoveToPoint3D(p);
    LineToPoint3D(vector{1, p.Y, p.Z});
  }
}

void DrawIterationSkeleton() {
  if (!OnScreen()) return;
  TheBackground = BlackBackground;
  UsingStereoWhenAppropriate([] {
    // The (Y, Z) positions of lines parallel to X: the centre line and the midlines of four faces.
    // With the two coordinate swaps this makes 15 lines, 3 through the centre and 12 on the faces.
    static const double pairs[5][2] = {{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}};
    for (const auto& ab : pairs) {
      const vector P{-1, ab[0], ab[1]}, Q{1, ab[0], ab[1]};
      DrawDottedLine(P, Q);
      DrawDottedLine(SymXY(P), SymXY(Q));
      DrawDottedLine(SymXZ(P), SymXZ(Q));
    }
  });
}

void DrawDottedLine(const vector& P, const vector& Q) {
  for (std::int32_t i = 0; i <= 64; ++i) {
    const double t = i / 64.0;
    const vector d{P.X + t * (Q.X - P.X), P.Y + t * (Q.Y - P.Y), P.Z + t * (Q.Z - P.Z)};
    // A move and a line to the same point leave a single dot of the pen's size.
    MoveToPoint3D(d);
    LineToPoint3D(d);
  }
}
