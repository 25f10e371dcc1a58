// Park-Miller generator and ASCII case conversion.
#include "toolbox/RandomAndCase.h"

std::int16_t MBRandomFromSeed(std::int32_t& seed) {
  // |seed| taken in 64 bits so that the most negative seed has a magnitude.
  std::int64_t s = seed < 0 ? -static_cast<std::int64_t>(seed) : seed;
  s = (s * 16807) % 2147483647;
  if (s == 0) s = 1;
  seed = static_cast<std::int32_t>(s);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(s & 0xFFFF));
}

std::int16_t MBRandom() { return MBRandomFromSeed(gRandomSeed); }
std::int32_t MBGetRandomSeed() { return gRandomSeed; }
void MBSetRandomSeed(std::int32_t seed) { gRandomSeed = seed; }

unsigned char MBUpperCaseChar(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c; }
unsigned char MBLowerCaseChar(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }
