// Settings files: writer and reader share one walk over the line table, so
// the order of the lines is written down once.
#include "files/SettingsFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <type_traits>

#include "dialogs/UserColoration.h"
#include "dialogs/UserIterationMap.h"
#include "formula/FormulaJudge.h"
#include "formula/ExpBindings.h"
#include "formula/ExpTree.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Quaternions.h"
#include "math/ValueRanges.h"
#include "minimalsurfaces/MinimalSurfaceMenu.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "render/Camera.h"
#include "render/LightSources.h"
#include "render/Projection.h"
#include "shell/CategoryObjects.h"
#include "shell/DataFileText.h"
#include "shell/GraphicsWindow.h"
#include "shell/StandardDefaults.h"
#include "surfaces/SurfaceMenus.h"
#include "toolbox/Windows.h"

namespace {

int gDamagedLine = 0;

// ---- Number texts -------------------------------------------------------

std::string NonFiniteText(double v) {
  if (std::isnan(v)) return "Nan";
  return v > 0 ? "+Inf" : "-Inf";
}

// d.dddddddddddddddd and the decimal exponent of a finite value.
void SeventeenDigits(double v, std::string& mantissa, int& exponent) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 16);
  std::string s(buf, r.ptr);
  const auto e = s.find('e');
  mantissa = s.substr(0, e);
  exponent = std::atoi(s.c_str() + e + 1);
}

}  // namespace

std::string SettingsExpText(double v) {
  if (!std::isfinite(v)) {
    std::string t = NonFiniteText(v);
    return std::string(24 - t.size(), ' ') + t;
  }
  std::string mantissa;
  int exponent = 0;
  SeventeenDigits(v, mantissa, exponent);
  char exp[16];
  std::snprintf(exp, sizeof exp, "%c%03d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  return std::string(1, std::signbit(v) ? '-' : ' ') + mantissa + "E" + exp;
}

std::string SettingsFixedText(double v) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  std::string text;
  if (std::fabs(v) < 1e17) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 10);
    text.assign(buf, r.ptr);
  } else {
    // Integer digits beyond the 17th significant one are written as 0.
    std::string mantissa;
    int exponent = 0;
    SeventeenDigits(v, mantissa, exponent);
    std::string digits = mantissa.substr(0, 1) + mantissa.substr(2);
    digits.append(static_cast<std::size_t>(exponent - 16), '0');
    text = (v < 0 ? "-" : "") + digits + ".0000000000";
  }
  if (text.size() > 255) return SettingsExpText(v);
  return text;
}

namespace {

// The line without the blanks before and after its text.
std::string_view WithoutBlanks(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// For a number text (no sign) whose value lies beyond the doubles: true when
// it is too large (an overflow), false when too small (an underflow). The
// decimal exponent of its first digit other than 0, plus the written
// exponent, is at least 0 exactly for a value of at least 1.
bool IsAnOverflow(std::string_view s) {
  std::size_t i = 0;
  std::int64_t lead = 0;  // the decimal exponent of the first digit other than 0
  bool found = false;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    if (found)
      ++lead;
    else
      found = s[i] != '0';
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
      if (!found) {
        --lead;
        found = s[i] != '0';
      }
  }
  std::int64_t exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // Far beyond any double's exponent: the count stops growing there.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
      exponent = std::min<std::int64_t>(exponent * 10 + (s[i] - '0'), 1000000000);
    if (negative) exponent = -exponent;
  }
  return lead + exponent >= 0;
}

}  // namespace

bool ParseSettingsReal(std::string_view line, double& value) {
  std::string_view s = WithoutBlanks(line);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) return false;
  }
  if (s == "Inf" || s == "inf" || s == "INF") {
    value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return true;
  }
  if (s == "Nan" || s == "nan" || s == "NaN" || s == "NAN") {
    value = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (s.empty() || !((s[0] >= '0' && s[0] <= '9') || s[0] == '.')) return false;
  double v = 0.0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Beyond the doubles, with or without an exponent: an overflow is an
    // infinity, an underflow a zero.
    v = IsAnOverflow(s.substr(0, static_cast<std::size_t>(r.ptr - s.data())))
            ? std::numeric_limits<double>::infinity()
            : 0.0;
  } else if (r.ec != std::errc()) {
    return false;
  }
  // The number is the whole line: "12abc" or "1.5 2" is no number.
  if (r.ptr != s.data() + s.size()) return false;
  value = negative ? -v : v;
  return true;
}

bool ParseSettingsInteger(std::string_view line, std::int64_t& value) {
  std::string_view s = WithoutBlanks(line);
  // One sign at most: "+-1" is no number.
  if (!s.empty() && s[0] == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s[0] == '-') return false;
  }
  std::int64_t x = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), x);
  // The number is the whole line: "1e308" or "12abc" is damage, not 1 or 12.
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  value = x;
  return true;
}

bool SettingsLineBool(std::string_view line) { return !(line == "FALSE" || line == "False"); }

int SettingsFileDamagedAtLine() { return gDamagedLine; }

namespace {

// ---- Writer and reader ----------------------------------------------------

struct Damaged {
  int line;
};

// The real values of ee and ff and their lines: an initial-value wave's
// sampling, checked once the wave's form is read.
struct WaveSamplingLines {
  double exponent = 0.0, period = 0.0;
  int exponentLine = 0, periodLine = 0;
};

// The values of the file that its formula lines are judged with, as the
// program holds them once the file is read (the last lines that set them):
// aa .. ii real and complex, m and orb, the ranges, the start values and
// times, the forms and grids the formulas are drawn on, and the
// coloration option. version is the file's: a value of a block the file
// does not hold is none of the file's, and a formula sampled over it is
// not judged.
struct FormulaValues {
  int version = 0;
  double parameters[9] = {};
  complex complexParameters[9] = {};
  double mm = 0.0, orb = 0.0;
  double tMin = 0.0, tMax = 0.0, uMin = 0.0, uMax = 0.0, vMin = 0.0, vMax = 0.0;
  double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
  // XInitial .. ZDotInitial, then InitialTime and FinalTime.
  double start[6] = {};
  double initialTime = 0.0, finalTime = 0.0;
  std::int64_t coloration = 0;
  // The user's formulas x, y and z (lines 31 to 33) and their lines.
  Str255 user[3];
  int userLines[3] = {};
  // The user surface's form (line 255; a file before it holds the Cartesian).
  std::int64_t userSurfaceType = CartesianUserSurfaceType;
  std::int64_t waveForm = 0, kdvInitialCondition = 0, nlsInitialCondition = 0;
  std::int64_t weierstrassGridType = 0, preImageGridType = 0;
  PreImageRanges preImage{};

