// Vectors and matrices of 3-space: products, normalisation, rotations,
// reflections, transvections, frames, inversion and geographic coordinates.
#include "math/Vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

::testing::AssertionResult Near(const vector& a, const vector& b, double tol = 1e-12) {
  // The distance is the sum of the absolute component differences, and tol itself still passes. A
  // NaN component makes the comparison below false, so it counts as a failure.
  const double d = std::fabs(a.X - b.X) + std::fabs(a.Y - b.Y) + std::fabs(a.Z - b.Z);
  if (d <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.X << ", " << a.Y << ", " << a.Z << ") vs (" << b.X << ", " << b.Y
                                       << ", " << b.Z << ")";
}

// The triple product a . (b x c): positive for a right-handed triple, negative once a mirror has
// been applied.
double Det3(const vector& a, const vector& b, const vector& c) { return DotProd(a, CrossFcn(b, c)); }

// Rodrigues' rotation of v by angle t about the unit axis k, written out.
vector Rodrigues(const vector& k, const vector& v, double t) {
  // k must have length 1. The terms with d * (1 - c) restore the part of v along the axis, which
  // the factor c alone would shrink.
  const double c = std::cos(t), s = std::sin(t), d = k.X * v.X + k.Y * v.Y + k.Z * v.Z;
  const vector kxv{k.Y * v.Z - k.Z * v.Y, k.Z * v.X - k.X * v.Z, k.X * v.Y - k.Y * v.X};
  return vector{v.X * c + kxv.X * s + k.X * d * (1 - c), v.Y * c + kxv.Y * s + k.Y * d * (1 - c),
                v.Z * c + kxv.Z * s + k.Z * d * (1 - c)};
}

// v must not be zero, since the length is divided by without a test.
vector Unit(vector v) {
  const double n = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
  return vector{v.X / n, v.Y / n, v.Z / n};
}

// Nonzero vectors of quite different lengths, the last one only 1e-3 long. The first three have
// determinant 7.25, so the tests of orientation have a clear sign to compare.
const std::vector<vector> kVectors = {{1, 2, 3}, {-0.5, 0.25, 4}, {0.3, -0.9, 0.1}, {-2, -1, -0.5}, {0, 0, 1e-3}};

TEST(VectorAlgebra, ProductsAndTwins) {
  EXPECT_EQ(CrossFcn(XUnit, YUnit), ZUnit);
  EXPECT_EQ(CrossFcn(YUnit, ZUnit), XUnit);
  EXPECT_EQ(CrossFcn(vector{1, 2, 3}, vector{4, 5, 6}), (vector{-3, 6, -3}));
  EXPECT_EQ(DotProd(vector{1, 2, 3}, vector{4, 5, 6}), 32.0);
  EXPECT_EQ(Norm(vector{2, 3, 6}), 7.0);
  EXPECT_EQ(Distance3D(vector{1, 1, 1}, vector{3, 4, 7}), 7.0);
  for (const vector& a : kVectors)
    for (const vector& b : kVectors) {
      // The forms that write to an argument must agree exactly with those that return a value. In
      // the combinations each weight belongs to the vector in the same position: 0.25 weighs a and
      // the remaining 0.75 weighs b, and in the fourfold sum a collects 1 + 3 = 4 and b collects 2
      // + 4 = 6.
      vector c;
      CrossProd(a, b, c);
      EXPECT_EQ(c, CrossFcn(a, b));
      EXPECT_NEAR(DotProd(c, a), 0.0, 1e-12);
      VectorSum(a, b, c);
      EXPECT_EQ(c, VectorSumFcn(a, b));
      VectorDiff(a, b, c);
      EXPECT_EQ(c, VectorDiffFcn(a, b));
      ScalarProd(2.5, a, c);
      EXPECT_EQ(c, ScalarTimesVector(2.5, a));
      EXPECT_TRUE(Near(ConvexCombination(0.25, a, b), VectorSumFcn(ScalarTimesVector(0.25, a), ScalarTimesVector(0.75, b))));
      EXPECT_TRUE(Near(Linear4FoldCombination(1, 2, 3, 4, a, b, a, b), LinearCombination(4, 6, a, b)));
      EXPECT_TRUE(Near(LinearTripleCombination(1, -1, 2, a, b, a), LinearCombination(3, -1, a, b)));
    }
  EXPECT_EQ(MinusVector(vector{1, -2, 3}), (vector{-1, 2, -3}));
}

// Normalize sets the global NormalizationFailed on success as well as on failure, so the flag has
// to be read before the next call. A zero vector stays zero in Normalize, whereas
// WhenPossibleNormalize replaces it by XUnit.
TEST(VectorNormalize, ZeroVectorIsLeftAndFlagged) {
  vector z{0, 0, 0};
  Normalize(z);
  EXPECT_TRUE(NormalizationFailed);
  EXPECT_EQ(z, Origin);
  vector a{3, 0, 4};
  Normalize(a);
  EXPECT_FALSE(NormalizationFailed);
  EXPECT_TRUE(Near(a, vector{0.6, 0, 0.8}, 1e-16));
  vector w{0, 0, 0};
  WhenPossibleNormalize(w);
  EXPECT_EQ(w, XUnit);
  vector d;
  // The direction runs from the first point to the second: (0, 2, 0) becomes YUnit.
  DirectionOf(vector{1, 1, 1}, vector{1, 3, 1}, d);
  EXPECT_EQ(d, YUnit);
}

// The first argument is the direction, and it need not be a unit vector: kVectors is used as it
// stands. The two parts must add up to x, one normal to v and the other parallel to it, which the
// vanishing cross product shows.
TEST(VectorProjection, AlongAndNormalSplitTheVector) {
  for (const vector& v : kVectors)
    for (const vector& x : kVectors) {
      vector along, normal;
      ProjectAlong(v, x, along);
      ProjectNormalTo(v, x, normal);
      EXPECT_TRUE(Near(VectorSumFcn(along, normal), x));
      EXPECT_NEAR(DotProd(normal, v), 0.0, 1e-12);
      EXPECT_TRUE(Near(CrossFcn(along, v), Origin, 1e-12));
    }
  vector p;
  // There is no direction to project on, so the result is zero and the flag is raised.
  ProjectAlong(Origin, vector{1, 2, 3}, p);
  EXPECT_EQ(p, Origin);
  EXPECT_TRUE(NormalizationFailed);
}

TEST(Matrices, ArithmeticRowFirstOnColumnVectors) {
  Matrix A{{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}};
  Matrix B{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 2}}};
  // Entries are addressed by row and column from 1. P(1, 1) = 1*0 + 2*(-1) + 3*0 = -2, and P(3, 3)
  // = 10 * 2 = 20.
  const Matrix P = MatrixProd(A, B);
  // Row 1 of A times the columns of B.
  EXPECT_EQ(P(1, 1), -2.0);
  EXPECT_EQ(P(1, 2), 1.0);
  EXPECT_EQ(P(1, 3), 6.0);
  EXPECT_EQ(P(3, 3), 20.0);
  // A unit vector picks out a column of A, not a row, which fixes the convention that vectors are
  // columns.
  EXPECT_EQ(MatrixTimesVector(A, vector{1, 0, 0}), (vector{1, 4, 7}));
  EXPECT_EQ(TransformBy(A, vector{0, 0, 1}), (vector{3, 6, 10}));
  EXPECT_EQ(Transpose(A)(1, 3), 7.0);
  EXPECT_EQ(MatrixSum(A, B)(2, 1), 3.0);
  EXPECT_EQ(MatrixDiff(A, B)(3, 3), 8.0);
  EXPECT_EQ(ScalarTimesMatrix(2, A)(2, 3), 12.0);
  // The conjugating matrix comes first. B doubles Z, so its transpose is not its inverse, and the
  // check can tell B A B^T from B A B^-1.
  const Matrix C = ConjugateBy(B, A);
  const Matrix Expected = MatrixProd(MatrixProd(B, A), Transpose(B));
  for (long i = 1; i <= 3; ++i)
    for (long j = 1; j <= 3; ++j) EXPECT_EQ(C(i, j), Expected(i, j));
  // (AB)v = A(Bv)
  for (const vector& v : kVectors)
    EXPECT_TRUE(Near(MatrixTimesVector(P, v), MatrixTimesVector(A, MatrixTimesVector(B, v)), 1e-12));
}

