/*
 * Checks the conversions between Mac Roman bytes, UCS-4 code points and UTF-8. The first tests pin
 * the forward table by samples and then hold the inverse table against it, so the later round trip
 * through UCS4ToMacRoman rests on both. The encoding tests go from single code points to whole
 * Str255 texts, and the last one covers code points that have no Mac Roman byte.
 */
#include "toolbox/CharSets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds the string from Length, not up to a zero byte, so code 0 compares as one zero byte
// instead of an empty string.
std::string Bytes(const EncodedChar& e) {
  return std::string(reinterpret_cast<const char*>(e.Bytes), e.Length);
}

TEST(CharSets, TableIsTheMacRomanSet) {
  for (int c = 0; c < 128; ++c) EXPECT_EQ(kMacRomanToUCS4Table[c], static_cast<std::uint32_t>(c));
  struct { int byte; std::uint32_t code; } samples[] = {
      {0x80, 0x00C4}, {0x8E, 0x00E9}, {0xA5, 0x2022}, {0xCA, 0x00A0}, {0xD0, 0x2013},
      {0xDB, 0x20AC}, {0xDE, 0xFB01}, {0xDF, 0xFB02}, {0xF0, 0xF8FF}, {0xFF, 0x02C7},
  };
  for (const auto& s : samples) EXPECT_EQ(kMacRomanToUCS4Table[s.byte], s.code) << std::hex << s.byte;
}

TEST(CharSets, InverseTableIsSortedAndInvertsTheForwardTable) {
  // Strictly less also rules out duplicate codes.
  for (std::size_t i = 1; i < kUCS4ToMacRomanTable.size(); ++i)
    EXPECT_LT(kUCS4ToMacRomanTable[i - 1].chUCS4Code, kUCS4ToMacRomanTable[i].chUCS4Code);
  for (const auto& e : kUCS4ToMacRomanTable) EXPECT_EQ(kMacRomanToUCS4Table[e.chChar], e.chUCS4Code);
  const std::uint32_t last5[] = {0x2265, 0x25CA, 0xF8FF, 0xFB01, 0xFB02};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(kUCS4ToMacRomanTable[251 + k].chUCS4Code, last5[k]);
}

TEST(CharSets, All256CodesRoundTrip) {
  for (int c = 0; c < 256; ++c) {
    char ch = 0;
    bool ok = false;
    UCS4ToMacRoman(kMacRomanToUCS4Table[c], '?', ch, ok);
    EXPECT_TRUE(ok) << c;
    // Without the cast, codes from 128 up would compare as negative where char is signed.
    EXPECT_EQ(static_cast<unsigned char>(ch), c);
  }
}

TEST(CharSets, UTF8EncodingLengthsAndBytes) {
  // Codes sit on both sides of each length limit: 0x7F takes one byte, 0x80 two; 0x7FF two, 0x800
  // three.
  struct { std::uint32_t code; std::string bytes; } cases[] = {
      {0x00, std::string(1, '\0')},
      {0x41, "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0xE9, "\xC3\xA9"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0x20AC, "\xE2\x82\xAC"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x1FFFFF, "\xF7\xBF\xBF\xBF"},
      {0x200000, "\xF8\x88\x80\x80\x80"},
      {0x3FFFFFF, "\xFB\xBF\xBF\xBF\xBF"},
      {0x4000000, "\xFC\x84\x80\x80\x80\x80"},
      {0x7FFFFFFF, "\xFD\xBF\xBF\xBF\xBF\xBF"},
  };
  for (const auto& c : cases) {
    EncodedChar e;
    e.Bytes[5] = 0x55;  // leftovers must be cleared
    UCS4ToUTF8(c.code, e);
    EXPECT_EQ(Bytes(e), c.bytes) << std::hex << c.code;
    for (int k = e.Length; k < 6; ++k) EXPECT_EQ(e.Bytes[k], 0) << std::hex << c.code;
  }
}

TEST(CharSets, StringsToUTF8) {
  UTF8Str255 u;
  MacRomanStrToUTF8(Str255(), u);
  EXPECT_EQ(u.esByteCount, 0);
  EXPECT_EQ(u.esChars[0], 0);

  Str255 s;
  ASSERT_EQ(s.SetBytes("Caf\x8E \xDB"), kMBNoError);
  MacRomanStrToUTF8(s, u);
  // Nine bytes: three plain letters, two for 0x8E, a space and three for 0xDB.
  EXPECT_EQ(std::string(u.esChars, u.esByteCount), "Caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(u.esChars[u.esByteCount], 0);

  // The longest text of 3-byte characters fills 765 bytes.
  Str255 full;
  ASSERT_EQ(full.SetBytes(std::string(255, '\xDB')), kMBNoError);
  MacRomanStrToUTF8(full, u);
  EXPECT_EQ(u.esByteCount, 765);

  EncodedChar e;
  CharToUTF8(kMacRomanToUCS4Table, 0x8E, e);
  EXPECT_EQ(Bytes(e), "\xC3\xA9");
}

TEST(CharSets, CodePointToMacRoman) {
  // A code is not its own byte: 0x80 fails although byte 0x80 exists, since that byte stands for
  // 0xC4.
  struct { std::uint32_t code; unsigned char want; bool ok; } cases[] = {
      {0x00E9, 0x8E, true},  {0x0000, 0x00, true},  {0x007F, 0x7F, true},
      {0x20AC, 0xDB, true},  {0xFB02, 0xDF, true},  {0xF8FF, 0xF0, true},
      {0x4E2D, '?', false},  {0x0080, '?', false},  {0xFB03, '?', false},  // above the last entry
      {0x00A1, 0xC1, true},  {0x00A3, 0xA3, true},  {0x00A6, '?', false},
  };
  for (const auto& c : cases) {
    char ch = 'x';
    // Both outputs start at values no case expects, so a call that leaves either unwritten fails.
    bool ok = !c.ok;
    UCS4ToMacRoman(c.code, '?', ch, ok);
    EXPECT_EQ(ok, c.ok) << std::hex << c.code;
    EXPECT_EQ(static_cast<unsigned char>(ch), c.want) << std::hex << c.code;
  }
}

}  // namespace
