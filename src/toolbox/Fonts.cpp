// Fonts and text: XLFD names, loading X core fonts into ports and text pens,
// the default font from Pango, and the text methods of xGraphPort.
#include "toolbox/Fonts.h"

#include <gdk/gdk.h>
#include <pango/pango.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "toolbox/CharSets.h"
#include "toolbox/GraphPort.h"

namespace {

// Loading a font waits for the X server's answer, and the ports ask for the
// same few fonts again and again (every new screen buffer, every toolbar
// label), so each font is asked for once per display and kept with the
// answer, a missing font too. A font is known by its XLFD name or by its
// Pango description. Returns a reference of the caller's own, or nullptr.
struct LoadedFont {
  GdkDisplay* display;
  std::string name;
  PangoFontDescription* description;  // a copy, or nullptr for a named font
  GdkFont* font;                      // the list's own reference
};

std::vector<LoadedFont>& LoadedFonts() {
  static std::vector<LoadedFont> loaded;
  return loaded;
}

GdkFont* Known(const LoadedFont& l) { return l.font ? gdk_font_ref(l.font) : nullptr; }

GdkFont* Keep(LoadedFont l, GdkFont* font) {
  l.font = font ? gdk_font_ref(font) : nullptr;
  LoadedFonts().push_back(std::move(l));
  return font;
}

GdkFont* LoadFontNamed(const std::string& name) {
  GdkDisplay* display = gdk_display_get_default();
  for (const LoadedFont& l : LoadedFonts())
    if (l.display == display && l.description == nullptr && l.name == name) return Known(l);
  return Keep({display, name, nullptr, nullptr}, gdk_font_load(name.c_str()));
}

// The X servers' core fonts name the plain weight "medium", and a bold italic
// face has the weight "bold" with the slant "i": the program's names ("Regular",
// "Bold Italic", ...) then match nothing. When the program's own name does not
// load, the same face is asked for once more under the server's weight name.
// The sans-serif and typewriter families slant "o" (oblique) where the serif
// ones slant "i": an italic face that still loads nothing is asked for as
// oblique under both weight names.
GdkFont* LoadFaceOrServerWeight(const std::string& name, StyleByte style) {
  if (GdkFont* font = LoadFontNamed(name)) return font;
  // name is "-*-family-weight-slant-..."; the weight is the third field.
  const std::size_t familyEnd = name.find('-', 3);
  if (familyEnd == std::string::npos) return nullptr;
  const std::size_t weightEnd = name.find('-', familyEnd + 1);
  if (weightEnd == std::string::npos) return nullptr;
  const std::size_t slantEnd = name.find('-', weightEnd + 1);
  if (slantEnd == std::string::npos) return nullptr;
  const std::string weight = name.substr(familyEnd + 1, weightEnd - familyEnd - 1);
  const std::string serverWeight = (style & bold) ? "Bold" : "Medium";
  auto load = [&](const std::string& w, const char* slant) {
    const std::string alternative =
        name.substr(0, familyEnd + 1) + w + "-" + slant + name.substr(slantEnd);
    return LoadFontNamed(alternative);
  };
  const char* slant = (style & italic) ? "I" : "R";
  if (weight != serverWeight) {
    if (GdkFont* font = load(serverWeight, slant)) return font;
  }
  if (style & italic) {
    if (GdkFont* font = load(weight, "O")) return font;
    if (weight != serverWeight) return load(serverWeight, "O");
  }
  return nullptr;
}

// The X core family of the same kind as a desktop family the X servers do not
// carry (compared without regard to case); nullptr for any other family.
const char* ServerFamilyOfTheSameKind(std::string_view family) {
  struct Kind {
    const char* Family;
    const char* ServerFamily;
  };
  // The program's desktop families, and the generic families of the toolkit's
  // default font description, which a new port starts with.
  static constexpr Kind kKinds[] = {{"Arial", "helvetica"}, {"Geneva", "helvetica"}, {"Monaco", "courier"},
                                    {"New York", "times"},  {"Sans", "helvetica"},   {"Serif", "times"},
                                    {"Monospace", "courier"}};
  for (const Kind& kind : kKinds) {
    const std::string_view name(kind.Family);
    if (name.size() == family.size() &&
        std::equal(name.begin(), name.end(), family.begin(), [](char a, char b) {
          return g_ascii_tolower(a) == g_ascii_tolower(b);
        }))
      return kind.ServerFamily;
  }
  return nullptr;
}

// The face by its XLFD name (and the server's weight name); when the family
// loads nothing, once more as the server's family of the same kind.
GdkFont* LoadCoreFont(const Str255& family, int16_t size, StyleByte style, const std::string& name) {
  if (GdkFont* font = LoadFaceOrServerWeight(name, style)) return font;
  const char* serverFamily = ServerFamilyOfTheSameKind(family.View());
  if (!serverFamily) return nullptr;
  Str255 server;
  server.SetBytes(serverFamily);
  std::string alternative;
  if (!XGetXFontName(server, size, style, alternative)) return nullptr;
  return LoadFaceOrServerWeight(alternative, style);
}

// Mac Roman byte -> the byte the ISO 8859-1 font draws for it.
struct Latin1Table {
  char Bytes[256];
  Latin1Table() {
    for (int b = 0; b < 256; ++b) {
      const std::uint32_t code = kMacRomanToUCS4Table[static_cast<std::size_t>(b)];
      char out = '?';
      if (code < 256) {
        out = static_cast<char>(code);
      } else {
        switch (code) {
          case 0x2018: case 0x2019: case 0x201A:  // curly apostrophes, low quote
            out = '\''; break;
          case 0x201C: case 0x201D: case 0x201E:  // curly double quotes
            out = '"'; break;
          case 0x2013: case 0x2014:  // en and em dash
            out = '-'; break;
          case 0x2026:  // ellipsis, one byte per character
            out = '.'; break;
          case 0x2039: out = '<'; break;  // single angle quotes
          case 0x203A: out = '>'; break;
          case 0x2044: out = '/'; break;  // fraction slash
          case 0x02C6: out = '^'; break;  // modifier circumflex
          case 0x02DC: out = '~'; break;  // small tilde
          case 0x0131: out = 'i'; break;  // dotless i
          default: out = '?'; break;
        }
      }
      Bytes[b] = out;
    }
  }
};

const Latin1Table& TheLatin1Table() {
  static const Latin1Table table;
  return table;
}

int16_t TextWidth(GdkFont* font, std::string_view text) {
  if (!font || text.empty()) return 0;
  std::string storage;
  const std::string_view drawn = MacRomanToLatin1(text, storage);
  const gint width = gdk_text_width(font, drawn.data(), static_cast<gint>(drawn.size()));
  return static_cast<int16_t>(std::clamp<gint>(width, INT16_MIN, INT16_MAX));
}

// Draws Latin-1 text with its left end of the baseline at (h, v) onto the
// target; into the superimposing mask with the box its glyphs can reach.
void DrawText(xGraphPort& port, const xGraphPort::DrawTarget& t, GdkFont* font, int16_t h, int16_t v,
              std::string_view drawn) {
  const gint length = static_cast<gint>(drawn.size());
  gdk_draw_text(t.Drawable, font, t.Context, h, v, drawn.data(), length);
  if (!t.Mask) return;
  gint lbearing = 0, rbearing = 0, width = 0, ascent = 0, descent = 0;
  gdk_text_extents(font, drawn.data(), length, &lbearing, &rbearing, &width, &ascent, &descent);
  const gint left = std::min(0, lbearing) - 1, right = std::max(width, rbearing) + 1;
  const gint up = std::max(ascent, font->ascent) + 1, down = std::max(descent, font->descent) + 1;
  port.XMaskDrawn(h + left, v - up, right - left, up + down);
}
}  // namespace

