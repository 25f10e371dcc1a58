// Random numbers: the combined congruential generator and the Mersenne Twister.
#include "math/RandomNumbers.h"

#include <cstdlib>

#include "math/MyGlobals.h"
#include "toolbox/Polling.h"
#include "toolbox/RandomAndCase.h"

namespace {
constexpr int kN = 624;
constexpr int kM = 397;
constexpr std::uint64_t kMatrixA = 0x9908B0DFu;
constexpr std::uint64_t kUpperMask = 0x80000000u;
constexpr std::uint64_t kLowerMask = 0x7FFFFFFFu;
constexpr std::uint64_t kTemperingB = 0x9D2C5680u;
constexpr std::uint64_t kTemperingC = 0xEFC60000u;
constexpr std::uint64_t kWordMask = 0xFFFFFFFFu;

std::uint64_t Mag(std::uint64_t bit) { return bit == 0 ? 0 : kMatrixA; }

// Refills the whole block of state words.
void RegenerateBlock() {
  int i = 0;
  for (; i < kN - kM; ++i) {
    const std::uint64_t y = (MT[i] & kUpperMask) | (MT[i + 1] & kLowerMask);
    MT[i] = MT[i + kM] ^ (y >> 1) ^ Mag(y & 1);
  }
  for (; i < kN - 1; ++i) {
    const std::uint64_t y = (MT[i] & kUpperMask) | (MT[i + 1] & kLowerMask);
    MT[i] = MT[i + (kM - kN)] ^ (y >> 1) ^ Mag(y & 1);
  }
  const std::uint64_t y = (MT[kN - 1] & kUpperMask) | (MT[0] & kLowerMask);
  MT[kN - 1] = MT[kM - 1] ^ (y >> 1) ^ Mag(y & 1);
  MTI = 0;
}
}  // namespace

void SetRandSeedMT(std::uint32_t Seed) {
  MT[0] = Seed;
  for (int i = 1; i < kN; ++i) MT[i] = (69069u * MT[i - 1]) & kWordMask;
  MTI = kN;
}

double GenRandMT() {
  if (MTI >= kN) {
    if (MTI == kN + 1) SetRandSeedMT(4357);
    RegenerateBlock();
  }
  std::uint64_t y = MT[MTI];
  ++MTI;
  y ^= y >> 11;
  y ^= (y << 7) & kTemperingB;
  y ^= (y << 15) & kTemperingC;
  y ^= y >> 18;
  return static_cast<double>(y & kWordMask) * 2.3283064370807974e-10;
}

double UniformRandomRealMT() { return GenRandMT(); }

double CombinedRandomReal() {
  // Schrage's method: every product stays inside 32 bits.
  std::int32_t k = Random_Number_Seed_1 / 53668;
  Random_Number_Seed_1 = 40014 * (Random_Number_Seed_1 - k * 53668) - k * 12211;
  if (Random_Number_Seed_1 < 0) Random_Number_Seed_1 += 2147483563;
  k = Random_Number_Seed_2 / 52774;
  Random_Number_Seed_2 = 40692 * (Random_Number_Seed_2 - k * 52774) - k * 3791;
  if (Random_Number_Seed_2 < 0) Random_Number_Seed_2 += 2147483399;
  std::int32_t z = Random_Number_Seed_1 - Random_Number_Seed_2;
  if (z < 1) z += 2147483562;
  // The scale is the decimal constant itself, kept in extended precision.
  return static_cast<double>(static_cast<long double>(z) * 4.65661e-10L);
}

double UniformRandomReal() { return WantsMersenneTwisterRNG ? GenRandMT() : CombinedRandomReal(); }

void Manually_Initialize_Seeds(std::int32_t Value_1, std::int32_t Value_2) {
  Random_Number_Seed_1 = Value_1;
  Random_Number_Seed_2 = Value_2;
  SetRandSeedMT(static_cast<std::uint32_t>(Value_1));
}

void Auto_Initialize_Seeds() {
  MBSetRandomSeed(static_cast<std::int32_t>(MBTickCount()));
  Random_Number_Seed_1 = std::abs(static_cast<std::int32_t>(MBRandom()));
  Random_Number_Seed_2 = std::abs(static_cast<std::int32_t>(MBRandom()));
  // A zero seed is a fixed point of its component generator, which would then
  // give the same value for ever; such a draw is replaced by 1.
  if (Random_Number_Seed_1 == 0) Random_Number_Seed_1 = 1;
  if (Random_Number_Seed_2 == 0) Random_Number_Seed_2 = 1;
}
