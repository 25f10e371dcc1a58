// Sampling of the current plane curve (see PlaneCurveSampling.h).
#include "planecurves/PlaneCurveSampling.h"

#include <algorithm>
#include <cmath>

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/Elementary.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Pendulum.h"
#include "math/Plane2D.h"
#include "math/Vectors.h"
#include "planecurves/PlaneCurvePoints.h"
#include "spacecurves/SpaceCurvePoints.h"

namespace {

constexpr double kTwoPi = 6.2831853071796;

void UniformParameters(int tRes, double tMin, double tMax) {
  CurveParametricArray& t = *CPAPtr;
  const double dt = (tMax - tMin) / (tRes - 1);
  for (int i = 1; i <= tRes; ++i) t[i] = tMin + (i - 1) * dt;
  // The last parameter is tMax itself, not the end of a sum.
  t[tRes] = tMax;
}

// The chord length between two curve points of the category's curve formula.
double PlaneChord(const Point2D& A, const Point2D& B) { return Norm2D(Point2DDifference(A, B)); }
double SpaceChord(const vector& A, const vector& B) { return Norm(VectorDiffFcn(A, B)); }

// FindCurveLength: LengthArray[1 .. n] := cumulative chord lengths at the fine
// samples tMin + (i - 1) h, CurveLength := the total. Each curve point is
// evaluated once and reused for the next chord.
template <typename Curve, typename Chord>
void FindCurveLength(Curve&& curve, Chord&& chord, int n, double tMin, double h) {
  ALengthArray& L = *LengthArray;
  CurveLength = 0;
  L[1] = 0;
  auto previous = curve(tMin);
  for (int i = 2; i <= n; ++i) {
    auto current = curve(tMin + (i - 1) * h);
    CurveLength = CurveLength + chord(current, previous);
    L[i] = CurveLength;
    previous = current;
  }
}

// Arc-length sampling; false (nothing written) when the category has no curve
// formula to measure or the measured length is 0 or not finite.
bool ReparametrizeProportionallyToArclength(int tRes, double tMin, double tMax) {
  const int n = kFineSamplesPerSample * tRes;
  const double h = (tMax - tMin) / (n - 1);
  if (TheCategory == PlaneCurveCategory) {
    FindCurveLength([](double t) { return XYCoord(t); }, PlaneChord, n, tMin, h);
  } else if (TheCategory == SpaceCurveCategory || TheCategory == SurfaceCategory) {
    FindCurveLength([](double t) { return XYZCoord(t); }, SpaceChord, n, tMin, h);
  } else {
    return false;
  }
  if (!(CurveLength > 0) || !std::isfinite(CurveLength)) return false;

  const ALengthArray& L = *LengthArray;
  CurveParametricArray& t = *CPAPtr;
  const double ds = CurveLength / (tRes - 1);
  t[1] = tMin;
  int k = 1;
  double s = 0;
  for (int j = 2; j <= tRes - 1; ++j) {
    s = s + ds;
    t[j] = tMin + (k - 1) * h;
    // One forward pass over the fine samples; it never runs past the last
    // one, where rounding can leave s a little above the total.
    while (k < n && L[k] < s) {
      k = k + 1;
      t[j] = t[j] + h;
    }
    // Back inside the last fine step, unless that step has no length.
    if (k >= 2 && L[k] > L[k - 1]) t[j] = t[j] - (L[k] - s) / (L[k] - L[k - 1]) * h;
  }
  t[tRes] = tMax;
  return true;
}

}  // namespace

void CreateCurveParameterArray(std::int16_t tRes16, double tMin, double tMax) {
  const int tRes = std::clamp<int>(tRes16, 2, MaxCurveRes);
  if (TheCategory == PlaneCurveCategory && ThePlaneCurve == KeplerOrbit) {
    EE = std::fabs(EE);
    if (EE < 1) {
      tMin = std::max(0.0, tMin);
      tMax = std::min(kTwoPi, tMax);
    } else {
      const double phi = ArcCos(1 / EE) + 0.2;
      tMin = std::max(phi, tMin);
      tMax = std::min(kTwoPi - phi, tMax);
    }
  }
  if (TheCategory == ConformalMapCategory) WantsParametrizationByArclength = false;
  if (WantsParametrizationByArclength && ReparametrizeProportionallyToArclength(tRes, tMin, tMax)) return;
  UniformParameters(tRes, tMin, tMax);
}

