// A pixel image put to a pixmap leaves exactly the pixels that XSetCPixel of
// each set pixel leaves: compared pixel by pixel with a second pixmap drawn
// the old way, over a patterned background so that pixels never set show.
// Ports that take no images (no drawable) get one XSetCPixel per pixel. The
// images are tried in memory shared with the X server and in the program's own.
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/GuiFixture.h"
#include "toolbox/GraphPort.h"
#include "toolbox/PixelImage.h"
#include "toolbox/RecordingPort.h"

namespace {

constexpr int kW = 90, kH = 70;

RGBColor Ramp(int x, int y) {
  return RGBColor{static_cast<uint16_t>((x * 701 + 13) & 0xFFFF), static_cast<uint16_t>((y * 977 + x * 31) & 0xFFFF),
                  static_cast<uint16_t>(((x ^ y) * 4099) & 0xFFFF)};
}

// One pixmap and its port.
struct Target {
  GdkPixmap* pixmap = nullptr;
  xGraphPort port;
  Target() {
    pixmap = gdk_pixmap_new(gdk_get_default_root_window(), kW, kH, -1);
    port.SetupGraphPort(pixmap);
    // Stripes, so that a pixel written where none was set shows.
    for (int16_t y = 0; y < kH; y += 2) {
      port.XSetForeColor(y % 4 == 0 ? kRGBBlue : kRGBGreen);
      port.XPaintRect(Rect{y, 0, static_cast<int16_t>(y + 2), kW});
    }
    port.XSetForeColor(kRGBBlack);
    port.XSetBackColor(kRGBWhite);
  }
  ~Target() {
    port.Free();
    g_object_unref(pixmap);
  }
  gui::Snapshot Pixels() { return gui::Grab(port.GetGraphPortRef()); }
};

long Differing(const gui::Snapshot& a, const gui::Snapshot& b) {
  long n = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) n += a.At(x, y) != b.At(x, y) ? 1 : 0;
  return n;
}

class PixelImages : public GuiTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    AllowSharedPixelImages(GetParam());
  }
  void TearDown() override { AllowSharedPixelImages(true); }
};
INSTANTIATE_TEST_SUITE_P(Memory, PixelImages, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Shared" : "Own"; });

TEST_P(PixelImages, PutPixelsMatchSetCPixelOfEachPixel) {
  struct Case {
    const char* name;
    std::function<bool(int, int)> wanted;  // the pixels set (may lie outside the pixmap)
    std::vector<Rect> puts;                 // the parts put, in order
    long changed;                           // pixels of the pixmap that change
  };
  const Rect all{-5, -5, kH + 5, kW + 5};
  const std::vector<Case> cases = {
      {"every pixel, one put", [](int, int) { return true; }, {all}, kW * kH},
      {"runs of 1, 2, 3 and 7 pixels with gaps",
       [](int x, int) {
         const int k = x % 17;
         return k == 0 || k == 2 || k == 3 || (k >= 5 && k < 8) || k >= 9 + 1;
       },
       {all},
       -1},
      {"runs far apart: gaps of 8 to 28 pixels, runs from any column",
       [](int x, int) {
         const int k = x % 41;
         return k == 0 || (k >= 9 && k < 12) || k == 29 || k == 40;
       },
       {all},
       -1},
      {"a disc, rows of different lengths", [](int x, int y) { return (x - 40) * (x - 40) + (y - 30) * (y - 30) < 600; },
       {all}, -1},
      {"pixels beyond every edge are dropped", [](int x, int y) { return x < 3 || y < 2 || x >= kW - 4 || y >= kH - 1; },
       {all}, -1},
      {"strips put one after another",
       [](int x, int y) { return (x + y) % 5 != 0; },
       {Rect{0, 0, kH, 20}, Rect{0, 20, kH, 40}, Rect{-3, 40, kH + 3, kW + 9}},
       -1},
      {"a part put twice goes once", [](int, int y) { return y >= 10 && y < 50; },
       {Rect{0, 0, 30, kW}, Rect{0, 0, 30, kW}, Rect{30, 0, kH, kW}}, kW * 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target image, reference;
    xPixelImage pixels;
    pixels.AttachToPort(image.port);
    ASSERT_TRUE(pixels.PutsImages()) << "a pixmap of the default visual takes images";
    EXPECT_EQ(pixels.SharesMemory(), GetParam()) << "the virtual X server shares memory with its clients";
    const gui::Snapshot before = image.Pixels();
    for (int y = -5; y < kH + 5; ++y)
      for (int x = -5; x < kW + 5; ++x)
        if (c.wanted(x, y)) {
          pixels.Set(x, y, Ramp(x, y));
          reference.port.XSetCPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), Ramp(x, y));
        }
    for (const Rect& part : c.puts) pixels.Put(part);
    const gui::Snapshot got = image.Pixels();
    EXPECT_EQ(Differing(got, reference.Pixels()), 0);
    if (c.changed >= 0) {
      EXPECT_EQ(Differing(got, before), c.changed);
    } else {
      EXPECT_GT(Differing(got, before), 100);
    }
  }
}

