// The formula library of the space curves (see SpaceCurvePoints.h).
#include "spacecurves/SpaceCurvePoints.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "math/Vectors.h"
#include "planecurves/PlaneCurvePoints.h"
#include "shell/SharedArrays.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveFrames.h"
#include "surfaces/FrameSteppers.h"
#include "surfaces/ImplicitEquation.h"
#include "toolbox/Windows.h"

namespace {

// Computes points of space curves from global parameters that are read afresh at each call.
// XYZCoord dispatches on TheSpaceCurve to two kinds of routine: closed formulas in t, and
// continuations that integrate a short way from a stored sample. The second kind reads shared
// arrays such as MySpaceCurve, TangentField and ArrayOfAngles, so the samples it starts from must
// be stored before a point is asked for. CurvFcn and TauFcn feed the integration of the curves
// given by curvature and torsion. Several routines write rounded or limited parameters back, so
// the order of calls can change what later readers see.
constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;
constexpr long double kPiExtended = 3.1415926535898L;


// Δt of the uniform samples.
double SampleStep() { return (TMax - TMin) / (TResolution - 1); }

// The stored sample at or below t (clamped to 1 .. TResolution before it is
// narrowed), its parameter and the substep count of a continuation from it.
struct Continuation {
  std::int32_t i;
  double ti, h;
  std::int16_t n;
};
Continuation ContinuationFrom(double t) {
  const double dt = SampleStep();
  // Adding 0.5 before rounding picks the sample below t, not the nearest one: 3.8 steps past TMin
  // gives 4.3, so sample 4, which lies 3 steps past TMin and leaves h = 0.8 dt. Clamping while
  // still a double keeps a far-off t from overflowing the integer.
  const double k = std::clamp((t - TMin) / dt + 0.5, 1.0, static_cast<double>(std::max<std::int32_t>(TResolution, 1)));
  Continuation c{};
  // The second clamp bounds the index by MaxCurveRes, the capacity of the shared arrays, even if
  // TResolution is larger.
  c.i = std::clamp<std::int32_t>(MyRound(k), 1, std::clamp<std::int32_t>(TResolution, 1, MaxCurveRes));
  c.ti = TMin + (c.i - 1) * dt;
  c.h = t - c.ti;
  c.n = 1;
  // A step longer than dt occurs when t lies outside the sampled range. Rounding after adding 0.5
  // rounds the count up: 2.3 dt gives 2.8 and so 3 substeps, none longer than dt.
  if (std::fabs(c.h) > dt) c.n = MyRound16(std::fabs(c.h) / dt + 0.5);
  return c;
}

// Matches the saved curve as well as the current one, so the curvature and torsion functions still
// answer for a saved curve while TheSpaceCurve holds another id.
bool Is(std::int16_t id) { return TheSpaceCurve == id || TheSavedSpaceCurve == id; }

double UserFormula(const ExpTree& tree, double t) {
  // The variable t and the parameter references have to be set before the tree is evaluated,
  // because the formula reads them from globals.
  EXPR_T = t;
  UpdateParameterReferences();
  return GetExpRealValue(tree);
}

}  // namespace

vector HelixXYZCoord(double t) {
  // Dividing by the root of aa² + cc² makes u the arc length when aa equals bb, so the speed in t
  // is then |ee|. aa and cc must not both be 0. The height is -3 where u equals TMin.
  const double u = EE * t, w = 1.0 / std::sqrt(AA * AA + CC * CC);
  return vector{AA * std::cos(u * w), -BB * std::sin(u * w), CC * w * (u - TMin) - 3.0};
}

vector TorusKnotXYZCoord(double t) {
  // dd counts the turns around the tube and ee those around the Z axis. Neither is rounded here,
  // so over a range of 2 pi the curve closes for whole numbers. cc alone sets the height of the
  // tube, which is round when cc equals bb.
  const double r = AA + BB * std::cos(DD * t);
  return vector{r * std::cos(EE * t), r * std::sin(EE * t), CC * std::sin(DD * t)};
}

