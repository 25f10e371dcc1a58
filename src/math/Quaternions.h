// The record `quaternion` (S, X, Y, Z) both as a point of 4-space and as a
// quaternion: 4-vector arithmetic, the Hamilton product and conjugate,
// rotations of 3-space by unit quaternions, 4 x 4 matrices, reflections and
// transvections in 4-space, and the stereographic projection between the unit
// 3-sphere and 3-space that the 3-sphere objects use. The projection point and
// its frame are program-wide state set by SetStereographicProjectionPoint.
#pragma once

#include <cmath>

#include "math/MyTypes.h"
#include "math/Vectors.h"

inline void SetPoint4D(double SS, double XX, double YY, double ZZ, quaternion& P) { P = quaternion{SS, XX, YY, ZZ}; }

inline double DotProd4D(const quaternion& A, const quaternion& B) {
  return A.S * B.S + A.X * B.X + A.Y * B.Y + A.Z * B.Z;
}
inline double NormSquare4D(const quaternion& V) { return DotProd4D(V, V); }
inline double Norm4D(const quaternion& A) { return std::sqrt(DotProd4D(A, A)); }

inline quaternion SumPoint4D(const quaternion& A, const quaternion& B) {
  return quaternion{A.S + B.S, A.X + B.X, A.Y + B.Y, A.Z + B.Z};
}
inline quaternion DifferencePoint4D(const quaternion& A, const quaternion& B) {
  return quaternion{A.S - B.S, A.X - B.X, A.Y - B.Y, A.Z - B.Z};
}
inline quaternion MinusPoint4D(const quaternion& V) { return quaternion{-V.S, -V.X, -V.Y, -V.Z}; }
inline quaternion ScalarTimesPoint4D(double A, const quaternion& B) {
  return quaternion{A * B.S, A * B.X, A * B.Y, A * B.Z};
}
inline quaternion QuaternionLinearCombination(double A1, double A2, const quaternion& Z1, const quaternion& Z2) {
  return quaternion{A1 * Z1.S + A2 * Z2.S, A1 * Z1.X + A2 * Z2.X, A1 * Z1.Y + A2 * Z2.Y, A1 * Z1.Z + A2 * Z2.Z};
}

// A := A/|A|; a zero A is left unchanged. Sets NormalizationFailed.
inline void Normalize4D(quaternion& A) {
  const double n = Norm4D(A);
  NormalizationFailed = (n == 0.0);
  if (!NormalizationFailed) {
    A.S = A.S / n;
    A.X = A.X / n;
    A.Y = A.Y / n;
    A.Z = A.Z / n;
  }
}

// The Hamilton product Z1 Z2.
inline quaternion QuaternionProduct(const quaternion& Z1, const quaternion& Z2) {
  const double a = Z1.S, b = Z1.X, c = Z1.Y, d = Z1.Z;
  const double e = Z2.S, f = Z2.X, g = Z2.Y, h = Z2.Z;
  return quaternion{a * e - b * f - c * g - d * h, a * f + b * e + c * h - d * g, a * g + c * e + d * f - b * h,
                    a * h + d * e + b * g - c * f};
}

inline quaternion QuaternionConjugate(const quaternion& Q) { return quaternion{Q.S, -Q.X, -Q.Y, -Q.Z}; }

// (cos(Angle/2), sin(Angle/2) Axis), Angle in radians; the axis is used as given.
quaternion QuaternionCorrespondingToRotation_Angle_Axis(double Angle, const vector& Axis);
// The vector part of Q (0, V) conj(Q): for a unit Q the rotation it stands for.
vector RotateVectorWithQuaternion(const vector& V, const quaternion& Q);
// (cos R, sin R TV/|TV|): the point at distance R from 1 along the great
// circle in the direction TV (TV must not be 0).
quaternion ExpT1R3ToS3(double R, const vector& TV);

// 2 (E.V) E - V with E scaled to unit length: fixes E, negates its complement.
quaternion ReflectionInAxis4D(const quaternion& E, const quaternion& V);
// V moved by the rotation of 4-space that carries the unit E1 to the unit E2.
quaternion Transvection4D(const quaternion& E1, const quaternion& E2, const quaternion& V);

Matrix4D ScalarTimesMatrix4D(double Alpha, const Matrix4D& B);
Matrix4D Matrix4DSum(const Matrix4D& A, const Matrix4D& B);
Matrix4D Matrix4DProd(const Matrix4D& A, const Matrix4D& B);

// Sets StereographicProjectionPoint to (S, X, Y, Z) (a unit quaternion) and
// Frame1..Frame3 to i, j, k carried from 1 to the tangent space there.
void SetStereographicProjectionPoint(double S, double X, double Y, double Z);
// Projection of a point of the 3-sphere into 3-space from the projection point
// (the projection point itself goes to the origin).
void StereographiclyProjectS3ToR3(const quaternion& ObjectPoint, vector& ProjectedPoint);
// Its inverse.
void StereographiclyProjectR3ToS3(const vector& ProjectedPoint, quaternion& InverseProjectedPoint);

// RotFFMat4D from the parameters AA and FF.
void SetRotFFMat4D();
// QT2, QT3, QT4 from the parameters BB ... GG.
void SetQuaternionQt2_Qt4();
