// Contours and self-intersections.
#include "render/Contours.h"

#include <cmath>

#include "math/MyGlobals.h"
#include "minimalsurfaces/WeierstrassTiles.h"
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
  // Its length without squaring: a viewpoint as far as its dialog takes
  // (1e200) would square to infinity and turn every direction to 0.
  const double r = std::hypot(d.X, d.Y, d.Z);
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
      bool numbers = true;
      for (int c = 0; c < 4; ++c) {
        d[c] = value(ni[c], nj[c]);
        numbers = numbers && std::isfinite(d[c]);
      }
      // A cell where the surface or its normal is not a number (a formula
      // run past what a double holds) has no contour: the product of such
      // values has no sign, and taking it as 0 would fill the list with
      // segments between points that are not there.
      if (!numbers) continue;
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

// The fixed symmetry lines of the triply periodic minimal surfaces: straight
// lines through points of the symmetry orbits of grid nodes, each stored as
// n pieces behind entry count.
class SymmetryLines {
 public:
  SymmetryLines(std::int32_t& count, int n) : count_(count), n_(n) {}

  // Point k of the orbit of node (i, j) in the current associate-family
  // member; false when the orbit has no point k.
  bool Point(std::int16_t i, std::int16_t j, std::int16_t k, vector& p) {
    GetComplexVectorOrbitInd(i, j, MyComplexVectorOrbit);
    if (k < 1 || k > MyComplexVectorOrbit.ItsLength) return ok_ = false;
    const ComplexVector& g = MyComplexVectorOrbit.ItsPoints[k];
    const double phi = AssociateFamilyParameter * 3.1415926535898 / 2.0, c = std::cos(phi), s = std::sin(phi);
    p = vector{c * g.X.Re + s * g.X.Im, c * g.Y.Re + s * g.Y.Im, c * g.Z.Re + s * g.Z.Im};
    return true;
  }
  vector P(std::int16_t k) {
    vector p{};
    Point(1, 1, k, p);
    return p;
  }
  // From a = p(I1, J1, K1) through b = p(I2, J2, K2) to 2b - a, which is
  // returned.
  vector MakeLineFromTo(std::int16_t I1, std::int16_t J1, std::int16_t K1, std::int16_t I2, std::int16_t J2,
                        std::int16_t K2) {
    vector a{}, b{};
    if (!Point(I1, J1, K1, a) || !Point(I2, J2, K2, b)) return a;
    const vector q{2.0 * b.X - a.X, 2.0 * b.Y - a.Y, 2.0 * b.Z - a.Z};
    Add(a, q);
    return q;
  }
  void JoinPoints(const vector& p, const vector& q) { Add(p, q); }
  // From p parallel to the line from q to r; returns the end p + (r - q).
  vector FromPointParallelTo(const vector& p, const vector& q, const vector& r) {
    const vector s{p.X + r.X - q.X, p.Y + r.Y - q.Y, p.Z + r.Z - q.Z};
    Add(p, s);
    return s;
  }
  // False once a needed orbit point was missing: the caller then keeps the
  // list as it was before the lines.
  bool Complete() const { return ok_; }

 private:
  void Add(const vector& from, const vector& to) {
    if (!ok_) return;
    auto& segments = *MyArrayOfSegments3D4S;
    auto at = [&](int m) {
      const double d = static_cast<double>(m) / n_;
      return vector{from.X + d * (to.X - from.X), from.Y + d * (to.Y - from.Y), from.Z + d * (to.Z - from.Z)};
    };
    for (int m = 0; m < n_; ++m) {
      if (count_ >= kSegmentCapacity) return;  // the list is full: stop adding
      ++count_;
      segments[count_].InitialPoint = at(m);
      segments[count_].FinalPoint = at(m + 1);
    }
  }
  std::int32_t& count_;
  int n_;
  bool ok_ = true;
};

void AddSymmetryLines(std::int32_t& count) {
  const std::int32_t start = count;
  const int n = TheSurface == Lidinoid ? 16 : 8;
  SymmetryLines L(count, n);
  if (TheSurface == Schwarz_PD_Family || TheSurface == Gyroid) {
    const vector A = L.MakeLineFromTo(1, 1, 1, 1, 1, 3);
    const vector B = L.MakeLineFromTo(1, 1, 1, 1, 1, 5);
    const vector C = L.MakeLineFromTo(1, 1, 1, 1, 1, 17);
    const vector D = L.P(1);
    vector E = L.FromPointParallelTo(A, D, B);
    E = L.FromPointParallelTo(B, D, A);
    E = L.FromPointParallelTo(E, D, C);
    L.FromPointParallelTo(A, D, C);
    E = L.FromPointParallelTo(C, D, A);
    E = L.FromPointParallelTo(E, D, B);
    L.FromPointParallelTo(B, D, C);
    E = L.FromPointParallelTo(C, D, B);
    L.FromPointParallelTo(E, D, A);
  } else if (TheSurface == Schwarz_H_Family) {
    const vector A = L.MakeLineFromTo(1, 1, 2, 1, 1, 1);
    const vector B = L.MakeLineFromTo(1, 1, 4, 1, 1, 3);
    const vector C = L.MakeLineFromTo(1, 1, 6, 1, 1, 5);
    L.JoinPoints(C, B);
    L.JoinPoints(C, A);
    const vector D = L.MakeLineFromTo(1, 1, 12, 1, 1, 11);
    L.JoinPoints(D, L.P(2));
    L.JoinPoints(D, L.P(4));
    L.JoinPoints(A, L.P(12));
    L.JoinPoints(B, L.P(12));
    L.JoinPoints(L.P(6), L.P(2));
    L.JoinPoints(L.P(6), L.P(4));
  } else if (TheSurface == Lidinoid) {
    const auto h = static_cast<std::int16_t>(UResolution / 2 + 1);
    const std::int16_t v = VResolution;
    const vector A = L.MakeLineFromTo(1, 1, 5, 1, 1, 4);
    L.MakeLineFromTo(1, 1, 3, h, v, 3);
    L.MakeLineFromTo(1, 1, 3, 1, 1, 2);
    L.MakeLineFromTo(1, 1, 5, h, 1, 5);
    L.MakeLineFromTo(1, 1, 1, h, v, 1);
    const vector C = L.MakeLineFromTo(1, 1, 1, 1, 1, 10);
    L.MakeLineFromTo(1, 1, 11, h, 1, 11);
    L.MakeLineFromTo(1, 1, 11, h, v, 11);
    const vector D = L.MakeLineFromTo(1, 1, 11, 1, 1, 8);
    L.MakeLineFromTo(1, 1, 3, h, v, 9);
    L.JoinPoints(C, D);
    L.JoinPoints(C, A);
  }
  if (!L.Complete()) count = start;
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
  // The triply periodic minimal surfaces show fixed symmetry lines instead of
  // contours.
  if (TheMinimalSurfaceHas3Periods()) {
    AddSymmetryLines(count);
  } else {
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