TEST(Rotations, CoordinatePlaneRotationsInDegrees) {
  // Degrees convert with PI = 3.1415926535898, so 90 degrees is pi/2 + 3.5e-15.
  EXPECT_TRUE(Near(MatrixTimesVector(RotationInXYBy(90), XUnit), YUnit, 1e-14));
  EXPECT_TRUE(Near(MatrixTimesVector(RotationInYZBy(90), YUnit), ZUnit, 1e-14));
  // This rotation takes Z to X, not X to Z. That makes it a positive turn about Y, in line with
  // the other two about Z and X.
  EXPECT_TRUE(Near(MatrixTimesVector(RotationInXZBy(90), ZUnit), XUnit, 1e-14));
  // Rotations compose additively and invert by the negative angle.
  const Matrix R = MatrixProd(RotationInXYBy(30), RotationInXYBy(45));
  const Matrix R75 = RotationInXYBy(75);
  const Matrix I = MatrixProd(RotationInYZBy(37), RotationInYZBy(-37));
  for (long i = 1; i <= 3; ++i)
    for (long j = 1; j <= 3; ++j) {
      EXPECT_NEAR(R(i, j), R75(i, j), 1e-15);
      EXPECT_NEAR(I(i, j), IdMatrix3D(i, j), 1e-15);
    }
}

