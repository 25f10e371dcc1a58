// Traced implicit plane and space curves.
#include "surfaces/ImplicitCurves.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "math/MyGlobals.h"
#include "render/Projection.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/RandomAndCase.h"

vertex2D* TheCurve2D = nullptr;
std::int32_t NumVert2D = 0;
std::int32_t PPLine2D = 21, FlagsPerLine2D = 85;

namespace {

struct V2 {
  double x, y;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(double s, V2 a) { return {s * a.x, s * a.y}; }
double Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
double Norm(V2 a) { return std::sqrt(Dot(a, a)); }

constexpr std::int32_t MinPPLine2D = 21, MaxPPLine2D = 45;
constexpr std::int32_t MinFlagsPerLine2D = 51, MaxFlagsPerLine2D = 201;
constexpr double MinDivisorEpsilon = 15000.0, MaxDivisorEpsilon = 200000.0;
// A Newton search that has not converged after this many steps has failed.
constexpr int MaxNewtonSteps = 100;

V2 Corner2D{}, Edge2D{}, HalfEdge2D{}, Center2D{}, Step2D{}, FlagStep2D{}, Incr2D{};
double Amplitude2D = 0.0, Radius2D = 0.0, MaxSegmentLength = 0.0, AlmostZero2D = 1e-7;
double CoordCorners2D[2][MaxPPLine2D + 1];
const double CoordRatios[3] = {1.0 / 6.0, 1.0 / 2.0, 5.0 / 6.0};
double CosAndSin[2][16];

const char* const kImplicitCurveMemoryMessage =
    "Insufficient memory for drawing implicit curves. Try quiting other applications.";

std::int32_t Floor(double x) { return MyRound(x - 0.5); }

double Depth(V2 p) {
  return std::min(HalfEdge2D.x - std::fabs(p.x - Center2D.x), HalfEdge2D.y - std::fabs(p.y - Center2D.y));
}

// The flag cell of p; false when it lies outside the grid (a point pulled onto
// the lower or left border may round to -1).
bool CellOf(V2 p, std::int32_t& i, std::int32_t& j) {
  i = Floor((p.x - Corner2D.x) / FlagStep2D.x);
  j = Floor((p.y - Corner2D.y) / FlagStep2D.y);
  return i >= 0 && j >= 0 && i < FlagsPerLine2D && j < FlagsPerLine2D;
}

bool& Flag(std::int32_t i, std::int32_t j) { return (*AlreadyUsed2D)(i, j); }

// Newton search for a zero of g from ThePoint: along the gradient when
// Natural, else along D, the direction to DirSignaller turned by +90 degrees.
// A value or step that is not a number, or no convergence, is failure.
bool GetNearestZero2D(const ImplicitFunction2D& g, V2 ThePoint, V2 DirSignaller, bool Natural, double& Advance,
                      V2& TheZero) {
  V2 D{0.0, 0.0};
  if (!Natural) {
    D = {ThePoint.y - DirSignaller.y, DirSignaller.x - ThePoint.x};
    if (std::fabs(D.x) + std::fabs(D.y) < 1e-12) return false;
  }
  V2 P = ThePoint;
  Advance = 0.0;
  double F = g(P.x, P.y);
  if (std::isnan(F)) return false;
  if (std::fabs(F) < AlmostZero2D) {
    TheZero = P;
    return true;
  }
  double step = (Step2D.x + Step2D.y) / 5.0;
  bool bad = false;
  for (int n = 0;; ++n) {
    if (n == MaxNewtonSteps) return false;
    const double prev = step;
    const V2 G{(g(P.x + Incr2D.x, P.y) - F) / Incr2D.x, (g(P.x, P.y + Incr2D.y) - F) / Incr2D.y};
    const double denominator = Natural ? Dot(G, G) : Dot(G, D);
    if (!(std::fabs(denominator) >= 1e-12)) return false;
    const double a = -F / denominator;
    const V2 shift = Natural ? a * G : a * D;
    P = P + shift;
    step = std::fabs(shift.x) + std::fabs(shift.y);
    F = g(P.x, P.y);
    if (!std::isfinite(step) || std::isnan(F)) return false;
    bad = step > 0.9 * prev;
    Advance += a;
    if (std::fabs(F) < AlmostZero2D || bad) break;
  }
  if (bad) return false;
  TheZero = P;
  return true;
}

bool InitialPointInRectangle2D(const ImplicitFunction2D& g, std::int32_t ci, std::int32_t cj, V2& StartingPoint) {
  double best = 1e100;
  V2 trial{CoordCorners2D[0][ci] + Step2D.x * CoordRatios[1], CoordCorners2D[1][cj] + Step2D.y * CoordRatios[1]};
  for (double rx : CoordRatios)
    for (double ry : CoordRatios) {
      const V2 p{CoordCorners2D[0][ci] + Step2D.x * rx, CoordCorners2D[1][cj] + Step2D.y * ry};
      const double v = std::fabs(g(p.x, p.y));
      if (v < best) {
        best = v;
        trial = p;
      }
    }
  if (!(best < 1e100)) return false;
  double advance = 0.0;
  return GetNearestZero2D(g, trial, trial, true, advance, StartingPoint);
}

int GetFirstPair2D(const ImplicitFunction2D& g, V2 Starter, V2 Leaders[2]) {
  MBSetRandomSeed(static_cast<std::int32_t>(MBTickCount() % 4559));
  double best = 1e100;
  int k = -1;
  for (int i = 0; i < 16; ++i) {
    const double v =
        std::fabs(g(Starter.x + Radius2D * CosAndSin[0][i], Starter.y + Radius2D * CosAndSin[1][i]));
    if (v < best) {
      best = v;
      k = i;
    }
  }
  if (k < 0) return 0;
  const V2 from{Starter.x + Radius2D * CosAndSin[0][k], Starter.y + Radius2D * CosAndSin[1][k]};
  double advance = 0.0;
  if (!GetNearestZero2D(g, from, Starter, false, advance, Leaders[0])) return 0;
  if (!(Norm(Starter - Leaders[0]) < 2.0 * Radius2D)) return 0;
  if (!GetNearestZero2D(g, 2.0 * Starter - Leaders[0], Starter, false, advance, Leaders[1])) return 1;
  return Norm(Starter - Leaders[1]) < 3.0 * Radius2D ? 2 : 1;
}

bool MarkAsUsed2D(std::int32_t iIni, std::int32_t jIni, std::int32_t iFini, std::int32_t jFini) {
  Flag(iIni, jIni) = true;
  if (iIni == iFini && jIni == jFini) return false;
  bool met = false;
  const std::int32_t di = iFini - iIni, dj = jFini - jIni;
  auto visit = [&](std::int32_t i, std::int32_t j) {
    if (Flag(i, j))
      met = true;
    else
      Flag(i, j) = true;
  };
  if (std::abs(di) >= std::abs(dj)) {
    const std::int32_t inc = di > 0 ? 1 : -1;
    const double pitch = static_cast<double>(dj) / di;
    for (std::int32_t k = inc; k != di + inc; k += inc) visit(iIni + k, jIni + MyRound(k * pitch));
  } else {
    const std::int32_t inc = dj > 0 ? 1 : -1;
    const double pitch = static_cast<double>(di) / dj;
    for (std::int32_t k = inc; k != dj + inc; k += inc) visit(iIni + MyRound(k * pitch), jIni + k);
  }
  return met;
}

bool FollowLine2D(const ImplicitFunction2D& g, V2 Ini, std::int32_t u1, std::int32_t u2) {
  auto append = [](bool leader, V2 p) {
    ++NumVert2D;
    if (NumVert2D > MaxNumVertices) return false;
    TheCurve2D[NumVert2D - 1] = vertex2D{leader, {p.x, p.y}};
    return true;
  };
  V2 Leaders[2];
  const int n = GetFirstPair2D(g, Ini, Leaders);
  if (!append(true, Ini)) return false;
  if (n == 0) return append(false, Ini);
  const double d0 = Depth(Ini);
  V2 a0{}, a1{}, a2{}, a3{};
  // Predicts the next point on the parabola through a0, a1, a2 and corrects
  // it sideways; false when the prediction fails.
  auto GetNextPoint2D = [&]() {
    const double B = Norm(a2 - a1);
    if (B < 1e-8) return false;
    const V2 y = (1.0 / B) * (a2 - a1);
    const V2 nrm{-y.y, y.x};
    const double R = Dot(a0 - a2, y);
    if (R + B > -1e-6) return false;
    const double A = Dot(a0 - a2, nrm) / (R * (R + B));
    double T;
    if (std::fabs(A) < 1e-8) {
      T = 1.5 * MaxSegmentLength;
    } else {
      T = std::min(std::fabs(0.08 / A) - B, MaxSegmentLength);
      if (T < 0.25 * MaxSegmentLength) T = MaxSegmentLength / 3.0;
    }
    bool good = false;
    for (int tries = 0; tries < 5 && !good; ++tries) {
      const V2 Z = a2 + T * y + (A * T * (T + B)) * nrm;
      double advance = 0.0;
      good = GetNearestZero2D(g, Z, a2, false, advance, a3) && std::fabs(advance) < 0.08;
      if (!good) T /= 2.0;
    }
    return good;
  };
  for (int k = 1; k <= n; ++k) {
    if (!append(true, Ini)) return false;
    int count = 0;
    bool leaving = false, cont = true;
    std::int32_t pi = u1, pj = u2;
    auto cross = [&](V2 p) {
      std::int32_t ci = 0, cj = 0;
      if (!CellOf(p, ci, cj)) {
        leaving = true;
      } else if (ci != pi || cj != pj) {
        if (MarkAsUsed2D(pi, pj, ci, cj))
          ++count;
        else
          count = 0;
        pi = ci;
        pj = cj;
      }
      cont = count == 0 && !leaving;
    };
    V2& L = Leaders[k - 1];
    const double dk = Depth(L);
    if (dk < 0.0) {
      L = Ini + (d0 / (d0 - dk)) * (L - Ini);
      leaving = true;
    }
    if (!append(false, L)) return false;
    cross(L);
    if (!cont) return true;
    bool ok;
    if (n == 2) {
      a0 = Leaders[2 - k];
      a1 = Ini;
      a2 = L;
      ok = GetNextPoint2D();
    } else {
      a1 = Ini;
      a2 = L;
      a0 = 2.0 * a2 - a1;
      double advance = 0.0;
      ok = GetNearestZero2D(g, a0, a2, false, advance, a3) && std::fabs(advance) < 0.1;
    }
    if (!ok) return true;
    do {
      const double dPrev = Depth(a2), d3 = Depth(a3);
      if (d3 < 0.0) {
        a3 = a2 + (dPrev / (dPrev - d3)) * (a3 - a2);
        leaving = true;
      }
      if (!append(false, a3)) return false;
      cross(a3);
      if (cont) {
        a0 = a1;
        a1 = a2;
        a2 = a3;
        cont = GetNextPoint2D();
      }
    } while (cont && count == 0 && !leaving);
    if (k == 1 && n == 2) Flag(u1, u2) = false;
  }
  return true;
}

}  // namespace

void InitializeParameters2D(const ImplicitFunction2D& g, std::int32_t PictWidth, std::int32_t PictHeight,
                            const double Corner[2], const double Diagonal[2]) {
  Edge2D = {Diagonal[0], Diagonal[1]};
  Corner2D = {Corner[0], Corner[1]};
  Amplitude2D = Edge2D.x + Edge2D.y;
  AlmostZero2D = 1e-7;
  const V2 eps{Edge2D.x / 202.0, Edge2D.y / 202.0};
  double roughest = 0.0;
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j) {
      const V2 r{Corner2D.x + (20 * i + 1) * eps.x, Corner2D.y + (20 * j + 1) * eps.y};
      const double z = g(r.x, r.y), t = g(r.x + eps.x, r.y), u = g(r.x - eps.x, r.y), v = g(r.x, r.y + eps.y),
                   w = g(r.x, r.y - eps.y);
      const double value = std::fabs(t + u + v + w - 4.0 * z) /
                           (std::fabs(t) + std::fabs(u) + std::fabs(v) + std::fabs(w) + AlmostZero2D);
      if (value > roughest) roughest = value;
    }
  const double R = roughest / (eps.x * eps.x + eps.y * eps.y);
  PPLine2D = std::clamp(MyRound(R / 4.0), MinPPLine2D, MaxPPLine2D);
  if (PPLine2D % 2 == 0) ++PPLine2D;
  FlagsPerLine2D = std::clamp(4 * PPLine2D, MinFlagsPerLine2D, MaxFlagsPerLine2D);
  if (FlagsPerLine2D % 2 == 0) ++FlagsPerLine2D;
  const double divisor = std::clamp(15000.0 * std::sqrt(R), MinDivisorEpsilon, MaxDivisorEpsilon);
  HalfEdge2D = 0.5 * Edge2D;
  Center2D = Corner2D + HalfEdge2D;
  Step2D = (1.0 / PPLine2D) * Edge2D;
  FlagStep2D = (1.0 / FlagsPerLine2D) * Edge2D;
  Incr2D = (1.0 / divisor) * Edge2D;
  for (int j = 0; j <= PPLine2D; ++j) {
    CoordCorners2D[0][j] = Corner2D.x + j * Step2D.x;
    CoordCorners2D[1][j] = Corner2D.y + j * Step2D.y;
  }
  for (std::int32_t i = 0; i < FlagsPerLine2D; ++i)
    for (std::int32_t j = 0; j < FlagsPerLine2D; ++j) Flag(i, j) = false;
  for (int k = 1; k <= 16; ++k) {
    CosAndSin[0][k - 1] = std::cos((k - 1) * 3.1415926535898 / 8.0);
    CosAndSin[1][k - 1] = std::sin((k - 1) * 3.1415926535898 / 8.0);
  }
  Radius2D = Amplitude2D / std::max<double>(PictWidth + static_cast<double>(PictHeight), 1.0);
  MaxSegmentLength = 8.0 * Radius2D;
}

