// The implicit equation and its gradient.
#include "surfaces/ImplicitEquation.h"

#include <algorithm>
#include <cmath>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "polyhedra/PointClouds.h"
#include "spacecurves/SpaceCurveConstructions.h"

namespace {

// The torus function: r := (x^2 + y^2)/bb^2, s := (z/cc)^2 - 1, t := (a/bb)^2.
inline double TorusFunction(double x, double y, double z, double a) {
  const double bb2 = BB * BB;
  const double r = (x * x + y * y) / bb2;
  const double zc = z / CC;
  const double s = zc * zc - 1.0;
  const double ab = a / BB;
  const double t = ab * ab;
  const double rt = r - t;
  // Expanded form of ((R - a)^2 / BB^2 + s) ((R + a)^2 / BB^2 + s) with R = sqrt(x^2 + y^2), which
  // avoids the square root. With a = 2 and BB = CC = 1 the point (3, 0, 0) has r = 9, t = 4, s =
  // -1, so 2 * 13 * -1 + 25 + 1 = 0. BB and CC both divide and must not be 0.
  return 2.0 * (r + t) * s + rt * rt + s * s;
}

inline double Sq(double v) { return v * v; }

// Value of the surface table; `known` is false for an id outside it.
[[gnu::always_inline]] inline double SurfaceTableValue(double x, double y, double z, bool& known) {
  // Cleared only in the default branch, whose returned 0 must not be read as a point on the
  // surface. Signs differ from case to case: the ellipsoid is positive inside, a ring torus
  // negative.
  known = true;
  const double x2 = x * x, y2 = y * y, z2 = z * z;
  switch (TheSurface) {
    case Ellipsoid_Implicit:
    case Ellipsoid:
      return 1.0 - Sq(x / AA) - Sq(y / BB) - Sq(z / CC);
    case Hyperboloid_1_Sheet_Implicit:
    case Hyperboloid1:
      return 1.0 + z2 - Sq(x / AA) - y2;
    case Hyperboloid_2_Sheet_Implicit:
    case Hyperboloid2:
      return Sq(z / CC) - Sq(x / AA) - Sq(y / BB) - 1.0;
    case Paraboloid_Implicit:
    case Paraboloid:
      return (z + DD) / CC - Sq(x / AA) - Sq(y / BB);
    case Cone_Implicit:
      return AA * AA * x2 - y2 - z2;
    case Torus_Implicit:
      return TorusFunction(x, y, z, AA);
    case DupinCyclides_Implicit: {
      vector q;
      // The query point is mapped, not the surface: it is lowered by HH, passed through Inversion,
      // lowered by HH again and then measured with the torus function.
      Inversion(FF, vector{DD, 0.0, EE}, vector{x, y, z - HH}, q);
      q.Z = q.Z - HH;
      return TorusFunction(q.X, q.Y, q.Z, AA);
    }
    case CrossCap_Implicit:
    case CrossCap: {
      const double w = z - CC;
      return (x2 + y2 + w * w) * (x2 / AA + y2 / BB) + 2.0 * w * (x2 + y2);
    }
    case BoysSurface_Implicit: {
      const double rho = x2 + y2;
      const double s2 = std::sqrt(2.0);
      const double omz = 1.0 - z;
      return 64.0 * omz * omz * omz * z2 * z - 48.0 * omz * omz * z2 * (3.0 * x2 + 3.0 * y2 + 2.0 * z2) +
             12.0 * z * omz * (27.0 * rho * rho - 24.0 * z2 * rho + 36.0 * s2 * y * z * (y2 - 3.0 * x2) + 4.0 * z2 * z2) +
             (9.0 * x2 + 9.0 * y2 - 2.0 * z2) *
                 (-81.0 * rho * rho - 72.0 * z2 * rho + 108.0 * s2 * x * z * (x2 - 3.0 * y2) + 4.0 * z2 * z2);
    }
    case SteinerRoman_Implicit: {
      const double a2 = AA * AA;
      return a2 * a2 * (x2 * y2 + y2 * z2 + z2 * x2) - 2.0 * a2 * AA * x * y * z;
    }
    case WhitneyUmbrella_Implicit:
      return z2 - x2 * y;
    case CayleyCubic_Implicit:
      return 16.0 * x * y * z + 4.0 * (x2 + y2 + z2) - 1.0;
    case ClebschCubic_Implicit:
      return 81.0 * (x2 * x + y2 * y + z2 * z) -
             189.0 * (x2 * y + x2 * z + y2 * x + y2 * z + z2 * x + z2 * y) + 54.0 * x * y * z +
             AA * (126.0 * (x * y + x * z + y * z) - 9.0 * (x2 + y2 + z2)) - 9.0 * AA * AA * (x + y + z) +
             AA * AA * AA;
    case Orrin_Fennick_Implicit:
      return z * (x2 + y2) - x2 + y2;
    case KummerQuartic_Implicit: {
      const double mu2 = AA * AA;
      // AA^2 = 3 would divide by zero. For AA = 1.3, mu2 is 1.69 and lambda is 4.07 / 1.31, about
      // 3.107.
      const double lambda = (3.0 * mu2 - 1.0) / (3.0 - mu2);
      const double r = x2 + y2 + z2 - mu2;
      return r * r - lambda * (Sq(1.0 - z) - 2.0 * x2) * (Sq(1.0 + z) - 2.0 * y2);
    }
    case BarthSextic_Implicit: {
      const double r = x2 + y2 + z2 - AA * AA;
      return 4.236 * AA * AA * r * r - 4.0 * (2.618 * x2 - y2) * (2.618 * y2 - z2) * (2.618 * z2 - x2);
    }
    case Drossel_Implicit:
      return 4.0 * x2 * x - 3.0 * x * (x2 + y2) + AA * (x2 + y2) + BB * z2;
    case Pretzel_Implicit: {
      // A product of squares: for CC > -1 the value of this case never drops below 0, so it
      // changes sign only once a positive level is subtracted.
      const double p = Sq(Sq(x - CC) + y2 - 1.0) * Sq(Sq(x + CC) + y2 - 1.0);
      return p / ((1.0 + CC) * (x2 + y2) + 1.0) + (1.0 + CC) * z2;
    }
    case Bretzel2_Implicit:
      return (Sq((1.0 - x2) * x2 - y2) + z2 / 2.0) / (BB * (1.0 + x2 + y2 + z2) + 1.0);
    case Bretzel5_Implicit:
      return Sq((x2 + y2 / 4.0 - 1.0) * (x2 / 4.0 + y2 - 1.0)) + z2 / 2.0;
    case OrthoCircles_Implicit:
      return 4.0 * (Sq(x2 / AA + y2 - 1.0) + z2) * (Sq(y2 / AA + z2 - 1.0) + x2) * (Sq(z2 / AA + x2 - 1.0) + y2);
    case Pilz_Implicit:
      return (Sq(Sq(z + CC) + y2 / (AA * AA) - 1.0) + x2) * (Sq(x2 + y2 - 1.0) + Sq(z - 0.5)) -
             DD * DD * (1.0 + BB * Sq(z - 0.5));
    case DecoCube_Implicit: {
      const double c2 = CC * CC;
      // Each factor vanishes on a pair of circles, the first on x^2 + y^2 = CC^2 at z = 1 and z =
      // -1; a small positive level wraps tubes around them.
      return (Sq(x2 + y2 - c2) + Sq(z2 - 1.0)) * (Sq(y2 + z2 - c2) + Sq(x2 - 1.0)) *
             (Sq(z2 + x2 - c2) + Sq(y2 - 1.0));
    }
    case CubeOktaeder_Implicit: {
      const double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
      // The larger of an octahedron and a cube measure, so the level surface bounds their
      // intersection. With AA = 0.5 and BB = 1 the point (0.5, 0.5, 0) gives max(1, 1) = 1, a
      // corner on both. Raising AA above 0.5 or BB above 1 changes nothing.
      return std::max(std::min(2.0 * AA, 1.0) * (ax + ay + az), 2.0 * std::min(BB, 1.0) * std::max({ax, ay, az}));
    }
    case JoinTwoTori_Implicit: {
      const double a2 = AA * AA, b2 = BB * BB;
      const double common = y2 + z2 - a2 - b2;
      const double tail = 4.0 * a2 * (z2 - b2);
      const double um = Sq(x - CC), up = Sq(x + CC);
      // Torus about an axis parallel to z through x = CC; tp is its mirror image at -CC. With AA =
      // 1.5, BB = 0.5, CC = 2.2 the point (4.2, 0, 0) gives 1.5^2 - 2.25 = 0. The divisor below is
      // at least 1, so it leaves the zeros alone.
      const double tm = Sq(um + common) + tail;
      const double tp = Sq(up + common) + tail;
      return tm * tp / Sq(1.0 + um + up + y2 + z2 / 2.0);
    }
    case DecoTetra_Implicit: {
      const double r = x2 + y2 + z2 - CC * CC;
      // Makes the linear factor (si + BB) * k + AA run from AA at si = -BB to 1 at si = BB. With
      // AA = 1 it is constant, and each factor of the product vanishes on one circle only. BB must
      // not be 0.
      const double k = (1.0 - AA) / (2.0 * BB);
      const double s[4] = {x + y + z, -x - y + z, x - y - z, -x + y - z};
      double prod = 1.0;
      for (double si : s) prod *= Sq(r - si * si / 3.0) + Sq(((si + BB) * k + AA) * (si - BB));
      return prod * prod;
    }
    case Catenoid_Implicit:
      return Sq(x / AA) + Sq(y / AA) - Sq(std::cosh(z / AA));
    case Helicoid_Implicit:
      return (x / AA) * std::cos(z / AA) - (y / AA) * std::sin(z / AA);
    case ScherkSingly_Implicit:
      return std::sin(z / AA) - std::sinh(x / AA) * std::sinh(y / AA);
    case ScherkDoubly_Implicit:
      return std::exp(z / AA) * std::cos(x / AA) - std::cos(y / AA);
    case UserDefined_Implicit:
      // The parsed expression reads its variables from these shared globals, so they must be set
      // before every evaluation, and two evaluations must not overlap.
      EXPR_X = x;
      EXPR_Y = y;
      EXPR_Z = z;
      return GetExpRealValue(gExpRealUser1);
    default:
      known = false;
      return 0.0;
  }
}

// Value outside the surface table and outside the two categories: a constant
// without a zero, so no surface is found and nothing undefined is shaded.
constexpr double kNoSurfaceValue = 1.0;

// Tested before anything else, so a hook bypasses the stereo shift and the level, and the gradient
// and normal follow it too.
ImplicitEquationFunction gTestHook = nullptr;

}  // namespace