TEST(Rotations, RotationMatrixTurnsAboutTheGeographicAxis) {
  for (double col : {0.0, 30.0, 90.0, 135.0})
    for (double lon : {0.0, 45.0, 200.0})
      for (double psi : {10.0, 90.0, -60.0}) {
        // RotationMatrix takes degrees, GeographicCoordinates radians. At colatitude 0 the axis is
        // Z for each longitude. A fixed axis alone would not show the sense of the turn; the
        // comparison with Rodrigues does, also for the negative angle.
        const Matrix M = RotationMatrix(col, lon, psi);
        const vector axis = GeographicCoordinates(col * kDegreesToRadians, lon * kDegreesToRadians);
        EXPECT_TRUE(Near(MatrixTimesVector(M, axis), axis, 1e-13));
        for (const vector& v : kVectors)
          EXPECT_TRUE(Near(MatrixTimesVector(M, v), Rodrigues(axis, v, psi * kDegreesToRadians), 1e-13));
      }
}

// The two functions differ in their conventions: RotationAroundAxis takes the axis, the vector and
// radians, RotateAboutAxis the point, the axis, a point on the line and degrees. The axis (2, -4,
// 1) is twice (1, -2, 0.5), so its length must not matter.
TEST(Rotations, AroundAxisAndAboutALine) {
  EXPECT_TRUE(Near(RotationAroundAxis(ZUnit, XUnit, M_PI / 2), YUnit, 1e-15));
  const vector k = Unit(vector{1, -2, 0.5});
  for (const vector& v : kVectors) {
    EXPECT_TRUE(Near(RotationAroundAxis(vector{2, -4, 1}, v, 0.7), Rodrigues(k, v, 0.7), 1e-13));
    EXPECT_TRUE(Near(RotationAroundAxis(k, RotationAroundAxis(k, v, 1.1), -1.1), v, 1e-13));
    EXPECT_TRUE(Near(RotateAboutAxis(v, k, Origin, 40), Rodrigues(k, v, 40 * M_PI / 180), 1e-13));
  }
  // Relative to the line through (1, 0, 0) the point is (1, 0, 0). It turns to (0, 1, 0), and
  // adding the base point gives (1, 1, 0).
  EXPECT_TRUE(Near(RotateAboutAxis(vector{2, 0, 0}, ZUnit, vector{1, 0, 0}, 90), vector{1, 1, 0}, 1e-14));
  const Point2D p = RotatePoint2D(Point2D{1, 0}, M_PI / 2);
  EXPECT_NEAR(p.X, 0.0, 1e-15);
  EXPECT_NEAR(p.Y, 1.0, 1e-15);
}

TEST(Reflections, PlaneAxisAndNormalPlane) {
  // The second argument is the normal, of any nonzero length, and the third a point on the plane.
  // For the plane z = 1, z = 3 goes to 2 - 3 = -1; with the two exchanged it would go to 10 - 3 =
  // 7.
  EXPECT_TRUE(Near(ReflectionInPlane(vector{1, 2, 3}, vector{0, 0, 5}, vector{0, 0, 1}), vector{1, 2, -1}));
  // Reflection in an axis is a half-turn and keeps the component along it. The next function
  // mirrors in the plane normal to the axis and reverses only that component.
  EXPECT_TRUE(Near(ReflectionInAxis(vector{0, 0, 2}, vector{1, 2, 3}), vector{-1, -2, 3}));
  EXPECT_TRUE(Near(ReflectionNormalToAxis(vector{0, 0, 2}, vector{1, 2, 3}), vector{1, 2, -3}));
}

