// Str255: the program's text type. Every program text is at most 255 bytes in
// the Mac Roman character set. The bytes are kept as they are; conversion to
// and from UTF-8 happens only where a text crosses to GTK+ (FromUTF8/ToUTF8).
//
// Nothing is ever written past the 255 bytes: every operation that would make
// a text longer refuses with kMBStrTooLong and leaves the text unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "toolbox/ErrorCodes.h"

class Str255 {
 public:
  static constexpr std::size_t kMaxLength = 255;

  constexpr Str255() = default;

  // From a literal or char array, taken as Mac Roman bytes up to the first 0.
  // The array size is checked at compile time, so a literal cannot overflow.
  template <std::size_t N>
  Str255(const char (&s)[N]) {  // NOLINT: implicit on purpose, texts are literals
    static_assert(N <= kMaxLength + 1, "a Str255 holds at most 255 bytes");
    std::size_t n = 0;
    while (n < N && s[n] != 0) ++n;
    std::memcpy(Bytes_, s, n);
    Length_ = static_cast<std::uint8_t>(n);
  }

  // Replaces the text by these Mac Roman bytes; more than 255 gives
  // kMBStrTooLong and leaves the text unchanged.
  OSErr SetBytes(std::string_view bytes);
  // Appends bytes (or another text); on overflow kMBStrTooLong, text unchanged.
  OSErr Append(std::string_view bytes);
  OSErr Append(const Str255& other) { return Append(other.View()); }
  // Appends one byte; on overflow kMBStrTooLong, text unchanged.
  OSErr AppendChar(char c);

  // Mac Roman -> UTF-8 (always succeeds: every byte has a code point).
  std::string ToUTF8() const;
  // UTF-8 -> Mac Roman. kMBStrEncodingError for malformed UTF-8,
  // kMBNotMacRomanStr for a character outside Mac Roman, kMBStrTooLong for
  // more than 255 resulting bytes. On failure the result is left unchanged.
  static OSErr FromUTF8(std::string_view utf8, Str255& result);

  std::size_t Length() const { return Length_; }
  bool Empty() const { return Length_ == 0; }
  void Clear() { Length_ = 0; }
  // Removes bytes from the end so that at most n remain.
  void Truncate(std::size_t n) {
    if (n < Length_) Length_ = static_cast<std::uint8_t>(n);
  }

  // 1-based byte access, as the program's text code counts characters.
  char& operator[](std::size_t i);
  char operator[](std::size_t i) const;

  std::string_view View() const { return std::string_view(Bytes_, Length_); }
  std::string ToStdString() const { return std::string(Bytes_, Length_); }
  const char* Data() const { return Bytes_; }

  friend bool operator==(const Str255& a, const Str255& b) { return a.View() == b.View(); }
  friend bool operator!=(const Str255& a, const Str255& b) { return !(a == b); }
  friend bool operator<(const Str255& a, const Str255& b) { return a.View() < b.View(); }

 private:
  std::uint8_t Length_ = 0;
  char Bytes_[kMaxLength] = {};
};

// A Str255 from bytes known to fit (program constants built at run time);
// longer input is refused: the result is then empty and err is kMBStrTooLong.
Str255 MakeStr255(std::string_view bytes, OSErr& err);
