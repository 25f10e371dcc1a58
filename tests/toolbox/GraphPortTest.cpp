// Graph port: pixels drawn into an off-screen pixmap under the X server and
// read back; transfer modes by the pixels they leave; pen push and pop;
// clipping; polygons; a port without a context.
#include "toolbox/GraphPort.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/GuiFixture.h"
#include "support/MakeRect.h"

namespace {

using gui::Colour;
using gui::MakeRect;

constexpr int kW = 64, kH = 48;

RGBColor FromColour(Colour c) {
  return RGBColor{static_cast<uint16_t>(((c >> 16) & 255) * 257), static_cast<uint16_t>(((c >> 8) & 255) * 257),
                  static_cast<uint16_t>((c & 255) * 257)};
}

// A port on a fresh pixmap painted white, with a black pen.
class PortTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    if (IsSkipped()) return;
    pixmap_ = gdk_pixmap_new(gdk_get_default_root_window(), kW, kH, -1);
    port_.SetupGraphPort(pixmap_);
    ASSERT_NE(port_.poGContext, nullptr);
    Fill(gui::kWhite);
    port_.XSetForeColor(kRGBBlack);
    port_.XSetBackColor(kRGBWhite);
  }
  void TearDown() override {
    port_.Free();
    if (pixmap_) g_object_unref(pixmap_);
  }

  void Fill(Colour c) {
    port_.XSetForeColor(FromColour(c));
    port_.XSetPenMode(patCopy);
    port_.XPaintRect(MakeRect(0, 0, kW, kH));
  }
  gui::Snapshot Grab() { return gui::Grab(port_.GetGraphPortRef()); }
  Colour At(int x, int y) { return gui::ColourAt(port_.GetGraphPortRef(), x, y); }
  // Every pixel that is not white.
  std::vector<std::pair<int, int>> Ink() {
    gui::Snapshot s = Grab();
    std::vector<std::pair<int, int>> ink;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x)
        if (s.At(x, y) != gui::kWhite) ink.emplace_back(x, y);
    return ink;
  }

  GdkPixmap* pixmap_ = nullptr;
  xGraphPort port_;
};

TEST_F(PortTest, OnePixelPenLineToItsOwnLocationSetsOnePixel) {
  port_.XMoveTo(10, 7);
  port_.XLineTo(10, 7);
  auto ink = Ink();
  ASSERT_EQ(ink.size(), 1u);
  EXPECT_EQ(ink[0], std::make_pair(10, 7));
}

TEST_F(PortTest, ThreeByThreePenDotFillsSquareBelowRightOfThePoint) {
  port_.XSetPenSize(3, 3);
  port_.XMoveTo(20, 10);
  port_.XLineTo(20, 10);
  gui::Snapshot s = Grab();
  gui::PixelBox box = s.BoundsOfDifferent(gui::kWhite);
  EXPECT_EQ(box.Left, 20);
  EXPECT_EQ(box.Top, 10);
  EXPECT_EQ(box.Right, 23);
  EXPECT_EQ(box.Bottom, 13);
  EXPECT_EQ(s.CountDifferent(gui::kWhite, box), 9);
}

TEST_F(PortTest, QueuedDotsKeepTheirOrderWithEverythingElse) {
  // A row of dots.
  for (int16_t x = 0; x < kW; ++x) {
    port_.XMoveTo(x, 0);
    port_.XLineTo(x, 0);
  }
  // A colour change, then a dot over the first one: the later colour wins.
  port_.XSetForeColor(kRGBRed);
  port_.XMoveTo(0, 0);
  port_.XLineTo(0, 0);
  // An XOR dot, then an XOR rectangle over it: both apply, in order.
  port_.XSetPenMode(patXor);
  port_.XSetForeColor(FromColour(0x00FF00));
  port_.XMoveTo(1, 45);
  port_.XLineTo(1, 45);
  port_.XPaintRect(MakeRect(0, 44, 3, 47));
  // Queued dots reach the pixmap before a copy reads it.
  port_.XSetPenMode(patCopy);
  port_.XSetForeColor(kRGBBlue);
  port_.XMoveTo(63, 47);
  port_.XLineTo(63, 47);
  GdkPixmap* copy = gdk_pixmap_new(gdk_get_default_root_window(), kW, kH, -1);
  xGraphPort target;
  target.SetupGraphPort(copy);
  XCopyBits(&port_, &target, MakeRect(0, 0, kW, kH), srcCopy, nullptr);
  gui::Snapshot s = gui::Grab(copy);
  EXPECT_EQ(s.CountDifferent(gui::kWhite, {0, 0, kW, 1}), kW);
  EXPECT_EQ(s.At(0, 0), 0xFF0000u);
  EXPECT_EQ(s.At(1, 0), gui::kBlack);
  // An XOR pen shows its fore colour on the back colour (white).
  EXPECT_EQ(s.At(1, 45), gui::kWhite);  // the dot and the rectangle cancel
  EXPECT_EQ(s.At(0, 45), 0x00FF00u);    // the rectangle alone
  EXPECT_EQ(s.At(63, 47), 0x0000FFu);
  target.Free();
  g_object_unref(copy);
}