TEST(Transvection, CarriesE1ToE2AndKeepsOrientation) {
  std::vector<std::pair<vector, vector>> pairs = {
      {XUnit, YUnit}, {Unit({1, 2, 3}), Unit({-1, 0.5, 2})}, {Unit({0.2, -1, 0.1}), Unit({0.2, -1, 0.11})}};
  // Opposite directions, including along the X axis.
  for (const vector& e : {XUnit, Unit({1, 2, 3}), ZUnit, Unit({0, -1, 1})}) pairs.push_back({e, MinusVector(e)});
  for (const auto& [e1, e2] : pairs) {
    EXPECT_TRUE(Near(Transvection(e1, e2, e1), e2, 1e-14));
    const vector a = Transvection(e1, e2, kVectors[0]);
    const vector b = Transvection(e1, e2, kVectors[1]);
    const vector c = Transvection(e1, e2, kVectors[2]);
    // An unchanged dot product alone would also admit a mirror. The determinant excludes it,
    // because a mirror would turn 7.25 into -7.25.
    EXPECT_NEAR(DotProd(a, b), DotProd(kVectors[0], kVectors[1]), 1e-12);
    EXPECT_NEAR(Det3(a, b, c), Det3(kVectors[0], kVectors[1], kVectors[2]), 1e-12);
  }
  EXPECT_TRUE(Near(Transvection(XUnit, YUnit, XUnit), YUnit, 1e-15));
}

// E2 = -E1 has no bisector; the axis n = E1 x X (or Y when E1 lies along X)
// is normal to E1. A mirror in the plane normal to n leaves E1 where it is, so
// it cannot be the rotation that carries E1 to -E1: the transvection is the
// product of the half-turns about E1 and about n instead, the half-turn about
// E1 x n. For E1 = X, n = Y: V's Y component changes sign (n is negated) and so
// does its X component (E1 goes to -E1), while Z (along E1 x n) stays.
TEST(Transvection, OppositeDirectionsTurnEOneOverInsteadOfMirroring) {
  const vector n = YUnit;
  ASSERT_EQ(ReflectionNormalToAxis(n, XUnit), XUnit);  // the mirror would keep E1
  EXPECT_TRUE(Near(Transvection(XUnit, MinusVector(XUnit), vector{1, 2, 3}), vector{-1, -2, 3}));
  EXPECT_TRUE(Near(Transvection(XUnit, MinusVector(XUnit), XUnit), MinusVector(XUnit)));
  // E1 off the X axis: n = E1 x X; E1 and n are reversed, E1 x n is kept.
  const vector e1 = Unit({1, 2, 3});
  // For e1 along (1, 2, 3) the cross product points along (0, 3, -2) and is shorter than 1, so it
  // is normalised. Then e1 and m are perpendicular unit vectors, and their product is a unit
  // vector without further work.
  vector m = CrossFcn(e1, XUnit);
  Normalize(m);
  const vector axis = CrossFcn(e1, m);
  EXPECT_TRUE(Near(Transvection(e1, MinusVector(e1), e1), MinusVector(e1), 1e-14));
  EXPECT_TRUE(Near(Transvection(e1, MinusVector(e1), m), MinusVector(m), 1e-14));
  EXPECT_TRUE(Near(Transvection(e1, MinusVector(e1), axis), axis, 1e-14));
}

TEST(Frames, UnitFramePerpendicularToN) {
  const std::vector<vector> normals = {{0, 0, 2},   {0.6, 0.8, 0}, {1, 0, 0},       {-3, 0, 0}, {0, 1, 0},
                                       {0, -1, 0}, {0, 0, -1},    {0.1, -0.2, 0.9}, {0, 0, 0},  {0.5, 0.5, 0.5}};
  // The vector is copied because MakeUnitFramePerpTo normalises its first argument in place. The
  // list includes the zero vector, for which n must still come back with length 1.
  for (vector n : normals) {
    vector e1, e2;
    MakeUnitFramePerpTo(n, e1, e2);
    EXPECT_NEAR(Norm(n), 1.0, 1e-15);
    EXPECT_NEAR(Norm(e1), 1.0, 1e-15);
    EXPECT_NEAR(Norm(e2), 1.0, 1e-15);
    EXPECT_NEAR(DotProd(n, e1), 0.0, 1e-15);
    EXPECT_NEAR(DotProd(n, e2), 0.0, 1e-15);
    EXPECT_NEAR(DotProd(e1, e2), 0.0, 1e-15);
    // Determinant +1 in the order e1, e2, n means a right-handed frame; the checks above would
    // also accept a left-handed one.
    EXPECT_NEAR(Det3(e1, e2, n), 1.0, 1e-15);
  }
  vector n{0, 0, 2}, e1, e2;
  MakeUnitFramePerpTo(n, e1, e2);
  EXPECT_EQ(n, ZUnit);
  EXPECT_EQ(e1, XUnit);
  EXPECT_EQ(e2, YUnit);
  vector m{0.6, 0.8, 0};
  MakeUnitFramePerpTo(m, e1, e2);
  // The direction (-1.0667, 0.8, 0) has length 1.3333 and becomes (-0.8, 0.6, 0), which is normal
  // to (0.6, 0.8, 0).
  EXPECT_TRUE(Near(e1, Unit({0.6 - 1 / 0.6, 0.8, 0}), 1e-15));
}

