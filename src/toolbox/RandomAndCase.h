// The toolbox's small pseudo-random generator (Park-Miller minimal standard)
// and ASCII case conversion of Mac Roman characters.
#pragma once

#include <cstdint>

// The generator's own seed; start value 1.
inline std::int32_t gRandomSeed = 1;

// seed := (|seed| * 16807) mod 2147483647 (0 becomes 1); returns the seed's
// low 16 bits as a signed 16-bit value.
std::int16_t MBRandomFromSeed(std::int32_t& seed);
// MBRandomFromSeed on gRandomSeed.
std::int16_t MBRandom();
std::int32_t MBGetRandomSeed();
void MBSetRandomSeed(std::int32_t seed);

// ASCII letters converted; every other byte (Mac Roman letters above 127
// included) is returned unchanged.
unsigned char MBUpperCaseChar(unsigned char c);
unsigned char MBLowerCaseChar(unsigned char c);
