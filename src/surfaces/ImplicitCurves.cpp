// Traced implicit plane and space curves.
#include "surfaces/ImplicitCurves.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>

#include "math/MyGlobals.h"
#include "planecurves/PlaneCurvePoints.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/TriangleArrays.h"
#include "render/Axes.h"
#include "render/BoxClipping.h"
#include "render/Drawing3D.h"
#include "render/Stereo.h"
#include "shell/DottedShapes.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "surfaces/Geodesics.h"
#include "render/Projection.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/RandomAndCase.h"

// Traces the zero sets of one function in a rectangle and of a pair of functions in a box, stores
// them as polylines and draws them. Both tracers work alike: InitializeParameters2D or 3D samples
// the functions to set the grids and step sizes, then each search cell offers one Newton start
// point, and a start whose flag cell is still free is followed along the curve in up to two
// directions. The flag cells passed on the way stop a branch that meets traced curve and stop
// later starts on the same piece. All steps share the globals here, so the parameters must be set
// before a trace. The stored curve is reused while its valid flag holds and the recorded inputs
// agree bit for bit.
vertex2D* TheCurve2D = nullptr;
// The number of stored vertices. A trace that runs out of room leaves it at MaxNumVertices + 1
// until TraceImplicitCurve2D lowers it by one.
std::int32_t NumVert2D = 0;
// The search rectangles and the flag cells along one side. The starting values are the smallest
// pair InitializeParameters2D can produce: 4 * 21 = 84 flags, raised to the odd 85.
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

// MaxPPLine2D also sizes CoordCorners2D, so it has to stay odd: an even count of 44 is raised to
// 45 after the clamp, and an even maximum would be raised past the array.
constexpr std::int32_t MinPPLine2D = 21, MaxPPLine2D = 45;
constexpr std::int32_t MinFlagsPerLine2D = 51, MaxFlagsPerLine2D = 201;
constexpr double MinDivisorEpsilon = 15000.0, MaxDivisorEpsilon = 200000.0;
// A Newton search that has not converged after this many steps has failed.
constexpr int MaxNewtonSteps = 100;

// The geometry of the current trace, written by InitializeParameters2D and read by the functions
// below; two traces can't be interleaved.
V2 Corner2D{}, Edge2D{}, HalfEdge2D{}, Center2D{}, Step2D{}, FlagStep2D{}, Incr2D{};
double Amplitude2D = 0.0, Radius2D = 0.0, MaxSegmentLength = 0.0, AlmostZero2D = 1e-7;
double CoordCorners2D[2][MaxPPLine2D + 1];
// Thirds of a search rectangle, taken at their middles. The last sample of one rectangle and the
// first of the next are again a third apart, so the samples are evenly spaced over the whole
// picture.
const double CoordRatios[3] = {1.0 / 6.0, 1.0 / 2.0, 5.0 / 6.0};
double CosAndSin[2][16];

const char* const kImplicitCurveMemoryMessage =
    "Insufficient memory for drawing implicit curves. Try quiting other applications.";

// The floor of x when MyRound rounds to the nearest integer: 3.7 gives MyRound(3.2) = 3. A whole x
// hands MyRound an exact half, so the result there depends on how MyRound breaks ties.
std::int32_t Floor(double x) { return MyRound(x - 0.5); }

// How far p is inside the rectangle: the distance to the nearest side, 0 on the border, negative
// outside. In [0, 10] x [0, 6] the point (1, 3) gives min(5 - 4, 3 - 0) = 1 and (12, 3) gives 5 -
// 7 = -2. Callers interpolate in it to cut a step at the border.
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

// Takes indices that CellOf has accepted, or cells between two such cells. AlreadyUsed2D is not
// tested here; TraceImplicitCurve2D returns before tracing when it is null.
bool& Flag(std::int32_t i, std::int32_t j) { return (*AlreadyUsed2D)(i, j); }

// Newton search for a zero of g from ThePoint: along the gradient when
// Natural, else along D, the direction to DirSignaller turned by +90 degrees.
// A value or step that is not a number, or no convergence, is failure.
bool GetNearestZero2D(const ImplicitFunction2D& g, V2 ThePoint, V2 DirSignaller, bool Natural, double& Advance,
                      V2& TheZero) {
  V2 D{0.0, 0.0};
  if (!Natural) {
    // D is as long as the distance from DirSignaller to ThePoint and is not normalised. Advance,
    // the sum of the factors of D, is therefore the sideways shift as a fraction of that distance:
    // a step of 0.2 corrected by 0.01 gives 0.05 in absolute value. The callers' limits of 0.08
    // and 0.1 rely on this.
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
  // Stands in for the step before the first one, so the first shift may be at most 0.9 times this.
  // It keeps the search from jumping to a distant part of the curve.
  double step = (Step2D.x + Step2D.y) / 5.0;
  bool bad = false;
  for (int n = 0;; ++n) {
    if (n == MaxNewtonSteps) return false;
    const double prev = step;
    // Forward differences reuse F at P, so a Newton step costs two extra evaluations for the
    // gradient and one for the new value.
    const V2 G{(g(P.x + Incr2D.x, P.y) - F) / Incr2D.x, (g(P.x, P.y + Incr2D.y) - F) / Incr2D.y};
    const double denominator = Natural ? Dot(G, G) : Dot(G, D);
    // Written as a negated >= so that a denominator that is not a number fails as well as one near
    // zero.
    if (!(std::fabs(denominator) >= 1e-12)) return false;
    // Solves F + a * denominator = 0, the linearised equation along the search direction. With F =
    // 0.2 and a denominator of 4 the factor is -0.05.
    const double a = -F / denominator;
    const V2 shift = Natural ? a * G : a * D;
    P = P + shift;
    step = std::fabs(shift.x) + std::fabs(shift.y);
    F = g(P.x, P.y);
    if (!std::isfinite(step) || std::isnan(F)) return false;
    // Each step must be at least a tenth shorter than the one before. A search that breaks this is
    // given up even when the new value happens to be almost zero.
    bad = step > 0.9 * prev;
    Advance += a;
    if (std::fabs(F) < AlmostZero2D || bad) break;
  }
  if (bad) return false;
  TheZero = P;
  return true;
}

// Starts the Newton search at the best of nine samples, the one with the smallest |g|. The zero
// found may lie outside this rectangle or even outside the picture, so ImplicitCurve2D tests its
// cell and depth before following it.
bool InitialPointInRectangle2D(const ImplicitFunction2D& g, std::int32_t ci, std::int32_t cj, V2& StartingPoint) {
  double best = 1e100;
  V2 trial{CoordCorners2D[0][ci] + Step2D.x * CoordRatios[1], CoordCorners2D[1][cj] + Step2D.y * CoordRatios[1]};
  for (double rx : CoordRatios)
    for (double ry : CoordRatios) {
      const V2 p{CoordCorners2D[0][ci] + Step2D.x * rx, CoordCorners2D[1][cj] + Step2D.y * ry};
      const double v = std::fabs(g(p.x, p.y));
      // A sample that is not a number fails this comparison and is passed over. If that happens to
      // all nine, best keeps its starting value and the rectangle yields no start.
      if (v < best) {
        best = v;
        trial = p;
      }
    }
  if (!(best < 1e100)) return false;
  double advance = 0.0;
  return GetNearestZero2D(g, trial, trial, true, advance, StartingPoint);
}

// Finds the neighbours of Starter on the curve, one on each side, and returns how many were found.
// The first comes from the best of 16 directions on a circle of radius Radius2D. With a result of
// 1 only Leaders[0] may be used.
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
  // The search runs at right angles to the line from Starter, so it can't slide back along that
  // line to the zero at Starter itself.
  if (!GetNearestZero2D(g, from, Starter, false, advance, Leaders[0])) return 0;
  if (!(Norm(Starter - Leaders[0]) < 2.0 * Radius2D)) return 0;
  // Looks for the second neighbour opposite the first one found, not opposite the sampled
  // direction, since the corrected point gives the better tangent.
  if (!GetNearestZero2D(g, 2.0 * Starter - Leaders[0], Starter, false, advance, Leaders[1])) return 1;
  return Norm(Starter - Leaders[1]) < 3.0 * Radius2D ? 2 : 1;
}