namespace {
// The genus-2 level function; sets cc := aa + bb.
double Genus2LevelFct(const vector& p) {
  CC = AA + BB;
  const double A2 = AA * AA, B2 = BB * BB, G = 4.0 * A2 * B2;
  const double m = (p.X - CC) * (p.X - CC), q = (p.X + CC) * (p.X + CC);
  const double y2 = p.Y * p.Y, z2 = p.Z * p.Z;
  // L1 and L2 vanish on two tori with radii aa and bb, centred at X = cc and X = -cc. Because cc
  // is aa + bb, they touch at the origin. Dividing the product by d² tames its growth far out. A
  // small positive ff moves the level just outside both tori, which joins them through a neck at
  // the origin.
  const double l1 = m + y2 + z2 - B2 - A2, l2 = q + y2 + z2 - B2 - A2;
  const double L1 = l1 * l1 + 4.0 * A2 * z2 - G, L2 = l2 * l2 + 4.0 * A2 * z2 - G;
  const double d = 1.0 + m + q + y2 + 0.5 * z2;
  return L1 * L2 / (d * d) - FF;
}
vector Genus2LevGrad(const vector& p) {
  // The step is 2 to the power -15, so halving and doubling it is exact. The gradient uses central
  // differences and costs six evaluations of the level function.
  constexpr double h = 3.0517578125e-05;
  const auto diff = [&](vector e) {
    return (Genus2LevelFct(VectorSumFcn(p, ScalarTimesVector(h, e))) -
            Genus2LevelFct(VectorDiffFcn(p, ScalarTimesVector(h, e)))) /
           (2.0 * h);
  };
  return vector{diff({1, 0, 0}), diff({0, 1, 0}), diff({0, 0, 1})};
}
vector Genus2RelaxNewton(std::int16_t N, vector p) {
  // Counts down so that the correction is spread evenly: with N = 3 the steps remove a third of f,
  // then half of the rest, then all that is left, to first order. N below 1 still gives one step.
  for (int k = std::max<int>(N, 1); k >= 1; --k) {
    const double f = Genus2LevelFct(p);
    const vector g = Genus2LevGrad(p);
    p = VectorDiffFcn(p, ScalarTimesVector((f / k) / NormSquare(g), g));
  }
  return p;
}
// Weighted mean that gives A at M = MM and B at M = 0.
double Blend(double A, double B, double M, double MM) { return (A * M + B * (MM - M)) / MM; }
}  // namespace