TEST(GraphPortDots, MoreDotsThanOneQueueHoldsAllArrive) {
  if (!gui::EnsureGtk()) GTEST_SKIP() << gui::NoDisplayReason();
  constexpr int w = 100, h = 60;  // 6000 dots
  GdkPixmap* pixmap = gdk_pixmap_new(gdk_get_default_root_window(), w, h, -1);
  xGraphPort port;
  port.SetupGraphPort(pixmap);
  port.XSetForeColor(kRGBWhite);
  port.XPaintRect(MakeRect(0, 0, w, h));
  port.XSetForeColor(kRGBBlack);
  for (int16_t y = 0; y < h; ++y)
    for (int16_t x = 0; x < w; ++x) {
      port.XMoveTo(x, y);
      port.XLineTo(x, y);
    }
  EXPECT_EQ(gui::Grab(port.GetGraphPortRef()).CountDifferent(gui::kWhite, {0, 0, w, h}), w * h);
  // Freeing the port sends what is queued; the pixmap outlives the port.
  port.XSetForeColor(kRGBRed);
  port.XMoveTo(3, 4);
  port.XLineTo(3, 4);
  port.Free();
  EXPECT_EQ(gui::ColourAt(pixmap, 3, 4), 0xFF0000u);
  g_object_unref(pixmap);
}

TEST_F(PortTest, LineToDrawsAndMovesThePen) {
  port_.XMoveTo(5, 20);
  port_.XLineTo(30, 20);
  Point pen;
  port_.XGetPenPoint(pen);
  EXPECT_EQ(pen, (Point{20, 30}));
  gui::Snapshot s = Grab();
  for (int x = 5; x < 30; ++x) EXPECT_EQ(s.At(x, 20), gui::kBlack) << x;
  EXPECT_EQ(s.RowsWithInk(gui::kWhite), std::vector<int>{20});
  // XLine is relative and moves the pen too.
  port_.XLine(0, 5);
  port_.XGetPenPoint(pen);
  EXPECT_EQ(pen, (Point{25, 30}));
  EXPECT_EQ(At(30, 22), gui::kBlack);
}

TEST_F(PortTest, FrameRectTouchesExactlyItsBorderPixels) {
  port_.XFrameRect(MakeRect(0, 0, 10, 10));
  gui::Snapshot s = Grab();
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool border = (x <= 9 && y <= 9) && (x == 0 || x == 9 || y == 0 || y == 9);
      EXPECT_EQ(s.At(x, y) == gui::kBlack, border) << x << "," << y;
      if (s.At(x, y) != (border ? gui::kBlack : gui::kWhite)) return;
    }
}

TEST_F(PortTest, EmptyRectanglesDrawNothing) {
  port_.XFrameRect(MakeRect(5, 5, 5, 20));    // width 0
  port_.XPaintRect(MakeRect(5, 5, 20, 5));    // height 0
  port_.XFrameOval(MakeRect(30, 5, 20, 20));  // negative width
  port_.XPaintOval(MakeRect(5, 30, 5, 40));
  EXPECT_TRUE(Ink().empty());
}

TEST_F(PortTest, PaintAndEraseRect) {
  port_.XSetForeColor(kRGBRed);
  port_.XSetBackColor(kRGBBlue);
  port_.XPaintRect(MakeRect(2, 3, 12, 8));
  port_.XEraseRect(MakeRect(4, 4, 6, 6));
  gui::Snapshot s = Grab();
  EXPECT_EQ(s.BoundsOfDifferent(gui::kWhite).Left, 2);
  EXPECT_EQ(s.BoundsOfDifferent(gui::kWhite).Right, 12);
  EXPECT_EQ(s.BoundsOfDifferent(gui::kWhite).Top, 3);
  EXPECT_EQ(s.BoundsOfDifferent(gui::kWhite).Bottom, 8);
  EXPECT_EQ(s.At(2, 3), 0xFF0000u);
  EXPECT_EQ(s.At(11, 7), 0xFF0000u);
  EXPECT_EQ(s.At(4, 4), 0x0000FFu);
  EXPECT_EQ(s.At(5, 5), 0x0000FFu);
  EXPECT_EQ(s.At(6, 6), 0xFF0000u);
  // Erasing keeps the foreground, even after an XOR pen mode.
  port_.XSetPenMode(patXor);
  port_.XEraseRect(MakeRect(20, 20, 22, 22));
  port_.XSetPenMode(patCopy);
  port_.XMoveTo(30, 30);
  port_.XLineTo(30, 30);
  EXPECT_EQ(At(30, 30), 0xFF0000u);
  EXPECT_EQ(At(21, 21), 0x0000FFu);
}

