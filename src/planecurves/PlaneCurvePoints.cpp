// Formulas of the plane curves (see PlaneCurvePoints.h).
#include "planecurves/PlaneCurvePoints.h"

#include <algorithm>
#include <cmath>

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/Elementary.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Pendulum.h"
#include "math/Plane2D.h"
#include "math/SmallNumerics.h"
#include "planecurves/Conics.h"
#include "planecurves/CubicCurves.h"
#include "planecurves/PlaneCurveSampling.h"
#include "shell/SharedArrays.h"
#include "toolbox/Polling.h"

namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kHalfPi = 1.5707963267949;

// A negative radius is allowed and lands on the opposite side: r = -1 at phi = pi gives the point
// (1, 0). The Freeth nephroid depends on this.
Point2D Polar(double r, double phi) { return Point2D{r * std::cos(phi), r * std::sin(phi)}; }

// The curves integrated from their curvature: one curvature step from the
// nearest stored sample k (kept in 1 .. TResolution) to t.
Point2D FromCurvatureArrays(double t) {
  // TResolution samples leave TResolution - 1 intervals, so sample 1 lies at TMin and sample
  // TResolution at TMax.
  const double res = static_cast<double>(TResolution - 1);
  // For example, with the range -10 .. 10 and 280 samples, t = -9.9 gives 279 * 0.1 / 20 + 1 =
  // 2.4, hence sample 2 at tk = -9.928. The step left to cover is 0.028.
  const std::int32_t nearest = MyRound(res * (t - TMin) / (TMax - TMin) + 1);
  // A t outside the range starts from the first or last sample. The inner max keeps the upper
  // bound at 1 or more, since std::clamp needs its bounds in order.
  const int k = std::clamp<std::int32_t>(nearest, 1, std::max<std::int32_t>(TResolution, 1));
  double tk = TMin + (k - 1) * (TMax - TMin) / res;
  Point2D P{}, T{};
  // The stored points and tangents must already belong to the current curve and range. The step t
  // - tk may be negative, as the nearest sample can lie beyond t. The new tangent T is not used.
  GetNextCurve2DPointAndTangent((*MyPlaneCurve)[k], (*PlanarTangentField)[k], P, T, tk, t - tk);
  return P;
}

}  // namespace

// Repeats only after 4 pi because of the half angle.
Point2D NephroidOfFreethXYCoord(double t) { return Polar(1 - AA * std::sin(t / 2), t); }

Point2D SineCurveXYCoord(double t) { return Point2D{t, std::sin(t)}; }

Point2D CatenaryXYCoord(double t) { return Point2D{t, AA * Cosh(t / AA)}; }

// The pair is not a point: X holds the support function h and Y its derivative. The two sums must
// match term by term, so a harmonic added to one needs its derivative in the other.
Point2D SupportAndDerivative(double t) {
  const double h = AA + BB * std::cos(t) + CC * std::cos(2 * t) + DD * std::cos(3 * t) + EE * std::cos(4 * t) +
                   FF * std::cos(5 * t);
  const double dh = -BB * std::sin(t) - 2 * CC * std::sin(2 * t) - 3 * DD * std::sin(3 * t) -
                    4 * EE * std::sin(4 * t) - 5 * FF * std::sin(5 * t);
  return Point2D{h, dh};
}

// The point is h times the unit normal at angle s plus h' times the normal turned by 90 degrees;
// GG turns the whole curve.
Point2D CurveBySupportXYCoord(double t) {
  const Point2D hd = SupportAndDerivative(t);
  const double h = hd.X, dh = hd.Y;
  const double s = t - GG;
  // Where the normal points straight down (s = -pi/2) the unshifted height is -h, so adding h - AA
  // puts that point at y = -AA. The curve thus rests on the same level whatever the harmonics and
  // the rotation.
  const double shift = SupportAndDerivative(GG - kHalfPi).X - AA;
  return Point2D{h * std::cos(s) - dh * std::sin(s), dh * std::cos(s) + h * std::sin(s) + shift};
}

