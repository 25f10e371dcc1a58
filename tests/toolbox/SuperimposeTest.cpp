// Superimposing pens (addMax, adMin) against a per-pixel reference. Every
// kind of drawing (lines thin and wide, dots one by one and in a run, a thick
// dot, rectangles, ovals, a region, polygons, text, clipped drawing) is drawn
// five times, in five pen colours and shifted so that they overlap in part
// (more colours than the port's mask has layers), over a background of many
// colours, into a pixmap and into a drawing area inside a window. The
// reference takes
// the pixels each drawing covers from the same drawing in plain copy mode
// (white on black) and combines pen and background there pixel by pixel:
// the larger or the smaller value in each channel, or OR and AND where the
// port is told to draw as on a server without X Render.
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/GuiFixture.h"
#include "support/MakeRect.h"
#include "toolbox/Fonts.h"
#include "toolbox/GraphPort.h"

namespace {

using gui::Colour;
using gui::MakeRect;

constexpr int kW = 96, kH = 64;

RGBColor FromColour(Colour c) {
  return RGBColor{static_cast<uint16_t>(((c >> 16) & 255) * 257), static_cast<uint16_t>(((c >> 8) & 255) * 257),
                  static_cast<uint16_t>((c & 255) * 257)};
}

// The larger (or the smaller) value of each channel.
Colour PerChannel(Colour a, Colour b, bool larger) {
  Colour c = 0;
  for (int shift : {0, 8, 16}) {
    const Colour u = (a >> shift) & 0xFFu, v = (b >> shift) & 0xFFu;
    c |= (larger ? std::max(u, v) : std::min(u, v)) << shift;
  }
  return c;
}

// A background in which every channel takes many values: where a pen and a
// pixel both carry middle values, OR and AND differ from max and min.
void PaintBackground(GdkDrawable* drawable) {
  std::vector<guchar> rgb(kW * kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      guchar* p = &rgb[(y * kW + x) * 3];
      p[0] = static_cast<guchar>(x * 37 + y * 11);
      p[1] = static_cast<guchar>(y * 53 + x * 5);
      p[2] = static_cast<guchar>((x * y * 7) ^ (x * 29));
    }
  GdkGC* gc = gdk_gc_new(drawable);
  gdk_draw_rgb_image(drawable, gc, 0, 0, kW, kH, GDK_RGB_DITHER_NONE, rgb.data(), kW * 3);
  g_object_unref(gc);
}

void Dot(xGraphPort& port, int h, int v) {
  port.XMoveTo(static_cast<int16_t>(h), static_cast<int16_t>(v));
  port.XLineTo(static_cast<int16_t>(h), static_cast<int16_t>(v));
}

// One kind of drawing; k (0 to 4) shifts it so that the pens overlap in part.
// The drawing leaves the pen size and clip as it found them.
struct Drawing {
  const char* what;
  std::function<void(xGraphPort&, int k)> draw;
  bool text = false;
};

const std::vector<Drawing>& Drawings() {
  static const std::vector<Drawing> drawings = {
      {"thin lines",
       [](xGraphPort& p, int k) {
         p.XMoveTo(static_cast<int16_t>(3 + 4 * k), 5);
         p.XLineTo(90, static_cast<int16_t>(50 - 3 * k));
         p.XLineTo(10, 60);
         p.XLineTo(static_cast<int16_t>(60 + 2 * k), 2);
         p.XMove(-20, 0);
         p.XLine(0, 40);
       }},
      {"a wide line",
       [](xGraphPort& p, int k) {
         p.XSetPenSize(4, 4);
         p.XMoveTo(5, static_cast<int16_t>(10 + 3 * k));
         p.XLineTo(80, static_cast<int16_t>(55 - 2 * k));
         p.XSetPenSize(1, 1);
       }},
      {"dots one by one",
       [](xGraphPort& p, int k) {
         for (int y = k; y < kH; y += 3)
           for (int x = 2 * k; x < kW; x += 4) Dot(p, x, y);
         for (int x = 10; x < 60; ++x) Dot(p, x, 20 + k);  // some of them again
       }},
      {"a run of dots",
       [](xGraphPort& p, int k) {
         std::vector<DotPixel> run;
         for (int n = 0; n < 3000; ++n)
           run.push_back(DotPixel{static_cast<int16_t>((n * 7 + k * 3) % kW), static_cast<int16_t>((n * 5) % kH)});
         p.XPlotDots(run.data(), static_cast<int>(run.size()));
       }},
      {"a thick dot",
       [](xGraphPort& p, int k) {
         p.XSetPenSize(5, 3);
         Dot(p, 40 + 2 * k, 30 + k);
         p.XSetPenSize(1, 1);
       }},
      {"rectangles",
       [](xGraphPort& p, int k) {
         p.XPaintRect(MakeRect(static_cast<int16_t>(5 + 6 * k), 5, 40, static_cast<int16_t>(30 + 4 * k)));
         p.XSetPenSize(2, 2);
         p.XFrameRect(MakeRect(static_cast<int16_t>(30 + 5 * k), 20, 90, 60));
         p.XSetPenSize(1, 1);
       }},
      {"ovals",
       [](xGraphPort& p, int k) {
         p.XPaintOval(MakeRect(static_cast<int16_t>(4 + 8 * k), 4, 50, 44));
         p.XFrameOval(MakeRect(30, static_cast<int16_t>(10 + 6 * k), 92, 62));
       }},
      {"a region",
       [](xGraphPort& p, int k) {
         GdkRectangle a{5 + 7 * k, 5, 40, 20}, b{20, 15 + 5 * k, 50, 40};
         GdkRegion* region = gdk_region_rectangle(&a);
         gdk_region_union_with_rect(region, &b);
         p.XPaintRgn(region);
         gdk_region_destroy(region);
       }},
      {"polygons",
       [](xGraphPort& p, int k) {
         PolyPtr poly = p.XOpenPoly();
         p.XMoveTo(static_cast<int16_t>(5 + 9 * k), 5);
         p.XLineTo(80, 10);
         p.XLineTo(30, 30);  // a concave corner
         p.XLineTo(85, static_cast<int16_t>(58 - 5 * k));
         p.XLineTo(8, 50);
         p.XLineTo(static_cast<int16_t>(5 + 9 * k), 5);
         p.XClosePoly(poly);
         p.XPaintPoly(poly);
         p.XSetPenSize(3, 3);
         p.XFramePoly(poly);
         p.XSetPenSize(1, 1);
         p.XKillPoly(poly);
       }},
      {"text",
       [](xGraphPort& p, int k) {
         p.XMoveTo(static_cast<int16_t>(4 + 3 * k), static_cast<int16_t>(20 + 2 * k));
         p.XDrawString("Orlanvis WM");
         p.XMoveTo(6, 45);
         p.XDrawChar('@');
       },
       true},
      {"drawing clipped to a rectangle",
       [](xGraphPort& p, int k) {
         p.XClipRect(MakeRect(10, static_cast<int16_t>(12 + 4 * k), 50, 70));
         p.XPaintRect(MakeRect(0, 0, 60, 40));
         p.XMoveTo(0, 63);
         p.XLineTo(95, 0);
         for (int x = 0; x < kW; x += 2) Dot(p, x, 44);
         p.XClipRect(MakeRect(0, 0, kW, kH));
       }},
  };
  return drawings;
}

// The fonts of both ports: one that every X server of the tests has.
void UseTestFont(xGraphPort& port) { XGraphPortSetGdkFont(&port, Str255("helvetica"), bold, 12); }

// The pixels a drawing covers, as the same drawing in copy mode shows them:
// true where it set a pixel.
std::vector<bool> Coverage(const Drawing& d, int k) {
  GdkPixmap* pixmap = gdk_pixmap_new(gdk_get_default_root_window(), kW, kH, -1);
  xGraphPort port;
  port.SetupGraphPort(GDK_DRAWABLE(pixmap));
  UseTestFont(port);
  port.XSetForeColor(kRGBBlack);
  port.XPaintRect(MakeRect(0, 0, kW, kH));
  port.XSetForeColor(kRGBWhite);
  port.XSetTextMode(srcCopy);
  d.draw(port, k);
  const gui::Snapshot s = gui::Grab(port.GetGraphPortRef());
  port.Free();
  g_object_unref(pixmap);
  std::vector<bool> covered(kW * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) covered[y * kW + x] = s.At(x, y) != gui::kBlack;
  return covered;
}

enum class Target { Pixmap, AreaInWindow };

struct Case {
  Target target;
  int16_t mode;
  bool throughRender;
  const char* name;
};

// A pixmap, or a drawing area placed 7 pixels right and 11 down inside a
// window: a window of GDK's own, without an X window of its own, like the
// program's drawing area below its menu bar.
class Surface {
 public:
  explicit Surface(Target target) {
    if (target == Target::Pixmap) {
      pixmap_ = gdk_pixmap_new(gdk_get_default_root_window(), kW, kH, -1);
      drawable_ = GDK_DRAWABLE(pixmap_);
    } else {
      window_ = std::make_unique<gui::TestWindow>(kW + 20, kH + 20, "superimpose");
      GtkWidget* align = gtk_alignment_new(0, 0, 0, 0);
      gtk_alignment_set_padding(GTK_ALIGNMENT(align), 11, 0, 7, 0);
      area_ = gtk_drawing_area_new();
      gtk_widget_set_size_request(area_, kW, kH);
      gtk_widget_set_app_paintable(area_, TRUE);
      gtk_widget_set_double_buffered(area_, FALSE);
      gtk_container_add(GTK_CONTAINER(align), area_);
      gtk_container_add(GTK_CONTAINER(window_->Widget()), align);
      gtk_widget_show_all(window_->Widget());
      gui::PumpEvents();
      drawable_ = GDK_DRAWABLE(area_->window);
    }
  }
  ~Surface() {
    window_.reset();
    if (pixmap_ != nullptr) g_object_unref(pixmap_);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  GdkDrawable* Drawable() const { return drawable_; }
  GdkWindow* AreaWindow() const { return area_ != nullptr ? area_->window : nullptr; }

 private:
  std::unique_ptr<gui::TestWindow> window_;
  GtkWidget* area_ = nullptr;
  GdkPixmap* pixmap_ = nullptr;
  GdkDrawable* drawable_ = nullptr;
};

class Superimposing : public GuiTest, public ::testing::WithParamInterface<Case> {
 protected:
  void TearDown() override {
    SetSuperimposingThroughRender(true);
    GuiTest::TearDown();
  }
};

TEST_P(Superimposing, EveryDrawingCombinesPenAndPixelWhereItsCopyDrawingWouldSetPixels) {
  const Case c = GetParam();
  const Colour pens[] = {0x905AC3, 0x60A53C, 0xC3905A, 0x3C60A5, 0xA5C360};
  const bool larger = c.mode == addMax;
  // Without Render an OR-family text mode copies the glyphs' pixels (X core
  // text sets only those), so addMax text shows the pen's own colour there.
  auto combine = [&](const Drawing& d, Colour pen, Colour pixel) -> Colour {
    if (c.throughRender) return PerChannel(pen, pixel, larger);
    if (larger) return d.text ? pen : (pen | pixel);
    return pen & pixel;
  };
  SetSuperimposingThroughRender(c.throughRender);
  for (const Drawing& d : Drawings()) {
    SCOPED_TRACE(d.what);
    Surface surface(c.target);
    xGraphPort port;
    port.SetupGraphPort(surface.Drawable());
    ASSERT_NE(port.poGContext, nullptr);
    EXPECT_EQ(port.XSuperimposesThroughRender(), c.throughRender);
    UseTestFont(port);
    PaintBackground(surface.Drawable());
    gui::Snapshot expected = gui::Grab(surface.Drawable());
    long differsFromTheOtherRule = 0;
    port.XSetPenMode(c.mode);
    port.XSetTextMode(c.mode);
    // The reference first, so that no other port's drawing comes between
    // the five drawings (it would send what the port gathered).
    for (int k = 0; k < 5; ++k) {
      const std::vector<bool> covered = Coverage(d, k);
      std::vector<Colour> next(kW * kH);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          const Colour before = expected.At(x, y);
          next[y * kW + x] = covered[y * kW + x] ? combine(d, pens[k], before) : before;
          if (covered[y * kW + x]) {
            const Colour bits = larger ? (pens[k] | before) : (pens[k] & before);
            differsFromTheOtherRule += bits != PerChannel(pens[k], before, larger);
          }
        }
      expected = gui::Snapshot(kW, kH, next);
    }
    for (int k = 0; k < 5; ++k) {
      port.XSetForeColor(FromColour(pens[k]));
      d.draw(port, k);
    }
    port.XSetPenMode(patCopy);
    const gui::Snapshot drawn = gui::Grab(port.GetGraphPortRef());
    int differing = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) differing += drawn.At(x, y) != expected.At(x, y);
    EXPECT_EQ(differing, 0);
    // The case can tell the exact rule from the bitwise one.
    EXPECT_GT(differsFromTheOtherRule, 3);
    if (surface.AreaWindow() != nullptr) {
      EXPECT_FALSE(gdk_window_has_native(surface.AreaWindow())) << "the area stays a window of GDK's own";
    }
    port.Free();
  }
}

INSTANTIATE_TEST_SUITE_P(
    TargetsAndModes, Superimposing,
    ::testing::Values(Case{Target::Pixmap, addMax, true, "PixmapAddMax"},
                      Case{Target::Pixmap, adMin, true, "PixmapAdMin"},
                      Case{Target::AreaInWindow, addMax, true, "AreaAddMax"},
                      Case{Target::AreaInWindow, adMin, true, "AreaAdMin"},
                      Case{Target::Pixmap, addMax, false, "PixmapAddMaxWithoutRender"},
                      Case{Target::Pixmap, adMin, false, "PixmapAdMinWithoutRender"},
                      Case{Target::AreaInWindow, addMax, false, "AreaAddMaxWithoutRender"},
                      Case{Target::AreaInWindow, adMin, false, "AreaAdMinWithoutRender"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
