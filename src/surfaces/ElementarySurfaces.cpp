// Quadrics, tori and other elementary surfaces.
#include "surfaces/ElementarySurfaces.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "math/Elementary.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "math/Vectors.h"
#include "surfaces/SurfaceDispatcher.h"

namespace {
constexpr double kPi = 3.1415926535898;

// The real power: an integral exponent gives the integer power, any other the
// C library's pow (a negative base then gives NaN).
double RealPower(double base, double exponent) {
  if (exponent == std::floor(exponent) && std::fabs(exponent) < 2147483647.0)
    return Real2IntegerPower(base, static_cast<std::int32_t>(exponent));
  return std::pow(base, exponent);
}

// sin and cos of the last few arguments, recognised bit for bit, so that a
// repeated argument returns the very values computed for it the first time.
// The grid, normal and curvature fills evaluate a surface at a handful of
// distinct parameters per node (the central differences step h to either
// side, and u changes only from row to row), so most of their trigonometry
// repeats.
class SinCosMemo {
 public:
  void operator()(double x, double& s, double& c) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    for (int k = 0; k < kSize; ++k) {
      if (keys_[k] == bits) {
        s = sines_[k];
        c = cosines_[k];
        return;
      }
    }
    s = std::sin(x);
    c = std::cos(x);
    keys_[next_] = bits;
    sines_[next_] = s;
    cosines_[next_] = c;
    next_ = (next_ + 1) % kSize;
  }

 private:
  static constexpr int kSize = 8;
  // Every entry starts as the argument +0, whose sine is 0 and cosine 1.
  std::uint64_t keys_[kSize] = {};
  double sines_[kSize] = {};
  double cosines_[kSize] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  int next_ = 0;
};

// One memo for each parameter: u changes far less often than v in a fill.
thread_local SinCosMemo TorusUTrig, TorusVTrig;

double NormOneCoordinate(double c, double p) {
  if (std::fabs(c) < 0.0009765625) return 0.0;  // 2^-10
  return Sgn(c) * RealPower(std::fabs(c), p);
}
}  // namespace

vector PlanarXYZ(double u, double v) { return vector{AA * u + BB * v, CC * u + DD * v, EE * u + FF * v}; }

vector ParaboloidXYZ(double u, double v) {
  return vector{AA * u * std::cos(v), BB * u * std::sin(v), CC * u * u - DD};
}

vector EllipsoidXYZ(double u, double v) {
  return vector{AA * std::sin(u) * std::cos(v), BB * std::sin(u) * std::sin(v), CC * std::cos(u)};
}

vector Hyperboloid1XYZ(double u, double v) {
  if (!WantsLinesOnHyperboloid)
    return vector{AA * Cosh(u) * std::cos(v), BB * Cosh(u) * std::sin(v), CC * Sinh(u)};
  // The ruled form, showing the straight lines.
  const double t = v - (VMax + VMin) / 2.0;
  const double alpha = kPi * u / 2.0;
  return vector{AA * (std::cos(alpha) - t * std::sin(alpha)), BB * (t * std::cos(alpha) + std::sin(alpha)),
                DD * CC * t};
}

vector Hyperboloid2XYZ(double u, double v) {
  const double z = (CurrentTile == 2) ? -CC * Cosh(u) : CC * Cosh(u);
  return vector{AA * Sinh(u) * std::cos(v), BB * Sinh(u) * std::sin(v), z};
}

vector HyperbolicParaboloidXYZ(double u, double v) { return vector{AA * u, BB * v, CC * u * v}; }

vector MonkeySaddleXYZ(double u, double v) { return vector{AA * v + DD, BB * u + DD, CC * (u * u * u - 3.0 * u * v * v)}; }

vector LissajousSurfaceXYZ(double u, double v) {
  if (CC == 0.0) CC = 1.0;
  AA = MyRound(AA);
  BB = MyRound(BB);
  CC = MyRound(CC);
  return vector{std::sin(u), std::sin(v), std::sin((DD - AA * u - BB * v) / CC)};
}

