// Program-wide state: filled lengths of the stored dot clouds, the choice of
// random generator, paths, the file being read and run-time bookkeeping.
#pragma once

#include <cstdint>
#include <string>

#include "toolbox/Str255.h"

// Filled lengths of the stored point buffers (StoredPlane1, StoredSurface1..3).
inline std::int32_t NumberOfPointsInStoredPlane1 = 0, NumberOfPointsInStoredSurface1 = 0,
                    NumberOfPointsInStoredSurface2 = 0, NumberOfPointsInStoredSurface3 = 0,
                    ExtraPointsInStoredSurface1 = 0;

// UniformRandomReal draws from the Mersenne Twister instead of the combined
// generator.
inline bool WantsMersenneTwisterRNG = false;

// The application folder, its resources folder and the user documents folder
// (texts of any length).
inline std::string MyAppPath, MyAppResourcesPath, UserDocsPath;

// Type tag and version of the file being read; category before the last
// settings restore.
inline Str255 TheFileType;
inline std::int16_t FileVersion = 0;
inline std::int16_t SavedOldCategory = 0;

inline double ProcessorSpeed = 0.0;          // result of the processor speed test
// Counters set by the start values, the space-curve defaults and the
// program-state restore.
inline std::int16_t TellUserCount1 = 0, TellUserCount2 = 0, GWorldCount = 0;
inline bool UserGivenLowMemoryWarning = false;
// Start-up switches and one-time advice: debugging (Option and Command held at
// start-up), advice already given, abort on any key, a settings restore in
// progress.
inline bool DebuggingOn = false, AdviceHasBeenGiven = false, FastAbortWanted = false, JustResettingAFP = false;
// The user asked a long drawing to stop at its next poll.
inline bool SlowAbortWanted = false;
// The stored random reals, entries 0..50100, filled once at start-up.
inline double* MyArrayOfRandomReals = nullptr;