void SetImplicitEquationTestHook(ImplicitEquationFunction f) { gTestHook = f; }

double ImplicitEquation(double xx, double yy, double zz) {
  if (gTestHook != nullptr) return gTestHook(xx, yy, zz);
  double level = FF;
  vector p{xx, yy, zz};
  // The stereo views show the scene shifted; moving the point back lets the formulas stay in
  // unshifted coordinates.
  if (WantsParallelViewStereo || WantsCrossEyedStereo) SubtractThePreRenderingTranslationFromVector(p);
  const double x = p.X, y = p.Y, z = p.Z;
  double v = kNoSurfaceValue;
  if (TheOriginalCategory == SurfaceCategory || TheSpaceCurve == Genus2Knot) {
    bool known = false;
    v = SurfaceTableValue(x, y, z, known);
    // Returning here skips the level: with FF = 1 the subtraction below would turn the constant 1
    // into 0 at every point.
    if (!known) {
      // Any other id without voxels: a constant without a zero.
      if (TheSurfaceType != VoxelsType) return kNoSurfaceValue;
      v = VoxelMassDensity(x, y, z);
    }
  } else if (TheOriginalCategory == SpaceCurveCategory) {
    const bool first = TheSpaceCurveSurface == FirstSpaceCurveSurface;
    if (TheSpaceCurve == ConstCurvatureOnTorus) {
      // Both surface choices give the same torus here; first is not consulted.
      v = TorusFunction(x, y, z, MM * AA);
    } else if (TheSpaceCurve == UserImplicitSpaceCurve) {
      EXPR_X = x;
      EXPR_Y = y;
      EXPR_Z = z;
      // The common exit subtracts FF, so the second surface adds it back and ends up at level GG:
      // a value of 5 with FF = 1 and GG = 3 gives 5 - 3 + 1 - 1 = 2.
      v = first ? GetExpRealValue(gExpRealUser1) : GetExpRealValue(gExpRealUser2) - GG + FF;
    } else {
      v = first ? ImplicitSpaceCurveFunction1(x, y, z) : ImplicitSpaceCurveFunction2(x, y, z) - GG + FF;
    }
  } else {
    return kNoSurfaceValue;
  }
  // The level leaves FF0 with the fourth power of the distance, so it moves slowly near the start
  // of a morph: FF0 = 0.3 and FF = 0.8 give 0.3 + 0.5^4 = 0.3625.
  if (TheSurface == DecoTetra_Implicit) {
    const double d = FF - FF0;
    const double d2 = d * d;
    level = FF0 + d2 * d2;
  }
  return v - level;
}