// Runs once around the left torus for the first half of t and once around the right one for the
// second half. Near the ends of each half the torus knot is blended towards a fixed point so that
// the halves meet at the neck. The formulas count t from 0, so they need TMin = 0.
vector Genus2KnotXYZCoord(double t) {
  DD = MyRound(DD);
  EE = MyRound(EE);
  CC = AA + BB;
  // hh is reduced to a sign, with 0 counting as -1. At +1 the right half is the left half turned
  // by half a turn about the Z axis; at -1 it is the left half reflected through the origin, which
  // reverses its handedness.
  HH = HH > 0 ? 1.0 : -1.0;
  MM = HH == 1.0 ? 0.3 : 0.15;
  // Length of a blending zone in t. A range of 2 pi with dd = 3, ee = 2 and mm = 0.3 gives 0.377 *
  // 1.3, about 0.49. The rounded ee and the sum dd + ee must not be 0.
  const double W = ((TMax - TMin) * MM / (DD + EE)) * (1.0 + 0.6 / EE);
  const double tm = 0.5 * (TMin + TMax), k = 1.5, s = (1.0 - HH) * 0.0625;
  // Widens Y towards the neck when hh is -1: the factor falls from 1.125 at x = 0 to 1 at x = 1.
  // With hh = +1, s is 0 and the factor stays 1.
  const auto scale = [&](double x) {
    const double q = std::sin((1.0 - x) * 1.5707963267949);
    return 1.0 + s * q * q;
  };
  // The left formulas take doubled frequencies because u covers half the range of t. The right
  // ones use dd and ee unchanged, since their argument v already runs twice as fast as t.
  const auto XL = [&](double u) { return (BB * std::cos(2 * DD * u) + AA) * std::cos(2 * EE * u) - CC; };
  const auto YL = [&](double u) { return (BB * std::cos(2 * DD * u) + AA) * std::sin(2 * EE * u); };
  const auto ZL = [&](double u) { return BB * std::sin(2 * DD * u); };
  const auto XR = [&](double v) { return CC - (BB * std::cos(DD * v) + AA) * std::cos(EE * v); };
  const auto YR = [&](double v) { return -(BB * std::cos(DD * v) + AA) * std::sin(EE * v); };
  const auto ZR = [&](double v) { return HH * BB * std::sin(DD * v); };
  const double W2 = W * W;
  vector p;
  if (t <= tm) {
    if (t < W) {
      // The weight of XL(t) is 1 at both ends of the zone and dips to k / (1 + k) = 0.6 in the
      // middle. X therefore starts at XL(0) = 0, on the plane between the tori, and joins the
      // plain knot at t = W without a jump.
      p.X = Blend(XL(t), XL(W), k * W2 + (2 * t - W) * (2 * t - W), (1 + k) * W2);
      p.Y = scale(t / W) * Blend(YL(t), YL(W), t * t, W2);
      p.Z = HH > 0 ? ZL(t) : Blend(ZL(t), ZL(W), t * t, W2);
    } else if (t <= tm - W) {
      p = vector{XL(t), YL(t), ZL(t)};
    } else {
      // u measures back from the middle of the range, so this zone mirrors the first one and X
      // returns to 0 at t = tm.
      const double u = tm - t;
      p.X = Blend(XL(t), XL(tm - W), k * W2 + (2 * u - W) * (2 * u - W), (1 + k) * W2);
      p.Y = scale(u / W) * Blend(YL(t), YL(tm - W), u * u, W2);
      p.Z = HH > 0 ? ZL(t) : Blend(ZL(t), ZL(tm - W), u * u, W2);
    }
  } else {
    const double v = 2 * (t - tm);
    if (v < 2 * W) {
      p.X = Blend(XR(v), XR(2 * W), k * W2 + (v - W) * (v - W), (1 + k) * W2);
      p.Y = scale(v / (2 * W)) * Blend(YR(v), YR(2 * W), v * v, 4 * W2);
      // (tm - t)² over W2 equals v² over 4 * W2, because v is 2 * (t - tm). The Z weight thus
      // agrees with the Y weight above.
      p.Z = HH > 0 ? ZR(v) : Blend(ZR(v), ZR(2 * W), (tm - t) * (tm - t), W2);
    } else if (v <= 2 * (tm - W)) {
      p = vector{XR(v), YR(v), ZR(v)};
    } else {
      const double w = 2 * tm - v;
      p.X = Blend(XR(v), XR(2 * (tm - W)), k * W2 + (w - W) * (w - W), (1 + k) * W2);
      p.Y = scale(w / (2 * W)) * Blend(YR(v), YR(2 * (tm - W)), w * w, 4 * W2);
      p.Z = HH > 0 ? ZR(v) : Blend(ZR(v), ZR(2 * (tm - W)), w * w, 4 * W2);
    }
  }
  // Blending takes the point off the level surface, and three Newton steps along the gradient
  // bring it back close to it.
  return Genus2RelaxNewton(3, p);
}

vector CinquefoilKnotXYZCoord(double t) {
  AA = MyRound(AA);
  // With aa whole, the curve closes after 2 aa + 1 turns about the Z axis: for aa = 2, t = 10 pi
  // gives s = 4 pi. A fractional aa would leave it open, which is why aa is rounded first.
  const double s = 2.0 * t / (2.0 * AA + 1.0);
  const double r = 2.0 - std::cos(s);
  return vector{r * std::cos(t), r * std::sin(t), -std::sin(s)};
}

vector TrefoilKnotXYZCoord(double t) {
  const double c1 = std::cos(t), s1 = std::sin(t), c2 = std::cos(2 * t), s2 = std::sin(2 * t),
               c3 = std::cos(3 * t), s3 = std::sin(3 * t);
  // hh is a plain size factor, with hh = 100 giving the coefficients as written.
  const double f = HH / 100.0;
  return vector{f * (41 * c1 - 18 * s1 - 83 * c2 - 83 * s2 - 11 * c3 + 27 * s3),
                f * (36 * c1 + 27 * s1 - 113 * c2 + 30 * s2 + 11 * c3 - 27 * s3),
                f * (45 * s1 - 30 * c2 + 113 * s2 - 11 * c3 + 27 * s3)};
}

vector FigureEightKnotXYZCoord(double t) {
  const double c1 = std::cos(t), s1 = std::sin(t), c2 = std::cos(2 * t), s2 = std::sin(2 * t),
               c3 = std::cos(3 * t), s3 = std::sin(3 * t);
  return vector{(32 * c1 - 51 * s1 - 104 * c2 - 34 * s2 + 104 * c3 - 91 * s3) / 100,
                (94 * c1 + 41 * s1 + 113 * c2 - 68 * c3 - 124 * s3) / 140,
                (16 * s1 - 138 * c2 - 39 * s2 - 99 * c3 - 21 * s3) / 70};
}