char MacRomanToLatin1(char macRoman) { return TheLatin1Table().Bytes[static_cast<unsigned char>(macRoman)]; }

std::string_view MacRomanToLatin1(std::string_view macRoman, std::string& storage) {
  const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  if (std::all_of(macRoman.begin(), macRoman.end(), isAscii)) return macRoman;
  const Latin1Table& table = TheLatin1Table();
  storage.resize(macRoman.size());
  for (std::size_t i = 0; i < macRoman.size(); ++i) storage[i] = table.Bytes[static_cast<unsigned char>(macRoman[i])];
  return storage;
}

bool XGetXFontName(const Str255& family, int16_t size, StyleByte style, std::string& name) {
  name.clear();
  const std::string_view fam = family.View();
  // A '-' or '*' in the family would add or widen fields of the name, and a
  // negative size would add a field of its own.
  if (fam.find_first_of("-*") != std::string_view::npos || size < 0) return false;

  std::string weight;
  auto appendWord = [&weight](const char* word) {
    if (!weight.empty()) weight += ' ';
    weight += word;
  };
  if (style & bold) appendWord("Bold");
  if (style & italic) appendWord("Italic");
  if (style & condense) appendWord("Condensed");
  if (style & extend) appendWord("Extended");
  if (weight.empty()) weight = "Regular";

  const char* slant = (style & italic) ? "I" : "R";
  const bool isCondensed = (style & condense) != 0, isExtended = (style & extend) != 0;
  const char* setWidth = isCondensed && !isExtended ? "Condensed" : isExtended && !isCondensed ? "Extended" : "Normal";

  name = "-*-";
  name += fam;
  name += "-";
  name += weight;
  name += "-";
  name += slant;
  name += "-";
  name += setWidth;
  name += "--";
  name += std::to_string(size);
  name += "-";
  name += std::to_string(int32_t{size} * 10);
  name += "-*-*-*-*-iso8859-1";
  return true;
}