  FormulaParameters Parameters() const { return FormulaParameters::OfReals(parameters, mm, orb); }
};

// Limits of a number line: a reader refuses a value outside them, the writer
// notes the first line it would write outside them.
using Lim = ValueRange;
// What a reader accepts on a real line beyond a number: anything (also the
// non-finite texts), a number or a Nan but no infinity, a finite number, a
// finite number above 0, a number between 0 and 1 (both excluded), a number
// from -1 to 1 or from 0 to 1 (both included), or a highlight's exponent:
// from 10 (the least the light sources dialog keeps) to 2147483647 (the
// largest its rounding gives, with Shift held past 250).
enum RealCheck {
  kAnyReal,
  kNotInfinite,
  kFinite,
  kFinitePositive,
  kBetween0And1,
  kFromMinus1To1,
  kFrom0To1,
  kHighlightExponent
};

// Whether a value read or written passes the line's check.
bool PassesRealCheck(double v, RealCheck check) {
  switch (check) {
    case kAnyReal: return true;
    case kNotInfinite: return !std::isinf(v);
    case kFinite: return std::isfinite(v);
    case kFinitePositive: return std::isfinite(v) && v > 0.0;
    case kBetween0And1: return v > 0.0 && v < 1.0;
    case kFromMinus1To1: return v >= -1.0 && v <= 1.0;
    case kFrom0To1: return v >= 0.0 && v <= 1.0;
    case kHighlightExponent: return v >= 10.0 && v <= 2147483647.0;
  }
  return false;
}

// Writes the lines and applies the reader's checks to the values written, so
// that a file the reader would refuse is known before it is saved: the first
// such line is refusedLine (0: none). The checks see a value as the reader
// reads its text back (a fixed line keeps 10 decimals), so they give what
// the reader's give.
class Writer {
 public:
  static constexpr bool kReading = false;
  explicit Writer(std::ostream& out) : out_(out) {}
  void Fixed(double& v, RealCheck check = kAnyReal) {
    const std::string text = SettingsFixedText(v);
    Line(text);
    double back = v;
    ParseSettingsReal(text, back);
    CheckReal(back, check);
    lastReal = back;
  }
  void Exp(double& v, RealCheck check = kAnyReal) {
    Line(SettingsExpText(v));
    CheckReal(v, check);
    lastReal = v;  // the exp form gives the value back whole
  }
  template <class I>
  void Int(I& v, Lim lim = {}) {
    Line(std::to_string(static_cast<long long>(v)));
    lastInteger = static_cast<std::int64_t>(v);
    if (static_cast<std::int64_t>(v) < lim.lo || static_cast<std::int64_t>(v) > lim.hi) Refuse();
  }
  template <class I>
  void LayoutInt(I& v, Lim lim = {}) {
    Int(v, lim);
  }
  template <class I>
  void Object(I& v, std::int16_t category) {
    Int(v);
    if (!IsObjectOfCategory(category, v)) Refuse();
    objectCategory = category;
    object = v;
  }
  void Bool(bool& b) { Line(b ? "TRUE" : "FALSE"); }
  void Text(Str255& s) {
    std::string t = s.ToStdString();
    for (char& c : t)
      if (c == '\n' || c == '\r') c = ' ';
    Line(t);
    lastText = Str255CutAt255(t);
  }
  template <class E>
  void Enum(E& e) {
    Line(std::to_string(static_cast<int>(e)));
  }
  void Line(const std::string& text) {
    out_ << text << '\n';
    ++line;
  }
  // The line just written would be refused.
  void Refuse() { RefuseAt(line); }
  // An earlier line would be refused, by what a later line says of it.
  void RefuseAt(int at) {
    if (refusedLine == 0 || at < refusedLine) refusedLine = at;
  }
  int line = 0;
  int refusedLine = 0;
  // The last real value, integer and text, as the reader reads them back.
  double lastReal = 0.0;
  std::int64_t lastInteger = 0;
  Str255 lastText;
  WaveSamplingLines wave;
  FormulaValues formulas;
  // The object line's category and object, for the lines that depend on them.
  std::int16_t objectCategory = 0;
  std::int64_t object = 0;

 private:
  void CheckReal(double v, RealCheck check) {
    if (!PassesRealCheck(v, check)) Refuse();
  }
  std::ostream& out_;
};

// Reads the lines with every check. A checking reader (stores = false) reads
// the whole file without changing any value it is handed, except the few
// read through LayoutInt, which decide how the following lines are laid out
// (the category, the number of welling points); so a file can be checked
// whole before anything of the program changes.
class Reader {
 public:
  static constexpr bool kReading = true;
  Reader(DataFileLines& lines, bool stores) : stores(stores), lines_(lines) {}
  const bool stores;
  int line = 0;
  // The object line's category and object, for the lines that depend on them.
  std::int16_t objectCategory = 0;
  std::int64_t object = 0;
  // The last real value, integer and text read (also by a checking reader).
  double lastReal = 0.0;
  std::int64_t lastInteger = 0;
  Str255 lastText;
  WaveSamplingLines wave;
  FormulaValues formulas;
  // A later line finds an earlier one out of range.
  void RefuseAt(int at) { throw Damaged{at}; }

  // The next line. Every value has its line: a file that ends before it is
  // damaged at the first line missing, whatever the value's form.
  void NextRaw(std::string& text) {
    if (!lines_.NextLine(text)) throw Damaged{line + 1};
    ++line;
  }
  void Real(double& v, RealCheck check) {
    std::string& text = text_;
    NextRaw(text);
    double x = 0.0;
    if (!ParseSettingsReal(text, x) || !PassesRealCheck(x, check)) throw Damaged{line};
    if (stores) v = x;
    lastReal = x;
  }
  void Fixed(double& v, RealCheck check = kAnyReal) { Real(v, check); }
  void Exp(double& v, RealCheck check = kAnyReal) { Real(v, check); }
  template <class I>
  I Checked(Lim lim) {
    const std::int64_t lo = std::max<std::int64_t>(lim.lo, std::numeric_limits<I>::min());
    const std::int64_t hi = std::min<std::int64_t>(lim.hi, std::numeric_limits<I>::max());
    const std::int64_t typeLo = std::numeric_limits<I>::min(), typeHi = std::numeric_limits<I>::max();
    std::int64_t x = Integer(typeLo, typeHi);
    if (x < lo || x > hi) throw Damaged{line};
    lastInteger = x;
    return static_cast<I>(x);
  }
  std::int64_t Integer(std::int64_t lo, std::int64_t hi) {
    std::string& text = text_;
    NextRaw(text);
    std::int64_t x = 0;
    if (!ParseSettingsInteger(text, x) || x < lo || x > hi) throw Damaged{line};
    return x;
  }
  template <class I>
  void Int(I& v, Lim lim = {}) {
    const I x = Checked<I>(lim);
    if (stores) v = x;
  }
  template <class I>
  void LayoutInt(I& v, Lim lim = {}) {
    v = Checked<I>(lim);
  }
  // The object line: one of the category's objects.
  template <class I>
  void Object(I& v, std::int16_t category) {
    const I x = Checked<I>(Lim{});
    if (!IsObjectOfCategory(category, x)) throw Damaged{line};
    if (stores) v = x;
    objectCategory = category;
    object = x;
  }
  void Bool(bool& b) {
    std::string& text = text_;
    NextRaw(text);
    const bool x = SettingsLineBool(text);
    if (stores) b = x;
  }
  void Text(Str255& s) {
    std::string& text = text_;
    NextRaw(text);
    lastText = Str255CutAt255(text);
    if (stores) s = lastText;
  }
  template <class E>
  void Enum(E& e) {
    const std::int16_t x = Checked<std::int16_t>(Lim{});
    if (stores) e = static_cast<E>(static_cast<std::uint8_t>(x & 0xFF));
  }