bool ImplicitCurve2D(const ImplicitFunction2D& g) {
  NumVert2D = 0;
  for (std::int32_t i = 0; i < PPLine2D; ++i)
    for (std::int32_t j = 0; j < PPLine2D; ++j) {
      V2 p{};
      if (!InitialPointInRectangle2D(g, i, j, p)) continue;
      std::int32_t u1 = 0, u2 = 0;
      if (CellOf(p, u1, u2) && !Flag(u1, u2) && Depth(p) >= 0.0)
        if (!FollowLine2D(g, p, u1, u2)) return false;
    }
  return true;
}

bool ReserveMemoryForImplicitPlaneCurve() {
  if (!(MemoryForImplicitPlaneCurveExists && TheCurve2D != nullptr))
    TheCurve2D = new (std::nothrow) vertex2D[MaxNumVertices];
  MemoryForImplicitPlaneCurveExists = TheCurve2D != nullptr;
  if (!MemoryForImplicitPlaneCurveExists) LowMemoryWarning(kImplicitCurveMemoryMessage);
  return MemoryForImplicitPlaneCurveExists;
}

void FreeMemoryForImplicitPlaneCurve() {
  if (MemoryForImplicitPlaneCurveExists && TheCurve2D != nullptr) {
    delete[] TheCurve2D;
    TheCurve2D = nullptr;
  }
  MemoryForImplicitPlaneCurveExists = false;
  ImplicitPlaneCurveIsValid = false;
}