// Defined only for t strictly between 0 and pi, where tan(t / 2) is positive. At pi/2 both the
// cosine and the logarithm vanish, giving the point ((1 + BB) AA, 0).
Point2D TractrixXYCoord(double t) {
  return Point2D{(1 + BB) * AA * std::sin(t), AA * ((1 + BB) * std::cos(t) + std::log(std::tan(t / 2)))};
}

// With AA = 1 and BB = 0, t = 1 gives u = 1 and the point (1, 1); t = 0 gives the cusp at the
// origin.
Point2D CissoidXYCoord(double t) {
  const double u = 2 * AA * (t * t - BB) / (1 + t * t);
  return Point2D{u * t, u + BB};
}

Point2D ConchoidXYCoord(double t) { return Point2D{AA * std::sin(t) + BB * std::tan(t), AA * std::cos(t) + BB}; }

// A linkage of three bars: P runs on the circle of radius CC about (DD, 0), Q on the circle of the
// same radius about (-DD, 0), and the bar between them has length 2 DD. The curve is traced by a
// point of that bar, chosen by FF.
Point2D LemniscateConstruction(double t, Point2D& P, Point2D& Q) {
  P = Point2D{CC * std::cos(t) + DD, CC * std::sin(t)};
  const Point2D W{P.X + DD, P.Y};
  // Comes from the bar length: seen from the centre (-DD, 0), the dot product of P and Q must
  // equal g. With CC = 0.8, DD = 0.7 and t = 0, P = (1.5, 0) and g = 1.76.
  const double g = ((P.X * P.X + P.Y * P.Y) + CC * CC - 3 * DD * DD) / 2 + DD * P.X;
  double root1 = 0, root2 = 0;
  // Eliminating Q's x leaves a quadratic for its y, passed with the constant term on the
  // right-hand side. Its two solutions are the two positions the linkage allows; one of them is P
  // moved left by 2 DD.
  if (QuadEq(W.X * W.X + W.Y * W.Y, -2 * g * P.Y, CC * CC * (P.X + DD) * (P.X + DD) - g * g, root1, root2)) {
    const double y = ((root1 + root2) * P.Y >= 0) ? root1 : root2;
    // The divisor is CC cos(t) + 2 DD, which cannot vanish while CC is less than 2 DD; the
    // defaults and their morph keep to that.
    Q = Point2D{(g - P.Y * y) / (P.X + DD) - DD, y};
  } else {
    // Without a real solution the bar shrinks to the point P, and the result is P for any FF.
    Q = P;
  }
  return ConvexCombination2D(FF, P, Q);
}

Point2D LemniscateXYCoord(double t) {
  Point2D P{}, Q{};
  return LemniscateConstruction(t, P, Q);
}

Point2D ClothoidXYCoord(double t) { return FromCurvatureArrays(t); }

Point2D UserCurvaturePlaneCurveXYCoord(double t) { return FromCurvatureArrays(t); }

// Computes CC * t^AA through the logarithm, so t must be positive. AA = 1 gives turns at equal
// distances.
Point2D ArchimedeanSpiralXYCoord(double t) { return Polar(CC * std::exp(AA * std::log(t)), t); }

Point2D LogarithmicSpiralXYCoord(double t) { return Polar(AA * std::exp(BB * t), t); }

// The speed in x is AA - BB cos(t), so for AA = BB the point comes to rest at t = 0 and a cusp
// forms there.
Point2D CycloidXYCoord(double t) { return Point2D{AA * t - BB * std::sin(t), AA - BB * std::cos(t)}; }

