/*
 * Pins down the numeric conventions of the basic types: rounding and clamping to integer ranges,
 * colour conversion, angles and projection, array index bounds, copying of records and the colour
 * filter. Most tests run a table of inputs and expected results through one function. Exact
 * comparison is used where a result must be a particular constant or a clamped limit, and a
 * tolerance where ordinary rounding error is allowed. Later parts build on earlier ones: the
 * colour conversions are checked against MyRound, and the filter's output against the colour
 * conversion.
 */
#include "math/MyTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Used only as an input. NaN compares unequal to itself, so a test for a NaN result needs
// std::isnan.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// 0.49999999999999994 is the largest double below 0.5; adding 0.5 and taking the floor would give
// 1 for it. 2147483647.5 is a tie whose even neighbour is out of range, so it clamps. The lowest
// value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int.
TEST(MyTypes, MyRoundTiesToEvenAndClamps) {
  struct { double x; std::int32_t want; } cases[] = {
      {2.5, 2},   {3.5, 4},   {-2.5, -2},  {-3.5, -4},  {0.5, 0},    {1.5, 2},   {-0.5, 0},
      {0.49999999999999994, 0}, {2.4999999, 2}, {2.5000001, 3}, {-7.6, -8}, {0.0, 0},
      {1e12, 2147483647},   {-1e12, -2147483647 - 1},
      {2147483647.0, 2147483647}, {2147483647.4, 2147483647}, {2147483647.5, 2147483647},
      {-2147483648.0, -2147483647 - 1}, {-2147483648.4, -2147483647 - 1}, {-2147483647.5, -2147483647 - 1},
      {kInf, 2147483647},   {-kInf, -2147483647 - 1},
      {kNaN, -2147483647 - 1},  // one defined result for NaN: the most negative value
  };
  for (const auto& c : cases) EXPECT_EQ(MyRound(c.x), c.want) << c.x;
}

TEST(MyTypes, MyRound16ClampsTo32268Not32768) {
  struct { double x; std::int16_t want; } cases[] = {
      {40000.0, 32267}, {-40000.0, -32268}, {32267.0, 32267}, {32267.4, 32267}, {32267.6, 32267},
      {-32268.0, -32268}, {-32268.6, -32268}, {32500.0, 32267}, {-32500.0, -32268},
      {10.5, 10}, {11.5, 12}, {-10.5, -10}, {kInf, 32267}, {-kInf, -32268}, {kNaN, -32268},
  };
  for (const auto& c : cases) EXPECT_EQ(MyRound16(c.x), c.want) << c.x;
}

// 32767.5 goes to the even 32768, which a signed 16-bit step on the way could not hold. Negative
// input and NaN give 0.
TEST(MyTypes, MyRoundUI16Table) {
  struct { double x; std::uint16_t want; } cases[] = {
      {-1.0, 0}, {-0.4, 0}, {0.5, 0}, {1.5, 2}, {32767.5, 32768}, {65535.0, 65535},
      {65535.4, 65535}, {65536.0, 65535}, {1e9, 65535}, {kNaN, 0}, {-kInf, 0}, {kInf, 65535},
  };
  for (const auto& c : cases) EXPECT_EQ(MyRoundUI16(c.x), c.want) << c.x;
}

// One half is a tie: 0.5 * 65535 = 32767.5, which rounds to the even 32768.
TEST(MyTypes, ColourChannelConversions) {
  struct { double v; std::uint16_t want; } cases[] = {
      {1.7, 65535}, {-0.2, 0}, {0.0, 0}, {1.0, 65535}, {0.5, 32768}, {kNaN, 0}, {kInf, 65535},
  };
  for (const auto& c : cases) EXPECT_EQ(RGBValueComponent2Integer(c.v), c.want) << c.v;
  // Between 0 and 1, MyRound of v * 65535, ties to even: every quarter step.
  for (std::int32_t k = 0; k <= 4 * 65535; ++k) {
    // v * 65535 is about k / 4, so the loop meets the ties too: k = 2 gives 0.5 and rounds to 0, k
    // = 6 gives 1.5 and rounds to 2.
    const double v = k / (4.0 * 65535.0);
    ASSERT_EQ(RGBValueComponent2Integer(v), MyRound(v * 65535.0)) << k;
  }
  EXPECT_EQ(RGBColorComponent2Real(65535), 1.0);
  EXPECT_EQ(RGBColorComponent2Real(0), 0.0);

  // Every 16-bit channel value survives the trip through a real and back.
  for (std::uint32_t c = 0; c <= 65535; ++c) {
    // Red and green run in opposite directions and blue stays fixed, so swapped channels would
    // show.
    const RGBColor col{static_cast<std::uint16_t>(c), static_cast<std::uint16_t>(65535 - c), 7};
    ASSERT_EQ(RGBValue2RGBColor(RGBColor2RGBValue(col)), col) << c;
  }
  EXPECT_EQ(ComplementRGBColor(RGBColor{0, 1000, 65535}), (RGBColor{65535, 64535, 0}));
}

