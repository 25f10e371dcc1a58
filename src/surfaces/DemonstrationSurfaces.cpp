// Constructed demonstration surfaces.
#include "surfaces/DemonstrationSurfaces.h"

#include <algorithm>
#include <cmath>

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/SurfaceGrid.h"
#include "shell/DottedShapes.h"
#include "surfaces/SphereLoops.h"

namespace {
constexpr double kPi = 3.1415926535898;

vector Combination(double a, const vector& p, double b, const vector& q) {
  return vector{a * p.X + b * q.X, a * p.Y + b * q.Y, a * p.Z + b * q.Z};
}

// The belt and the plate share one formula.
vector BeltOrPlate(double u, double s, double s2, double a) {
  const double ca = std::cos(a), sa = std::sin(a);
  const double halfS = std::sin(s / 2.0);
  const double x = 0.5 * ((s - std::sin(s)) * std::cos(4.0 * a) + s + std::sin(s) -
                          8.0 * u * halfS * halfS * (2.0 * ca * ca * std::cos(s) + 1.0) * ca * sa) -
                   2.5;
  const double y = ca * ca * u * std::sin(2.0 * s2) + (1.0 - std::cos(s2)) * std::sin(2.0 * a);
  const double z = -0.5 * (s - std::sin(s)) * std::sin(4.0 * a) +
                   u * ((4.0 * sa * sa * std::cos(s) + std::cos(2.0 * a) * std::cos(2.0 * s)) * ca * ca -
                        sa * sa * std::cos(2.0 * a));
  return vector{x, y, z};
}
}  // namespace

// Apart from aa, each term has odd total degree, so negating a direction flips its sign and h(n) +
// h(-n) = 2 aa. That sum is the width, so a term of even degree added here would destroy the
// constant width.
double Support3D(double x, double y, double z) {
  return AA + BB * z * z * z + CC * x * y * y + DD * y * z * z + EE * x * x * z + FF * x * y * z +
         GG * x * y * y * z * z;
}

double Support3DV(const vector& n) { return Support3D(n.X, n.Y, n.Z); }

vector GradSupport(double x, double y, double z) {
  const vector g{CC * y * y + 2.0 * EE * x * z + FF * y * z + GG * y * y * z * z,
                 2.0 * CC * x * y + DD * z * z + FF * x * z + 2.0 * GG * x * y * z * z,
                 3.0 * BB * z * z + 2.0 * DD * y * z + EE * x * x + FF * x * y + 2.0 * GG * x * y * y * z};
  const vector n{x, y, z};
  // Subtracting the component along n leaves the tangential part only if n has length 1; the
  // caller passes a point of the unit sphere.
  return VectorDiffFcn(g, ScalarTimesVector(DotProd(n, g), n));
}

vector ConstantWidthXYZ(double u, double v) {
  const vector n{std::sin(u) * std::cos(v), std::sin(u) * std::sin(v), std::cos(u)};
  // h(n) n plus the tangential gradient is the boundary point whose outward normal is n, so (u, v)
  // are the spherical angles of the normal, not of the point.
  return VectorSumFcn(ScalarTimesVector(Support3DV(n), n), GradSupport(n.X, n.Y, n.Z));
}

double UnsymmetrizedColumnShape(double z, double theta) {
  if (UserSurfaceType == ColumnUserSurfaceType) {
    // The user formula reads its arguments from these globals, so they must be set before the
    // evaluation.
    EXPR_U = z;
    EXPR_V = theta;
    UpdateParameterReferences();
    return GetExpRealValue(gExpRealUser3);
  }
  const std::int32_t s = MyRound(HH);
  const double n = MyRound(II);
  // t counts periods of length 2 pi: z = 2 pi gives t = 1, and profile 1 then has radius 1 + 1 + 1
  // - 0.5 = 2.5.
  const double t = z / (2.0 * kPi);
  switch (s) {
    case 1: return 1.0 + t + t * t - t * t * t / 2.0;
    case 2: return 3.0 + std::cos(z + 0.94247779607694) + std::cos(2.0 * z - 0.31415926535898);
    case 3: return 2.0 + CC * (std::cos(n * theta) + std::cos(2.0 * n * theta - 0.94247779607694));
    case 4: return 2.0 + std::cos(n * theta - z + 0.94247779607694);
    case 5: {
      const double w = std::sin(n * theta - 0.62831853071796);
      return 3.0 + std::cos(n * theta - 2.19911485751286) - t * (std::cos(n * theta - 1.0471975511966) - t * w * w);
    }
    case 6:
      return 2.0 + std::cos(n * (theta - 0.3 * z / (2.0 * kPi) - 0.31415926535898)) * std::cos(z + 0.94247779607694) +
             std::sin(z + 0.62831853071796) - 0.25 * std::sin(n * (theta - 0.3 * z / (2.0 * kPi)));
    default:
      return (AA + BB * std::fabs(z) + CC * std::sin(z) + DD * std::cos(z) + EE * std::sin(2.0 * z) +
              FF * std::cos(2.0 * z)) *
             (1.0 + GG * std::cos(n * theta));
  }
}