vector WhitneyUmbrellaXYZ(double u, double v) {
  const double w = (1.0 - AA) * std::sin(kPi * v) + AA * v;
  return vector{u + w * u, u - w * u, AA * v * v - AA - (1.0 - AA) * std::cos(kPi * v)};
}

vector RightConoidXYZ(double u, double v) {
  return vector{v * std::cos(u), BB * v * std::sin(u), (1.0 - AA) * u + 2.0 * AA * std::sin(u)};
}

vector SnailShellXYZ(double u, double v) {
  const double w = v + (v + EE) * (v + EE) / 16.0;
  const double e = std::exp(-CC * w);
  const double r = AA + BB * std::cos(u);
  return vector{r * e * std::cos(w), DD - (DD + BB * std::sin(u)) * e, r * e * std::sin(w)};
}

vector NormOneFamilyXYZ(double u, double v) {
  const double p = 1.0 + std::tan(EE);
  const double c1 = std::sin(u) * std::cos(v), c2 = std::sin(u) * std::sin(v), c3 = std::cos(u);
  return vector{NormOneCoordinate(c1, p), NormOneCoordinate(c2, p), NormOneCoordinate(c3, p)};
}

vector TorusXYZ(double u, double v) {
  double su, cu, sv, cv;
  TorusUTrig(u, su, cu);
  TorusVTrig(v, sv, cv);
  const double r = AA + BB * cu;
  return vector{r * cv, r * sv, CC * su};
}

vector CyclideXYZ(double u, double v) {
  vector inverted;
  Inversion(FF, vector{DD, 0.0, EE}, TorusXYZ(u, v), inverted);
  inverted.Z = inverted.Z + HH;
  return inverted;
}

vector OberwolfachXYZ(double u, double v) { return vector{AA * u, BB * v, DD * CC * v * std::sin(u)}; }

vector DoubleHelixXYZ(double u, double v) {
  const double phi = (1.0 - EE * u) * u;
  const double r = DD * u + AA;
  const double turned = phi + kPi * BB;
  return vector{r * (v * std::cos(turned) + (1.0 - v) * std::cos(phi)),
                r * (v * std::sin(turned) + (1.0 - v) * std::sin(phi)), CC * u - 3.5};
}

vector ProjectedSphereXYZ(double u, double v) {
  switch (SphereChoice) {
    case 0:
      if (CurrentTile == 1) return vector{std::sin(u) * std::cos(v), std::sin(u) * std::sin(v), std::cos(u)};
      if (CurrentTile == 2) return vector{std::cos(v), std::sin(v), std::cos(u)};
      break;
    case 1:
      if (CurrentTile == 1) return StereoProject2Sphere(std::tan(u), std::tan(v));
      if (CurrentTile == 2) return vector{2.0 * std::tan(u), 2.0 * std::tan(v), 1.0};
      break;
    case 2: {
      BB = std::sqrt(1.0 - AA * AA);
      UMax = kPi * BB;
      UMin = -UMax;
      // w = exp((u + i v)(aa + i bb)): a loxodrome grid.
      const double re = u * AA - v * BB, im = u * BB + v * AA;
      const double m = std::exp(re);
      const vector S = StereoProject2Sphere(m * std::cos(im), m * std::sin(im));
      const vector Rs = MatrixTimesVector(RotMat, S);
      if (CurrentTile == 1) return Rs;
      if (CurrentTile == 2) {
        const vector p = StereoProj2Plane(Rs);
        return vector{2.0 * p.X, 2.0 * p.Y, 1.0};
      }
      break;
    }
    case 3: {
      UMin = BB / 2.0 + 0.001;
      UMax = kPi - BB / 2.0 - 0.001;
      const vector N{0.0, 0.0, 1.0};
      const vector E{std::cos(v), std::sin(v), 0.0};
      const vector P{std::sin(BB), 0.0, std::cos(BB)};
      const vector Q = LinearCombination(std::sin(2.0 * u), std::cos(2.0 * u), E, N);
      const vector Dv = VectorDiffFcn(P, Q);
      vector result = LinearCombination(DotProd(N, Dv), -DotProd(E, Dv), E, N);
      Normalize(result);
      return result;
    }
    default:
      break;
  }
  return Origin;
}
