// The two random generators against independently computed sequences: the
// twister against std::mt19937 started from the same state words, the
// combined generator against plain 64-bit modular arithmetic.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>

#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "toolbox/Polling.h"
#include "toolbox/RandomAndCase.h"

namespace {

// std::mt19937 whose state words are the 69069 seeding of seed, written
// here without the unit under test.
std::mt19937 ReferenceTwister(std::uint32_t seed) {
  std::ostringstream words;
  std::uint32_t w = seed;
  for (int i = 0; i < 624; ++i) {
    words << w << ' ';
    w = static_cast<std::uint32_t>(69069ull * w);
  }
  std::mt19937 reference;
  std::istringstream in(words.str());
  in >> reference;
  return reference;
}

TEST(MersenneTwister, MatchesStdMt19937FromTheSameState) {
  for (std::uint32_t seed : {4357u, 1u, 12345u, 0xFFFFFFFFu}) {
    std::mt19937 reference = ReferenceTwister(seed);
    SetRandSeedMT(seed);
    // Three blocks: the regeneration runs three times.
    for (int i = 0; i < 3 * 624 + 5; ++i) {
      const double expected = static_cast<double>(reference()) * 2.3283064370807974e-10;
      ASSERT_EQ(GenRandMT(), expected) << "seed " << seed << " draw " << i;
    }
  }
}

TEST(MersenneTwister, UnseededTwisterStartsWith4357) {
  MTI = 625;
  std::mt19937 reference = ReferenceTwister(4357);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(UniformRandomRealMT(), reference() * 2.3283064370807974e-10);
}

// One step of the combined generator with 64-bit products.
struct ReferenceCombined {
  std::int64_t s1, s2;
  double Next() {
    s1 = s1 * 40014 % 2147483563;
    s2 = s2 * 40692 % 2147483399;
    std::int64_t z = s1 - s2;
    if (z < 1) z += 2147483562;
    return static_cast<double>(static_cast<long double>(z) * 4.65661e-10L);
  }
};

TEST(CombinedGenerator, FirstValueForSeedsOneAndOne) {
  WantsMersenneTwisterRNG = false;
  Manually_Initialize_Seeds(1, 1);
  EXPECT_EQ(UniformRandomReal(), static_cast<double>((40014.0L - 40692.0L + 2147483562.0L) * 4.65661e-10L));
}

TEST(CombinedGenerator, MatchesModularArithmetic) {
  WantsMersenneTwisterRNG = false;
  for (auto [a, b] : {std::pair{12345, 67890}, std::pair{2147483562, 2147483398}, std::pair{1, 2}}) {
    Manually_Initialize_Seeds(a, b);
    ReferenceCombined ref{a, b};
    for (int i = 0; i < 5000; ++i) {
      const double v = UniformRandomReal();
      ASSERT_EQ(v, ref.Next()) << a << "," << b << " draw " << i;
      ASSERT_GT(v, 0.0);
      ASSERT_LT(v, 1.0);
    }
  }
}

TEST(RandomNumbers, ManualSeedingRepeatsEitherGenerator) {
  for (bool twister : {false, true}) {
    WantsMersenneTwisterRNG = twister;
    Manually_Initialize_Seeds(12345, 67890);
    std::vector<double> first;
    for (int i = 0; i < 700; ++i) first.push_back(UniformRandomReal());
    Manually_Initialize_Seeds(12345, 67890);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(UniformRandomReal(), first[i]) << "twister " << twister;
  }
  WantsMersenneTwisterRNG = false;
}

std::uint64_t gFakeMicros = 0;
std::uint64_t FakeClock() { return gFakeMicros; }

TEST(RandomNumbers, ClockSeedingNeverLeavesAZeroSeed) {
  // A tick count whose first toolbox draw is 0: seeded from that tick the
  // first seed would be 0 and its component generator would stay at 0.
  std::int32_t tick = 1;
  for (;; ++tick) {
    std::int32_t seed = tick;
    if (MBRandomFromSeed(seed) == 0) break;
  }
  gFakeMicros = (static_cast<std::uint64_t>(tick) * 50000 + 2) / 3;
  SetMicrosecondClockForTesting(&FakeClock);
  ASSERT_EQ(MBTickCount(), static_cast<std::uint32_t>(tick));
  Auto_Initialize_Seeds();
  SetMicrosecondClockForTesting(nullptr);
  EXPECT_EQ(Random_Number_Seed_1, 1);
  EXPECT_GT(Random_Number_Seed_2, 0);
  WantsMersenneTwisterRNG = false;
  const double a = UniformRandomReal(), b = UniformRandomReal();
  EXPECT_NE(a, b);
  EXPECT_NE(Random_Number_Seed_1, 1) << "the first component moves on";
}

TEST(RandomNumbers, ClockSeedingLeavesTheTwisterAlone) {
  SetRandSeedMT(777);
  const double expected = ReferenceTwister(777)() * 2.3283064370807974e-10;
  SetRandSeedMT(777);
  Auto_Initialize_Seeds();
  EXPECT_EQ(GenRandMT(), expected);
}

}  // namespace
