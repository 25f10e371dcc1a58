// Batched dots, lines and coloured pixels of a graph port, on a window and on
// a pixmap: the same drawing with batching on and with one request per dot
// (the batching test seam off) leaves the same pixels in every pen mode,
// anaglyph modes included; queues go out when the main loop runs; a run of
// dots plotted at once is the same as a move and a line to each dot.
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/GuiFixture.h"
#include "support/MakeRect.h"
#include "toolbox/GraphPort.h"
#include "toolbox/RecordingPort.h"

namespace {

using gui::Colour;
using gui::MakeRect;

constexpr int kW = 96, kH = 64;

void Dot(xGraphPort& port, int h, int v) {
  port.XMoveTo(static_cast<int16_t>(h), static_cast<int16_t>(v));
  port.XLineTo(static_cast<int16_t>(h), static_cast<int16_t>(v));
}

// A striped background, then dots in the pen mode: repeated dots, dots off
// the drawable, a colour change, coloured pixels among the dots, a rectangle
// and a thick dot between runs of dots, a run plotted at once, and a dot
// drawn again after a pen size change.
void DrawScene(xGraphPort& port, int16_t mode) {
  port.XSetPenMode(patCopy);
  port.XSetForeColor(kRGBWhite);
  port.XPaintRect(MakeRect(0, 0, kW, kH));
  port.XSetForeColor(RGBColor{0x3333, 0x9999, 0xCCCC});
  for (int16_t y = 0; y < kH; y += 8) port.XPaintRect(MakeRect(0, y, kW, static_cast<int16_t>(y + 4)));
  port.XSetBackColor(RGBColor{0xFFFF, 0xFFFF, 0xCCCC});

  port.XSetPenMode(mode);
  port.XSetForeColor(RGBColor{0xCCCC, 0x3333, 0x0000});
  for (int y = -2; y < kH + 2; y += 3)
    for (int x = -2; x < kW + 2; x += 2) Dot(port, x, y);
  for (int x = 10; x < 40; ++x) Dot(port, x, 20);  // the second time for some
  port.XSetForeColor(RGBColor{0x0000, 0x6666, 0xFFFF});
  for (int k = 0; k < 500; ++k) Dot(port, (k * 37) % kW, (k * 11) % kH);
  for (int k = 0; k < 60; ++k) port.XSetCPixel(static_cast<int16_t>(k), 30, RGBColor{0xFFFF, 0, 0});
  for (int k = 0; k < 40; ++k) port.XSetCPixel(static_cast<int16_t>(k), 31, RGBColor{0, 0xFFFF, 0});
  for (int x = 0; x < kW; ++x) Dot(port, x, 30);
  port.XPaintRect(MakeRect(50, 40, 70, 50));
  for (int x = 45; x < 75; ++x) Dot(port, x, 45);
  port.XSetPenSize(3, 3);
  Dot(port, 80, 10);
  port.XSetPenSize(1, 1);
  std::vector<DotPixel> run;
  for (int k = 0; k < 6000; ++k) run.push_back(DotPixel{static_cast<int16_t>(k % kW), static_cast<int16_t>(k % kH)});
  port.XPlotDots(run.data(), static_cast<int>(run.size()));
  Dot(port, 80, 10);
  // Lines: a fan crossing itself and the dots, thin and wide, off the
  // drawable too, a colour change between them, dots among the lines, a
  // rectangle over some, and coloured pixels after them.
  for (int k = 0; k < 40; ++k) {
    port.XMoveTo(static_cast<int16_t>(k * 3 - 10), -5);
    port.XLineTo(static_cast<int16_t>(kW - k * 2), static_cast<int16_t>(kH + 5));
    Dot(port, k * 2, 50);
  }
  port.XSetForeColor(RGBColor{0x9999, 0x0000, 0x9999});
  port.XSetPenSize(2, 2);
  port.XMoveTo(5, 5);
  for (int k = 0; k < 30; ++k) port.XLineTo(static_cast<int16_t>((k * 29) % kW), static_cast<int16_t>((k * 13) % kH));
  port.XSetPenSize(1, 1);
  port.XPaintRect(MakeRect(10, 10, 20, 20));
  port.XMoveTo(0, 0);
  port.XLineTo(kW, kH);
  for (int k = 0; k < 20; ++k) port.XSetCPixel(static_cast<int16_t>(k + 30), 33, RGBColor{0, 0xFFFF, 0xFFFF});
  port.XSetPenMode(patCopy);
}

// Pixels of a drawable read straight from the X server, without sending
// anything a port still holds.
gui::Snapshot RawPixels(GdkDrawable* drawable) {
  gdk_display_sync(gdk_display_get_default());
  GdkColormap* map = gdk_drawable_get_colormap(drawable);
  if (map == nullptr) map = gdk_screen_get_system_colormap(gdk_screen_get_default());
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_drawable(nullptr, drawable, map, 0, 0, 0, 0, kW, kH);
  std::vector<Colour> pixels(kW * kH);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf), channels = gdk_pixbuf_get_n_channels(pixbuf);
  const guchar* data = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const guchar* p = data + y * stride + x * channels;
      pixels[y * kW + x] = (Colour{p[0]} << 16) | (Colour{p[1]} << 8) | p[2];
    }
  g_object_unref(pixbuf);
  return gui::Snapshot(kW, kH, pixels);
}

