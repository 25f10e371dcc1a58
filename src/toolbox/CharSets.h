// Character sets: every program text is Mac OS Roman; GTK+ wants UTF-8. This
// unit turns Mac Roman texts into UTF-8 (menu titles and item labels) and
// single Unicode code points back into Mac Roman bytes (key polls).
#pragma once

#include <array>
#include <cstdint>

#include "toolbox/Str255.h"

// The Mac OS Roman set as Apple publishes it, indexed by the Mac Roman byte:
// 0..127 ASCII, 0xDB the euro sign U+20AC, 0xF0 U+F8FF.
using CharToUCS4Table = std::array<std::uint32_t, 256>;
extern const CharToUCS4Table kMacRomanToUCS4Table;

struct UCS4ToCharEntry {
  std::uint32_t chUCS4Code;
  std::uint8_t chChar;
};
// The inverse of a CharToUCS4Table, sorted by ascending code point.
using UCS4ToCharTable = std::array<UCS4ToCharEntry, 256>;
extern const UCS4ToCharTable kUCS4ToMacRomanTable;

// One UTF-8 sequence: Length (1 .. 6) bytes used, the rest 0.
struct EncodedChar {
  std::uint8_t Length = 0;
  std::uint8_t Bytes[6] = {};
};

inline constexpr std::int32_t kUTF8SizeFactor = 6;
inline constexpr std::int32_t kUTF8Str255MaxByteCount = 255 * kUTF8SizeFactor;  // 1530

// The UTF-8 form of a Str255: esByteCount bytes, then a 0 byte.
struct UTF8Str255 {
  std::int32_t esByteCount = 0;
  char esChars[kUTF8Str255MaxByteCount + 1] = {};
};

// The UTF-8 encoding of a code point (up to six bytes for 31-bit values).
void UCS4ToUTF8(std::uint32_t code, EncodedChar& encoded);
// One byte through the table and UCS4ToUTF8.
void CharToUTF8(const CharToUCS4Table& table, std::uint8_t ch, EncodedChar& encoded);
// The UTF-8 form of the whole text, any 256-entry table.
void StrToUTF8(const CharToUCS4Table& table, const Str255& s, UTF8Str255& result);
void MacRomanStrToUTF8(const Str255& s, UTF8Str255& result);

// A code point to a byte of the table's set: below 128 the byte itself; a code
// point the table holds gives its byte and success; any other gives the
// replacement and failure.
void UCS4ToChar(const UCS4ToCharTable& table, std::uint32_t code, char replacement, char& ch,
                bool& success);
// The ordering test of the look-up: the entry's code point is below *code
// (a std::uint32_t).
bool UCS4ToCharOrderedOnUCS4Code(const UCS4ToCharEntry& entry, const void* code);
void UCS4ToMacRoman(std::uint32_t code, char replacement, char& ch, bool& success);