TEST_F(PortTest, FrameOvalStaysInsideItsRectangle) {
  port_.XFrameOval(MakeRect(10, 10, 31, 21));
  gui::Snapshot s = Grab();
  gui::PixelBox box = s.BoundsOfDifferent(gui::kWhite);
  EXPECT_EQ(box.Left, 10);
  EXPECT_EQ(box.Top, 10);
  EXPECT_EQ(box.Right, 31);
  EXPECT_EQ(box.Bottom, 21);
  EXPECT_EQ(s.At(20, 15), gui::kWhite);   // centre
  EXPECT_EQ(s.At(10, 10), gui::kWhite);   // corner
  EXPECT_EQ(s.At(20, 10), gui::kBlack);   // top of the vertical axis
  EXPECT_EQ(s.At(10, 15), gui::kBlack);   // left end of the horizontal axis
  port_.XPaintOval(MakeRect(40, 10, 51, 21));
  EXPECT_EQ(At(45, 15), gui::kBlack);
  EXPECT_EQ(At(40, 10), gui::kWhite);
}

TEST_F(PortTest, XorLineDrawnTwiceRestoresEveryPixel) {
  // A background of several colours, so that XOR cannot pass as copy or set.
  port_.XSetForeColor(kRGBRed);
  port_.XPaintRect(MakeRect(0, 0, 20, kH));
  port_.XSetForeColor(FromColour(0x336699));
  port_.XPaintRect(MakeRect(20, 0, 40, kH));
  gui::Snapshot before = Grab();
  port_.XSetForeColor(FromColour(0x00FF80));
  port_.XSetPenMode(patXor);
  port_.XSetPenSize(2, 2);
  port_.XMoveTo(3, 2);
  port_.XLineTo(60, 40);
  gui::Snapshot once = Grab();
  EXPECT_GT(once.CountDifferent(gui::kWhite, {0, 0, kW, kH}), 0);
  EXPECT_EQ(once.At(3, 2), 0xFF0000u ^ 0x00FF80u ^ gui::kWhite);  // fore XOR back XOR pixel
  port_.XMoveTo(3, 2);
  port_.XLineTo(60, 40);
  gui::Snapshot twice = Grab();
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(twice.At(x, y), before.At(x, y)) << x << "," << y;
}

TEST_F(PortTest, BlackXorPenShowsOnTheBackgroundAndErasesItself) {
  // The overlays of the program (rubber bands, moving grids) draw with a
  // black pen in patXor over the back colour and remove themselves by
  // drawing again.
  port_.XSetPenMode(patXor);
  port_.XMoveTo(5, 10);
  port_.XLineTo(50, 10);
  port_.XFrameRect(MakeRect(10, 20, 30, 40));
  gui::Snapshot once = Grab();
  EXPECT_EQ(once.At(5, 10), gui::kBlack);
  EXPECT_EQ(once.At(49, 10), gui::kBlack);
  EXPECT_EQ(once.At(10, 30), gui::kBlack);
  EXPECT_EQ(once.At(20, 30), gui::kWhite);
  EXPECT_EQ(once.DistinctColours(), 2);
  // The fore colour reads back as set while the context XORs.
  RGBColor fore, back;
  port_.XGetForeAndBackColor(fore, back);
  EXPECT_EQ(fore, kRGBBlack);
  EXPECT_EQ(back, kRGBWhite);
  port_.XMoveTo(5, 10);
  port_.XLineTo(50, 10);
  port_.XFrameRect(MakeRect(10, 20, 30, 40));
  EXPECT_TRUE(Ink().empty());

  // Colours changed while XOR-ing: a red pen on a blue back colour shows red
  // on blue.
  port_.XSetBackColor(kRGBBlue);
  port_.XSetForeColor(kRGBRed);
  port_.XSetPenMode(patCopy);
  port_.XEraseRect(MakeRect(0, 0, 8, 8));
  EXPECT_EQ(At(3, 3), 0x0000FFu);
  port_.XSetPenMode(patXor);
  port_.XPaintRect(MakeRect(2, 2, 5, 5));
  port_.XSetBackColor(kRGBGreen);  // while the context XORs
  port_.XSetForeColor(kRGBRed);
  port_.XSetBackColor(kRGBBlue);
  EXPECT_EQ(At(3, 3), 0xFF0000u);
  port_.XPaintRect(MakeRect(2, 2, 5, 5));
  EXPECT_EQ(At(3, 3), 0x0000FFu);
  port_.XGetForeAndBackColor(fore, back);
  EXPECT_EQ(fore, kRGBRed);
  EXPECT_EQ(back, kRGBBlue);
  // Back in copy mode the pen draws its plain fore colour.
  port_.XSetPenMode(patCopy);
  port_.XMoveTo(60, 40);
  port_.XLineTo(60, 40);
  EXPECT_EQ(At(60, 40), 0xFF0000u);
}

