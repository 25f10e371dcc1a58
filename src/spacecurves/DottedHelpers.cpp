// Dotted helper surfaces of the space curves: the torus or cylinder of the
// torus knots, the genus-2 surface, the trefoil's spanning surface, the unit
// sphere of the spherical curves, the appended symmetry elements, the foci
// of the spherical ellipse and the spheres moving with a decoration. Every
// set starts its random numbers afresh, so a redraw shows the same dots.
#include "spacecurves/DottedHelpers.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "math/Vectors.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/TriangleArrays.h"
#include "render/Drawing3D.h"
#include "shell/DottedShapes.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "surfaces/ImplicitEquation.h"
#include "toolbox/GraphPort.h"

namespace {

// Fills the three stored surfaces with dots, or draws dots and marks directly. StoredSurface2
// holds a sphere about the origin that serves as a pattern: the routines taking a base map it into
// StoredSurface1, and DrawEarlierSphere draws that copy again. The routines ending in In1 append
// to StoredSurface1 behind its current count, so the count has to be reset before a new set; the
// torus routine does this while filling StoredSurface3. Several routines also change global curve
// parameters, and just some of these are put back.
constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;
constexpr std::int32_t kMax = MaxNumberOfPointsInStoredSurfaceArray;

// A line of no length leaves one mark of the current pen size.
void Dot(const vector& p) {
  MoveToPoint3D(p);
  LineToPoint3D(p);
}

// Clamped before the narrowing, since a width above 32767 would not fit the 16-bit pen size.
void SetDotPen(std::int32_t w) {
  const auto s = static_cast<std::int16_t>(std::clamp<std::int32_t>(w, 0, 32767));
  XGPort->XSetPenSize(s, s);
}

// Room left in StoredSurface1 after its current count.
std::int32_t RoomIn1() { return std::max<std::int32_t>(0, kMax - NumberOfPointsInStoredSurface1); }

}  // namespace

void CreateAndStoreDottedSphere(std::int32_t resolution) {
  const double r = TheSpaceCurve == SolidBody ? AngMom : 1.0;
  Manually_Initialize_Seeds(1, 100);
  // The dots come from the stored random reals: restarted here, every store
  // gives the one sphere, so that the drawing after a drag, over the quick
  // drawing's sphere, does not add a second cloud of dots.
  MyArrayOfRandomRealsIndex = 1;
  const std::int32_t n = std::min(resolution, kMax);
  if (StoredSurface2 != nullptr)
    for (std::int32_t i = 1; i <= n; ++i) (*StoredSurface2)[i] = RandomPointOnSphere(Origin, r);
  // Without a store the count is 0, which makes the routines that copy or redraw the sphere do
  // nothing.
  NumberOfPointsInStoredSurface2 = StoredSurface2 != nullptr ? n : 0;
}

