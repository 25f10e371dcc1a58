/*
 * Checks the rectangle arithmetic, the conversions between edge-based Rect values and GDK's
 * position-and-size rectangles, and the small region, pattern and pen helpers. Expected values are
 * mostly built with R, which itself goes through XSetRect, so the first test compares the fields
 * one by one and the later ones can rely on R. Tables run the edge cases, with outputs often
 * filled beforehand to show that a call really writes them. The last test uses the GuiTest fixture
 * because it compares against GDK's default screen.
 */
#include "toolbox/Rects.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include "support/GuiFixture.h"

namespace {

Rect R(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom) {
  Rect r;
  XSetRect(r, left, top, right, bottom);
  return r;
}

TEST(Rects, SetRectTakesLeftTopRightBottomIntoTopLeftBottomRight) {
  Rect r = R(1, 2, 3, 4);
  EXPECT_EQ(r.Top, 2);
  EXPECT_EQ(r.Left, 1);
  EXPECT_EQ(r.Bottom, 4);
  EXPECT_EQ(r.Right, 3);
  // Point lists the vertical value first, so {2, 1} means top 2, left 1, the reverse of R's
  // argument order.
  EXPECT_EQ(r.TopLeft(), (Point{2, 1}));
  EXPECT_EQ(r.BotRight(), (Point{4, 3}));
  r.SetBotRight(Point{40, 30});
  EXPECT_EQ(r, R(1, 2, 30, 40));
}

TEST(Rects, OffsetAndInsetMoveTheRightEdges) {
  Rect r = R(10, 20, 30, 40);
  XOffsetRect(r, 5, -7);
  EXPECT_EQ(r, R(15, 13, 35, 33));
  // Each edge moves inwards: left 15+2=17, top 13+3=16, right 35-2=33, bottom 33-3=30.
  XInsetRect(r, 2, 3);
  EXPECT_EQ(r, R(17, 16, 33, 30));
  XInsetRect(r, -2, -3);  // negative values grow it
  EXPECT_EQ(r, R(15, 13, 35, 33));
  XInitRect(r);
  EXPECT_EQ(r, Rect{});
}

struct SectCase {
  const char* name;
  Rect a, b;
  bool meet;
  Rect section;
};

TEST(Rects, SectRectTable) {
  // Rectangles that share just an edge or a corner count as meeting. Their section then has no
  // width or no height, so a true result does not mean a non-empty section.
  const SectCase cases[] = {
      {"overlap", R(0, 0, 10, 10), R(5, 5, 20, 20), true, R(5, 5, 10, 10)},
      {"contained", R(0, 0, 100, 100), R(10, 20, 30, 40), true, R(10, 20, 30, 40)},
      {"touch along vertical edge", R(0, 0, 10, 10), R(10, 0, 20, 10), true, R(10, 0, 10, 10)},
      {"touch along horizontal edge", R(0, 0, 10, 10), R(0, 10, 10, 20), true, R(0, 10, 10, 10)},
      {"touch at a corner", R(0, 0, 10, 10), R(10, 10, 20, 20), true, R(10, 10, 10, 10)},
      {"apart horizontally", R(0, 0, 10, 10), R(11, 0, 20, 10), false, Rect{}},
      {"apart vertically", R(0, 0, 10, 10), R(0, 12, 10, 20), false, Rect{}},
      {"negative coordinates", R(-20, -20, -5, -5), R(-10, -30, 0, -8), true, R(-10, -20, -5, -8)},
  };
  for (const auto& c : cases) {
    // The filler value shows that a miss sets the output to zeros instead of leaving it alone.
    Rect out = R(99, 99, 99, 99);
    EXPECT_EQ(XSectRect(c.a, c.b, out), c.meet) << c.name;
    EXPECT_EQ(out, c.section) << c.name;
    Rect swapped;
    EXPECT_EQ(XSectRect(c.b, c.a, swapped), c.meet) << c.name << " (swapped)";
    EXPECT_EQ(swapped, c.section) << c.name << " (swapped)";
  }
}

TEST(Rects, SectAndUnionMayWriteIntoTheirOwnArgument) {
  Rect a = R(0, 0, 10, 10);
  // Input and output are the same object here, so an edge written too early would spoil the edges
  // still to be computed.
  EXPECT_TRUE(XSectRect(a, R(5, 2, 20, 8), a));
  EXPECT_EQ(a, R(5, 2, 10, 8));
  Rect b = R(0, 0, 10, 10);
  // The union takes the outermost edges: left -5 and bottom 20 from the first, top 0 and right 10
  // from b.
  XUnionRect(R(-5, 3, 4, 20), b, b);
  EXPECT_EQ(b, R(-5, 0, 10, 20));
}

TEST(Rects, EmptinessAndContainmentAtTheEdges) {
  EXPECT_TRUE(XIsEmptyRect(R(10, 0, 10, 10)));
  EXPECT_TRUE(XIsEmptyRect(R(0, 10, 10, 10)));
  // A right edge left of the left edge, 4 against 5, is empty too, not just equal edges.
  EXPECT_TRUE(XIsEmptyRect(R(5, 0, 4, 10)));
  EXPECT_FALSE(XIsEmptyRect(R(0, 0, 1, 1)));

  const Rect r = R(0, 0, 10, 10);
  struct { std::int16_t h, v; bool inside; } pts[] = {
      {10, 10, true},  // right and bottom edges count as inside
      {0, 0, true},    {5, 10, true},  {10, 5, true},
      {11, 5, false},  {5, 11, false}, {-1, 5, false}, {5, -1, false},
  };
  // The table holds h before v, while Point wants v first, hence the swap.
  for (const auto& p : pts)
    EXPECT_EQ(XPtInRect(Point{p.v, p.h}, r), p.inside) << "h=" << p.h << " v=" << p.v;
}

TEST(Rects, GdkRectangleRoundTripAndClamp) {
  XGdkRect g;
  XRectToGdkRectangle(R(-5, 10, 25, 50), g);
  // Width and height are plain differences: 25-(-5)=30 and 50-10=40.
  EXPECT_EQ(g, (XGdkRect{-5, 10, 30, 40}));
  Rect back;
  XGdkRectangleToRect(g, back);
  EXPECT_EQ(back, R(-5, 10, 25, 50));

  // The edges are limited, not the size: -50000+50100 puts the right edge at 100, and just the
  // left edge is pulled to -32000. In the last row 100+2147483647 does not fit 32 bits, so the sum
  // must not be formed in that width.
  struct { XGdkRect g; Rect r; } cases[] = {
      {{40000, 0, 100, 100}, Rect{}},                          // wholly beyond the box
      {{-50000, 0, 50100, 10}, R(-32000, 0, 100, 10)},         // reaches into the box
      {{0, 0, 0, 10}, Rect{}},                                 // zero width
      {{-2000000000, -2000000000, 2100000000, 2100000000},     // huge: no overflow
       R(-32000, -32000, 32000, 32000)},
      {{100, 200, 2147483647, 5}, R(100, 200, 32000, 205)},
  };
  for (const auto& c : cases) {
    Rect r = R(1, 1, 1, 1);
    XGdkRectangleToRect(c.g, r);
    EXPECT_EQ(r, c.r) << c.g.x << "," << c.g.y << " " << c.g.width << "x" << c.g.height;
  }

  // The GdkRectangle forms give the same.
  GdkRectangle gr{-50000, 0, 50100, 10};
  Rect r2;
  XGdkRectangleToRect(gr, r2);
  EXPECT_EQ(r2, R(-32000, 0, 100, 10));
  XRectToGdkRectangle(R(1, 2, 4, 8), gr);
  EXPECT_EQ(gr.x, 1);
  EXPECT_EQ(gr.y, 2);
  EXPECT_EQ(gr.width, 3);
  EXPECT_EQ(gr.height, 6);
  XGdkRectangleInit(gr);
  // The OR is zero just when all four fields are zero.
  EXPECT_EQ(gr.x | gr.y | gr.width | gr.height, 0);
}

TEST(Rects, GdkCoordinatesArePulledIntoPlusMinus32000) {
  // The smallest 32-bit value is written as a subtraction because 2147483648 itself does not fit
  // an int.
  struct { std::int32_t in; std::int16_t out; } cases[] = {
      {50000, 32000}, {-70000, -32000}, {32000, 32000}, {-32000, -32000},
      {32001, 32000}, {0, 0}, {-123, -123}, {2147483647, 32000}, {-2147483647 - 1, -32000},
  };
  for (const auto& c : cases) EXPECT_EQ(XGdkXYToHV(c.in), c.out) << c.in;
  EXPECT_EQ(XGdkXYToPoint(50000, -7), (Point{-7, 32000}));
}

TEST(Rects, RegionsPatternsAndPens) {
  _GdkRegion* none = nullptr;
  XDisposeRgn(none);  // nil: nothing happens
  EXPECT_EQ(none, nullptr);

  _GdkRegion* rgn = XNewRgn();
  ASSERT_NE(rgn, nullptr);
  EXPECT_TRUE(gdk_region_empty(rgn));
  // Disposing also sets the caller's variable to null, so a second call would be the harmless nil
  // case above.
  XDisposeRgn(rgn);
  EXPECT_EQ(rgn, nullptr);

  Pattern p;
  XGetBlackPattern(p);
  for (auto row : p.Pat) EXPECT_EQ(row, 255);

  Pen pen;
  XGetThinPen(pen, kRGBRed, kRGBBlue, patXor);
  EXPECT_EQ(pen.PForeColor, kRGBRed);
  EXPECT_EQ(pen.PBackColor, kRGBBlue);
  EXPECT_EQ(pen.PMode, patXor);
  EXPECT_EQ(pen.PWidth, 1);
  EXPECT_EQ(pen.PHeight, 1);
  // The thin pen carries the same all-ones pattern that XGetBlackPattern filled into p.
  EXPECT_EQ(pen.PPat, p);
}

class RectsScreen : public GuiTest {};

TEST_F(RectsScreen, ScreenBoundsAreTheDefaultScreenSize) {
  GdkScreen* screen = gdk_screen_get_default();
  ASSERT_NE(screen, nullptr);
  const Rect b = XScreenBounds();
  EXPECT_EQ(b.Top, 0);
  EXPECT_EQ(b.Left, 0);
  // Right and bottom equal the full width and height, one past the last pixel's coordinate.
  EXPECT_EQ(b.Right, gdk_screen_get_width(screen));
  EXPECT_EQ(b.Bottom, gdk_screen_get_height(screen));
  EXPECT_GT(b.Right, 0);
}

}  // namespace