TEST(Inversion, InSphere) {
  vector t;
  // The centre has no image under inversion. The result is then the zero vector, not the centre
  // (1, 1, 1).
  Inversion(2.0, vector{1, 1, 1}, vector{1, 1, 1}, t);
  EXPECT_EQ(t, Origin);
  for (const vector& s : kVectors) {
    const vector c{0.5, -0.5, 0};
    Inversion(2.0, c, s, t);
    const vector ds = VectorDiffFcn(s, c), dt = VectorDiffFcn(t, c);
    // The distances of a point and its image from the centre multiply to the radius squared, 2 * 2
    // = 4. The next check needs both on the same ray, as a dot product equals the product of the
    // lengths only for equal directions.
    EXPECT_NEAR(Norm(ds) * Norm(dt), 4.0, 1e-12);
    EXPECT_NEAR(DotProd(ds, dt), Norm(ds) * Norm(dt), 1e-12);
  }
}

TEST(Geographic, StatedAnglesAndRoundTrips) {
  EXPECT_EQ(ColatitudeOf(MinusVector(ZUnit)), 180.0);
  EXPECT_EQ(ColatitudeOf(Origin), 0.0);
  EXPECT_TRUE(NormalizationFailed);
  // The colatitude of the pole is a tiny negative number and not 0, so code using it cannot rely
  // on a value of at least zero.
  EXPECT_NEAR(ColatitudeOf(ZUnit), -6.3424733003403194e-15, 1e-27);
  EXPECT_FALSE(GettingColatitude);
  EXPECT_NEAR(LongitudeOf(vector{0, -1, 0}), 270.0, 1e-11);
  EXPECT_EQ(LongitudeOf(vector{0, 0, 5}), 0.0);
  EXPECT_EQ(LongitudeOf(Origin), 0.0);
  // Just below the X axis the longitude stays below 360.
  for (double y : {-1e-20, -1e-16, -1e-12}) {
    const double lon = LongitudeOf(vector{1, y, 0});
    EXPECT_GE(lon, 0.0) << y;
    EXPECT_LT(lon, 360.0) << y;
  }
  EXPECT_TRUE(Near(GeographicCoordinates(M_PI / 2, M_PI / 2), YUnit, 1e-15));
  EXPECT_TRUE(Near(LatitudeLongitude2Direction(90, 0), ZUnit, 1e-14));
  // The poles are left out because longitude is not determined there: LongitudeOf gives 0 on the Z
  // axis, whatever longitude the direction was made from.
  for (double lat : {-80.0, -30.0, 0.0, 10.0, 75.0})
    for (double lon : {0.0, 45.0, 135.0, 180.0, 225.0, 300.0, 359.0}) {
      // Length 3 shows that the angles do not depend on the length of the vector.
      // ChangeLongitudeOf nevertheless returns a unit vector, so the original length is lost.
      const vector d = ScalarTimesVector(3.0, LatitudeLongitude2Direction(lat, lon));
      EXPECT_NEAR(LatitudeOf(d), lat, 1e-9) << lat << " " << lon;
      EXPECT_NEAR(LongitudeOf(d), lon, 1e-9) << lat << " " << lon;
      EXPECT_NEAR(ColatitudeOf(d), 90.0 - lat, 1e-9);
      vector e = d;
      ChangeLongitudeOf(e, 20.0);
      EXPECT_NEAR(Norm(e), 1.0, 1e-15);
      EXPECT_NEAR(LatitudeOf(e), lat, 1e-9);
      EXPECT_NEAR(LongitudeOf(e), 20.0, 1e-9);
      // Start again from d, since the longitude of e has already been changed and the last check
      // expects the original one.
      e = d;
      ChangeLatitudeOf(e, -45.0);
      EXPECT_NEAR(LatitudeOf(e), -45.0, 1e-9);
      EXPECT_NEAR(LongitudeOf(e), lon, 1e-9);
    }
}

}  // namespace
