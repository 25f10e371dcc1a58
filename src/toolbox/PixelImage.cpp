// Pixel image: pixels set on any thread, put to a port in image requests.
#include "toolbox/PixelImage.h"

#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <cstring>

namespace {

// The visual of a pixmap port whose pixels the port sets from their colours
// (the context's colormap, or the screen's RGB colormap of the pixmap's
// depth): true colour of 24 or 32 bits. nullptr for any other port.
GdkVisual* ImageVisual(const xGraphPort& port) {
  if (port.poPortRef == nullptr || port.poGContext == nullptr || !GDK_IS_PIXMAP(port.poPortRef)) return nullptr;
  GdkDrawable* drawable = GDK_DRAWABLE(port.poPortRef);
  const gint depth = gdk_drawable_get_depth(drawable);
  if (depth != 24 && depth != 32) return nullptr;
  GdkColormap* map = gdk_gc_get_colormap(port.poGContext);
  if (map == nullptr) {
    GdkColormap* rgb = gdk_screen_get_rgb_colormap(gdk_drawable_get_screen(drawable));
    if (rgb != nullptr && gdk_colormap_get_visual(rgb)->depth == depth) map = rgb;
  }
  if (map == nullptr) return nullptr;
  GdkVisual* visual = gdk_colormap_get_visual(map);
  if (visual->type != GDK_VISUAL_TRUE_COLOR || visual->depth != depth) return nullptr;
  if (visual->red_prec > 16 || visual->green_prec > 16 || visual->blue_prec > 16) return nullptr;
  return visual;
}

// An image over the pixel values in host byte order; nullptr when the
// display would not lay them out as 32-bit pixels.
XImage* ImageOver(const xGraphPort& port, GdkVisual* visual, std::uint32_t* pixels, int width, int height) {
  XImage* image = XCreateImage(GDK_DRAWABLE_XDISPLAY(GDK_DRAWABLE(port.poPortRef)), GDK_VISUAL_XVISUAL(visual),
                               static_cast<unsigned>(visual->depth), ZPixmap, 0, reinterpret_cast<char*>(pixels),
                               static_cast<unsigned>(width), static_cast<unsigned>(height), 32, width * 4);
  if (image == nullptr) return nullptr;
  if (image->bits_per_pixel != 32 || image->bytes_per_line != width * 4) {
    image->data = nullptr;
    XDestroyImage(image);
    return nullptr;
  }
  const std::uint32_t one = 1;
  image->byte_order = *reinterpret_cast<const unsigned char*>(&one) == 1 ? LSBFirst : MSBFirst;
  return image;
}

void DestroyImageShell(XImage* image) {
  image->data = nullptr;  // the pixels belong to the pixel image
  XDestroyImage(image);
}

}  // namespace

void xPixelImage::AttachToPort(xGraphPort& port) {
  port_ = &port;
  Rect bounds;
  port.XGetPortBounds(bounds);
  const int w = std::max(0, bounds.Right - bounds.Left), h = std::max(0, bounds.Bottom - bounds.Top);
  bool direct = false;
  if (GdkVisual* visual = w > 0 && h > 0 ? ImageVisual(port) : nullptr) {
    std::uint32_t probe = 0;
    if (XImage* image = ImageOver(port, visual, &probe, 1, 1)) {
      DestroyImageShell(image);
      direct = true;
      redShift_ = visual->red_shift;
      greenShift_ = visual->green_shift;
      blueShift_ = visual->blue_shift;
      redPrec_ = visual->red_prec;
      greenPrec_ = visual->green_prec;
      bluePrec_ = visual->blue_prec;
    }
  }
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  if (w != width_ || h != height_ || direct != direct_) {
    width_ = w;
    height_ = h;
    direct_ = direct;
    pixels_.clear();
    colors_.clear();
    if (direct)
      pixels_.resize(n);
    else
      colors_.resize(n);
    set_.assign(n, 0);
  } else {
    std::fill(set_.begin(), set_.end(), 0);
  }
}

