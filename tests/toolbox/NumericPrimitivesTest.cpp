/*
 * Checks the numeric helpers against tables of hand-worked values, with no state shared between
 * tests. Integer powers come first, in extended, double and 64-bit integer form, followed by
 * validity checks, reciprocal trigonometry, 16-bit fractions, rounded-up division and byte
 * offsets. Where a result must be exact the tests compare with EXPECT_EQ; the trigonometric and
 * logarithmic results get a tolerance instead. The tables stream their inputs into the failure
 * message, so a failing row can be told from its neighbours.
 */
#include "toolbox/NumericPrimitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NumericPrimitives, IntPowerAXTable) {
  // The comparison is exact, so 10^-3 has to equal the single rounded division 1/1000; multiplying
  // three rounded tenths could end a unit away. 0^0 counts as 1.
  struct { long double base; std::int64_t n; long double want; } cases[] = {
      {2, 10, 1024},   {2, -2, 0.25L}, {-3, 3, -27},     {-3, 4, 81},   {0, 0, 1},
      {7.5L, 0, 1},    {0, 5, 0},      {1, -1000000, 1}, {-1, 1000001, -1},
      {10, -3, 1.0L / 1000.0L},        {2, 63, 9223372036854775808.0L},
  };
  for (const auto& c : cases) EXPECT_EQ(IntPowerAX(c.base, c.n), c.want) << (double)c.base << "^" << c.n;
}

TEST(NumericPrimitives, ZeroToANegativePowerIsPlusInfinity) {
  EXPECT_EQ(IntPowerAX(0.0L, -1), std::numeric_limits<long double>::infinity());
  // An odd negative power of -0.0 is minus infinity under the usual pow rules; here the sign of
  // the zero is dropped and plus infinity is expected.
  EXPECT_EQ(IntPowerAX(-0.0L, -3), std::numeric_limits<long double>::infinity());
  EXPECT_EQ(IntPowerA(0.0, -2), std::numeric_limits<double>::infinity());
}

TEST(NumericPrimitives, MostNegativeExponentIsDefined) {
  // -INT64_MIN does not exist as int64: the magnitude is taken unsigned.
  const std::int64_t minExp = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(IntPowerAX(1.0L, minExp), 1.0L);
  // 2^-(2^63) lies far below the smallest long double, so the result underflows to exactly 0.
  EXPECT_EQ(IntPowerAX(2.0L, minExp), 0.0L);
  EXPECT_EQ(IntPowerAX(-1.0L, minExp), 1.0L);  // even exponent
}

TEST(NumericPrimitives, IntPowerARoundsTheExtendedResult) {
  // The products are formed in extended precision and rounded once: for this
  // base the double chain b * (b * b) ends one unit lower in the last place.
  const double b = 1.0129999999999999;
  // Widening before multiplying keeps the extra bits. This test needs a long double wider than
  // double: if both were the same, the two expected values would agree and the EXPECT_NE would
  // fail.
  const long double x = b;
  EXPECT_EQ(IntPowerA(b, 3), static_cast<double>(x * (x * x)));
  EXPECT_NE(IntPowerA(b, 3), b * (b * b));
  EXPECT_DOUBLE_EQ(IntPowerA(1.5, -2), 1.0 / 2.25);
  EXPECT_EQ(IntPowerA(3.0, 5), 243.0);
}

// When fits is false, want is not read and its 0 is only a filler.
struct IntPowCase {
  std::int64_t base;
  std::uint32_t n;
  bool fits;
  std::int64_t want;
};

TEST(NumericPrimitives, IntPowerIWithAndWithoutOverflow) {
  // The rows sit in pairs on either side of the limit: 3037000499 squared is 9223372030926249001,
  // just under 2^63 - 1, while the square of 3037000500 is past it. -2^63 fits although +2^63 does
  // not.
  const IntPowCase cases[] = {
      {3, 39, true, 4052555153018976267LL},  // no square after the highest bit
      {3, 40, false, 0},
      {2, 62, true, 4611686018427387904LL},
      {2, 63, false, 0},
      {-2, 63, true, std::numeric_limits<std::int64_t>::min()},
      {-2, 64, false, 0},
      {10, 18, true, 1000000000000000000LL},
      {10, 19, false, 0},
      {0, 0, true, 1},
      {0, 4000000000u, true, 0},
      {1, 4000000000u, true, 1},
      {-1, 4000000001u, true, -1},
      {5, 1, true, 5},
      {3037000499LL, 2, true, 9223372030926249001LL},
      {3037000500LL, 2, false, 0},
  };
  for (const auto& c : cases) {
    // A marker that no row has as its result, so a write on the overflow path shows.
    std::int64_t r = 12345;
    EXPECT_EQ(TryIntPowerI(c.base, c.n, r), c.fits) << c.base << "^" << c.n;
    if (c.fits) {
      EXPECT_EQ(r, c.want) << c.base << "^" << c.n;
      EXPECT_EQ(IntPowerI(c.base, c.n), c.want);
    } else {
      EXPECT_EQ(r, 12345) << "result untouched on overflow";
      EXPECT_THROW(IntPowerI(c.base, c.n), IntegerOverflowError) << c.base << "^" << c.n;
    }
  }
}

