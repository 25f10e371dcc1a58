// 3 x 3 matrices, rotations, reflections, transvections, frames, inversion
// and geographic coordinates.
#include "math/Vectors.h"

#include <cmath>

#include "math/Elementary.h"
#include "math/MyConstants.h"
#include "math/Quaternions.h"

void ProjectAlong(const vector& V, const vector& X, vector& P) {
  vector Vhat = V;
  Normalize(Vhat);
  P = ScalarTimesVector(DotProd(Vhat, X), Vhat);
}

void ProjectNormalTo(const vector& V, const vector& X, vector& P) {
  vector Along;
  ProjectAlong(V, X, Along);
  P = VectorDiffFcn(X, Along);
}

Matrix MatrixSum(const Matrix& A, const Matrix& B) {
  Matrix C{};
  for (long i = 1; i <= 3; ++i)
    for (long j = 1; j <= 3; ++j) C(i, j) = A(i, j) + B(i, j);
  return C;
}

Matrix MatrixDiff(const Matrix& A, const Matrix& B) {
  Matrix C{};
  for (long i = 1; i <= 3; ++i)
    for (long j = 1; j <= 3; ++j) C(i, j) = A(i, j) - B(i, j);
  return C;
}

Matrix MatrixProd(const Matrix& A, const Matrix& B) {
  Matrix C{};
  for (long i = 1; i <= 3; ++i)
    for (long j = 1; j <= 3; ++j) C(i, j) = A(i, 1) * B(1, j) + A(i, 2) * B(2, j) + A(i, 3) * B(3, j);
  return C;
}

Matrix ScalarTimesMatrix(double Alpha, const Matrix& B) {
  Matrix C{};
  for (long i = 1; i <= 3; ++i)
    for (long j = 1; j <= 3; ++j) C(i, j) = Alpha * B(i, j);
  return C;
}

Matrix Transpose(const Matrix& A) {
  Matrix C{};
  for (long i = 1; i <= 3; ++i)
    for (long j = 1; j <= 3; ++j) C(i, j) = A(j, i);
  return C;
}

Matrix ConjugateBy(const Matrix& A, const Matrix& B) { return MatrixProd(MatrixProd(A, B), Transpose(A)); }

namespace {

Matrix MatrixOfRows(double a11, double a12, double a13, double a21, double a22, double a23, double a31, double a32,
                    double a33) {
  Matrix M{};
  M(1, 1) = a11; M(1, 2) = a12; M(1, 3) = a13;
  M(2, 1) = a21; M(2, 2) = a22; M(2, 3) = a23;
  M(3, 1) = a31; M(3, 2) = a32; M(3, 3) = a33;
  return M;
}

}  // namespace

Matrix RotationInXYBy(double Theta) {
  const double t = Theta * kDegreesToRadians;
  const double c = std::cos(t), s = std::sin(t);
  return MatrixOfRows(c, -s, 0.0, s, c, 0.0, 0.0, 0.0, 1.0);
}

Matrix RotationInYZBy(double Theta) {
  const double t = Theta * kDegreesToRadians;
  const double c = std::cos(t), s = std::sin(t);
  return MatrixOfRows(1.0, 0.0, 0.0, 0.0, c, -s, 0.0, s, c);
}

Matrix RotationInXZBy(double Theta) {
  const double t = Theta * kDegreesToRadians;
  const double c = std::cos(t), s = std::sin(t);
  return MatrixOfRows(c, 0.0, s, 0.0, 1.0, 0.0, -s, 0.0, c);
}

Matrix RotationMatrix(double Colatitude, double Longitude, double Psi) {
  const Matrix D = MatrixProd(RotationInXYBy(Longitude), RotationInXZBy(Colatitude));
  return ConjugateBy(D, RotationInXYBy(Psi));
}

vector RotationAroundAxis(const vector& E, const vector& V, double Theta) {
  vector e = E;
  if (NormSquare(e) != 1.0) e = ScalarTimesVector(1.0 / Norm(e), e);
  const double a = DotProd(e, V);
  const vector r = VectorDiffFcn(V, ScalarTimesVector(a, e));
  return LinearTripleCombination(std::cos(Theta), std::sin(Theta), a, r, CrossFcn(e, r), e);
}

vector RotateAboutAxis(const vector& AVector, const vector& Axis, const vector& Center, double AngleInDegrees) {
  const quaternion q = QuaternionCorrespondingToRotation_Angle_Axis(AngleInDegrees * kDegreesToRadians, Axis);
  return VectorSumFcn(RotateVectorWithQuaternion(VectorDiffFcn(AVector, Center), q), Center);
}

Point2D RotatePoint2D(const Point2D& P, double Theta) {
  const double c = std::cos(Theta), s = std::sin(Theta);
  return Point2D{P.X * c - P.Y * s, P.Y * c + P.X * s};
}

vector ReflectionInPlane(const vector& V, const vector& PlaneNormal, const vector& Cntr) {
  vector n = PlaneNormal;
  Normalize(n);
  const vector w = VectorDiffFcn(V, Cntr);
  const vector q = ScalarTimesVector(DotProd(n, w), n);
  return VectorDiffFcn(VectorSumFcn(Cntr, w), ScalarTimesVector(2.0, q));
}

namespace {

vector ScaledToUnit(const vector& E) {
  if (NormSquare(E) != 1.0) return ScalarTimesVector(1.0 / Norm(E), E);
  return E;
}

}  // namespace

