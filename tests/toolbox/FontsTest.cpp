// Fonts and text: XLFD names, loading fonts into a port (a font that does not
// load leaves the previous one), Pango descriptions, text pens, and text drawn
// into a pixmap and read back.
#include "toolbox/Fonts.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <pango/pango.h>

#include <cstring>
#include <string>
#include <string_view>

#include "support/GuiFixture.h"
#include "toolbox/GraphPort.h"

namespace {

// A font that the X server's standard font path holds.
const Str255 kLoadableFamily("helvetica");
constexpr StyleByte kLoadableStyle = bold;
constexpr int16_t kLoadableSize = 12;

TEST(FontNames, XlfdTable) {
  struct Case { const char* family; int16_t size; StyleByte style; const char* name; } cases[] = {
      {"Arial", 12, bold, "-*-Arial-Bold-R-Normal--12-120-*-*-*-*-iso8859-1"},
      {"Times", 9, italic | condense, "-*-Times-Italic Condensed-I-Condensed--9-90-*-*-*-*-iso8859-1"},
      {"Geneva", 10, normal, "-*-Geneva-Regular-R-Normal--10-100-*-*-*-*-iso8859-1"},
      {"Monaco", 9, condense | extend, "-*-Monaco-Condensed Extended-R-Normal--9-90-*-*-*-*-iso8859-1"},
      {"Arial", 14, bold | italic, "-*-Arial-Bold Italic-I-Normal--14-140-*-*-*-*-iso8859-1"},
      {"Arial", 8, extend, "-*-Arial-Extended-R-Extended--8-80-*-*-*-*-iso8859-1"},
      // Underline, outline and shadow do not choose a font.
      {"Arial", 12, underline | outline | shadow, "-*-Arial-Regular-R-Normal--12-120-*-*-*-*-iso8859-1"},
      {"New York", 0, bold | italic | condense | extend,
       "-*-New York-Bold Italic Condensed Extended-I-Normal--0-0-*-*-*-*-iso8859-1"},
  };
  for (const auto& c : cases) {
    Str255 family;
    family.SetBytes(c.family);
    std::string name = "old";
    EXPECT_TRUE(XGetXFontName(family, c.size, c.style, name));
    EXPECT_EQ(name, c.name);
  }
}

TEST(FontNames, RefusesFamiliesThatWouldShiftTheFields) {
  for (const char* family : {"Helvetica-Bold", "*", "Times*", "-"}) {
    Str255 f;
    f.SetBytes(family);
    std::string name = "old";
    EXPECT_FALSE(XGetXFontName(f, 12, normal, name)) << family;
    EXPECT_TRUE(name.empty());
  }
  std::string name;
  EXPECT_FALSE(XGetXFontName("Arial", -12, normal, name));
}

TEST(FontNames, PangoDescriptions) {
  struct Case { const char* description; const char* family; StyleByte style; int16_t size; } cases[] = {
      {"Sans 10", "Sans", normal, 10},
      {"Serif Bold Italic Condensed 12", "Serif", bold | italic | condense, 12},
      {"Sans Oblique Ultra-Expanded 9", "Sans", italic | extend, 9},
      {"Monospace Light 11", "Monospace", normal, 11},
      {"Sans Semi-Bold 8", "Sans", bold, 8},
      {"Sans", "Sans", normal, 0},
  };
  for (const auto& c : cases) {
    PangoFontDescription* desc = pango_font_description_from_string(c.description);
    Str255 family;
    StyleByte style = 99;
    int16_t size = -1;
    XGetFontNameSizeStyle(desc, family, style, size);
    EXPECT_EQ(family.ToStdString(), c.family) << c.description;
    EXPECT_EQ(style, c.style) << c.description;
    EXPECT_EQ(size, c.size) << c.description;
    pango_font_description_free(desc);
  }
  // An absolute size of 15 pixels reads as 15.
  PangoFontDescription* desc = pango_font_description_from_string("Sans");
  pango_font_description_set_absolute_size(desc, 15 * PANGO_SCALE);
  Str255 family;
  StyleByte style;
  int16_t size;
  XGetFontNameSizeStyle(desc, family, style, size);
  EXPECT_EQ(size, 15);
  pango_font_description_free(desc);
}

TEST(FontInfoWithoutFont, ComesFromTheSize) {
  xGraphPort port;
  port.poFontSize = 12;
  FontInfo info{1, 1, 1};
  port.XGetFontInfo(info);
  EXPECT_EQ(info.Ascent, 9);
  EXPECT_EQ(info.Descent, 3);
  EXPECT_EQ(info.Leading, 0);
}

class TextPortTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    if (IsSkipped()) return;
    pixmap_ = gdk_pixmap_new(gdk_get_default_root_window(), 120, 40, -1);
    port_.SetupGraphPort(pixmap_);
    ASSERT_NE(port_.poGContext, nullptr);
    port_.XSetForeColor(kRGBWhite);
    Rect all;
    XSetRect(all, 0, 0, 120, 40);
    port_.XPaintRect(all);
    port_.XSetForeColor(kRGBBlack);
    port_.XSetBackColor(kRGBWhite);
  }
  void TearDown() override {
    port_.Free();
    if (pixmap_) g_object_unref(pixmap_);
  }
  void UseLoadableFont() {
    XGraphPortSetGdkFont(&port_, kLoadableFamily, kLoadableStyle, kLoadableSize);
    ASSERT_EQ(port_.poFontStr, kLoadableFamily) << "the X server has no helvetica bold 12";
  }

  GdkPixmap* pixmap_ = nullptr;
  xGraphPort port_;
};

