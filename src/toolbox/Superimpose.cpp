// Superimposing pens of the graph port: addMax and adMin as the exact
// per-channel maximum and minimum of pen and pixel, through X Render.
//
// A drawing in such a pen is first drawn as ones into a one-bit mask of the
// drawable's size, by the very core X request that would draw it on the
// drawable (same context values, line attributes and clip), so that it
// covers the same pixels. The mask then goes onto the drawable through
// Render's Lighten (addMax) or Darken (adMin) with the pen's colour as an
// opaque source. For an opaque source over an opaque pixel these separable
// blend operations give max(pen, pixel) and min(pen, pixel) in each channel;
// where the mask is 0 the pixel stays as it is. The drawing of one colour
// and one operation may gather in the mask and go out as one composite,
// since taking the maximum (or minimum) with the same colour twice changes
// nothing.
#include <X11/extensions/Xrender.h>
#include <cairo-xlib.h>
#include <cairo.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <new>

#include "toolbox/GraphPort.h"
#include "toolbox/XErrors.h"

namespace {

bool gThroughRender = true;

// Whether the display's X server offers Render's blend operations (Render
// 0.11 and later); asked once per display.
bool RenderOffersBlendModes(Display* display) {
  static Display* asked = nullptr;
  static bool offers = false;
  if (display != asked) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    offers = XRenderQueryExtension(display, &eventBase, &errorBase) != 0 &&
             XRenderQueryVersion(display, &major, &minor) != 0 && (major > 0 || minor >= 11);
    asked = display;
  }
  return offers;
}

// The Render format of a true-colour pixmap drawn with the given context:
// the format of its visual, without an alpha channel (a pixmap's alpha bits
// would take part in the blend); nullptr when there is none.
XRenderPictFormat* PixmapFormat(Display* display, GdkGC* gc, GdkDrawable* pixmap) {
  const gint depth = gdk_drawable_get_depth(pixmap);
  GdkColormap* map = gdk_gc_get_colormap(gc);
  if (map == nullptr) map = gdk_screen_get_rgb_colormap(gdk_drawable_get_screen(pixmap));
  if (map == nullptr) return nullptr;
  GdkVisual* visual = gdk_colormap_get_visual(map);
  if (visual->type != GDK_VISUAL_TRUE_COLOR || visual->depth != depth) return nullptr;
  XRenderPictFormat* format = XRenderFindVisualFormat(display, GDK_VISUAL_XVISUAL(visual));
  if (format == nullptr || format->type != PictTypeDirect || format->depth != depth || format->direct.alphaMask != 0)
    return nullptr;
  return format;
}

// One channel of a pixel value as a 16-bit colour channel.
unsigned short Channel16(unsigned long pixel, int shift, int prec) {
  const unsigned long top = (1ul << prec) - 1;
  return static_cast<unsigned short>(((pixel >> shift) & top) * 65535ul / top);
}

}  // namespace

struct xGraphPort::SuperimposeMask {
  Display* XDisplay = nullptr;
  GdkPixmap* Bitmap = nullptr;
  Pixmap BitmapId = 0;
  GdkGC* Context = nullptr;  // draws ones
  GC ClearContext = nullptr;  // draws zeros, unclipped
  gint Width = 0, Height = 0;
  Picture MaskPicture = 0;
  // Pixmap ports: the drawable's picture and a one-pixel repeating source
  // of the pen's colour.
  Picture Target = 0;
  Pixmap SourcePixmap = 0;
  Picture Source = 0;
  unsigned long SourcePixel = 0;
  bool HaveSource = false;
  // Window ports: the mask as a cairo surface, laid over the window through
  // GDK's cairo context, which knows where the window's pixels are.
  cairo_surface_t* MaskSurface = nullptr;
  // The context values the mask's context was last given.
  uint32_t ClipSerial = 0;
  bool ClipKnown = false;
  gint LineWidth = -1;
  GdkLineStyle LineStyle = GDK_LINE_SOLID;
  GdkCapStyle CapStyle = GDK_CAP_NOT_LAST;
  GdkJoinStyle JoinStyle = GDK_JOIN_ROUND;
  // What waits in the mask: its box, operation and pen pixel.
  bool Drawn = false;
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  ChannelOp Op = ChannelOp::Off;
  unsigned long Pixel = 0;
};

void SetSuperimposingThroughRender(bool allowed) {
  XFlushAllPendingDrawing();
  gThroughRender = allowed;
}

