// The program's uniform random reals.
//
// Two generators stand behind UniformRandomReal: L'Ecuyer's combined
// multiplicative congruential generator (the default) and the Mersenne
// Twister MT19937, chosen by WantsMersenneTwisterRNG. Drawing code that wants
// the same picture every time seeds both with Manually_Initialize_Seeds before
// it draws; interactive demonstrations seed from the clock with
// Auto_Initialize_Seeds.
#pragma once

#include <cstdint>

#include "math/Array1.h"

// States of the combined generator.
inline std::int32_t Random_Number_Seed_1 = 1;
inline std::int32_t Random_Number_Seed_2 = 1;

// State of the twister: 624 words, each in [0, 2^32), and the index of the
// next word; 625 means that the twister was never seeded.
inline Array1<std::uint64_t, 0, 623> MT{};
inline std::int32_t MTI = 625;

// A double in (0, 1) from the generator that WantsMersenneTwisterRNG chooses.
double UniformRandomReal();
// GenRandMT.
double UniformRandomRealMT();
// A double in [0, 1) from the twister (seeded with 4357 on first use unless a
// seeding came first).
double GenRandMT();
// Seeds the twister: MT[0] := Seed, MT[i] := 69069 * MT[i - 1] mod 2^32.
void SetRandSeedMT(std::uint32_t Seed);
// The combined generator's seeds := Value_1, Value_2; the twister seeded with
// Value_1.
void Manually_Initialize_Seeds(std::int32_t Value_1, std::int32_t Value_2);
// Seeds the combined generator from the tick clock through the toolbox's own
// generator; the twister is not reseeded.
void Auto_Initialize_Seeds();
// One value of the combined generator, advancing both seeds.
double CombinedRandomReal();