struct ModePixelCase {
  int16_t mode;
  Colour (*expect)(Colour src, Colour dst);
};

TEST_F(PortTest, TransferModesLeaveTheirGdkFunctionsPixels) {
  const Colour src = 0xC35A0F, dst = 0x5AA5F0;
  auto copy = [](Colour s, Colour) { return s; };
  auto orF = [](Colour s, Colour d) { return s | d; };
  // addMax and adMin: the larger and the smaller value in each channel.
  auto maxF = [](Colour s, Colour d) {
    Colour c = 0;
    for (int shift : {0, 8, 16}) c |= std::max((s >> shift) & 0xFF, (d >> shift) & 0xFF) << shift;
    return c;
  };
  auto minF = [](Colour s, Colour d) {
    Colour c = 0;
    for (int shift : {0, 8, 16}) c |= std::min((s >> shift) & 0xFF, (d >> shift) & 0xFF) << shift;
    return c;
  };
  // XOR pens combine fore XOR back (white) with the pixel.
  auto xorF = [](Colour s, Colour d) { return s ^ gui::kWhite ^ d; };
  auto andInvert = [](Colour s, Colour d) { return ~s & d & 0xFFFFFFu; };
  auto copyInvert = [](Colour s, Colour) { return ~s & 0xFFFFFFu; };
  auto nor = [](Colour s, Colour d) { return ~(s | d) & 0xFFFFFFu; };
  auto equiv = [](Colour s, Colour d) { return ~(s ^ d) & 0xFFFFFFu; };
  auto orReverse = [](Colour s, Colour d) { return (s | ~d) & 0xFFFFFFu; };
  const ModePixelCase cases[] = {
      {patCopy, copy},       {srcCopy, copy},         {patOr, orF},           {srcOr, orF},
      {patXor, xorF},        {srcXor, xorF},          {patBic, andInvert},    {notPatCopy, copyInvert},
      {notPatOr, nor},       {notPatXor, equiv},      {notPatBic, orReverse}, {blend, copy},
      {addPin, copy},        {addMax, maxF},         {addOver, xorF},        {subOver, xorF},
      {subPin, orF},         {adMin, minF},           {transparent, copy},    {grayishTextOr, orF},
      {hilite, copy},        {ditherCopy, copy},      {int16_t(ditherCopy | patXor), xorF},
      {int16_t(40), copy},
  };
  int16_t x = 0;
  for (const auto& c : cases) {
    port_.XSetPenMode(patCopy);
    port_.XSetForeColor(FromColour(dst));
    port_.XMoveTo(x, 5);
    port_.XLineTo(x, 5);
    port_.XSetPenMode(c.mode);
    port_.XSetForeColor(FromColour(src));
    port_.XLineTo(x, 5);
    EXPECT_EQ(At(x, 5), c.expect(src, dst)) << "mode " << c.mode;
    ++x;
  }
}

// The two eyes of an anaglyph picture: addMax over black and adMin over white
// keep the larger and the smaller of pen and pixel in each channel, for
// lines, queued dots, polygons and rectangles alike, so that where both eyes
// draw the pixel holds both. Two shades of one eye keep the brighter one
// (OR would give 0xF0 for 0x90 and 0x60), and the light red and light green
// pens on white keep their common blue (AND would give 0x0F for 0x6F and
// 0x9F).
TEST_F(PortTest, AnaglyphEyeColoursSuperimposeChannelByChannel) {
  struct Case {
    const char* name;
    int16_t mode;
    Colour background, left, right, both;
  } cases[] = {
      {"addMax on black", addMax, gui::kBlack, 0xB00000, 0x007000, 0xB07000},
      {"adMin on white", adMin, gui::kWhite, 0xFF4FFF, 0x90FFFF, 0x904FFF},
      {"addMax, shades of one eye", addMax, gui::kBlack, 0x900000, 0x600000, 0x900000},
      {"adMin, light red and light green", adMin, gui::kWhite, 0xFF6F6F, 0x1FFF9F, 0x1F6F6F},
  };
  auto drawEye = [&](Colour c) {
    port_.XSetForeColor(FromColour(c));
    port_.XMoveTo(2, 2);  // a line
    port_.XLineTo(30, 2);
    port_.XMoveTo(10, 8);  // a queued dot
    port_.XLineTo(10, 8);
    port_.XPaintRect(MakeRect(14, 2, 20, 20));  // a rectangle
    PolyPtr poly = port_.XOpenPoly();
    port_.XMoveTo(30, 10);
    port_.XLineTo(40, 10);
    port_.XLineTo(40, 20);
    port_.XLineTo(30, 20);
    port_.XLineTo(30, 10);
    port_.XClosePoly(poly);
    port_.XPaintPoly(poly);
    port_.XKillPoly(poly);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(c.background);
    port_.XSetPenMode(c.mode);
    drawEye(c.left);
    drawEye(c.right);
    port_.XSetPenMode(patCopy);
    for (auto [x, y] : {std::pair{5, 2}, {10, 8}, {16, 16}, {35, 15}}) EXPECT_EQ(At(x, y), c.both) << x << "," << y;
    EXPECT_EQ(At(60, 30), c.background);
    // One eye alone over the background keeps its own colour.
    Fill(c.background);
    port_.XSetPenMode(c.mode);
    drawEye(c.right);
    port_.XSetPenMode(patCopy);
    EXPECT_EQ(At(16, 16), c.right);
  }
}