 private:
  DataFileLines& lines_;
  std::string text_;  // the line being read, its storage kept from line to line
};

// True for a reader that stores what it reads into the program (not for a
// checking reader, nor for the writer).
template <class IO>
bool Storing(const IO& io) {
  if constexpr (IO::kReading)
    return io.stores;
  else
    return false;
}

template <class IO>
void Vec(IO& io, vector& v, bool exp, RealCheck check = kAnyReal) {
  for (double* d : {&v.X, &v.Y, &v.Z}) exp ? io.Exp(*d, check) : io.Fixed(*d, check);
}

template <class IO>
void Cx(IO& io, complex& z) {
  io.Fixed(z.Re);
  io.Fixed(z.Im);
}

// The t, u and v ranges (typed into their dialog, at most 1e200 in size, or
// an object's own: finite), fixed or exp; the u and v ranges kept for the
// formulas judged over them (the last lines that set them are the ones the
// program holds).
template <class IO>
void RangeLines(IO& io, bool exp) {
  double* const ends[6] = {&TMin, &TMax, &UMin, &UMax, &VMin, &VMax};
  double* const kept[6] = {&io.formulas.tMin, &io.formulas.tMax, &io.formulas.uMin,
                           &io.formulas.uMax, &io.formulas.vMin, &io.formulas.vMax};
  for (int k = 0; k < 6; ++k) {
    exp ? io.Exp(*ends[k], kFinite) : io.Fixed(*ends[k], kFinite);
    if (kept[k] != nullptr) *kept[k] = io.lastReal;
  }
}

// A light source that was never made is written as zeros and read past. A
// direction is a set-up's, a unit vector the light sources dialog made, or
// one of these turned with the view; a zero vector typed into the dialog
// takes the view direction, a Nan when the view is computed from a
// viewpoint beyond the doubles: never an infinity.
template <class IO>
void LightDirection(IO& io, LightSource* s, bool exp) {
  vector dummy;
  Vec(io, s != nullptr ? s->ItsDirection : dummy, exp, kNotInfinite);
}
// A colour comes from the colour picker or the program's tables, each
// channel clipped to 0 .. 1: never a Nan or an infinity.
template <class IO>
void LightColour(IO& io, LightSource* s, bool exp) {
  RGBValue dummy;
  RGBValue& c = s != nullptr ? s->ItsRGBValue : dummy;
  for (double* d : {&c.R, &c.G, &c.B}) exp ? io.Exp(*d, kFinite) : io.Fixed(*d, kFinite);
}

// The ranges of the number lines: what the program's menus, dialogs and keys
// can give each value (0 where a value is 0 until its object sets it). A
// value outside its range is refused at its line. The ranges of the values
// a dialog field sets are in math/ValueRanges.h, which the fields read too.
// The four examples of the user-defined Weierstrass dialog (0: none chosen).
constexpr Lim kWeierstrassExampleLim{0, 4};
// Codes of the view and the drawing (0 before the program sets them).
constexpr Lim kOrientationLim{-1, 1};
constexpr Lim kProjectionLim{0, 2};
constexpr Lim kDrawOrderLim{0, 2};
constexpr Lim kDisplayStyleLim{0, 3};
constexpr Lim kBackgroundLim{0, 3};
constexpr Lim kSurfaceForCurveLim{0, 3};
// The choices of the radio groups and menus behind the lattice, wave,
// morphing, implicit surface and Weierstrass grid settings.
constexpr Lim kLatticeBCLim{0, 2};
constexpr Lim kPulseShapeLim{0, 5};
constexpr Lim kLatticeDisplayLim{0, 7};
constexpr Lim kWaveDisplayLim{0, 3};
constexpr Lim kInterpolationLim{0, 2};
constexpr Lim kImplicitRenderStyleLim{0, 3};
constexpr Lim kWeierstrassGridLim{0, 3};

bool IsSettingsCategory(std::int16_t category) {
  switch (category) {
    case PlaneCurveCategory:
    case SpaceCurveCategory:
    case SurfaceCategory:
    case ConformalMapCategory:
    case PolyhedraCategory:
    case WaveCategory:
    case FractalCategory:
    case ODE3D1stOrderCategory:
    case ODE2D1stOrderCategory:
    case CentralForceCategory:
    case ODE1D2ndOrderCategory:
    case ODE2D2ndOrderCategory:
    case ODE3D2ndOrderCategory:
    case ODE1D1stOrderCategory:
    case LatticeModelCategory: return true;
    default: return false;
  }
}

// The object line(s) of the category; a reader meeting the retired category
// 82 reads its line and sets the category to 0 (unknown).
template <class IO>
void ObjectLine(IO& io, std::int16_t& category) {
  switch (category) {
    case PlaneCurveCategory: io.Object(ThePlaneCurve, category); break;
    case SpaceCurveCategory: io.Object(TheSpaceCurve, category); break;
    case SurfaceCategory: io.Object(TheSurface, category); break;
    case ConformalMapCategory:
      io.Object(TheConformalMap, category);
      if (Storing(io)) PreImageHasBeenDrawn = false;
      break;
    case PolyhedraCategory:
      io.Object(ThePolyhedronName, category);
      io.Bool(TruncationWanted);
      break;
    case ODE3D1stOrderCategory:
    case ODE2D1stOrderCategory:
    case ODE1D2ndOrderCategory:
    case ODE2D2ndOrderCategory:
    case ODE3D2ndOrderCategory:
    case ODE1D1stOrderCategory: io.Object(TheODE, category); break;
    case CentralForceCategory: io.Object(TheCentralForce, category); break;
    case LatticeModelCategory: io.Object(TheLatticeType, category); break;
    case WaveCategory: io.Object(TheWaveEquation, category); break;
    case FractalCategory: io.Object(TheFractal, category); break;
    default:
      if constexpr (IO::kReading) {
        if (category == 82) {
          std::int16_t dropped = 0;
          io.Int(dropped);
          category = 0;
          if (Storing(io)) TheCategory = 0;
        }
      }
      // The writer never meets another category: SaveSettingsToDisk
      // refuses to save one.
      break;
  }
}

// The start values, in the order of their lines.
double* const kStart[6] = {&XInitial, &YInitial, &ZInitial, &XDotInitial, &YDotInitial, &ZDotInitial};

// Returns the category of the file: 0 for the retired 82, after its block.
template <class IO>
std::int16_t Block1(IO& io) {
  if (Storing(io)) SavedOldCategory = TheCategory;
  std::int16_t category = TheCategory;
  // A space curve shown for the moment as a tube or developable (under the
  // surfaces' category) is saved as the space curve it is; the program keeps
  // showing the surface.
  if constexpr (!IO::kReading) {
    if (TheOriginalCategory == SpaceCurveCategory) category = SpaceCurveCategory;
  }
  io.LayoutInt(category);
  if constexpr (IO::kReading) {
    // The retired 82 names no category the program has any more (the
    // caller says so); any other value outside the categories, 0 among
    // them, is damage: the program never writes it.
    if (category != 82 && !IsSettingsCategory(category)) throw Damaged{io.line};
    if (Storing(io)) TheCategory = category;
  }
  // The parameters and their morph ends come from texts that give a finite
  // number or are refused where they are typed: no state of the program
  // holds a Nan or an infinity here, and a file that does is damaged at
  // that line.
  double (&parameters)[9] = io.formulas.parameters;
  int parameter = 0;
  for (double* d : {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II}) {
    io.Fixed(*d, kFinite);
    parameters[parameter++] = io.lastReal;
    if (d == &EE) {
      io.wave.exponent = io.lastReal;
      io.wave.exponentLine = io.line;
    } else if (d == &FF) {
      io.wave.period = io.lastReal;
      io.wave.periodLine = io.line;
    }
  }
  for (double* d : {&AA0, &BB0, &CC0, &DD0, &EE0, &FF0, &GG0, &HH0, &II0}) io.Fixed(*d, kFinite);
  for (double* d : {&AA1, &BB1, &CC1, &DD1, &EE1, &FF1, &GG1, &HH1, &II1}) io.Fixed(*d, kFinite);
  io.Text(UserXString);
  const int xLine = io.line;
  const Str255 xText = io.lastText;
  io.Text(UserYString);
  const int yLine = io.line;
  const Str255 yText = io.lastText;
  io.Text(UserZString);
  io.formulas.user[0] = xText;
  io.formulas.user[1] = yText;
  io.formulas.user[2] = io.lastText;
  io.formulas.userLines[0] = xLine;
  io.formulas.userLines[1] = yLine;
  io.formulas.userLines[2] = io.line;
  io.Text(GraphicsWindowTitle);
  io.Int(StripLength, kFramesRange);
  io.Int(RotationStripLength, kFramesRange);
  io.Int(OscillationStripLength, kFramesRange);
  io.Int(MorphingStripLength, kFramesRange);
  // The rotation axis's angles: typed into its dialog (at most 1e200 in
  // size) or taken from the axis a spin turned, a unit vector: finite.
  io.Fixed(Longitude, kFinite);
  io.Fixed(Colatitude, kFinite);
  RangeLines(io, false);
  Vec(io, ViewPoint, false);
  io.Bool(UseOrientation);
  io.Bool(WantsAnaglyphStereo);
  io.Bool(VisibleAxes);
  io.Int(TheOrientation, kOrientationLim);
  io.Int(TheProjection, kProjectionLim);
  io.Int(DrawOrder, kDrawOrderLim);
  io.Int(DisplayStyle, kDisplayStyleLim);
  io.Int(TResolution, category == FractalCategory ? kFractalTResolutionRange : kTResolutionRange);
  io.Int(UResolution, kResolutionRange);
  io.Int(VResolution, kResolutionRange);
  io.Int(ResolutionFactor, kResolutionFactorRange);
  io.Int(Nominal_UResolution, kNominalResolutionRange);
  io.Int(Nominal_VResolution, kNominalResolutionRange);
  io.Int(Graphic_Scale, kScaleRange);
  if (Storing(io)) {
    MinStep = 1.0 / Graphic_Scale;
    const std::int32_t normal = NormalScale();
    if (normal != 0) CurrentScaleFactor = static_cast<double>(Graphic_Scale) / normal;
  }
  ObjectLine(io, category);
  // A user iteration's x' and y' are taken by its dialog only when they give
  // a number where the map starts, with the file's aa .. ii: a file holding
  // one that gives none (or does not compile) is damaged at its line.
  if (category == FractalCategory && (io.object == kCmdFractalsUserDefinedXYIteration ||
                                      io.object == kCmdFractalsUserDefinedFeigenbaumIteration)) {
    const auto fractal = static_cast<std::int32_t>(io.object);
    if (!UserIterationFormulaGivesAValue(fractal, xText, parameters))
      io.RefuseAt(xLine);
    else if (!UserIterationFormulaGivesAValue(fractal, yText, parameters))
      io.RefuseAt(yLine);
  }
  // The start values become the orbit's current values when the user goes on
  // from them, and an orbit may run off to an infinity or a Nan; the step and
  // the times are computed from ranges a file may hold up to the largest
  // double. The mass is 0 or 1, set by the objects alone.
  for (double* d : {&XInitial, &YInitial, &ZInitial, &XDotInitial, &YDotInitial, &ZDotInitial, &StepSize,
                    &InitialTime, &FinalTime, &TimeSpan}) {
    io.Fixed(*d);
    if (d == &InitialTime) io.formulas.initialTime = io.lastReal;
    if (d == &FinalTime) io.formulas.finalTime = io.lastReal;
    const int k = static_cast<int>(std::find(std::begin(kStart), std::end(kStart), d) - std::begin(kStart));
    if (k < 6) io.formulas.start[k] = io.lastReal;
  }
  io.Fixed(Mass, kFinite);
  io.Fixed(Dot_Spacing);
  std::int16_t pixelDepth = 32;
  io.Int(pixelDepth);
  return category;
}

// The camera: the viewpoint dialog takes coordinates up to 1e200, whose
// distance from the image plane overflows to an infinity (the focal length,
// the eye separation and the clip distance), and an image plane centre
// placed from such a view is an infinity or a Nan; such a view saves and
// opens as itself. The view and image plane directions are unit vectors,
// 0, or a Nan computed from such a view, never an infinity.
template <class IO>
void Block2(IO& io) {
  Vec(io, ViewDirection, false, kNotInfinite);
  Vec(io, ImagePlaneCenter, false);
  Vec(io, ImagePlaneXDirection, false, kNotInfinite);
  Vec(io, ImagePlaneYDirection, false, kNotInfinite);
  for (double* d : {&FocalLength, &EyeSeparation, &ClipDistance, &ForwardMotionRatio, &EyeSeparationRatio,
                    &ClipRatio})
    io.Fixed(*d);
}

template <class IO>
void Block3(IO& io, int version) {
  int parameter = 0;
  for (complex* z : {&AAA, &BBB, &CCC, &DDD, &EEE, &FFF, &GGG, &HHH, &III}) {
    io.Fixed(z->Re);
    io.formulas.complexParameters[parameter].Re = io.lastReal;
    io.Fixed(z->Im);
    io.formulas.complexParameters[parameter++].Im = io.lastReal;
  }
  for (complex* z : {&AAA0, &BBB0, &CCC0, &DDD0, &EEE0, &FFF0, &GGG0, &HHH0, &III0}) Cx(io, *z);
  for (complex* z : {&AAA1, &BBB1, &CCC1, &DDD1, &EEE1, &FFF1, &GGG1, &HHH1, &III1}) Cx(io, *z);
  for (Str255* s : {&AA_String, &BB_String, &CC_String, &DD_String, &EE_String, &FF_String, &GG_String,
                    &HH_String, &II_String})
    io.Text(*s);
  // The maps' m is the complex MMM (only its real part counts); its line
  // holds that real part, as an animation frame copies it into MM.
  double mm = MM;
  if constexpr (!IO::kReading) {
    if (TheCategory == ConformalMapCategory) mm = MMM.Re;
  }
  // The sn map's periods, and so its ranges, exist only for 0 < m < 1, the m
  // Set Parameters takes. A file before version 15 opens with m = 0.1
  // whatever its line holds.
  const bool snModulus = version >= 15 && io.objectCategory == ConformalMapCategory && io.object == JacobiSnMap;
  io.Fixed(mm, snModulus ? kBetween0And1 : kAnyReal);
  if (Storing(io)) MM = mm;
  io.formulas.mm = io.lastReal;
  for (Str255* s : {&AA0_String, &BB0_String, &CC0_String, &DD0_String, &EE0_String, &FF0_String, &GG0_String,
                    &HH0_String, &II0_String})
    io.Text(*s);
  for (Str255* s : {&AA1_String, &BB1_String, &CC1_String, &DD1_String, &EE1_String, &FF1_String, &GG1_String,
                    &HH1_String, &II1_String})
    io.Text(*s);
  io.Bool(ColorCodeGridLines);
  io.Int(InterpolationType, kInterpolationLim);
}

template <class IO>
void Block4(IO& io) {
  io.Bool(WantsColorView);
  for (LightSource* s : {Source1, Source2, Source3}) LightDirection(io, s, false);
  for (LightSource* s : {Source0, Source1, Source2, Source3, AmbientSource}) LightColour(io, s, false);
  io.Int(TheBackground, kBackgroundLim);
  io.Bool(WantsGridLines);
  std::int16_t coloration = SurfaceColorationOption;
  io.LayoutInt(coloration);
  if (Storing(io)) SurfaceColorationOption = coloration;
  io.formulas.coloration = coloration;
  io.Int(RotationDivisor);
  if (Storing(io) && RotationDivisor == 0) RotationDivisor = 1;
  for (double* d : {&UMin0, &UMin1, &UMax0, &UMax1, &VMin0, &VMin1, &VMax0, &VMax1}) io.Fixed(*d, kFinite);
}

template <class IO>
void Block5(IO& io) {
  io.Int(TheLightSourceOption);
  // The highlight comes from the Specularity items' table, an object's own
  // or the light sources dialog, which keeps the ratio from 0 to 1 and
  // rounds the exponent, 10 at least.
  io.Fixed(SpecularRatio, kFrom0To1);
  io.Exp(SpecularExponent, kHighlightExponent);
  io.Bool(WantsOrbitProjections);
  io.Bool(WantsDirectionFields);
  io.Int(NumberOfNodes, kNodesRange);
  io.Int(NumberOfNodes, kNodesRange);
  io.Int(LatticeBC, kLatticeBCLim);
  // The lattice's pulse width, density and vertical scale are the presets'
  // or the lattice dialog's, within its ranges.
  io.Fixed(PulseWidth, kFinite);
  io.Int(PulseShape, kPulseShapeLim);
  io.Fixed(Density, kFinite);
  io.Int(LatticeDisplayType, kLatticeDisplayLim);
  io.Fixed(YScaleFactor, kFinite);
}

// The waves the pseudospectral solver draws: their ee and ff set the x
// sampling.
bool IsInitialValueWave(std::int16_t category, std::int64_t equation, std::int16_t form) {
  return category == WaveCategory && ((equation == KdVEquation && form == KdVIVP) ||
                                      (equation == CubicSchrodingerEquation && form == CubicSchrodingerIVP));
}

template <class IO>
void Block6(IO& io) {
  std::int16_t form = TheWaveForm;
  io.LayoutInt(form);
  if (Storing(io)) TheWaveForm = form;
  io.formulas.waveForm = form;
  // The solver samples 2^round(|ee|) points (|ee| taken into 4 .. 10) of
  // [-ff/2, ff/2): a NaN ee gives no count, an ff beyond the doubles no x
  // range that a file could hold.
  if (IsInitialValueWave(io.objectCategory, io.object, form)) {
    if (std::isnan(io.wave.exponent)) io.RefuseAt(io.wave.exponentLine);
    if (!std::isfinite(io.wave.period)) io.RefuseAt(io.wave.periodLine);
  }
  io.Int(WaveDisplayStyle, kWaveDisplayLim);
  io.Int(TheKDVSolutionName);
  io.Int(TheSineGordonSolutionName);
  io.Int(TheCoordinatesType);
  io.Int(TheCubicSchrodingerSolutionName);
}

// The datum's K, L and preferred view point belong to the minimal-surface
// work; until its datum has them they are written as 0 and read past. The
// view point is a datum's own point: finite.
template <class IO, class D>
void WeierstrassFields(IO& io, D* d) {
  std::int16_t k = 0, l = 0, genus = 0;
  vector view;
  if constexpr (requires(D& x) {
                  x.K;
                  x.L;
                  x.ItsGoodViewPoint;
                }) {
    if (d != nullptr) {
      io.Int(d->K);
      io.Int(d->L);
      io.Int(d->ItsGenus);
      Vec(io, d->ItsGoodViewPoint, true, kFinite);
      return;
    }
  } else if (d != nullptr) {
    io.Int(k);
    io.Int(l);
    io.Int(d->ItsGenus);
    Vec(io, view, true, kFinite);
    return;
  }
  io.Int(k);
  io.Int(l);
  io.Int(genus);
  Vec(io, view, true, kFinite);
}

template <class IO>
void Block7(IO& io) {
  io.Enum(TheSurfaceType);
  // Only a Weierstrass surface is drawn as one: another surface given that
  // type has no Weierstrass data, and its grid would be whatever the data
  // last held.
  std::int16_t original = static_cast<std::int16_t>(TheOriginalSurfaceType);
  io.LayoutInt(original);
  if (Storing(io)) TheOriginalSurfaceType = static_cast<SurfaceType>(static_cast<std::uint8_t>(original & 0xFF));
  if (io.objectCategory == SurfaceCategory && (original & 0xFF) == WeierstrassType &&
      io.object != kNoSurfaceSelected && !IsWeierstrassSurface(static_cast<std::int32_t>(io.object))) {
    if constexpr (IO::kReading)
      throw Damaged{io.line};
    else
      io.Refuse();
  }
  WeierstrassFields(io, MyWeierstrassDatum);
  // The associate family's angle is a surface's own, 0, or aa.
  io.Exp(AssociateFamilyParameter, kFinite);
  io.Bool(WantsConjugateSurface);
  io.Bool(WantsAssociatedFamilyMorph);
  io.Bool(WantsCyclicMorphing);
}

// The rolling radii of the generalized cycloids are computed (1 / |kappa|
// is an infinity at kappa = 0): any real.
template <class IO>
void Block8(IO& io) {
  io.Exp(RollRadius);
  io.Exp(DrawRadius);
  io.Int(FrameType);
  io.Enum(ThePlaneCurveType);
  io.Bool(WantsParametrizationByArclength);
  io.Bool(WantsTubeDisplay);
}

template <class IO>
void Block9(IO& io) {
  // The space curves' category is the original one exactly in a space
  // curve's file: the save writes the space curves' category for a curve
  // shown as a tube too, and the open keeps a space curve only when the
  // original category is theirs. A file of another category naming it would
  // save as a space curve (another object, another curve range); a space
  // curve's file naming another would open without its curve.
  std::int16_t original = TheOriginalCategory;
  io.LayoutInt(original);
  if (Storing(io)) TheOriginalCategory = original;
  if ((original == SpaceCurveCategory) != (io.objectCategory == SpaceCurveCategory)) {
    if constexpr (IO::kReading)
      throw Damaged{io.line};
    else
      io.Refuse();
  }
  std::int16_t userSurfaceType = UserSurfaceType;
  io.LayoutInt(userSurfaceType);
  if (Storing(io)) UserSurfaceType = userSurfaceType;
  io.formulas.userSurfaceType = userSurfaceType;
  io.Int(UserPlaneCurveType);
  io.Int(UserSpaceCurveType);
  // 0: no wave has set the sample count yet (files saved in other categories).
  std::int32_t xResolution = XResolution;
  io.LayoutInt(xResolution, kXResolutionRange);
  if constexpr (IO::kReading) {
    if (xResolution == 1) throw Damaged{io.line};
    if (Storing(io)) XResolution = xResolution;
  } else {
    if (xResolution == 1) io.Refuse();
  }
  io.Int(KdVInitialCondition);
  io.formulas.kdvInitialCondition = io.lastInteger;
  io.Int(CubicSchrodingerInitialCondition);
  io.formulas.nlsInitialCondition = io.lastInteger;
  io.Int(NumberOfTiles, kTilesRange);
  io.Int(SavedNumberOfTiles, kSavedTilesRange);
  for (double* d : {&UserPaintHue, &UserPaintSaturation, &UserPaintBrightness}) io.Exp(*d, kFinite);
  RangeLines(io, true);
  double* const box[6] = {&io.formulas.xMin, &io.formulas.xMax, &io.formulas.yMin,
                          &io.formulas.yMax, &io.formulas.zMin, &io.formulas.zMax};
  int end = 0;
  for (double* d : {&XMin, &XMax, &YMin, &YMax, &ZMin, &ZMax}) {
    io.Exp(*d, kFinite);
    *box[end++] = io.lastReal;
  }
  // The x step is computed from the x range and the sample count: any real.
  io.Exp(XStep);
  // An initial-value wave's x range is -ff/2 .. ff/2 once drawn, written
  // whole, while ff keeps 10 decimals: a range that ff's line gives back
  // gives ff whole, so that the open's drawing samples the range saved.
  if (Storing(io) && IsInitialValueWave(io.objectCategory, io.object, TheWaveForm) && XMin == -XMax) {
    const double period = XMax - XMin;
    double written = 0.0;
    if (ParseSettingsReal(SettingsFixedText(period), written) && written == FF) FF = period;
  }
  // A factor of 0, below 0 or beyond the doubles gives no picture and no
  // pixel scale that a file could hold.
  io.Exp(CurrentScaleFactor, kFinitePositive);
  for (bool* b : {&SubdivisionWanted, &StellationWanted, &ShowModulusOnly, &ShowSolutionDerivative,
                  &WantsTangentDevelopableDisplay, &WantsOrbitProjections, &WantsDirectionFields, &WantsTubeDisplay,
                  &WantsParametrizationByArclength, &WantsCyclicMorphing, &WantsOsculatingCircles,
                  &WantsOsculatingCirclesAndNormals, &WantsHopfFibration})
    io.Bool(*b);
  // The projection point is (cos, 0, sin, 0) of an angle the object or its
  // parameter gives: each part from -1 to 1.
  quaternion p = StereographicProjectionPoint;
  for (double* d : {&p.S, &p.X, &p.Y, &p.Z}) io.Exp(*d, kFromMinus1To1);
  if (Storing(io)) SetStereographicProjectionPoint(p.S, p.X, p.Y, p.Z);
}

template <class IO>
void Block10(IO& io) {
  // The user's highlight is a copy of the highlight, in its ranges; the
  // surface colours come from the colour picker's 16-bit fractions: all
  // finite.
  io.Exp(UserSpecularRatio, kFrom0To1);
  io.Exp(UserSpecularExponent, kHighlightExponent);
  for (double* d : {&SurfaceFrontHue, &SurfaceFrontSaturation, &SurfaceFrontBrightness, &SurfaceBackHue,
                    &SurfaceBackSaturation, &SurfaceBackBrightness, &UserSurfaceFrontHue,
                    &UserSurfaceFrontSaturation, &UserSurfaceFrontBrightness, &UserSurfaceBackHue,
                    &UserSurfaceBackSaturation, &UserSurfaceBackBrightness})
    io.Exp(*d, kFinite);
  io.Bool(WantsTwoSidedColoring);
  for (LightSource* s : {UserSource1, UserSource2, UserSource3}) LightDirection(io, s, true);
  for (LightSource* s : {UserSource0, UserSource1, UserSource2, UserSource3, UserAmbientSource})
    LightColour(io, s, true);
}

template <class IO>
void Block11(IO& io) {
  io.Int(DrawingMicrosecondDelay, kDelayRange);
  io.Int(AnimationMicrosecondDelay, kDelayRange);
  io.Text(TheCurrentObjectName);
  io.Text(TheCurrentCategoryName);
  io.Exp(LatticeLength, kFinite);
  io.Int(ThePostcomposeMap);
  io.Int(ThePrecomposeMap);
  for (bool* b : {&WantsNormalModeEnergyDisplay, &PreComposing, &PostComposing, &TheCurrentObjectHasAGoodATO,
                  &WantsUpDownSymmetry, &WantsDihedralSymmetry, &WantsCyclicSymmetry, &WantsSlowMotionRendering})
    io.Bool(*b);
}

template <class IO>
void Block12(IO& io) {
  // The pane is at least the smallest the window can be dragged to.
  io.Int(ScreenHeight, Lim{kSmallestPaneHeight, kInt32Max});
  io.Int(ScreenWidth, Lim{kSmallestPaneWidth, kInt32Max});
  if (Storing(io)) {
    // A file from a larger screen opens on this one, capped as every
    // resized window is.
    CapPaneSizeToScreen(ScreenWidth, ScreenHeight);
    // The window takes the size read, with the panes and buffers: the
    // standard defaults before the read may have given it another (leaving
    // a side-by-side mode gives back the size from before the mode), and a
    // picture drawn for one size in a window of another is cut.
    ResizeGraphicsWindowTo(ScreenWidth, ScreenHeight);
  }
}

template <class IO>
void Block13(IO& io) {
  io.Int(SurfaceRenderStripLength, kRenderFramesRange);
  io.Int(TheSurfaceKind);
  if (Storing(io)) {
    // A voxel cloud is of the implicit kind too, but keeps its own type and
    // lights. An implicit surface's Specularity item is the one its menu
    // item checks, unless the highlight its lines hold is an item's; the
    // highlight is the one its lines hold.
    if (TheSurfaceKind == 3 && TheOriginalSurfaceType != VoxelsType) {
      TheSurfaceType = TheOriginalSurfaceType = ImplicitType;
      const double ratio = SpecularRatio, exponent = SpecularExponent;
      SetImplicitSurfaceSpecularity(TheSurface);
      SpecularRatio = ratio;
      SpecularExponent = exponent;
    }
  }
  // The translation is typed into its dialog (at most 1e200 in size) or
  // moved by the mouse a pane's width at a time: finite.
  Vec(io, PreRenderingTranslation, false, kFinite);
  io.Int(MandelbrotZoomLevel, kZoomRange);
  // The centres of the Mandelbrot and ray-traced views are cc and dd, a
  // preset, or a pixel of the pane under the view's scale: finite.
  io.Fixed(MandelbrotScreenCenterPoint2D.X, kFinite);
  io.Fixed(MandelbrotScreenCenterPoint2D.Y, kFinite);
  io.Int(MandelbrotScreenCenterPoint.H);
  io.Int(MandelbrotScreenCenterPoint.V);
  // The Mandelbrot view's pixels per unit at its first zoom level: at least 1,
  // or its picture would have no scale that a file could hold, and at most
  // the 16 bits it is held in (the scale field and the mouse keep it there).
  io.Int(MandelbrotGraphicsScale, kMandelbrotScaleRange);
  io.Fixed(RayTracingScreenCenterPoint2D.X, kFinite);
  io.Fixed(RayTracingScreenCenterPoint2D.Y, kFinite);
  io.Int(RayTracingScreenCenterPoint.H);
  io.Int(RayTracingScreenCenterPoint.V);
  // ORB is also a parameter text's value and a morph's complex end: any real.
  io.Fixed(ORB);
  io.formulas.orb = io.lastReal;
  io.Int(NumberOfRandomLines);
  io.Int(TheImplicitSurfaceType);
  io.Int(ImplicitSurfaceRenderStyle, kImplicitRenderStyleLim);
  for (bool* b : {&PreRenderingTranslationIsZero, &WantsRandomizedTimeSteps, &WantsImageOnRiemannSphere,
                  &OmitUGridLines, &OmitVGridLines, &MandelbrotSetIsSaved, &MandelbrotColorizationWanted})
    io.Bool(*b);
}

template <class IO>
void Block14(IO& io) {
  io.Int(SelectedWeierUserDefined, kWeierstrassExampleLim);
  io.Int(OX);
  io.Int(OY);
  for (bool* b : {&WantsToSee27Lines, &WantsThinDrawing, &WantsToSeeTorus, &WantsToSeeGenusTwoSurface}) io.Bool(*b);
  for (double* d : {&ClipBoxXMax, &ClipBoxXMin, &ClipBoxYMax, &ClipBoxYMin, &ClipBoxZMax, &ClipBoxZMin})
    io.Fixed(*d, kFinite);
  io.Bool(BoxClippingIsWanted);
  io.Bool(MyCurveIsValid);
  io.Bool(MyCurveHasACusp);
  io.Int(NumberOfPointsInStoredPlane1);
  io.Int(TheSpaceCurveDeco);
  io.Int(NumberOfPointsInStoredSurface1);
  io.Bool(ChoosingParameterFromMandelbrotSet);
  io.Bool(NavigatingMandelbrotSet);
  io.Int(SavedJuliaGraphicScale, kSavedJuliaScaleRange);
  io.Text(TheFractalName);
  io.Bool(JustLookingAtC);
  io.Int(SavedJulia_GG);
  io.Int(SavedJulia_FF);
  // A copy of ee and of the Mandelbrot view's centre.
  io.Exp(SavedJulia_EE, kFinite);
  io.Fixed(Saved_MandelbrotCenter2D.X, kFinite);
  io.Fixed(Saved_MandelbrotCenter2D.Y, kFinite);
  io.Int(Saved_MandelZoomLevel, kSavedZoomRange);
  io.Int(PreImageGridType);
  io.formulas.preImageGridType = io.lastInteger;
  io.Int(UserWeierstrassGridType, kWeierstrassGridLim);
  io.formulas.weierstrassGridType = io.lastInteger;
  // The middle of the x and y ranges, a sum that overflows for ends near the
  // largest double a file may hold: any real.
  io.Fixed(XCenter);
  io.Fixed(YCenter);
  io.Bool(JuliaApproximationType);
  io.Bool(WantsCrossEyedStereo);
  io.Bool(WantsParallelViewStereo);
  io.Int(ParallelViewStereoTranslation);
  io.Int(ParallelStereoImageSeparationAdjustment);
  io.Int(CrossEyedStereoTranslation);
  io.Int(CrossEyedStereoImageSeparationAdjustment);
  io.Bool(WantsReflections);
  io.Bool(WantsToSeeFundamentalDomain);
  // The origin of the minimal surfaces' complex grids: the program keeps it
  // at 0, so it is finite.
  for (complex* z : {&ComplexVectorOrigin.X, &ComplexVectorOrigin.Y, &ComplexVectorOrigin.Z}) {
    io.Fixed(z->Re, kFinite);
    io.Fixed(z->Im, kFinite);
  }
  for (bool* b : {&WantsProjection2Sphere, &WantsToSeeRelationToCube, &WantsToSeeRelationToOctahedron,
                  &WantsToSeeAnaglyphDemo})
    io.Bool(*b);
}

// The user coloration's hue, saturation and brightness paint the picture
// when the coloration option is one of the two user colorations (outside the
// Polyhedra, whose faces take texts of their own): each is then judged in
// that order as the coloration dialog judges its field, over the u and v
// ranges, and a file holding one that gives no value is damaged at its
// line; a state holding one is not saved.
template <class IO>
void Block15(IO& io) {
  Str255* const texts[3] = {&HueString, &SaturationString, &BrightnessString};
  Str255 read[3];
  int lines[3] = {};
  for (int k = 0; k < 3; ++k) {
    io.Text(*texts[k]);
    read[k] = io.lastText;
    lines[k] = io.line;
  }
  io.Bool(WantsRefinedPhongShading);
  const FormulaValues& f = io.formulas;
  if ((f.coloration == UserColorationOption || f.coloration == TwoSidedUserColor) &&
      io.objectCategory != PolyhedraCategory) {
    for (int k = 0; k < 3; ++k)
      if (!RealFormulaGivesAValue(read[k], f.Parameters(), {{&EXPR_U, f.uMin, f.uMax}, {&EXPR_V, f.vMin, f.vMax}})) {
        io.RefuseAt(lines[k]);
        break;
      }
  }
}

template <class IO>
void Block16(IO& io) {
  double* const kept[12] = {
      &io.formulas.preImage.cartesian[0], &io.formulas.preImage.cartesian[1], &io.formulas.preImage.cartesian[2],
      &io.formulas.preImage.cartesian[3], &io.formulas.preImage.polar[0],     &io.formulas.preImage.polar[1],
      &io.formulas.preImage.polar[2],     &io.formulas.preImage.polar[3],     &io.formulas.preImage.conformal[0],
      &io.formulas.preImage.conformal[1], &io.formulas.preImage.conformal[2], &io.formulas.preImage.conformal[3]};
  int k = 0;
  for (double* d : {&UMinCar, &UMaxCar, &VMinCar, &VMaxCar, &UMinPol, &UMaxPol, &VMinPol, &VMaxPol, &UMinCon,
                    &UMaxCon, &VMinCon, &VMaxCon}) {
    io.Exp(*d, kFinite);
    *kept[k++] = io.lastReal;
  }
}

template <class IO>
void Block17(IO& io) {
  // The presets' or the raytrace dialog's (0.00001 .. 2).
  io.Exp(RaytraceResolution, kFinite);
  io.Bool(WantsAnaglyphIntoRoom);
}

template <class IO>
void Block18(IO& io) {
  io.Int(ChosenAssemblyNr);
  io.Bool(WantsGridPointCloudRendering);
  io.Int(NumPointsInCloud, kCloudPointsRange);
  io.Bool(WantsToSeeFocalRays);
  io.Bool(EdgeTruncationWanted);
}

template <class IO>
void Block19(IO& io) {
  io.Int(DotSize, kDotSizeRange);
  for (bool* b : {&WantsStripDisplay, &WantsPlanarBraid, &WantsLinesOnHyperboloid, &WantsOtherLinesOnHyperboloid,
                  &WantsBorromeanLink, &WantsToIntersectCubeAndPlane, &SnubPolyhedraWanted, &WantsSurfaceToFlow,
                  &WantsSymmetryElements, &WantsDandelin, &WantsBeltWithFrame})
    io.Bool(*b);
  Str255 marker("Begin Welling Data");
  io.Text(marker);
  // WellingPoints holds 20 points: no more are written or read.
  std::int32_t count = std::min<std::int32_t>(NumberOfWellingPoints, 20);
  io.LayoutInt(count, Lim{0, 20});
  if (Storing(io)) NumberOfWellingPoints = count;
  for (std::int32_t i = 1; i <= count; ++i) {
    // Random points of [-2, 2]^2.
    io.Fixed(WellingPoints[i].X, kFinite);
    io.Fixed(WellingPoints[i].Y, kFinite);
  }
  marker = "End Welling Data";
  io.Text(marker);
  io.Bool(WantsEnneperInPolarCoordinates);
  io.Bool(WantsContourSegments);
  io.Bool(WantsPoincareMap);
}

// The last line of block 20 holds the choice an Action item makes among the
// shapes of the projected sphere (its coordinates, 1 more than SphereChoice),
// of the inverted Boy's surface (InvertBoy) and of Kusner's dihedral surface
// (Kusner); the surface's drawing and its Action menu's checks follow it.
// Other files hold 0 there, and a 0 read leaves the choice as it is.
template <class IO>
void SurfaceChoiceLine(IO& io) {
  std::int16_t* choice = nullptr;
  std::int16_t shift = 0;
  Lim lim{};
  if (io.objectCategory == SurfaceCategory && io.object == ProjectedSphere) {
    choice = &SphereChoice;
    shift = 1;
    lim = Lim{0, 4};
  } else if (io.objectCategory == SurfaceCategory && io.object == InvertedBoys) {
    choice = &InvertBoy;
    lim = Lim{0, 3};
  } else if (io.objectCategory == SurfaceCategory && io.object == DihedralSymmetryKusner) {
    choice = &Kusner;
    lim = Lim{0, 4};
  }
  std::int16_t n = choice == nullptr ? 0 : static_cast<std::int16_t>(*choice + shift);
  io.Int(n, lim);
  if (Storing(io) && choice != nullptr && n != 0) *choice = static_cast<std::int16_t>(n - shift);
}

template <class IO>
void Block20(IO& io) {
  // The first flag holds a polyhedron shown as stone balls by its Action
  // item, which its menu item does not show: without it the file would open
  // as the plain polyhedron. Every other file holds it false.
  bool stoneBalls = TheCategory == PolyhedraCategory && WantStoneBalls;
  io.Bool(stoneBalls);
  if (Storing(io)) WantStoneBalls = stoneBalls;
  // The second holds a polyhedron's hidden edges drawn dotted by its Action
  // item, in the same way.
  bool hiddenEdges = TheCategory == PolyhedraCategory && WantsHiddenEdges;
  io.Bool(hiddenEdges);
  if (Storing(io)) WantsHiddenEdges = hiddenEdges;
  bool flag = false;
  std::int16_t n = 0;
  io.Bool(flag);
  for (std::int16_t value : {0, 0, 0, 3, 0}) {
    n = value;
    io.Int(n);
  }
  SurfaceChoiceLine(io);
}

template <class IO>
void Block21(IO& io) {
  io.Bool(WantsRandomCloud);
  io.Bool(WantsMonteCarloInfo);
  io.Bool(WantsCircularPatches);
}

template <class IO>
void Block22(IO& io) {
  io.Bool(WantsToSeeTruncatedInsidePolyhedron);
  io.Bool(DualPolyhedronWanted);
  io.Bool(KPolyhedronIsMenuChosen);
}

template <class IO>
void Block23(IO& io) {
  io.Bool(WantsInverseEllipticFunctions);
  io.Bool(WantsCurveReflectionSymmetric);
  io.Int(ChooseSurfaceForCurve, kSurfaceForCurveLim);
}

// A formula line of a user-defined object is taken by the object's dialog
// only when the formula gives a value over the points the object samples it
// at (formula/FormulaJudge.h): a file holding one that gives none (or does
// not compile) is damaged at its line, the lines judged in the order their
// dialog judges its fields, once the values they are sampled over are read
// (the last lines that set them, as the program holds them); a state
// holding one is not saved. A formula sampled over a value of a block the
// file is too old to hold is not judged.
template <class IO>
void UserFormulaLines(IO& io) {
  const FormulaValues& f = io.formulas;
  const FormulaParameters parameters = f.Parameters();
  const std::int64_t object = io.object;
  // The lines given (0: x, 1: y, 2: z) judged in order; false at the first
  // refused.
  const auto judge = [&](std::initializer_list<int> lines, const auto& gives) {
    for (int k : lines)
      if (!gives(f.user[k])) {
        io.RefuseAt(f.userLines[k]);
        return;
      }
  };
  const auto real = [&](std::initializer_list<int> lines, std::initializer_list<SampledVariable> variables) {
    judge(lines, [&](const Str255& text) { return RealFormulaGivesAValue(text, parameters, variables); });
  };
  const auto alongT = [&](std::initializer_list<int> lines) { real(lines, {{&EXPR_T, f.tMin, f.tMax}}); };
  switch (io.objectCategory) {
    case SurfaceCategory:
      if (object == UserDefined_Implicit ||
          (object == UserSurface && f.userSurfaceType == ImplicitUserSurfaceType)) {
        // F and the integrand through the cube around the ball of radius
        // orb the surface is sought in.
        if (f.version >= 13)
          real({0, 1}, {{&EXPR_X, -f.orb, f.orb}, {&EXPR_Y, -f.orb, f.orb}, {&EXPR_Z, -f.orb, f.orb}});
      } else if (object == UserSurface && f.userSurfaceType >= CartesianUserSurfaceType &&
                 f.userSurfaceType <= ColumnUserSurfaceType) {
        real({0, 1, 2}, {{&EXPR_U, f.uMin, f.uMax}, {&EXPR_V, f.vMin, f.vMax}});
      } else if (object == User_Defined_Weier && f.version >= 14) {
        // g and f, of z over the surface's grid.
        const SampledZGrid grid =
            WeierstrassGrid(static_cast<std::int32_t>(f.weierstrassGridType), f.uMin, f.uMax, f.vMin, f.vMax);
        judge({0, 2}, [&](const Str255& text) { return ComplexFormulaGivesAValue(text, parameters, grid); });
      }
      break;
    case PlaneCurveCategory:
      if (object == UserImplicitPlaneCurve && f.version >= 9)
        real({0}, {{&EXPR_X, f.xMin, f.xMax}, {&EXPR_Y, f.yMin, f.yMax}});
      else if (object == UserParametricPlaneCurve)
        alongT({0, 1});
      else if (object == UserCurvaturePlaneCurve)
        alongT({0});
      break;
    case SpaceCurveCategory:
      if (object == UserParametricSpaceCurve)
        alongT({0, 1, 2});
      else if (object == UserCurvatureAndTorsionSpaceCurve)
        alongT({0, 1});
      else if (object == UserImplicitSpaceCurve && f.version >= 9)
        real({0, 1}, {{&EXPR_X, f.xMin, f.xMax}, {&EXPR_Y, f.yMin, f.yMax}, {&EXPR_Z, f.zMin, f.zMax}});
      break;
    case ConformalMapCategory:
      if (object == UserConformalMap && f.version >= 16) {
        // The map of z over its pre-image grid, with the file's complex aa
        // .. ii.
        FormulaParameters complexParameters = parameters;
        for (int k = 0; k < 9; ++k) complexParameters.cx[k] = f.complexParameters[k];
        const SampledZGrid grid = PreImageGrid(static_cast<std::int32_t>(f.preImageGridType), f.preImage);
        judge({2}, [&](const Str255& text) { return ComplexFormulaGivesAValue(text, complexParameters, grid); });
      }
      break;
    case WaveCategory:
      // A user wave over its x range and the times its evolution and time
      // slices show; a KdV or NLS initial value over its period ff at t = 0.
      if (f.version < 9) break;
      if (object == UserDefinedWave) {
        real({0}, {{&EXPR_X, f.xMin, f.xMax},
                   {&EXPR_T, std::min(f.initialTime, f.tMin), std::max(f.initialTime, f.tMax)}});
      } else if ((object == KdVEquation && f.waveForm == KdVIVP &&
                  f.kdvInitialCondition == KdVUserInitialCondition) ||
                 (object == CubicSchrodingerEquation && f.waveForm == CubicSchrodingerIVP &&
                  f.nlsInitialCondition == CubicSchrodingerUserInitialCondition)) {
        const double ff = f.parameters[5];
        real({0}, {{&EXPR_X, -ff / 2, ff / 2}, {&EXPR_T, 0.0, 0.0}});
      }
      break;
    case CentralForceCategory:
      if (object == UserCentralForce) real({0}, {{&EXPR_R, 0.0, 10.0}});
      break;
    case LatticeModelCategory:
      if (object == UserLatticeType) real({0, 1}, {{&EXPR_D, -100.0, 100.0}});
      break;
    case ODE1D1stOrderCategory:
    case ODE1D2ndOrderCategory:
    case ODE2D1stOrderCategory:
    case ODE2D2ndOrderCategory:
    case ODE3D1stOrderCategory:
    case ODE3D2ndOrderCategory:
      if (object == User1D1stOrderODE || object == User1D2ndOrderODE || object == User2D1stOrderODE ||
          object == User2D2ndOrderODE || object == User3D1stOrderODE || object == User3D2ndOrderODE ||
          object == UserMagneticODE) {
        // The right-hand sides, one for each dimension of the category,
        // over the box of states around the start values and the times
        // from the start to the end.
        const std::int16_t c = io.objectCategory;
        const bool twoD = c == ODE2D1stOrderCategory || c == ODE2D2ndOrderCategory;
        const bool threeD = c == ODE3D1stOrderCategory || c == ODE3D2ndOrderCategory;
        const double* s = f.start;
        const std::initializer_list<SampledVariable> box = {{&EXPR_T, f.initialTime, f.finalTime},
                                                            {&EXPR_X, s[0] - 10, s[0] + 10},
                                                            {&EXPR_Y, s[1] - 10, s[1] + 10},
                                                            {&EXPR_Z, s[2] - 10, s[2] + 10},
                                                            {&EXPR_U, s[3] - 10, s[3] + 10},
                                                            {&EXPR_V, s[4] - 10, s[4] + 10},
                                                            {&EXPR_W, s[5] - 10, s[5] + 10}};
        if (threeD)
          real({0, 1, 2}, box);
        else if (twoD)
          real({0, 1}, box);
        else
          real({0}, box);
      }
      break;
    default: break;
  }
}

template <class IO>
void Blocks2To23(IO& io, int version) {
  if (version >= 2) Block2(io);
  if (version >= 3) Block3(io, version);
  if (version >= 4) Block4(io);
  if (version >= 5) Block5(io);
  if (version >= 6) Block6(io);
  if (version >= 7) Block7(io);
  if (Storing(io) && version < 7) TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  if (version >= 8) Block8(io);
  if (Storing(io) && version < 8) ThePlaneCurveType = ParametricPlaneCurveType;
  if (version >= 9) Block9(io);
  if (version >= 10) Block10(io);
  if (version >= 11) Block11(io);
  if (version >= 12) Block12(io);
  if (version >= 13) Block13(io);
  if (version >= 14) Block14(io);
  if (version >= 15) Block15(io);
  if (version >= 16) Block16(io);
  if (version >= 17) Block17(io);
  if (version >= 18) Block18(io);
  if (version >= 19) Block19(io);
  if (version >= 20) Block20(io);
  if (version >= 21) Block21(io);
  if (version >= 22) Block22(io);
  if (version >= 23) Block23(io);
  io.formulas.version = version;
  UserFormulaLines(io);
}

// Reads the blocks after the version line; returns the category read (0:
// unknown, and nothing after block 1 was read).
std::int16_t ReadInSettingsFromDisk(Reader& io, std::int16_t version) {
  if (io.stores) {
    ResetStandardDefaults();
    UserSurfaceType = 1538;
    UserPlaneCurveType = 2544;
    UserSpaceCurveType = 2626;
  }
  const std::int16_t category = Block1(io);
  if (category == 0) return 0;
  if (io.stores && version == 1) LookAtOriginFrom(ViewPoint);
  Blocks2To23(io, std::min<int>(version, kSettingsFileVersion));
  return category;
}

// Versions 1 to 23 were written; a later version is read as 23.
constexpr Lim kVersionLim{1, std::numeric_limits<std::int16_t>::max()};

enum class FileCheck { kGood, kNotSettings, kUnknownCategory, kDamaged };

// Reads the whole file with every check and changes nothing of the program;
// damagedLine names the line of a damaged file.
FileCheck CheckSettingsLines(DataFileLines& lines, int& damagedLine) {
  damagedLine = 0;
  std::string first;
  if (!lines.NextLine(first) || Str255CutAt255(first) != Str255("Settings File")) return FileCheck::kNotSettings;
  try {
    Reader check(lines, false);
    check.line = 1;
    std::int16_t version = 0;
    check.LayoutInt(version, kVersionLim);
    if (ReadInSettingsFromDisk(check, version) == 0) return FileCheck::kUnknownCategory;
  } catch (const Damaged& d) {
    damagedLine = d.line;
    return FileCheck::kDamaged;
  }
  return FileCheck::kGood;
}

bool gUnknownCategory = false;


}  // namespace