vector Morph3PrimesXYZCoord(double t) {
  DD = MyRound(DD);
  EE = MyRound(EE);
  const double r = AA + CC * std::cos(DD * t);
  vector p{r * std::cos(EE * t), r * std::sin(EE * t), CC * std::sin(DD * t)};
  // Half-width of the stretch around t = 0 that gets twisted. It depends on dd: dd = 3 gives pi /
  // 1.5, about 2.09, and dd = 5 gives pi / 2.9, about 1.08.
  const long double L = kPiExtended / ((1.0L - (DD - 5) * 0.0625L) * (DD - 3) * 0.7L + 1.5L);
  if (std::fabs(t) <= L) {
    const long double q = t / L, q4 = q * q * q * q;
    // The twist about the X axis is -ff * pi at t = 0 and 0 at |t| = L. The eighth power makes it
    // fade out so flatly that the twisted stretch joins the torus knot smoothly; halfway, at q =
    // 0.5, about 0.60 of the angle remains. With ff = 0 the torus knot is unchanged.
    const double phi = static_cast<double>(-FF * kPiExtended * std::pow(1.0L - q4, 8));
    const double y = p.Y * std::cos(phi) + p.Z * std::sin(phi);
    const double z = p.Z * std::cos(phi) - p.Y * std::sin(phi);
    p.Y = y;
    p.Z = z;
  }
  return p;
}

vector GrannyKnotXYZCoord(double t) {
  const double c1 = std::cos(t), s1 = std::sin(t), c2 = std::cos(2 * t), s2 = std::sin(2 * t),
               c3 = std::cos(3 * t), s3 = std::sin(3 * t), c4 = std::cos(4 * t), s4 = std::sin(4 * t);
  return vector{(-22 * c1 - 128 * s1 - 44 * c3 - 78 * s3) / 80, (-10 * c2 - 27 * s2 + 38 * c4 + 46 * s4) / 80,
                (70 * c3 - 40 * s3) / 100};
}

vector SquareKnotXYZCoord(double t) {
  const double c1 = std::cos(t), s1 = std::sin(t), c3 = std::cos(3 * t), s3 = std::sin(3 * t),
               c5 = std::cos(5 * t), s5 = std::sin(5 * t);
  return vector{(-22 * c1 - 128 * s1 - 44 * c3 - 78 * s3) / 100, (11 * c1 - 43 * s3 + 34 * c5 - 39 * s5) / 100,
                (70 * c3 - 40 * s3 + 18 * c5 - 9 * s5) / 100};
}

vector LissajousSpaceCurveXYZCoord(double t) {
  // The frequencies are rounded into locals, so dd, ee and ff keep their values. Whole frequencies
  // close the curve over a t range of 1. aa is the amplitude of both X and Z, while gg and cc are
  // phases.
  const std::int16_t N1 = MyRound16(DD), N2 = MyRound16(EE), N3 = MyRound16(FF);
  return vector{AA * std::sin(kTwoPi * N1 * t), BB * std::sin(kTwoPi * N2 * t + GG),
                AA * std::sin(kTwoPi * N3 * t + CC)};
}

vector ConstantCurvatureXYZCoord(double t) {
  // Integrates the stored point and frame from sample i to t with curvature CurvFcn and torsion
  // TauFcn, and drops the new frame. The point fields and the three frame fields must already hold
  // sample i of this same curve.
  const Continuation c = ContinuationFrom(t);
  vector P, E1, E2, E3;
  GetTheNextCurve3DPointAndFrameSO((*MySpaceCurve)[c.i], (*TangentField)[c.i], (*FirstNormalField)[c.i],
                                   (*SecondNormalField)[c.i], CurvFcn, ZeroFcn, TauFcn, OneFcn, ZeroFcn, P, E1, E2,
                                   E3, c.ti, c.h, c.n);
  return P;
}