TEST_P(PixelImages, OnlyThePutPartChangesAndForgottenPixelsNeverArrive) {
  Target image;
  xPixelImage pixels;
  pixels.AttachToPort(image.port);
  const gui::Snapshot before = image.Pixels();
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) pixels.Set(x, y, kRGBRed);
  pixels.Put(Rect{10, 20, 30, 50});
  pixels.Forget(Rect{0, 0, kH, 60});
  pixels.Put(Rect{0, 0, kH, kW});
  const gui::Snapshot s = image.Pixels();
  long wrong = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool red = (x >= 20 && x < 50 && y >= 10 && y < 30) || x >= 60;
      wrong += s.At(x, y) != (red ? 0xFF0000u : before.At(x, y)) ? 1 : 0;
    }
  EXPECT_EQ(wrong, 0);
  // The next picture on the same port reuses the image: its pixels arrive
  // over the ones put before, which stay where it sets none.
  pixels.AttachToPort(image.port);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW / 2; ++x) pixels.Set(x, y, kRGBBlue);
  pixels.Put(Rect{0, 0, kH, kW});
  const gui::Snapshot next = image.Pixels();
  long wrongNext = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) wrongNext += next.At(x, y) != (x < kW / 2 ? 0x0000FFu : s.At(x, y)) ? 1 : 0;
  EXPECT_EQ(wrongNext, 0);
  // Attaching again forgets everything.
  Target other;
  const gui::Snapshot otherBefore = other.Pixels();
  pixels.AttachToPort(other.port);
  pixels.Set(1, 1, kRGBRed);
  pixels.AttachToPort(other.port);
  pixels.Put(Rect{0, 0, kH, kW});
  EXPECT_EQ(Differing(other.Pixels(), otherBefore), 0);
}

TEST_P(PixelImages, ClipPenModeAndOrderWithOtherDrawingHold) {
  Target image;
  image.port.XClipRect(Rect{0, 0, kH, 50});
  image.port.XSetPenMode(patXor);
  // A dot queued before the image, a rectangle drawn after it.
  image.port.XMoveTo(60, 5);
  image.port.XLineTo(60, 5);
  image.port.XMoveTo(10, 5);
  image.port.XLineTo(10, 5);
  xPixelImage pixels;
  pixels.AttachToPort(image.port);
  for (int x = 0; x < kW; ++x) pixels.Set(x, 5, kRGBRed);
  pixels.Put(Rect{0, 0, kH, kW});
  image.port.XPaintRect(Rect{5, 12, 6, 14});
  image.port.XClipRect(Rect{0, 0, kH, kW});
  const gui::Snapshot s = image.Pixels();
  EXPECT_EQ(s.At(10, 5), 0xFF0000u) << "the image covers the dot drawn before it, in copy mode";
  EXPECT_EQ(s.At(49, 5), 0xFF0000u);
  EXPECT_NE(s.At(50, 5), 0xFF0000u) << "outside the clip";
  EXPECT_NE(s.At(60, 5), 0xFF0000u);
  // The pen still draws black on white in XOR, over the image.
  EXPECT_EQ(s.At(12, 5), 0xFF0000u ^ 0xFFFFFFu);
  RGBColor fore;
  image.port.XGetForeColor(fore);
  EXPECT_EQ(fore, kRGBBlack);
}

TEST_P(PixelImages, ThreadsSetDistinctPixelsAtOnce) {
  Target image, reference;
  xPixelImage pixels;
  pixels.AttachToPort(image.port);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&pixels, t] {
      for (int y = 0; y < kH; ++y)
        for (int x = t; x < kW; x += 4) pixels.Set(x, y, Ramp(x, y));
    });
  for (std::thread& t : threads) t.join();
  pixels.Put(Rect{0, 0, kH, kW});
  for (int16_t y = 0; y < kH; ++y)
    for (int16_t x = 0; x < kW; ++x) reference.port.XSetCPixel(x, y, Ramp(x, y));
  EXPECT_EQ(Differing(image.Pixels(), reference.Pixels()), 0);
}

TEST_P(PixelImages, AWindowGetsOneSetCPixelPerSetPixelRowByRow) {
  gui::TestWindow window(40, 30);
  xRecordingPort port;
  port.SetupGraphPort(window.Drawable());
  xPixelImage pixels;
  pixels.AttachToPort(port);
  EXPECT_FALSE(pixels.PutsImages());
  pixels.Set(7, 3, kRGBRed);
  pixels.Set(2, 4, kRGBBlue);
  pixels.Set(5, 3, kRGBGreen);
  pixels.Set(-1, 3, kRGBRed);  // outside: dropped
  pixels.Put(Rect{0, 0, 4, 40});
  pixels.Put(Rect{0, 0, 30, 40});
  EXPECT_EQ(port.Log, (std::vector<std::string>{"CPixel 5 3 0 65535 0", "CPixel 7 3 65535 0 0",
                                                "CPixel 2 4 0 0 65535"}));
  EXPECT_EQ(gui::ColourAt(window.Drawable(), 7, 3), 0xFF0000u);
  port.Free();
}

}  // namespace