// The writer only reads the program's state: a save changes nothing of what
// the next drawing, menu or dialog reads.
namespace {

// The file's text; the line of the first value the reader would refuse, 0
// when there is none.
std::string WrittenSettings(int& refusedLine) {
  std::ostringstream text;
  Writer io(text);
  Str255 fileType("Settings File");
  io.Text(fileType);
  std::int16_t version = kSettingsFileVersion;
  io.Int(version);
  Block1(io);
  Blocks2To23(io, kSettingsFileVersion);
  refusedLine = io.refusedLine;
  return text.str();
}

bool InASettingsCategory() {
  return IsSettingsCategory(TheOriginalCategory == SpaceCurveCategory ? SpaceCurveCategory : TheCategory);
}

}  // namespace

std::string SettingsText() {
  if (!InASettingsCategory()) return {};
  int refusedLine = 0;
  std::string text = WrittenSettings(refusedLine);
  return refusedLine == 0 ? text : std::string();
}

int SettingsLineSaveWouldRefuse() {
  if (!InASettingsCategory()) return 0;
  int refusedLine = 0;
  WrittenSettings(refusedLine);
  return refusedLine;
}

bool SaveSettingsToDisk(std::ostream& out) {
  // A file without a known category would not open again: nothing is
  // written.
  if (!InASettingsCategory()) {
    TellUser("Programming Error: Unknown Category");
    return false;
  }
  int refusedLine = 0;
  const std::string text = WrittenSettings(refusedLine);
  // Only a file that "Open Settings..." takes is written: a value the reader
  // refuses is told with its line and nothing is saved.
  if (refusedLine != 0) {
    TellUser(Str255CutAt255("The setting on line " + std::to_string(refusedLine) + " is out of range."));
    return false;
  }
  out << text;
  out.flush();
  return static_cast<bool>(out);
}

