// Coloured pixels (XSetCPixel) set into a pixmap are queued by the port and
// sent in runs: every pixel arrives in its own colour, in order with the
// port's other drawing, within the clip region, and the pen is unchanged.
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include "support/GuiFixture.h"
#include "toolbox/GraphPort.h"

namespace {

constexpr int kW = 120, kH = 100;  // more pixels than one queue holds

RGBColor Ramp(int x, int y) {
  return RGBColor{static_cast<uint16_t>(x * 2 * 257), static_cast<uint16_t>(y * 2 * 257),
                  static_cast<uint16_t>(((x + y) % 3) * 100 * 257)};
}
gui::Colour Packed(const RGBColor& c) {
  return (static_cast<gui::Colour>(c.Red >> 8) << 16) | (static_cast<gui::Colour>(c.Green >> 8) << 8) |
         static_cast<gui::Colour>(c.Blue >> 8);
}

class ColouredPixels : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    if (IsSkipped()) return;
    pixmap_ = gdk_pixmap_new(gdk_get_default_root_window(), kW, kH, -1);
    port_.SetupGraphPort(pixmap_);
    port_.XSetForeColor(kRGBWhite);
    port_.XPaintRect(Rect{0, 0, kH, kW});
    port_.XSetForeColor(kRGBBlack);
  }
  void TearDown() override {
    port_.Free();
    if (pixmap_) g_object_unref(pixmap_);
  }
  GdkPixmap* pixmap_ = nullptr;
  xGraphPort port_;
};

TEST_F(ColouredPixels, EveryPixelInItsColourAndThePenUnchanged) {
  port_.XSetPenMode(patXor);
  for (int16_t y = 0; y < kH; ++y)
    for (int16_t x = 0; x < kW; ++x) port_.XSetCPixel(x, y, Ramp(x, y));
  const gui::Snapshot s = gui::Grab(port_.GetGraphPortRef());
  long wrong = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) wrong += s.At(x, y) != Packed(Ramp(x, y));
  EXPECT_EQ(wrong, 0);
  RGBColor fore;
  port_.XGetForeColor(fore);
  EXPECT_EQ(fore, kRGBBlack);
  // The pen still draws black in XOR: twice over a pixel restores it.
  port_.XPaintRect(Rect{10, 10, 12, 12});
  port_.XPaintRect(Rect{10, 10, 12, 12});
  EXPECT_EQ(gui::ColourAt(port_.GetGraphPortRef(), 10, 10), Packed(Ramp(10, 10)));
}

TEST_F(ColouredPixels, PixelsDotsAndShapesKeepTheirOrder) {
  // A pixel, a dot over it, a pixel over that, a rectangle over the last.
  port_.XSetCPixel(5, 5, kRGBRed);
  port_.XMoveTo(5, 5);
  port_.XLineTo(5, 5);
  port_.XSetCPixel(6, 5, kRGBRed);
  port_.XMoveTo(6, 5);
  port_.XLineTo(6, 5);
  port_.XSetCPixel(6, 5, kRGBBlue);
  port_.XSetCPixel(7, 5, kRGBRed);
  port_.XPaintRect(Rect{5, 7, 6, 8});
  const gui::Snapshot s = gui::Grab(port_.GetGraphPortRef());
  EXPECT_EQ(s.At(5, 5), gui::kBlack);
  EXPECT_EQ(s.At(6, 5), 0x0000FFu);
  EXPECT_EQ(s.At(7, 5), gui::kBlack);
}

TEST_F(ColouredPixels, ClipRegionHolds) {
  port_.XClipRect(Rect{0, 0, kH, 50});
  for (int16_t x = 40; x < 60; ++x) port_.XSetCPixel(x, 20, kRGBRed);
  port_.XClipRect(Rect{0, 0, kH, kW});
  const gui::Snapshot s = gui::Grab(port_.GetGraphPortRef());
  EXPECT_EQ(s.CountDifferent(gui::kWhite, {0, 20, kW, 21}), 10);
  EXPECT_EQ(s.At(49, 20), 0xFF0000u);
  EXPECT_EQ(s.At(50, 20), gui::kWhite);
}

}  // namespace
