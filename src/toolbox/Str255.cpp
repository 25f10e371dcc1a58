// Str255: bounded Mac Roman text and its UTF-8 conversions.
#include "toolbox/Str255.h"

#include <cstdio>
#include <cstdlib>

#include "toolbox/CharSets.h"

OSErr Str255::SetBytes(std::string_view bytes) {
  // The source must not overlap this text's own buffer, since memcpy, unlike the memmove in
  // Append, does not allow overlap.
  if (bytes.size() > kMaxLength) return kMBStrTooLong;
  std::memcpy(Bytes_, bytes.data(), bytes.size());
  Length_ = static_cast<std::uint8_t>(bytes.size());
  return kMBNoError;
}

OSErr Str255::Append(std::string_view bytes) {
  // Length_ never exceeds 255, so the subtraction cannot wrap. With Length_ at 250, five more
  // bytes fit and six are refused.
  if (bytes.size() > kMaxLength - Length_) return kMBStrTooLong;
  // memmove: bytes may be a view of this text itself.
  std::memmove(Bytes_ + Length_, bytes.data(), bytes.size());
  Length_ = static_cast<std::uint8_t>(Length_ + bytes.size());
  return kMBNoError;
}

OSErr Str255::AppendChar(char c) {
  if (Length_ >= kMaxLength) return kMBStrTooLong;
  Bytes_[Length_++] = c;
  return kMBNoError;
}

namespace {
[[noreturn]] void Str255IndexOutOfRange(std::size_t i) {
  std::fprintf(stderr, "Str255 index %zu outside 1..255\n", i);
  std::abort();
}
}  // namespace

// Indices 1..255 address the byte buffer; reading past Length is allowed (as
// with a Pascal string), writing past 255 never.
char& Str255::operator[](std::size_t i) {
  // Index 0 is refused rather than giving the length byte, as it would in a Pascal string.
  if (i < 1 || i > kMaxLength) Str255IndexOutOfRange(i);
  return Bytes_[i - 1];
}

char Str255::operator[](std::size_t i) const {
  if (i < 1 || i > kMaxLength) Str255IndexOutOfRange(i);
  return Bytes_[i - 1];
}

std::string Str255::ToUTF8() const {
  UTF8Str255 u;
  MacRomanStrToUTF8(*this, u);
  // The byte count sets the length, so a 0 byte inside the text does not end it.
  return std::string(u.esChars, static_cast<std::size_t>(u.esByteCount));
}

namespace {
// Decodes one UTF-8 sequence at s[pos]; false for a malformed, overlong or
// surrogate sequence.
bool DecodeUTF8(std::string_view s, std::size_t& pos, std::uint32_t& code) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  int extra;
  std::uint32_t minimum;
  if (b0 < 0x80) {
    code = b0;
    ++pos;
    return true;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1; code = b0 & 0x1F; minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2; code = b0 & 0x0F; minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    // minimum is the smallest code that needs this many bytes. C0 80 decodes to 0, which is below
    // 0x80, so it is refused as overlong.
    extra = 3; code = b0 & 0x07; minimum = 0x10000;
  } else {
    return false;
  }
  if (pos + static_cast<std::size_t>(extra) >= s.size()) return false;  // truncated sequence
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[pos + k]);
    if ((b & 0xC0) != 0x80) return false;
    // Each following byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    code = (code << 6) | (b & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  // pos moves on success alone, past the lead byte and its followers.
  pos += static_cast<std::size_t>(extra) + 1;
  return true;
}
}  // namespace

OSErr Str255::FromUTF8(std::string_view utf8, Str255& result) {
  // The text is built in a local, so an early return leaves result as it was.
  Str255 out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    std::uint32_t code = 0;
    if (!DecodeUTF8(utf8, pos, code)) return kMBStrEncodingError;
    char ch = 0;
    bool ok = false;
    UCS4ToMacRoman(code, '?', ch, ok);
    if (!ok) return kMBNotMacRomanStr;
    // The limit counts Mac Roman bytes: 255 two-byte UTF-8 characters still fit.
    if (out.AppendChar(ch) != kMBNoError) return kMBStrTooLong;
  }
  result = out;
  return kMBNoError;
}

Str255 MakeStr255(std::string_view bytes, OSErr& err) {
  Str255 s;
  err = s.SetBytes(bytes);
  return s;
}