// Flags the cells on the grid line between two cells and tells whether one after the first was
// flagged already. The first cell is left out of that answer because the branch has just come from
// it.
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
  // Steps along the longer axis, so the pitch lies in [-1, 1] and the divisor is not zero, the
  // cells being different. From (3, 3) to (6, 4) the pitch is 1/3 and the cells visited are (4,
  // 3), (5, 4) and (6, 4).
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

// Stores the piece of curve through Ini, one branch for each neighbour found. The caller ensures
// that Ini is inside the picture and that its cell (u1, u2) is unflagged. False means just that
// the vertex array is full; a branch that ends for another reason still gives true.
bool FollowLine2D(const ImplicitFunction2D& g, V2 Ini, std::int32_t u1, std::int32_t u2) {
  auto append = [](bool leader, V2 p) {
    // Counts before testing, so a full array leaves the count one too high. The callers of the
    // tracer depend on this when they lower it after a failure.
    ++NumVert2D;
    if (NumVert2D > MaxNumVertices) return false;
    TheCurve2D[NumVert2D - 1] = vertex2D{leader, {p.x, p.y}};
    return true;
  };
  V2 Leaders[2];
  const int n = GetFirstPair2D(g, Ini, Leaders);
  if (!append(true, Ini)) return false;
  // No neighbour was found: the point is stored twice, as a line of no length.
  if (n == 0) return append(false, Ini);
  const double d0 = Depth(Ini);
  // Four successive points of the branch: a0, a1 and a2 are known, and a3 is the next one, set by
  // GetNextPoint2D.
  V2 a0{}, a1{}, a2{}, a3{};
  // Predicts the next point on the parabola through a0, a1, a2 and corrects
  // it sideways; false when the prediction fails.
  auto GetNextPoint2D = [&]() {
    const double B = Norm(a2 - a1);
    if (B < 1e-8) return false;
    // From here on a2 is the origin, y points along the last segment and nrm is its left normal.
    // In these coordinates a1 is at (-B, 0) and a0 is at distance R along y.
    const V2 y = (1.0 / B) * (a2 - a1);
    const V2 nrm{-y.y, y.x};
    const double R = Dot(a0 - a2, y);
    // a0 has to lie behind a1 along the last segment. Otherwise the curve turns too sharply for a
    // parabola over y, and the divisor R * (R + B) could vanish.
    if (R + B > -1e-6) return false;
    // The parabola has height A * s * (s + B) at distance s, zero at a2 and a1, with A fitted to
    // a0. For B = 1, R = -2 and a height of 0.1 at a0, A is 0.1 / 2 = 0.05; a step of T = 1 then
    // predicts the height 0.05 * 1 * 2 = 0.1.
    const double A = Dot(a0 - a2, nrm) / (R * (R + B));
    double T;
    if (std::fabs(A) < 1e-8) {
      T = 1.5 * MaxSegmentLength;
    } else {
      // Limits the slope of the predicted step, |A| * (T + B), to 0.08. With A = 0.05 and B = 1
      // this allows T = 1.6 - 1 = 0.6. The next line replaces a very short or negative T by a
      // third of the maximum and leaves any further shortening to the halving below.
      T = std::min(std::fabs(0.08 / A) - B, MaxSegmentLength);
      if (T < 0.25 * MaxSegmentLength) T = MaxSegmentLength / 3.0;
    }
    bool good = false;
    for (int tries = 0; tries < 5 && !good; ++tries) {
      const V2 Z = a2 + T * y + (A * T * (T + B)) * nrm;
      double advance = 0.0;
      // A zero that needs a sideways correction of 8 percent of the step or more is refused, as it
      // may belong to another branch; the step is then halved, with five attempts in all.
      good = GetNearestZero2D(g, Z, a2, false, advance, a3) && std::fabs(advance) < 0.08;
      if (!good) T /= 2.0;
    }
    return good;
  };
  for (int k = 1; k <= n; ++k) {
    // The leader vertex makes the drawing lift the pen, so the second branch starts at Ini again
    // and is not joined to the end of the first.
    if (!append(true, Ini)) return false;
    int count = 0;
    bool leaving = false, cont = true;
    std::int32_t pi = u1, pj = u2;
    // Flags the cells up to that of p and decides whether the branch goes on. Points that stay
    // within one cell flag nothing; otherwise short steps would meet the flag of their own cell
    // and stop.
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
      // Cuts the step at the border by linear interpolation in Depth: depths of 3 and -1 give the
      // fraction 3 / 4. The cut point lies on the chord, not exactly on the curve.
      L = Ini + (d0 / (d0 - dk)) * (L - Ini);
      leaving = true;
    }
    if (!append(false, L)) return false;
    cross(L);
    if (!cont) return true;
    bool ok;
    if (n == 2) {
      // The opposite neighbour, Ini and L are three points in order along the curve, enough for
      // the first parabola.
      a0 = Leaders[2 - k];
      a1 = Ini;
      a2 = L;
      ok = GetNextPoint2D();
    } else {
      a1 = Ini;
      a2 = L;
      // With one neighbour there is no third point behind, so the next one is guessed straight
      // ahead at equal distance and corrected. a0 serves as the trial point here and is
      // overwritten when the points move up.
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
      // The point is stored before its cell is tested, so a branch that meets traced curve still
      // reaches into the flagged cell and leaves no gap.
      if (!append(false, a3)) return false;
      cross(a3);
      if (cont) {
        a0 = a1;
        a1 = a2;
        a2 = a3;
        cont = GetNextPoint2D();
      }
    } while (cont && count == 0 && !leaving);
    // Releases the start cell between the branches. MarkAsUsed2D flags it again once the second
    // branch steps into another cell.
    if (k == 1 && n == 2) Flag(u1, u2) = false;
  }
  return true;
}

}  // namespace

