// Curves integrated from their curvature and torsion (2612, 2613, 2630), the
// constant-curvature autoevolutes (2634) and their centring, and the curve of
// constant space curvature on the torus (2633).
#include <algorithm>
#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/SharedArrays.h"
#include "math/SmallNumerics.h"
#include "math/Vectors.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveFrames.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "spacecurves/SpaceCurveServices.h"
#include "surfaces/FrameSteppers.h"
#include "surfaces/Geodesics.h"
#include "surfaces/SurfaceDispatcher.h"
#include "toolbox/NumberText.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kPi = 3.1415926535898;

std::int32_t Samples() { return std::clamp<std::int32_t>(TResolution, 2, MaxCurveRes); }

vector& P(std::int32_t i) { return (*MySpaceCurve)[i]; }
vector& T(std::int32_t i) { return (*TangentField)[i]; }
vector& N(std::int32_t i) { return (*FirstNormalField)[i]; }
vector& B(std::int32_t i) { return (*SecondNormalField)[i]; }

vector Unit(vector v) {
  Normalize(v);
  return v;
}

// The centre on the normal line through P1 that lies on the axis a of a
// rotation carrying P1 to P3.
vector ThreePointCentre(const vector& P1, const vector& N1, const vector& a, const vector& P3) {
  const vector chord = VectorDiffFcn(P3, P1);
  const vector d = VectorDiffFcn(chord, ScalarTimesVector(DotProd(chord, a), a));
  const double L = Norm(d);
  const double cosAlpha = DotProd(N1, d) / L;
  const double sinAlpha = DotProd(a, CrossFcn(N1, d)) / L;
  const double sin60 = std::sin(kPi / 3);
  if (std::fabs(sinAlpha) < sin60 + 0.0001) return VectorSumFcn(P1, ScalarTimesVector(L / (2 * cosAlpha), N1));
  return VectorSumFcn(P1, ScalarTimesVector(L * sinAlpha / sin60, N1));
}

// The half-turn about the unit axis T: v -> 2 (T . v) T - v.
vector HalfTurn(const vector& T, const vector& v) { return MinusVector(ReflectionNormalToAxis(T, v)); }

// The mean of the 120 arc ends P(0), P(pi), P(2 pi), ...: a curve with bb = 0
// is symmetric in the normal plane at every multiple of pi, so the next arc
// end is the previous one mirrored there, P_cur + H(P_cur - P_prev) with H
// the half-turn about the tangent, and the tangent there H(T_prev).
vector HalfTurnChainCentre() {
  constexpr int m = 120;
  vector prev, tPrev, cur, tCur, n, b;
  GetPointAndFrameFromODEAndArray(0, prev, tPrev, n, b);
  GetPointAndFrameFromODEAndArray(kPi, cur, tCur, n, b);
  vector c = ScalarTimesVector(1.0 / m, VectorSumFcn(prev, cur));
  for (int k = 1; k <= m - 2; ++k) {
    const vector next = VectorSumFcn(cur, HalfTurn(tCur, VectorDiffFcn(cur, prev)));
    const vector tNext = HalfTurn(tCur, tPrev);
    prev = cur;
    cur = next;
    tPrev = tCur;
    tCur = tNext;
    c = VectorSumFcn(c, ScalarTimesVector(1.0 / m, cur));
  }
  return c;
}

// The centre that the curve is moved to: the mean of the samples, or for the
// closed symmetric members of 2612 and 2613 a point on their symmetry axis.
vector FindSpaceCurveCenterOfMass() {
  const std::int32_t n = Samples();
  vector c{0, 0, 0};
  for (std::int32_t i = 1; i <= n; ++i) c = VectorSumFcn(c, P(i));
  c = ScalarTimesVector(1.0 / n, c);
  if (TheSpaceCurve == ConstantCurvature) {
    bool found = false;
    if (BB == 0) {
      const double cosVal = DotProd(SpaceCurveUnitTangent(0), SpaceCurveUnitTangent(kPi));
      const std::int16_t order = CheckBBClosing(found, ClosingCos, cosVal);
      if (found) {
        vector s{0, 0, 0};
        for (int k = 0; k <= 2 * order - 1; ++k) s = VectorSumFcn(s, XYZCoord(k * kPi));
        c = ScalarTimesVector(1.0 / (2 * order), s);
      }
    }
    if (DD == 0) {
      vector P1, T1, N1, B1, P2, T2, N2, B2, P3, T3, N3, B3;
      GetPointAndFrameFromODEAndArray(kPi / 2, P1, T1, N1, B1);
      GetPointAndFrameFromODEAndArray(3 * kPi / 2, P2, T2, N2, B2);
      GetPointAndFrameFromODEAndArray(5 * kPi / 2, P3, T3, N3, B3);
      c = ThreePointCentre(P1, N1, Unit(CrossFcn(N1, N2)), P3);
    } else if (BB == 0 && !found) {
      c = HalfTurnChainCentre();
    }
  } else if (TheSpaceCurve == ConstantTorsion && BB == 0 && DD == 0) {
    vector P1, T1, N1, B1, P2, T2, N2, B2, P3, T3, N3, B3;
    GetPointAndFrameFromODEAndArray(0, P1, T1, N1, B1);
    GetPointAndFrameFromODEAndArray(kPi / (2 * FF), P2, T2, N2, B2);
    GetPointAndFrameFromODEAndArray(kPi / FF, P3, T3, N3, B3);
    c = ThreePointCentre(P1, N1, Unit(CrossFcn(N1, B2)), P3);
  }
  return c;
}

}  // namespace

