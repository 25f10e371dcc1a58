// Quaternions and 4-space: the Hamilton product, rotations of 3-space,
// reflections and transvections in 4-space, 4 x 4 matrices and the
// stereographic projection of the 3-sphere.
#include "math/Quaternions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "math/MyGlobalsParameters.h"
#include "math/MyGlobalsView.h"

namespace {

::testing::AssertionResult Near4(const quaternion& a, const quaternion& b, double tol = 1e-12) {
  // The tolerance applies to the sum of the four absolute differences, not to each one. A NaN in
  // any component makes the comparison with tol false and so counts as a failure.
  const double d = std::fabs(a.S - b.S) + std::fabs(a.X - b.X) + std::fabs(a.Y - b.Y) + std::fabs(a.Z - b.Z);
  if (d <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.S << ", " << a.X << ", " << a.Y << ", " << a.Z << ") vs (" << b.S
                                       << ", " << b.X << ", " << b.Y << ", " << b.Z << ")";
}

::testing::AssertionResult Near3(const vector& a, const vector& b, double tol = 1e-12) {
  const double d = std::fabs(a.X - b.X) + std::fabs(a.Y - b.Y) + std::fabs(a.Z - b.Z);
  if (d <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.X << ", " << a.Y << ", " << a.Z << ") vs (" << b.X << ", " << b.Y
                                       << ", " << b.Z << ")";
}

// Divides by the norm, so q must not be zero. Working it out here keeps the inputs of the tests
// independent of Normalize4D.
quaternion Unit4(quaternion q) {
  const double n = std::sqrt(q.S * q.S + q.X * q.X + q.Y * q.Y + q.Z * q.Z);
  return quaternion{q.S / n, q.X / n, q.Y / n, q.Z / n};
}

// None is zero and no two are opposite in direction, so they can all be normalized; the lengths
// differ, which lets the product tests see scaling errors.
const std::vector<quaternion> kQuats = {
    {1, 2, 3, 4}, {-0.5, 0.1, 0.7, -0.2}, {0.3, -1.2, 0.0, 0.9}, {0, 0, 0, 1}, {2, 0, -1, 0.5}};

TEST(QuaternionAlgebra, HamiltonProductRules) {
  // The cyclic order i, j, k gives plus signs and the reverse order a minus sign, which fixes the
  // handedness of the product.
  EXPECT_EQ(QuaternionProduct(IUnit, JUnit), KUnit);
  EXPECT_EQ(QuaternionProduct(JUnit, IUnit), MinusPoint4D(KUnit));
  EXPECT_EQ(QuaternionProduct(JUnit, KUnit), IUnit);
  EXPECT_EQ(QuaternionProduct(KUnit, IUnit), JUnit);
  for (const quaternion& q : {IUnit, JUnit, KUnit}) EXPECT_EQ(QuaternionProduct(q, q), MinusPoint4D(SUnit));
  for (const quaternion& p : kQuats)
    for (const quaternion& q : kQuats) {
      const quaternion pq = QuaternionProduct(p, q);
      EXPECT_NEAR(Norm4D(pq), Norm4D(p) * Norm4D(q), 1e-12);
      // Conjugation reverses the order of the factors; keeping the order would fail for pairs that
      // do not commute.
      EXPECT_TRUE(Near4(QuaternionConjugate(pq), QuaternionProduct(QuaternionConjugate(q), QuaternionConjugate(p))));
      for (const quaternion& r : kQuats)
        EXPECT_TRUE(Near4(QuaternionProduct(pq, r), QuaternionProduct(p, QuaternionProduct(q, r)), 1e-11));
    }
}

TEST(QuaternionAlgebra, FourVectorArithmetic) {
  quaternion p;
  SetPoint4D(1, 2, 3, 4, p);
  EXPECT_EQ(p, (quaternion{1, 2, 3, 4}));
  EXPECT_EQ(DotProd4D(p, quaternion{1, 1, 1, 1}), 10.0);
  EXPECT_EQ(NormSquare4D(p), 30.0);
  EXPECT_EQ(SumPoint4D(p, p), ScalarTimesPoint4D(2, p));
  EXPECT_EQ(DifferencePoint4D(p, p), (quaternion{}));
  // The coefficients come before the two quaternions: 2*(1, 2, 3, 4) - (1, 0, 0, 0) = (1, 4, 6,
  // 8).
  EXPECT_EQ(QuaternionLinearCombination(2, -1, p, SUnit), (quaternion{1, 4, 6, 8}));
  quaternion z{};
  Normalize4D(z);
  // A zero quaternion is left as it was and the failure shows only in this global flag. The next
  // successful call clears it again, so it has to be read directly after the call it concerns.
  EXPECT_TRUE(NormalizationFailed);
  EXPECT_EQ(z, (quaternion{}));
  Normalize4D(p);
  EXPECT_FALSE(NormalizationFailed);
  EXPECT_NEAR(Norm4D(p), 1.0, 1e-15);
}

TEST(QuaternionRotations, MatchAxisAngleRotationsAndCompose) {
  // The angle argument is the full rotation angle: pi/2 about z carries x to y, which also fixes
  // the right-handed sense.
  EXPECT_TRUE(Near3(RotateVectorWithQuaternion(XUnit, QuaternionCorrespondingToRotation_Angle_Axis(M_PI / 2, ZUnit)),
                    YUnit, 1e-15));
  // Both axes have unit length (0.36 + 0.64 = 1), and the second angle is negative, so the sign of
  // the angle is covered too.
  const vector axis1{0.6, 0.0, 0.8}, axis2{0.0, -1.0, 0.0};
  const quaternion q1 = QuaternionCorrespondingToRotation_Angle_Axis(0.9, axis1);
  const quaternion q2 = QuaternionCorrespondingToRotation_Angle_Axis(-2.1, axis2);
  for (const vector& v : {vector{1, 2, 3}, vector{-0.3, 0.2, 0.0}, XUnit}) {
    EXPECT_TRUE(Near3(RotateVectorWithQuaternion(v, q1), RotationAroundAxis(axis1, v, 0.9)));
    // q2 q1 rotates by q1 first, then by q2.
    EXPECT_TRUE(Near3(RotateVectorWithQuaternion(v, QuaternionProduct(q2, q1)),
                      RotateVectorWithQuaternion(RotateVectorWithQuaternion(v, q1), q2)));
    // The conjugate undoes the rotation.
    EXPECT_TRUE(Near3(RotateVectorWithQuaternion(RotateVectorWithQuaternion(v, q1), QuaternionConjugate(q1)), v));
  }
}

TEST(FourSpace, ExponentialReflectionTransvection) {
  // Only the direction of the vector counts: (0, 3, 4) has length 5, yet the S part is cos 0.8 and
  // not cos 4. The result is cos 0.8 plus sin 0.8 times (0, 0.6, 0.8).
  const quaternion e = ExpT1R3ToS3(0.8, vector{0, 3, 4});
  EXPECT_NEAR(Norm4D(e), 1.0, 1e-15);
  EXPECT_NEAR(DotProd4D(e, SUnit), std::cos(0.8), 1e-15);
  EXPECT_NEAR(e.Y / e.Z, 0.75, 1e-15);

  const quaternion E = Unit4({1, 1, 0, 0});
  // The axis is the first argument and need not have unit length. The part of the second argument
  // along the axis is kept and the part perpendicular to it changes sign, as the next check shows.
  EXPECT_TRUE(Near4(ReflectionInAxis4D(quaternion{2, 2, 0, 0}, E), E));
  EXPECT_TRUE(Near4(ReflectionInAxis4D(E, quaternion{0, 0, 1, 2}), quaternion{0, 0, -1, -2}));

  EXPECT_TRUE(Near4(Transvection4D(SUnit, MinusPoint4D(SUnit), SUnit), MinusPoint4D(SUnit)));
  std::vector<quaternion> units;
  for (const quaternion& q : kQuats) units.push_back(Unit4(q));
  for (const quaternion& a : units)
    for (const quaternion& b : units) {
      // Transvection4D(a, b, x) applies to x the isometry that carries a to b, so feeding it a
      // itself must return b.
      EXPECT_TRUE(Near4(Transvection4D(a, b, a), b));
      // For opposite points a + b is zero and no single plane of rotation is determined, so this
      // case needs its own check: a must still land on -a.
      EXPECT_TRUE(Near4(Transvection4D(a, MinusPoint4D(a), a), MinusPoint4D(a)));
      // Isometry: inner products are kept.
      EXPECT_NEAR(DotProd4D(Transvection4D(a, b, kQuats[0]), Transvection4D(a, b, kQuats[1])),
                  DotProd4D(kQuats[0], kQuats[1]), 1e-11);
    }
}

TEST(FourSpace, Matrix4DArithmeticIndexedFromZero) {
  Matrix4D A{};
  Matrix4D B{};
  for (long i = 0; i <= 3; ++i)
    for (long j = 0; j <= 3; ++j) {
      A(i, j) = static_cast<double>(i * 4 + j);
      // With ones on the antidiagonal, A*B takes entry (i, j) from A(i, 3 - j): P(0, 0) = A(0, 3)
      // = 3 and P(2, 3) = A(2, 0) = 8.
      B(i, j) = (i == (3 - j)) ? 1.0 : 0.0;  // reverses the columns
    }
  const Matrix4D P = Matrix4DProd(A, B);
  EXPECT_EQ(P(0, 0), 3.0);
  EXPECT_EQ(P(2, 3), 8.0);
  EXPECT_EQ(Matrix4DSum(A, B)(1, 2), 7.0);
  EXPECT_EQ(ScalarTimesMatrix4D(-2, A)(3, 3), -30.0);
}

TEST(Stereographic, FromOneWithTheStandardFrame) {
  // Sets the projection point and the globals Frame1 to Frame3 that give the coordinate directions
  // of the image. It has to run before either projection is used.
  SetStereographicProjectionPoint(1, 0, 0, 0);
  EXPECT_TRUE(Near4(Frame1, IUnit, 1e-15));
  EXPECT_TRUE(Near4(Frame2, JUnit, 1e-15));
  EXPECT_TRUE(Near4(Frame3, KUnit, 1e-15));
  vector v;
  // The point opposite the projection point goes to the origin, while unit quaternions orthogonal
  // to it, such as IUnit below, keep their frame coordinates.
  StereographiclyProjectS3ToR3(MinusPoint4D(SUnit), v);
  EXPECT_TRUE(Near3(v, Origin, 1e-15));
  StereographiclyProjectS3ToR3(IUnit, v);
  EXPECT_TRUE(Near3(v, XUnit, 1e-15));
  // The projection point itself goes to the origin.
  StereographiclyProjectS3ToR3(SUnit, v);
  // The origin therefore has two preimages, and the inverse can return only one of them: for V = 0
  // the formula below gives -1, not the projection point.
  EXPECT_TRUE(Near3(v, Origin, 1e-15));
  // The inverse for P = 1: ((|V|^2 - 1), 2V) / (|V|^2 + 1).
  quaternion q;
  const vector w{0.5, -1, 2};
  // Here n2 = 0.25 + 1 + 4 = 5.25, so the expected point is (4.25, 1, -2, 4)/6.25 = (0.68, 0.16,
  // -0.32, 0.64).
  const double n2 = DotProd(w, w);
  StereographiclyProjectR3ToS3(w, q);
  EXPECT_TRUE(Near4(q, quaternion{(n2 - 1) / (n2 + 1), 2 * w.X / (n2 + 1), 2 * w.Y / (n2 + 1), 2 * w.Z / (n2 + 1)}));
}

TEST(Stereographic, RoundTripsForAnyProjectionPoint) {
  for (const quaternion& p0 : kQuats) {
    const quaternion p = Unit4(p0);
    SetStereographicProjectionPoint(p.S, p.X, p.Y, p.Z);
    EXPECT_EQ(StereographicProjectionPoint, p);
    // The frame is orthonormal and tangent at P.
    const quaternion f[3] = {Frame1, Frame2, Frame3};
    // The frame vectors must be orthogonal to P and orthonormal among themselves, otherwise the
    // two projections would not undo each other.
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(DotProd4D(f[a], p), 0.0, 1e-14);
      for (int b = 0; b < 3; ++b) EXPECT_NEAR(DotProd4D(f[a], f[b]), a == b ? 1.0 : 0.0, 1e-14);
    }
    for (const vector& v : {vector{0.1, 0.2, 0.3}, vector{-2, 1, 0.5}, vector{10, -3, 7}}) {
      quaternion q;
      StereographiclyProjectR3ToS3(v, q);
      EXPECT_NEAR(Norm4D(q), 1.0, 1e-14);
      vector back;
      StereographiclyProjectS3ToR3(q, back);
      // The tolerance is wide because distant points land near the projection point: for (10, -3,
      // 7) with squared length 158, 1 - <q, P> is only 2/159, and dividing by it magnifies
      // rounding.
      EXPECT_TRUE(Near3(back, v, 1e-10));
    }
  }
}

TEST(FourSpaceParameters, RotationMatrixAndUnitQuaternionsFromParameters) {
  // These globals are shared with other code, so their values are put back at the end. The checks
  // use EXPECT, which does not leave the test, so the restoring lines are reached even after a
  // failure.
  const double savedAA = AA, savedFF = FF;
  for (double a : {0.0, 0.4, 1.3})
    for (double f : {0.0, 0.7, -2.0}) {
      AA = a;
      FF = f;
      // The matrix is built from the current AA and FF and does not follow later changes, so this
      // call must come after each assignment.
      SetRotFFMat4D();
      for (long i = 1; i <= 4; ++i)
        for (long j = 1; j <= 4; ++j) {
          double s = 0.0;
          // Inner product of rows i and j; the identity as outcome means the matrix is orthogonal.
          // Its indices run from 1 to 4, unlike those of Matrix4D, which run from 0 to 3.
          for (long k = 1; k <= 4; ++k) s += RotFFMat4D(i, k) * RotFFMat4D(j, k);
          EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-14);
          if (f == 0.0) {
            // With FF = 0 the rotation vanishes whatever AA is, so AA alone must not move
            // anything.
            EXPECT_NEAR(RotFFMat4D(i, j), i == j ? 1.0 : 0.0, 1e-15);
          }
        }
    }
  AA = 0.4;
  FF = 0.7;
  SetRotFFMat4D();
  // Orthogonality alone would also accept the transposed matrix. This entry, about -0.0977, fixes
  // the sign of the rotation and the squared sine of AA.
  EXPECT_NEAR(RotFFMat4D(1, 2), -std::sin(0.7) * std::sin(0.4) * std::sin(0.4), 1e-15);

  // All six angles differ, so a mixed-up parameter shows: QT2 depends on EE and BB, QT3 on FF and
  // CC, QT4 on GG and DD.
  BB = 0.3, CC = -0.2, DD = 1.1, EE = 0.5, FF = 0.9, GG = -0.4;
  SetQuaternionQt2_Qt4();
  EXPECT_NEAR(Norm4D(QT2), 1.0, 1e-15);
  EXPECT_NEAR(Norm4D(QT3), 1.0, 1e-15);
  EXPECT_NEAR(Norm4D(QT4), 1.0, 1e-15);
  EXPECT_TRUE(Near4(QT2, quaternion{std::cos(0.5), 0, std::sin(0.5) * std::sin(0.3), std::sin(0.5) * std::cos(0.3)}));
  EXPECT_TRUE(Near4(QT3, quaternion{std::cos(0.9) * std::cos(-0.2), std::sin(0.9), 0, std::cos(0.9) * std::sin(-0.2)}));
  EXPECT_TRUE(Near4(QT4, quaternion{std::cos(-0.4), std::sin(-0.4) * std::cos(1.1), 0, std::sin(-0.4) * std::sin(1.1)}));
  AA = savedAA;
  FF = savedFF;
}

}  // namespace
