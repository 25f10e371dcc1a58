// Park-Miller generator values and ASCII-only case conversion.
#include <gtest/gtest.h>

#include "toolbox/RandomAndCase.h"

namespace {

TEST(RandomAndCase, ParkMillerSteps) {
  struct Case {
    std::int32_t seed, nextSeed;
    std::int16_t result;
  };
  const Case cases[] = {
      {1, 16807, 16807},
      {0, 1, 1},           // a zero product becomes 1
      {-1, 16807, 16807},  // the magnitude of the seed is used
      // 0x10D63AF1: the low 16 bits 0x3AF1.
      {16807, 282475249, 0x3AF1},
      // 0x60B7ACD9: low bits 0xACD9 read as a negative 16-bit value.
      {282475249, 1622650073, static_cast<std::int16_t>(0xACD9)},
      // 127773 * 16807 exceeds 32 bits: 2147480811 = 0x7FFFF4EB.
      {127773, 2147480811, static_cast<std::int16_t>(0xF4EB)},
  };
  for (const Case& c : cases) {
    std::int32_t seed = c.seed;
    EXPECT_EQ(MBRandomFromSeed(seed), c.result) << "seed " << c.seed;
    EXPECT_EQ(seed, c.nextSeed) << "seed " << c.seed;
  }
}

TEST(RandomAndCase, GlobalSeedIsAdvancedByMBRandom) {
  const std::int32_t saved = MBGetRandomSeed();
  MBSetRandomSeed(1);
  EXPECT_EQ(MBRandom(), 16807);
  EXPECT_EQ(MBGetRandomSeed(), 16807);
  MBSetRandomSeed(saved);
}

TEST(RandomAndCase, OnlyAsciiLettersChangeCase) {
  EXPECT_EQ(MBUpperCaseChar('a'), 'A');
  EXPECT_EQ(MBUpperCaseChar('z'), 'Z');
  EXPECT_EQ(MBUpperCaseChar('A'), 'A');
  EXPECT_EQ(MBUpperCaseChar('{'), '{');
  EXPECT_EQ(MBLowerCaseChar('Q'), 'q');
  EXPECT_EQ(MBLowerCaseChar('@'), '@');
  EXPECT_EQ(MBLowerCaseChar('['), '[');
  // Mac Roman letters above 127 (0x8E e-acute, 0x83 E-acute) stay as they are.
  EXPECT_EQ(MBUpperCaseChar(0x8E), 0x8E);
  EXPECT_EQ(MBLowerCaseChar(0x83), 0x83);
}

}  // namespace
