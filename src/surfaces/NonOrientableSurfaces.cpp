// The non-orientable surfaces and Boy's surfaces.
#include "surfaces/NonOrientableSurfaces.h"

#include <algorithm>
#include <cmath>

#include "math/Complex.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "surfaces/BryantWillmore.h"

namespace {
// Evaluates one-sided surfaces and their relatives pointwise from (u, v) and the program-wide
// parameters. The trigonometric ones are direct formulas. Four others choose a complex z, take the
// quotient of KusnerBryantQuotient, and then either invert its real parts in the unit sphere or
// mix real and imaginary parts by the associate-family angle.
constexpr double kPi = 3.1415926535898;
constexpr double kPiSquare = 9.8696044010894;
constexpr double kThreeHalvesPi = 4.7123889803847;
constexpr double kSqrt2 = 1.4142135623730951;

// The inversion of (Re G1, Re G2, Re G3 + aa) in the unit sphere; a point
// nearer than sqrt(1e-5) to the centre is pushed out by 100000 instead.
vector InversionStep(const KusnerBryantValues& g) {
  const vector p{g.G1.Re, g.G2.Re, g.G3.Re + AA};
  const double d = p.X * p.X + p.Y * p.Y + p.Z * p.Z;
  // The factor 100000 is 1 / 1e-5, the value 1 / d has at the threshold, so the capped branch
  // joins the true inversion without a jump. A point exactly at the centre stays at the origin.
  if (d < 1e-5) return ScalarTimesVector(100000.0, p);
  return vector{p.X / d, p.Y / d, p.Z / d};
}

// The associate-family mix of the real and imaginary parts.
vector AssociateFamilyMix(const KusnerBryantValues& g) {
  const double phi = AssociateFamilyParameter;
  if (phi == 0.0 && !WantsCyclicMorphing) return vector{g.G1.Re, g.G2.Re, g.G3.Re};
  if (phi == 1.0 && !WantsCyclicMorphing) return vector{g.G1.Im, g.G2.Im, g.G3.Im};
  const double theta = WantsCyclicMorphing ? kPi * phi + 0.0001 : kPi * phi / 2.0;
  const double c = std::cos(theta), s = std::sin(theta);
  return vector{c * g.G1.Re + s * g.G1.Im, c * g.G2.Re + s * g.G2.Im, c * g.G3.Re + s * g.G3.Im};
}

// The floor of 2 keeps m = k - 1 at 1 or more in KusnerBryantQuotient, which divides by m.
int OrderFromEE() { return std::max<std::int32_t>(MyRound(EE), 2); }

complex PolarPoint(double r, double v) { return complex{r * std::cos(v), r * std::sin(v)}; }
}  // namespace

// Builds everything from z^(k-1) and z^k and their inverses, so z must not be 0; the callers using
// polar points move u off 0 for this. For k = 3 the constant s is 2 sqrt(5) / 2 = sqrt(5).
KusnerBryantValues KusnerBryantQuotient(complex z, int k) {
  const int m = k - 1;
  const double s = 2.0 * std::sqrt(2.0 * k - 1.0) / m;
  const complex a = ComplexIntegerPower(z, static_cast<std::int16_t>(m));
  const complex aInverse = Inverse(a);
  const complex sm = a + aInverse;
  const complex dm = a - aInverse;
  const complex b = a * z;
  const complex bInverse = aInverse / z;
  const complex sk = b + bInverse;
  const complex dk = b - bInverse;
  const complex w = dk + s;
  return KusnerBryantValues{I_Times(dm) / w, sm / w,
                            RealTimesComplex(static_cast<double>(m) / k, I_Times(sk)) / w};
}

vector MoebiusXYZ(double u, double v) {
  // FF counts half twists: with FF = 1 a full turn of v makes c = -1, and the strip closes with u
  // reversed.
  const double c = std::cos(FF * v / 2.0), s = std::sin(FF * v / 2.0);
  return vector{AA * (std::cos(v) + u * c * std::cos(v)), AA * (std::sin(v) + u * c * std::sin(v)), AA * u * s};
}

vector KleinXYZ(double u, double v) {
  const double c = std::cos(FF * v / 2.0), s = std::sin(FF * v / 2.0);
  const double r = AA + BB * c * std::sin(u) - s * std::sin(2.0 * u);
  return vector{r * std::cos(v), r * std::sin(v), CC * (c * std::sin(2.0 * u) + s * std::sin(u))};
}

vector SteinerXYZ(double u, double v) {
  const double su = std::sin(u);
  // These are AA times the products xy, yz and xz of a unit sphere point, so opposite points share
  // one image.
  return vector{AA / 2.0 * std::sin(2.0 * v) * su * su, AA / 2.0 * std::sin(v) * std::sin(2.0 * u),
                AA / 2.0 * std::cos(v) * std::sin(2.0 * u)};
}