TEST_F(TextPortTest, NewPortTakesPangosDefaultFont) {
  PangoContext* pango = gdk_pango_context_get();
  Str255 family;
  StyleByte style;
  int16_t size;
  XGetFontNameSizeStyle(pango_context_get_font_description(pango), family, style, size);
  g_object_unref(pango);
  EXPECT_FALSE(port_.poFontStr.Empty());
  EXPECT_EQ(port_.poFontStr, family);
  EXPECT_EQ(port_.poFontStyle, style);
  EXPECT_EQ(port_.poFontSize, size);
  EXPECT_NE(port_.poFontRef, nullptr);
}

TEST_F(TextPortTest, FontThatDoesNotLoadLeavesThePreviousOne) {
  UseLoadableFont();
  GdkFont* loaded = port_.poFontRef;
  ASSERT_NE(loaded, nullptr);
  port_.XSetTextFontStr("NoSuchFamilyAnywhere");
  port_.XSetTextFontStr("helvetica-medium");  // refused outright
  EXPECT_EQ(port_.poFontStr, kLoadableFamily);
  EXPECT_EQ(port_.poFontStyle, kLoadableStyle);
  EXPECT_EQ(port_.poFontSize, kLoadableSize);
  EXPECT_EQ(port_.poFontRef, loaded);
  // A size that exists switches the font.
  port_.XSetTextSize(14);
  EXPECT_EQ(port_.poFontSize, 14);
  EXPECT_NE(port_.poFontRef, loaded);
}

TEST_F(TextPortTest, PlainAndBoldItalicFacesLoadUnderTheServersWeightNames) {
  // The server's core fonts call the plain weight "medium" and have no
  // "Bold Italic" weight; both faces must still load, as distinct fonts.
  port_.XSetTextFontStr("Times");
  port_.XSetTextSize(12);
  port_.XSetTextFace(normal);
  EXPECT_EQ(port_.poFontStr, Str255("Times"));
  EXPECT_EQ(port_.poFontStyle, normal);
  GdkFont* plain = port_.poFontRef;
  ASSERT_NE(plain, nullptr);
  port_.XSetTextFace(bold | italic);
  EXPECT_EQ(port_.poFontStyle, bold | italic);
  EXPECT_NE(port_.poFontRef, plain);
  // A family that does not exist still changes nothing.
  port_.XSetTextFontStr("NoSuchFamilyAnywhere");
  EXPECT_EQ(port_.poFontStr, Str255("Times"));
}

TEST_F(TextPortTest, SettingTheCurrentValuesDoesNotReload) {
  // The port believes it holds helvetica bold 12 but draws with Pango's
  // default: setting the same family, face or size must leave it so.
  GdkFont* original = port_.poFontRef;
  port_.poFontStr = kLoadableFamily;
  port_.poFontStyle = kLoadableStyle;
  port_.poFontSize = kLoadableSize;
  port_.XSetTextSize(kLoadableSize);
  port_.XSetTextFace(kLoadableStyle);
  port_.XSetTextFontStr(kLoadableFamily);
  EXPECT_EQ(port_.poFontRef, original);
  // A different size does reload.
  port_.XSetTextSize(kLoadableSize + 2);
  EXPECT_NE(port_.poFontRef, original);
}