// From 0.9999999 in size upwards the result is the constant itself, and arguments beyond 1, such
// as 2.0, give it as well instead of the NaN of std::asin.
TEST(MyTypes, ArcSinCutsOffNearPlusMinusOne) {
  struct { double t; double want; } cases[] = {
      {2.0, 1.5707963267949},         {-3.0, -1.5707963267949},
      {0.99999995, 1.5707963267949},  {-0.9999999, -1.5707963267949},
      {1.0, 1.5707963267949},         {-1.0, -1.5707963267949},
      {0.0, 0.0},                     {-0.0, -1.5707963267949 * 0.0},
  };
  for (const auto& c : cases) EXPECT_EQ(ArcSin(c.t), c.want) << c.t;
  EXPECT_NEAR(ArcSin(0.5), std::asin(0.5), 1e-15);
  EXPECT_NEAR(ArcSin(-0.9), std::asin(-0.9), 1e-14);
  EXPECT_NE(1.5707963267949, std::acos(-1.0) / 2);  // the program's constant, not pi/2
}

// There is no tolerance around zero: 1e-300 already counts as positive.
TEST(MyTypes, SgnGivesMinusOneForNaN) {
  struct { double t; std::int16_t want; } cases[] = {
      {3.0, 1}, {1e-300, 1}, {0.0, 0}, {-0.0, 0}, {-2.0, -1}, {kNaN, -1}, {kInf, 1}, {-kInf, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(Sgn(c.t), c.want) << c.t;
}

TEST(MyTypes, ArgIsInMinusPiToPi) {
  const double pi = std::acos(-1.0);
  // A tolerance of 0 asks for exact equality and marks the rows where one of the program's own
  // constants or zero must come back. The negative real axis belongs to the lower end, -PI,
  // whatever the sign of its zero imaginary part. For {1e-4, 1} the ratio |Im|/|Z| is about
  // 0.999999995, inside the cut-off; for {1e-3, 1} it is about 0.9999995, outside.
  struct { complex z; double want; double tol; } cases[] = {
      {{-1, 0}, -3.1415926535898, 0},  // the program's PI, on the cut
      {{0, 1}, 1.5707963267949, 0},
      {{0, -1}, -1.5707963267949, 0},
      {{0, 0}, 0.0, 0},
      {{1, 0}, 0.0, 0},
      {{1, 1}, pi / 4, 1e-15},
      {{-1, 1}, 3 * pi / 4, 1e-13},
      {{-1, -1}, -3 * pi / 4, 1e-13},
      {{1, -1}, -pi / 4, 1e-15},
      {{-5, -0.0}, -3.1415926535898, 0},
      // Within |Im|/|Z| >= 0.9999999 (about 4.5e-4 rad of the imaginary axis)
      // the argument is the program's +-1.5707963267949; just outside it is not.
      {{1e-4, 1}, 1.5707963267949, 0},
      {{-1e-4, 1}, 1.5707963267949, 1e-15},
      {{1e-4, -1}, -1.5707963267949, 0},
      {{1e-3, 1}, pi / 2 - std::atan(1e-3), 1e-13},
      // Numbers whose squares under- or overflow keep their argument.
      {{1e-170, 0}, 0.0, 0},
      {{-1e-170, 0}, -3.1415926535898, 0},
      {{0, 1e-170}, 1.5707963267949, 0},
      {{1e-200, -1e-200}, -pi / 4, 1e-15},
      {{0, 1e200}, 1.5707963267949, 0},
      {{-1e200, 1e200}, 3 * pi / 4, 1e-13},
      {{1e300, 0}, 0.0, 0},
      {{-3e-320, -4e-320}, -pi + std::atan(4.0 / 3.0), 1e-3},  // subnormal parts: a few digits
  };
  for (const auto& c : cases) {
    if (c.tol == 0)
      EXPECT_EQ(Arg(c.z), c.want) << c.z.Re << "," << c.z.Im;
    else
      EXPECT_NEAR(Arg(c.z), c.want, c.tol) << c.z.Re << "," << c.z.Im;
  }
}

TEST(MyTypes, StereographicProjectionOfHugePointsIsTheNorthPole) {
  // Past |Z| ~ 1.3e154 the square |Z|^2 overflows; the projection must still
  // approach the north pole, continuously across that size.
  const double inf = std::numeric_limits<double>::infinity();
  for (complex z : {complex{1e200, 0}, complex{0, -1e200}, complex{3e300, 4e300}, complex{-1e308, 1e308}}) {
    const vector p = StereographicProjection(z);
    EXPECT_EQ(p.Z, 1.0) << z.Re << "," << z.Im;
    const double r = std::hypot(z.Re, z.Im);
    // For large |Z| the projection has X close to 2 Re Z / |Z|^2, so X times r is 2 Re Z / r: 2
    // for 1e200, and 1.2 for 3e300 + 4e300 i. Dividing before doubling matters, since 2 * 1e308
    // would overflow.
    EXPECT_NEAR(p.X * r, 2.0 * (z.Re / r), 1e-15) << z.Re << "," << z.Im;
    EXPECT_NEAR(p.Y * r, 2.0 * (z.Im / r), 1e-15) << z.Re << "," << z.Im;
  }
  for (complex z : {complex{inf, 0}, complex{-inf, 5}, complex{inf, inf}})
    EXPECT_EQ(StereographicProjection(z), (vector{0, 0, 1})) << z.Re << "," << z.Im;
  // Either side of the switch to the scaled form: on the sphere, x = 2 Re Z / |Z|^2.
  for (double r : {5e74, 2e75, 1e100, 1e150}) {
    const vector p = StereographicProjection(complex{0.6 * r, -0.8 * r});
    // Compared as a ratio because X is as small as 1e-150 here, and an absolute tolerance would
    // accept even 0.
    EXPECT_NEAR(p.X / (1.2 / r), 1.0, 1e-15) << r;
    EXPECT_NEAR(p.Y / (-1.6 / r), 1.0, 1e-15) << r;
    EXPECT_EQ(p.Z, 1.0) << r;
  }
  // A NaN part must stay visible and not be taken for a huge point at the pole.
  EXPECT_TRUE(std::isnan(StereographicProjection(complex{std::nan(""), 1e200}).Z));
}

TEST(MyTypes, StereographicProjectionAndSmallConstructors) {
  struct { complex z; vector want; } cases[] = {
      {{0, 0}, {0, 0, -1}}, {{1, 0}, {1, 0, 0}}, {{0, 1}, {0, 1, 0}}, {{0, -1}, {0, -1, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(StereographicProjection(c.z), c.want) << c.z.Re << "," << c.z.Im;
  // Z = (|Z|^2 - 1) / (|Z|^2 + 1) differs from 1 by only about 2e-16 here.
  const vector far = StereographicProjection(complex{1e8, 0});
  EXPECT_NEAR(far.Z, 1.0, 1e-15);  // the north pole for large |Z|

  EXPECT_EQ(ModulusSquare(complex{3, 4}), 25.0);
  EXPECT_EQ(Modulus(complex{3, 4}), 5.0);
  EXPECT_EQ(Real2Complex(2.5), (complex{2.5, 0}));
  EXPECT_EQ(Pair2Complex(1, -2), (complex{1, -2}));
  EXPECT_EQ(Complex2Point2D(complex{1, -2}), (Point2D{1, -2}));
  EXPECT_EQ(RealPartOfComplexVector(ComplexVector{{1, 9}, {2, 9}, {3, 9}}), (vector{1, 2, 3}));
  vector a;
  SetVector(1, 2, 3, a);
  EXPECT_EQ(a, (vector{1, 2, 3}));
  EXPECT_EQ(VectorFromComponents(4, 5, 6), (vector{4, 5, 6}));
  EXPECT_EQ(Triple2Vector(7, 8, 9), (vector{7, 8, 9}));
  EXPECT_EQ(RealPlusVector2Quaternion(1, vector{2, 3, 4}), (quaternion{1, 2, 3, 4}));
  EXPECT_EQ(QuaternionVectorPart(quaternion{1, 2, 3, 4}), (vector{2, 3, 4}));
}

TEST(MyTypes, MatrixConstantsAreRowFirstFromTheirLowIndex) {
  for (long i = 1; i <= 3; ++i)
    for (long j = 1; j <= 3; ++j) {
      EXPECT_EQ(IdMatrix3D(i, j), i == j ? 1.0 : 0.0);
      EXPECT_EQ(ZeroMatrix3D[i][j], 0.0);
    }
  EXPECT_EQ(IdentityComplexMatrix2D(1, 1), One_C);
  EXPECT_EQ(IdentityComplexMatrix2D(1, 2), Zero_C);
  EXPECT_EQ(IdentityComplexMatrix2D(2, 2), One_C);
  Matrix4D m{};
  // Matrix4D counts from 0, unlike the 3D matrices above, which count from 1. An off-diagonal
  // entry is used so that swapped row and column would be noticed.
  m(0, 3) = 5;
  EXPECT_EQ(m.Items[0][3], 5.0);
  static_assert(Fractalscreen::Low1 == 0 && Fractalscreen::High1 == 65000);
  static_assert(ODEfunctionValue::Low == -1000 && RealFFTArray::Low == -1 && FFTArray::High == 1023);
  static_assert(TubeArray::High1 == 19 && TubeArray::High2 == 3072);
}

TEST(MyTypes, RecordsAreValuesCopiedOnAssignment) {
  Matrix a = IdMatrix3D;
  Matrix b = a;
  b(2, 2) = 7;
  EXPECT_EQ(a(2, 2), 1.0);
  ComplexVectorOrbit o;
  o.ItsLength = 1;
  o.ItsPoints[64] = ComplexXUnit;
  // The orbit's points must be copied with the record; if the copy shared its storage, the write
  // to p would change o.
  ComplexVectorOrbit p = o;
  p.ItsPoints[64] = ComplexYUnit;
  EXPECT_EQ(o.ItsPoints[64], ComplexXUnit);
}

TEST(MyTypes, FilterNormalizesAndApplies) {
  // Row 1 (-0.5, 0.5, 0) becomes (0.5, 0.5, 0), so the sign is dropped; row 2 (0, 2, 2) is divided
  // by its sum 4. The zero row has no sum to divide by and must still pass MatrixOK.
  RGBFilter f;
  f.TransferMatrix = ZeroMatrix3D;
  f.TransferMatrix(1, 1) = -0.5;
  f.TransferMatrix(1, 2) = 0.5;
  f.TransferMatrix(2, 2) = 2.0;
  f.TransferMatrix(2, 3) = 2.0;
  EXPECT_FALSE(f.MatrixOK());
  f.NormalizeMatrix();
  EXPECT_EQ(f.TransferMatrix(1, 1), 0.5);
  EXPECT_EQ(f.TransferMatrix(1, 2), 0.5);
  EXPECT_EQ(f.TransferMatrix(1, 3), 0.0);
  EXPECT_EQ(f.TransferMatrix(2, 2), 0.5);
  EXPECT_EQ(f.TransferMatrix(2, 3), 0.5);
  for (long j = 1; j <= 3; ++j) EXPECT_EQ(f.TransferMatrix(3, j), 0.0);  // zero row stays zero
  EXPECT_TRUE(f.MatrixOK());

  // Output channel i is row i dotted with the input.
  EXPECT_EQ(f.ApplyTo(RGBValue{1.0, 0.0, 0.0}), (RGBColor{32768, 0, 0}));
  EXPECT_EQ(f.ApplyTo(RGBValue{1.0, 1.0, 1.0}), (RGBColor{65535, 65535, 0}));

  // Channels beyond [0, 1] are clamped by the conversion.
  RGBFilter g;
  g.TransferMatrix = IdMatrix3D;
  g.TransferMatrix(1, 1) = 3.0;
  EXPECT_FALSE(g.MatrixOK());
  // ApplyTo works without normalizing first: 3 * 0.5 = 1.5 clamps to 65535, -0.3 to 0, and 0.25 *
  // 65535 = 16383.75 rounds to 16384.
  EXPECT_EQ(g.ApplyTo(RGBValue{0.5, -0.3, 0.25}), (RGBColor{65535, 0, 16384}));
}

}  // namespace