Point2D EpiHypocycloidXYCoord(double t) {
  // Writes the shared parameter itself and not a local copy, so AA is non-negative for later
  // readers as well.
  AA = std::fabs(AA);
  const double R = AA - HH;
  const double arm = II * HH;
  // Either branch gives the same curve, but the slower of the two rotations gets the angle t and
  // the faster one k t. With AA = 2.1, HH = 0.7 and II = 2: R = 1.4, k = -2, arm = 1.4, and t = 0
  // gives (2.8, 0).
  if (std::fabs(HH) <= std::fabs(R)) {
    const double k = -R / HH;
    return Point2D{R * std::cos(t) + arm * std::cos(k * t), R * std::sin(t) + arm * std::sin(k * t)};
  }
  const double k = -HH / R;
  return Point2D{R * std::cos(k * t) + arm * std::cos(t), R * std::sin(k * t) + arm * std::sin(t)};
}

Point2D CardioidXYCoord(double t) {
  // The half-turn offset makes the curve start at its cusp: for AA = II = 1, t = 0 gives r = 0 and
  // the point (1, 0), while t = pi gives r = 4 and (-3, 0).
  const double s = t - kPi;
  const double r = 2 * AA * (1 + II * std::cos(s));
  return Point2D{AA * II - r * std::cos(s), r * std::sin(s)};
}

Point2D LimaconXYCoord(double t) { return CardioidXYCoord(t); }

Point2D AstroidXYCoord(double t) {
  const double c = std::cos(t), s = std::sin(t);
  return Point2D{AA * c * c * c, AA * s * s * s};
}

Point2D DeltoidXYCoord(double t) {
  return Point2D{2 * std::cos(t) + std::cos(2 * t), 2 * std::sin(t) - std::sin(2 * t)};
}

Point2D NephroidXYCoord(double t) {
  return Point2D{3 * std::cos(t) - II * std::cos(3 * t), II * std::sin(3 * t) - 3 * std::sin(t)};
}

// EE belongs to x and DD to y, the reverse of the order of AA and BB.
Point2D LissajousXYCoord(double t) { return Point2D{AA * std::sin(EE * t + CC), BB * std::sin(DD * t)}; }

Point2D CubicPolynomialGraphXYCoord(double t) { return Point2D{t, AA * t + t * t * t}; }

Point2D ParametrizedCuspidalCubicXYCoord(double t) {
  // For BB = 0, eliminating t leaves y^2 = 4 x^3 / (27 AA). Other values of BB add a term linear
  // in t to y and remove the cusp.
  return Point2D{3 * t * t / (4 * AA), -(t * t + BB) * t / (4 * AA * AA)};
}

// With u = AA x this is y = 2u / (1 + u^2), the half-angle form of the sine. The range must stay
// inside -pi .. pi, where tan(t / 2) has no pole.
Point2D RationalCubicGraphIXYCoord(double t) { return Point2D{std::tan(t / 2) / AA, std::sin(t)}; }

Point2D FoliumXYCoord(double t) {
  // The polynomial has its minimum 1/4 at t = 1/2, so it is never zero; AA only scales the curve.
  // Both t = 0 and t = 1 give the origin, which makes the double point, and t = 1/2 gives (AA/2,
  // AA/2).
  const double q = (3 * t * t - 3 * t + 1) / AA;
  return Point2D{(t * t - t * t * t) / q, (t * t * t - 2 * t * t + t) / q};
}

// At t = 1 and t = -1 the points are (0, BB) and (0, -BB); they meet in a node only for BB = 0.
Point2D ParametrizedNodalCubicXYCoord(double t) { return Point2D{1 - t * t, (1 - t * t + BB) * t}; }

Point2D PendulumODEFunctionXYCoord(double t) { return Point2D{t, PendulumODEFunc(t)}; }

Point2D UserDefinedXYCoord(double t) {
  // The formulas read t and the parameters from shared cells, so both have to be filled before
  // either expression is evaluated.
  EXPR_T = t;
  UpdateParameterReferences();
  switch (UserPlaneCurveType) {
    case CartesianUserPlaneCurveType:
    case GraphUserPlaneCurveType:
      return Point2D{GetExpRealValue(gExpRealUser1), GetExpRealValue(gExpRealUser2)};
    case PolarUserPlaneCurveType: {
      const double r = GetExpRealValue(gExpRealUser1);
      return Polar(r, GetExpRealValue(gExpRealUser2));
    }
    default:
      return Zero2D;
  }
}