TEST(GraphPortModes, TableOfFunctionsAndFlags) {
  struct Case { int16_t mode; int32_t function; bool transparent, hilite, grey; } cases[] = {
      {srcCopy, kGdkFunctionCopy, false, false, false},  {patCopy, kGdkFunctionCopy, false, false, false},
      {patOr, kGdkFunctionOr, false, false, false},      {patXor, kGdkFunctionXor, false, false, false},
      {patBic, kGdkFunctionAndInvert, false, false, false},
      {notPatCopy, kGdkFunctionCopyInvert, false, false, false},
      {notPatOr, kGdkFunctionNor, false, false, false},  {notPatXor, kGdkFunctionEquiv, false, false, false},
      {notPatBic, kGdkFunctionOrReverse, false, false, false},
      {addMax, kGdkFunctionOr, false, false, false},     {adMin, GDK_AND, false, false, false},
      {addOver, kGdkFunctionXor, false, false, false},   {transparent, kGdkFunctionCopy, true, false, false},
      {grayishTextOr, kGdkFunctionOr, false, false, true}, {hilite, kGdkFunctionCopy, false, true, false},
      {int16_t(64 + transparent), kGdkFunctionCopy, true, false, false},
  };
  for (const auto& c : cases) {
    TransferModeFlags flags{true, true, true};
    EXPECT_EQ(XQDModeToGdkFunction(c.mode, flags), c.function) << c.mode;
    EXPECT_EQ(flags.Transparent, c.transparent) << c.mode;
    EXPECT_EQ(flags.Hilite, c.hilite) << c.mode;
    EXPECT_EQ(flags.GrayText, c.grey) << c.mode;
  }
  // The pen keeps the pattern flags only; the text mode only the grey flag.
  xGraphPort port;
  port.XSetPenMode(grayishTextOr);
  EXPECT_FALSE(port.poPatTransparentFlag || port.poPatHiliteFlag);
  port.XSetPenMode(hilite);
  EXPECT_TRUE(port.poPatHiliteFlag);
  port.XSetPenMode(transparent);
  EXPECT_TRUE(port.poPatTransparentFlag);
  EXPECT_FALSE(port.poPatHiliteFlag);
  port.XSetTextMode(grayishTextOr);
  EXPECT_TRUE(port.poGrayTextFlag);
  EXPECT_EQ(port.poTextFunction, kGdkFunctionOr);
  port.XSetTextMode(hilite);
  EXPECT_FALSE(port.poGrayTextFlag);
}

TEST_F(PortTest, PenSizeSetsTheContextLineWidth) {
  struct Case { int16_t w, h; int lineWidth; } cases[] = {{2, 3, 3}, {1, 1, 1}, {4, 4, 4}, {0, 0, 0}, {-5, -5, 0}};
  for (const auto& c : cases) {
    port_.XSetPenSize(c.w, c.h);
    GdkGCValues v;
    gdk_gc_get_values(port_.poGContext, &v);
    EXPECT_EQ(v.line_width, c.lineWidth) << c.w << "x" << c.h;
    EXPECT_EQ(port_.poPenState.PnSize, (Point{c.h, c.w}));
  }
  // A negative pen still draws without an X error.
  port_.XMoveTo(1, 1);
  port_.XLineTo(20, 1);
  EXPECT_EQ(At(10, 1), gui::kBlack);
}

TEST_F(PortTest, ClipRegionKeepsDrawingInsideAndIsRestored) {
  GdkRegion* saved = nullptr;
  port_.XGetNewClipRgn(saved);
  ASSERT_NE(saved, nullptr);
  port_.XClipRect(MakeRect(10, 10, 20, 20));
  port_.XPaintRect(MakeRect(0, 0, kW, kH));
  gui::PixelBox box = Grab().BoundsOfDifferent(gui::kWhite);
  EXPECT_EQ(box.Left, 10);
  EXPECT_EQ(box.Top, 10);
  EXPECT_EQ(box.Right, 20);
  EXPECT_EQ(box.Bottom, 20);
  port_.XSetClipRgn(saved);
  XDisposeRgn(saved);
  EXPECT_EQ(saved, nullptr);
  port_.XSetClipRgn(nullptr);  // leaves the clip as it is
  port_.XPaintRect(MakeRect(0, 0, kW, kH));
  EXPECT_EQ(Grab().CountDifferent(gui::kWhite, {0, 0, kW, kH}), kW * kH);
}