double UpDownSymmetrizedColumnShape(double z, double theta) {
  if (!WantsUpDownSymmetry) return UnsymmetrizedColumnShape(z, theta);
  // Averaging the values at z and -z makes the radius even in z, whatever the profile.
  return (UnsymmetrizedColumnShape(z, theta) + UnsymmetrizedColumnShape(-z, theta)) / 2.0;
}

double UpDownAndDihedrallySymmetrizedColumnShape(double z, double theta) {
  if (!WantsDihedralSymmetry) return UpDownSymmetrizedColumnShape(z, theta);
  return (UpDownSymmetrizedColumnShape(z, theta) + UpDownSymmetrizedColumnShape(z, -theta)) / 2.0;
}

double CompletelySymmetrizedColumnShape(double z, double theta, std::int32_t k) {
  if (!WantsCyclicSymmetry) return UpDownAndDihedrallySymmetrizedColumnShape(z, theta);
  // Keeps the divisor positive when ii rounds to zero or below; the sum is then a single unrotated
  // term.
  k = std::max<std::int32_t>(k, 1);
  double sum = 0.0;
  // Averages over k rotations by 2 pi / k. With all three symmetrisations on, each radius costs 4k
  // profile evaluations, 12 for k = 3.
  for (std::int32_t j = 0; j < k; ++j)
    sum += UpDownAndDihedrallySymmetrizedColumnShape(z, theta + 2.0 * kPi * j / k);
  return sum / k;
}

vector ColumnXYZ(double z, double theta) {
  const double r = CompletelySymmetrizedColumnShape(z, theta, MyRound(II));
  return vector{r * std::cos(theta), r * std::sin(theta), z};
}

std::int16_t DecodeForLoopMarker() {
  std::int16_t n = 3;
  // Tenths of dd matter: 5.0 and 5.2 both give five markers, and LoopForSO3XYZ tells them apart by
  // the remainder.
  switch (MyRound(10.0 * std::fabs(DD))) {
    case 20: n = 2; break;
    case 40: n = 4; break;
    case 50:
    case 52: n = 5; break;
    case 60: n = 6; break;
    default: n = 3; break;
  }
  Nominal_VResolution = n;
  SetUAndVResolutions();
  return n;
}

void CreateUntangleLoopMarkers() {
  const std::int16_t n = DecodeForLoopMarker();
  DD0 = DD;
  DD1 = DD;
  // With cc the same at both ends of the animation the markers would not move, so the existing
  // ones are kept.
  if (AnimationInProgress && CC0 == CC1) return;
  if (II != 1.0) return;
  // The markers are equally spaced on the circle at polar angle cc and stored from index 1. With n
  // = 4, j = 1 fills entry 2 with (0, sin cc, cos cc).
  for (std::int16_t j = 0; j < n; ++j) {
    const double phi = 2.0 * kPi * j / n;
    UntangleLoopMarkers[j + 1] =
        vector{std::sin(CC) * std::cos(phi), std::sin(CC) * std::sin(phi), std::cos(CC)};
  }
  NeedsToCreateSpecialArrays = false;
  // The caps' dots are read from the stored random reals from their first
  // entry on, so that every drawing of the loop shows the same dots, whatever
  // was drawn before it and in whichever process.
  MyArrayOfRandomRealsIndex = 1;
  CreateAndStoreDottedPolarCaps(1000, CC, 1.0);
}

