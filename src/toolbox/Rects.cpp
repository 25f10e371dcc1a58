// Rectangles, points, regions, patterns and pens, and their GDK conversions.
#include "toolbox/Rects.h"

#include <gdk/gdk.h>

#include <algorithm>
#include <cstddef>

// Does the arithmetic of 16-bit edge rectangles and carries them to and from GDK's 32-bit position
// and size. Values from GDK are limited to kQDMaxHV in magnitude before they are narrowed, by
// XGdkXYToHV for single coordinates and by clipping in XGdkRectangleToRect; the other direction
// only widens. The _GdkRectangle overloads of these conversions reuse the XGdkRect ones through a
// cast, which relies on the layout checked here. No state is kept between calls, and a region from
// XNewRgn stays with the caller until XDisposeRgn.
static_assert(sizeof(XGdkRect) == sizeof(GdkRectangle) &&
                  offsetof(XGdkRect, x) == offsetof(GdkRectangle, x) &&
                  offsetof(XGdkRect, y) == offsetof(GdkRectangle, y) &&
                  offsetof(XGdkRect, width) == offsetof(GdkRectangle, width) &&
                  offsetof(XGdkRect, height) == offsetof(GdkRectangle, height),
              "XGdkRect must have GdkRectangle's layout");
// The size matters as well as the offsets: in an array of points handed to GDK, each element must
// start where GDK expects it.
static_assert(sizeof(XGdkPoint) == sizeof(GdkPoint) && offsetof(XGdkPoint, x) == offsetof(GdkPoint, x) &&
                  offsetof(XGdkPoint, y) == offsetof(GdkPoint, y),
              "XGdkPoint must have GdkPoint's layout");

void XSetRect(Rect& r, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom) {
  r.Top = top;
  r.Left = left;
  r.Bottom = bottom;
  r.Right = right;
}

void XInitRect(Rect& r) { r = Rect{}; }

// The sums are formed in int and stored back as 16 bits, wrapping like the
// toolbox's 16-bit arithmetic (no undefined behaviour in C++20).
void XOffsetRect(Rect& r, std::int16_t dh, std::int16_t dv) {
  r.Left = static_cast<std::int16_t>(r.Left + dh);
  // With Right = 32767 and dh = 1 the sum 32768 is stored as -32768, which leaves Right below
  // Left.
  r.Right = static_cast<std::int16_t>(r.Right + dh);
  r.Top = static_cast<std::int16_t>(r.Top + dv);
  r.Bottom = static_cast<std::int16_t>(r.Bottom + dv);
}

void XInsetRect(Rect& r, std::int16_t dh, std::int16_t dv) {
  // Nothing stops the edges from crossing: 0..10 inset by 6 becomes Left 6, Right 4, which
  // XIsEmptyRect reports as empty.
  r.Left = static_cast<std::int16_t>(r.Left + dh);
  r.Right = static_cast<std::int16_t>(r.Right - dh);
  r.Top = static_cast<std::int16_t>(r.Top + dv);
  r.Bottom = static_cast<std::int16_t>(r.Bottom - dv);
}

bool XSectRect(const Rect& a, const Rect& b, Rect& result) {
  const std::int16_t left = std::max(a.Left, b.Left);
  const std::int16_t top = std::max(a.Top, b.Top);
  const std::int16_t right = std::min(a.Right, b.Right);
  const std::int16_t bottom = std::min(a.Bottom, b.Bottom);
  // The comparison is strict, so 0..10 and 10..20 give left = right = 10 and the result is true
  // with zero width. A caller that needs shared pixels must also ask XIsEmptyRect.
  if (left > right || top > bottom) {
    result = Rect{};
    return false;
  }
  XSetRect(result, left, top, right, bottom);
  return true;
}

void XUnionRect(const Rect& a, const Rect& b, Rect& result) {
  // Empty rectangles get no special treatment: joining 10..20 with an all-zero rectangle gives
  // 0..20.
  const std::int16_t left = std::min(a.Left, b.Left);
  const std::int16_t top = std::min(a.Top, b.Top);
  const std::int16_t right = std::max(a.Right, b.Right);
  const std::int16_t bottom = std::max(a.Bottom, b.Bottom);
  XSetRect(result, left, top, right, bottom);
}