TEST_F(PortTest, PolygonRecordingDrawsNothingThenPaints) {
  port_.XMoveTo(1, 2);
  PolyPtr poly = port_.XOpenPoly();
  ASSERT_NE(poly, nullptr);
  port_.XLineTo(40, 40);  // empty polygon: ignored
  EXPECT_EQ(poly->PolySize, 0);
  port_.XMoveTo(5, 5);
  port_.XLineTo(10, 5);
  port_.XLineTo(10, 10);
  port_.XMoveTo(30, 30);  // not empty any more: ignored
  EXPECT_EQ(poly->PolySize, 3);
  Point pen;
  port_.XGetPenPoint(pen);
  EXPECT_EQ(pen, (Point{2, 1}));
  EXPECT_TRUE(Ink().empty());
  EXPECT_EQ(poly->PolyBBox, (XGdkRect{5, 5, 5, 5}));

  // A large triangle painted: inside and outside pixels.
  PolyPtr closed = nullptr;
  port_.XClosePoly(closed);
  EXPECT_EQ(closed, poly);
  EXPECT_EQ(port_.poPolyRef, nullptr);
  port_.XKillPoly(closed);
  EXPECT_EQ(closed, nullptr);

  PolyPtr tri = port_.XOpenPoly();
  port_.XMoveTo(10, 5);
  port_.XLineTo(50, 5);
  port_.XLineTo(10, 40);
  port_.XClosePoly(tri);
  port_.XSetForeColor(kRGBGreen);
  port_.XPaintPoly(tri);
  gui::Snapshot s = Grab();
  EXPECT_EQ(s.At(15, 10), 0x00FF00u);   // inside
  EXPECT_EQ(s.At(45, 35), gui::kWhite);  // beyond the hypotenuse
  EXPECT_EQ(s.At(5, 20), gui::kWhite);   // left of it
  EXPECT_EQ(s.At(20, 2), gui::kWhite);   // above it
  // Framing draws the outline only.
  Fill(gui::kWhite);
  port_.XSetForeColor(kRGBBlack);
  port_.XFramePoly(tri);
  s = Grab();
  EXPECT_EQ(s.At(30, 5), gui::kBlack);
  EXPECT_EQ(s.At(10, 20), gui::kBlack);
  EXPECT_EQ(s.At(15, 10), gui::kWhite);
  port_.XKillPoly(tri);
  port_.XPaintPoly(nullptr);
  port_.XFramePoly(nullptr);
}

TEST(GraphPortPolygons, GrowsInBlocksAndKeepsEveryPoint) {
  xGraphPort port;  // no drawable needed to record
  PolyPtr poly = port.XOpenPoly();
  ASSERT_NE(poly, nullptr);
  EXPECT_GE(poly->PolyPoints.capacity(), 256u);
  port.XMoveTo(0, 0);
  for (int16_t i = 1; i < 257; ++i) port.XLineTo(i, static_cast<int16_t>(-i));
  ASSERT_EQ(poly->PolySize, 257);
  EXPECT_GE(poly->PolyPoints.capacity(), 512u);
  EXPECT_EQ(poly->PolyPoints[256].x, 256);
  EXPECT_EQ(poly->PolyPoints[256].y, -256);
  EXPECT_EQ(poly->PolyBBox, (XGdkRect{0, -256, 256, 256}));
  port.XClosePoly(poly);
  PolyPtr nil = nullptr;
  EXPECT_EQ(XAddPolyPoint(nil, 1, 1), kMBBadParameter);
  port.XKillPoly(poly);
  // Killing the polygon still being recorded stops the recording: the port
  // moves its pen again instead of writing into the freed polygon.
  PolyPtr recording = port.XOpenPoly();
  port.XKillPoly(recording);
  EXPECT_EQ(port.poPolyRef, nullptr);
  port.XMoveTo(7, 8);
  Point pen;
  port.XGetPenPoint(pen);
  EXPECT_EQ(pen, (Point{8, 7}));
  // Reopening frees a polygon still being recorded; freeing the port frees it too.
  port.XOpenPoly();
  port.XOpenPoly();
  port.Free();
  EXPECT_EQ(port.poPolyRef, nullptr);
}

