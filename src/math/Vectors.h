// Linear algebra of 3-space on the records `vector` and `Matrix`: dot and
// cross products, norms, linear combinations, 3 x 3 matrix arithmetic,
// rotations by angle and axis, reflections, the transvection that carries one
// unit vector to another, frames perpendicular to a normal, inversion in a
// sphere and geographic coordinates of directions.
//
// A matrix is indexed row first, from 1, and acts on a column vector:
// (A v)_i = sum_j A[i, j] v_j. Angles are radians except where a parameter name
// says degrees. Many operations come as twins: a procedure that writes its last
// parameter and a function that returns the same result.
//
// Nothing here reports to the user: a zero vector that cannot be normalised is
// left as it is and flagged in NormalizationFailed, and divisions by zero give
// the IEEE infinities and NaNs that callers test for.
#pragma once

#include <cmath>

#include "math/MyTypes.h"

// Set by every Normalize and Normalize4D to whether the length was exactly 0.
inline bool NormalizationFailed = false;
// True only while ColatitudeOf runs.
inline bool GettingColatitude = false;

// Degrees to radians and back, with PI = 3.1415926535898.
inline constexpr double kDegreesToRadians = 0.017453292519943334;
inline constexpr double kRadiansToDegrees = 57.295779513082195;

// ------------------------------------------------------------- vectors

inline double DotProd(const vector& A, const vector& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }
inline double NormSquare(const vector& V) { return V.X * V.X + V.Y * V.Y + V.Z * V.Z; }
inline double Norm(const vector& V) { return std::sqrt(V.X * V.X + V.Y * V.Y + V.Z * V.Z); }

inline vector VectorSumFcn(const vector& A, const vector& B) { return vector{A.X + B.X, A.Y + B.Y, A.Z + B.Z}; }
inline void VectorSum(const vector& A, const vector& B, vector& C) { C = VectorSumFcn(A, B); }
inline vector VectorDiffFcn(const vector& A, const vector& B) { return vector{A.X - B.X, A.Y - B.Y, A.Z - B.Z}; }
inline void VectorDiff(const vector& A, const vector& B, vector& C) { C = VectorDiffFcn(A, B); }
inline vector ScalarTimesVector(double A, const vector& B) { return vector{A * B.X, A * B.Y, A * B.Z}; }
inline void ScalarProd(double A, const vector& B, vector& C) { C = ScalarTimesVector(A, B); }
inline vector MinusVector(const vector& V) { return vector{-V.X, -V.Y, -V.Z}; }

inline double Distance3D(const vector& A, const vector& B) { return Norm(VectorDiffFcn(A, B)); }

inline vector CrossFcn(const vector& A, const vector& B) {
  return vector{A.Y * B.Z - B.Y * A.Z, B.X * A.Z - A.X * B.Z, A.X * B.Y - B.X * A.Y};
}
inline void CrossProd(const vector& A, const vector& B, vector& C) { C = CrossFcn(A, B); }

// R V1 + (1 - R) V2
inline vector ConvexCombination(double R, const vector& V1, const vector& V2) {
  const double S = 1.0 - R;
  return vector{R * V1.X + S * V2.X, R * V1.Y + S * V2.Y, R * V1.Z + S * V2.Z};
}
inline vector LinearCombination(double A, double B, const vector& V1, const vector& V2) {
  return vector{A * V1.X + B * V2.X, A * V1.Y + B * V2.Y, A * V1.Z + B * V2.Z};
}
inline vector LinearTripleCombination(double A, double B, double C, const vector& V1, const vector& V2,
                                      const vector& V3) {
  return vector{A * V1.X + B * V2.X + C * V3.X, A * V1.Y + B * V2.Y + C * V3.Y, A * V1.Z + B * V2.Z + C * V3.Z};
}
inline vector Linear4FoldCombination(double A, double B, double C, double D, const vector& V1, const vector& V2,
                                     const vector& V3, const vector& V4) {
  return vector{A * V1.X + B * V2.X + C * V3.X + D * V4.X, A * V1.Y + B * V2.Y + C * V3.Y + D * V4.Y,
                A * V1.Z + B * V2.Z + C * V3.Z + D * V4.Z};
}