vector VivianiParametricXYZCoord(double t) {
  // Intersection of the unit sphere with a cylinder of radius aa that touches it at (0, 0, 1); the
  // squares of the coordinates add up to 1. The root needs aa between 0 and 1. Because X uses t /
  // 2, the curve closes after 4 pi.
  return vector{2.0 * std::sqrt((1.0 - AA) * AA) * std::sin(t / 2), AA * std::sin(t), AA * (std::cos(t) - 1.0) + 1.0};
}

vector SphericalEllipseXYZCoord(double t) {
  const vector F1{0, 0, 1}, F2{std::sin(BB), 0, std::cos(BB)};
  // C runs on the circle of radius 2 aa around focus F1. The point sought lies on the great circle
  // through F1 and C at equal distances from C and F2, so its distances to the two foci add up to
  // 2 aa.
  const vector C{std::sin(2 * AA) * std::cos(t), std::sin(2 * AA) * std::sin(t), std::cos(2 * AA)};
  const vector F2C = VectorDiffFcn(F2, C);
  // r solves E · (F2 - C) = 0 for E = r F1 + (1 - r) C, which is the condition of equal distance
  // from F2 and C.
  const double r = DotProd(C, F2C) / DotProd(VectorDiffFcn(C, F1), F2C);
  vector E = ConvexCombination(r, F1, C);
  // Beyond 2 aa = pi the antipode is taken; it meets the same two conditions as E.
  if (2.0L * AA > kPiExtended) E = MinusVector(E);
  Normalize(E);
  return E;
}

vector SphericalCycloidXYZCoord(double t) {
  // Radius of the rolling circle, chosen so that the road circle is |ee| times as long: aa = 0.5
  // and ee = 2 give an angle of pi / 6. |ee| must be at least |sin(aa pi)|.
  const double beta = ArcSin(std::sin(AA * kPi) / std::fabs(EE));
  // With ee negative the circle rolls on the inner side. Starting half a turn on puts the drawing
  // point on the road circle at t = 0 when bb = 1, just as for positive ee.
  const double phi0 = EE < 0 ? kPi : 0.0;
  const vector V1 = GeographicCoordinates(BB * beta, (EE + 1.0) * t + phi0);
  const vector E = GeographicCoordinates((Sgn(EE) * beta + AA * kPi) / 2.0, t);
  return ReflectionInAxis(E, V1);
}

// The exponential gives a logarithmic spiral in the plane, and stereographic projection preserves
// angles, so the curve crosses the meridians at a constant angle. With aa = 0 it is a meridian.
vector LoxodromeXYZCoord(double t) { return StereographicProjection(Exponential(complex{t, AA * t})); }

vector SolidBodyXYZCoord(double t) {
  // Continues MomentumCurve from its stored sample in a single step of length h; the substep count
  // is not used here.
  const Continuation c = ContinuationFrom(t);
  const vector M = GetNextEulerPoint(c.h, (*MomentumCurve)[c.i]);
  return vector{M.X / DA, M.Y / DB, M.Z / DC};
}

vector GraphOfPlanarXYZCoord(double t) {
  // With no plane curve chosen yet, one is set and stays set for later readers. The plane point
  // then becomes Y and Z, while X advances in proportion to t.
  if (ThePlaneCurve == 0) ThePlaneCurve = 2523;
  const double x = (ThePlaneCurve == 2512 || ThePlaneCurve == 2519) ? 2.0 * t : t / 2.0;
  const Point2D q = XYCoord(t);
  return vector{x, q.X, q.Y};
}

namespace {
// The development's energy relation and angular acceleration.
double ODEFcn2(double a) {
  const double s = std::sin(a), q = BB * s * s;
  // Square of the angular speed: dd² is the total curvature squared and bb sin² a the part due to
  // the cylinder, leaving the bending within the surface. The floor of 0 keeps rounding near a
  // turning point from reaching the square root.
  return std::max(DD * DD - q * q, 0.0);
}
double ODEDeriv(double a) {
  // Half the derivative of ODEFcn2 with respect to the angle, which makes it the angular
  // acceleration.
  const double q = BB * std::sin(a);
  return -q * q * std::sin(2.0 * a);
}
// One angle step of length DS from angle A with angular speed dA.
void ODEContinue(double DS, double A, double dA, double& NewA, double& NewdA) {
  const double speed = std::sqrt(ODEFcn2(A));
  // Just the sign of the incoming dA is used; its size comes afresh from the energy relation, so
  // errors do not build up over the steps.
  dA = Sgn(dA) * speed;
  const double d1 = ODEDeriv(A);
  const double aMid = A + (DS / 2) * (dA + (DS / 4) * d1);
  const double d2 = ODEDeriv(aMid);
  NewA = A + DS * (dA + DS * (d1 + 2 * d2) / 6);
  // The sign may turn negative when dd < bb, where the angle swings back: bb = 2 and dd = 1 turn
  // at sin² a = 0.5, a = pi / 4. The size returned is the one at A, which is enough because the
  // next step recomputes it.
  NewdA = (dA + DS * d2 < 0 && DD < BB) ? -speed : speed;
}
Point2D U(double a) { return Point2D{std::cos(a), std::sin(a)}; }
}  // namespace

