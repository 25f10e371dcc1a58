// Result codes of the toolbox layer: 32-bit signed, 0 for success. The
// toolbox routines return these and never show a message themselves; callers
// decide what to tell the user.
#pragma once

#include <cstdint>

using OSErr = std::int32_t;

inline constexpr OSErr kMBNoError = 0;
inline constexpr OSErr noErr = 0;
inline constexpr OSErr kMBOutOfMemory = 12;          // an allocation failed
inline constexpr OSErr kMBBadParameter = -50;        // a nil or invalid argument
inline constexpr OSErr kMBUserCanceledErr = -128;    // the user cancelled a dialog
inline constexpr OSErr kMBToDo = -24000;             // operation not provided on this platform
inline constexpr OSErr kMBStrTooLong = -24001;       // a text does not fit its 255-byte string
inline constexpr OSErr kMBStrEncodingError = -24002; // a text is not valid in its encoding
inline constexpr OSErr kMBNotMacRomanStr = -24003;   // a text has a character outside Mac Roman
