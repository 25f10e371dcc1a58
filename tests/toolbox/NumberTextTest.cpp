// Number text: formatting and parsing tables.
#include "toolbox/NumberText.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(NumberTextStrOf, Integers) {
  // A width of -1 marks the rows that go through the overload without a width. Width is a minimum:
  // shorter numbers are padded on the left, while -1234 at width 2 keeps all its digits.
  struct Case { int32_t value; int32_t width; const char* text; } cases[] = {
      {7, -1, "7"},
      {-1234, -1, "-1234"},
      {0, -1, "0"},
      {INT32_MIN, -1, "-2147483648"},
      {7, 3, "  7"},
      {-1234, 2, "-1234"},
      {-5, 4, "  -5"},
      {12, 0, "12"},
  };
  for (const auto& c : cases) {
    std::string got = c.width < 0 ? StrOf(c.value) : StrOf(c.value, c.width);
    EXPECT_EQ(got, c.text) << c.value << " width " << c.width;
  }
}

TEST(NumberTextStrOf, ScientificWithoutWidth) {
  // Seventeen significant digits are printed, so the binary rounding of 0.1 and 1e300 shows in the
  // last digit. Positive numbers keep a blank where the minus would stand.
  struct Case { double value; const char* text; } cases[] = {
      {1.5, " 1.5000000000000000E+000"},
      {-1.5, "-1.5000000000000000E+000"},
      {0.0, " 0.0000000000000000E+000"},
      {1e300, " 1.0000000000000001E+300"},
      {-2.5e-300, "-2.5000000000000000E-300"},
      {123456.0, " 1.2345600000000000E+005"},
      {0.1, " 1.0000000000000001E-001"},
      {5e-324, " 4.9406564584124654E-324"},
      {kNaN, "                     Nan"},
      {kInf, "                    +Inf"},
      {-kInf, "                    -Inf"},
  };
  for (const auto& c : cases) {
    std::string got = StrOf(c.value);
    EXPECT_EQ(got, c.text) << c.value;
    // Sign, digit, point, 16 decimals, E, exponent sign and three exponent digits make 24; Nan and
    // the infinities are padded to the same length.
    EXPECT_EQ(got.size(), 24u);
  }
}