void XGraphPortSetGdkFont(xGraphPort* port, const Str255& family, StyleByte style, int16_t size) {
  if (!port) return;
  std::string name;
  if (!XGetXFontName(family, size, style, name)) return;
  GdkFont* font = LoadCoreFont(family, size, style, name);
  if (!font) return;
  port->poFontStr = family;
  port->poFontStyle = style;
  port->poFontSize = size;
  if (port->poGContext) {
    gdk_gc_set_font(port->poGContext, font);
    if (port->poFontRef) gdk_font_unref(port->poFontRef);
    port->poFontRef = font;
  } else {
    gdk_font_unref(font);
  }
}

void XGetFontNameSizeStyle(const _PangoFontDescription* description, Str255& family, StyleByte& style,
                           int16_t& size) {
  const PangoFontDescription* desc = description;
  const char* fam = pango_font_description_get_family(desc);
  std::string_view famView = fam ? std::string_view(fam) : std::string_view();
  if (famView.size() > Str255::kMaxLength) famView = famView.substr(0, Str255::kMaxLength);
  family.SetBytes(famView);

  style = normal;
  if (pango_font_description_get_style(desc) != PANGO_STYLE_NORMAL) style |= italic;
  if (pango_font_description_get_weight(desc) > 400) style |= bold;
  const PangoStretch stretch = pango_font_description_get_stretch(desc);
  if (stretch < PANGO_STRETCH_NORMAL) style |= condense;
  if (stretch > PANGO_STRETCH_NORMAL) style |= extend;

  // Both kinds of size count 1024 units per point (or per device pixel for an
  // absolute size, which is taken as the point size).
  const gint points = pango_font_description_get_size(desc) / PANGO_SCALE;
  size = static_cast<int16_t>(std::clamp<gint>(points, 0, INT16_MAX));
}

_GdkFont* XFontOfDescription(_PangoFontDescription* description) {
  GdkDisplay* display = gdk_display_get_default();
  for (const LoadedFont& l : LoadedFonts())
    if (l.display == display && l.description != nullptr && pango_font_description_equal(l.description, description))
      return Known(l);
  return Keep({display, std::string(), pango_font_description_copy(description), nullptr},
              gdk_font_from_description(description));
}

void XTextPenCreate(TextPen& textPen, const Str255& family, int16_t size, StyleByte style, int16_t textMode,
                    const RGBColor& textColor, const RGBColor& backColor) {
  textPen.TPTextColor = textColor;
  textPen.TPBackColor = backColor;
  textPen.TPFontStr = family;
  textPen.TPFontSize = size;
  textPen.TPFontStyle = style;
  textPen.TPTextMode = textMode;
  textPen.TPFontRef = nullptr;
  std::string name;
  if (XGetXFontName(family, size, style, name)) textPen.TPFontRef = LoadCoreFont(family, size, style, name);
}

