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

// One layer of the mask: a one-bit pixmap of the drawable's size with the
// context that draws ones into it, the pen pixel of what it holds and the
// box of what was drawn.
struct MaskLayer {
  GdkPixmap* Bitmap = nullptr;
  Pixmap BitmapId = 0;
  GdkGC* Context = nullptr;
  Picture MaskPicture = 0;
  cairo_surface_t* MaskSurface = nullptr;  // window ports
  // The context values the layer's context was last given.
  uint32_t ClipSerial = 0;
  bool ClipKnown = false;
  gint LineWidth = -1;
  GdkLineStyle LineStyle = GDK_LINE_SOLID;
  GdkCapStyle CapStyle = GDK_CAP_NOT_LAST;
  GdkJoinStyle JoinStyle = GDK_JOIN_ROUND;
  // What waits in the layer.
  bool Drawn = false;
  unsigned long Pixel = 0;
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The mask of a port: a few layers, one per pen colour, since the drawings
// of one operation in several colours may go out in any order (the maximum
// of the maxima is the maximum of all): the two eyes of an anaglyph picture
// gather each in a layer of its own.
struct xGraphPort::SuperimposeMask {
  static constexpr int kLayers = 4;
  Display* XDisplay = nullptr;
  gint Width = 0, Height = 0;
  GC ClearContext = nullptr;  // draws zeros into a layer, unclipped
  MaskLayer Layers[kLayers];
  int Active = 0;  // the layer drawings now go into
  ChannelOp Op = ChannelOp::Off;  // the operation of every drawn layer
  // Pixmap ports: the drawable's picture and a one-pixel repeating source
  // of the pen's colour. Window ports lay the layers over the window
  // through GDK's cairo context, which knows where the window's pixels are.
  Picture Target = 0;
  Pixmap SourcePixmap = 0;
  Picture Source = 0;
  unsigned long SourcePixel = 0;
  bool HaveSource = false;
  XRenderPictFormat* MaskFormat = nullptr;
};

namespace {

// Makes a layer's pixmap of width x height, its context and pictures, the
// pixmap cleared with the clearing context (made with the first layer).
void MakeLayer(Display* display, gint width, gint height, XRenderPictFormat* format, GC& clear, MaskLayer& layer,
               GdkDrawable* drawable, bool window) {
  layer.Bitmap = gdk_pixmap_new(drawable, width, height, 1);
  if (layer.Bitmap == nullptr) return;
  layer.BitmapId = GDK_PIXMAP_XID(layer.Bitmap);
  layer.Context = gdk_gc_new(GDK_DRAWABLE(layer.Bitmap));
  GdkColor one{1, 0, 0, 0};
  gdk_gc_set_foreground(layer.Context, &one);
  if (clear == nullptr) {
    XGCValues zero{};
    zero.function = GXcopy;
    zero.foreground = 0;
    clear = XCreateGC(display, layer.BitmapId, GCFunction | GCForeground, &zero);
  }
  XFillRectangle(display, layer.BitmapId, clear, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
  layer.MaskPicture = XRenderCreatePicture(display, layer.BitmapId, format, 0, nullptr);
  if (window)
    layer.MaskSurface = cairo_xlib_surface_create_for_bitmap(
        display, layer.BitmapId, GDK_SCREEN_XSCREEN(gdk_drawable_get_screen(drawable)), width, height);
}

void FreeLayer(Display* display, MaskLayer& layer) {
  if (layer.MaskSurface != nullptr) cairo_surface_destroy(layer.MaskSurface);
  if (layer.MaskPicture != 0) XRenderFreePicture(display, layer.MaskPicture);
  if (layer.Context != nullptr) g_object_unref(layer.Context);
  if (layer.Bitmap != nullptr) g_object_unref(layer.Bitmap);
  layer = MaskLayer{};
}

}  // namespace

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
  const MaskLayer& layer = poMask->Layers[poMask->Active];
  target.Drawable = GDK_DRAWABLE(layer.Bitmap);
  target.Context = layer.Context;
  target.XDisplay = poMask->XDisplay;
  target.XDrawable = layer.BitmapId;
  target.Mask = true;
  target.LineWidth = layer.LineWidth;
  return true;
}

bool xGraphPort::XPrepareMask() {
  if (poGContext == nullptr || poPortRef == nullptr) return false;
  if (poMaskReady && poMask != nullptr) return true;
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
    m.MaskFormat = XRenderFindStandardFormat(display, PictStandardA1);
    XRenderPictFormat* targetFormat = poDrawsIntoWindow ? nullptr : PixmapFormat(display, poGContext, poPortRef);
    if (m.MaskFormat == nullptr || (!poDrawsIntoWindow && targetFormat == nullptr)) {
      XFreeMask();
      poRenderTarget = 0;
      return false;
    }
    if (!poDrawsIntoWindow) {
      // A server short of memory may refuse these; the port then draws with
      // OR and AND.
      XErrorTrap trap;
      m.Target = XRenderCreatePicture(display, poXDrawable, targetFormat, 0, nullptr);
      m.SourcePixmap = XCreatePixmap(display, poXDrawable, 1, 1, static_cast<unsigned>(targetFormat->depth));
      XRenderPictureAttributes repeat{};
      repeat.repeat = RepeatNormal;
      m.Source = XRenderCreatePicture(display, m.SourcePixmap, targetFormat, CPRepeat, &repeat);
      if (trap.Failed()) {
        XFreeMask();
        poRenderTarget = 0;
        return false;
      }
    }
  }
  SuperimposeMask& m = *poMask;
  // The layer of the pen's colour: the one that holds it already, else one
  // that holds nothing; when every layer holds another colour, all go out.
  GdkGCValues values;
  gdk_gc_get_values(poGContext, &values);
  const unsigned long pixel = values.foreground.pixel;
  int chosen = -1;
  for (int k = 0; k < SuperimposeMask::kLayers && chosen < 0; ++k)
    if (m.Layers[k].Drawn && m.Layers[k].Pixel == pixel) chosen = k;
  for (int k = 0; k < SuperimposeMask::kLayers && chosen < 0; ++k)
    if (!m.Layers[k].Drawn) chosen = k;
  if (chosen < 0) {
    XCompositeMask();
    chosen = 0;
  }
  MaskLayer& layer = m.Layers[chosen];
  if (layer.Bitmap == nullptr) {
    XErrorTrap trap;
    MakeLayer(m.XDisplay, m.Width, m.Height, m.MaskFormat, m.ClearContext, layer, poPortRef, poDrawsIntoWindow);
    if (layer.Bitmap == nullptr || trap.Failed()) {
      FreeLayer(m.XDisplay, layer);
      // Without room for another layer, the layers made so far do.
      if (chosen == 0) {
        XFreeMask();
        poRenderTarget = 0;
        return false;
      }
      XCompositeMask();
      chosen = 0;
    }
  }
  m.Active = chosen;
  MaskLayer& active = m.Layers[chosen];
  if (!active.Drawn) active.Pixel = pixel;
  // The port's line attributes and clip, as the port's own context has them.
  if (values.line_width != active.LineWidth || values.line_style != active.LineStyle ||
      values.cap_style != active.CapStyle || values.join_style != active.JoinStyle) {
    gdk_gc_set_line_attributes(active.Context, values.line_width, values.line_style, values.cap_style,
                               values.join_style);
    active.LineWidth = values.line_width;
    active.LineStyle = values.line_style;
    active.CapStyle = values.cap_style;
    active.JoinStyle = values.join_style;
  }
  if (!active.ClipKnown || active.ClipSerial != poClipSerial) {
    gdk_gc_set_clip_region(active.Context, poContextClipped ? poGdkClipRgn : nullptr);
    gdk_gc_set_clip_origin(active.Context, 0, 0);
    active.ClipSerial = poClipSerial;
    active.ClipKnown = true;
  }
  poMaskReady = true;
  return true;
}