bool xPixelImage::Cut(const Rect& part, int& left, int& top, int& right, int& bottom) const {
  left = std::max<int>(part.Left, 0);
  top = std::max<int>(part.Top, 0);
  right = std::min<int>(part.Right, width_);
  bottom = std::min<int>(part.Bottom, height_);
  return port_ != nullptr && left < right && top < bottom;
}

void xPixelImage::Forget(const Rect& part) {
  int left = 0, top = 0, right = 0, bottom = 0;
  if (!Cut(part, left, top, right, bottom)) return;
  for (int v = top; v < bottom; ++v)
    std::memset(set_.data() + static_cast<std::size_t>(v) * static_cast<std::size_t>(width_) + left, 0,
                static_cast<std::size_t>(right - left));
}

void xPixelImage::Put(const Rect& part) {
  int left = 0, top = 0, right = 0, bottom = 0;
  if (!Cut(part, left, top, right, bottom)) return;
  if (direct_) {
    PutImageRuns(left, top, right, bottom);
    return;
  }
  for (int v = top; v < bottom; ++v)
    for (int h = left; h < right; ++h) {
      const std::size_t k = static_cast<std::size_t>(v) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(h);
      if (set_[k] == 0) continue;
      set_[k] = 0;
      port_->XSetCPixel(static_cast<std::int16_t>(h), static_cast<std::int16_t>(v), colors_[k]);
    }
}

void xPixelImage::PutImageRuns(int left, int top, int right, int bottom) {
  // (A port bound anew since AttachToPort has no use for these pixels.)
  GdkVisual* visual = ImageVisual(*port_);
  XImage* image = visual == nullptr ? nullptr : ImageOver(*port_, visual, pixels_.data(), width_, height_);
  if (image == nullptr) {
    Forget(Rect{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                static_cast<std::int16_t>(right)});
    return;
  }
  // What the port has queued goes first.
  port_->XFlushPendingDrawing();
  GdkDrawable* drawable = GDK_DRAWABLE(port_->poPortRef);
  Display* display = GDK_DRAWABLE_XDISPLAY(drawable);
  const Drawable target = GDK_DRAWABLE_XID(drawable);
  // The context's up-to-date X GC (clip region included), in copy mode while
  // the pixels go out.
  GC xgc = gdk_x11_gc_get_xgc(port_->poGContext);
  XGCValues saved;
  XGetGCValues(display, xgc, GCFunction, &saved);
  XGCValues copy;
  copy.function = GXcopy;
  XChangeGC(display, xgc, GCFunction, &copy);

  const std::size_t span = static_cast<std::size_t>(right - left);
  int fullFrom = -1;  // first row of a stretch of rows set across the part
  auto putFullRows = [&](int end) {
    if (fullFrom < 0) return;
    XPutImage(display, target, xgc, image, left, fullFrom, left, fullFrom, static_cast<unsigned>(right - left),
              static_cast<unsigned>(end - fullFrom));
    fullFrom = -1;
  };
  for (int v = top; v < bottom; ++v) {
    std::uint8_t* row = set_.data() + static_cast<std::size_t>(v) * static_cast<std::size_t>(width_);
    if (std::memchr(row + left, 0, span) == nullptr) {
      if (fullFrom < 0) fullFrom = v;
      std::memset(row + left, 0, span);
      continue;
    }
    putFullRows(v);
    for (int h = left; h < right;) {
      if (row[h] == 0) {
        ++h;
        continue;
      }
      const int start = h;
      while (h < right && row[h] != 0) row[h++] = 0;
      XPutImage(display, target, xgc, image, start, v, start, v, static_cast<unsigned>(h - start), 1);
    }
  }
  putFullRows(bottom);
  XChangeGC(display, xgc, GCFunction, &saved);
  DestroyImageShell(image);
}