TEST_F(TextPortTest, DrawStringInksTheTextRowsAndMovesThePen) {
  UseLoadableFont();
  FontInfo info;
  port_.XGetFontInfo(info);
  EXPECT_GT(info.Ascent, 0);
  EXPECT_GE(info.Descent, 0);
  const int16_t width = port_.XStringWidth("Hello");
  EXPECT_GT(width, 0);
  EXPECT_EQ(port_.XStringWidth(Str255("Hello")), width);
  EXPECT_GT(port_.XCharWidth('W'), port_.XCharWidth('i'));

  port_.XMoveTo(10, 25);
  port_.XDrawString("Hello");
  Point pen;
  port_.XGetPenPoint(pen);
  EXPECT_EQ(pen, (Point{25, int16_t(10 + width)}));

  gui::Snapshot s = gui::Grab(port_.GetGraphPortRef());
  gui::PixelBox box = s.BoundsOfDifferent(gui::kWhite);
  ASSERT_FALSE(box.Empty());
  EXPECT_GE(box.Left, 10);
  EXPECT_LE(box.Right, 10 + width);
  EXPECT_GE(box.Top, 25 - info.Ascent);
  EXPECT_LE(box.Bottom, 25 + info.Descent);
  EXPECT_EQ(box.Bottom, 25);  // "Hello" has no descender: ink ends on the baseline
  EXPECT_GT(s.CountDifferent(gui::kWhite, box), 20);

  // Characters follow on from the pen.
  port_.XDrawChar('!');
  port_.XGetPenPoint(pen);
  EXPECT_EQ(pen.H, 10 + width + port_.XCharWidth('!'));
}

TEST_F(TextPortTest, FontsOutliveThePortsThatLoadedThem) {
  // Ports share each font, the default one and named ones: a port that lets
  // go of its font must leave it whole for the next port, which draws the
  // same text with it.
  UseLoadableFont();
  port_.XMoveTo(10, 25);
  port_.XDrawString("Hello");
  const gui::Snapshot first = gui::Grab(port_.GetGraphPortRef());
  GdkFont* named = port_.poFontRef;
  GdkFont* standard = nullptr;
  for (int round = 0; round < 3; ++round) {
    xGraphPort other;
    other.SetupGraphPort(pixmap_);
    if (standard == nullptr) standard = other.poFontRef;
    EXPECT_EQ(other.poFontRef, standard) << "round " << round;
    XGraphPortSetGdkFont(&other, kLoadableFamily, kLoadableStyle, kLoadableSize);
    EXPECT_EQ(other.poFontRef, named) << "round " << round;
    other.Free();
  }
  port_.Free();

  xGraphPort last;
  last.SetupGraphPort(pixmap_);
  XGraphPortSetGdkFont(&last, kLoadableFamily, kLoadableStyle, kLoadableSize);
  last.XSetForeColor(kRGBWhite);
  last.XPaintRect(Rect{0, 0, 40, 120});
  last.XSetForeColor(kRGBBlack);
  last.XMoveTo(10, 25);
  last.XDrawString("Hello");
  const gui::Snapshot again = gui::Grab(last.GetGraphPortRef());
  long differing = 0;
  for (int y = 0; y < first.Height(); ++y)
    for (int x = 0; x < first.Width(); ++x) differing += first.At(x, y) != again.At(x, y);
  EXPECT_EQ(differing, 0);
  EXPECT_GT(again.CountDifferent(gui::kWhite, again.BoundsOfDifferent(gui::kWhite)), 20);
  last.Free();
  port_.SetupGraphPort(pixmap_);  // for TearDown
}

TEST_F(TextPortTest, EmptyStringDrawsNothingAndKeepsThePen) {
  UseLoadableFont();
  port_.XMoveTo(10, 25);
  port_.XDrawString("");
  port_.XDrawString(Str255());
  Point pen;
  port_.XGetPenPoint(pen);
  EXPECT_EQ(pen, (Point{25, 10}));
  EXPECT_TRUE(gui::Grab(port_.GetGraphPortRef()).BoundsOfDifferent(gui::kWhite).Empty());
}

