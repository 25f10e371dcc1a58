// Special nodes of the integrated Weierstrass grid moved onto the symmetry
// lines and planes of their surface, so that the tiles meet exactly: the
// real parts (the surface) and the imaginary parts (the conjugate surface)
// of chosen nodes take coordinates of nodes known to lie on the same line,
// lines are intersected, points projected onto planes and corners rotated.
//
// Every index a case forms is checked against the used grid before anything
// is written: a case with one index outside it leaves the grid alone. A line
// construction whose divisor is zero leaves its node component as it is.
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "math/ComplexVector3.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "math/SmallNumerics.h"
#include "math/Vectors.h"
#include "minimalsurfaces/ComplexIsometries.h"
#include "minimalsurfaces/WeierstrassCentre.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassParameters.h"

namespace {

constexpr double kPi = 3.1415926535898;

enum Component { XRe, YRe, ZRe, XIm, YIm, ZIm };

double& Part(ComplexVector& n, Component c) {
  switch (c) {
    case XRe: return n.X.Re;
    case YRe: return n.Y.Re;
    case ZRe: return n.Z.Re;
    case XIm: return n.X.Im;
    case YIm: return n.Y.Im;
    default: return n.Z.Im;
  }
}

class SpecialPoints {
 public:
  SpecialPoints(Complex3DGrid& grid, WeierstrassDatum& d)
      : g_(grid), d_(d), U(UResolution), V(VResolution) {}

  void Run(std::int32_t surface);

 private:
  // True when every u index lies in 1..U and every v index in 1..V.
  bool Inside(std::initializer_list<std::int32_t> us, std::initializer_list<std::int32_t> vs) const {
    for (std::int32_t i : us)
      if (i < 1 || i > U) return false;
    for (std::int32_t j : vs)
      if (j < 1 || j > V) return false;
    return true;
  }
  // A run lo..hi of u (v) indices: empty, or inside the grid.
  bool URun(std::int32_t lo, std::int32_t hi) const { return lo > hi || (lo >= 1 && hi <= U); }
  bool VRun(std::int32_t lo, std::int32_t hi) const { return lo > hi || (lo >= 1 && hi <= V); }

  ComplexVector& G(std::int32_t i, std::int32_t j) { return g_(i, j); }
  double& C(std::int32_t i, std::int32_t j, Component c) { return Part(g_(i, j), c); }
  void Copy(std::int32_t ti, std::int32_t tj, Component c, std::int32_t si, std::int32_t sj) {
    C(ti, tj, c) = C(si, sj, c);
  }
  std::int16_t UD(int k) const { return d_.ItsUDetourIndexArray[k]; }
  std::int16_t VD(int k) const { return d_.ItsVDetourIndexArray[k]; }

  void SnapSymmetricKNoid();
  void SnapSkew4Noid();
  void SnapDoublyPeriodicJE();
  void SnapDoublyPeriodicJD();
  void SnapCatenoidField();
  void SnapFujimoriWeber();
  void SnapRiemann();
  void SnapCostaCase(bool chenOrHoffmanMeeks);
  void SnapScherkHandle();
  void SnapNeovius();
  void SnapSchoenSS();
  void SnapSchoenHT();
  void SnapSchoenTW();
  void SnapSchwarzHOrLidinoid();

