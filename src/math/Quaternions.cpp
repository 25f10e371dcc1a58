// Quaternion rotations, 4-space reflections and transvections, 4 x 4
// matrices and the stereographic projection of the 3-sphere.
#include "math/Quaternions.h"

#include <cmath>

#include "math/MyGlobalsParameters.h"
#include "math/MyGlobalsView.h"

// The half angle is needed because RotateVectorWithQuaternion multiplies by the quaternion on both
// sides. A unit Axis gives a unit result: Angle = pi about (0, 0, 1) gives (0, 0, 0, 1) up to
// rounding, which turns X into -X.
quaternion QuaternionCorrespondingToRotation_Angle_Axis(double Angle, const vector& Axis) {
  const double s = std::sin(Angle / 2.0);
  return quaternion{std::cos(Angle / 2.0), s * Axis.X, s * Axis.Y, s * Axis.Z};
}

vector RotateVectorWithQuaternion(const vector& V, const quaternion& Q) {
  const quaternion p{0.0, V.X, V.Y, V.Z};
  // The real part of r is zero apart from rounding, so dropping it loses nothing. A Q that is not
  // of unit length also scales V by |Q|^2.
  const quaternion r = QuaternionProduct(Q, QuaternionProduct(p, QuaternionConjugate(Q)));
  return vector{r.X, r.Y, r.Z};
}

quaternion ExpT1R3ToS3(double R, const vector& TV) {
  const double f = std::sin(R) / Norm(TV);
  return quaternion{std::cos(R), f * TV.X, f * TV.Y, f * TV.Z};
}

quaternion ReflectionInAxis4D(const quaternion& E, const quaternion& V) {
  quaternion e = E;
  const double ee = NormSquare4D(e);
  // E needs a direction: a zero E makes the factor infinite and the result NaN.
  if (ee != 1.0) e = ScalarTimesPoint4D(1.0 / std::sqrt(ee), e);
  return DifferencePoint4D(ScalarTimesPoint4D(2.0 * DotProd4D(e, V), e), V);
}

quaternion Transvection4D(const quaternion& E1, const quaternion& E2, const quaternion& V) {
  quaternion b = SumPoint4D(E1, E2);
  const double bb = NormSquare4D(b);
  if (bb != 0.0)
    b = ScalarTimesPoint4D(1.0 / std::sqrt(bb), b);
  else
    b = QuaternionProduct(E1, IUnit);  // E2 = -E1: a unit vector orthogonal to E1
  // The first reflection keeps E1 and the second, in the bisector b, takes it to E2, so the order
  // matters. With E1 = 1 and E2 = i, 1 goes to i, i to -1, and j, negated twice, stays.
  return ReflectionInAxis4D(b, ReflectionInAxis4D(E1, V));
}

Matrix4D ScalarTimesMatrix4D(double Alpha, const Matrix4D& B) {
  Matrix4D C{};
  for (long i = 0; i <= 3; ++i)
    for (long j = 0; j <= 3; ++j) C(i, j) = Alpha * B(i, j);
  return C;
}

Matrix4D Matrix4DSum(const Matrix4D& A, const Matrix4D& B) {
  Matrix4D C{};
  for (long i = 0; i <= 3; ++i)
    for (long j = 0; j <= 3; ++j) C(i, j) = A(i, j) + B(i, j);
  return C;
}

Matrix4D Matrix4DProd(const Matrix4D& A, const Matrix4D& B) {
  Matrix4D C{};
  for (long i = 0; i <= 3; ++i)
    for (long j = 0; j <= 3; ++j) {
      double s = 0.0;
      for (long k = 0; k <= 3; ++k) s += A(i, k) * B(k, j);
      C(i, j) = s;
    }
  return C;
}

void SetStereographicProjectionPoint(double S, double X, double Y, double Z) {
  // The point must be stored first, since the three frame vectors are computed from it.
  StereographicProjectionPoint = quaternion{S, X, Y, Z};
  Frame1 = Transvection4D(SUnit, StereographicProjectionPoint, IUnit);
  Frame2 = Transvection4D(SUnit, StereographicProjectionPoint, JUnit);
  Frame3 = Transvection4D(SUnit, StereographicProjectionPoint, KUnit);
}

void StereographiclyProjectS3ToR3(const quaternion& ObjectPoint, vector& ProjectedPoint) {
  const quaternion& P = StereographicProjectionPoint;
  double d = DotProd4D(ObjectPoint, P);
  // For the projection point itself 1 - d would be zero. With this d, c is about 100000 and w
  // comes out as P, whose products with the frame vanish.
  if (d == 1.0) d = 0.99999;
  const double c = 1.0 / (1.0 - d);
  // This c makes w orthogonal to P on the line from P through ObjectPoint. The antipode -P has d =
  // -1 and c = 0.5, so w = 0.
  const quaternion w = QuaternionLinearCombination(1.0 - c, c, P, ObjectPoint);
  ProjectedPoint = vector{DotProd4D(w, Frame1), DotProd4D(w, Frame2), DotProd4D(w, Frame3)};
}

void StereographiclyProjectR3ToS3(const vector& ProjectedPoint, quaternion& InverseProjectedPoint) {
  const quaternion& P = StereographicProjectionPoint;
  const quaternion u = SumPoint4D(
      QuaternionLinearCombination(ProjectedPoint.X, ProjectedPoint.Y, Frame1, Frame2),
      ScalarTimesPoint4D(ProjectedPoint.Z, Frame3));
  // As u is orthogonal to P, |u - P|^2 = 1 + |u|^2, which puts the result on the unit sphere. u =
  // 0 gives -P, and a unit u gives u itself.
  InverseProjectedPoint =
      SumPoint4D(P, ScalarTimesPoint4D(2.0 / (1.0 + NormSquare4D(u)), DifferencePoint4D(u, P)));
}

void SetRotFFMat4D() {
  const double ca = std::cos(AA), sa = std::sin(AA);
  const double cf = std::cos(FF), sf = std::sin(FF);
  const double sa2 = sa * sa, ca2 = ca * ca, sc = sa * ca;
  // Reading coordinates 1, 2 and 3, 4 as two complex numbers, the matrix fixes (cos AA, sin AA)
  // and multiplies (-sin AA, cos AA) by e^(i FF). FF = 0 gives the identity.
  const double rows[4][4] = {
      {cf * sa2 + ca2, -sf * sa2, (1.0 - cf) * sc, sf * sc},
      {sf * sa2, cf * sa2 + ca2, -sf * sc, (1.0 - cf) * sc},
      {(1.0 - cf) * sc, sf * sc, cf * ca2 + sa2, -sf * ca2},
      {-sf * sc, (1.0 - cf) * sc, sf * ca2, cf * ca2 + sa2},
  };
  // RotFFMat4D is indexed from 1, unlike rows and the Matrix4D functions above.
  for (long i = 1; i <= 4; ++i)
    for (long j = 1; j <= 4; ++j) RotFFMat4D(i, j) = rows[i - 1][j - 1];
}

void SetQuaternionQt2_Qt4() {
  // Each of the three has unit length for any parameter values, and must be set again when a
  // parameter changes.
  QT2 = quaternion{std::cos(EE), 0.0, std::sin(EE) * std::sin(BB), std::sin(EE) * std::cos(BB)};
  QT3 = quaternion{std::cos(FF) * std::cos(CC), std::sin(FF), 0.0, std::cos(FF) * std::sin(CC)};
  QT4 = quaternion{std::cos(GG), std::sin(GG) * std::cos(DD), 0.0, std::sin(GG) * std::sin(DD)};
}
