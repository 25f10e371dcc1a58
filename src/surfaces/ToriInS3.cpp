// Tori in the 3-sphere.
#include "surfaces/ToriInS3.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Quaternions.h"

namespace {
// The vector is copied into 1-based arrays because RotFFMat4D is read with indices 1 to 4; slot 0
// stays unused. Each r[k] is row k of the matrix times the vector (S, X, Y, Z).
quaternion Rotated(const quaternion& p) {
  const double c[5] = {0.0, p.S, p.X, p.Y, p.Z};
  double r[5] = {};
  for (long k = 1; k <= 4; ++k)
    for (long j = 1; j <= 4; ++j) r[k] += RotFFMat4D(k, j) * c[j];
  return quaternion{r[1], r[2], r[3], r[4]};
}
}  // namespace

quaternion CliffordTorusSXYZ(double u, double v) {
  const double a = std::cos(AA), b = std::sin(AA);
  // cos² + sin² = 1 makes this a unit quaternion before the rotation, whatever u and v are.
  return Rotated(quaternion{a * std::cos(u), a * std::sin(u), b * std::cos(v), b * std::sin(v)});
}

quaternion Clifford_HopfTorusSXYZ(double u, double v) {
  // The split between the two circles swings with v; BB = 0 keeps it at AA.
  const double theta = AA + BB * std::sin(2.0 * EE * v);
  const double a = std::cos(theta), b = std::sin(theta);
  return Rotated(quaternion{a * std::cos(HH * (u + v)), a * std::sin(HH * (u + v)), b * std::cos(II * (u - v)),
                            b * std::sin(II * (u - v))});
}

quaternion LinkedClifford_HopfToriSXYZ(double u, double v) {
  // The clamp is written back to the global. AA = 0 becomes 0.001, which keeps b above 0 and the
  // second circle from shrinking to a point.
  AA = std::min(3.1405926535898, std::max(0.001, AA));
  const double a = std::cos(AA), b = std::sin(AA);
  const quaternion p{a * std::cos(u + v), a * std::sin(u + v), b * std::cos(u - v), b * std::sin(u - v)};
  switch (CurrentTile) {
    case 2: return QuaternionProduct(QT2, p);
    case 3: return QuaternionProduct(QT3, p);
    case 4: return QuaternionProduct(QT4, p);
    default: return p;
  }
}

quaternion SXYZ(double u, double v) {
  switch (TheFourDSurface) {
    case CliffordTorus: return CliffordTorusSXYZ(u, v);
    case Clifford_HopfTorus:
    case Pinkall_Torus: return Clifford_HopfTorusSXYZ(u, v);
    case LinkedClifford_HopfTori: return LinkedClifford_HopfToriSXYZ(u, v);
    default: return quaternion{0.0, 0.0, 0.0, 0.0};
  }
}