bool xGraphPort::XSuperimposesThroughRender() {
  if (!gThroughRender || poGContext == nullptr || poPortRef == nullptr || poRedShift < 0) return false;
  if (poRenderTarget < 0) {
    Display* display = GDK_DRAWABLE_XDISPLAY(poPortRef);
    bool usable = RenderOffersBlendModes(display);
    if (usable && !poDrawsIntoWindow)
      usable = poXDisplay != nullptr && PixmapFormat(display, poGContext, poPortRef) != nullptr;
    poRenderTarget = usable ? 1 : 0;
  }
  return poRenderTarget == 1;
}

bool xGraphPort::XMaskTarget(DrawTarget& target) {
  if (!XSuperimposesThroughRender() || !XPrepareMask()) return false;
  target.Drawable = GDK_DRAWABLE(poMask->Bitmap);
  target.Context = poMask->Context;
  target.XDisplay = poMask->XDisplay;
  target.XDrawable = poMask->BitmapId;
  target.Mask = true;
  return true;
}

bool xGraphPort::XPrepareMask() {
  if (poGContext == nullptr || poPortRef == nullptr) return false;
  gint width = 0, height = 0;
  gdk_drawable_get_size(poPortRef, &width, &height);
  if (width <= 0 || height <= 0) return false;
  if (poMask != nullptr && (poMask->Width != width || poMask->Height != height)) {
    // A window that changed its size gets a mask of its new size.
    XCompositeMask();
    XFreeMask();
  }
  if (poMask == nullptr) {
    poMask = new (std::nothrow) SuperimposeMask;
    if (poMask == nullptr) return false;
    SuperimposeMask& m = *poMask;
    Display* display = GDK_DRAWABLE_XDISPLAY(poPortRef);
    m.XDisplay = display;
    m.Width = width;
    m.Height = height;
    // A server short of memory may refuse the mask; the port then draws with
    // OR and AND.
    XErrorTrap trap;
    m.Bitmap = gdk_pixmap_new(poPortRef, width, height, 1);
    XRenderPictFormat* a1 = XRenderFindStandardFormat(display, PictStandardA1);
    XRenderPictFormat* targetFormat = poDrawsIntoWindow ? nullptr : PixmapFormat(display, poGContext, poPortRef);
    if (m.Bitmap == nullptr || a1 == nullptr || (!poDrawsIntoWindow && targetFormat == nullptr)) {
      XFreeMask();
      poRenderTarget = 0;
      return false;
    }
    m.BitmapId = GDK_PIXMAP_XID(m.Bitmap);
    m.Context = gdk_gc_new(GDK_DRAWABLE(m.Bitmap));
    GdkColor one{1, 0, 0, 0};
    gdk_gc_set_foreground(m.Context, &one);
    XGCValues zero{};
    zero.function = GXcopy;
    zero.foreground = 0;
    m.ClearContext = XCreateGC(display, m.BitmapId, GCFunction | GCForeground, &zero);
    XFillRectangle(display, m.BitmapId, m.ClearContext, 0, 0, static_cast<unsigned>(width),
                   static_cast<unsigned>(height));
    m.MaskPicture = XRenderCreatePicture(display, m.BitmapId, a1, 0, nullptr);
    if (poDrawsIntoWindow) {
      m.MaskSurface = cairo_xlib_surface_create_for_bitmap(
          display, m.BitmapId, GDK_SCREEN_XSCREEN(gdk_drawable_get_screen(poPortRef)), width, height);
    } else {
      m.Target = XRenderCreatePicture(display, poXDrawable, targetFormat, 0, nullptr);
      m.SourcePixmap = XCreatePixmap(display, poXDrawable, 1, 1, static_cast<unsigned>(targetFormat->depth));
      XRenderPictureAttributes repeat{};
      repeat.repeat = RepeatNormal;
      m.Source = XRenderCreatePicture(display, m.SourcePixmap, targetFormat, CPRepeat, &repeat);
    }
    if (trap.Failed()) {
      XFreeMask();
      poRenderTarget = 0;
      return false;
    }
  }
  SuperimposeMask& m = *poMask;
  // The port's line attributes and clip, as the port's own context has them.
  GdkGCValues values;
  gdk_gc_get_values(poGContext, &values);
  if (values.line_width != m.LineWidth || values.line_style != m.LineStyle || values.cap_style != m.CapStyle ||
      values.join_style != m.JoinStyle) {
    gdk_gc_set_line_attributes(m.Context, values.line_width, values.line_style, values.cap_style, values.join_style);
    m.LineWidth = values.line_width;
    m.LineStyle = values.line_style;
    m.CapStyle = values.cap_style;
    m.JoinStyle = values.join_style;
  }
  if (!m.ClipKnown || m.ClipSerial != poClipSerial) {
    gdk_gc_set_clip_region(m.Context, poContextClipped ? poGdkClipRgn : nullptr);
    gdk_gc_set_clip_origin(m.Context, 0, 0);
    m.ClipSerial = poClipSerial;
    m.ClipKnown = true;
  }
  return true;
}

