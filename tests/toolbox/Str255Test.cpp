/*
 * Checks a string type that holds at most 255 bytes: access by index, appending up to the limit,
 * and conversion between UTF-8 and Mac Roman. Operations that can fail report an OSErr, and the
 * tests pair each code with the text left behind, since a refused change must keep the old
 * contents. The checked build adds a test that bad indices stop the program.
 */
#include "toolbox/Str255.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Str255, LiteralsAndBytes) {
  Str255 s("Ellipse");
  EXPECT_EQ(s.Length(), 7u);
  EXPECT_EQ(s.View(), "Ellipse");
  // Indices run from 1, so the last character of a 7-byte text is s[7].
  EXPECT_EQ(s[1], 'E');
  EXPECT_EQ(s[7], 'e');
  s[1] = 'e';
  EXPECT_EQ(s.ToStdString(), "ellipse");
  EXPECT_TRUE(Str255().Empty());
  EXPECT_EQ(Str255("abc"), Str255("abc"));
  EXPECT_NE(Str255("abc"), Str255("abd"));
}

TEST(Str255, LongInputIsRefusedNeverWrittenPastTheEnd) {
  // An append is taken whole or not at all: 200+55 just fits, while 200+56 is refused and the
  // length stays 200 instead of being filled up to 255.
  struct { std::size_t existing, added; OSErr want; std::size_t length; } cases[] = {
      {0, 255, kMBNoError, 255}, {0, 256, kMBStrTooLong, 0},   {200, 55, kMBNoError, 255},
      {200, 56, kMBStrTooLong, 200}, {255, 0, kMBNoError, 255}, {255, 1, kMBStrTooLong, 255},
      {0, 1000, kMBStrTooLong, 0},
  };
  for (const auto& c : cases) {
    Str255 s;
    ASSERT_EQ(s.SetBytes(std::string(c.existing, 'a')), kMBNoError);
    EXPECT_EQ(s.Append(std::string(c.added, 'b')), c.want) << c.existing << "+" << c.added;
    EXPECT_EQ(s.Length(), c.length) << c.existing << "+" << c.added;
    EXPECT_EQ(s.View().substr(0, c.existing), std::string(c.existing, 'a'));
  }
  Str255 s("keep");
  EXPECT_EQ(s.SetBytes(std::string(256, 'x')), kMBStrTooLong);
  EXPECT_EQ(s.View(), "keep");

  Str255 full;
  ASSERT_EQ(full.SetBytes(std::string(255, 'z')), kMBNoError);
  EXPECT_EQ(full.AppendChar('!'), kMBStrTooLong);
  EXPECT_EQ(full.Length(), 255u);

  OSErr err = noErr;
  // Too long an input gives an empty string, not the first 255 bytes, so callers must look at err
  // to tell it from empty input.
  Str255 made = MakeStr255(std::string(300, 'q'), err);
  EXPECT_EQ(err, kMBStrTooLong);
  EXPECT_TRUE(made.Empty());
}

TEST(Str255, AppendingItselfDoublesTheText) {
  Str255 s("ab");
  // Source and destination are the same bytes, so the amount to copy must be the length before the
  // append, 2.
  EXPECT_EQ(s.Append(s), kMBNoError);
  EXPECT_EQ(s.View(), "abab");
}

TEST(Str255, UTF8ConversionsAtTheBoundary) {
  // Two kinds of failure are kept apart: well-formed UTF-8 whose character Mac Roman lacks, and
  // bytes that are not valid UTF-8 at all.
  struct { std::string utf8; OSErr err; std::string macRoman; } cases[] = {
      {"plain", kMBNoError, "plain"},
      {"", kMBNoError, ""},
      {"Caf\xC3\xA9 \xE2\x82\xAC", kMBNoError, "Caf\x8E \xDB"},
      {"\xEF\xAC\x81", kMBNoError, "\xDE"},          // fi ligature
      {"\xE4\xB8\xAD", kMBNotMacRomanStr, ""},       // CJK
      {"\xF0\x9F\x98\x80", kMBNotMacRomanStr, ""},   // emoji
      {"\xC3", kMBStrEncodingError, ""},             // truncated
      {"\xC3\x28", kMBStrEncodingError, ""},         // bad continuation
      {"\xC0\xAF", kMBStrEncodingError, ""},         // overlong
      {"\xED\xA0\x80", kMBStrEncodingError, ""},     // surrogate
      {"\xFF", kMBStrEncodingError, ""},
      {"\x80", kMBStrEncodingError, ""},             // lone continuation byte
      {std::string(255, 'a'), kMBNoError, std::string(255, 'a')},
      {std::string(256, 'a'), kMBStrTooLong, ""},
  };
  for (const auto& c : cases) {
    // The preset text reveals any partial write by a failed conversion.
    Str255 out("unchanged");
    EXPECT_EQ(Str255::FromUTF8(c.utf8, out), c.err) << c.utf8;
    if (c.err == kMBNoError) {
      EXPECT_EQ(out.ToStdString(), c.macRoman);
      EXPECT_EQ(out.ToUTF8(), c.utf8);
    } else {
      EXPECT_EQ(out.View(), "unchanged") << "failure leaves the result";
    }
  }
  // 255 two-byte characters fit; one more does not.
  std::string e255;
  // The limit counts converted bytes: 510 bytes of UTF-8 become 255 in Mac Roman and still fit.
  for (int i = 0; i < 255; ++i) e255 += "\xC3\xA9";
  Str255 out;
  EXPECT_EQ(Str255::FromUTF8(e255, out), kMBNoError);
  EXPECT_EQ(out.Length(), 255u);
  EXPECT_EQ(Str255::FromUTF8(e255 + "\xC3\xA9", out), kMBStrTooLong);
}

TEST(Str255, AllMacRomanBytesSurviveUTF8AndBack) {
  Str255 s;
  // Values 1 to 255 fill the string exactly, so one pass covers each non-zero byte. The counter is
  // an int because an 8-bit one could not reach 256 and end the loop.
  for (int c = 1; c < 256; ++c) ASSERT_EQ(s.AppendChar(static_cast<char>(c)), kMBNoError);
  Str255 back;
  ASSERT_EQ(Str255::FromUTF8(s.ToUTF8(), back), kMBNoError);
  EXPECT_EQ(back, s);
}

#ifdef ORLANVIS_CHECKED
// Index 0 and index 256 lie just outside the two ends of the valid range.
TEST(Str255Death, IndexOutsideTheBufferStops) {
  Str255 s("x");
  EXPECT_DEATH(s[0] = 'a', "Str255 index 0 outside 1..255");
  EXPECT_DEATH(s[256] = 'a', "Str255 index 256 outside 1..255");
}
#endif

}  // namespace