void ODEContinueCurve(double T, std::int32_t& J, double& NewAlpha, Point2D& NewC) {
  if (T == TMin) {
    J = 1;
    NewAlpha = 0;
    NewC = Point2D{0, 0};
    return;
  }
  const double dt = SampleStep();
  const std::int32_t last = std::clamp<std::int32_t>(TResolution, 1, MaxCurveRes);
  // Slightly less than 0.5 is added so that a T lying on a sample starts from the one before: at
  // sample 5 the value 4.4999999999 rounds to 4. CreateAngleAndPlaneCurveArrayForCurveOnCylinder
  // depends on this, since sample 5 is not yet stored when it is computed.
  J = std::clamp<std::int32_t>(MyRound(std::clamp((T - TMin) / dt + 0.4999999999, 0.0, 1.0 * last)), 1, last);
  const double tJ = TMin + (J - 1) * dt, h = (T - tJ) / 8;
  double A = (*ArrayOfAngles)[J];
  Point2D C = (*MyPlaneCurve)[J];
  // The last two stored angles tell which way the angle is moving. Sample 1 has no predecessor, so
  // it starts with dd.
  double dA = J == 1 ? DD : Sgn((*ArrayOfAngles)[J] - (*ArrayOfAngles)[J - 1]) * std::sqrt(ODEFcn2(A));
  for (int k = 0; k < 8; ++k) {
    double Am, dAm, A1, dA1;
    ODEContinue(h / 2, A, dA, Am, dAm);
    ODEContinue(h / 2, Am, dAm, A1, dA1);
    const Point2D u0 = U(A), um = U(Am), u1 = U(A1);
    // Simpson's rule with weights 1, 4, 1 over the unit tangents at the start, middle and end of
    // the step; this is why the angle is advanced in two halves.
    C.X += (h / 6) * (u0.X + 4 * um.X + u1.X);
    C.Y += (h / 6) * (u0.Y + 4 * um.Y + u1.Y);
    A = A1;
    dA = dA1;
  }
  NewAlpha = A;
  NewC = C;
}

void CreateAngleAndPlaneCurveArrayForCurveOnCylinder() {
  const std::int32_t n = std::clamp<std::int32_t>(TResolution, 2, MaxCurveRes);
  (*ArrayOfAngles)[1] = 0;
  (*MyPlaneCurve)[1] = Point2D{0, 0};
  (*TangentField)[1] = vector{1, 0, 0};
  (*FirstNormalField)[1] = vector{0, 0, 1};
  (*SecondNormalField)[1] = vector{0, -1, 0};
  // Must run upwards, because sample j is integrated from sample j - 1. CPAPtr has to hold the
  // parameters beforehand.
  for (std::int32_t j = 2; j <= n; ++j) {
    const double tj = (*CPAPtr)[j];
    std::int32_t J = 0;
    ODEContinueCurve(tj, J, (*ArrayOfAngles)[j], (*MyPlaneCurve)[j]);
    (*TangentField)[j] = SpaceCurveUnitTangent(tj);
    (*FirstNormalField)[j] = SpaceCurvePrincipalNormal(tj);
    (*SecondNormalField)[j] = CrossFcn((*TangentField)[j], (*FirstNormalField)[j]);
  }
}

vector ConstCurvatureOnCylinderXYZCoord(double t) {
  Point2D c{0, 0};
  if (t != TMin) {
    std::int32_t J = 0;
    double alpha = 0;
    ODEContinueCurve(t, J, alpha, c);
  }
  // Rolls the development onto a cylinder along the X axis with radius 1 / bb, keeping X and using
  // Y as arc length. bb = 0 is the flat limit of the formula below, which would divide by 0.
  if (BB == 0) return vector{c.X, 0, c.Y};
  return vector{c.X, (1.0 - std::cos(BB * c.Y)) / BB, std::sin(BB * c.Y) / BB};
}