void xGraphPort::XGrowMaskBox(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (poMask == nullptr || width <= 0 || height <= 0) return;
  SuperimposeMask& m = *poMask;
  if (!m.Drawn) {
    GdkGCValues values;
    gdk_gc_get_values(poGContext, &values);
    m.Drawn = true;
    m.Op = poActualChannels;
    m.Pixel = values.foreground.pixel;
    m.Left = left;
    m.Top = top;
    m.Right = left + width;
    m.Bottom = top + height;
    return;
  }
  m.Left = std::min(m.Left, left);
  m.Top = std::min(m.Top, top);
  m.Right = std::max(m.Right, left + width);
  m.Bottom = std::max(m.Bottom, top + height);
}

void xGraphPort::XCompositeMask() {
  if (poMask == nullptr || !poMask->Drawn) return;
  SuperimposeMask& m = *poMask;
  m.Drawn = false;
  const int32_t left = std::max(m.Left, 0), top = std::max(m.Top, 0);
  const int32_t right = std::min<int32_t>(m.Right, m.Width), bottom = std::min<int32_t>(m.Bottom, m.Height);
  if (right <= left || bottom <= top) return;
  const unsigned width = static_cast<unsigned>(right - left), height = static_cast<unsigned>(bottom - top);
  const unsigned short red = Channel16(m.Pixel, poRedShift, poRedPrec);
  const unsigned short green = Channel16(m.Pixel, poGreenShift, poGreenPrec);
  const unsigned short blue = Channel16(m.Pixel, poBlueShift, poBluePrec);
  if (m.Target != 0) {
    if (!m.HaveSource || m.SourcePixel != m.Pixel) {
      const XRenderColor colour{red, green, blue, 0xFFFF};
      XRenderFillRectangle(m.XDisplay, PictOpSrc, m.Source, &colour, 0, 0, 1, 1);
      m.SourcePixel = m.Pixel;
      m.HaveSource = true;
    }
    XRenderComposite(m.XDisplay, m.Op == ChannelOp::Max ? PictOpLighten : PictOpDarken, m.Source, m.MaskPicture,
                     m.Target, left, top, left, top, left, top, width, height);
  } else if (m.MaskSurface != nullptr) {
    cairo_t* cr = gdk_cairo_create(poPortRef);
    cairo_rectangle(cr, left, top, width, height);
    cairo_clip(cr);
    cairo_set_operator(cr, m.Op == ChannelOp::Max ? CAIRO_OPERATOR_LIGHTEN : CAIRO_OPERATOR_DARKEN);
    cairo_set_source_rgb(cr, red / 65535.0, green / 65535.0, blue / 65535.0);
    cairo_surface_mark_dirty(m.MaskSurface);
    cairo_mask_surface(cr, m.MaskSurface, 0, 0);
    cairo_surface_flush(cairo_get_target(cr));
    cairo_destroy(cr);
  }
  XFillRectangle(m.XDisplay, m.BitmapId, m.ClearContext, left, top, width, height);
}

void xGraphPort::XFreeMask() {
  if (poMask == nullptr) return;
  SuperimposeMask& m = *poMask;
  if (m.MaskSurface != nullptr) cairo_surface_destroy(m.MaskSurface);
  if (m.XDisplay != nullptr) {
    if (m.Source != 0) XRenderFreePicture(m.XDisplay, m.Source);
    if (m.SourcePixmap != 0) XFreePixmap(m.XDisplay, m.SourcePixmap);
    if (m.Target != 0) XRenderFreePicture(m.XDisplay, m.Target);
    if (m.MaskPicture != 0) XRenderFreePicture(m.XDisplay, m.MaskPicture);
    if (m.ClearContext != nullptr) XFreeGC(m.XDisplay, m.ClearContext);
  }
  if (m.Context != nullptr) g_object_unref(m.Context);
  if (m.Bitmap != nullptr) g_object_unref(m.Bitmap);
  delete poMask;
  poMask = nullptr;
}