int DifferingPixels(const gui::Snapshot& a, const gui::Snapshot& b) {
  int n = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

enum class Target { Window, Pixmap };

// A window or a pixmap of kW x kH with a port on it.
struct Surface {
  explicit Surface(Target target) {
    if (target == Target::Window) {
      window = std::make_unique<gui::TestWindow>(kW, kH, "dots");
      drawable = window->Drawable();
    } else {
      pixmap = gdk_pixmap_new(gdk_get_default_root_window(), kW, kH, -1);
      drawable = GDK_DRAWABLE(pixmap);
    }
    port.SetupGraphPort(drawable);
  }
  ~Surface() {
    port.Free();
    window.reset();
    if (pixmap != nullptr) g_object_unref(pixmap);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  std::unique_ptr<gui::TestWindow> window;
  GdkPixmap* pixmap = nullptr;
  GdkDrawable* drawable = nullptr;
  xGraphPort port;
};

struct Case {
  Target target;
  int16_t mode;
  const char* name;
};

class DotBatching : public GuiTest, public ::testing::WithParamInterface<Case> {
 protected:
  void TearDown() override { SetDotBatchingForTesting(true); }
};

TEST_P(DotBatching, BatchedPictureIsThePictureOfOneRequestPerDot) {
  Surface surface(GetParam().target);
  xGraphPort& port = surface.port;
  ASSERT_NE(port.poGContext, nullptr);
  SetDotBatchingForTesting(false);
  DrawScene(port, GetParam().mode);
  EXPECT_FALSE(port.XHasPendingDrawing());
  const gui::Snapshot single = RawPixels(surface.drawable);

  SetDotBatchingForTesting(true);
  port.XSetForeColor(kRGBBlack);
  port.XPaintRect(MakeRect(0, 0, kW, kH));
  DrawScene(port, GetParam().mode);
  const gui::Snapshot batched = gui::Grab(port.GetGraphPortRef(), 0, 0, kW, kH);
  EXPECT_EQ(DifferingPixels(single, batched), 0);
  // The scene leaves marks of every stage (not a blank picture twice).
  EXPECT_GT(single.DistinctColours(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    PenModes, DotBatching,
    ::testing::Values(Case{Target::Window, patCopy, "WindowCopy"}, Case{Target::Window, patXor, "WindowXor"},
                      Case{Target::Window, addMax, "WindowAddMax"}, Case{Target::Window, adMin, "WindowAdMin"},
                      Case{Target::Pixmap, patCopy, "PixmapCopy"}, Case{Target::Pixmap, patXor, "PixmapXor"},
                      Case{Target::Pixmap, addMax, "PixmapAddMax"}, Case{Target::Pixmap, adMin, "PixmapAdMin"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(DotQueues, TheMainLoopSendsThemBeforeItHandlesEvents) {
  if (!gui::EnsureGtk()) GTEST_SKIP() << gui::NoDisplayReason();
  for (Target target : {Target::Window, Target::Pixmap}) {
    Surface surface(target);
    xGraphPort& port = surface.port;
    port.XSetForeColor(kRGBWhite);
    port.XPaintRect(MakeRect(0, 0, kW, kH));
    port.XSetForeColor(kRGBBlack);
    for (int x = 0; x < 50; ++x) Dot(port, x, 7);
    EXPECT_TRUE(port.XHasPendingDrawing());
    EXPECT_EQ(RawPixels(surface.drawable).At(3, 7), gui::kWhite) << "still queued";
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    EXPECT_FALSE(port.XHasPendingDrawing());
    EXPECT_EQ(RawPixels(surface.drawable).CountDifferent(gui::kWhite, {0, 7, kW, 8}), 50);
    // Coloured pixels the same way.
    port.XSetCPixel(60, 9, kRGBRed);
    EXPECT_EQ(RawPixels(surface.drawable).At(60, 9), gui::kWhite) << "still queued";
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    EXPECT_EQ(RawPixels(surface.drawable).At(60, 9), 0xFF0000u);
  }
}

// Two ports on one drawable (a window's own port and a port set up on the
// same window): what the second draws lands after the dots the first queued,
// as with one request per dot.
TEST(DotQueues, AnotherPortsDrawingGoesAfterTheQueuedDots) {
  if (!gui::EnsureGtk()) GTEST_SKIP() << gui::NoDisplayReason();
  for (Target target : {Target::Window, Target::Pixmap}) {
    Surface surface(target);
    xGraphPort second;
    second.SetupGraphPort(surface.drawable);
    surface.port.XSetForeColor(kRGBWhite);
    surface.port.XPaintRect(MakeRect(0, 0, kW, kH));
    surface.port.XSetForeColor(kRGBRed);
    Dot(surface.port, 5, 5);
    second.XSetForeColor(kRGBBlue);
    Dot(second, 6, 5);
    second.XPaintRect(MakeRect(0, 0, 10, 10));
    surface.port.XSetCPixel(7, 5, kRGBRed);
    second.XPaintRect(MakeRect(7, 5, 8, 6));
    const gui::Snapshot s = gui::Grab(surface.port.GetGraphPortRef(), 0, 0, kW, kH);
    EXPECT_EQ(s.At(5, 5), 0x0000FFu);
    EXPECT_EQ(s.At(7, 5), 0x0000FFu);
    second.Free();
  }
}

TEST(DotQueues, FlushingAllPortsSendsEveryQueue) {
  if (!gui::EnsureGtk()) GTEST_SKIP() << gui::NoDisplayReason();
  Surface window(Target::Window), pixmap(Target::Pixmap);
  for (Surface* s : {&window, &pixmap}) {
    s->port.XSetForeColor(kRGBWhite);
    s->port.XPaintRect(MakeRect(0, 0, kW, kH));
    s->port.XSetForeColor(kRGBBlue);
    Dot(s->port, 5, 5);
  }
  XFlushAllPendingDrawing();
  EXPECT_EQ(RawPixels(window.drawable).At(5, 5), 0x0000FFu);
  EXPECT_EQ(RawPixels(pixmap.drawable).At(5, 5), 0x0000FFu);
}

TEST(PlotDots, AreAMoveAndALineToEachDot) {
  const std::vector<DotPixel> dots{{3, 4}, {5, 6}, {3, 4}};
  xRecordingPort recorded;
  recorded.XPlotDots(dots.data(), static_cast<int>(dots.size()));
  EXPECT_EQ(recorded.Log, (std::vector<std::string>{"MoveTo 3 4", "LineTo 3 4", "MoveTo 5 6", "LineTo 5 6",
                                                    "MoveTo 3 4", "LineTo 3 4"}));
  Point pen;
  recorded.XGetPenPoint(pen);
  EXPECT_EQ(pen, (Point{4, 3}));
  // While a polygon is recorded the dots are its points, as moves and lines
  // would make them.
  xGraphPort plotted, moved;
  PolyPtr fromDots = plotted.XOpenPoly();
  plotted.XPlotDots(dots.data(), static_cast<int>(dots.size()));
  plotted.XClosePoly(fromDots);
  PolyPtr fromLines = moved.XOpenPoly();
  for (const DotPixel& d : dots) {
    moved.XMoveTo(d.h, d.v);
    moved.XLineTo(d.h, d.v);
  }
  moved.XClosePoly(fromLines);
  ASSERT_NE(fromDots, nullptr);
  ASSERT_NE(fromLines, nullptr);
  EXPECT_EQ(fromDots->PolyPoints, fromLines->PolyPoints);
  EXPECT_GT(fromDots->PolySize, 1);
  plotted.XKillPoly(fromDots);
  moved.XKillPoly(fromLines);
}

TEST(PlotDots, ThickPensPaintTheirSquaresAndThePenEndsAtTheLastDot) {
  if (!gui::EnsureGtk()) GTEST_SKIP() << gui::NoDisplayReason();
  GdkPixmap* pixmap = gdk_pixmap_new(gdk_get_default_root_window(), kW, kH, -1);
  xGraphPort port;
  port.SetupGraphPort(GDK_DRAWABLE(pixmap));
  port.XSetForeColor(kRGBWhite);
  port.XPaintRect(MakeRect(0, 0, kW, kH));
  port.XSetForeColor(kRGBBlack);
  port.XSetPenSize(2, 2);
  const std::vector<DotPixel> dots{{10, 10}, {20, 30}};
  port.XPlotDots(dots.data(), 2);
  const gui::Snapshot s = gui::Grab(port.GetGraphPortRef());
  EXPECT_EQ(s.CountDifferent(gui::kWhite, {0, 0, kW, kH}), 8);
  EXPECT_EQ(s.At(11, 11), gui::kBlack);
  EXPECT_EQ(s.At(21, 31), gui::kBlack);
  Point pen;
  port.XGetPenPoint(pen);
  EXPECT_EQ(pen, (Point{30, 20}));
  port.Free();
  g_object_unref(pixmap);
}

}  // namespace