// The single way from a parameter to a point for the tangents, normals and drawing. It goes by
// ThePlaneCurve and the shared parameters, so the result changes as soon as another curve becomes
// current.
Point2D XYCoord(double t) {
  switch (ThePlaneCurve) {
    case Circle: return CircleXYCoord(t);
    case Ellipse: return EllipseXYCoord(t);
    case Parabola: return ParabolaXYCoord(t);
    case Hyperbola: return HyperbolaXYCoord(t);
    case KeplerOrbit: return KeplerOrbitXYCoord(t);
    case NephroidOfFreeth: return NephroidOfFreethXYCoord(t);
    case SineCurve: return SineCurveXYCoord(t);
    case Catenary: return CatenaryXYCoord(t);
    case CurveBySupport: return CurveBySupportXYCoord(t);
    case Tractrix: return TractrixXYCoord(t);
    case Cissoid: return CissoidXYCoord(t);
    case Conchoid: return ConchoidXYCoord(t);
    case Lemniscate: return LemniscateXYCoord(t);
    case Clothoid: return ClothoidXYCoord(t);
    case ArchimedeanSpiral: return ArchimedeanSpiralXYCoord(t);
    case LogarithmicSpiral: return LogarithmicSpiralXYCoord(t);
    case Cycloid: return CycloidXYCoord(t);
    case EpiHypoCycloid: return EpiHypocycloidXYCoord(t);
    case Cardioid: return CardioidXYCoord(t);
    case Limacon: return LimaconXYCoord(t);
    case Astroid: return AstroidXYCoord(t);
    case Deltoid: return DeltoidXYCoord(t);
    case Nephroid: return NephroidXYCoord(t);
    case Lissajous: return LissajousXYCoord(t);
    case CubicPolynomialGraph: return CubicPolynomialGraphXYCoord(t);
    case ParametrizedCuspidalCubic: return ParametrizedCuspidalCubicXYCoord(t);
    case RationalCubicGraphI: return RationalCubicGraphIXYCoord(t);
    case Folium: return FoliumXYCoord(t);
    case ParametrizedNodalCubic: return ParametrizedNodalCubicXYCoord(t);
    case UserCurvaturePlaneCurve: return UserCurvaturePlaneCurveXYCoord(t);
    case PendulumODEFunction: return PendulumODEFunctionXYCoord(t);
    case UserParametricPlaneCurve: return UserDefinedXYCoord(t);
    default:
      // No formula for this id (a separator, the conic section, an implicit
      // curve): a defined point, so that a stray call draws nothing wild.
      return Zero2D;
  }
}

// ---- Implicit curves ----

double CassinianOvalImplicitPlaneCurveFunction(double x, double y) {
  // The product of the squared distances to (-AA, 0) and (AA, 0), compared with BB^4; it is
  // negative inside the oval.
  const double b2 = BB * BB;
  return (y * y + (x + AA) * (x + AA)) * (y * y + (x - AA) * (x - AA)) - b2 * b2;
}

double TacnodalQuarticImplicitPlaneCurveFunction(double x, double y) {
  return y * y + y * y * y - x * x * x * x;
}

double TeissierExampleImplicitPlaneCurveFunction(double x, double y) {
  const double a = y * y - x * x * x;
  return a * a - x * x * x * x * x * y;
}

