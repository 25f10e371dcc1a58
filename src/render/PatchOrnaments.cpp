// Patch ornaments.
#include "render/PatchOrnaments.h"

#include <algorithm>
#include <cmath>

#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "math/Vectors.h"
#include "render/Drawing3D.h"
#include "render/SurfaceGrid.h"
#include "shell/DottedShapes.h"
#include "shell/SharedArrays.h"
#include "surfaces/Geodesics.h"
#include "surfaces/SurfaceDispatcher.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

constexpr double kPi = 3.1415926535898;
// The discriminant equals (k1 - k2) squared, so this bound treats curvatures less than 2^-10 apart
// as equal.
constexpr double kUmbilicDisc = 9.5367431640625e-7;  // 2^-20

// The zero of the linear interpolation from qa (value da) to qb (value db).
vector EdgeCrossing(const vector& qa, double da, const vector& qb, double db) {
  // The weights cross over: with da = 1 and db = -3, t is 0.75 and the result lies a quarter of
  // the way from qa to qb. The caller passes depths of strictly opposite sign, so the divisor is
  // not 0.
  const double t = db / (db - da);
  return LinearCombination(t, 1.0 - t, qa, qb);
}

void Stroke(const vector& from, const vector& to) {
  MoveToPoint3D(from);
  LineToPoint3D(to);
}

// The principal directions (c, s) of the shape operator (a11, a12, a22) in its
// frame and its principal curvatures; false for a nearly umbilic point.
struct Principal {
  // k1 belongs to the direction (c, s) and k2 to the perpendicular direction (-s, c).
  double c, s, k1, k2;
};
bool PrincipalFrame(const vector& a, Principal& p) {
  const double a11 = a.X, a12 = a.Y, a22 = a.Z;
  // A diagonal operator already has the frame's axes as principal directions; taking it here also
  // keeps a12 = 0 out of the division below.
  if (a12 == 0.0) {
    p = {1.0, 0.0, a11, a22};
    return true;
  }
  const double det = a11 * a22 - a12 * a12;
  const double tr = a11 + a22;
  const double disc = tr * tr - 4.0 * det;
  if (disc < kUmbilicDisc) return false;
  const double k = (tr + std::sqrt(disc)) / 2.0;
  // The eigenvector for k satisfies (a11 - k) c + a12 s = 0, which gives this slope s / c. For a11
  // = a22 = 2 and a12 = 1, disc is 4, k is 3, phi is 45 degrees and the other curvature is tr - k
  // = 1.
  const double phi = std::atan(-(a11 - k) / a12);
  p = {std::cos(phi), std::sin(phi), k, tr - k};
  return true;
}

}  // namespace

void DrawContourSegment(std::int16_t I, std::int16_t J) {
  if (!WantsContourSegments) return;
  // The cell needs the nodes I + 1 and J + 1, so the last node of either direction starts no cell.
  if (I >= UResolution || J >= VResolution) return;
  const VectorFieldAlongSurface& n = *SurfaceNormalField;
  const auto I1 = static_cast<std::int16_t>(I + 1);
  const auto J1 = static_cast<std::int16_t>(J + 1);
  const vector delta = ScalarTimesVector(0.01 * MM, n(I, J));
  const double d1 = DotProd(n(I, J), ViewDirection);
  const double d2 = DotProd(n(I1, J), ViewDirection);
  const double d3 = DotProd(n(I1, J1), ViewDirection);
  const double d4 = DotProd(n(I, J1), ViewDirection);
  if (d1 == 0.0 || d2 == 0.0 || d3 == 0.0 || d4 == 0.0) return;
  // The flags follow the edges round the cell: s1 from (I, J) to (I1, J), then s2, s3 and s4 back
  // to the start. Signs around a closed loop change an even number of times, so once none and all
  // four are ruled out exactly two flags are set.
  const bool s1 = d1 * d2 < 0, s2 = d2 * d3 < 0, s3 = d3 * d4 < 0, s4 = d4 * d1 < 0;
  const bool none = !s1 && !s2 && !s3 && !s4;
  if (none || (s1 && s2 && s3 && s4)) return;
  const vector q1 = MySurfaceFunction(I, J);
  const vector q2 = MySurfaceFunction(I1, J);
  const vector q3 = MySurfaceFunction(I1, J1);
  const vector q4 = MySurfaceFunction(I, J1);
  // a searches the edges from s1 upwards and b from s4 downwards, so they find the two different
  // crossed edges: with s2 and s4 set, a lies on the second edge and b on the fourth.
  const vector a = s1 ? EdgeCrossing(q1, d1, q2, d2) : s2 ? EdgeCrossing(q2, d2, q3, d3) : EdgeCrossing(q3, d3, q4, d4);
  const vector b = s4 ? EdgeCrossing(q4, d4, q1, d1) : s3 ? EdgeCrossing(q3, d3, q4, d4) : EdgeCrossing(q2, d2, q3, d3);
  Stroke(VectorSumFcn(a, delta), VectorSumFcn(b, delta));
}

