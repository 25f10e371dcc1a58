// Self-intersection curves of a parametric surface: the pairs of parameter
// points p, q with F(p) = G(q), followed by the midpoint rule along the line
// where the two tangent planes meet, with Newton corrections.
#include "surfaces/SelfIntersections.h"

#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "surfaces/SurfaceDispatcher.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// Traces a curve where two parameter points p and q of the current surface have the same image.
// The starting pair is first pulled together by Newton corrections; each step then moves both
// points along the common tangent direction of the two sheets, stores a segment and corrects the
// pair again if the images have drifted apart. Derivatives are difference quotients of XYZ, so the
// surface globals must stay fixed during a trace.
constexpr std::int32_t kSegmentCapacity = 49152;
// The factor 32768 in FCT_1 and FCT_2 is 1 / (2 kH); change them together.
constexpr double kH = 0.0000152587890625;  // 2^-16

vector Sub(const vector& a, const vector& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
vector Add(const vector& a, const vector& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
vector Scale(double s, const vector& a) { return {s * a.X, s * a.Y, s * a.Z}; }
double Dot(const vector& a, const vector& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
vector Cross(const vector& a, const vector& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
double Norm(const vector& a) { return std::sqrt(Dot(a, a)); }

// Both sheets are the current surface.
vector FCT(const Point2D& p) { return XYZ(p.X, p.Y); }
vector FCT_1(const Point2D& p) { return Scale(32768.0, Sub(FCT({p.X + kH, p.Y}), FCT({p.X - kH, p.Y}))); }
vector FCT_2(const Point2D& p) { return Scale(32768.0, Sub(FCT({p.X, p.Y + kH}), FCT({p.X, p.Y - kH}))); }
vector NF(const Point2D& p) {
  const vector n = Cross(FCT_1(p), FCT_2(p));
  const double r = Norm(n);
  return r > 0.0 ? Scale(1.0 / r, n) : n;
}

// Crossing N with V2 gives a vector normal to both, so the dot products isolate X1; X2 works
// likewise. Any part of W along N is dropped: the x and y unit vectors with W = (3, 4, 5) give 3
// and 4.
bool VectorWRTBasis(const vector& V1, const vector& V2, const vector& W, double& X1, double& X2) {
  const vector N = Cross(V1, V2);
  if (!(Norm(N) > 1e-10)) return false;
  const vector a = Cross(N, V2), b = Cross(N, V1);
  X1 = Dot(a, W) / Dot(a, V1);
  X2 = Dot(b, W) / Dot(b, V2);
  return std::isfinite(X1) && std::isfinite(X2);
}

bool IntersectionODE(const Point2D& P, const Point2D& Q, Point2D& PDot, Point2D& QDot) {
  // T lies in both tangent planes, and its length is the sine of their angle, so a step shortens
  // where the sheets are nearly tangent. Equal points p = q give T = 0 and fail.
  const vector T = Cross(NF(P), NF(Q));
  if (!(Norm(T) > 1e-10)) return false;
  return VectorWRTBasis(FCT_1(P), FCT_2(P), T, PDot.X, PDot.Y) &&
         VectorWRTBasis(FCT_1(Q), FCT_2(Q), T, QDot.X, QDot.Y);
}

bool IntersectionStep(double DT, const Point2D& POld, const Point2D& QOld, Point2D& PNew, Point2D& QNew) {
  Point2D pd{}, qd{};
  if (!IntersectionODE(POld, QOld, pd, qd)) return false;
  const Point2D Pm{POld.X + DT / 2 * pd.X, POld.Y + DT / 2 * pd.Y};
  const Point2D Qm{QOld.X + DT / 2 * qd.X, QOld.Y + DT / 2 * qd.Y};
  if (!IntersectionODE(Pm, Qm, pd, qd)) return false;
  PNew = {POld.X + DT * pd.X, POld.Y + DT * pd.Y};
  QNew = {QOld.X + DT * qd.X, QOld.Y + DT * qd.Y};
  return true;
}

// Moves P and Q towards F(P) = G(Q); a pair already within 1e-7 stays. While
// Shift is held it first shows the correction and step counters j and k of
// the caller and the distance of the two images.
bool IntersectionNewton(Point2D& P, Point2D& Q, std::int32_t j, std::int32_t k) {
  const vector FP = FCT(P), GQ = FCT(Q);
  const vector D = Sub(FP, GQ);
  if (ShiftIsPressed()) {
    Str255 message;
    message.SetBytes(StrOf(j) + "jk" + StrOf(k) + " P_QNorm = " + StrOf(Norm(D)));
    TellUser(message);
  }
  if (std::isnan(Norm(D))) return false;
  if (Norm(D) < 1e-7) return true;
  const vector nf = NF(P), ng = NF(Q);
  const vector T = Cross(nf, ng);
  // W is normal to D, so the plane through F(P) normal to W also contains G(Q). R is where that
  // plane meets both tangent planes, and each parameter point moves by its own offset to R.
  const vector W = Cross(Cross(D, T), D);
  const double s = Dot(T, W);
  if (!(std::fabs(s) > 1e-14)) return false;
  const double o = Dot(D, ng) / s;
  const vector R = Add(FP, Scale(o, Cross(nf, W)));
  double x1 = 0, x2 = 0;
  if (!VectorWRTBasis(FCT_1(P), FCT_2(P), Sub(R, FP), x1, x2)) return false;
  P = {P.X + x1, P.Y + x2};
  if (!VectorWRTBasis(FCT_1(Q), FCT_2(Q), Sub(R, GQ), x1, x2)) return false;
  Q = {Q.X + x1, Q.Y + x2};
  return true;
}

}  // namespace

void CreateIntersectionCurve(double dt, std::int32_t NrSteps, const Point2D& ps, const Point2D& qs,
                             std::int32_t& count) {
  if (MyArrayOfSegments3D4S == nullptr || NrSteps < 1) return;
  auto& segments = *MyArrayOfSegments3D4S;
  Point2D p = ps, q = qs;
  std::int32_t i = count, j = 1;
  for (; j <= 4; ++j)
    if (!IntersectionNewton(p, q, j, i)) break;
  // From here on j only feeds the message shown while Shift is held.
  if (j > 4) j = 4;
  Point2D pold = p, qold = q;
  const std::int32_t last = count + NrSteps;
  bool ok = true, stepOk = true;
  do {
    if (i >= kSegmentCapacity) {  // the list is full: stop adding
      count = i;
      return;
    }
    ++i;
    ok = stepOk = IntersectionStep(dt, pold, qold, p, q);
    if (ok) {
      segments[i].InitialPoint = FCT(pold);
      segments[i].FinalPoint = FCT(p);
      // The segment is stored before this correction, so the next one starts at the corrected
      // point. On the right conoid the correction still runs, but its failure is ignored.
      if (Norm(Sub(FCT(p), FCT(q))) > 1e-5) ok = IntersectionNewton(p, q, j, i) || TheSurface == RightConoid;
    }
    pold = p;
    qold = q;
  } while (ok && i < last);
  // A failed step has raised i without storing a segment: from count = 10, failure at the third
  // step leaves i = 13 and count 12.
  count = stepOk ? i : i - 1;
}