// Crossed edges count as empty too, not only equal ones.
bool XIsEmptyRect(const Rect& r) { return r.Left >= r.Right || r.Top >= r.Bottom; }

bool XPtInRect(Point pt, const Rect& r) {
  // With edges 0..10, h = 10 is inside although the last pixel column is 9; an all-zero rectangle
  // still contains (0, 0).
  return r.Left <= pt.H && pt.H <= r.Right && r.Top <= pt.V && pt.V <= r.Bottom;
}

Rect XScreenBounds() {
  Rect r;
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return r;
  GdkScreen* screen = gdk_display_get_default_screen(display);
  if (screen == nullptr) return r;
  r.Right = XGdkXYToHV(gdk_screen_get_width(screen));
  r.Bottom = XGdkXYToHV(gdk_screen_get_height(screen));
  return r;
}

void XRectToGdkRectangle(const Rect& r, XGdkRect& g) {
  g.x = r.Left;
  g.y = r.Top;
  // The subtraction is done in int, so -32000..32000 gives 64000, which 16 bits could not hold.
  // Crossed edges come out as a negative width.
  g.width = r.Right - r.Left;
  g.height = r.Bottom - r.Top;
}

void XGdkRectangleToRect(const XGdkRect& g, Rect& r) {
  // Intersect with the box of coordinates that fit, in 64 bits so that huge
  // widths cannot overflow.
  const long long clipLeft = kQDClipGdkRectangle.x;
  const long long clipTop = kQDClipGdkRectangle.y;
  const long long clipRight = clipLeft + kQDClipGdkRectangle.width;
  const long long clipBottom = clipTop + kQDClipGdkRectangle.height;
  const long long left = std::max<long long>(g.x, clipLeft);
  const long long top = std::max<long long>(g.y, clipTop);
  const long long right = std::min<long long>(static_cast<long long>(g.x) + g.width, clipRight);
  const long long bottom = std::min<long long>(static_cast<long long>(g.y) + g.height, clipBottom);
  // Unlike XSectRect, equal edges fail here: x = 5 with width 0 yields all zeros, and the position
  // is lost.
  if (left >= right || top >= bottom) {
    r = Rect{};
    return;
  }
  // After the clipping each edge lies within -32000..32000, so the casts keep its value. For
  // example, x = 31990 with width 100 ends at 32000, not 32090.
  XSetRect(r, static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
           static_cast<std::int16_t>(right), static_cast<std::int16_t>(bottom));
}

void XRectToGdkRectangle(const Rect& r, _GdkRectangle& g) {
  XRectToGdkRectangle(r, reinterpret_cast<XGdkRect&>(g));
}

void XGdkRectangleToRect(const _GdkRectangle& g, Rect& r) {
  XGdkRectangleToRect(reinterpret_cast<const XGdkRect&>(g), r);
}

std::int16_t XGdkXYToHV(std::int32_t xy) {
  // Out-of-range values stop at the limit instead of wrapping: 40000 becomes 32000, where a bare
  // cast would give -25536.
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(xy, -kQDMaxHV, kQDMaxHV));
}

Point XGdkXYToPoint(std::int32_t x, std::int32_t y) {
  Point p;
  p.H = XGdkXYToHV(x);
  p.V = XGdkXYToHV(y);
  return p;
}

void XGdkRectangleInit(XGdkRect& g) { g = XGdkRect{}; }

void XGdkRectangleInit(_GdkRectangle& g) { g.x = g.y = g.width = g.height = 0; }

void XGetBlackPattern(Pattern& pat) {
  for (auto& row : pat.Pat) row = 255;
}

_GdkRegion* XNewRgn() { return gdk_region_new(); }

void XDisposeRgn(_GdkRegion*& rgn) {
  if (rgn != nullptr) {
    gdk_region_destroy(rgn);
    // Clearing the caller's variable makes a second call on it do nothing; other copies of the
    // pointer are not cleared and must not be used again.
    rgn = nullptr;
  }
}

void XGetThinPen(Pen& pen, const RGBColor& foreColor, const RGBColor& backColor, std::int16_t mode) {
  pen.PForeColor = foreColor;
  pen.PBackColor = backColor;
  pen.PMode = mode;
  pen.PWidth = 1;
  pen.PHeight = 1;
  XGetBlackPattern(pen.PPat);
}
