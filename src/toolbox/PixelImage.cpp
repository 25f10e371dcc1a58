// Pixel image: pixels set on any thread, put to a port in image requests.
#include "toolbox/PixelImage.h"

#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include "toolbox/XErrors.h"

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

bool gSharedImagesAllowed = true;

// The first pixel from h on (before right) that is set, else right; the
// unset ones are passed over eight at a time, as most rows of a part put
// again or beside the picture hold none.
int NextSet(const std::uint8_t* row, int h, int right) {
  for (; h + 8 <= right; h += 8) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, row + h, sizeof eight);
    if (eight != 0) break;
  }
  while (h < right && row[h] == 0) ++h;
  return h;
}

bool HostIsLittleEndian() {
  const std::uint32_t one = 1;
  return *reinterpret_cast<const unsigned char*>(&one) == 1;
}

}  // namespace

void AllowSharedPixelImages(bool allowed) { gSharedImagesAllowed = allowed; }

xPixelImage::~xPixelImage() { ReleaseShared(); }

void xPixelImage::ReleaseShared() {
  if (shared_ == nullptr) return;
  // Requests still to copy from the segment come before its detachment.
  g_object_unref(shared_);
  shared_ = nullptr;
  sharedPutsPending_ = false;
}

void xPixelImage::PlacePixels(std::size_t n, void* visual) {
  if (gSharedImagesAllowed) {
    // (GDK answers nullptr where the server shares no memory with the program.)
    // A server that cannot attach the segment answers later: the trap waits
    // for its answer, and the image then takes the program's own pixels.
    XErrorTrap trap;
    GdkImage* image = gdk_image_new(GDK_IMAGE_SHARED, static_cast<GdkVisual*>(visual), width_, height_);
    if (image != nullptr && trap.Failed()) {
      g_object_unref(image);
      image = nullptr;
    }
    if (image != nullptr) {
      // The pixel values as this program writes them: 32 bits a pixel, in host
      // byte order, rows one after the other.
      if (image->mem != nullptr && image->bpp == 4 && image->bpl == width_ * 4 &&
          (image->byte_order == GDK_LSB_FIRST) == HostIsLittleEndian()) {
        shared_ = image;
        pixels_ = static_cast<std::uint32_t*>(image->mem);
        return;
      }
      g_object_unref(image);
    }
  }
  own_.resize(n);
  pixels_ = own_.data();
}

void xPixelImage::AttachToPort(xGraphPort& port) {
  // The pixels put from shared memory are read before any is set again: the
  // server has done so once it has answered a later request.
  if (sharedPutsPending_) {
    Display* display = gdk_x11_image_get_xdisplay(shared_);
    if (LastKnownRequestProcessed(display) < sharedPutSerial_) XSync(display, False);
    sharedPutsPending_ = false;
  }
  port_ = &port;
  Rect bounds;
  port.XGetPortBounds(bounds);
  const int w = std::max(0, bounds.Right - bounds.Left), h = std::max(0, bounds.Bottom - bounds.Top);
  bool direct = false;
  GdkVisual* visual = w > 0 && h > 0 ? ImageVisual(port) : nullptr;
  if (visual != nullptr) {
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
  // A shared image serves one visual; it is made anew for another one, or
  // given up when shared images are no longer allowed.
  const bool sharedAsWanted = shared_ == nullptr
                                  ? !(direct && gSharedImagesAllowed)
                                  : direct && gSharedImagesAllowed && shared_->visual == visual;
  if (w != width_ || h != height_ || direct != direct_ || !sharedAsWanted) {
    width_ = w;
    height_ = h;
    direct_ = direct;
    ReleaseShared();
    pixels_ = nullptr;
    own_.clear();
    colors_.clear();
    if (direct)
      PlacePixels(n, visual);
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
  XImage* image = nullptr;
  if (visual != nullptr && shared_ == nullptr) image = ImageOver(*port_, visual, pixels_, width_, height_);
  const bool sharedFits = visual != nullptr && shared_ != nullptr && shared_->visual == visual &&
                          gdk_x11_image_get_xdisplay(shared_) == GDK_DRAWABLE_XDISPLAY(GDK_DRAWABLE(port_->poPortRef));
  if (image == nullptr && !sharedFits) {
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

  // A block of the image to the same place of the drawable.
  auto putBlock = [&](int h, int v, int width, int height) {
    if (image != nullptr) {
      XPutImage(display, target, xgc, image, h, v, h, v, static_cast<unsigned>(width), static_cast<unsigned>(height));
    } else {
      gdk_draw_image(drawable, port_->poGContext, shared_, h, v, h, v, width, height);
      sharedPutsPending_ = true;
      unflushed_ += static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
  };
  const std::size_t span = static_cast<std::size_t>(right - left);
  int fullFrom = -1;  // first row of a stretch of rows set across the part
  auto putFullRows = [&](int end) {
    if (fullFrom < 0) return;
    putBlock(left, fullFrom, right - left, end - fullFrom);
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
    for (int h = NextSet(row, left, right); h < right; h = NextSet(row, h, right)) {
      const int start = h;
      const void* unset = std::memchr(row + start, 0, static_cast<std::size_t>(right - start));
      h = unset == nullptr ? right : static_cast<int>(static_cast<const std::uint8_t*>(unset) - row);
      std::memset(row + start, 0, static_cast<std::size_t>(h - start));
      putBlock(start, v, h - start, 1);
    }
  }
  putFullRows(bottom);
  XChangeGC(display, xgc, GCFunction, &saved);
  if (image != nullptr) DestroyImageShell(image);
  if (sharedPutsPending_) sharedPutSerial_ = NextRequest(display) - 1;
  // The requests are small and wait in the output buffer with the port's
  // other drawing; once they cover an eighth of the image they go to the
  // server, which copies those pixels while the program computes the next
  // ones (sending each part at once would wake the server, and on a busy
  // machine let it take this thread's core, once per part).
  if (unflushed_ * 8 >= static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    XFlush(display);
    unflushed_ = 0;
  }
}
