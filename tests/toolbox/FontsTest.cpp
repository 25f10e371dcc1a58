// Fonts and text: XLFD names, loading fonts into a port (a font that does not
// load leaves the previous one), Pango descriptions, text pens, and text drawn
// into a pixmap and read back.
#include "toolbox/Fonts.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <pango/pango.h>

#include <string>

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
  port_.XSetForeColor(kRGBRed);  // black would XOR as nothing
  port_.XSetTextMode(srcXor);
  port_.XSetPenMode(patCopy);
  port_.XMoveTo(5, 20);
  port_.XDrawString("Orlanvis");
  EXPECT_FALSE(gui::Grab(port_.GetGraphPortRef()).BoundsOfDifferent(gui::kWhite).Empty());
  port_.XMoveTo(5, 20);
  port_.XDrawString("Orlanvis");
  EXPECT_TRUE(gui::Grab(port_.GetGraphPortRef()).BoundsOfDifferent(gui::kWhite).Empty());
  // Pen drawing is still a copy: the port switches functions per operation.
  port_.XMoveTo(1, 1);
  port_.XLineTo(1, 1);
  port_.XLineTo(1, 1);
  EXPECT_EQ(gui::ColourAt(port_.GetGraphPortRef(), 1, 1), 0xFF0000u);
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