vector ImplicitEquationGradient(double x, double y, double z) {
  // Both constants are powers of two, so forming the factor adds no rounding. A gradient costs six
  // evaluations, and the level cancels in each difference.
  constexpr double h = 1.52587890625e-05;  // 2^-16
  constexpr double f = 32768.0;            // 1 / (2h)
  return vector{(ImplicitEquation(x + h, y, z) - ImplicitEquation(x - h, y, z)) * f,
                (ImplicitEquation(x, y + h, z) - ImplicitEquation(x, y - h, z)) * f,
                (ImplicitEquation(x, y, z + h) - ImplicitEquation(x, y, z - h)) * f};
}

vector ImplicitEquationGradient3D(const vector& p) { return ImplicitEquationGradient(p.X, p.Y, p.Z); }

vector UnitNormalToImplicitSurfaceAt(double x, double y, double z) {
  vector g = ImplicitEquationGradient(x, y, z);
  // An exact test: where ImplicitEquation is constant around the point, the differences are
  // exactly 0 and there is no direction to normalize.
  if (g.X == 0.0 && g.Y == 0.0 && g.Z == 0.0) return vector{1.0, 0.0, 0.0};
  WhenPossibleNormalize(g);
  return g;
}

double MonteCarloIntegrandFunction(double x, double y, double z) {
  EXPR_X = x;
  EXPR_Y = y;
  EXPR_Z = z;
  return GetExpRealValue(gExpMonteCarloIntegrand);
}