vector ReflectionInAxis(const vector& E, const vector& V) {
  const vector e = ScaledToUnit(E);
  return VectorDiffFcn(ScalarTimesVector(2.0 * DotProd(e, V), e), V);
}

vector ReflectionNormalToAxis(const vector& E, const vector& V) {
  const vector e = ScaledToUnit(E);
  return VectorDiffFcn(V, ScalarTimesVector(2.0 * DotProd(e, V), e));
}

vector Transvection(const vector& E1, const vector& E2, const vector& V) {
  vector b = VectorSumFcn(E1, E2);
  const double bb = NormSquare(b);
  if (bb != 0.0) {
    b = ScalarTimesVector(1.0 / std::sqrt(bb), b);
    // The product of the half-turns about E1 and about the bisector: the
    // rotation in the plane of E1 and E2 that carries E1 to E2.
    return ReflectionInAxis(b, ReflectionInAxis(E1, V));
  }
  // E2 = -E1: there is no bisector; an axis n normal to E1 takes its place in
  // the same product of half-turns (as the 4-space transvection does). The
  // result is the half-turn about E1 x n: it carries E1 to -E1, negates n, fixes
  // E1 x n and keeps the orientation. (The mirror in the plane normal to n
  // would negate n too, but leave E1 where it is and turn a right-handed frame
  // into a left-handed one.)
  vector n = CrossFcn(E1, vector{1.0, 0.0, 0.0});
  if (n.X == 0.0 && n.Y == 0.0 && n.Z == 0.0) n = vector{0.0, 1.0, 0.0};
  Normalize(n);
  return ReflectionInAxis(n, ReflectionInAxis(E1, V));
}

void MakeUnitFramePerpTo(vector& N, vector& E1, vector& E2) {
  WhenPossibleNormalize(N);
  vector p = N;
  bool AlongX = false;
  if (std::fabs(N.X) > 0.5) {
    p.X = N.X - 1.0 / N.X;
    AlongX = true;
  } else if (std::fabs(N.Y) > 0.5) {
    p.Y = N.Y - 1.0 / N.Y;
  } else {
    p.Z = N.Z - 1.0 / N.Z;
  }
  E1 = p;
  Normalize(E1);
  if (NormalizationFailed) {
    // N lies along a coordinate axis. (1, 0, 0) is normal to the Y and Z axes;
    // for N along the X axis it would be parallel to N, so take (0, 1, 0).
    E1 = AlongX ? vector{0.0, 1.0, 0.0} : vector{1.0, 0.0, 0.0};
  }
  E2 = CrossFcn(N, E1);
}

void Inversion(double Radius, const vector& Center, const vector& Source, vector& Target) {
  const vector d = VectorDiffFcn(Source, Center);
  const double dd = NormSquare(d);
  if (dd == 0.0) {
    Target = ScalarTimesVector(100000.0, d);
  } else {
    Target = VectorSumFcn(Center, ScalarTimesVector(Radius * Radius / dd, d));
  }
}

vector GeographicCoordinates(double Theta, double Phi) {
  const double s = std::sin(Theta);
  return vector{s * std::cos(Phi), s * std::sin(Phi), std::cos(Theta)};
}

vector LatitudeLongitude2Direction(double Latitude, double Longitude) {
  const double lat = Latitude * kDegreesToRadians;
  const double lon = Longitude * kDegreesToRadians;
  return vector{std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

double ColatitudeOf(const vector& V) {
  NormalizationFailed = false;
  GettingColatitude = true;
  vector u = V;
  Normalize(u);
  double result = 0.0;
  if (!NormalizationFailed) {
    double z = u.Z;
    if (z > 0.999999) z = 1.0;
    result = ArcCos(z) * kRadiansToDegrees;
  }
  GettingColatitude = false;
  return result;
}

double LatitudeOf(const vector& V) { return 90.0 - ColatitudeOf(V); }

double LongitudeOf(const vector& V) {
  vector u = V;
  Normalize(u);
  if (NormalizationFailed) return 0.0;
  double zz = u.Z * u.Z;
  if (zz == 1.0) zz = 0.9999999;
  double s = u.Y / std::sqrt(1.0 - zz);
  if (s > 0.9999999) s = 1.0;
  const double a = ArcSin(std::fabs(s));
  long double angle;
  if (u.X < 0.0 && u.Y > 0.0)
    angle = PI - a;
  else if (u.X < 0.0)
    angle = PI + a;
  else if (u.Y < 0.0)
    angle = 2.0L * PI - a;
  else
    angle = a;
  // A direction just below the X axis (tiny negative y) rounds to 2 PI, that is
  // 360 degrees: the same longitude as 0, which keeps the result in [0, 360).
  const double degrees = static_cast<double>(angle) * kRadiansToDegrees;
  return (degrees >= 360.0) ? degrees - 360.0 : degrees;
}

void ChangeLongitudeOf(vector& Direction, double NewLongitude) {
  Normalize(Direction);
  const double Latitude = LatitudeOf(Direction);
  Direction = LatitudeLongitude2Direction(Latitude, NewLongitude);
}

void ChangeLatitudeOf(vector& Direction, double NewLatitude) {
  Normalize(Direction);
  const double Longitude = LongitudeOf(Direction);
  Direction = LatitudeLongitude2Direction(NewLatitude, Longitude);
}
