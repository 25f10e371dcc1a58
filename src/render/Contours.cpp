// Contours and self-intersections.
#include "render/Contours.h"

#include <cmath>

#include "math/MyGlobals.h"
#include "render/BoxClipping.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "render/SurfaceGrid.h"
#include "render/SurfaceNormals.h"
#include "shell/CategoryPredicates.h"
#include "shell/SharedArrays.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

constexpr std::int32_t kSegmentCapacity = 49152;

double Dot(const vector& a, const vector& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

// The unit vector from node (i, j) towards the eye.
vector LocalViewDirection(std::int16_t i, std::int16_t j) {
  const vector p = MySurfaceFunction(i, j);
  vector d{ViewPoint.X - p.X, ViewPoint.Y - p.Y, ViewPoint.Z - p.Z};
  const double r = std::sqrt(Dot(d, d));
  if (r > 0.0) d = vector{d.X / r, d.Y / r, d.Z / r};
  return d;
}

int Sgn(double x) { return x > 0.0 ? 1 : (x < 0.0 ? -1 : 0); }

// Appends the contour segments of the current tile's grid behind entry count.
void AddContourSegmentsOfTile(std::int32_t& count) {
  auto& segments = *MyArrayOfSegments3D4S;
  auto& normals = *SurfaceNormalField;
  const bool orthographic = TheProjection == 2;
  auto value = [&](std::int16_t i, std::int16_t j) {
    return Dot(normals(i, j), orthographic ? ViewDirection : LocalViewDirection(i, j));
  };
  for (std::int16_t i = 1; i <= UResolution - 1; ++i)
    for (std::int16_t j = 1; j <= VResolution - 1; ++j) {
      const std::int16_t ni[4] = {i, static_cast<std::int16_t>(i + 1), static_cast<std::int16_t>(i + 1), i};
      const std::int16_t nj[4] = {j, j, static_cast<std::int16_t>(j + 1), static_cast<std::int16_t>(j + 1)};
      double d[4];
      for (int c = 0; c < 4; ++c) d[c] = value(ni[c], nj[c]);
      int crossings = 0;
      for (int e = 0; e < 4; ++e) {
        const int x = e, y = (e + 1) % 4;
        // AB and CD count a zero product, BC and DA only a strict change.
        const int s = Sgn(d[x] * d[y]);
        const bool crossed = (e % 2 == 0) ? s <= 0 : s < 0;
        if (!crossed) continue;
        const double ax = std::fabs(d[x]), ay = std::fabs(d[y]);
        const double sum = ax + ay;
        const vector X = MySurfaceFunction(ni[x], nj[x]), Y = MySurfaceFunction(ni[y], nj[y]);
        const vector p = sum > 0.0 ? vector{(ay * X.X + ax * Y.X) / sum, (ay * X.Y + ax * Y.Y) / sum,
                                            (ay * X.Z + ax * Y.Z) / sum}
                                   : X;
        ++crossings;
        if (crossings % 2 == 1) {
          if (count >= kSegmentCapacity) return;  // the list is full: stop adding
          ++count;
          segments[count].InitialPoint = p;
        } else {
          segments[count].FinalPoint = p;
        }
      }
      if (crossings % 2 == 1) --count;  // an open segment is dropped
    }
}

void ReallyDraw() {
  std::int16_t extra = 0;
  if (LeftArrowIsPressed()) extra += 1;
  if (RightArrowIsPressed()) extra += 2;
  const auto& segments = *MyArrayOfSegments3D4S;
  for (std::int32_t s = 1; s <= NumContSegments; ++s) {
    const vector& p = segments[s].InitialPoint;
    const vector& q = segments[s].FinalPoint;
    if (!InFrontOfClipPlane(p) || !InFrontOfClipPlane(q)) continue;
    if (BoxClippingIsWanted && !SegmentIsInClipBox(p, q)) continue;
    const auto pen = static_cast<std::int16_t>(DotSize + extra + (s <= NrSelfIntersect ? 1 : 0));
    XGPort->XSetPenSize(pen, pen);
    MoveToPoint3D(p);
    LineToPoint3D(q);
  }
}

}  // namespace

void MakeListOfContourSegmentsAndSelfIntersections(std::int32_t NumberSelfIntersect) {
  std::int32_t count = NumberSelfIntersect;
  if (MyArrayOfSegments3D4S == nullptr || SurfaceNormalField == nullptr) {
    NumContSegments = 0;
    return;
  }
  if (count > kSegmentCapacity) count = kSegmentCapacity;
  // The triply periodic minimal surfaces show symmetry lines instead of
  // contours; until those are built they add nothing.
  if (!TheMinimalSurfaceHas3Periods()) {
    const std::int16_t tiles = TheOriginalSurfaceType == WeierstrassType ? 1 : NumberOfTiles;
    for (std::int16_t t = 1; t <= tiles; ++t) {
      CurrentTile = t;
      GetSurfaceNormalField();
      AddContourSegmentsOfTile(count);
    }
  }
  NumContSegments = count;
}

void DrawContour() {
  MakeListOfContourSegmentsAndSelfIntersections(NrSelfIntersect);
  if (MyArrayOfSegments3D4S != nullptr) UsingStereoWhenAppropriate(ReallyDraw);
  NumContSegments = 0;
  XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize), static_cast<std::int16_t>(DotSize));
}
