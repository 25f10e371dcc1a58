// Doubling, halving and multiplying a pixel scale: the plain arithmetic's
// value wherever it lies in 1 .. 2147483647, the nearer bound elsewhere.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "math/ScaleArithmetic.h"

namespace {

// The upper bound of a scale; the lower bound is 1, so a scale never becomes zero or negative.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(ScaleArithmetic, PlainValuesInRangeAndTheBoundsBeyond) {
  const struct {
    const char* what;
    std::int32_t got, expected;
  } cases[] = {
      {"2 x 75", DoubledScale(75), 150},
      {"2 x 1073741823", DoubledScale(1073741823), 2147483646},
      {"2 x 1073741824", DoubledScale(1073741824), kMax},
      {"2 x the largest", DoubledScale(kMax), kMax},
      {"75 div 2", HalvedScale(75), 37},
      {"3 div 2", HalvedScale(3), 1},
      {"1 div 2", HalvedScale(1), 1},
      {"the largest div 2", HalvedScale(kMax), 1073741823},
      {"2.25 x 70 (round half to even)", ScaledScale(70, 2.25), 158},
      {"2.25 x 77", ScaledScale(77, 2.25), 173},
      {"0.5 x 1 (round half to even)", ScaledScale(1, 0.5), 1},
      {"0.5 x 3", ScaledScale(3, 0.5), 2},
      {"2.25 x the largest", ScaledScale(kMax, 2.25), kMax},
      {"NaN x 75", ScaledScale(75, std::nan("")), 1},
      {"-1 x 75", ScaledScale(75, -1.0), 1},
      {"173 / 2.25", DividedScale(173, 2.25), 77},
      {"1 / 2.25", DividedScale(1, 2.25), 1},
      {"the largest / 0.5", DividedScale(kMax, 0.5), kMax},
      {"75 / 0", DividedScale(75, 0.0), kMax},
      {"100 + 30 x 7 (a dolly step)", DolliedScale(100, 30), 310},
      {"100 - 2 x 7", DolliedScale(100, -2), 86},
      {"12 - 30 x 1", DolliedScale(12, -30), 1},
      {"596909099 + 50 x 39793940", DolliedScale(596909099, 50), kMax},
      {"the largest + 1 step", DolliedScale(kMax, 1), kMax},
      {"100 + 40 (the mouse zoom)", OffsetScale(100, 40), 140},
      {"the largest + 40", OffsetScale(kMax, 40), kMax},
      {"7 - 40", OffsetScale(7, -40), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

}  // namespace