vector ConstCurvatureOnTorusXYZCoord(double t) {
  const Continuation c = ContinuationFrom(t);
  const vector P0 = (*MySpaceCurve)[c.i];
  // The torus gradient at the stored point is passed along with the tangent to start the frame;
  // the curve is then continued on the surface in c.n substeps.
  vector P, E1, E2, E3, GradF = ImplicitEquationGradient3D(P0);
  GetNext3DPointOnTorusPlusFrame(P0, (*TangentField)[c.i], GradF, P, E1, E2, E3, c.h, c.n);
  return P;
}

vector SphericalLemniscateXYZCoord(double t) {
  // dd is limited first because the limit of cc depends on it: dd = 1.2 and cc = 2 become 0.9 and
  // 1.71.
  DD = Sgn(DD) * std::min(std::fabs(DD), 0.9);
  CC = Sgn(CC) * std::min(std::fabs(CC), 1.9 * std::fabs(DD));
  const double delta = DD, gamma = CC;
  const double sg = std::sin(gamma), cg = std::cos(gamma), s2d = std::sin(2 * delta), c2d = std::cos(2 * delta);
  // The curve is traced by a linkage on the unit sphere. P turns at distance gamma around the Z
  // axis, Q keeps distance gamma from the point (sin 2 delta, 0, cos 2 delta), and a rod of length
  // 2 delta joins P to Q.
  const vector P{sg * std::cos(t), sg * std::sin(t), cg};
  vector Q;
  // At these values P lies in the plane Y = 0 and the general formula would divide by sin t = 0,
  // so Q is written down directly.
  if (t == 0 || t == kTwoPi) {
    Q = vector{std::sin(gamma + 2 * delta), 0, std::cos(gamma + 2 * delta)};
  } else if (t == kPi) {
    Q = vector{std::sin(2 * delta - gamma), 0, std::cos(2 * delta - gamma)};
  } else {
    // The two rod lengths give X and Y of Q as linear functions of its Z: X = p + q Z and Y = a +
    // b Z. The unit length of Q then leaves a quadratic equation for Z.
    const double p = cg / s2d, q = -c2d / s2d;
    const double a = (c2d / sg - std::cos(t) * cg / s2d) / std::sin(t);
    const double b = (std::cos(t) * c2d / s2d - cg / sg) / std::sin(t);
    double root1 = 0, root2 = 0;
    // No real root: the rod cannot join the circles at this t; a gap.
    if (!QuadEq(b * b + q * q + 1, 2 * (a * b + p * q), -(a * a + p * p - 1), root1, root2)) {
      const double nan = std::numeric_limits<double>::quiet_NaN();
      return vector{nan, nan, nan};
    }
    // If root2 would put Q on the same side of the plane Y = 0 as P, root1 is taken. This choice
    // favours the crossed position of the linkage.
    const double r = (a + b * root2) * P.Y > 0 ? root1 : root2;
    Q = vector{p + q * r, a + b * r, r};
  }
  vector R;
  if (FF == 0.5) {
    R = ConvexCombination(FF, P, Q);
  } else {
    // M is the unit vector at right angles to P towards Q, so R lies at the fraction ff of the arc
    // from P to Q. The case ff = 0.5 above needs just the normalised midpoint of the chord.
    vector M = CrossFcn(CrossFcn(P, Q), P);
    Normalize(M);
    R = LinearCombination(std::cos(2 * delta * FF), std::sin(2 * delta * FF), P, M);
  }
  Normalize(R);
  return R;
}

vector UserDefinedXYZCoord(double t) {
  EXPR_T = t;
  UpdateParameterReferences();
  const double f1 = GetExpRealValue(gExpRealUser1), f2 = GetExpRealValue(gExpRealUser2),
               f3 = GetExpRealValue(gExpRealUser3);
  // In the polar form f2 is the angle from the Z axis and f3 the one around it: f1 = 2, f2 = pi /
  // 2, f3 = 0 gives (2, 0, 0).
  switch (UserSpaceCurveType) {
    case CartesianUserSpaceCurveType: return vector{f1, f2, f3};
    case PolarUserSpaceCurveType:
      return vector{f1 * std::sin(f2) * std::cos(f3), f1 * std::sin(f2) * std::sin(f3), f1 * std::cos(f2)};
    case CylinderUserSpaceCurveType: return vector{f1 * std::cos(f2), f1 * std::sin(f2), f3};
    default: return vector{0, 0, 0};
  }
}