// Sets the grids, step sizes and tables for g and clears the flags. It needs AlreadyUsed2D, and
// must run before ImplicitCurve2D, which takes its loop bounds from here. Corner is the lower left
// corner and Diagonal the extent, not the opposite corner.
void InitializeParameters2D(const ImplicitFunction2D& g, std::int32_t PictWidth, std::int32_t PictHeight,
                            const double Corner[2], const double Diagonal[2]) {
  Edge2D = {Diagonal[0], Diagonal[1]};
  Corner2D = {Corner[0], Corner[1]};
  Amplitude2D = Edge2D.x + Edge2D.y;
  AlmostZero2D = 1e-7;
  // The samples sit at 1, 21, ..., 201 times eps, so their neighbours one eps away run from 0 to
  // 202 and stay within the rectangle.
  const V2 eps{Edge2D.x / 202.0, Edge2D.y / 202.0};
  double roughest = 0.0;
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j) {
      const V2 r{Corner2D.x + (20 * i + 1) * eps.x, Corner2D.y + (20 * j + 1) * eps.y};
      const double z = g(r.x, r.y), t = g(r.x + eps.x, r.y), u = g(r.x - eps.x, r.y), v = g(r.x, r.y + eps.y),
                   w = g(r.x, r.y - eps.y);
      // The five-point second difference relative to the size of the values, which makes it nearly
      // independent of the scale of g. AlmostZero2D keeps the divisor positive where all four
      // neighbours are 0.
      const double value = std::fabs(t + u + v + w - 4.0 * z) /
                           (std::fabs(t) + std::fabs(u) + std::fabs(v) + std::fabs(w) + AlmostZero2D);
      if (value > roughest) roughest = value;
    }
  const double R = roughest / (eps.x * eps.x + eps.y * eps.y);
  // A rougher function gets more search rectangles: R = 120 gives 30, made odd as 31, with 4 * 31
  // = 124 flag cells, made odd as 125.
  PPLine2D = std::clamp(MyRound(R / 4.0), MinPPLine2D, MaxPPLine2D);
  if (PPLine2D % 2 == 0) ++PPLine2D;
  FlagsPerLine2D = std::clamp(4 * PPLine2D, MinFlagsPerLine2D, MaxFlagsPerLine2D);
  if (FlagsPerLine2D % 2 == 0) ++FlagsPerLine2D;
  // Sets the increment of the difference quotients to between 1/15000 and 1/200000 of the side,
  // smaller for a rougher function.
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
  // About one pixel in the units of the picture: a 10 by 8 rectangle on 500 by 400 pixels gives 18
  // / 900 = 0.02. MaxSegmentLength is then 0.16, and a nearly straight piece may take one and a
  // half times that.
  Radius2D = Amplitude2D / std::max<double>(PictWidth + static_cast<double>(PictHeight), 1.0);
  MaxSegmentLength = 8.0 * Radius2D;
}

// Offers one start point for each search rectangle. A component of the curve that yields no start
// in any of them is not found. False means that the vertex array is full; the vertices stored up
// to then remain usable.
bool ImplicitCurve2D(const ImplicitFunction2D& g) {
  NumVert2D = 0;
  for (std::int32_t i = 0; i < PPLine2D; ++i)
    for (std::int32_t j = 0; j < PPLine2D; ++j) {
      V2 p{};
      if (!InitialPointInRectangle2D(g, i, j, p)) continue;
      std::int32_t u1 = 0, u2 = 0;
      // CellOf must come first, since Flag may not be called with indices outside the grid.
      if (CellOf(p, u1, u2) && !Flag(u1, u2) && Depth(p) >= 0.0)
        if (!FollowLine2D(g, p, u1, u2)) return false;
    }
  return true;
}

// Keeps an array that is already there. A new one is not initialised, so entries from NumVert2D on
// hold nothing meaningful.
bool ReserveMemoryForImplicitPlaneCurve() {
  if (!(MemoryForImplicitPlaneCurveExists && TheCurve2D != nullptr))
    TheCurve2D = new (std::nothrow) vertex2D[MaxNumVertices];
  MemoryForImplicitPlaneCurveExists = TheCurve2D != nullptr;
  if (!MemoryForImplicitPlaneCurveExists) LowMemoryWarning(kImplicitCurveMemoryMessage);
  return MemoryForImplicitPlaneCurveExists;
}

// Clears the valid flag along with the array, so the next trace reserves memory and starts afresh.
void FreeMemoryForImplicitPlaneCurve() {
  if (MemoryForImplicitPlaneCurveExists && TheCurve2D != nullptr) {
    delete[] TheCurve2D;
    TheCurve2D = nullptr;
  }
  MemoryForImplicitPlaneCurveExists = false;
  ImplicitPlaneCurveIsValid = false;
}