void DrawPrincipalCurvatureFields(std::int16_t I, std::int16_t J) {
  if (!WantsPrincipalCurvatureFields) return;
  const Surface& grid = *MySurface;
  const vector P = grid(I, J);
  // At the last row or column the far corner is clamped to the grid. At the very last node Q
  // equals P, so h is 0 and the strokes have no length.
  const vector Q = grid(std::min<std::int32_t>(UResolution, I + 1), std::min<std::int32_t>(VResolution, J + 1));
  const vector M = ScalarTimesVector(0.5, VectorSumFcn(P, Q));
  // A stroke runs h to either side of the midpoint M, so its full length is half the cell's
  // diagonal when the frame vectors have unit length.
  const double h = Distance3D(P, Q) / 4.0;
  const vector n = (*SurfaceNormalFieldM)(I, J);
  const vector e1 = (*FirstBasisFieldE1)(I, J);
  const vector e2 = CrossFcn(n, e1);
  Principal p{};
  if (!PrincipalFrame((*A11_A12_A22Field)(I, J), p)) return;
  const double cx = h * p.c, cy = h * p.s;
  const vector d1 = LinearCombination(cx, cy, e1, e2);
  const vector d2 = LinearCombination(-cy, cx, e1, e2);
  if (!LeftArrowIsPressed()) Stroke(VectorSumFcn(M, d1), VectorDiffFcn(M, d1));
  if (!RightArrowIsPressed()) Stroke(VectorSumFcn(M, d2), VectorDiffFcn(M, d2));
}

void DrawPrincipalCurvatureFrameAt(std::int16_t I, std::int16_t J, std::int16_t Info) {
  const vector P = (*MySurface)(I, J);
  const vector n = (*SurfaceNormalField)(I, J);
  const vector e1 = (*FirstBasisFieldE1)(I, J);
  const vector e2 = CrossFcn(n, e1);
  Principal p{};
  // The stored operator is negated here, unlike in DrawPrincipalCurvatureFields, so p.k1 and p.k2
  // carry the opposite sign when they go to DrawCircleNV with n.
  if (!PrincipalFrame(MinusVector((*A11_A12_A22Field)(I, J)), p)) return;
  const vector d1 = LinearCombination(p.c, p.s, e1, e2);
  const vector d2 = LinearCombination(-p.s, p.c, e1, e2);
  Stroke(P, VectorSumFcn(P, n));
  Stroke(VectorSumFcn(P, d1), VectorDiffFcn(P, d1));
  Stroke(VectorSumFcn(P, d2), VectorDiffFcn(P, d2));
  // With Info > 0 the two principal circles get a thicker pen to stand out from the other
  // sections. The pen goes back to DotSize before the early return, so both paths leave it alike.
  const auto pen = static_cast<std::int16_t>(Info > 0 ? DotSize + 1 : DotSize);
  XGPort->XSetPenSize(pen, pen);
  DrawCircleNV(P, d1, n, p.k1);
  DrawCircleNV(P, d2, n, p.k2);
  const auto dot = static_cast<std::int16_t>(DotSize);
  XGPort->XSetPenSize(dot, dot);
  if (Info <= 0) return;
  for (int m = 1; m <= 31; ++m) {
    // The angles stay strictly between 0 and 180 degrees, because opposite directions give the
    // same section and angle 0 is already drawn. At m = 8 the curvature is the mean of p.k1 and
    // p.k2.
    const double theta = m * kPi / 32;
    const double c = std::cos(theta), s = std::sin(theta);
    DrawCircleNV(P, LinearCombination(c, s, d1, d2), n, c * c * p.k1 + s * s * p.k2);
  }
}

void DrawGeodesicCoordinatesAt(std::int16_t I, std::int16_t J, std::int16_t /*Info*/) {
  const std::int16_t steps = MyRound16(TResolution * TMax + 1);
  const vector P = (*MySurface)(I, J);
  // Grid nodes count from 1, so node 1 lies at UMin and VMin.
  const double u0 = (I - 1) * UStep + UMin;
  const double v0 = (J - 1) * VStep + VMin;
  const vector Xu0 = XYZ_U(u0, v0);
  const vector Xv0 = XYZ_V(u0, v0);
  std::int32_t outCount = 0;
  for (int k = 1; k <= 8; ++k) {
    // The position, velocity and frame are carried from step to step, so each geodesic starts
    // again from the values at the node; only outCount runs on through all eight.
    Point2D uv{u0, v0};
    vector pt = P, Xu = Xu0, Xv = Xv0;
    MoveToPoint3D(P);
    double theta = k * kPi / 4;
    // Only the diagonal directions move, and they move in mirrored pairs: EE = 0.1 turns 45 and
    // 135 degrees into 63 and 117, and 225 and 315 into 207 and 333.
    if (k == 3 || k == 5) theta -= EE * kPi;
    if (k == 1 || k == 7) theta += EE * kPi;
    const double c = std::cos(theta), s = std::sin(theta);
    const double speed = Norm(LinearCombination(c, s, Xu, Xv));
    // theta is an angle in the (u, v) plane, where equal steps can have unequal lengths in space.
    // Dividing by the length of the image vector starts each geodesic at unit speed on the
    // surface.
    Point2D vel{c / speed, s / speed};
    vector N = CrossFcn(Xu, Xv);
    WhenPossibleNormalize(N);
    for (int step = 1; step <= steps; ++step) {
      GeodesicParam(StepSize, uv, vel, pt, Xu, Xv, N, outCount);
      LineToPoint3D(pt);
    }
  }
}