vector CrossCapXYZ(double u, double v) {
  const double sv = std::sin(v), cv = std::cos(v);
  // For each v this is the radius of a circle through (0, 0, CC): AA at v = 0, BB at v = pi/2.
  const double rho = AA * BB / (AA * sv * sv + BB * cv * cv);
  return vector{rho * cv * std::sin(u), rho * sv * std::sin(u), rho * (std::cos(u) - 1.0) + CC};
}

vector BoysSurface_AperyXYZ(double u, double v) {
  const double cu = std::cos(u);
  const double cu2 = cu * cu;
  const double s2u = std::sin(2.0 * u);
  // Never 0: the bracket is at least sqrt(2) - 1, so d stays above 0.62.
  const double d = 1.5 * (kSqrt2 - s2u * std::sin(3.0 * v));
  return vector{(cu2 * std::cos(2.0 * v) + s2u * std::cos(v) / kSqrt2) / d,
                (cu2 * std::sin(2.0 * v) - s2u * std::sin(v) / kSqrt2) / d, kSqrt2 * cu2 / d};
}

vector BoysSurface_Bryant_KusnerXYZ(double u, double v) {
  if (u == 0.0) u = 1e-5;
  return InversionStep(KusnerBryantQuotient(PolarPoint(u, v), 3));
}

vector BryantsWillmoreRP2sXYZ(double u, double v) {
  return BryantMinimalImmersionX(BryantWillmore_P, BryantWillmore_Q, Exponential(complex{u, v}));
}

vector InvertedBryantsWillmoreRP2sXYZ(double u, double v) {
  vector target;
  Inversion(FF, vector{GG, HH, II}, BryantsWillmoreRP2sXYZ(u, v), target);
  return target;
}

// Meant for t from 0 to 2 pi: the second half is the first mirrored with opposite sign, and both
// meet at 0 at t = pi.
double KlbTy(double t) {
  if (t <= kPi) return EE * std::sin(t * t * t / kPiSquare);
  const double w = 2.0 * kPi - t;
  return -EE * std::sin(w * w * w / kPiSquare);
}

// Returns half the slope of KlbTy; the chain rule on t^3 / pi^2 would give the factor 3, not 1.5.
double DKlbTy(double t) {
  if (t <= kPi) return 1.5 * EE * std::cos(t * t * t / kPiSquare) * (t / kPi) * (t / kPi);
  const double w = 2.0 * kPi - t;
  return 1.5 * EE * std::cos(w * w * w / kPiSquare) * (w / kPi) * (w / kPi);
}

vector KleinSymXYZ(double u, double v) {
  const double cx = -CC * std::cos(u), cy = KlbTy(u) / 2.0;
  double nx = -DKlbTy(u) / 2.0, ny = CC * std::sin(u);
  const double length = std::sqrt(nx * nx + ny * ny);
  // At u = 0 both components vanish, so a fixed direction replaces 0 / 0.
  if (length > 0.0) {
    nx /= length;
    ny /= length;
  } else {
    nx = -1.0;
    ny = 0.0;
  }
  // The constants bring the tube radius to nearly the same value at both ends: the sine is about
  // 0.212 at u = 0 and 0.214 at u = 2 pi.
  const double c = std::cos((u + 0.5) / 2.85);
  const double r = BB * (DD + std::sin(kThreeHalvesPi * (1.0 - c * c * c)));
  return vector{AA * (cx + r * nx * std::cos(v)), AA * (cy + r * ny * std::cos(v)), AA * r * std::sin(v)};
}

vector InvertedBoysXYZ(double u, double v) {
  KusnerBryantValues g = KusnerBryantQuotient(Exponential(complex{u, v}), 3);
  // As z tends to 0, G3 tends to -2i/3; this shift moves that limit to the origin. It shows only
  // when imaginary parts enter the mix.
  g.G3.Im += 2.0 / 3.0;
  vector p = AssociateFamilyMix(g);
  if (InvertBoy == 3) {
    const double r = std::sqrt(0.75);
    // Both old coordinates are saved because each new one needs them. Tile 2 turns by -120
    // degrees, taking (1, 0) to (-0.5, -0.866); tile 3 turns by +120.
    const double x = p.X, y = p.Y;
    if (CurrentTile == 2) {
      p.X = r * y - x / 2.0;
      p.Y = -r * x - y / 2.0;
    } else if (CurrentTile == 3) {
      p.X = -r * y - x / 2.0;
      p.Y = r * x - y / 2.0;
    }
  }
  return ScalarTimesVector(AA, p);
}

vector DihedralSymmetryKusnerXYZ(double u, double v) {
  const complex z = Exponential(complex{u, v}) + DD;
  return AssociateFamilyMix(KusnerBryantQuotient(z, OrderFromEE()));
}

vector MorinEversionMidpointXYZ(double u, double v) {
  if (u == 0.0) u = 0.001;
  return InversionStep(KusnerBryantQuotient(PolarPoint(u, v), OrderFromEE()));
}