TEST_F(TextPortTest, XorTextDrawnTwiceRestoresThePixels) {
  UseLoadableFont();
  port_.XSetForeColor(kRGBRed);
  port_.XSetTextMode(srcXor);
  port_.XSetPenMode(patCopy);
  port_.XMoveTo(5, 20);
  port_.XDrawString("Orlanvis");
  {
    // Red glyphs on the white back colour.
    gui::Snapshot s = gui::Grab(port_.GetGraphPortRef());
    EXPECT_GT(s.CountDifferent(gui::kWhite, {0, 0, 120, 40}), 20);
    // Every inked pixel is red.
    EXPECT_EQ(s.CountDifferent(gui::kWhite, {0, 0, 120, 40}), 120 * 40 - s.CountDifferent(0xFF0000u, {0, 0, 120, 40}));
  }
  port_.XMoveTo(5, 20);
  port_.XDrawString("Orlanvis");
  EXPECT_TRUE(gui::Grab(port_.GetGraphPortRef()).BoundsOfDifferent(gui::kWhite).Empty());
  // Pen drawing is still a copy: the port switches functions per operation.
  port_.XMoveTo(1, 1);
  port_.XLineTo(1, 1);
  port_.XLineTo(1, 1);
  EXPECT_EQ(gui::ColourAt(port_.GetGraphPortRef(), 1, 1), 0xFF0000u);
}

// Draws the text with the port's font into a fresh white pixmap of the
// port's size, straight through GDK (no conversion), in black.
gui::Snapshot RawText(xGraphPort& port, const char* bytes) {
  GdkPixmap* pixmap = gdk_pixmap_new(gdk_get_default_root_window(), 120, 40, -1);
  GdkGC* gc = gdk_gc_new(pixmap);
  GdkColor white{0, 65535, 65535, 65535}, black{0, 0, 0, 0};
  gdk_gc_set_rgb_fg_color(gc, &white);
  gdk_draw_rectangle(pixmap, gc, TRUE, 0, 0, 120, 40);
  gdk_gc_set_rgb_fg_color(gc, &black);
  gdk_draw_text(pixmap, port.poFontRef, gc, 5, 25, bytes, static_cast<gint>(std::strlen(bytes)));
  gui::Snapshot s = gui::Grab(pixmap);
  g_object_unref(gc);
  g_object_unref(pixmap);
  return s;
}

bool SamePixels(const gui::Snapshot& a, const gui::Snapshot& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

TEST_F(TextPortTest, OrTextModesDrawBlackGlyphsOverTheBackground) {
  // X core text touches only the glyphs' pixels; in an OR-family text mode a
  // black text colour must still reach them (pixel 0 OR-ed would change
  // nothing). The modes keep their GDK function.
  UseLoadableFont();
  const gui::Snapshot expected = RawText(port_, "Orlanvis");
  ASSERT_GT(expected.CountDifferent(gui::kWhite, {0, 0, 120, 40}), 20);
  for (int16_t mode : {srcOr, patOr, grayishTextOr, subPin}) {
    port_.XSetPenMode(patCopy);
    port_.XSetForeColor(kRGBWhite);
    port_.XPaintRect(Rect{0, 0, 40, 120});
    port_.XSetForeColor(kRGBBlack);
    port_.XSetTextMode(mode);
    EXPECT_EQ(port_.poTextFunction, kGdkFunctionOr) << mode;
    port_.XMoveTo(5, 25);
    port_.XDrawString("Orlanvis");
    EXPECT_TRUE(SamePixels(gui::Grab(port_.GetGraphPortRef()), expected)) << "mode " << mode;
  }
  // Over a coloured stripe only the glyphs change.
  port_.XSetPenMode(patCopy);
  port_.XSetForeColor(kRGBBlue);
  port_.XPaintRect(Rect{0, 0, 40, 120});
  port_.XSetForeColor(kRGBBlack);
  port_.XSetTextMode(srcOr);
  port_.XMoveTo(5, 25);
  port_.XDrawString("Orlanvis");
  gui::Snapshot s = gui::Grab(port_.GetGraphPortRef());
  int glyphs = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x) {
      const bool glyph = expected.At(x, y) == gui::kBlack;
      glyphs += glyph;
      ASSERT_EQ(s.At(x, y), glyph ? gui::kBlack : 0x0000FFu) << x << "," << y;
    }
  EXPECT_GT(glyphs, 20);
}