void IntegrateSpaceCurveFromCurvatureAndTorsion() {
  const std::int32_t n = Samples();
  const double dt = (TMax - TMin) / (n - 1);
  double t = TMin;
  P(1) = vector{0, 0, GG};
  T(1) = vector{1, 0, 0};
  N(1) = vector{0, 1, 0};
  B(1) = vector{0, 0, 1};
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    GetTheNextCurve3DPointAndFrameSO(P(i), T(i), N(i), B(i), CurvFcn, ZeroFcn, TauFcn, OneFcn, ZeroFcn, P(i + 1),
                                     T(i + 1), N(i + 1), B(i + 1), t, dt, 1);
    t += dt;
  }
  const vector c = FindSpaceCurveCenterOfMass();
  for (std::int32_t i = 1; i <= n; ++i) P(i) = VectorDiffFcn(P(i), c);
}

void CreatePointAndFrameArrayOfFrenetCurve() {
  ++FrenetCurveIntegrations;
  if (TheSpaceCurve == ConstCurvatureBrannic) {
    const std::int32_t n = Samples();
    const double dt = (TMax - TMin) / (n - 1);
    double t = TMin;
    T(1) = vector{1, 0, 0};
    N(1) = vector{0, 1, 0};
    B(1) = vector{0, 0, 1};
    P(1) = vector{-0.3, 0.5, 1.0};
    // A substep count below 1 would leave the samples undefined.
    const std::int32_t sub = std::max<std::int32_t>(BrannicSubdivide, 1);
    for (std::int32_t i = 1; i <= n - 1; ++i) {
      GetNext3DPointAndFrameBrannic(P(i), T(i), N(i), B(i), sub, t, dt, AA, VelFcn, P(i + 1), T(i + 1), N(i + 1),
                                    B(i + 1));
      t += dt;
    }
  } else {
    IntegrateSpaceCurveFromCurvatureAndTorsion();
  }
  WantsAndHasParallelFrame = false;
  if (FrameType == ParallelFrame) CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
}

void CreatePointAndFrameArrayOfCurveOnTorus() {
  const std::int32_t n = Samples();
  std::int32_t count = 0;
  const double dt = (TMax - TMin) / (n - 1);
  // Each sample step is integrated in substeps of at most 1/128 in t (8 at
  // the curve's own 1200 samples over 0 .. 60): a coarse t resolution
  // samples the same curve instead of integrating it in steps too long for
  // the stepper, which leave the torus and round the geodesic curvature to
  // zero. The substeps of the whole curve stay within 16384 (or 8 a step).
  const double wanted = std::ceil(std::fabs(dt) * 128.0);
  const double most = std::max(8.0, std::floor(16384.0 / std::max<std::int32_t>(n - 1, 1)));
  const auto substeps = static_cast<std::int16_t>(std::isfinite(wanted) ? std::clamp(wanted, 8.0, most) : most);
  if (AA == 0) MM = 1;
  Point2D uv{0, ChooseSurfaceForCurve == 3 ? 3.0 : 0.0};
  const double theta = -EE * kPi;
  P(1) = XYZ(uv.X, uv.Y);
  const vector xu = XYZ_U(uv.X, uv.Y), xv = XYZ_V(uv.X, uv.Y);
  Point2D velocity{std::cos(theta) / Norm(xu), std::sin(theta) / Norm(xv)};
  double kn = 0;
  Point2D acceleration{0, 0};
  AccelerationGeodesicParam(uv, velocity, xu, xv, kn, acceleration, count);
  count = 0;
  if (TheSpaceCurve == ConstCurvatureOnTorus && !WantsCurveReflectionSymmetric) {
    DD0 = std::fabs(kn) + 3.814697265625e-06;  // 2^-18
    DD1 = std::fabs(kn);
  }
  if (!WantsCurveReflectionSymmetric) DD = DD0;
  GetNext3DPointOnTorusParam_PlusFrame(uv, velocity, P(1), T(1), N(1), B(1), 0, 1, count);
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    if (!WantsCurveReflectionSymmetric) DD = std::fabs(uv.X) < dt ? DD0 : DD1;
    GetNext3DPointOnTorusParam_PlusFrame(uv, velocity, P(i + 1), T(i + 1), N(i + 1), B(i + 1), dt, substeps, count);
  }
  if (DD == 0) {
    TellUser(Str255("A geodesic was computed because dd = 0"));
  } else if (count > 0) {
    std::string text = WantsCurveReflectionSymmetric
                           ? "Space Curvature dd = " + StrOf(DD) + "  was chosen too small. Round-To-Zero Count = "
                           : std::string("Numerically difficult. Choose Parameters closer to default. Round-To-Zero Count = ");
    text += StrOf(count);
    OSErr err = 0;
    TellUser(MakeStr255(text, err));
  }
  WantsAndHasParallelFrame = false;
  if (FrameType == ParallelFrame) CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
}