TEST_F(PortTest, PushedPenDrawsWithItsPenAndRestoresThePort) {
  port_.XSetPenMode(patCopy);
  port_.XSetPenSize(1, 1);
  port_.XMoveTo(3, 3);
  Pen pen;
  XGetThinPen(pen, kRGBRed, kRGBBlue, patCopy);
  pen.PWidth = 3;
  pen.PHeight = 3;
  port_.XPenLineTo(pen, 3, 3);  // a 3x3 dot in red
  Point loc;
  port_.XGetPenPoint(loc);
  EXPECT_EQ(loc, (Point{3, 3}));
  EXPECT_EQ(At(5, 5), 0xFF0000u);
  EXPECT_EQ(port_.poPenState.PnSize, (Point{1, 1}));
  RGBColor fore, back;
  port_.XGetForeAndBackColor(fore, back);
  EXPECT_EQ(fore, kRGBBlack);
  EXPECT_EQ(back, kRGBWhite);
  GdkGCValues v;
  gdk_gc_get_values(port_.poGContext, &v);
  EXPECT_EQ(v.line_width, 1);

  port_.XPenDrawLine(pen, 10, 20, 30, 20);
  port_.XGetPenPoint(loc);
  EXPECT_EQ(loc, (Point{3, 3}));
  EXPECT_EQ(At(20, 20), 0xFF0000u);

  // A pushed XOR pen leaves the port copying again afterwards.
  Pen xorPen;
  XGetThinPen(xorPen, FromColour(0x00FF00), kRGBWhite, patXor);
  port_.XPenPaintRect(xorPen, MakeRect(40, 40, 44, 44));
  EXPECT_EQ(At(41, 41), 0x00FF00u);  // its fore colour on its back colour
  EXPECT_EQ(port_.poPenState.PnMode, patCopy);
  EXPECT_EQ(port_.poPenFunction, kGdkFunctionCopy);
  port_.XMoveTo(50, 40);
  port_.XLineTo(50, 40);
  port_.XMoveTo(50, 40);
  port_.XLineTo(50, 40);
  EXPECT_EQ(At(50, 40), gui::kBlack);
}

TEST_F(PortTest, SetCPixelSetsOnePixelAndKeepsThePen) {
  port_.XSetPenMode(patXor);
  port_.XSetCPixel(7, 9, kRGBRed);
  auto ink = Ink();
  ASSERT_EQ(ink.size(), 1u);
  EXPECT_EQ(ink[0], std::make_pair(7, 9));
  EXPECT_EQ(At(7, 9), 0xFF0000u);
  RGBColor fore;
  port_.XGetForeColor(fore);
  EXPECT_EQ(fore, kRGBBlack);
  // The pen still draws in XOR: black on the white background shows black,
  // and a second dot takes it away.
  port_.XMoveTo(20, 20);
  port_.XLineTo(20, 20);
  EXPECT_EQ(At(20, 20), gui::kBlack);
  port_.XLineTo(20, 20);
  EXPECT_EQ(At(20, 20), gui::kWhite);
}

TEST_F(PortTest, ColoursReadBackAsTheDisplayAllocatedThem) {
  const RGBColor set{0x1234, 0xABCD, 0xFF00};
  port_.XSetForeAndBackColor(set, kRGBGreen);
  RGBColor fore, back;
  port_.XGetForeAndBackColor(fore, back);
  EXPECT_EQ(fore.Red >> 8, 0x12);
  EXPECT_EQ(fore.Green >> 8, 0xAB);
  EXPECT_EQ(fore.Blue >> 8, 0xFF);
  EXPECT_EQ(back, kRGBGreen);
}

TEST_F(PortTest, BoundsAndCopyBits) {
  Rect bounds;
  port_.XGetPortBounds(bounds);
  EXPECT_EQ(bounds, MakeRect(0, 0, kW, kH));
  Point p{5, 6};
  port_.XLocalToGlobal(p);  // a pixmap has no place on the screen
  EXPECT_EQ(p, (Point{5, 6}));

  GdkPixmap* other = gdk_pixmap_new(gdk_get_default_root_window(), kW, kH, -1);
  xGraphPort target;
  target.SetupGraphPort(other);
  target.XSetForeColor(kRGBWhite);
  target.XPaintRect(MakeRect(0, 0, kW, kH));
  port_.XSetForeColor(kRGBRed);
  port_.XPaintRect(MakeRect(0, 0, kW, kH));
  XCopyBits(&port_, &target, MakeRect(10, 5, 20, 15), srcCopy, nullptr);
  gui::PixelBox box = gui::Grab(other).BoundsOfDifferent(gui::kWhite);
  EXPECT_EQ(box.Left, 10);
  EXPECT_EQ(box.Top, 5);
  EXPECT_EQ(box.Right, 20);
  EXPECT_EQ(box.Bottom, 15);
  EXPECT_EQ(gui::ColourAt(other, 15, 10), 0xFF0000u);
  target.Free();
  g_object_unref(other);
}