bool RestoreSettingsFromDisk(std::istream& in, const std::function<void()>& beforeChanging) {
  gDamagedLine = 0;
  gUnknownCategory = false;
  DataFileLines lines;
  if (!lines.Load(in)) return false;
  // The whole file is checked first; the program changes only for a file
  // that passed.
  int damaged = 0;
  switch (CheckSettingsLines(lines, damaged)) {
    case FileCheck::kGood: break;
    case FileCheck::kNotSettings: return false;
    case FileCheck::kUnknownCategory: gUnknownCategory = true; return false;
    case FileCheck::kDamaged:
      gDamagedLine = damaged;
      TellUser(Str255CutAt255("Settings file unreadable at line " + std::to_string(damaged) + "."));
      return false;
  }
  if (beforeChanging) beforeChanging();
  lines.Rewind();
  Reader io(lines, true);
  std::string first;
  io.NextRaw(first);
  TheFileType = Str255CutAt255(first);
  std::int16_t version = 0;
  try {
    // The same lines pass the same checks a second time.
    io.LayoutInt(version, kVersionLim);
    FileVersion = version;
    ReadInSettingsFromDisk(io, version);
    // The symmetric k-noid's range a file holds was snapped by the drawing
    // before the save: the open draws it as it is.
    if (TheCategory == SurfaceCategory && TheSurface == Symmetric4noid) KeepURangeAsSnapped();
  } catch (const Damaged& d) {
    gDamagedLine = d.line;
    TellUser(Str255CutAt255("Settings file unreadable at line " + std::to_string(d.line) + "."));
    ResetStandardDefaults();
    SetLightSourceDefaults();
    return false;
  }
  if (SurfaceColorationOption == 9 || SurfaceColorationOption == 14) SetUserColoration(true);
  CheckTheSpecularityItemOfTheHighlight();
  return true;
}

bool SettingsFileHasUnknownCategory() { return gUnknownCategory; }