namespace {

struct OkaMonomial {
  int i, j;                 // x^i y^j
  double standard, altered; // coefficient; the one while Option and Shift are held
};

// No term has a degree below 2, so the value and both first derivatives vanish at the origin in
// either version: the level 0 has its singular point there.
constexpr OkaMonomial kOkaMonomials[] = {
    {0, 2, 1, 1},
    {0, 3, 16.0563343735, -2.03100243323},
    {1, 2, 1.83704325358, -0.921412403803},
    {2, 1, -0.25, -0.08},
    {0, 4, -54.9792420403, 0.0930072996831},
    {1, 3, -5.20417366028, 3.41423721141},
    {2, 2, -6.03095713647, 0.043432831598},
    {3, 1, -0.459260813395, 0.0737129923042},
    {4, 0, 0.015625, 0.0016},
    {0, 5, 57.7894809602, 1.90699270032},
    {1, 4, 4.89721755981, -4.06423721141},
    {2, 3, 12.9492967212, 0.0722742191037},
    {3, 2, 0.8, -0.141712992304},
    {4, 1, 0.719942360361, -0.000125814848348},
    {5, 0, 0.0287038008372, -0.00147425984608},
    {0, 6, -19.8665732934, -0.968997566772},
    {1, 5, -1.53008715312, 1.5714124038},
    {2, 4, -6.66833958475, -0.034559472612},
    {3, 3, -0.3391043365, 0.0471435038479},
    {4, 2, -0.739836042648, 0.00336021955636},
    {5, 1, -0.0186847865582, 0.000205740153916},
    {6, 0, -0.027119117861, 0.0000655242191037},
};

bool OkasSecondPolynomialHeld() { return OptionIsPressed() && ShiftIsPressed(); }

}  // namespace

// Tells which polynomial the function would use at this moment. The keys count only while this
// curve is current; for the others the answer stays 0.
int ImplicitPlaneCurveForm() { return ThePlaneCurve == OkasExample && OkasSecondPolynomialHeld() ? 1 : 0; }

double OkasImplicitSextic(double x, double y) {
  // The keys are read once for each evaluation, so one sum never mixes the two sets of
  // coefficients.
  const bool altered = OkasSecondPolynomialHeld();
  double sum = 0;
  for (const OkaMonomial& m : kOkaMonomials)
    sum += (altered ? m.altered : m.standard) * Real2IntegerPower(x, m.i) * Real2IntegerPower(y, m.j);
  return sum;
}

double UserImplicitPlaneCurveFunction(double x, double y) {
  EXPR_X = x;
  EXPR_Y = y;
  UpdateParameterReferences();
  return GetExpRealValue(gExpRealUser1);
}

// The implicit counterpart of XYCoord. An id without a function gets the constant 1, which has no
// zero set and a zero gradient.
double ImplicitPlaneCurveFunction(double x, double y) {
  switch (ThePlaneCurve) {
    case NodalCubic: return NodalCubicImplicitPlaneCurveFunction(x, y);
    case CuspidalCubic: return CuspidalCubicImplicitPlaneCurveFunction(x, y);
    case RationalCubicGraphI: return RationalCubicAsGraphIImplicitPlaneCurveFunction(x, y);
    case RationalCubicAsGraphII: return RationalCubicAsGraphIIImplicitPlaneCurveFunction(x, y);
    case EllipticCubic: return EllipticCubicImplicitPlaneCurveFunction(x, y);
    case CassinianOval: return CassinianOvalImplicitPlaneCurveFunction(x, y);
    case TacnodalQuartic: return TacnodalQuarticImplicitPlaneCurveFunction(x, y);
    case TeissierExample: return TeissierExampleImplicitPlaneCurveFunction(x, y);
    case OkasExample: return OkasImplicitSextic(x, y);
    case UserImplicitPlaneCurve: return UserImplicitPlaneCurveFunction(x, y);
    default: return 1.0;
  }
}

Point2D GradImplicitPlaneCurveFunction(double x, double y) {
  // The step is 2^-18 and the factor 131072 = 2^17 is 1 / (2h), so the two must change together.
  // Being powers of two, they add no rounding of their own. A gradient costs four evaluations of
  // the function.
  constexpr double h = 1.0 / 262144.0;
  return Point2D{(ImplicitPlaneCurveFunction(x + h, y) - ImplicitPlaneCurveFunction(x - h, y)) * 131072.0,
                 (ImplicitPlaneCurveFunction(x, y + h) - ImplicitPlaneCurveFunction(x, y - h)) * 131072.0};
}
