// Tabulated profiles of the surfaces of revolution and the spherical helicoid.
#include "surfaces/RevolutionProfiles.h"

#include <algorithm>
#include <cmath>

#include "math/Elementary.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"

namespace {
// Evaluates points on three surfaces of revolution and a spherical helicoid whose profile heights
// are integrals, tabulating each integral once and looking it up per point. A builder adjusts the
// parameters, narrows the range globals and fills its table; the point functions then find a node
// from those same globals. Table, range, resolution and parameters must therefore agree, so
// changing one calls for the builder again before the next look-up. For the surfaces of revolution
// TheSurface must also match in both phases, because their shared integrand picks its formula by
// it.
constexpr double kHalfPi = 1.5707963267949;

// Node k + 1 := node k + the integral over [t_k, t_k + h], the bounds
// advancing by h at every step.
template <typename Integral>
void FillTable(double* table, double tMin, double tMax, std::int32_t r, Integral&& integral) {
  table[1] = 0.0;
  if (r < 2) return;
  const double h = (tMax - tMin) / (r - 1);
  double a = tMin;
  double b = tMin + h;
  // The second bound stops the last write at index 241, the end of a 242-entry table whose entry 0
  // stays unused.
  for (std::int32_t k = 1; k <= r - 1 && k < 241; ++k) {
    table[k + 1] = table[k] + integral(a, b);
    a = b;
    b = b + h;
  }
}

// The integral from node to vv is signed, so a node on either side of vv works, and rounding to a
// neighbour changes only the quadrature error. Subtracting entry r / 2 + 1 puts height zero at the
// middle: entry 121 for r = 241.
double ProfileLookUp(const double* table, double vv, bool sixteenBit) {
  const std::int32_t r = std::clamp<std::int32_t>(VResolution, 1, 241);
  const std::int32_t j = NearestTableNode(vv, VMin, VMax, r, sixteenBit);
  const double tj = r > 1 ? VMin + j * (VMax - VMin) / (r - 1) : VMin;
  return table[j + 1] + DefiniteIntegralOfSurfOfRevIntegrand(tj, vv) - table[r / 2 + 1];
}
}  // namespace

std::int32_t NearestTableNode(double t, double tMin, double tMax, std::int32_t r, bool sixteenBit) {
  if (r < 2 || !(tMax != tMin)) return 0;
  // Position in grid steps: r = 5 on [0, 1] with t = 0.6 gives x = 2.4, hence node 2.
  const double x = (r - 1) * (t - tMin) / (tMax - tMin);
  if (!(x > 0.0)) return 0;  // also NaN
  if (x >= r - 1) return r - 1;
  const std::int32_t j = sixteenBit ? MyRound16(x) : MyRound(x);
  return std::clamp<std::int32_t>(j, 0, r - 1);
}

double SurfacesOfRevolutionIntegrand(double t) {
  switch (TheSurface) {
    case Curvature1SurfOfRev: {
      const double s = std::sin(t);
      return std::sqrt(1.0 - CC * CC * s * s);
    }
    case HyperbolicCurvatureMinus1SurfOfRev: {
      const double s = std::sinh(t);
      return std::sqrt(1.0 - CC * CC * s * s);
    }
    case ConicCurvatureMinus1SurfOfRev: {
      const double c = std::cosh(t);
      return std::sqrt(1.0 - CC * CC * c * c);
    }
    default: return std::nan("");
  }
}

double DefiniteIntegralOfSurfOfRevIntegrand(double a, double b) {
  const auto f = SurfacesOfRevolutionIntegrand;
  return (b - a) / 12.0 *
         (f(a) + 4.0 * f((3.0 * a + b) / 4.0) + 2.0 * f((a + b) / 2.0) + 4.0 * f((a + 3.0 * b) / 4.0) + f(b));
}

double SphericalHelicoidIntegrand(double t) {
  return std::sqrt(1.0 / (AA * AA - BB * BB * t * t) - CC * CC / (t * t) - 1.0);
}

double DefiniteIntegralOfSphericalHelicoidIntegrand(double a, double b) {
  const auto f = SphericalHelicoidIntegrand;
  return (b - a) / 6.0 * (f(a) + 4.0 * f((a + b) / 2.0) + f(b));
}

