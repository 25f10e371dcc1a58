// Number text: numbers become text for labels, messages, titles and files
// through the StrOf family, and text typed by the user becomes a number through
// GetDouble, which checks the whole text before converting it. RealToString
// makes the short (at most 12 characters) form that the number inputs show.
//
// The decimal separator is always the full stop, whatever the locale.
// StrOf returns a std::string because the fixed form of a huge number with many
// decimals can exceed 255 bytes; code that needs a 255-byte text converts it
// explicitly and handles a text that is too long.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolbox/Str255.h"

// Integer in decimal, "-" for negatives, no padding.
std::string StrOf(int32_t value);
// Integer right-aligned with spaces in at least Width characters (never cut).
std::string StrOf(int32_t value, int32_t width);
// Scientific form: sign place (space or "-"), one digit, ".", 16 more digits,
// "E", exponent sign and three exponent digits: 24 characters.
std::string StrOf(double value);
// Scientific form with Width - 7 significant digits (2 to 17); Width characters
// long when 9 <= Width <= 24, right-aligned in wider fields.
std::string StrOf(double value, int32_t width);
// Fixed form: rounded to Decimals digits after the point (at most 216), "-" for
// negatives and no sign place otherwise, right-aligned in Width characters and
// never cut.
std::string StrOf(double value, int32_t width, int32_t decimals);

// The short display form of the number inputs: at most 12 characters.
void RealToString(double x, std::string& text);
std::string RealToString(double x);

// Checks Text as a decimal number and converts it. Value is written only when
// Error comes back false.
void GetDouble(std::string_view text, double& value, bool& error);
inline void GetDouble(const Str255& text, double& value, bool& error) { GetDouble(text.View(), value, error); }
template <std::size_t N>
void GetDouble(const char (&text)[N], double& value, bool& error) {
  GetDouble(std::string_view(text), value, error);
}