TEST(NumericPrimitives, ValidityTests) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct { double x; bool valid; bool isnan; } cases[] = {
      {0.0, true, false}, {-1e308, true, false}, {5e-324, true, false},
      {inf, false, false}, {-inf, false, false}, {nan, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsFinite(c.x), c.valid) << c.x;
    EXPECT_EQ(IsValidDouble(c.x), c.valid) << c.x;
    EXPECT_EQ(IsValidExtended(static_cast<long double>(c.x)), c.valid) << c.x;
    EXPECT_EQ(IsNan(c.x), c.isnan) << c.x;
  }
  EXPECT_FALSE(IsValidExtended(std::numeric_limits<long double>::infinity()));
  // Where long double has the wider range, this value would turn infinite if the check narrowed it
  // to double first.
  EXPECT_TRUE(IsValidExtended(std::numeric_limits<long double>::max()));
  EXPECT_TRUE(IsValidComplex(complex{1, -2}));
  EXPECT_FALSE(IsValidComplex(complex{1, nan}));
  EXPECT_FALSE(IsValidComplex(complex{-inf, 0}));
}

TEST(NumericPrimitives, ReciprocalTrigonometryAndLogarithms) {
  const long double piX = 3.14159265358979323846264338327950288L;
  // The subtraction happens in long double, before the cast: 1e-18 is finer than the spacing of
  // doubles near 1, about 2.2e-16.
  EXPECT_NEAR(static_cast<double>(CotanX(piX / 4) - 1.0L), 0.0, 1e-18);
  EXPECT_NEAR(static_cast<double>(CotanX(piX / 6)), std::sqrt(3.0), 1e-15);
  EXPECT_NEAR(static_cast<double>(SecantX(piX / 3)), 2.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(CosecantX(piX / 6)), 2.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(LognX(2, 1024)), 10.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(LognX(10, 0.001L)), -3.0, 1e-15);
}

TEST(NumericPrimitives, FractionsAndFixed) {
  EXPECT_EQ(MBSmallFractToFixed(0x8000), 0x00008000);
  EXPECT_EQ(MBSmallFractToFixed(65535), 65535);
  // Only the low 16 bits survive: 0x00038000 loses its 3, and -1, all bits set, gives 0xFFFF.
  EXPECT_EQ(MBFixedToSmallFract(0x00038000), 0x8000);
  EXPECT_EQ(MBFixedToSmallFract(-1), 0xFFFF);
  for (SmallFract f : {SmallFract{0}, SmallFract{1}, SmallFract{12345}, SmallFract{65535}})
    EXPECT_EQ(MBFixedToSmallFract(MBSmallFractToFixed(f)), f);
}

TEST(NumericPrimitives, IntDivRoundUpTable) {
  struct { std::int32_t v, d, want; } cases[] = {
      {257, 256, 2}, {256, 256, 1}, {0, 256, 0}, {1, 256, 1}, {512, 256, 2},
      {2147483647, 2, 1073741824},  // value + divisor - 1 beyond 32 bits
      {-5, 2, -2},                  // the division truncates: (-5 + 1) div 2
  };
  for (const auto& c : cases) EXPECT_EQ(IntDivRoundUp(c.v, c.d), c.want) << c.v << "/" << c.d;
  EXPECT_THROW(IntDivRoundUp(5, 0), std::domain_error);
}

TEST(NumericPrimitives, OffsPtrMovesByBytes) {
  std::int32_t words[4] = {};
  // The offset counts bytes, not elements: 8 bytes are two 4-byte words, hence &words[2].
  void* p = OffsPtr(words, 8);
  EXPECT_EQ(p, static_cast<void*>(&words[2]));
  EXPECT_EQ(OffsPtr(p, -4), static_cast<void*>(&words[1]));
  const void* cp = OffsPtr(static_cast<const void*>(words), 12);
  EXPECT_EQ(cp, static_cast<const void*>(&words[3]));
}

}  // namespace