// A := A/|A|. A vector of length exactly 0 is left as it is (multiplied by 0
// while ColatitudeOf runs) and NormalizationFailed is set; nothing is reported.
inline void Normalize(vector& A) {
  const double n = Norm(A);
  NormalizationFailed = (n == 0.0);
  if (!NormalizationFailed) {
    A.X = A.X / n;
    A.Y = A.Y / n;
    A.Z = A.Z / n;
  } else if (GettingColatitude) {
    A = ScalarTimesVector(0.0, A);
  }
}

// A := A/|A|, or (1, 0, 0) when |A| = 0.
inline void WhenPossibleNormalize(vector& A) {
  Normalize(A);
  if (NormalizationFailed) A = vector{1.0, 0.0, 0.0};
}

// C := the unit vector from A towards B.
inline void DirectionOf(const vector& A, const vector& B, vector& C) {
  C = VectorDiffFcn(B, A);
  Normalize(C);
}

// P := the component of X along V (0 when V = 0).
void ProjectAlong(const vector& V, const vector& X, vector& P);
// P := the component of X normal to V.
void ProjectNormalTo(const vector& V, const vector& X, vector& P);

// ------------------------------------------------------------- matrices

Matrix MatrixSum(const Matrix& A, const Matrix& B);
Matrix MatrixDiff(const Matrix& A, const Matrix& B);
Matrix MatrixProd(const Matrix& A, const Matrix& B);
Matrix ScalarTimesMatrix(double Alpha, const Matrix& B);
Matrix Transpose(const Matrix& A);
// A B A^T
Matrix ConjugateBy(const Matrix& A, const Matrix& B);

inline vector MatrixTimesVector(const Matrix& A, const vector& V) {
  return vector{A(1, 1) * V.X + A(1, 2) * V.Y + A(1, 3) * V.Z, A(2, 1) * V.X + A(2, 2) * V.Y + A(2, 3) * V.Z,
                A(3, 1) * V.X + A(3, 2) * V.Y + A(3, 3) * V.Z};
}
inline vector TransformBy(const Matrix& A, const vector& V) { return MatrixTimesVector(A, V); }

// ----------------------------------------------------- rotations, reflections

// Rotations by Theta degrees in the coordinate planes.
Matrix RotationInXYBy(double Theta);
Matrix RotationInYZBy(double Theta);
Matrix RotationInXZBy(double Theta);
// The rotation by Psi about the axis with the given colatitude and longitude (all degrees).
Matrix RotationMatrix(double Colatitude, double Longitude, double Psi);

// V rotated by Theta radians about the axis E (right-handed; E is scaled to unit length).
vector RotationAroundAxis(const vector& E, const vector& V, double Theta);
// AVector rotated about the line through Center with direction Axis (a unit vector).
vector RotateAboutAxis(const vector& AVector, const vector& Axis, const vector& Center, double AngleInDegrees);
Point2D RotatePoint2D(const Point2D& P, double Theta);

// Mirror image of V in the plane through Cntr with normal PlaneNormal.
vector ReflectionInPlane(const vector& V, const vector& PlaneNormal, const vector& Cntr);
// The half-turn of V about the line through the origin with direction E.
vector ReflectionInAxis(const vector& E, const vector& V);
// The mirror image of V in the plane through the origin normal to E.
vector ReflectionNormalToAxis(const vector& E, const vector& V);
// V moved by the rotation that carries the unit vector E1 to the unit vector E2.
vector Transvection(const vector& E1, const vector& E2, const vector& V);

// N := N normalised; (E1, E2) a right-handed orthonormal frame of the plane normal to N.
void MakeUnitFramePerpTo(vector& N, vector& E1, vector& E2);

// Target := inversion of Source in the sphere of radius Radius about Center
// (the zero vector when Source = Center).
void Inversion(double Radius, const vector& Center, const vector& Source, vector& Target);

// ----------------------------------------------------- geographic coordinates

// (sin Theta cos Phi, sin Theta sin Phi, cos Theta): colatitude Theta, longitude Phi, radians.
vector GeographicCoordinates(double Theta, double Phi);
// (cos lat cos lon, cos lat sin lon, sin lat), degrees.
vector LatitudeLongitude2Direction(double Latitude, double Longitude);
// Angles of the direction of V, in degrees; a zero vector gives 0.
double ColatitudeOf(const vector& V);
double LatitudeOf(const vector& V);
double LongitudeOf(const vector& V);  // in [0, 360); 0 along the Z axis
void ChangeLongitudeOf(vector& Direction, double NewLongitude);
void ChangeLatitudeOf(vector& Direction, double NewLatitude);