void FreeMemoryForImplicitSpaceCurve() {
  MemoryForImplicitSpaceCurveExists = false;
  ImplicitSpaceCurveIsValid = false;
}

void DrawImplicitCurve2D() {
  const auto pen = static_cast<int16_t>(DotSize);
  XGPort->XSetPenSize(pen, pen);
  if (TheCurve2D != nullptr && NumVert2D >= 2) {
    MoveToXY(TheCurve2D[1].Place[0], TheCurve2D[1].Place[1]);
    std::int32_t i = 2;
    while (i < NumVert2D && (i == 2 || i < NumVert2D - 1)) {
      ++i;
      const vertex2D& v = TheCurve2D[i - 1];
      if (v.Leader)
        MoveToXY(v.Place[0], v.Place[1]);
      else
        LineToXY(v.Place[0], v.Place[1]);
    }
  }
  FlushGraphicsWindowBuffer();
  XGPort->XSetPenSize(pen, pen);
}

void CreateAndDrawImplicitCurve2D(const ImplicitFunction2D& theF, double cc) {
  SetGWorldOnScreenWorld();
  if (MemoryForImplicitPlaneCurveExists && ImplicitPlaneCurveIsValid && TheCurve2D != nullptr) {
    DrawImplicitCurve2D();
    return;
  }
  ImplicitPlaneCurveIsValid = false;
  if (!ReserveMemoryForImplicitPlaneCurve()) return;
  if (AlreadyUsed2D == nullptr) return;
  const double corner[2] = {XMin, YMin};
  const double diagonal[2] = {XMax - XMin, YMax - YMin};
  const std::int32_t width = MyRound(Graphic_Scale * diagonal[0]);
  const std::int32_t height = MyRound(Graphic_Scale * diagonal[1]);
  const ImplicitFunction2D g = [&theF, cc](double x, double y) { return theF(x, y) - cc; };
  InitializeParameters2D(g, width, height, corner, diagonal);
  if (!ImplicitCurve2D(g)) --NumVert2D;
  ImplicitPlaneCurveIsValid = true;
  DrawImplicitCurve2D();
}

void DoImplicitCurveDecoration() {
  // Seam: filled by the mouse tools (the Cassinian oval's decoration).
}

void CreateAndDrawImplicitCurve3D(ImplicitFunction3D, ImplicitFunction3D, double, double) {}