void ResetOrb() {
  if (TheSurface == Ellipsoid_Implicit) return;
  if (TheSurfaceType == VoxelsType) {
    ORB = 2.0;
    return;
  }
  if (TheSurface == DecoCube_Implicit || TheSurface == DecoTetra_Implicit) {
    // 1.4 compared in extended precision: a double cc of 1.4 (just below the
    // exact 1.4) counts as smaller.
    if (static_cast<long double>(CC) < 1.4L)
      ORB = 2.0 * std::max(std::fabs(CC), 1.0);
    else
      ORB = 5.0;
  }
}

namespace {
// Built from the current view directions at each call, so adding and subtracting undo each other
// only while the view stays the same. A positive t.Z moves against ViewDirection.
vector PreRenderingShift() {
  const vector& t = PreRenderingTranslation;
  return vector{t.X * ImagePlaneXDirection.X + t.Y * ImagePlaneYDirection.X - t.Z * ViewDirection.X,
                t.X * ImagePlaneXDirection.Y + t.Y * ImagePlaneYDirection.Y - t.Z * ViewDirection.Y,
                t.X * ImagePlaneXDirection.Z + t.Y * ImagePlaneYDirection.Z - t.Z * ViewDirection.Z};
}
}  // namespace

void AddThePreRenderingTranslationToVector(vector& v) {
  const vector d = PreRenderingShift();
  v.X += d.X;
  v.Y += d.Y;
  v.Z += d.Z;
}

void SubtractThePreRenderingTranslationFromVector(vector& v) {
  const vector d = PreRenderingShift();
  v.X -= d.X;
  v.Y -= d.Y;
  v.Z -= d.Z;
}