void CreateAndStoreDottedTorus(std::int32_t resolution) {
  Manually_Initialize_Seeds(1, 100);
  std::int32_t n = std::clamp(resolution, 0, kMax);
  // With MM = 1 the divisions by MM below change nothing and v covers one full turn of the torus.
  // The value stays set after the return.
  MM = 1.0;
  NumberOfPointsInStoredSurface1 = 0;
  if (StoredSurface3 == nullptr) {
    NumberOfPointsInStoredSurface3 = 0;
    return;
  }
  auto& S = *StoredSurface3;
  const bool cylinder2632 = TheSpaceCurve == ConstCurvatureOnCylinder;
  const bool elliptic = !cylinder2632 && ChooseSurfaceForCurve >= 3;
  // CC stays equal to BB after the return; the formulas below use the two interchangeably, so the
  // test CC == 0 is also the test for BB == 0.
  if (cylinder2632) CC = BB;
  for (std::int32_t i = 1; i <= n; ++i) {
    const double u = kTwoPi * UniformRandomReal();
    const double v = kTwoPi * UniformRandomReal();
    if (cylinder2632) {
      // The cross-section is a circle of curvature BB through the origin, with w as arc length
      // from there. BB = 2 gives radius 0.5, and BB = 0 gives its limit, a flat strip. As w spans
      // 2 pi, BB = 1 is covered exactly once and BB = 0.5 only halfway round.
      const double w = u - kPi / 4;
      vector p = CC == 0 ? vector{0, AA * (v - kPi), w}
                         : vector{(1 - std::cos(BB * w)) / BB, AA * (v - kPi), std::sin(CC * w) / CC};
      // Moves the axial range from -pi AA .. pi AA to 0 .. 2 pi AA.
      if (DD < BB) p.Y += AA * kPi;
      S[i] = p;
    } else if (elliptic) {
      S[i] = vector{BB * std::cos(u), AA * (v - kPi), CC * std::sin(u)};
    } else {
      const double R = BB * std::cos(u) + AA * MM;
      S[i] = vector{R * std::cos((v - kPi) / MM), R * std::sin((v - kPi) / MM), CC * std::sin(u)};
    }
  }
  // The guide lines need up to 512 + 256 + 256 = 1024 places. They are left out entirely when the
  // random dots leave no more than that, so the writes below stay inside the store.
  const bool guides = (cylinder2632 || TheSpaceCurve == ConstCurvatureOnTorus) && kMax - n > 1024;
  if (guides) {
    const bool torus = !cylinder2632 && !elliptic;
    // On the torus this is the outer equator, on the cylinders a straight line along the axis. The
    // angle th runs from just above -pi to pi, so no dot is doubled.
    for (std::int32_t j = 1; j <= 512; ++j) {
      const double th = j * kPi / 256 - kPi;
      const double R0 = AA * MM + BB;
      S[n + j] = torus ? vector{R0 * std::cos(th / MM), R0 * std::sin(th / MM), 0}
                       : vector{cylinder2632 ? 0.0 : BB, AA * th, 0};
    }
    n += 512;
    // One cross-section: the torus meridian in the plane y = 0, or a closed curve around a
    // cylinder near its end, 3 AA being just short of pi AA. For BB = 0 it is a straight segment.
    for (std::int32_t j = 1; j <= 256; ++j) {
      const double ph = j * kPi / 128;
      if (torus)
        S[n + j] = vector{BB * std::cos(ph) + AA * MM, 0, CC * std::sin(ph)};
      else if (cylinder2632)
        S[n + j] = BB == 0 ? vector{0, -3 * AA, ph}
                           : vector{(1 - std::cos(ph)) / BB, -3 * AA, std::sin(ph) / CC};
      else
        S[n + j] = vector{BB * std::cos(ph), 3 * AA, CC * std::sin(ph)};
    }
    n += 256;
    // The inner equator exists just for the torus, which is why the cylinders end with 256 dots
    // fewer.
    if (torus) {
      const double R1 = AA * MM - BB;
      for (std::int32_t j = 1; j <= 256; ++j) {
        const double ph = j * kPi / 128;
        S[n + j] = vector{R1 * std::cos(ph), R1 * std::sin(ph), 0};
      }
      n += 256;
    }
  }
  NumberOfPointsInStoredSurface3 = n;
  // The formulas above put this cylinder's axis along y; the swap turns it to x. It runs last so
  // that the guide lines turn with the random dots.
  if (cylinder2632)
    for (std::int32_t i = 1; i <= n; ++i) std::swap(S[i].X, S[i].Y);
}

void CreateAndStoreDottedImplicitJoinTwoTori(std::int32_t resolution) {
  // CC, HH and II are borrowed as parameters of the implicit surface and restored at the end.
  // TheSurface, TheImplicitSurfaceType and NumberOfRandomLines keep their new values, and
  // TheCategory ends as 2402 whatever it was before.
  const double savedC = CC, savedH = HH, savedI = II;
  CC = AA + BB;
  // AA = 2 and BB = 1 give CC = 3 and HH = 6.1.
  HH = 2 * CC + 0.1;
  II = std::max(II - 0.3, 0.0);
  NumberOfRandomLines = resolution;
  TheSurface = JoinTwoTori_Implicit;
  TheImplicitSurfaceType = 5;
  Manually_Initialize_Seeds(10101, 20203);
  InitializePointCloudStructures();
  ResetOrb();
  TheCategory = 2403;
  CreateThePointCloudForAnImplicitSurface(NumberOfRandomLines);
  // A cloud larger than the store keeps its first points.
  const std::int32_t n = ThePointCloud != nullptr && StoredSurface1 != nullptr
                             ? std::clamp(NumPointsInCloud, 0, kMax)
                             : 0;
  for (std::int32_t i = 1; i <= n; ++i) (*StoredSurface1)[i] = (*ThePointCloud)[i];
  NumberOfPointsInStoredSurface1 = n;
  // The cloud was the dots' scratch: the knot's surfaces (its tube, strips
  // or developable) have no point cloud whose triangulation could be saved,
  // and an open, which draws the dots from the store, makes none.
  DisposePointCloudArrays();
  CC = savedC;
  HH = savedH;
  II = savedI;
  TheCategory = 2402;
}