vector XYZCoord(double t) {
  ++XYZCoordEvaluations;
  switch (TheSpaceCurve) {
    case Helix: return HelixXYZCoord(t);
    case TorusKnot: return TorusKnotXYZCoord(t);
    case Genus2Knot: return Genus2KnotXYZCoord(t);
    case CinquefoilKnot: return CinquefoilKnotXYZCoord(t);
    case TrefoilKnot: return TrefoilKnotXYZCoord(t);
    case FigureEightKnot: return FigureEightKnotXYZCoord(t);
    case Morph3PrimeKnots: return Morph3PrimesXYZCoord(t);
    case GrannyKnot: return GrannyKnotXYZCoord(t);
    case SquareKnot: return SquareKnotXYZCoord(t);
    case LissajousSpaceCurve: return LissajousSpaceCurveXYZCoord(t);
    // These ids share one integrator; CurvFcn and TauFcn tell them apart.
    case ConstantCurvature:
    case ConstantTorsion:
    case UserCurvatureAndTorsionSpaceCurve: return ConstantCurvatureXYZCoord(t);
    case Viviani_Parametric: return VivianiParametricXYZCoord(t);
    case Spherical_Ellipse: return SphericalEllipseXYZCoord(t);
    case Spherical_Cycloid: return SphericalCycloidXYZCoord(t);
    case Loxodrome: return LoxodromeXYZCoord(t);
    case SolidBody: return SolidBodyXYZCoord(t);
    case GraphOfPlanar: return GraphOfPlanarXYZCoord(t);
    case ConstCurvatureOnCylinder: return ConstCurvatureOnCylinderXYZCoord(t);
    case ConstCurvatureOnTorus: return ConstCurvatureOnTorusXYZCoord(t);
    case Spherical_Lemniscate: return SphericalLemniscateXYZCoord(t);
    case UserParametricSpaceCurve: return UserDefinedXYZCoord(t);
    default: return vector{0, 0, 0};
  }
}

double CurvFcn(double t) {
  if (Is(ConstantCurvature) || Is(ConstCurvatureBrannic)) return AA;
  // Here the torsion is the constant aa and the curvature a cosine series with mean value bb. For
  // ConstantCurvature the roles are exchanged.
  if (Is(ConstantTorsion))
    return BB + CC * std::cos(FF * t) + DD * std::cos(2 * FF * t) + EE * std::cos(3 * FF * t);
  if (TheSpaceCurve == ConstCurvatureOnCylinder || TheSpaceCurve == ConstCurvatureOnTorus) return DD;
  if (Is(UserCurvatureAndTorsionSpaceCurve)) return UserFormula(gExpRealUser1, t);
  TellUser(Str255("Internal programming error: curvfcn not defined for this case, and not used."));
  return 1.0;
}

double TauFcn(double t) {
  if (Is(ConstantCurvature))
    return BB * std::cos(FF * t) + CC * std::sin(t) + DD * std::sin(2 * t) + EE * std::sin(3 * t);
  if (Is(ConstantTorsion)) return AA;
  if (Is(ConstCurvatureBrannic)) return AA / VelFcn(t);
  if (Is(UserCurvatureAndTorsionSpaceCurve)) return UserFormula(gExpRealUser2, t);
  TellUser(Str255("Internal programming error: taufcn not defined for this case."));
  return 1.0;
}

double VelFcn(double t) {
  double w;
  if (BrannicChoose == 0) {
    AA = 1;
    EE = -1.08503;
    BB = 0.782556;
    CC = 1.98139;
    DD = 0.952865;
    w = EE * std::cos(t) + BB * std::sin(t) + CC * std::cos(3 * t) + DD * std::sin(3 * t);
  } else {
    w = BB * (CC * std::sin(t) + EE * std::sin(FF * t));
  }
  // The speed is positive for either sign of w, so TauFcn can divide by it. Opposite values of w
  // give reciprocal speeds: 0.75 gives 0.5 and -0.75 gives 2.
  return std::sqrt(w * w + 1) - w;
}