void TurnUntangleLoopAboutScreenUp() {
  const vector y = ImagePlaneYDirection;
  // Maps m to 2 (m . y) y - m, a half turn about y provided y has unit length. A second call
  // undoes the first.
  const auto halfTurn = [&y](vector& m) {
    m = VectorSumFcn(ScalarTimesVector(2.0 * DotProd(m, y), y), MinusVector(m));
  };
  const std::int16_t n = DecodeForLoopMarker();
  for (std::int16_t j = 1; j <= n; ++j) halfTurn(UntangleLoopMarkers[j]);
  if (StoredSurface2 != nullptr)
    for (std::int32_t i = 1; i <= std::min(NumberOfPointsInStoredSurface2, MaxNumberOfPointsInStoredSurfaceArray); ++i)
      halfTurn((*StoredSurface2)[i]);
}

// The turned markers live only in memory, and a drawing with ii other than 1
// keeps whatever markers it finds: those of the loop drawn before in this
// process, or none in a new one. The file holds ii, cc, dd and the view, so
// the open builds the markers anew from them, as a turn made just before
// the save left them.
void RestoreUntangleLoopMarkers() {
  if (TheSurface != LoopForSO3) return;
  const double ii = II;
  // CreateUntangleLoopMarkers builds only when ii is 1, so ii is set to 1 for the call and put
  // back before it is tested for -1.
  II = 1.0;
  CreateUntangleLoopMarkers();
  II = ii;
  if (II == -1.0) TurnUntangleLoopAboutScreenUp();
}

vector LoopForSO3XYZ(double u, double v) {
  const std::int16_t n = DecodeForLoopMarker();
  // dd = 5.2 gives 52, remainder 2, so every second marker is taken and the polygon is the star 1,
  // 3, 5, 2, 4; dd = 5.0 gives the plain pentagon.
  const std::int32_t k = (n == 5 && MyRound(10.0 * DD) % 5 == 2) ? 2 : 1;
  vector W[7];
  for (std::int32_t j = 0; j < n; ++j) W[j + 1] = UntangleLoopMarkers[(k * j) % n + 1];
  const vector C = LoopOnS2(u);
  v = std::clamp(v, 0.0, 1.0);
  vector P = W[1];
  // Piece j joins W[j] to the next corner, the last one closing back to W[1]. For n = 3 and v =
  // 0.5, piece 2 applies with both weights 0.5. At a shared corner two pieces match and give the
  // same point.
  for (std::int32_t j = 1; j <= n; ++j) {
    if ((j - 1.0) / n <= v && v <= static_cast<double>(j) / n)
      P = Combination(j - n * v, W[j], n * v + 1.0 - j, W[(j % n) + 1]);
  }
  // Pushes the chord point out to the sphere of radius (0.8 u + 1)^2, so each u has its own
  // concentric sphere: radius 1 at u = 0, 3.24 at u = 1.
  const double scale = (0.8 * u + 1.0) * (0.8 * u + 1.0) / Norm(P);
  P = ScalarTimesVector(scale, P);
  // A half turn about the x axis followed by one about C, for C of unit length, is a rotation by
  // twice the angle between the axes; it becomes the identity when C is the x axis. The order
  // matters, since swapping the two reverses the rotation.
  P = VectorSumFcn(MinusVector(P), ScalarTimesVector(2.0 * P.X, XUnit));
  P = VectorSumFcn(MinusVector(P), ScalarTimesVector(2.0 * DotProd(P, C), C));
  if (CurrentTile == 2) P = MinusVector(P);
  return P;
}

double Pause_AAtwice(double a) {
  double r = a;
  // With ff = 1, a = 2 still rests at pi/2, a = 3 gives 2, and from a = 1 + pi on the result stays
  // pi. Subtracting ff makes the motion resume without a jump.
  if (a >= kPi / 2.0) r = (a <= FF + kPi / 2.0) ? kPi / 2.0 : a - FF;
  if (a >= FF + kPi) r = kPi;
  return r;
}

vector DiracBeltXYZ(double u, double v) {
  // Stretches v about the middle of the range and then clamps it, so that y stays constant near
  // both ends. With VMin = 0, VMax = 2 pi and VResolution = 24, s2 is 0 up to v = pi/6 and 2 pi
  // from 11 pi/6 on.
  const double stretched = (VResolution * v - 2.0 * VMax) / (VResolution - 4.0);
  const double s2 = std::min(VMax, std::max(VMin, stretched));
  return BeltOrPlate(u, v, s2, Pause_AAtwice(AA));
}

// Here v is the turning angle and aa the fixed position along the strip, so the surface is swept
// out by one cross segment; in the belt aa gives the angle and v runs along the strip.
vector FeynmannPlateXYZ(double u, double v) { return BeltOrPlate(u, AA, AA, v); }