void DrawImplicitCurve2D() {
  const auto pen = static_cast<int16_t>(DotSize);
  XGPort->XSetPenSize(pen, pen);
  if (TheCurve2D != nullptr && NumVert2D >= 2) {
    // Starts at the second vertex without losing anything: FollowLine2D stores Ini twice at the
    // beginning, so the first two vertices are the same point.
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

namespace {

// What the stored plane curve was traced for beside its function: the form
// the function took (Oka's sextic has two, by the keys held), the level, the
// rectangle and the picture's size in pixels, which set the tracer's grids
// and steps. The values are compared bit for bit: the trace of equal inputs
// is the same trace.
struct Trace2DInputs {
  int Form = 0;
  double Level = 0.0;
  double Corner[2] = {0.0, 0.0}, Diagonal[2] = {0.0, 0.0};
  std::int32_t Width = 0, Height = 0;
};
Trace2DInputs TracedFor2D;

// Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to one with the same bits, so a NaN
// among the inputs does not by itself force a new trace.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool SameInputs(const Trace2DInputs& a, const Trace2DInputs& b) {
  return a.Form == b.Form && SameBits(a.Level, b.Level) && SameBits(a.Corner[0], b.Corner[0]) && SameBits(a.Corner[1], b.Corner[1]) &&
         SameBits(a.Diagonal[0], b.Diagonal[0]) && SameBits(a.Diagonal[1], b.Diagonal[1]) && a.Width == b.Width &&
         a.Height == b.Height;
}

}  // namespace

// Makes sure that the stored curve is the level cc of theF in the current view, and returns false
// when no memory is at hand. Callers who change the function must clear ImplicitPlaneCurveIsValid
// themselves, as a change of theF is not noticed here.
bool TraceImplicitCurve2D(const ImplicitFunction2D& theF, double cc) {
  Trace2DInputs in;
  in.Form = ImplicitPlaneCurveForm();
  in.Level = cc;
  in.Corner[0] = XMin;
  in.Corner[1] = YMin;
  in.Diagonal[0] = XMax - XMin;
  in.Diagonal[1] = YMax - YMin;
  in.Width = MyRound(Graphic_Scale * in.Diagonal[0]);
  in.Height = MyRound(Graphic_Scale * in.Diagonal[1]);
  // The flag stands for the function (its callers clear it when the curve,
  // its parameters or its formula change); the inputs for the view. A view
  // reached by a drag is traced as the same view chosen or opened is.
  if (MemoryForImplicitPlaneCurveExists && ImplicitPlaneCurveIsValid && TheCurve2D != nullptr &&
      SameInputs(in, TracedFor2D))
    return true;
  // Cleared before anything can fail, so an early return does not leave an old curve marked as
  // valid.
  ImplicitPlaneCurveIsValid = false;
  if (!ReserveMemoryForImplicitPlaneCurve()) return false;
  if (AlreadyUsed2D == nullptr) return false;
  // Refers to theF by reference, which is enough because g is used during this call alone.
  const ImplicitFunction2D g = [&theF, cc](double x, double y) { return theF(x, y) - cc; };
  InitializeParameters2D(g, in.Width, in.Height, in.Corner, in.Diagonal);
  // On a full array the count is one past the end; lowering it makes the shortened curve a valid
  // one, which is then kept and drawn like a complete one.
  if (!ImplicitCurve2D(g)) --NumVert2D;
  TracedFor2D = in;
  ImplicitPlaneCurveIsValid = true;
  return true;
}

// Accepts the stored trace for any level, rectangle and picture size as long as the form agrees,
// which saves a trace per frame. A caller who needs the exact view must use TraceImplicitCurve2D.
bool TraceImplicitCurve2DForQuickDrawing(const ImplicitFunction2D& theF, double cc) {
  if (MemoryForImplicitPlaneCurveExists && ImplicitPlaneCurveIsValid && TheCurve2D != nullptr &&
      TracedFor2D.Form == ImplicitPlaneCurveForm())
    return true;
  return TraceImplicitCurve2D(theF, cc);
}

void CreateAndDrawImplicitCurve2D(const ImplicitFunction2D& theF, double cc) {
  SetGWorldOnScreenWorld();
  if (TraceImplicitCurve2D(theF, cc)) DrawImplicitCurve2D();
}


// ---------------------------------------------------------------------------
// The space tracer
// ---------------------------------------------------------------------------

vertex3D* TheCurve3D = nullptr;
// Counts like NumVert2D: one too high after an overflow, until CreateAndDrawImplicitCurve3D lowers
// it.
std::int32_t NumVert3D = 0;
std::int32_t PPLine3D = 7, FlagsPerLine3D = 51;
double Radius3D = 0.0, MaxSegmentLength3D = 0.0;

namespace {

struct V3 {
  double x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
double InnerProduct3D(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 VectProd(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Norm3(V3 a) { return std::sqrt(InnerProduct3D(a, a)); }
double& At(V3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Sizes CoordCorners3D and has to stay odd, because an even count is raised by one after it has
// been limited.
constexpr std::int32_t MaxPPLine3D = 17;

V3 Corner3D{}, Edge3D{}, HalfEdge3D{}, Center3D{}, Step3D{}, FlagStep3D{}, Incr3D{};
double Amplitude3D = 0.0, Average1 = 1.0, Average2 = 1.0, SmallestStep = 0.0;
double CoordCorners3D[3][MaxPPLine3D + 1];
// Offsets from a cube's corner to its 27 sample points, and 26 offsets of length Radius3D around a
// start point, both filled by InitializeParameters3D.
V3 CubePositions[27], SpherePositions[26];
// The last three points of the branch and, in Alpha3, the next one. FollowLine3D moves them up and
// GetNextPoint3D reads the first three and writes the fourth.
V3 Alpha0{}, Alpha1{}, Alpha2{}, Alpha3{};

// The space counterpart of Depth: the distance to the nearest face inside the box, negative
// outside.
double Depth3D(V3 p) {
  return std::min({HalfEdge3D.x - std::fabs(p.x - Center3D.x), HalfEdge3D.y - std::fabs(p.y - Center3D.y),
                   HalfEdge3D.z - std::fabs(p.z - Center3D.z)});
}

struct Cell {
  std::int32_t i, j, k;
  bool operator==(const Cell&) const = default;
};

// The flag cell of p; false when it lies outside the grid.
bool CellOf3D(V3 p, Cell& c) {
  if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))) return false;
  c.i = Floor((p.x - Corner3D.x) / FlagStep3D.x);
  c.j = Floor((p.y - Corner3D.y) / FlagStep3D.y);
  c.k = Floor((p.z - Corner3D.z) / FlagStep3D.z);
  auto in = [](std::int32_t n) { return n >= 0 && n < FlagsPerLine3D; };
  return in(c.i) && in(c.j) && in(c.k);
}

bool& Flag3D(std::int32_t i, std::int32_t j, std::int32_t k) { return (*AlreadyUsed3D)[i](j, k); }

// Both values, both forward-difference gradients and the curve's tangent
// (their cross product) at X.
V3 ContourTangent3D(const ImplicitFunction3D& g1, const ImplicitFunction3D& g2, V3 X, double& Value1,
                    double& Value2, V3& Partials1, V3& Partials2) {
  Value1 = g1(X.x, X.y, X.z);
  Value2 = g2(X.x, X.y, X.z);
  Partials1 = {(g1(X.x + Incr3D.x, X.y, X.z) - Value1) / Incr3D.x,
               (g1(X.x, X.y + Incr3D.y, X.z) - Value1) / Incr3D.y,
               (g1(X.x, X.y, X.z + Incr3D.z) - Value1) / Incr3D.z};
  Partials2 = {(g2(X.x + Incr3D.x, X.y, X.z) - Value2) / Incr3D.x,
               (g2(X.x, X.y + Incr3D.y, X.z) - Value2) / Incr3D.y,
               (g2(X.x, X.y, X.z + Incr3D.z) - Value2) / Incr3D.z};
  return VectProd(Partials1, Partials2);
}

// Minimum-norm Newton search for a point of both surfaces from ThePoint;
// unless Natural the shift stays in the plane normal to ThePoint -
// DirSignaller. A value or step that is not a number, or no convergence, is
// failure.
bool GetNearestZero3D(const ImplicitFunction3D& g1, const ImplicitFunction3D& g2, V3 ThePoint, V3 DirSignaller,
                      bool Natural, double& Advance, V3& TheZero) {
  V3 P = ThePoint, N{0.0, 0.0, 0.0};
  Advance = 0.0;
  if (!Natural) N = ThePoint - DirSignaller;
  double F1 = 0.0, F2 = 0.0;
  V3 d1{}, d2{};
  V3 T = ContourTangent3D(g1, g2, P, F1, F2, d1, d2);
  if (std::isnan(F1) || std::isnan(F2)) return false;
  if (std::fabs(F1) + std::fabs(F2) < 1e-6) {
    TheZero = P;
    return true;
  }
  // As in the plane, this bounds the first shift and so keeps the search near its trial point.
  double step = 0.25 * (Step3D.x + Step3D.y + Step3D.z);
  bool bad = false;
  for (int n = 0;; ++n) {
    if (n == MaxNewtonSteps) return false;
    const double prev = step;
    const double G11 = InnerProduct3D(d1, d1), G12 = InnerProduct3D(d1, d2), G22 = InnerProduct3D(d2, d2);
    // The squared length of the cross product equals G11 * G22 - G12 * G12, the determinant of the
    // system solved next. It vanishes where the two gradients are parallel, and the search fails
    // there.
    const double D = InnerProduct3D(T, T);
    if (!(std::fabs(D) >= 1e-7)) return false;
    // Chooses s = a * d1 + b * d2 so that s changes F1 by -F1 and F2 by -F2 to first order. With
    // G11 = 2, G12 = G22 = 1, F1 = 1 and F2 = 0, D is 1, a is -1 and b is 1: the changes are -2 +
    // 1 = -1 and -1 + 1 = 0.
    const double a = (G12 * F2 - G22 * F1) / D, b = (G12 * F1 - G11 * F2) / D;
    V3 s = a * d1 + b * d2;
    if (!Natural) {
      const double d = InnerProduct3D(T, N);
      if (!(std::fabs(d) >= 1e-7)) return false;
      // Adding a multiple of T leaves both linearised values alone, since T is normal to both
      // gradients. The multiple is chosen to make s normal to N, which holds the point in its
      // plane. The test above rejects a curve that runs almost parallel to that plane.
      s = s - (InnerProduct3D(N, s) / d) * T;
    }
    P = P + s;
    step = std::fabs(s.x) + std::fabs(s.y) + std::fabs(s.z);
    T = ContourTangent3D(g1, g2, P, F1, F2, d1, d2);
    if (!std::isfinite(step) || std::isnan(F1) || std::isnan(F2)) return false;
    bad = step > 0.9 * prev;
    // Convergence is judged by the length of the step, a twentieth of Radius3D, and not by the
    // function values as in the plane.
    if (step < SmallestStep || bad) break;
  }
  if (bad) return false;
  TheZero = P;
  // The correction relative to the distance from DirSignaller. N can't be zero here, as the test
  // of d would have failed first.
  if (!Natural) Advance = Norm3(P - ThePoint) / Norm3(N);
  return true;
}

// Divides each function by its mean size over the box, so that the one with the larger values
// doesn't decide alone which sample is nearest to the curve.
double Weighted(const ImplicitFunction3D& g1, const ImplicitFunction3D& g2, V3 p) {
  return std::fabs(g1(p.x, p.y, p.z)) / Average1 + std::fabs(g2(p.x, p.y, p.z)) / Average2;
}

bool InitialPointInCube3D(const ImplicitFunction3D& g1, const ImplicitFunction3D& g2, std::int32_t ci,
                          std::int32_t cj, std::int32_t ck, V3& StartingPoint) {
  const V3 corner{CoordCorners3D[0][ci], CoordCorners3D[1][cj], CoordCorners3D[2][ck]};
  double best = 1e100;
  V3 trial{};
  for (const V3& offset : CubePositions) {
    const V3 p = corner + offset;
    const double v = Weighted(g1, g2, p);
    if (v < best) {
      best = v;
      trial = p;
    }
  }
  if (!(best < 1e100)) return false;
  double advance = 0.0;
  return GetNearestZero3D(g1, g2, trial, trial, true, advance, StartingPoint);
}

// The space version of GetFirstPair2D, with the same meaning of the result. Here the second search
// starts opposite the sampled offset, and a neighbour counts when its correction is shorter than
// its trial distance from Starter.
int GetFirstPair3D(const ImplicitFunction3D& g1, const ImplicitFunction3D& g2, V3 Starter, V3 Leaders[2]) {
  double best = 1e100;
  int k = -1;
  for (int i = 0; i < 26; ++i) {
    const double v = Weighted(g1, g2, Starter + SpherePositions[i]);
    if (v < best) {
      best = v;
      k = i;
    }
  }
  if (k < 0) return 0;
  double advance = 0.0;
  V3 found{};
  if (!GetNearestZero3D(g1, g2, Starter + SpherePositions[k], Starter, false, advance, found)) return 0;
  Leaders[0] = found;
  if (!(advance < 1.0)) return 0;
  if (!GetNearestZero3D(g1, g2, Starter - SpherePositions[k], Starter, false, advance, found)) return 1;
  Leaders[1] = found;
  return advance < 1.0 ? 2 : 1;
}

// Flags the cells on the grid line from the start cell to the end cell; true
// when one of them after the start was flagged already.
bool MarkAsUsed3D(Cell from, Cell to) {
  Flag3D(from.i, from.j, from.k) = true;
  if (from == to) return false;
  const std::int32_t d[3] = {to.i - from.i, to.j - from.j, to.k - from.k};
  const std::int32_t s[3] = {from.i, from.j, from.k};
  int drive = 0;
  if (std::abs(d[1]) > std::abs(d[drive])) drive = 1;
  if (std::abs(d[2]) > std::abs(d[drive])) drive = 2;
  const std::int32_t inc = d[drive] > 0 ? 1 : -1;
  bool met = false;
  for (std::int32_t n = inc; n != d[drive] + inc; n += inc) {
    std::int32_t c[3];
    // The driving axis has the largest difference, so each other index changes by at most one per
    // step and no layer is skipped. The cells differ, so d[drive] is not zero.
    for (int a = 0; a < 3; ++a)
      c[a] = a == drive ? s[a] + n : s[a] + MyRound(n * (static_cast<double>(d[a]) / d[drive]));
    bool& f = Flag3D(c[0], c[1], c[2]);
    if (f)
      met = true;
    else
      f = true;
  }
  return met;
}

// Predicts the next point on the parabola through Alpha0, Alpha1, Alpha2 and
// corrects it into Alpha3 within the plane normal to the prediction's step.
bool GetNextPoint3D(const ImplicitFunction3D& g1, const ImplicitFunction3D& g2) {
  const double B = Norm3(Alpha2 - Alpha1);
  if (B < 1e-8) return false;
  const V3 y = (1.0 / B) * (Alpha2 - Alpha1);
  const V3 back = Alpha0 - Alpha2;
  const double R = InnerProduct3D(back, y);
  // The squared distance of Alpha0 from the line through Alpha1 and Alpha2. When it is tiny the
  // three points count as collinear: A and nu stay zero and the prediction is a long straight
  // step.
  const double C = InnerProduct3D(back, back) - R * R;
  double A = 0.0, T = 0.0;
  V3 nu{0.0, 0.0, 0.0};
  if (C <= 1e-7) {
    T = 1.5 * MaxSegmentLength3D;
  } else {
    if (R + B > -1e-6) return false;
    // The unit normal in the plane of the three points, on the side of Alpha0. A is positive with
    // this choice, because R and R + B are both negative.
    nu = (1.0 / std::sqrt(C)) * (back - R * y);
    A = std::sqrt(C) / (R * (R + B));
    const double a = std::fabs(0.08 * A), D = 2.0 * (1.0 - B * a);
    if (a < 1e-8 || D < 1e-8)
      T = 1.5 * MaxSegmentLength3D;
    else
      T = std::min((B * B + 1.0 / (A * A)) * a / D, MaxSegmentLength3D);
  }
  // Keeps a sharp bend from starting with a step so small that the branch would crawl and fill the
  // vertex array.
  if (T < MaxSegmentLength3D / 10.0) T = MaxSegmentLength3D / 8.0;
  for (int tries = 0; tries < 5; ++tries) {
    const V3 Z = Alpha2 + T * y + (A * T * (T + B)) * nu;
    double advance = 0.0;
    if (GetNearestZero3D(g1, g2, Z, Alpha2, false, advance, Alpha3) && advance < 0.08) return true;
    T /= 2.0;
  }
  return false;
}

// The space version of FollowLine2D, with the same contract: Ini inside the box, start its
// unflagged cell, false just for a full array.
bool FollowLine3D(const ImplicitFunction3D& g1, const ImplicitFunction3D& g2, V3 Ini, Cell start) {
  auto append = [](bool leader, V3 p) {
    ++NumVert3D;
    if (NumVert3D > MaxNumVertices) return false;
    TheCurve3D[NumVert3D - 1] = vertex3D{leader, {p.x, p.y, p.z}};
    return true;
  };
  V3 Leaders[2];
  const int n = GetFirstPair3D(g1, g2, Ini, Leaders);
  if (n == 0) return append(true, Ini) && append(false, Ini);
  double d0 = Depth3D(Ini);
  for (int k = 1; k <= n; ++k) {
    if (!append(true, Ini)) return false;
    bool met = false, leaving = false;
    Cell previous = start;
    // Flags the cells up to p's; leaving when p's cell is outside the grid.
    auto cross = [&](V3 p) {
      Cell c{};
      if (!CellOf3D(p, c)) {
        leaving = true;
      } else if (!(c == previous)) {
        // The call stands before the || so that it always runs: its side effect of flagging the
        // cells is needed whatever met holds.
        met = MarkAsUsed3D(previous, c) || met;
        previous = c;
      }
      return !met && !leaving;
    };
    V3& L = Leaders[k - 1];
    const double dk = Depth3D(L);
    if (dk < 0.0) {
      d0 = std::fabs(d0);
      // Cuts the step at the box as in the plane, but aims 1e-8 inside the face.
      L = Ini + ((d0 - 1e-8) / (d0 - dk)) * (L - Ini);
      leaving = true;
    }
    if (!append(false, L)) return false;
    if (!cross(L)) return true;
    bool ok;
    if (n == 2) {
      Alpha0 = Leaders[2 - k];
      Alpha1 = Ini;
      Alpha2 = L;
      ok = GetNextPoint3D(g1, g2);
    } else {
      Alpha1 = Ini;
      Alpha2 = L;
      Alpha0 = 2.0 * Alpha2 - Alpha1;
      double advance = 0.0;
      ok = GetNearestZero3D(g1, g2, Alpha0, Alpha2, false, advance, Alpha3) && std::fabs(advance) < 0.1;
    }
    if (!ok) return true;
    bool go = true;
    while (go) {
      const double dPrev = Depth3D(Alpha2), d3 = Depth3D(Alpha3);
      if (d3 < 0.0) {
        Alpha3 = Alpha2 + ((dPrev - 1e-8) / (dPrev - d3)) * (Alpha3 - Alpha2);
        leaving = true;
      }
      if (!append(false, Alpha3)) return false;
      go = cross(Alpha3);
      if (go) {
        Alpha0 = Alpha1;
        Alpha1 = Alpha2;
        Alpha2 = Alpha3;
        go = GetNextPoint3D(g1, g2);
      }
    }
    if (k == 1 && n == 2) Flag3D(start.i, start.j, start.k) = false;
  }
  return true;
}

}  // namespace

void InitializeParameters3D(const ImplicitFunction3D& g1, const ImplicitFunction3D& g2, std::int32_t PictWidth,
                            std::int32_t PictHeight, const double Corner[3], const double Diagonal[3]) {
  Corner3D = {Corner[0], Corner[1], Corner[2]};
  Edge3D = {Diagonal[0], Diagonal[1], Diagonal[2]};
  Amplitude3D = Edge3D.x + Edge3D.y + Edge3D.z;
  // The samples reach from 1 to 161 times eps, so their neighbours one eps away stay within the
  // box.
  const V3 eps = (1.0 / 162.0) * Edge3D;
  double roughest = 0.0, sum1 = 0.0, sum2 = 0.0;
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 8; ++j)
      for (int k = 0; k <= 8; ++k) {
        const V3 r = Corner3D + V3{(20 * i + 1) * eps.x, (20 * j + 1) * eps.y, (20 * k + 1) * eps.z};
        for (int f = 0; f < 2; ++f) {
          const ImplicitFunction3D& g = f == 0 ? g1 : g2;
          const double z = g(r.x, r.y, r.z);
          const double t = g(r.x + eps.x, r.y, r.z), u = g(r.x - eps.x, r.y, r.z);
          const double v = g(r.x, r.y + eps.y, r.z), w = g(r.x, r.y - eps.y, r.z);
          const double x = g(r.x, r.y, r.z + eps.z), yy = g(r.x, r.y, r.z - eps.z);
          // Samples where a function is not a number stay out of its mean:
          // one such sample would hide the whole curve.
          if (std::isfinite(z)) (f == 0 ? sum1 : sum2) += std::fabs(z);
          const double value =
              (std::fabs(t + u - 2.0 * z) + std::fabs(v + w - 2.0 * z) + std::fabs(x + yy - 2.0 * z)) /
              (std::fabs(t) + std::fabs(u) + std::fabs(v) + std::fabs(w) + std::fabs(x) + std::fabs(yy) + 1e-6);
          if (value > roughest) roughest = value;
        }
      }
  const double R = std::sqrt(roughest / InnerProduct3D(eps, eps));
  // Divides by all 9 * 9 * 9 = 729 samples, so one that was left out counts as 0.
  Average1 = sum1 / 729.0;
  Average2 = sum2 / 729.0;
  const double p = 7.0 + R;
  // Compared before rounding, so a very large p does not reach MyRound. At most 17 results, as 16
  // is raised to 17.
  PPLine3D = p < MaxPPLine3D ? MyRound(p) : MaxPPLine3D;
  if (PPLine3D % 2 == 0) ++PPLine3D;
  // Five flag cells per search cube, but at least 51: 7 cubes give 51 and 17 give 85.
  // AlreadyUsed3D must have room for 85 along each index.
  FlagsPerLine3D = std::max(5 * PPLine3D, 51);
  const double divisor = std::clamp(15000.0 * R, 15000.0, 200000.0);
  HalfEdge3D = 0.5 * Edge3D;
  Center3D = Corner3D + HalfEdge3D;
  Step3D = (1.0 / PPLine3D) * Edge3D;
  FlagStep3D = (1.0 / FlagsPerLine3D) * Edge3D;
  Incr3D = (1.0 / divisor) * Step3D;
  for (int a = 0; a < 3; ++a)
    for (int j = 0; j <= PPLine3D; ++j) CoordCorners3D[a][j] = At(Corner3D, a) + j * At(Step3D, a);
  for (std::int32_t i = 0; i < FlagsPerLine3D; ++i)
    for (std::int32_t j = 0; j < FlagsPerLine3D; ++j)
      for (std::int32_t k = 0; k < FlagsPerLine3D; ++k) Flag3D(i, j, k) = false;
  int c = 0;
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 2; ++j)
      for (int k = 0; k <= 2; ++k)
        CubePositions[c++] = {(i / 3.0 + 1.0 / 6.0) * Step3D.x, (j / 3.0 + 1.0 / 6.0) * Step3D.y,
                              (k / 3.0 + 1.0 / 6.0) * Step3D.z};
  // A pixel's size averaged over the picture: a box with sides of 2 on 400 by 200 pixels gives 6 /
  // 600 = 0.01, hence a longest regular step of 0.19 and a Newton tolerance of 0.0005.
  Radius3D = Amplitude3D / std::max<double>(static_cast<double>(PictWidth) + PictHeight, 1.0);
  c = 0;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      for (int k = -1; k <= 1; ++k) {
        if (i == 0 && j == 0 && k == 0) continue;
        // The number of nonzero indices is the squared length of (i, j, k), so dividing by its
        // root puts faces, edges and corners alike on the sphere of radius Radius3D.
        SpherePositions[c++] = (Radius3D / std::sqrt(std::abs(i) + std::abs(j) + std::abs(k))) * V3{1.0 * i, 1.0 * j, 1.0 * k};
      }
  MaxSegmentLength3D = 19.0 * Radius3D;
  SmallestStep = Radius3D / 20.0;
}