TEST(NumberTextStrOf, ScientificWithWidth) {
  // Sign, digit, point and exponent take 8 characters, so the decimals are the width minus 8, with
  // at least 1 and at most 16: width 12 gives 4, width 15 gives 7.
  struct Case { double value; int32_t width; const char* text; } cases[] = {
      {1e9, 12, " 1.0000E+009"},
      {-1e9, 12, "-1.0000E+009"},
      {1e9, 15, " 1.0000000E+009"},
      {3.14159, 9, " 3.1E+000"},
      // Below 9 characters the form keeps two significant digits and is never cut.
      {3.14159, 4, " 3.1E+000"},
      // Rounding that carries into the exponent.
      {9.96, 9, " 1.0E+001"},
      {-0.00099999, 10, "-1.00E-003"},
      // Past 24 characters the 17-digit form is right-aligned.
      {1.5, 26, "   1.5000000000000000E+000"},
      {kNaN, 6, "   Nan"},
      {-kInf, 12, "        -Inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(StrOf(c.value, c.width), c.text) << c.value << " : " << c.width;
}

TEST(NumberTextStrOf, Fixed) {
  // The value is rounded to the decimals asked for, then padded on the left. A width that is too
  // small cuts nothing: 1234.5678 with width 3 and no decimals gives "1235".
  struct Case { double value; int32_t width; int32_t decimals; const char* text; } cases[] = {
      {2.5, 1, 3, "2.500"},
      {-0.25, 8, 2, "   -0.25"},
      {3.14159265358979, 1, 10, "3.1415926536"},
      {1234.5678, 3, 0, "1235"},
      {0.0, 6, 1, "   0.0"},
      {-1.0, 1, 0, "-1"},
      {1e20, 1, 0, "100000000000000000000"},
      {kNaN, 5, 2, "  Nan"},
      {kInf, 1, 2, "+Inf"},
      {-kInf, 6, 2, "  -Inf"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StrOf(c.value, c.width, c.decimals), c.text) << c.value << " : " << c.width << " : " << c.decimals;
}

TEST(NumberTextStrOf, FixedDecimalsAreCappedAndLongTextsAreKept) {
  // Decimals are capped at 216.
  std::string capped = StrOf(1.0, 1, 1000);
  // "1." plus 216 decimals.
  EXPECT_EQ(capped.size(), 2u + 216u);
  EXPECT_EQ(capped.substr(0, 3), "1.0");
  // 1e300 with 10 decimals is longer than 255 bytes and comes back whole.
  std::string huge = StrOf(1e300, 1, 10);
  // 1e300 has 301 digits before the point, followed by the point and 10 decimals.
  EXPECT_EQ(huge.size(), 301u + 1u + 10u);
  EXPECT_EQ(huge.substr(0, 1), "1");
  EXPECT_EQ(huge.substr(huge.size() - 11), ".0000000000");
  // Where a 255-byte text is required the long form is refused, not cut short
  // into a wrong number, and the text keeps what it held.
  Str255 text("kept");
  EXPECT_EQ(text.SetBytes(huge), kMBStrTooLong);
  EXPECT_EQ(text, Str255("kept"));
  OSErr err = noErr;
  // MakeStr255 has no earlier text to keep, so it returns an empty one and reports the refusal
  // through err.
  EXPECT_TRUE(MakeStr255(huge, err).Empty());
  EXPECT_EQ(err, kMBStrTooLong);
  // The longest fixed form: a minus, the 309 digits of the largest double, the point and the
  // capped 216 decimals.
  std::string hugeNeg = StrOf(-1.7976931348623157e308, 1, 216);
  EXPECT_EQ(hugeNeg.size(), 1u + 309u + 1u + 216u);
}

// Selects a locale whose decimal point is a comma: an installed one, or else
// German compiled from the system's locale sources into a private folder that
// LOCPATH points at (no root rights needed, nothing installed system-wide).
bool SelectDecimalCommaLocale(std::string& privateFolder) {
  // A successful setlocale is not enough; the decimal point actually in force is checked as well.
  auto hasComma = [] { return std::string(std::localeconv()->decimal_point) == ","; };
  if ((std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) &&
      hasComma())
    return true;
  if (access("/usr/share/i18n/locales/de_DE", R_OK) != 0) return false;
  // mkdtemp replaces the X characters in place, so this must be a writable array and not a pointer
  // to a literal.
  char folder[] = "/tmp/orlanvis-locale-XXXXXX";
  if (!mkdtemp(folder)) return false;
  // Handed to the caller before the build starts, so the folder can be removed even if a later
  // step fails.
  privateFolder = folder;
  const std::string command =
      "localedef -i de_DE -f UTF-8 " + privateFolder + "/de_DE.UTF-8 >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return false;
  // LOCPATH has to be set before setlocale, which reads it when it looks for the locale.
  setenv("LOCPATH", folder, 1);
  return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr && hasComma();
}

TEST(NumberTextStrOf, IgnoresTheLocale) {
  // A null locale only queries the current setting. The text is copied because later setlocale
  // calls may overwrite the string returned.
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  std::string privateFolder;
  const bool selected = SelectDecimalCommaLocale(privateFolder);
  if (!selected) {
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!privateFolder.empty()) std::filesystem::remove_all(privateFolder);
    GTEST_SKIP() << "no locale with a decimal comma can be installed or built";
  }
  EXPECT_EQ(StrOf(2.5, 1, 3), "2.500");
  EXPECT_EQ(StrOf(1.5), " 1.5000000000000000E+000");
  double v = 0;
  bool err = true;
  GetDouble("1.25", v, err);
  EXPECT_FALSE(err);
  EXPECT_EQ(v, 1.25);
  // The saved locale comes back before the private folder is removed, so later tests neither
  // format with a comma nor depend on deleted files.
  std::setlocale(LC_NUMERIC, saved.c_str());
  if (!privateFolder.empty()) {
    unsetenv("LOCPATH");
    std::filesystem::remove_all(privateFolder);
  }
}

TEST(NumberTextRealToString, Table) {
  // The rows fix the borders between the forms. From 5e-8 up to below 5e8 the number is fixed with
  // trailing zeros removed, and outside that it is scientific; magnitudes below 1e-200 become "0".
  // 499999999.123456 keeps only two decimals because its text would otherwise pass 12 characters.
  struct Case { double value; const char* text; } cases[] = {
      {3.14159265358979, "3.1415926536"},
      {0.5, "0.5"},
      {-2.0, "-2"},
      {0.0, "0"},
      {1e-201, "0"},
      {-1e-201, "0"},
      {123456.7891, "123456.7891"},
      {499999999.123456, "499999999.12"},
      {100.0, "100"},
      {-0.125, "-0.125"},
      {5e-8, "0.00000005"},
      {1e9, " 1.0000E+009"},
      {-1e9, "-1.0000E+009"},
      {5e8, " 5.0000E+008"},
      {1e-10, " 1.0000E-010"},
      {-4.9e-8, "-4.9000E-008"},
      {1e-200, " 1.0000E-200"},
      {kNaN, "Nan"},
      {kInf, "        +Inf"},
      {-kInf, "        -Inf"},
  };
  for (const auto& c : cases) {
    std::string got = RealToString(c.value);
    EXPECT_EQ(got, c.text) << c.value;
    EXPECT_LE(got.size(), 12u) << c.value;
    std::string viaProc = "old";
    // The second overload must replace the old text and give the same result as the function form.
    RealToString(c.value, viaProc);
    EXPECT_EQ(viaProc, got);
  }
}

TEST(NumberTextGetDouble, AcceptedTexts) {
  // The exponent limit applies to the number's first nonzero digit, not to the exponent as
  // written: 0.5e307 is 5e306 and passes, and 0.001e-305 is 1e-308, the lowest exponent in the
  // table. Leading zeros do not count, so 00001e306 passes too.
  struct Case { const char* text; double value; } cases[] = {
      {"1.5", 1.5},
      {"   -2", -2.0},
      {"+3", 3.0},
      {"9e306", 9e306},
      {".5", 0.5},
      {"5.", 5.0},
      {"-.25e+2", -25.0},
      {"1E-5", 1e-5},
      {"1e-308", 1e-308},
      {"0.001e-305", 1e-308},
      {"00001e306", 1e306},
      {"0.5e307", 0.5e307},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"0", 0.0},
      {"-0", -0.0},
  };
  for (const auto& c : cases) {
    // Both results start out wrong, so the checks only pass if the call writes the value and
    // clears the error.
    double v = -777.0;
    bool err = true;
    GetDouble(c.text, v, err);
    EXPECT_FALSE(err) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

TEST(NumberTextGetDouble, RefusedTextsLeaveTheValue) {
  // Leading blanks are allowed, but a leading tab, blanks after the number and exponents of four
  // digits are not. 12e306 is refused because it equals 1.2e307, beyond the highest exponent
  // accepted.
  const char* cases[] = {
      "",        "   ",      "1e",     "e5",      "1,5",    "1.5 ",    "-",     "+",     ".",
      "-.",      "1e307",    "12e306", "1e-309",  "1e1000", "1e0001",  "1e+",   "--1",   "1.2.3",
      "0x10",    "inf",      "nan",    "1e5x",    " 1 2",   "\t1",     "1e308", "0.5e308",
      "1.8e308",
      // 400 digits: passes the exponent check but does not fit a double.
      "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
  };
  for (const char* text : cases) {
    // The value must still be 42 afterwards, so a caller can keep its default when the text is
    // refused.
    double v = 42.0;
    bool err = false;
    GetDouble(text, v, err);
    EXPECT_TRUE(err) << '"' << text << '"';
    EXPECT_EQ(v, 42.0) << '"' << text << '"';
  }
}

TEST(NumberTextGetDouble, ReadsProgramTexts) {
  Str255 text;
  text.SetBytes("  -12.5e-1");
  double v = 0;
  bool err = true;
  GetDouble(text, v, err);
  EXPECT_FALSE(err);
  EXPECT_EQ(v, -1.25);
  // The trailing blank makes this text invalid, so the -1.25 from the first call must survive.
  text.SetBytes("12.5 ");
  GetDouble(text, v, err);
  EXPECT_TRUE(err);
  EXPECT_EQ(v, -1.25);
}

TEST(NumberTextGetDouble, RoundTripsTheScientificForm) {
  // Seventeen digits are enough to identify a double exactly, so the comparison needs no
  // tolerance. The values stay within the exponents GetDouble accepts, and the leading blank StrOf
  // writes for positive numbers is skipped on reading.
  const double values[] = {1.5, -2.5e-300, 0.1, 1.7976931348623157e306, 6.02214076e23, -1e-307};
  for (double x : values) {
    double v = 0;
    bool err = true;
    GetDouble(StrOf(x), v, err);
    EXPECT_FALSE(err) << StrOf(x);
    EXPECT_EQ(v, x) << StrOf(x);
  }
}

}  // namespace
