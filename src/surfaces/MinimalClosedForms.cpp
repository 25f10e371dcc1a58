// The minimal surfaces in closed form.
#include "surfaces/MinimalClosedForms.h"

#include <cmath>

#include "math/Complex.h"
#include "math/Elementary.h"
#include "math/MyGlobals.h"

namespace {
// Maps (u, v) to points on five minimal surfaces, shaped by AA, BB and CC. Scherk's graph is
// placed by CurrentTile; the other four blend a surface with its conjugate by the cosine and sine
// of one angle. Enneper's routine reads that angle from AssociateFamilyParameter, which the
// remaining three overwrite with AA, so calling them changes what it draws next.
constexpr double kPi = 3.1415926535898;

// theta = pi aa / 2 after AssociateFamilyParameter := aa.
double AngleFollowingAA() {
  AssociateFamilyParameter = AA;
  return kPi * AA / 2.0;
}
}  // namespace

vector EnneperXYZ(double u, double v) {
  const complex z = WantsEnneperInPolarCoordinates ? complex{u * std::cos(v), u * std::sin(v)} : complex{u, v};
  const complex z2 = ZSquare(z);
  // Horner steps: hh is twice the integral of g = z(AA + BB z + CC z^2) and t the integral of g^2.
  // For AA = 1, BB = CC = 0 and z = 1, hh = 1 and t = 1/3.
  complex h{CC / 2.0, 0.0};
  h = APlusZW(BB / 1.5, z, h);
  h = APlusZW(AA, z, h);
  const complex hh = z2 * h;
  complex t{CC * CC / 7.0, 0.0};
  t = APlusZW(BB * CC / 3.0, z, t);
  t = APlusZW((2.0 * AA * CC + BB * BB) / 5.0, z, t);
  t = APlusZW(AA * BB / 2.0, z, t);
  t = APlusZW(AA * AA / 3.0, z, t);
  t = ZCube(z) * t;
  const complex d = t - z;
  const complex s = t + z;
  const double phi = AssociateFamilyParameter;
  // Cyclic morphing runs the angle twice as fast, so phi = 1 then means about pi, not the
  // conjugate at pi/2; hence both shortcuts exclude it.
  if (phi == 0.0 && !WantsCyclicMorphing) return vector{d.Re, -s.Im, hh.Re};
  if (phi == 1.0 && !WantsCyclicMorphing) return vector{d.Im, s.Re, hh.Im};
  const double theta = WantsCyclicMorphing ? kPi * phi + 0.0001 : kPi * phi / 2.0;
  const complex c{std::cos(theta), -std::sin(theta)};
  return vector{(c * d).Re, (c * I_Times(s)).Re, (c * hh).Re};
}

vector ScherkXYZ(double u, double v) {
  const int t = CurrentTile;
  double x = u, y = v;
  // Both cosines change sign under these moves, so their quotient, and with it the height, stays
  // that of (u, v). Tile 2 takes (0, 0) to (pi, pi).
  if (t >= 2 && t <= 5) {
    x = u + (1 - 2 * (t % 2)) * kPi;
    y = t <= 3 ? kPi - v : -v - kPi;
  }
  return vector{x / BB, y / BB, std::log(std::cos(y) / std::cos(x)) / BB};
}

vector HennebergXYZ(double u, double v) {
  const double theta = AngleFollowingAA();
  const double ct = std::cos(theta), st = std::sin(theta);
  // The 0.005 keeps BB = 0 finite, at a scale of 400.
  const double s = 2.0 / (std::fabs(BB) + 0.005);
  const double shu = Sinh(u), chu = Cosh(u), sh3u = Sinh(3.0 * u), ch3u = Cosh(3.0 * u);
  // With CC = 1 the point u = v = 0 lies at the origin for every angle.
  const double x = ct * (shu * std::cos(v) - sh3u * std::cos(3.0 * v) / 3.0) +
                   st * (chu * std::sin(v) - ch3u * std::sin(3.0 * v) / 3.0);
  const double y = ct * (shu * std::sin(v) + sh3u * std::sin(3.0 * v) / 3.0) +
                   st * (4.0 * CC / 3.0 - chu * std::cos(v) - ch3u * std::cos(3.0 * v) / 3.0);
  const double z = ct * (Cosh(2.0 * u) * std::cos(2.0 * v) - CC) + st * Sinh(2.0 * u) * std::sin(2.0 * v);
  return vector{s * x, s * y, s * z};
}

vector CatalanXYZ(double u, double v) {
  const double theta = AngleFollowingAA();
  const double ct = std::cos(theta), st = std::sin(theta);
  const double chv = Cosh(v), shv = Sinh(v);
  return vector{BB * (ct * (u - std::sin(u) * chv - 4.0) + st * (v - std::cos(u) * shv)),
                BB * (ct * (1.0 - std::cos(u) * chv) + st * std::sin(u) * shv),
                4.0 * BB * (ct * std::sin(u / 2.0) * Sinh(v / 2.0) + st * (std::cos(u / 2.0) * Cosh(v / 2.0) - 1.0))};
}

vector HelCatXYZ(double u, double v) {
  const double theta = AngleFollowingAA();
  const double ct = std::cos(theta), st = std::sin(theta);
  const double chv = Cosh(v), shv = Sinh(v);
  return vector{BB * (st * chv * std::cos(u) + ct * shv * std::sin(u)),
                BB * (st * chv * std::sin(u) - ct * shv * std::cos(u)), BB * (st * v + ct * u)};
}