void xGraphPort::XGrowMaskBox(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (poMask == nullptr || width <= 0 || height <= 0) return;
  MaskLayer& layer = poMask->Layers[poMask->Active];
  poMask->Op = poActualChannels;
  if (!layer.Drawn) {
    layer.Drawn = true;
    layer.Left = left;
    layer.Top = top;
    layer.Right = left + width;
    layer.Bottom = top + height;
    return;
  }
  layer.Left = std::min(layer.Left, left);
  layer.Top = std::min(layer.Top, top);
  layer.Right = std::max(layer.Right, left + width);
  layer.Bottom = std::max(layer.Bottom, top + height);
}

void xGraphPort::XCompositeMask() {
  poMaskReady = false;
  if (poMask == nullptr) return;
  SuperimposeMask& m = *poMask;
  for (MaskLayer& layer : m.Layers) {
    if (!layer.Drawn) continue;
    layer.Drawn = false;
    const int32_t left = std::max(layer.Left, 0), top = std::max(layer.Top, 0);
    const int32_t right = std::min<int32_t>(layer.Right, m.Width), bottom = std::min<int32_t>(layer.Bottom, m.Height);
    if (right <= left || bottom <= top) continue;
    const unsigned width = static_cast<unsigned>(right - left), height = static_cast<unsigned>(bottom - top);
    const unsigned short red = Channel16(layer.Pixel, poRedShift, poRedPrec);
    const unsigned short green = Channel16(layer.Pixel, poGreenShift, poGreenPrec);
    const unsigned short blue = Channel16(layer.Pixel, poBlueShift, poBluePrec);
    if (m.Target != 0) {
      if (!m.HaveSource || m.SourcePixel != layer.Pixel) {
        const XRenderColor colour{red, green, blue, 0xFFFF};
        XRenderFillRectangle(m.XDisplay, PictOpSrc, m.Source, &colour, 0, 0, 1, 1);
        m.SourcePixel = layer.Pixel;
        m.HaveSource = true;
      }
      XRenderComposite(m.XDisplay, m.Op == ChannelOp::Max ? PictOpLighten : PictOpDarken, m.Source,
                       layer.MaskPicture, m.Target, left, top, left, top, left, top, width, height);
    } else if (layer.MaskSurface != nullptr) {
      cairo_t* cr = gdk_cairo_create(poPortRef);
      cairo_rectangle(cr, left, top, width, height);
      cairo_clip(cr);
      cairo_set_operator(cr, m.Op == ChannelOp::Max ? CAIRO_OPERATOR_LIGHTEN : CAIRO_OPERATOR_DARKEN);
      cairo_set_source_rgb(cr, red / 65535.0, green / 65535.0, blue / 65535.0);
      cairo_surface_mark_dirty(layer.MaskSurface);
      cairo_mask_surface(cr, layer.MaskSurface, 0, 0);
      cairo_surface_flush(cairo_get_target(cr));
      cairo_destroy(cr);
    }
    XFillRectangle(m.XDisplay, layer.BitmapId, m.ClearContext, left, top, width, height);
  }
}

void xGraphPort::XFreeMask() {
  poMaskReady = false;
  if (poMask == nullptr) return;
  SuperimposeMask& m = *poMask;
  for (MaskLayer& layer : m.Layers) FreeLayer(m.XDisplay, layer);
  if (m.XDisplay != nullptr) {
    if (m.Source != 0) XRenderFreePicture(m.XDisplay, m.Source);
    if (m.SourcePixmap != 0) XFreePixmap(m.XDisplay, m.SourcePixmap);
    if (m.Target != 0) XRenderFreePicture(m.XDisplay, m.Target);
    if (m.ClearContext != nullptr) XFreeGC(m.XDisplay, m.ClearContext);
  }
  delete poMask;
  poMask = nullptr;
}