void CreateCurvature1SurfOfRevArray() {
  // AACopy holds the CC of the previous build. Only a changed CC resets VMax, so a narrower range
  // survives rebuilding with the same CC.
  if (std::fabs(AACopy - CC) > 3.0517578125e-05) VMax = kHalfPi;
  VMin = -VMax;
  // The root needs CC |sin v| <= 1: CC = 2 limits |v| to pi/6, while CC = 1 leaves pi/2.
  const double a = ArcSin(std::min(1.0 / CC, 1.0));
  VMin = std::max(VMin, -a + 1e-5);
  VMax = std::min(a - 1e-5, VMax);
  AACopy = CC;
  FillTable(Curvature1SurfOfRevArray, VMin, VMax, VResolution, DefiniteIntegralOfSurfOfRevIntegrand);
  NeedsToCreateSpecialArrays = false;
}

void CreateHyperbolicCurvatureMinus1SurfOfRevArray() {
  CC = std::max(0.01, std::fabs(CC));
  const double a = ArcSinh(1.0 / CC);
  VMin = std::max(-a + 0.0001, VMin);
  VMax = std::min(VMax, a - 0.0001);
  FillTable(HyperbolicCurvatureMinus1SurfOfRevArray, VMin, VMax, VResolution, DefiniteIntegralOfSurfOfRevIntegrand);
  NeedsToCreateSpecialArrays = false;
}

void CreateConicCurvatureMinus1SurfOfRevArray() {
  CC = std::fabs(CC);
  CC = std::min(0.98, CC);
  // Solves CC cosh(v) = 1 through sinh: CC = 0.6 gives 0.8 / 0.6 = 1.333 and a = ln 3 = 1.0986.
  // The cap of 0.98 above keeps this interval from shrinking to nothing.
  const double a = ArcSinh(std::sqrt(1.0 - CC * CC) / CC);
  VMin = std::max(-a + 0.0001, VMin);
  VMax = std::min(VMax, a - 0.0001);
  FillTable(ConicCurvatureMinus1SurfOfRevArray, VMin, VMax, VResolution, DefiniteIntegralOfSurfOfRevIntegrand);
  NeedsToCreateSpecialArrays = false;
}

void CreateSphericalHelicoidArray() {
  // The integrand sees only squares, so dropping signs leaves it unchanged; CC v in
  // SphericalHelicoidXYZ does lose the sign of CC.
  AA = std::fabs(AA);
  BB = std::fabs(BB);
  CC = std::min(0.5, std::fabs(CC));
  const double p = AA * AA + (BB * CC) * (BB * CC) - 1.0;
  const double abc = AA * BB * CC;
  UMin = std::max(std::sqrt(p + std::sqrt(4.0 * abc * abc + p * p)) / (std::sqrt(2.0) * BB) + 1e-5, UMin);
  // The denominator AA^2 - BB^2 t^2 vanishes at t = AA / BB, so the range ends just before it: AA
  // = 1, BB = 2 gives 0.49999.
  UMax = std::min(AA / BB - 1e-5, UMax);
  FillTable(SphericalHelicoidArray, UMin, UMax, UResolution, DefiniteIntegralOfSphericalHelicoidIntegrand);
  NeedsToCreateSpecialArrays = false;
}

double MyEllipticERealPlus(double vv) { return ProfileLookUp(Curvature1SurfOfRevArray, vv, false); }

double MyEllipticERealMinusHyperbolic(double vv) {
  return ProfileLookUp(HyperbolicCurvatureMinus1SurfOfRevArray, vv, true);
}

double MyEllipticERealMinusConic(double vv) { return ProfileLookUp(ConicCurvatureMinus1SurfOfRevArray, vv, false); }

vector Curvature1SurfOfRevXYZ(double u, double v) {
  const double r = CC * std::cos(v);
  return vector{r * std::cos(u), r * std::sin(u), MyEllipticERealPlus(v)};
}

vector HyperbolicCurvatureMinus1SurfOfRevXYZ(double u, double v) {
  const double r = CC * std::cosh(v);
  return vector{r * std::cos(u), r * std::sin(u), MyEllipticERealMinusHyperbolic(v)};
}

vector ConicCurvatureMinus1SurfOfRevXYZ(double u, double v) {
  const double r = CC * std::sinh(v);
  return vector{r * std::cos(u), r * std::sin(u), MyEllipticERealMinusConic(v)};
}

// Uses the node's value without a remainder integral, so the height is meant for u on the grid. It
// starts from zero at UMin, not at the middle, and DD shifts it.
vector SphericalHelicoidXYZ(double u, double v) {
  const std::int32_t r = std::clamp<std::int32_t>(UResolution, 1, 241);
  const double f = SphericalHelicoidArray[NearestTableNode(u, UMin, UMax, r) + 1];
  return vector{u * std::cos(v), u * std::sin(v), CC * v + f + DD};
}