// Sets the parameters itself, unlike ImplicitCurve2D, then searches cube by cube. The caller must
// have reserved TheCurve3D and checked AlreadyUsed3D. False means a full vertex array.
bool ImplicitCurve3D(const ImplicitFunction3D& g1, const ImplicitFunction3D& g2, std::int32_t PictWidth,
                     std::int32_t PictHeight, const double Corner[3], const double Diagonal[3]) {
  InitializeParameters3D(g1, g2, PictWidth, PictHeight, Corner, Diagonal);
  NumVert3D = 0;
  for (std::int32_t i = 0; i < PPLine3D; ++i)
    for (std::int32_t j = 0; j < PPLine3D; ++j)
      for (std::int32_t k = 0; k < PPLine3D; ++k) {
        if (SpinningWanted && XGraphicsWindow != nullptr) XGraphicsWindow->XSpinCursor();
        V3 p{};
        if (!InitialPointInCube3D(g1, g2, i, j, k, p)) continue;
        Cell c{};
        if (CellOf3D(p, c) && !Flag3D(c.i, c.j, c.k) && Depth3D(p) >= 0.0)
          if (!FollowLine3D(g1, g2, p, c)) return false;
      }
  return true;
}

bool ReserveMemoryForImplicitSpaceCurve() {
  if (!(MemoryForImplicitSpaceCurveExists && TheCurve3D != nullptr))
    TheCurve3D = new (std::nothrow) vertex3D[MaxNumVertices];
  MemoryForImplicitSpaceCurveExists = TheCurve3D != nullptr;
  if (!MemoryForImplicitSpaceCurveExists) LowMemoryWarning(kImplicitCurveMemoryMessage);
  return MemoryForImplicitSpaceCurveExists;
}