void XTextPenDispose(TextPen& textPen) {
  if (textPen.TPFontRef) gdk_font_unref(textPen.TPFontRef);
  textPen.TPFontRef = nullptr;
}

// ---------------------------------------------------------------------------
// Text methods of the graph port
// ---------------------------------------------------------------------------

void xGraphPort::XGetFontInfo(FontInfo& info) {
  if (poGContext && poFontRef) {
    info.Ascent = static_cast<int16_t>(poFontRef->ascent);
    info.Descent = static_cast<int16_t>(poFontRef->descent);
  } else {
    info.Ascent = static_cast<int16_t>(poFontSize * 3 / 4);
    info.Descent = static_cast<int16_t>(poFontSize / 4);
  }
  info.Leading = 0;
}

StyleByte xGraphPort::XGetTextFace() { return poFontStyle; }

void xGraphPort::XSetTextFace(StyleByte style) {
  if (style != poFontStyle) XGraphPortSetGdkFont(this, poFontStr, style, poFontSize);
}

Str255 xGraphPort::XGetTextFontStr() { return poFontStr; }

void xGraphPort::XSetTextFontStr(const Str255& family) {
  if (family != poFontStr) XGraphPortSetGdkFont(this, family, poFontStyle, poFontSize);
}

int16_t xGraphPort::XGetTextSize() { return poFontSize; }

void xGraphPort::XSetTextSize(int16_t size) {
  if (size != poFontSize) XGraphPortSetGdkFont(this, poFontStr, poFontStyle, size);
}

int16_t xGraphPort::XGetTextMode() { return poTextMode; }

void xGraphPort::XSetTextMode(int16_t mode) {
  poTextMode = mode;
  TransferModeFlags flags;
  poTextFunction = XQDModeToGdkFunction(mode, flags);
  poTextChannels = flags.Channels;
  poGrayTextFlag = flags.GrayText;
}

int16_t xGraphPort::XCharWidth(char c) { return XStringWidth(std::string_view(&c, 1)); }

int16_t xGraphPort::XPenCharWidth(const TextPen& textPen, char c) {
  return XPenStringWidth(textPen, std::string_view(&c, 1));
}

int16_t xGraphPort::XStringWidth(std::string_view text) {
  if (!poGContext) return 0;
  return TextWidth(poFontRef, text);
}

int16_t xGraphPort::XPenStringWidth(const TextPen& textPen, std::string_view text) {
  if (!poGContext) return 0;
  return TextWidth(textPen.TPFontRef, text);
}

void xGraphPort::XDrawChar(char c) { XDrawString(std::string_view(&c, 1)); }

void xGraphPort::XPenDrawChar(const TextPen& textPen, char c) {
  XPenDrawString(textPen, poPenState.PnLoc.H, poPenState.PnLoc.V, std::string_view(&c, 1));
}

void xGraphPort::XDrawString(std::string_view text) {
  DrawTarget t;
  if (!XBeginDrawing(XTextDrawingFunction(poTextFunction), poTextChannels, t) || !poFontRef || text.empty()) return;
  const int16_t width = TextWidth(poFontRef, text);
  std::string storage;
  const std::string_view drawn = MacRomanToLatin1(text, storage);
  DrawText(*this, t, poFontRef, poPenState.PnLoc.H, poPenState.PnLoc.V, drawn);
  poPenState.PnLoc.H = static_cast<int16_t>(poPenState.PnLoc.H + width);
}

void xGraphPort::XPenDrawString(const TextPen& textPen, int16_t h, int16_t v, std::string_view text) {
  XFlushPendingDrawing();
  if (!poGContext || text.empty()) return;
  GdkFont* font = textPen.TPFontRef ? textPen.TPFontRef : poFontRef;
  if (!font) return;
  PushedTextPen saved;
  PushTextPen(textPen, saved);
  DrawTarget t;
  if (XBeginDrawing(XTextDrawingFunction(poTextFunction), poTextChannels, t)) {
    std::string storage;
    const std::string_view drawn = MacRomanToLatin1(text, storage);
    DrawText(*this, t, font, h, v, drawn);
  }
  PopTextPen(saved);
}