  Complex3DGrid& g_;
  WeierstrassDatum& d_;
  const std::int32_t U, V;
};

// Where the line through the real (x, y) points of A and B meets y = y0;
// false when the line is parallel to it.
bool IntersectSymmetryLines(const ComplexVector& A, const ComplexVector& B, double y0, double& x) {
  const double dy = B.Y.Re - A.Y.Re;
  if (dy == 0.0) return false;
  x = A.X.Re - (A.Y.Re - y0) * (B.X.Re - A.X.Re) / dy;
  return true;
}

void SpecialPoints::SnapSymmetricKNoid() {
  const std::int32_t i = UD(2);
  const bool four = EE == 4;
  if (!Inside({i, U, 1}, {1, V})) return;
  if (!four && !Inside({i + 2}, {})) return;
  if (four) {
    Copy(i, 1, XRe, U, 1);
  } else {
    double x = 0.0;
    if (IntersectSymmetryLines(G(i + 2, 1), G(U, 1), G(1, 1).Y.Re, x)) G(i, 1).X.Re = x;
  }
  Copy(i, 1, YRe, 1, 1);
  Copy(i, V, XRe, i, 1);
  Copy(i, V, YRe, i, 1);
}

void SpecialPoints::SnapSkew4Noid() {
  const std::int32_t p = VD(2), q = VD(3), h = V / 2, c = (p + q) / 2;
  if (!Inside({U}, {1, p, q, h, c})) return;
  Copy(U, p, XRe, U, 1);
  Copy(U, p, YRe, U, h);
  Copy(U, q, XRe, U, 1);
  Copy(U, q, YRe, U, h);
  G(U, p).X.Im -= 0.025;
  G(U, p).Y.Im -= 0.02;
  Copy(U, p, ZIm, U, c);
  G(U, q).X.Im += 0.025;
  Copy(U, q, ZIm, U, c);
}

void SpecialPoints::SnapDoublyPeriodicJE() {
  const std::int32_t i1 = UD(2), i2 = UD(3), m = (i1 + i2) / 2;
  if (!Inside({i1, i2, m, 1, U}, {1, V})) return;
  struct Source {
    std::int32_t i, j;
  };
  // Per target node the sources of X.Re, Y.Re, Z.Re, X.Im, Y.Im, Z.Im.
  const struct {
    std::int32_t i, j;
    Source s[6];
  } rows[4] = {
      {i1, 1, {{m, 1}, {1, 1}, {1, 1}, {1, 1}, {m, 1}, {m, 1}}},
      {i1, V, {{m, 1}, {1, V}, {1, 1}, {1, V}, {m, V}, {m, V}}},
      {i2, 1, {{m, 1}, {U, 1}, {U, 1}, {U, 1}, {m, 1}, {m, 1}}},
      {i2, V, {{m, 1}, {U, V}, {U, V}, {U, V}, {m, V}, {m, V}}},
  };
  for (int half = 0; half < 2; ++half)
    for (const auto& r : rows)
      for (int c = 3 * half; c < 3 * half + 3; ++c) Copy(r.i, r.j, static_cast<Component>(c), r.s[c].i, r.s[c].j);
}

void SpecialPoints::SnapDoublyPeriodicJD() {
  const std::int32_t a = VD(1), b = VD(2), c = VD(3), d = VD(4), e = VD(5), f = VD(6);
  const auto mid = [](std::int32_t p, std::int32_t q) { return (p + q) / 2; };
  if (!Inside({U}, {a, b, c, d, e, f, mid(c, b), mid(a, b), mid(c, d), mid(e, d), mid(f, e)})) return;
  // Per node the midpoints of its Z.Re, X.Re and Y.Re, Z.Im, X.Im and Y.Im.
  const struct {
    std::int32_t j, zr, xyr, zi, xyi;
  } rows[4] = {
      {b, mid(c, b), mid(a, b), mid(a, b), mid(c, b)},
      {c, mid(c, b), mid(c, d), mid(d, c), mid(c, b)},
      {d, mid(e, d), mid(c, d), mid(c, d), mid(e, d)},
      {e, mid(e, d), mid(f, e), mid(f, e), mid(d, e)},
  };
  for (const auto& r : rows) {
    Copy(U, r.j, ZRe, U, r.zr);
    Copy(U, r.j, XRe, U, r.xyr);
    Copy(U, r.j, YRe, U, r.xyr);
  }
  for (const auto& r : rows) {
    Copy(U, r.j, ZIm, U, r.zi);
    Copy(U, r.j, XIm, U, r.xyi);
    Copy(U, r.j, YIm, U, r.xyi);
  }
}

void SpecialPoints::SnapCatenoidField() {
  const std::int32_t i1 = UD(2), i2 = UD(3), m = (i1 + i2) / 2;
  const std::int32_t h1 = i1 / 2, h2 = (U + i2) / 2, h3 = (U + i1) / 2;
  if (!Inside({i1, i2, m, h1, h2, h3}, {1})) return;
  Copy(i1, 1, XRe, m, 1);
  Copy(i1, 1, ZRe, m, 1);
  Copy(i1, 1, YRe, h1, 1);
  Copy(i2, 1, XRe, m, 1);
  Copy(i2, 1, ZRe, m, 1);
  Copy(i2, 1, YRe, h2, 1);
  Copy(i1, 1, XIm, h1, 1);
  Copy(i1, 1, ZIm, h1, 1);
  Copy(i1, 1, YIm, m, 1);
  Copy(i2, 1, XIm, h3, 1);
  Copy(i2, 1, ZIm, h3, 1);
  Copy(i2, 1, YIm, m, 1);
}

void SpecialPoints::SnapFujimoriWeber() {
  const std::int32_t i1 = UD(2), i2 = UD(3), m = (i1 + i2) / 2, r1 = i1 / 2, r2 = (U + i2) / 2;
  if (!Inside({i1, i2, m, r1, r2}, {V, V / 2})) return;
  Copy(i1, V, YRe, m, V);
  Copy(i2, V, YRe, m, V);
  Copy(i1, V, XIm, m, V);
  Copy(i2, V, XIm, m, V);
  Copy(i1, V, ZRe, i1, V / 2);
  Copy(i2, V, ZRe, i2, V / 2);
  Copy(i1, V, ZIm, m, V);
  Copy(i2, V, ZIm, m, V);
  if (RFW == 2) {
    Copy(i1, V, XRe, r1, V);
    Copy(i2, V, XRe, r2, V);
    Copy(i1, V, YIm, r1, V);
    Copy(i2, V, YIm, r2, V);
    return;
  }
  if (RFW == 0) return;
  const double T = std::tan(kPi / RFW);
  if (T == 0.0) return;
  const std::int32_t pairs[2][2] = {{i1, r1}, {i2, r2}};
  for (const auto& p : pairs) {
    const vector P = RealPartOfComplexVector3D(G(p[1], V)), Q = RealPartOfComplexVector3D(G(m, V));
    G(p[0], V).X.Re = P.X - (P.Y - Q.Y) / T;
  }
  for (const auto& p : pairs) {
    const vector P = ImaginaryPartOfComplexVector3D(G(p[1], V)), Q = ImaginaryPartOfComplexVector3D(G(m, V));
    G(p[0], V).Y.Im = P.Y + (P.X - Q.X) / T;
  }
}

void SpecialPoints::SnapRiemann() {
  std::int32_t i1 = UD(2), i2 = UD(2);
  if (AA > 1) {
    i1 = UD(2), i2 = UD(3);
  } else if (AA < 1) {
    i1 = UD(3), i2 = UD(2);
  }
  if (!Inside({i1, i2, 1, U}, {1, V})) return;
  Copy(i1, V, XRe, 1, V);
  Copy(i1, V, YRe, U, V);
  Copy(i1, V, ZRe, 1, V);
  Copy(i2, 1, XRe, U, 1);
  Copy(i2, 1, YRe, 1, 1);
  Copy(i2, 1, ZRe, U, 1);
  Copy(i1, V, XIm, U, V);
  Copy(i1, V, YIm, 1, V);
  Copy(i1, V, ZIm, U, V);
  Copy(i2, 1, XIm, 1, 1);
  Copy(i2, 1, YIm, U, 1);
  Copy(i2, 1, ZIm, 1, 1);
  d_.ItsSymmetryUIndexArray[1] = static_cast<std::int16_t>(i1);
  d_.ItsSymmetryVIndexArray[1] = static_cast<std::int16_t>(V);
}

void SpecialPoints::SnapCostaCase(bool chenOrHoffmanMeeks) {
  const std::int32_t i = UD(2), j = MyRound(i * 0.5), k = MyRound((U + i) * 0.5);
  if (!Inside({i, j, k, k + 1}, {1, V})) return;
  if (chenOrHoffmanMeeks && !Inside({j - 1}, {})) return;
  // G[k,1].X.Re - t is where the line through the real (x, y) points of
  // G[k,1] and G[k+1,1] meets y = 0.
  const double dy = G(k + 1, 1).Y.Re - G(k, 1).Y.Re;
  const bool hasT = dy != 0.0;
  const double t = hasT ? G(k, 1).Y.Re * (G(k + 1, 1).X.Re - G(k, 1).X.Re) / dy : 0.0;
  if (hasT) G(i, 1).X.Re = G(k, 1).X.Re - t;
  Copy(i, 1, YRe, j, 1);
  Copy(i, 1, ZRe, k, 1);
  if (!chenOrHoffmanMeeks) {
    if (hasT) G(i, V).X.Re = G(k, V).X.Re + t;
    Copy(i, V, YRe, i, 1);
    Copy(i, V, ZRe, i, 1);
    Copy(i, 1, XIm, j, 1);
    Copy(i, 1, ZIm, j, 1);
    Copy(i, V, XIm, j, V);
    Copy(i, V, ZIm, j, V);
    return;
  }
  Copy(i, V, XRe, i, 1);
  Copy(i, V, YRe, i, 1);
  Copy(i, V, ZRe, i, 1);
  Copy(i, 1, ZIm, j, 1);
  Copy(i, 1, XIm, j, 1);
  const double dx = G(k, 1).X.Im - G(k + 1, 1).X.Im;
  if (dx != 0.0)
    G(i, 1).Y.Im = (G(k, 1).Y.Im - G(k + 1, 1).Y.Im) * (G(i, 1).X.Im - G(k + 1, 1).X.Im) / dx + G(k + 1, 1).Y.Im;
  const double ds = G(j, 1).Y.Im - G(j - 1, 1).Y.Im;
  if (ds != 0.0) {
    const double s = (G(i, 1).Y.Im - G(j - 1, 1).Y.Im) / ds;
    G(i, V).X.Im = G(j - 1, V).X.Im + s * (G(j, V).X.Im - G(j - 1, V).X.Im);
    G(i, V).Y.Im = G(j - 1, V).Y.Im + s * (G(j, V).Y.Im - G(j - 1, V).Y.Im);
  }
  Copy(i, V, ZIm, j, V);
}

void SpecialPoints::SnapScherkHandle() {
  const std::int32_t a = VD(1) + 1, b = VD(2), c = VD(3) + 1;
  const std::int32_t h = MyRound((U + 1) * 0.5);
  const std::int32_t m3 = MyRound((a + 1) * 0.5), m4 = MyRound((b + a) * 0.5), m5 = MyRound((c + b) * 0.5),
                     m6 = MyRound((U + c) * 0.5);
  if (!Inside({1, U}, {1, V})) return;
  if (!URun(1, b) || !URun(h, U) || !URun(1, a) || !URun(a, b) || !URun(b, c) || !URun(c, U)) return;
  if ((a >= 1 && !Inside({m3}, {})) || (b >= a && !Inside({m4}, {})) || (c >= b && !Inside({m5}, {})) ||
      (U >= c && !Inside({m6}, {})))
    return;
  for (std::int32_t i = 1; i <= b; ++i) {
    Copy(i, 1, XRe, 1, 1);
    Copy(i, 1, YIm, 1, 1);
    Copy(i, 1, ZIm, 1, 1);
  }
  for (std::int32_t i = h; i <= U; ++i) {
    Copy(i, 1, YRe, U, 1);
    Copy(i, 1, XIm, U, 1);
    Copy(i, 1, ZIm, U, 1);
  }
  // Alternately lines x = const and y = const of the last v line.
  const struct {
    std::int32_t lo, hi, m;
    Component re, im;
  } runs[4] = {{1, a, m3, XRe, YIm}, {a, b, m4, YRe, XIm}, {b, c, m5, XRe, YIm}, {c, U, m6, YRe, XIm}};
  for (const auto& r : runs)
    for (std::int32_t i = r.lo; i <= r.hi; ++i) {
      Copy(i, V, r.re, r.m, V);
      Copy(i, V, r.im, r.m, V);
      Copy(i, V, ZIm, r.m, V);
    }
}

void SpecialPoints::SnapNeovius() {
  const std::int32_t n = VD(1) + 1, q1 = MyRound(V * 0.25), q2 = MyRound(3 * V * 0.25);
  if (!Inside({U}, {n, q1, q2, 1, V})) return;
  const double zr = G(U, q1).Z.Re, xi = G(U, q1).X.Im, yi = G(U, q1).Y.Im;
  for (std::int32_t j = n; j >= 1; --j) {
    G(U, j).Z.Re = zr;
    G(U, j).X.Im = xi;
    G(U, j).Y.Im = yi;
  }
  G(U, 1).Y.Re = -zr;
  G(U, 1).Z.Im = yi;
  const double xr = G(U, q2).X.Re, yi2 = G(U, q2).Y.Im, zi = G(U, q2).Z.Im;
  for (std::int32_t j = n; j <= V; ++j) {
    G(U, j).X.Re = xr;
    G(U, j).Y.Im = yi2;
    G(U, j).Z.Im = zi;
  }
  G(U, V).Y.Re = -xr;
  G(U, V).X.Im = yi2;
}

void SpecialPoints::SnapSchoenSS() {
  const std::int32_t a = UD(1) + 1, b = UD(2) + 1, c = VD(1), d = VD(2), e = MyRound(c * 0.5),
                     m = MyRound((V - 1) * 0.5);
  if (!Inside({1, 2, 3, U, a, b, a + 7, a - 2, b + 2, a - 1, a + 1}, {1, V, m - 4, m + 5, e, V - e})) return;
  if (!VRun(c, d + 1) || !URun(a, b) || !URun(b, U) || !URun(3, a)) return;
  const ComplexVector &p = G(U, m - 4), &q = G(U, m + 5);
  const double zr = (p.Z.Re + q.Z.Re) * 0.5, xi = (p.X.Im + q.X.Im) * 0.5, yi = (p.Y.Im + q.Y.Im) * 0.5;
  for (std::int32_t j = c; j <= d + 1; ++j) {
    G(U, j).Z.Re = zr;
    G(U, j).X.Im = xi;
    G(U, j).Y.Im = yi;
  }
  for (std::int32_t i = a; i <= b; ++i)
    for (std::int32_t j : {std::int32_t{1}, V})
      for (Component k : {ZRe, XIm, YIm}) Copy(i, j, k, a + 7, j);
  Copy(a, 1, ZIm, a - 2, 1);
  Copy(a, V, ZIm, a - 2, V);
  Copy(b, 1, ZIm, b + 2, 1);
  Copy(b, V, ZIm, b + 2, V);
  for (std::int32_t i = b; i <= U; ++i) {
    G(i, 1).Y.Re = G(U, e).Y.Re;
    G(i, V).X.Re = G(U, V - e).X.Re;
  }
  const vector ex{1, 0, 0}, ey{0, 1, 0}, ez{0, 0, 1};
  const double dx = DotProd(ex, RealPartOfComplexVector3D(G(2, 1)));
  for (std::int32_t i = 3; i <= a; ++i) {
    SetRealOfComplexVector3D(MovePointOrthogonalOntoPlane(RealPartOfComplexVector3D(G(i, 1)), ex, dx), G(i, 1));
    Copy(i, 1, YIm, 2, 1);
    Copy(i, 1, ZIm, 2, 1);
  }
  SetRealOfComplexVector3D(CorrectIntersectionOfSymmetryLines(RealPartOfComplexVector3D(G(a - 1, 1)),
                                                              RealPartOfComplexVector3D(G(a + 1, 1)), ex, ez),
                           G(a, 1));
  const double dy = DotProd(ey, RealPartOfComplexVector3D(G(2, V)));
  for (std::int32_t i = 3; i <= a; ++i) {
    SetRealOfComplexVector3D(MovePointOrthogonalOntoPlane(RealPartOfComplexVector3D(G(i, V)), ey, dy), G(i, V));
    Copy(i, V, XIm, 2, V);
    Copy(i, V, ZIm, 2, V);
  }
  SetRealOfComplexVector3D(CorrectIntersectionOfSymmetryLines(RealPartOfComplexVector3D(G(a - 1, V)),
                                                              RealPartOfComplexVector3D(G(a + 1, V)), ey, ez),
                           G(a, V));
  Copy(1, 1, YRe, 1, V);
  Copy(1, 1, XIm, 1, V);
  for (std::int32_t j = 2; j <= V; ++j) G(1, j) = G(1, 1);
}

void SpecialPoints::SnapSchoenHT() {
  const std::int32_t a = UD(1) + 1, b = UD(2) + 1, c = UD(3) + 1, p = VD(1);
  const std::int32_t s = VD(2) == 1 ? c : b, t = VD(2) == 1 ? b : c, w = MyRound((s + a - 1) * 0.5);
  if (!Inside({1, a, s, t, t + 1, t + 3, w, U, U - 2}, {1, V, p})) return;
  if (!URun(a, s) || s + 1 > U) return;
  G(1, 1) = RealLinKombComplexVector3D(0.5, 0.5, G(1, 1), G(1, V));
  for (std::int32_t j = 2; j <= V; ++j) G(1, j) = G(1, 1);
  const double yr = G(1, 1).Y.Re, xi = G(1, 1).X.Im, zi = G(1, 1).Z.Im;
  for (std::int32_t i = 1; i <= a; ++i) G(i, V).Y.Re = yr, G(i, V).X.Im = xi, G(i, V).Z.Im = zi;
  for (std::int32_t i = 1; i <= t; ++i) G(i, 1).Y.Re = yr, G(i, 1).X.Im = xi, G(i, 1).Z.Im = zi;
  for (Component k : {ZRe, XIm, YIm}) {
    Copy(t, 1, k, t + 3, 1);
    Copy(t + 1, 1, k, t + 3, 1);
  }
  double z = 0.0;
  for (std::int32_t i = a; i <= U; ++i) z = RealMax(z, G(i, p).Z.Re);
  for (std::int32_t i = a; i <= s; ++i) {
    G(i, V).Z.Re = z;
    Copy(i, V, XIm, a, V);
    Copy(i, V, YIm, w, V);
  }
  const vector n{0.5 * std::sqrt(3.0), 0.5, 0}, ez{0, 0, 1};
  const double off = DotProd(n, RealPartOfComplexVector3D(G(U - 2, V)));
  for (std::int32_t i = U; i >= s; --i) {
    Copy(i, V, ZIm, U, V);
    if (i > s)
      SetRealOfComplexVector3D(MovePointOrthogonalOntoPlane(RealPartOfComplexVector3D(G(i, V)), n, off), G(i, V));
    else
      SetRealOfComplexVector3D(CorrectIntersectionOfSymmetryLines(RealPartOfComplexVector3D(G(s + 1, V)),
                                                                  RealPartOfComplexVector3D(G(s, V)), n, ez),
                               G(s, V));
  }
}

void SpecialPoints::SnapSchoenTW() {
  const std::int32_t a = VD(1) + 1, b = VD(2) + 1, c = VD(3) + 1, m = MyRound((b + a) * 0.5);
  const double r = std::sqrt(3.0);
  if (!Inside({U}, {3, a - 2, a + 2, a, b, b + 3, c, c - 3, m, V})) return;
  if (!VRun(m, b)) return;
  for (std::int32_t k = 0; k <= 2; ++k) {
    Copy(U, b + k, ZRe, U, b + 3);
    Copy(U, b + k, YIm, U, b + 3);
    Copy(U, c - k, ZRe, U, c - 3);
    Copy(U, c - k, YIm, U, c - 3);
  }
  for (std::int32_t j = c; j <= V - 1; ++j) {
    Copy(U, j, YRe, U, V);
    Copy(U, j, ZIm, U, V);
  }
  const double A = G(U, 3).X.Im / r + G(U, 3).Y.Im, B = G(U, m).Y.Im - G(U, m).X.Im / r;
  G(U, a).Y.Im = (A + B) * 0.5;
  G(U, a).X.Im = (A - B) * 0.5 * r;
  G(U, b).X.Im = (G(U, b).Y.Im - B) * r;
  for (std::int32_t j = m; j <= b; ++j) Copy(U, j, ZIm, U, m);
  const double Cc = G(U, 3).X.Re - G(U, 3).Y.Re / r, D = G(U, m).Y.Re / r + G(U, m).X.Re;
  G(U, a).X.Re = (Cc + D) * 0.5;
  G(U, a).Y.Re = (D - Cc) * 0.5 * r;
  for (std::int32_t k = 1; k <= 2; ++k) {
    G(U, a - k).X.Re = G(U, a - k).Y.Re / r + Cc;
    G(U, a + k).X.Re = D - G(U, a + k).Y.Re / r;
  }
  G(U, b).X.Re = D - G(U, b).Y.Re / r;
}

void SpecialPoints::SnapSchwarzHOrLidinoid() {
  const std::int32_t h = (V / 2) + 1;
  if (!Inside({1, 2, h, h - 2, h + 2}, {1, V, h})) return;
  const double tan30 = std::tan(0.5235987755983), tan60 = std::tan(1.0471975511966);
  Copy(1, V, XRe, 1, 1);
  G(1, V).Y.Re = G(2, V).Y.Re - (G(2, V).X.Re - G(1, V).X.Re) * tan30;
  Copy(1, V, ZRe, 1, 1);
  Copy(1, 1, XRe, 1, V);
  Copy(1, 1, YRe, 1, V);
  Copy(1, 1, ZIm, 2, h);
  Copy(1, V, ZIm, 1, 1);
  Copy(1, V, YIm, 1, 1);
  G(1, V).X.Im = G(2, V).X.Im + (G(2, V).Y.Im - G(1, V).Y.Im) / tan60;
  Copy(1, 1, XIm, 1, V);
  for (std::int32_t j = 2; j <= V - 1; ++j) G(1, j) = G(1, 1);
  Copy(h, 1, XRe, h - 2, 1);
  Copy(h, 1, ZRe, h - 2, 1);
  Copy(h, 1, YRe, h + 2, 1);
  Copy(h, 1, XIm, h + 2, 1);
  Copy(h, 1, ZIm, h + 2, 1);
  Copy(h, 1, YIm, h - 2, 1);
  G(h, V) = ComplexRotateByAlphaAboutZFixing(G(1, 1), G(h, 1), -1.0471975511966);
  Copy(h, V, ZIm, h + 2, V);
}

void SpecialPoints::Run(std::int32_t surface) {
  if (U < 1 || V < 1 || U > MaxRes || V > MaxRes) return;
  switch (surface) {
    case Symmetric4noid: SnapSymmetricKNoid(); break;
    case Skew4noid: SnapSkew4Noid(); break;
    case DoublyPeriodicJE: SnapDoublyPeriodicJE(); break;
    case DoublyPeriodicJD: SnapDoublyPeriodicJD(); break;
    case CatenoidField: SnapCatenoidField(); break;
    case FujimoriWeber: SnapFujimoriWeber(); break;
    case Riemann: SnapRiemann(); break;
    case Costa: SnapCostaCase(false); break;
    case ChenGackstatter:
    case Costa_Hoffman_Meeks: SnapCostaCase(true); break;
    case Scherk_Handle: SnapScherkHandle(); break;
    case Neovius: SnapNeovius(); break;
    case SchoenSSFamily: SnapSchoenSS(); break;
    case SchoenHT: SnapSchoenHT(); break;
    case SchoenTW: SnapSchoenTW(); break;
    case Schwarz_H_Family:
    case Lidinoid: SnapSchwarzHOrLidinoid(); break;
    default: break;  // 939 only reads its breakpoints; every other surface keeps its grid
  }
}

}  // namespace

void WeierstrassDatum::AdjustSpecialPoints() {
  if (MyComplex3DGrid == nullptr) return;
  SpecialPoints(*MyComplex3DGrid, *this).Run(TheSurface);
}