void CreateAndStoreDottedTrefoilKnotSpanningSurface(std::int32_t resolution) {
  Manually_Initialize_Seeds(1, 100);
  const std::int32_t n = std::clamp(resolution, 1000, kMax);
  const double L = (4 * AA + 2) * kPi;
  const double h = L / 2;
  if (StoredSurface3 == nullptr) return;
  for (std::int32_t i = 1; i <= n; ++i) {
    const double u = L * UniformRandomReal();
    const double v = UniformRandomReal();
    // u2 lies half a period from u and stays within 0 .. L, so each dot falls on a chord joining
    // two opposite knot points. For AA = 1, L is 6 pi: u = pi pairs with 4 pi, and u = 5 pi with 2
    // pi.
    const double u2 = h > u ? u + h : u - h;
    (*StoredSurface3)[i] = ConvexCombination(v, TrefoilKnotXYZCoord(u), TrefoilKnotXYZCoord(u2));
  }
}

void CreateAndStoreDottedCircleIn1(const vector& pO, const vector& pR, const vector& pT, std::int32_t resolution) {
  if (StoredSurface1 == nullptr) return;
  const double r = Norm(pR);
  const double t = Norm(pT);
  // Brings pT to the length of pR, so that the dots form a circle when the two are perpendicular,
  // and an ellipse otherwise. A zero pT is left alone to avoid the division.
  const vector T = t != 0 ? ScalarTimesVector(r / t, pT) : pT;
  const std::int32_t m = std::min(std::max<std::int32_t>(4, MyRound(resolution * r)), RoomIn1());
  const std::int32_t c = NumberOfPointsInStoredSurface1;
  for (std::int32_t k = 1; k <= m; ++k) {
    // The angle step uses the full count and not the capped m. With resolution 20 and r = 1 the
    // dots are 18 degrees apart, and room for only 5 gives a quarter circle, not a coarser full
    // one.
    const double th = kTwoPi * k / std::max<std::int32_t>(4, MyRound(resolution * r));
    (*StoredSurface1)[c + k] =
        VectorSumFcn(pO, VectorSumFcn(ScalarTimesVector(std::cos(th), pR), ScalarTimesVector(std::sin(th), T)));
  }
  NumberOfPointsInStoredSurface1 += m;
}

void CreateAndStoreDottedLinesIn1(const vector& pS, const vector& pE, std::int32_t resolution) {
  if (StoredSurface1 == nullptr) return;
  // At least 2, so that full - 1 below is not zero and both end points belong to the line. Length
  // 0.5 at resolution 10 gives 5 dots at r = 0, 0.25, 0.5, 0.75 and 1; when room is short the tail
  // is dropped and the spacing kept.
  const std::int32_t full = std::max<std::int32_t>(2, MyRound(resolution * Distance3D(pS, pE)));
  const std::int32_t m = std::min(full, RoomIn1());
  const std::int32_t c = NumberOfPointsInStoredSurface1;
  for (std::int32_t k = 1; k <= m; ++k) {
    const double r = static_cast<double>(k - 1) / (full - 1);
    (*StoredSurface1)[c + k] = ConvexCombination(r, pS, pE);
  }
  NumberOfPointsInStoredSurface1 += m;
}