void FreeMemoryForImplicitSpaceCurve() {
  if (MemoryForImplicitSpaceCurveExists && TheCurve3D != nullptr) {
    delete[] TheCurve3D;
    TheCurve3D = nullptr;
  }
  MemoryForImplicitSpaceCurveExists = false;
  ImplicitSpaceCurveIsValid = false;
}

// Makes the clouds of both surfaces one after the other and returns the point count after the
// first. The drawing uses that number to tell which surface a point belongs to.
std::int32_t CreateTheTwoIntersectingSurfacesAsPointClouds() {
  InitializePointCloudStructures();
  NumPointsInCloud = 0;
  TheSpaceCurveSurface = FirstSpaceCurveSurface;
  CreateThePointCloudForSurfacesOfImplicitCurve(10000);
  const std::int32_t first = NumPointsInCloud;
  TheSpaceCurveSurface = SecondSpaceCurveSurface;
  CreateThePointCloudForSurfacesOfImplicitCurve(10000);
  return first;
}

void DrawImplicitCurve3D() {
  const auto pen = static_cast<std::int16_t>(DotSize);
  XGPort->XSetPenSize(pen, pen);
  if (TheCurve3D != nullptr && NumVert3D >= 1) {
    // Guards against a count one past the end of the array.
    const std::int32_t last = std::min(NumVert3D, MaxNumVertices);
    auto at = [](std::int32_t n) {
      const vertex3D& v = TheCurve3D[n - 1];
      return vector{v.Place[0], v.Place[1], v.Place[2]};
    };
    MoveToPoint3D(at(1));
    UsingStereoWhenAppropriate([&] {
      for (std::int32_t i = 2; i <= last - 1; ++i) {
        const vector q = at(i);
        if (TheCurve3D[i - 1].Leader) continue;
        const vector p = at(i - 1);
        if (!InFrontOfClipPlane(p) || !InFrontOfClipPlane(q)) continue;
        if (BoxClippingIsWanted && !SegmentIsInClipBox(p, q)) continue;
        // Moves to p for each segment, as the one before may have been skipped and the pen left
        // elsewhere.
        MoveToPoint3D(p);
        LineToPoint3D(q);
      }
    });
  }
  XGPort->XSetPenSize(1, 1);
  if (VisibleAxes) DrawSpaceAxes();
  if (TheSpaceCurve == TwoCylinders) {
    const std::int32_t resolution = std::min<std::int32_t>(12000, MyRound(HH));
    const std::int32_t stored = CreateAndStoreDottedTwoCylinders(4.0, resolution);
    const auto dot = static_cast<std::int16_t>((DotSize + 1) / 2);
    XGPort->XSetPenSize(dot, dot);
    // The dots wanted grow with the square roots of FF and GG: 4 and 1 at a resolution of 1000
    // give 3 * 1000 + 1600 = 4600. Negative values count as 0, which keeps the roots defined.
    const double wanted = (std::sqrt(std::max(FF, 0.0)) + std::sqrt(std::max(GG, 0.0))) * resolution + 1600.0;
    // Never more dots than were stored: no stale dots of an earlier shape.
    const std::int32_t count = wanted < stored ? MyRound(wanted) : stored;
    if (count > 0) DrawStoredSurface1(count);
  } else if (TheSpaceCurve == Viviani_Implicit) {
    DrawDottedVivianiSphereAndCylinder(6.0 * AA, AA, 2.0 * AA, MyRound(HH));
  } else if (TheSpaceCurve == UserImplicitSpaceCurve && DrawWithIntersectingSurfaces) {
    FlushGraphicsWindowBuffer();
    TheImplicitSurfaceType = 5;
    if (!MySurfaceIsValid && ThePointCloud != nullptr) {
      const std::int32_t first = CreateTheTwoIntersectingSurfacesAsPointClouds();
      // The bound is fixed before the loop, which itself appends points; otherwise the copies
      // would be processed again.
      const std::int32_t total = NumPointsInCloud;
      for (std::int32_t n = 1; n <= total; ++n) {
        vector q = (*ThePointCloud)[n];
        // Points well inside the orb need no treatment. The negated test also skips a point whose
        // distance is not a number.
        if (!(std::sqrt(q.X * q.X + q.Y * q.Y + q.Z * q.Z) > 0.85 * ORB)) continue;
        FlowPointsRadiallyToOrb(n <= first ? FirstSpaceCurveSurface : SecondSpaceCurveSurface, 4, q);
        // While there is room the changed copy is added and the point itself stays; in a full
        // cloud the copy takes the point's place.
        if (NumPointsInCloud < kMaxPointsInCloud)
          (*ThePointCloud)[++NumPointsInCloud] = q;
        else
          (*ThePointCloud)[n] = q;
      }
    }
    MicroPause(400000);
    RenderThePointCloud();
  }
}

