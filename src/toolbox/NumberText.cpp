// Number text: the StrOf family, RealToString and GetDouble.
//
// Digits come from std::to_chars, which rounds correctly and ignores the
// locale; the layout around them (sign place, three-digit exponent, field
// widths) is built here.
#include "toolbox/NumberText.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <locale.h>
#include <cmath>
#include <cstdlib>
#include <stdlib.h>
#include <system_error>

namespace {

constexpr int kMaxSignificant = 17;
constexpr int kMinSignificant = 2;
constexpr int kMaxDecimals = 216;
constexpr int kDefaultRealWidth = 24;

std::string PadLeft(std::string text, int32_t width) {
  if (width <= 0 || static_cast<int64_t>(text.size()) >= width) return text;
  std::string padded(static_cast<size_t>(width) - text.size(), ' ');
  padded += text;
  return padded;
}

// "Nan", "+Inf" or "-Inf" for values that have no digits; empty otherwise.
std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "Nan";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "+Inf";
  return {};
}

// Scientific form with the given number of significant digits (2 to 17):
// sign place, d.ddd, "E", exponent sign, three exponent digits.
std::string ScientificText(double value, int significant) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                           significant - 1);
  std::string digits(buf, res.ptr);  // "d.ddde+XX" or "de+XX"
  size_t ePos = digits.find('e');
  std::string mantissa = digits.substr(0, ePos);
  if (mantissa.find('.') == std::string::npos) mantissa += ".";  // never with significant >= 2
  int exponent = std::atoi(digits.c_str() + ePos + 1);
  std::string text;
  text += std::signbit(value) && value != 0.0 ? '-' : ' ';
  text += mantissa;
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  int e = std::abs(exponent);
  text += static_cast<char>('0' + e / 100);
  text += static_cast<char>('0' + e / 10 % 10);
  text += static_cast<char>('0' + e % 10);
  return text;
}

std::string FixedText(double value, int decimals) {
  // 309 integer digits + point + 216 decimals fit comfortably.
  char buf[600];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, decimals);
  std::string text(buf, res.ptr);
  return value < 0.0 ? "-" + text : text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string StrOf(int32_t value) { return std::to_string(value); }

std::string StrOf(int32_t value, int32_t width) { return PadLeft(std::to_string(value), width); }

std::string StrOf(double value) { return StrOf(value, kDefaultRealWidth); }

std::string StrOf(double value, int32_t width) {
  std::string special = NonFiniteText(value);
  if (!special.empty()) return PadLeft(special, width);
  int significant = std::clamp<int64_t>(static_cast<int64_t>(width) - 7, kMinSignificant, kMaxSignificant);
  return PadLeft(ScientificText(value, significant), width);
}

std::string StrOf(double value, int32_t width, int32_t decimals) {
  std::string special = NonFiniteText(value);
  if (!special.empty()) return PadLeft(special, width);
  int d = std::clamp<int32_t>(decimals, 0, kMaxDecimals);
  return PadLeft(FixedText(value, d), width);
}

void RealToString(double x, std::string& text) {
  double a = std::fabs(x);
  if (a < 1e-200) {
    text.assign(1, '0');
    return;
  }
  if ((a >= 5e-8 && a < 5e8) || std::isnan(x)) {
    text = StrOf(x, 1, 10);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text.size() > 12) text.resize(12);
    return;
  }
  int32_t width = 15;
  for (;;) {
    text = StrOf(x, width);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.size() <= 12 || width == 12) break;
    --width;
  }
}

std::string RealToString(double x) {
  std::string text;
  RealToString(x, text);
  return text;
}

void GetDouble(std::string_view text, double& value, bool& error) {
  error = false;
  const size_t len = text.size();
  size_t i = 0;
  while (i < len && text[i] == ' ') ++i;
  const size_t numberStart = i;
  if (i < len && (text[i] == '-' || text[i] == '+')) ++i;

  const size_t intStart = i;
  while (i < len && IsDigit(text[i])) ++i;
  const size_t intEnd = i;

  bool hasFraction = false;
  size_t fracStart = i, fracEnd = i;
  if (i < len && text[i] == '.') {
    hasFraction = true;
    ++i;
    fracStart = i;
    while (i < len && IsDigit(text[i])) ++i;
    fracEnd = i;
  }

  bool hasExponent = false;
  char expSign = '+';
  size_t expStart = i, expEnd = i;
  if (i < len && (text[i] == 'e' || text[i] == 'E')) {
    hasExponent = true;
    ++i;
    if (i < len && (text[i] == '-' || text[i] == '+')) expSign = text[i++];
    expStart = i;
    while (i < len && IsDigit(text[i])) ++i;
    expEnd = i;
  }

  if (intEnd == intStart && fracEnd == fracStart) {
    error = true;
    return;
  }

  if (hasExponent) {
    const size_t expDigits = expEnd - expStart;
    if (expDigits == 0 || expDigits >= 4) {
      error = true;
      return;
    }
    int e = 0;
    for (size_t k = expStart; k < expEnd; ++k) e = e * 10 + (text[k] - '0');
    // n: the decimal magnitude of the mantissa, so that mantissa * 10^E stays
    // below 10^308.
    size_t firstSignificant = intStart;
    while (firstSignificant < intEnd && text[firstSignificant] == '0') ++firstSignificant;
    int n = static_cast<int>(intEnd - firstSignificant);
    if (n == 0 && hasFraction) {
      size_t k = fracStart;
      while (k < fracEnd && text[k] == '0') ++k;
      n = -static_cast<int>(k - fracStart);
    }
    if (expSign == '-') n = -n;
    if (e >= 308 - n) {
      error = true;
      return;
    }
  }

  if (i < len) {
    error = true;
    return;
  }

  // The checked text is read in the C locale, so the full stop is always the
  // decimal separator.
  static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  std::string number(text.substr(numberStart));
  char* end = nullptr;
  double result = strtod_l(number.c_str(), &end, cLocale);
  // A text of hundreds of digits without an exponent passes the checks above
  // but does not fit a double: refuse it rather than return an infinity.
  if (end != number.c_str() + number.size() || !std::isfinite(result)) {
    error = true;
    return;
  }
  value = result;
}