void CreatePlaneCurveArray(std::int16_t tRes16, PlaneCurvePtr aPlaneCurve) {
  const int tRes = std::clamp<int>(tRes16, 1, MaxCurveRes);
  if (ThePlaneCurve == PendulumODEFunction) ODEFunction2nd(20.0, HH, BB, false);
  PlaneCurve& c = *aPlaneCurve;
  const CurveParametricArray& t = *CPAPtr;
  for (int i = 1; i <= tRes; ++i) c[i] = XYCoord(t[i]);
}

std::int16_t NextIndex(std::int16_t i) { return (i < TResolution) ? static_cast<std::int16_t>(i + 1) : 2; }

std::int16_t PreviousIndex(std::int16_t i) {
  return (i > 1) ? static_cast<std::int16_t>(i - 1) : static_cast<std::int16_t>(TResolution - 1);
}

bool PlaneCurveIsClosed() {
  const PlaneCurve& c = *MyPlaneCurve;
  const Point2D& first = c[1];
  const Point2D& last = c[std::clamp<int>(TResolution, 1, MaxCurveRes)];
  return std::fabs(first.X - last.X) + std::fabs(first.Y - last.Y) < 0.005;
}

Point2D PlaneCurveDeriv(double t) {
  constexpr double h = 1.0 / 65536.0;
  return ScalarTimesPoint2D(32768.0, Point2DDifference(XYCoord(t + h), XYCoord(t - h)));
}

Point2D UserPlaneCurveDeriv(double t) { return Point2DDifference(XYCoord(t + 5e-6), XYCoord(t - 5e-6)); }

Point2D PlaneCurveUnitTangent(double t) {
  // The user curve's difference (UserPlaneCurveDeriv) is this same difference.
  constexpr double h = 5e-6;
  Point2D d{};
  double length = 0;
  for (int attempt = 1; attempt <= 11; ++attempt) {
    d = Point2DDifference(XYCoord(t + h), XYCoord(t - h));
    t = t - h;
    length = Norm2D(d);
    if (length > 0) break;
  }
  if (length == 0) return Point2D{1, 0};
  return ScalarTimesPoint2D(1 / length, d);
}

double ThePlanarCurvature(double t) {
  if (ThePlaneCurve == Clothoid) return t;
  if (ThePlaneCurve == UserCurvaturePlaneCurve) {
    EXPR_T = t;
    UpdateParameterReferences();
    return GetExpRealValue(gExpRealUser1);
  }
  constexpr double h = 1.0 / 32768.0;
  const Point2D P = XYCoord(t);
  const Point2D d1 = Point2DDifference(P, XYCoord(t - h));
  const Point2D d2 = Point2DDifference(XYCoord(t + h), P);
  const double a = Norm2D(d1), b = Norm2D(d2);
  if (a != 0 && b != 0) return 2 * ArcSin((d1.X * d2.Y - d1.Y * d2.X) / (a * b)) / (a + b);
  return 0;
}

Point2D Vector2DSimpson(const Point2D& V0, const Point2D& V1, const Point2D& V2, double H) {
  return Point2D{(V0.X + 4 * V1.X + V2.X) * H / 6, (V0.Y + 4 * V1.Y + V2.Y) * H / 6};
}

void GetNextCurve2DPointAndTangent(const Point2D& TheInitialPoint, const Point2D& TheInitialTangent,
                                   Point2D& TheNextPoint, Point2D& TheNextTangent, double& T, double H) {
  const double t = T;
  const double k0 = ThePlanarCurvature(t);
  const double k1 = ThePlanarCurvature(t + H / 4);
  const double k2 = ThePlanarCurvature(t + H / 2);
  const double k3 = ThePlanarCurvature(t + 3 * H / 4);
  const double k4 = ThePlanarCurvature(t + H);
  const Point2D T0 = TheInitialTangent;
  const Point2D Tm = RotatePoint2D(T0, (k0 + 4 * k1 + k2) * H / 12);
  const Point2D Tn = RotatePoint2D(Tm, (k2 + 4 * k3 + k4) * H / 12);
  const Point2D P0 = TheInitialPoint;
  TheNextTangent = Tn;
  TheNextPoint = Point2DPlusPoint2D(P0, Vector2DSimpson(T0, Tm, Tn, H));
  T = t + H;
}