namespace {

// What the stored space curve was traced for beside its functions: the
// levels, the box and the pane's size in pixels, which set the tracer's grid
// (a side-by-side stereo view widens the pane). Compared bit for bit, as the
// plane curve's.
struct Trace3DInputs {
  double Levels[2] = {0.0, 0.0};
  double Corner[3] = {0.0, 0.0, 0.0}, Diagonal[3] = {0.0, 0.0, 0.0};
  std::int32_t Width = 0, Height = 0;
};
Trace3DInputs TracedFor3D;

bool SameInputs(const Trace3DInputs& a, const Trace3DInputs& b) {
  for (int k = 0; k < 3; ++k)
    if (!SameBits(a.Corner[k], b.Corner[k]) || !SameBits(a.Diagonal[k], b.Diagonal[k])) return false;
  return SameBits(a.Levels[0], b.Levels[0]) && SameBits(a.Levels[1], b.Levels[1]) && a.Width == b.Width &&
         a.Height == b.Height;
}

}  // namespace

// Draws the common curve of theF1 = c1 and theF2 = c2 in the current box, tracing it when the
// stored one does not fit. A caller who changes either function must clear
// ImplicitSpaceCurveIsValid. Without memory nothing is drawn.
void CreateAndDrawImplicitCurve3D(const ImplicitFunction3D& theF1, const ImplicitFunction3D& theF2, double c1,
                                  double c2) {
  Trace3DInputs in;
  in.Levels[0] = c1;
  in.Levels[1] = c2;
  in.Corner[0] = XMin;
  in.Corner[1] = YMin;
  in.Corner[2] = ZMin;
  in.Diagonal[0] = XMax - XMin;
  in.Diagonal[1] = YMax - YMin;
  in.Diagonal[2] = ZMax - ZMin;
  in.Width = GraphicsScreen.Right - 17;
  in.Height = GraphicsScreen.Bottom - GraphicsScreen.Top - 16;
  // The flag stands for the functions; the inputs for the view the trace
  // was made in: a curve drawn again in a pane of another size is traced for
  // it, as the open traces it.
  if (MemoryForImplicitSpaceCurveExists && ImplicitSpaceCurveIsValid && TheCurve3D != nullptr &&
      SameInputs(in, TracedFor3D)) {
    DrawImplicitCurve3D();
    return;
  }
  ImplicitSpaceCurveIsValid = false;
  if (!ReserveMemoryForImplicitSpaceCurve()) return;
  if (AlreadyUsed3D == nullptr) return;
  const double* corner = in.Corner;
  const double* diagonal = in.Diagonal;
  const std::int32_t width = in.Width;
  const std::int32_t height = in.Height;
  const ImplicitFunction3D g1 = [&theF1, c1](double x, double y, double z) { return theF1(x, y, z) - c1; };
  const ImplicitFunction3D g2 = [&theF2, c2](double x, double y, double z) { return theF2(x, y, z) - c2; };
  if (TheSpaceCurve == UserImplicitSpaceCurve) SpinningWanted = true;
  if (!ImplicitCurve3D(g1, g2, width, height, corner, diagonal)) --NumVert3D;
  // Reset after each trace, so the spinning cursor does not carry over to a later one.
  SpinningWanted = false;
  TracedFor3D = in;
  ImplicitSpaceCurveIsValid = true;
  DrawImplicitCurve3D();
}