TEST(MacRomanText, Latin1FormOfEveryByte) {
  for (int b = 0; b < 128; ++b) EXPECT_EQ(MacRomanToLatin1(static_cast<char>(b)), static_cast<char>(b)) << b;
  struct Case { unsigned char mac; unsigned char latin1; } cases[] = {
      {0x80, 0xC4}, {0x8E, 0xE9}, {0x8D, 0xE7}, {0x9A, 0xF6}, {0xA7, 0xDF}, {0xA9, 0xA9}, {0xA1, 0xB0},
      {0xCA, 0xA0}, {0xD8, 0xFF}, {0xE7, 0xC1}, {0xF1, 0xD2}, {0xFC, 0xB8}, {0xD6, 0xF7},
      // Look-alikes of one byte.
      {0xD2, '"'}, {0xD3, '"'}, {0xE3, '"'}, {0xD4, '\''}, {0xD5, '\''}, {0xE2, '\''},
      {0xD0, '-'}, {0xD1, '-'}, {0xC9, '.'},
      // Nothing like them in Latin-1 or ASCII.
      {0xDB, '?'}, {0xF0, '?'}, {0xAD, '?'}, {0xB0, '?'}, {0xDE, '?'}, {0xA0, '?'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<unsigned char>(MacRomanToLatin1(static_cast<char>(c.mac))), c.latin1)
        << std::hex << int{c.mac};
  // A text: ASCII comes back as the same view, anything else converted.
  std::string storage;
  const std::string_view ascii = "plain text";
  EXPECT_EQ(MacRomanToLatin1(ascii, storage).data(), ascii.data());
  EXPECT_EQ(MacRomanToLatin1("\xD2Lima\x8D" "on\xD3\xC9", storage), std::string_view("\"Lima\xE7on\"."));
}

TEST_F(TextPortTest, MacRomanTextIsDrawnAndMeasuredInItsLatin1Form) {
  UseLoadableFont();
  struct Case { const char* macRoman; const char* latin1; } cases[] = {
      {"\xD2Hi\xD3", "\"Hi\""},        // curly quotes, not O-grave and O-acute
      {"caf\x8E", "caf\xE9"},          // e-acute
      {"\xA7\xCA\x9A", "\xDF\xA0\xF6"},  // sharp s, no-break space, o-diaeresis
  };
  for (const auto& c : cases) {
    port_.XSetPenMode(patCopy);
    port_.XSetForeColor(kRGBWhite);
    port_.XPaintRect(Rect{0, 0, 40, 120});
    port_.XSetForeColor(kRGBBlack);
    port_.XSetTextMode(srcCopy);
    port_.XMoveTo(5, 25);
    port_.XDrawString(std::string_view(c.macRoman));
    const gui::Snapshot drawn = gui::Grab(port_.GetGraphPortRef());
    EXPECT_TRUE(SamePixels(drawn, RawText(port_, c.latin1))) << c.latin1;
    EXPECT_FALSE(SamePixels(drawn, RawText(port_, c.macRoman))) << c.latin1;
    const gint latin1Width = gdk_text_width(port_.poFontRef, c.latin1, static_cast<gint>(std::strlen(c.latin1)));
    EXPECT_EQ(port_.XStringWidth(std::string_view(c.macRoman)), latin1Width) << c.latin1;
    Point pen;
    port_.XGetPenPoint(pen);
    EXPECT_EQ(pen.H, 5 + latin1Width);
  }
  // Text pens draw the same way.
  TextPen pen;
  XTextPenCreate(pen, kLoadableFamily, kLoadableSize, kLoadableStyle, srcOr, kRGBBlack, kRGBWhite);
  port_.XSetForeColor(kRGBWhite);
  port_.XPaintRect(Rect{0, 0, 40, 120});
  port_.XPenDrawString(pen, 5, 25, "\xD2Hi\xD3");
  EXPECT_TRUE(SamePixels(gui::Grab(port_.GetGraphPortRef()), RawText(port_, "\"Hi\"")));
  EXPECT_EQ(port_.XPenStringWidth(pen, "\xD2Hi\xD3"), port_.XStringWidth("\"Hi\""));
  XTextPenDispose(pen);
}

TEST_F(TextPortTest, DesktopFamiliesLoadAsTheServersFamilyOfTheSameKind) {
  struct Case { const char* family; const char* serverFamily; } cases[] = {
      {"Arial", "helvetica"}, {"Geneva", "helvetica"}, {"Monaco", "courier"}, {"New York", "times"},
      // The toolkit's generic families, which a new port starts with.
      {"Sans", "helvetica"},  {"Serif", "times"},      {"Monospace", "courier"},
  };
  for (const auto& c : cases) {
    for (StyleByte style : {StyleByte(normal), StyleByte(bold), StyleByte(bold | italic)}) {
      xGraphPort server;
      server.SetupGraphPort(pixmap_);
      Str255 serverFamily, family;
      serverFamily.SetBytes(c.serverFamily);
      family.SetBytes(c.family);
      XGraphPortSetGdkFont(&server, serverFamily, style, 12);
      ASSERT_EQ(server.poFontStr, serverFamily) << "the X server has no " << c.serverFamily;
      XGraphPortSetGdkFont(&port_, Str255("NoFamilyOfThatName"), normal, 10);  // changes nothing
      XGraphPortSetGdkFont(&port_, family, style, 12);
      // The port records the program's family and draws with the server's.
      EXPECT_EQ(port_.poFontStr, family) << int{style};
      EXPECT_EQ(port_.poFontStyle, style);
      EXPECT_EQ(port_.XStringWidth("Mill Wide iii"), server.XStringWidth("Mill Wide iii")) << c.family;
      EXPECT_EQ(port_.poFontRef->ascent, server.poFontRef->ascent) << c.family;
      server.Free();
    }
  }
  // Monaco is fixed-width, as courier is.
  port_.XSetTextFontStr("Monaco");
  EXPECT_EQ(port_.XCharWidth('i'), port_.XCharWidth('W'));
  // A family with no server family of its kind still leaves the previous font.
  GdkFont* before = port_.poFontRef;
  port_.XSetTextFontStr("Symbol");
  EXPECT_EQ(port_.poFontStr, Str255("Monaco"));
  EXPECT_EQ(port_.poFontRef, before);
}

TEST_F(TextPortTest, ANewPortTakesASizeBeforeAnyFamilyIsSet) {
  // Windows set their text size first and their family after: the size must
  // not be lost on the family a new port has from the toolkit's default.
  xGraphPort fresh;
  fresh.SetupGraphPort(pixmap_);
  const std::string start = fresh.poFontStr.ToStdString();
  bool generic = false;
  for (const char* family : {"Sans", "Serif", "Monospace"}) generic |= g_ascii_strcasecmp(start.c_str(), family) == 0;
  if (!generic) GTEST_SKIP() << "the toolkit's default family is " << start;
  fresh.XSetTextSize(10);
  EXPECT_EQ(fresh.poFontSize, 10);
  fresh.XSetTextFontStr("Monaco");
  EXPECT_EQ(fresh.poFontSize, 10);
  XGraphPortSetGdkFont(&port_, "courier", normal, 10);
  ASSERT_EQ(port_.poFontStr, Str255("courier"));
  EXPECT_EQ(fresh.XStringWidth("0.0000000"), port_.XStringWidth("0.0000000"));
  fresh.Free();
}

TEST_F(TextPortTest, TextPensMeasureInTheirOwnFont) {
  UseLoadableFont();
  TextPen pen;
  XTextPenCreate(pen, kLoadableFamily, kLoadableSize, kLoadableStyle, srcOr, kRGBRed, kRGBWhite);
  ASSERT_NE(pen.TPFontRef, nullptr);
  EXPECT_EQ(pen.TPTextColor, kRGBRed);
  EXPECT_EQ(pen.TPTextMode, srcOr);
  EXPECT_EQ(pen.TPFontSize, kLoadableSize);
  EXPECT_EQ(port_.XPenStringWidth(pen, "Measure me"), port_.XStringWidth("Measure me"));
  XTextPenDispose(pen);
  EXPECT_EQ(pen.TPFontRef, nullptr);

  TextPen missing;
  XTextPenCreate(missing, "NoSuchFamilyAnywhere", 12, normal, srcOr, kRGBBlack, kRGBWhite);
  EXPECT_EQ(missing.TPFontRef, nullptr);
  EXPECT_EQ(port_.XPenStringWidth(missing, "text"), 0);
  XTextPenDispose(missing);

  // Without a context every width is 0.
  xGraphPort bare;
  TextPen real;
  XTextPenCreate(real, kLoadableFamily, kLoadableSize, kLoadableStyle, srcOr, kRGBBlack, kRGBWhite);
  EXPECT_EQ(bare.XPenStringWidth(real, "text"), 0);
  XTextPenDispose(real);
}

}  // namespace