void CreateAndStoreDottedParallelogramsIn1(double a, double b, double c, double d, const vector& vHIn,
                                           const vector& vV, std::int32_t resolution) {
  if (StoredSurface1 == nullptr) return;
  vector vH = vHIn;
  const double len = Norm(vH);
  // Lengthens vH by 0.1 whatever its size, so length 2 becomes 2.1; a zero vector has no direction
  // to extend.
  if (len != 0) vH = VectorSumFcn(vH, ScalarTimesVector(0.1 / len, vH));
  MyArrayOfRandomRealsIndex = 1;
  auto& S = *StoredSurface1;
  // The parallelogram covers s from b to a + b and t from d to c + d.
  auto at = [&](double s, double t) { return VectorSumFcn(ScalarTimesVector(s, vH), ScalarTimesVector(t, vV)); };
  const std::int32_t area = std::clamp(resolution, 0, RoomIn1());
  for (std::int32_t k = 1; k <= area; ++k) {
    const double r1 = StoredRandomReal();
    const double r2 = StoredRandomReal();
    S[NumberOfPointsInStoredSurface1 + k] = at(a * r1 + b, c * r2 + d);
  }
  NumberOfPointsInStoredSurface1 += area;
  // Dots for each of the four edges, 11 at resolution 100. RoomIn1 must be read after the area
  // dots are counted, and the quarter keeps all four groups within the store.
  const std::int32_t w = std::min(MyRound(resolution / 10.0 + 1), RoomIn1() / 4);
  const std::int32_t n = NumberOfPointsInStoredSurface1;
  for (std::int32_t k = 1; k <= w; ++k) {
    const double r = StoredRandomReal();
    S[n + k] = at(a + b, c * r + d);
    S[n + w + k] = at(b, c * r + d);
    S[n + 2 * w + k] = at(a * r + b, c + d);
    S[n + 3 * w + k] = at(a * r + b, d);
  }
  // A sufficiently negative resolution makes w negative; the count must not shrink then.
  NumberOfPointsInStoredSurface1 += std::max<std::int32_t>(w, 0) * 4;
}

void CreateRandomSphereWithBase(const vector& center, const vector& base1, const vector& base2, const vector& base3,
                                double radius, std::int32_t numberOfPoints) {
  if (StoredSurface1 == nullptr || StoredSurface2 == nullptr) return;
  const std::int32_t n = std::clamp(numberOfPoints, 0, std::min(NumberOfPointsInStoredSurface2, kMax));
  SetDotPen(DotSize);
  for (std::int32_t i = 1; i <= n; ++i) {
    const vector& s = (*StoredSurface2)[i];
    const vector q = VectorSumFcn(
        center, VectorSumFcn(ScalarTimesVector(radius * s.X, base1),
                             VectorSumFcn(ScalarTimesVector(radius * s.Y, base2), ScalarTimesVector(radius * s.Z, base3))));
    // With TheEye equal to 1 the sphere is drawn but StoredSurface1 keeps its earlier dots, which
    // DrawEarlierSphere can still show.
    if (TheEye != 1) (*StoredSurface1)[i] = q;
    Dot(q);
  }
  SetDotPen(1);
}

// Scales the stored sphere by a, b and c along the base vectors, which are the semi-axes if the
// base is orthonormal and the pattern has radius 1. Nothing is drawn here; DrawEarlierSphere can
// draw the result.
void CreateRandomEllipsoidWithBase(const vector& center, const vector& base1, const vector& base2,
                                   const vector& base3, double a, double b, double c, std::int32_t numberOfPoints) {
  if (StoredSurface1 == nullptr || StoredSurface2 == nullptr) return;
  const std::int32_t n = std::clamp(numberOfPoints, 0, std::min(NumberOfPointsInStoredSurface2, kMax));
  for (std::int32_t i = 1; i <= n; ++i) {
    const vector& s = (*StoredSurface2)[i];
    (*StoredSurface1)[i] = VectorSumFcn(
        center, VectorSumFcn(ScalarTimesVector(a * s.X, base1),
                             VectorSumFcn(ScalarTimesVector(b * s.Y, base2), ScalarTimesVector(c * s.Z, base3))));
  }
}

void DrawEarlierSphere(std::int32_t numberOfPoints) {
  if (StoredSurface1 == nullptr) return;
  // Only the points the sphere routines kept are drawn.
  const std::int32_t n = std::clamp(numberOfPoints, 0, std::min(NumberOfPointsInStoredSurface2, kMax));
  SetDotPen(DotSize);
  for (std::int32_t i = 1; i <= n; ++i) Dot((*StoredSurface1)[i]);
  SetDotPen(1);
}

// Both foci lie on the unit sphere, BB being the angle between them in the xz-plane: BB = pi / 2
// puts the second at (1, 0, 0). Unless DisplayStyle is 1, their antipodes are marked too.
void DrawFocis() {
  MarkPoint3D(vector{0, 0, 1});
  MarkPoint3D(vector{std::sin(BB), 0, std::cos(BB)});
  if (DisplayStyle != 1) {
    MarkPoint3D(vector{0, 0, -1});
    MarkPoint3D(vector{-std::sin(BB), 0, -std::cos(BB)});
  }
}