TEST(GraphPortWithoutContext, AcceptsEveryCallAndDrawsNothing) {
  xGraphPort port;
  EXPECT_EQ(port.GetGraphPortRef(), nullptr);
  EXPECT_EQ(port.poPenState.PnMode, patCopy);
  EXPECT_EQ(port.poPenState.PnSize, (Point{1, 1}));
  Rect r;
  XSetRect(r, 0, 0, 10, 10);
  Pen pen;
  XGetThinPen(pen, kRGBRed, kRGBBlue, patXor);
  port.XSetForeColor(kRGBRed);
  port.XSetBackColor(kRGBBlue);
  port.XSetPenMode(patXor);
  port.XSetPenSize(3, 3);
  port.XMoveTo(1, 1);
  port.XLineTo(5, 5);
  port.XPenLineTo(pen, 8, 8);
  port.XPenDrawLine(pen, 0, 0, 3, 3);
  port.XFrameRect(r);
  port.XPaintRect(r);
  port.XEraseRect(r);
  port.XFrameOval(r);
  port.XPaintOval(r);
  port.XClipRect(r);
  port.XSetCPixel(1, 1, kRGBRed);
  port.XDrawString("abc");
  port.XFlushPortBuffer();
  port.XPaintRgn(nullptr);
  Point p;
  port.XGetPenPoint(p);
  EXPECT_EQ(p, (Point{5, 5}));
  RGBColor fore, back;
  port.XGetForeAndBackColor(fore, back);
  EXPECT_EQ(fore, kRGBBlack);
  EXPECT_EQ(back, kRGBWhite);
  Rect bounds;
  port.XGetPortBounds(bounds);
  EXPECT_EQ(bounds, Rect{});
  EXPECT_EQ(port.XStringWidth("abc"), 0);
  PushedPen saved;
  port.PushPen(pen, saved);
  EXPECT_EQ(saved.ppValuesMask, 0u);
  port.PopPen(saved);
  EXPECT_EQ(port.poPenState.PnMode, patXor);
  EXPECT_EQ(port.poPenState.PnSize, (Point{3, 3}));
  port.Free();
}

TEST_F(PortTest, PaintRgnFillsEveryRectangleOfTheRegion) {
  GdkRegion* rgn = XNewRgn();
  GdkRectangle a{2, 2, 5, 3}, b{20, 10, 4, 6};
  gdk_region_union_with_rect(rgn, &a);
  gdk_region_union_with_rect(rgn, &b);
  port_.XSetForeColor(kRGBBlue);
  port_.XPaintRgn(rgn);
  gui::Snapshot s = Grab();
  EXPECT_EQ(s.CountDifferent(gui::kWhite, {0, 0, kW, kH}), 5 * 3 + 4 * 6);
  EXPECT_EQ(s.At(2, 2), 0x0000FFu);
  EXPECT_EQ(s.At(23, 15), 0x0000FFu);
  EXPECT_EQ(s.At(7, 2), gui::kWhite);
  XDisposeRgn(rgn);
}

TEST_F(PortTest, TextPenPushAndPopRestoreTheTextMode) {
  port_.XSetTextMode(srcCopy);
  TextPen pen;
  pen.TPTextColor = kRGBRed;
  pen.TPBackColor = kRGBGreen;
  pen.TPTextMode = grayishTextOr;
  PushedTextPen saved;
  port_.PushTextPen(pen, saved);
  EXPECT_TRUE(port_.poGrayTextFlag);
  EXPECT_EQ(port_.poTextFunction, kGdkFunctionOr);
  RGBColor fore;
  port_.XGetForeColor(fore);
  EXPECT_EQ(fore, kRGBRed);
  port_.PopTextPen(saved);
  EXPECT_FALSE(port_.poGrayTextFlag);
  EXPECT_EQ(port_.poTextMode, srcCopy);
  EXPECT_EQ(port_.poTextFunction, kGdkFunctionCopy);
  port_.XGetForeColor(fore);
  EXPECT_EQ(fore, kRGBBlack);
}

TEST(GraphPortOnWindow, LocalAndGlobalPointsDifferByTheWindowOrigin) {
  if (!gui::EnsureGtk()) GTEST_SKIP() << gui::NoDisplayReason();
  gui::TestWindow window(80, 60);
  gui::PumpEvents();
  xGraphPort port;
  port.InitGraphPort(window.Drawable());
  gint ox = 0, oy = 0;
  gdk_window_get_origin(window.Window(), &ox, &oy);
  Point p{10, 20};
  port.XLocalToGlobal(p);
  EXPECT_EQ(p, (Point{int16_t(10 + oy), int16_t(20 + ox)}));
  port.XGlobalToLocal(p);
  EXPECT_EQ(p, (Point{10, 20}));
  // Drawing on a window goes through GDK and shows at once.
  port.XSetForeColor(kRGBRed);
  port.XSetPenSize(3, 3);
  port.XMoveTo(30, 30);
  port.XLineTo(30, 30);
  port.XFlushPortBuffer();
  EXPECT_EQ(gui::ColourAt(window.Drawable(), 31, 31), 0xFF0000u);
  port.Free();
}

}  // namespace
