// Off-screen ports: pixmap sizes and depths, drawing into them with pixels
// read back, and copies between ports with XCopyBits, moved or scaled.
#include "toolbox/OffscreenPort.h"

#include <gtk/gtk.h>

#include <cmath>
#include <utility>
#include <vector>

#include "support/GuiFixture.h"
#include "toolbox/Windows.h"

namespace {

// Adds nothing to GuiTest; it only gives these tests a suite name of their own.
class OffscreenPortTest : public GuiTest {};

// Borrows the port's drawable without taking a reference. Fetch it again after XCreate, which may
// have replaced the pixmap.
GdkDrawable* DrawableOf(xGraphPort& port) { return GDK_DRAWABLE(port.GetGraphPortRef()); }

TEST_F(OffscreenPortTest, PixmapHasTheRectanglesSizeAndStartsAtZero) {
  xOffscreenPort port;
  // Rect is top, left, bottom, right: 200 - 100 gives 100 rows and 300 - 100 gives 200 columns.
  // The port's bounds are then moved to start at (0, 0).
  ASSERT_TRUE(port.XCreate(Rect{100, 100, 200, 300}, nullptr));
  ASSERT_NE(port.foPixmap, nullptr);
  EXPECT_EQ(port.GetGraphPortRef(), port.foPixmap);
  int width = 0, height = 0;
  gui::DrawableSize(DrawableOf(port), width, height);
  EXPECT_EQ(width, 200);
  EXPECT_EQ(height, 100);
  EXPECT_EQ(gdk_drawable_get_depth(DrawableOf(port)), 24);
  Rect bounds;
  port.XGetPortBounds(bounds);
  EXPECT_EQ(bounds, (Rect{0, 0, 100, 200}));
  EXPECT_TRUE(port.XPixelsAreLocked());
  port.Free();
  EXPECT_EQ(port.foPixmap, nullptr);
  EXPECT_EQ(port.GetGraphPortRef(), nullptr);
}

TEST_F(OffscreenPortTest, LikePortGivesItsDepth) {
  gui::TestWindow window(120, 80);
  xGraphPort screen;
  screen.SetupGraphPort(window.Drawable());
  xOffscreenPort port;
  ASSERT_TRUE(port.XCreate(Rect{0, 0, 40, 60}, &screen));
  // Compared with the window's own depth instead of a fixed 24, so the test holds on screens of
  // other depths.
  EXPECT_EQ(gdk_drawable_get_depth(DrawableOf(port)), gdk_drawable_get_depth(window.Drawable()));
}

TEST_F(OffscreenPortTest, DrawingLandsInThePixmap) {
  xOffscreenPort port;
  ASSERT_TRUE(port.XCreate(Rect{0, 0, 50, 80}, nullptr));
  // A new pixmap's contents are undefined, so the whole area is painted white before anything is
  // compared with white.
  port.XSetForeColor(kRGBWhite);
  port.XPaintRect(Rect{0, 0, 50, 80});
  port.XSetForeColor(kRGBBlue);
  port.XPaintRect(Rect{10, 20, 30, 60});  // top, left, bottom, right
  const gui::Snapshot shot = gui::Grab(DrawableOf(port));
  // At takes x before y, the reverse of Rect's order. Left and top belong to the rectangle, right
  // and bottom do not: column 59 is blue, column 60 is still white.
  EXPECT_EQ(shot.At(20, 10), 0x0000FFu);
  EXPECT_EQ(shot.At(59, 29), 0x0000FFu);
  EXPECT_EQ(shot.At(60, 29), gui::kWhite);
  EXPECT_EQ(shot.At(19, 10), gui::kWhite);
  const gui::PixelBox box = shot.BoundsOfDifferent(gui::kWhite);
  EXPECT_EQ(box.Left, 20);
  EXPECT_EQ(box.Top, 10);
  EXPECT_EQ(box.Right, 60);
  EXPECT_EQ(box.Bottom, 30);
}

TEST_F(OffscreenPortTest, CopyBitsBetweenPortsAndToAWindow) {
  xOffscreenPort source, target;
  ASSERT_TRUE(source.XCreate(Rect{0, 0, 40, 40}, nullptr));
  ASSERT_TRUE(target.XCreate(Rect{0, 0, 40, 40}, nullptr));
  source.XSetForeColor(kRGBRed);
  source.XPaintRect(Rect{0, 0, 40, 40});
  target.XSetForeColor(kRGBWhite);
  target.XPaintRect(Rect{0, 0, 40, 40});
  // One rectangle serves both ports, so the pixels keep their place: rows 5 to 14 and columns 10
  // to 29 turn red.
  XCopyBits(&source, &target, Rect{5, 10, 15, 30}, srcCopy, nullptr);
  const gui::Snapshot shot = gui::Grab(DrawableOf(target));
  EXPECT_EQ(shot.At(10, 5), 0xFF0000u);
  EXPECT_EQ(shot.At(29, 14), 0xFF0000u);
  EXPECT_EQ(shot.At(30, 14), gui::kWhite);
  EXPECT_EQ(shot.At(10, 15), gui::kWhite);

  xWindow window;
  window.OpenInRect(Str255("Copy"), 300, 300, 400, 380);
  gui::PumpEvents();
  window.XCheckWindowPort();
  XCopyBits(&source, &window, Rect{0, 0, 40, 40}, srcCopy, nullptr);
  // Drawing requests are queued for the X server; the sync waits until they are carried out before
  // the window's pixel is read.
  gdk_display_sync(gdk_display_get_default());
  EXPECT_EQ(gui::ColourAt(GDK_DRAWABLE(window.fxWindowRef->window), 20, 20), 0xFF0000u);
  window.Free();
}

// A scaled copy puts the source's chosen pixel on the target's chosen pixel
// and makes every source pixel ratio pixels wide; a smaller copy leaves the
// target outside it as it was, and a ratio that is no size copies nothing.
TEST_F(OffscreenPortTest, ScaledCopiesAboutAPoint) {
  xOffscreenPort source, target;
  ASSERT_TRUE(source.XCreate(Rect{0, 0, 40, 40}, nullptr));
  ASSERT_TRUE(target.XCreate(Rect{0, 0, 40, 40}, nullptr));
  source.XSetForeColor(kRGBWhite);
  source.XPaintRect(Rect{0, 0, 40, 40});
  source.XSetForeColor(kRGBBlue);
  source.XPaintRect(Rect{10, 10, 20, 20});  // columns and rows 10 .. 19
  struct Case {
    const char* what;
    int fromH, fromV, toH, toV;
    double ratio;
    std::vector<std::pair<gui::PixelBox, gui::Colour>> expected;  // the first pixel of each box, and its last
  };
  constexpr gui::Colour kBlue = 0x0000FF, kRed = 0xFF0000;
  // A source edge p lands at to + (p - from) * ratio. Doubled, the blue columns 10 to 20 run from
  // 5 to 5 + 10 * 2 = 25, and the source's white covers the rest of the target. Halved from (0, 0)
  // to (10, 10), blue runs from 15 to 20 and the whole source only from 10 to 30, leaving red
  // around it.
  const Case cases[] = {
      {"twice, (10, 10) to (5, 6)", 10, 10, 5, 6, 2, {{{5, 6, 25, 26}, kBlue}, {{0, 0, 5, 6}, gui::kWhite},
                                                      {{25, 26, 40, 40}, gui::kWhite}}},
      {"half, (0, 0) to (10, 10)", 0, 0, 10, 10, 0.5, {{{15, 15, 20, 20}, kBlue}, {{10, 10, 15, 15}, gui::kWhite},
                                                       {{20, 20, 30, 30}, gui::kWhite}, {{0, 0, 10, 10}, kRed},
                                                       {{30, 30, 40, 40}, kRed}}},
      {"no size", 0, 0, 0, 0, 0, {{{0, 0, 40, 40}, kRed}}},
      {"not a number", 0, 0, 0, 0, std::nan(""), {{{0, 0, 40, 40}, kRed}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one target, so each starts from red, a colour the source does not contain: a
    // pixel still red was not copied to.
    target.XSetForeColor(kRGBRed);
    target.XPaintRect(Rect{0, 0, 40, 40});
    XCopyBitsScaled(&source, &target, Rect{0, 0, 40, 40}, c.fromH, c.fromV, c.toH, c.toV, c.ratio);
    const gui::Snapshot shot = gui::Grab(DrawableOf(target));
    for (const auto& [box, colour] : c.expected) {
      EXPECT_EQ(shot.At(box.Left, box.Top), colour) << box.Left << "," << box.Top;
      // Right and bottom are exclusive, so the box's last pixel is one less in each direction.
      EXPECT_EQ(shot.At(box.Right - 1, box.Bottom - 1), colour) << box.Right - 1 << "," << box.Bottom - 1;
    }
  }
}

TEST_F(OffscreenPortTest, EmptyRectangleGivesNoPixmapAndADeadPort) {
  xOffscreenPort port;
  // Top and bottom are both 10, so the height is 0 although the width is 40. XCreate reports this
  // by returning false, and the port can still be called.
  EXPECT_FALSE(port.XCreate(Rect{10, 10, 10, 50}, nullptr));
  EXPECT_EQ(port.foPixmap, nullptr);
  EXPECT_EQ(port.poGContext, nullptr);
  port.XPaintRect(Rect{0, 0, 10, 10});  // accepted, draws nothing
  EXPECT_FALSE(port.XCreate(Rect{0, 0, -5, -5}, nullptr));
}

TEST_F(OffscreenPortTest, CreatingAgainReplacesThePixmap) {
  xOffscreenPort port;
  ASSERT_TRUE(port.XCreate(Rect{0, 0, 10, 10}, nullptr));
  GdkDrawable* first = DrawableOf(port);
  // Our own reference keeps the first pixmap alive after the port drops it, so that its reference
  // count can still be read below.
  g_object_ref(first);
  ASSERT_TRUE(port.XCreate(Rect{0, 0, 30, 20}, nullptr));
  int width = 0, height = 0;
  gui::DrawableSize(DrawableOf(port), width, height);
  EXPECT_EQ(width, 20);
  EXPECT_EQ(height, 30);
  // The first pixmap was let go: ours is now the only reference.
  EXPECT_EQ(G_OBJECT(first)->ref_count, 1u);
  g_object_unref(first);
  port.XSetForeColor(kRGBGreen);
  port.XPaintRect(Rect{0, 0, 30, 20});
  EXPECT_EQ(gui::ColourAt(DrawableOf(port), 19, 29), 0x00FF00u);

  // The same size again keeps the pixmap and its pixels, with a fresh port:
  // standard pen, no clip.
  GdkDrawable* second = DrawableOf(port);
  // Pen mode and clip are changed here so that the next XCreate has something to reset.
  port.XSetPenMode(patXor);
  port.XClipRect(Rect{0, 0, 2, 2});
  // 35 - 5 and 25 - 5 give the same 30 rows and 20 columns: the size decides whether the pixmap is
  // kept, not the rectangle's position.
  ASSERT_TRUE(port.XCreate(Rect{5, 5, 35, 25}, nullptr));
  EXPECT_EQ(DrawableOf(port), second);
  EXPECT_EQ(gui::ColourAt(DrawableOf(port), 19, 29), 0x00FF00u);
  PenState pen;
  port.XGetPenState(pen);
  EXPECT_EQ(pen.PnMode, patCopy);
  port.XSetForeColor(kRGBBlue);
  port.XPaintRect(Rect{0, 0, 30, 20});
  // Pixel (19, 29) lies outside the earlier 2 by 2 clip, so plain blue here shows that the clip is
  // gone; an XOR pen would have mixed the blue with the green beneath.
  EXPECT_EQ(gui::ColourAt(DrawableOf(port), 19, 29), 0x0000FFu);
}

}  // namespace
