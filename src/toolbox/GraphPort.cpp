// Graph port: pen, lines, rectangles, ovals, regions, polygons, clipping and
// pen push/pop over one GDK drawable and graphics context. The colour
// accessors live in ColorModel.cpp, the text methods in Fonts.cpp.
#include "toolbox/GraphPort.h"

#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>

#include "toolbox/Fonts.h"

static_assert(kGdkFunctionCopy == GDK_COPY && kGdkFunctionXor == GDK_XOR &&
              kGdkFunctionAndInvert == GDK_AND_INVERT && kGdkFunctionOr == GDK_OR &&
              kGdkFunctionEquiv == GDK_EQUIV && kGdkFunctionOrReverse == GDK_OR_REVERSE &&
              kGdkFunctionCopyInvert == GDK_COPY_INVERT && kGdkFunctionNor == GDK_NOR);
static_assert(kGdkCapStyle == GDK_CAP_NOT_LAST && kGdkJoinStyle == GDK_JOIN_ROUND);
static_assert(kPushedPenValuesMask ==
              (GDK_GC_FOREGROUND | GDK_GC_BACKGROUND | GDK_GC_FUNCTION | GDK_GC_FILL | GDK_GC_TILE |
               GDK_GC_STIPPLE | GDK_GC_LINE_WIDTH | GDK_GC_LINE_STYLE));
static_assert(sizeof(XPoint) == 4 && offsetof(XPoint, y) == 2);
static_assert(sizeof(DotPixel) == sizeof(XPoint) && offsetof(DotPixel, v) == offsetof(XPoint, y));
static_assert(sizeof(XGdkPoint) == sizeof(GdkPoint) && offsetof(XGdkPoint, y) == offsetof(GdkPoint, y));

int32_t XQDModeToGdkFunction(int16_t mode, TransferModeFlags& flags) {
  flags = TransferModeFlags{};
  // Bit 64 (dither) is accepted and has no effect.
  switch (mode & 63) {
    case srcCopy:
    case patCopy:
      return GDK_COPY;
    case srcOr:
    case patOr:
      return GDK_OR;
    case srcXor:
    case patXor:
      return GDK_XOR;
    case srcBic:
    case patBic:
      return GDK_AND_INVERT;
    case notSrcCopy:
    case notPatCopy:
      return GDK_COPY_INVERT;
    case notSrcOr:
    case notPatOr:
      return GDK_NOR;
    case notSrcXor:
    case notPatXor:
      return GDK_EQUIV;
    case notSrcBic:
    case notPatBic:
      return GDK_OR_REVERSE;
    // addMax and adMin stand for the larger and the smaller of pen and pixel
    // in each channel, so that the two eyes of an anaglyph picture
    // superimpose. The port draws them so through X Render. Where it cannot,
    // OR and AND stand in: on a true-colour visual they give the same in
    // every channel where one of the two is 0 (addMax) or all ones (adMin),
    // the eyes' red and green shades over black and their complements over
    // white; where both carry a middle value the bits are combined instead.
    case addMax:
      flags.Channels = ChannelOp::Max;
      return GDK_OR;
    case adMin:
      flags.Channels = ChannelOp::Min;
      return GDK_AND;
    case blend:
    case addPin:
      return GDK_COPY;
    case addOver:
    case subOver:
      return GDK_XOR;
    case subPin:
      return GDK_OR;
    case transparent:
      flags.Transparent = true;
      return GDK_COPY;
    case grayishTextOr:
      flags.GrayText = true;
      return GDK_OR;
    case hilite:
      flags.Hilite = true;
      return GDK_COPY;
    default:
      return GDK_COPY;
  }
}

namespace {
GdkDrawable* D(_GdkDrawable* d) { return d; }

bool gBatchDots = true;

// A main-loop source of the highest priority that is ready while a port
// holds queued drawing: the loop sends it before it dispatches any event (an
// expose that copies a buffer to the window, a click that starts a command),
// so that everything drawn before the return to the loop shows as drawn, in
// order.
gboolean FlushSourcePrepare(GSource*, gint* timeout) {
  *timeout = -1;
  return xGraphPort::XPortWithQueuedDrawing != nullptr ? TRUE : FALSE;
}
gboolean FlushSourceCheck(GSource*) { return xGraphPort::XPortWithQueuedDrawing != nullptr ? TRUE : FALSE; }
gboolean FlushSourceDispatch(GSource*, GSourceFunc, gpointer) {
  XFlushAllPendingDrawing();
  return TRUE;
}
GSourceFuncs gFlushSourceFuncs = {FlushSourcePrepare, FlushSourceCheck, FlushSourceDispatch, nullptr, nullptr,
                                  nullptr};

void AttachFlushSource() {
  static bool attached = false;
  if (attached) return;
  attached = true;
  GSource* source = g_source_new(&gFlushSourceFuncs, sizeof(GSource));
  g_source_set_priority(source, G_PRIORITY_HIGH);
  g_source_attach(source, nullptr);
  g_source_unref(source);  // the main context holds it
}

// The longest a window's first queued dot waits for the rest of its batch.
constexpr int64_t kWindowQueueMicroseconds = 5000;

// How far beyond its points a line of the target's context may set pixels:
// half its width, a pixel for round joins and one for rounding.
int32_t LineReach(const xGraphPort::DrawTarget& t) { return std::max(0, t.LineWidth) / 2 + 2; }
}  // namespace

bool xGraphPort::XBeginDrawing(int32_t function, ChannelOp channels, DrawTarget& target) {
  target = DrawTarget{};
  if (channels != ChannelOp::Off && poGContext && XSuperimposesThroughRender()) {
    XGraphPortCheckMode(function, channels);
    // What this port queued in the same mode (dots) combines with the mask
    // in any order; anything else goes out first.
    if (XPortWithQueuedDrawing != nullptr && (XPortWithQueuedDrawing != this || poPendingPixelCount > 0))
      XFlushPendingDrawing();
    if (XMaskTarget(target)) {
      // A pixmap's mask waits with the queued drawing for more of the same.
      if (!poDrawsIntoWindow && gBatchDots) HoldQueue();
      return true;
    }
  }
  XFlushPendingDrawing();
  XGraphPortCheckMode(function, channels);
  if (!poGContext) return false;
  target.Drawable = D(poPortRef);
  target.Context = poGContext;
  target.XDisplay = poXDisplay;
  target.XDrawable = poXDrawable;
  return true;
}

void xGraphPort::XFlushKeepingMasks() {
  if (XPortWithQueuedDrawing == this && poPendingPixelCount == 0 && poActualChannels != ChannelOp::Off &&
      XSuperimposesThroughRender()) {
    // Queued dots go into the mask in the colour they were queued in (and
    // queued lines, which never go into a mask, go out with them).
    if (poPendingDotCount > 0) SendPendingDots();
    if (poPendingSegmentCount > 0) SendPendingSegments();
  } else {
    XFlushPendingDrawing();
  }
  // The colour or pen size is about to change: the mask's layer is chosen
  // afresh for the next drawing.
  poMaskReady = false;
}

void xGraphPort::XMaskDrawn(int32_t left, int32_t top, int32_t width, int32_t height) {
  XGrowMaskBox(left, top, width, height);
  if (poDrawsIntoWindow || !gBatchDots) XCompositeMask();
}

void XFlushAllPendingDrawing() {
  if (xGraphPort::XPortWithQueuedDrawing != nullptr) xGraphPort::XPortWithQueuedDrawing->XFlushPendingDrawing();
}

void SetDotBatchingForTesting(bool on) {
  if (!on) XFlushAllPendingDrawing();
  gBatchDots = on;
}

xGraphPort::~xGraphPort() {
  xGraphPort::DoneGraphPort();
  if (XPortWithQueuedDrawing == this) XPortWithQueuedDrawing = nullptr;
}

void xGraphPort::Init() {
  xGraphPort::DoneGraphPort();
  poPortRef = nullptr;
  poGContext = nullptr;
  poGOffsX = poGOffsY = 0;
  poGdkClipRgn = nullptr;
  poPolyRef = nullptr;
  poPenState = PenState{};
  poPenState.PnLoc = Point{0, 0};
  poPenState.PnSize = Point{1, 1};
  poPenState.PnMode = patCopy;
  XGetBlackPattern(poPenState.PnPat);
  poTextMode = 0;
  poPenFunction = poTextFunction = poActualFunction = GDK_COPY;
  poPenChannels = poTextChannels = poActualChannels = ChannelOp::Off;
  poFontStr.Clear();
  poFontStyle = 0;
  poFontSize = 0;
  poGrayTextFlag = poTextHiliteFlag = poTextTransparentFlag = false;
  poPatTransparentFlag = poPatHiliteFlag = false;
}

void xGraphPort::Free() { DoneGraphPort(); }

void xGraphPort::DoneGraphPort() {
  XFlushPendingDrawing();
  XFreeMask();
  poRenderTarget = -1;
  ++poClipSerial;
  poContextClipped = false;
  if (poXDisplay && poPortRef) g_object_unref(poPortRef);
  poPortRef = nullptr;
  poXDisplay = nullptr;
  poXDrawable = 0;
  poDrawsIntoWindow = false;
  poRedShift = -1;
  if (poGContext) {
    g_object_unref(poGContext);
    poGContext = nullptr;
  }
  if (poGdkClipRgn) {
    gdk_region_destroy(poGdkClipRgn);
    poGdkClipRgn = nullptr;
  }
  poGOffsX = poGOffsY = 0;
  delete poPolyRef;
  poPolyRef = nullptr;
  if (poFontRef) {
    gdk_font_unref(poFontRef);
    poFontRef = nullptr;
  }
  poActualFunction = GDK_COPY;
  poActualChannels = ChannelOp::Off;
}

void xGraphPort::InitGraphPort(_GdkDrawable* drawable) {
  Init();
  SetupGraphPort(drawable);
}

void xGraphPort::SetupGraphPort(_GdkDrawable* drawable) {
  XFlushPendingDrawing();
  XFreeMask();
  poRenderTarget = -1;
  ++poClipSerial;
  poContextClipped = false;
  // A port is bound once; binding it again releases what the first binding made.
  if (poGContext) {
    g_object_unref(poGContext);
    poGContext = nullptr;
  }
  if (poGdkClipRgn) {
    gdk_region_destroy(poGdkClipRgn);
    poGdkClipRgn = nullptr;
  }
  if (poXDisplay && poPortRef) g_object_unref(poPortRef);
  poPortRef = drawable;
  poXDisplay = nullptr;
  poXDrawable = 0;
  poDrawsIntoWindow = false;
  poRedShift = -1;
  if (drawable) poGContext = gdk_gc_new(D(drawable));
  if (poGContext && GDK_IS_PIXMAP(drawable)) {
    // The port keeps the pixmap alive while it may still send queued dots.
    g_object_ref(drawable);
    poXDisplay = GDK_DRAWABLE_XDISPLAY(D(drawable));
    poXDrawable = GDK_DRAWABLE_XID(D(drawable));
    SetPixelLayout(drawable);
  }
  if (poGContext) {
    gdk_gc_set_function(poGContext, GDK_COPY);
    poActualFunction = GDK_COPY;
    poActualChannels = ChannelOp::Off;
    gdk_gc_set_line_attributes(poGContext, 1, GDK_LINE_SOLID, GDK_CAP_NOT_LAST, GDK_JOIN_ROUND);
  }
  if (drawable) {
    gint w = 0, h = 0;
    gdk_drawable_get_size(D(drawable), &w, &h);
    GdkRectangle r{0, 0, w, h};
    poGdkClipRgn = gdk_region_rectangle(&r);
  }
  if (drawable && poGContext && !gdk_gc_get_colormap(poGContext)) {
    GdkVisual* visual = gdk_drawable_get_visual(D(drawable));
    if (!visual) visual = gdk_visual_get_best_with_depth(gdk_drawable_get_depth(D(drawable)));
    if (!visual) visual = gdk_visual_get_system();
    GdkColormap* colormap = gdk_colormap_new(visual, FALSE);
    gdk_gc_set_colormap(poGContext, colormap);
    g_object_unref(colormap);
  }
  if (poGContext && GDK_IS_WINDOW(drawable)) {
    poDrawsIntoWindow = true;
    SetPixelLayout(drawable);
  }
  if (poGContext) {
    PangoContext* pango = gdk_pango_context_get();
    PangoFontDescription* desc = pango_context_get_font_description(pango);
    if (desc) {
      XGetFontNameSizeStyle(desc, poFontStr, poFontStyle, poFontSize);
      GdkFont* font = XFontOfDescription(desc);
      if (font) {
        gdk_gc_set_font(poGContext, font);
        if (poFontRef) gdk_font_unref(poFontRef);
        poFontRef = font;
      }
    }
    g_object_unref(pango);
  }
}

void xGraphPort::CheckGraphPort(_GdkDrawable* drawable) {
  if (drawable && !poPortRef) SetupGraphPort(drawable);
}

_GdkDrawable* xGraphPort::GetGraphPortRef() {
  XFlushPendingDrawing(); return poPortRef; }

void xGraphPort::XGetPortBounds(Rect& bounds) {
  if (!poPortRef) {
    bounds = Rect{};
    return;
  }
  gint w = 0, h = 0;
  gdk_drawable_get_size(D(poPortRef), &w, &h);
  XGdkRect r{poGOffsX, poGOffsY, w, h};
  XGdkRectangleToRect(r, bounds);
}

void xGraphPort::XGetReachableRect(Rect& rect) {
  if (!poPortRef) {
    rect = Rect{-32768, -32768, 32767, 32767};
    return;
  }
  gint w = 0, h = 0;
  gdk_drawable_get_size(D(poPortRef), &w, &h);
  GdkRectangle box{0, 0, w, h};
  if (poGdkClipRgn) {
    GdkRectangle clip;
    gdk_region_get_clipbox(poGdkClipRgn, &clip);
    if (!gdk_rectangle_intersect(&box, &clip, &box)) box = GdkRectangle{0, 0, 0, 0};
  }
  XGdkRectangleToRect(box, rect);
}

void xGraphPort::XLocalToGlobal(Point& point) {
  if (!poPortRef || !GDK_IS_WINDOW(poPortRef)) return;
  gint x = 0, y = 0;
  gdk_window_get_origin(D(poPortRef), &x, &y);
  point = XGdkXYToPoint(int32_t{point.H} + x, int32_t{point.V} + y);
}

void xGraphPort::XGlobalToLocal(Point& point) {
  if (!poPortRef || !GDK_IS_WINDOW(poPortRef)) return;
  gint x = 0, y = 0;
  gdk_window_get_origin(D(poPortRef), &x, &y);
  point = XGdkXYToPoint(int32_t{point.H} - x, int32_t{point.V} - y);
}

// ---------------------------------------------------------------------------
// Clipping
// ---------------------------------------------------------------------------

void xGraphPort::XSetClipRgn(_GdkRegion* region) {
  XFlushPendingDrawing();
  if (!region) return;
  if (poGdkClipRgn) gdk_region_destroy(poGdkClipRgn);
  poGdkClipRgn = gdk_region_copy(region);
  ++poClipSerial;
  poMaskReady = false;
  if (poGContext) {
    gdk_gc_set_clip_region(poGContext, poGdkClipRgn);
    gdk_gc_set_clip_origin(poGContext, 0, 0);
    poContextClipped = true;
  }
}

void xGraphPort::XGetNewClipRgn(_GdkRegion*& region) {
  region = poGdkClipRgn ? gdk_region_copy(poGdkClipRgn) : nullptr;
}

void xGraphPort::XClipRect(const Rect& rect) {
  XFlushPendingDrawing();
  GdkRectangle r;
  XRectToGdkRectangle(rect, r);
  if (poGdkClipRgn) gdk_region_destroy(poGdkClipRgn);
  poGdkClipRgn = gdk_region_rectangle(&r);
  ++poClipSerial;
  poMaskReady = false;
  if (poGContext) {
    gdk_gc_set_clip_region(poGContext, poGdkClipRgn);
    gdk_gc_set_clip_origin(poGContext, 0, 0);
    poContextClipped = true;
  }
}

// ---------------------------------------------------------------------------
// Context values of the pen push and pop
// ---------------------------------------------------------------------------

void xGraphPort::SaveContextValues(PenGCValues& values, uint32_t& mask) {
  values = PenGCValues{};
  mask = 0;
  if (!poGContext) return;
  GdkGCValues v;
  gdk_gc_get_values(poGContext, &v);
  values.ForegroundPixel = v.foreground.pixel;
  values.ForegroundRed = v.foreground.red;
  values.ForegroundGreen = v.foreground.green;
  values.ForegroundBlue = v.foreground.blue;
  values.BackgroundPixel = v.background.pixel;
  values.BackgroundRed = v.background.red;
  values.BackgroundGreen = v.background.green;
  values.BackgroundBlue = v.background.blue;
  values.Function = v.function;
  values.Fill = v.fill;
  values.Tile = v.tile;
  values.Stipple = v.stipple;
  values.LineWidth = v.line_width;
  values.LineStyle = v.line_style;
  mask = kPushedPenValuesMask;
  if (!v.tile) mask &= ~uint32_t{GDK_GC_TILE};
  if (!v.stipple) mask &= ~uint32_t{GDK_GC_STIPPLE};
}

void xGraphPort::RestoreContextValues(const PenGCValues& values, uint32_t mask) {
  XFlushPendingDrawing();
  poMaskReady = false;
  if (!poGContext || mask == 0) return;
  GdkGCValues v{};
  v.foreground.pixel = values.ForegroundPixel;
  v.foreground.red = values.ForegroundRed;
  v.foreground.green = values.ForegroundGreen;
  v.foreground.blue = values.ForegroundBlue;
  v.background.pixel = values.BackgroundPixel;
  v.background.red = values.BackgroundRed;
  v.background.green = values.BackgroundGreen;
  v.background.blue = values.BackgroundBlue;
  v.function = static_cast<GdkFunction>(values.Function);
  v.fill = static_cast<GdkFill>(values.Fill);
  v.tile = values.Tile;
  v.stipple = values.Stipple;
  v.line_width = values.LineWidth;
  v.line_style = static_cast<GdkLineStyle>(values.LineStyle);
  gdk_gc_set_values(poGContext, &v, static_cast<GdkGCValuesMask>(mask));
  if (mask & GDK_GC_FUNCTION) poActualFunction = values.Function;
}

void xGraphPort::PushPen(const Pen& pen, PushedPen& saved) {
  saved.ppState = poPenState;
  saved.ppPatTransparentFlag = poPatTransparentFlag;
  saved.ppPatHiliteFlag = poPatHiliteFlag;
  SaveContextValues(saved.ppValues, saved.ppValuesMask);
  XSetForeColor(pen.PForeColor);
  XSetBackColor(pen.PBackColor);
  XSetPenMode(pen.PMode);
  XSetPenSize(pen.PWidth, pen.PHeight);
  XSetPenPat(pen.PPat);
}

void xGraphPort::PopPen(const PushedPen& saved) {
  poPenState = saved.ppState;
  TransferModeFlags flags;
  poPenFunction = XQDModeToGdkFunction(poPenState.PnMode, flags);
  poPenChannels = flags.Channels;
  poPatTransparentFlag = saved.ppPatTransparentFlag;
  poPatHiliteFlag = saved.ppPatHiliteFlag;
  RestoreContextValues(saved.ppValues, saved.ppValuesMask);
}

void xGraphPort::PushTextPen(const TextPen& textPen, PushedTextPen& saved) {
  saved.tppTextMode = poTextMode;
  saved.tppGrayTextFlag = poGrayTextFlag;
  SaveContextValues(saved.tppValues, saved.tppValuesMask);
  XSetForeColor(textPen.TPTextColor);
  XSetBackColor(textPen.TPBackColor);
  XSetTextMode(textPen.TPTextMode);
}

void xGraphPort::PopTextPen(const PushedTextPen& saved) {
  poTextMode = saved.tppTextMode;
  TransferModeFlags flags;
  poTextFunction = XQDModeToGdkFunction(poTextMode, flags);
  poTextChannels = flags.Channels;
  poGrayTextFlag = saved.tppGrayTextFlag;
  RestoreContextValues(saved.tppValues, saved.tppValuesMask);
}

// ---------------------------------------------------------------------------
// Pen
// ---------------------------------------------------------------------------

void xGraphPort::XGraphPortCheckMode(int32_t function, ChannelOp channels) {
  if (poActualFunction == function && poActualChannels == channels) return;
  XFlushPendingDrawing();
  poMaskReady = false;
  poActualChannels = channels;
  if (poActualFunction == function) return;
  if (poGContext) {
    gdk_gc_set_function(poGContext, static_cast<GdkFunction>(function));
    // Into or out of XOR: the foreground pixel takes or drops the background.
    if ((poActualFunction == GDK_XOR) != (function == GDK_XOR)) XorContextForegroundWithBackground();
  }
  poActualFunction = function;
}

void xGraphPort::XorContextForegroundWithBackground() {
  if (!poGContext) return;
  GdkGCValues values;
  gdk_gc_get_values(poGContext, &values);
  GdkColor fore = values.foreground;
  fore.pixel ^= values.background.pixel;
  gdk_gc_set_foreground(poGContext, &fore);
}

void xGraphPort::XSetCPixel(int16_t h, int16_t v, const RGBColor& color) {
  if (gBatchDots && poGContext && poRedShift >= 0 && (poXDisplay || poDrawsIntoWindow)) {
    // Queued with its pixel value; consecutive pixels share requests. The
    // dots and the superimposing mask before it go out first.
    if (poPendingDotCount > 0) SendPendingDots();
    if (poPendingSegmentCount > 0) SendPendingSegments();
    if (poMask != nullptr) XCompositeMask();
    auto channel = [](uint16_t c, int prec, int shift) {
      return static_cast<unsigned long>(c >> (16 - prec)) << shift;
    };
    HoldQueue();
    if (poPendingPixels.empty()) poPendingPixels.resize(kPendingPixelCapacity);
    AgeQueue(poPendingPixelCount, &xGraphPort::SendPendingPixels);
    poPendingPixels[poPendingPixelCount++] =
        PendingPixel{h, v,
                     channel(color.Red, poRedPrec, poRedShift) | channel(color.Green, poGreenPrec, poGreenShift) |
                         channel(color.Blue, poBluePrec, poBlueShift)};
    if (poPendingPixelCount == kPendingPixelCapacity) SendPendingPixels();
    return;
  }
  XFlushPendingDrawing();
  if (!poGContext) return;
  GdkGCValues saved;
  gdk_gc_get_values(poGContext, &saved);
  GdkColor c{0, color.Red, color.Green, color.Blue};
  gdk_gc_set_rgb_fg_color(poGContext, &c);
  gdk_gc_set_function(poGContext, GDK_COPY);
  gdk_gc_set_fill(poGContext, GDK_SOLID);
  gdk_draw_point(D(poPortRef), poGContext, h, v);
  gdk_gc_set_values(poGContext, &saved,
                    static_cast<GdkGCValuesMask>(GDK_GC_FOREGROUND | GDK_GC_FUNCTION | GDK_GC_FILL));
}

void xGraphPort::XSetPenMode(int16_t mode) {
  poPenState.PnMode = mode;
  TransferModeFlags flags;
  poPenFunction = XQDModeToGdkFunction(mode, flags);
  poPenChannels = flags.Channels;
  poPatTransparentFlag = flags.Transparent;
  poPatHiliteFlag = flags.Hilite;
}

void xGraphPort::XSetPenSize(int16_t width, int16_t height) {
  XFlushKeepingMasks();
  poPenState.PnSize = Point{height, width};
  if (!poGContext) return;
  // A negative width would make the X server refuse the request; such pens
  // draw thin lines.
  int32_t lineWidth = std::max<int32_t>(0, (int32_t{width} + height + 1) / 2);
  gdk_gc_set_line_attributes(poGContext, lineWidth, GDK_LINE_SOLID, GDK_CAP_NOT_LAST, GDK_JOIN_ROUND);
}

void xGraphPort::XGetPenState(PenState& state) { state = poPenState; }

void xGraphPort::XSetPenState(const PenState& state) {
  XSetPenMode(state.PnMode);
  XSetPenSize(state.PnSize.H, state.PnSize.V);
  poPenState = state;
}

void xGraphPort::XGetPenPoint(Point& point) { point = poPenState.PnLoc; }

void xGraphPort::XSetPenPat(const Pattern& pattern) { poPenState.PnPat = pattern; }

// ---------------------------------------------------------------------------
// Lines
// ---------------------------------------------------------------------------

void xGraphPort::XDrawGtkLine(int16_t startH, int16_t startV, int16_t endH, int16_t endV) {
  if (!poGContext) return;
  const int16_t w = poPenState.PnSize.H, h = poPenState.PnSize.V;
  const bool samePoint = startH == endH && startV == endV;
  const bool dot = samePoint && w < 2 && h < 2;
  if (dot && gBatchDots) {
    // Queued: consecutive dots share one request.
    QueueDot(startH, startV);
    return;
  }
  if (!samePoint && gBatchDots && poDrawsIntoWindow &&
      !(poPenChannels != ChannelOp::Off && XSuperimposesThroughRender())) {
    // A window's lines are queued as well: consecutive lines share one request.
    XGraphPortCheckMode(poPenFunction, poPenChannels);
    QueueSegment(startH, startV, endH, endV);
    return;
  }
  DrawTarget t;
  if (!XBeginDrawing(poPenFunction, poPenChannels, t)) return;
  if (t.XDisplay) {
    // Pixmap (the mask is one): straight to Xlib with the context's
    // up-to-date X GC.
    Display* display = static_cast<Display*>(t.XDisplay);
    GC xgc = gdk_x11_gc_get_xgc(t.Context);
    if (dot)
      XDrawPoint(display, t.XDrawable, xgc, startH, startV);
    else if (samePoint)
      XFillRectangle(display, t.XDrawable, xgc, startH, startV, static_cast<unsigned>(w), static_cast<unsigned>(h));
    else
      XDrawLine(display, t.XDrawable, xgc, startH, startV, endH, endV);
  } else if (dot) {
    gdk_draw_point(t.Drawable, t.Context, startH, startV);
  } else if (samePoint) {
    gdk_draw_rectangle(t.Drawable, t.Context, TRUE, startH, startV, w, h);
  } else {
    gdk_draw_line(t.Drawable, t.Context, startH, startV, endH, endV);
  }
  if (!t.Mask) return;
  if (samePoint) {
    XMaskDrawn(startH, startV, std::max<int32_t>(w, 1), std::max<int32_t>(h, 1));
  } else {
    // A wide line reaches half its width (and its round joins a pixel more)
    // beyond its ends.
    const int32_t reach = std::max<int32_t>(0, (int32_t{w} + h + 1) / 2) / 2 + 2;
    const int32_t left = std::min(startH, endH) - reach, top = std::min(startV, endV) - reach;
    XMaskDrawn(left, top, std::max(startH, endH) + reach + 1 - left, std::max(startV, endV) + reach + 1 - top);
  }
}

void xGraphPort::SetPixelLayout(_GdkDrawable* drawable) {
  poRedShift = -1;
  // The colormap GDK itself would take for the context's colours.
  GdkColormap* map = gdk_gc_get_colormap(poGContext);
  const gint depth = gdk_drawable_get_depth(D(drawable));
  if (map == nullptr) {
    GdkColormap* rgb = gdk_screen_get_rgb_colormap(gdk_drawable_get_screen(D(drawable)));
    if (rgb != nullptr && gdk_colormap_get_visual(rgb)->depth == depth) map = rgb;
  }
  if (map == nullptr) return;
  const GdkVisual* visual = gdk_colormap_get_visual(map);
  if (visual->type != GDK_VISUAL_TRUE_COLOR || visual->depth != depth) return;
  if (visual->red_prec > 16 || visual->green_prec > 16 || visual->blue_prec > 16) return;
  poRedPrec = visual->red_prec;
  poGreenPrec = visual->green_prec;
  poBluePrec = visual->blue_prec;
  poGreenShift = visual->green_shift;
  poBlueShift = visual->blue_shift;
  poRedShift = visual->red_shift;
}

namespace {

// The X visual of a true-colour pixmap of 24 or 32 bits, whose pixel rows can
// be sent as images of 32-bit pixels; nullptr otherwise.
Visual* RowImageVisual(GdkGC* gc, GdkDrawable* drawable) {
  const gint depth = gdk_drawable_get_depth(drawable);
  if (depth != 24 && depth != 32) return nullptr;
  GdkColormap* map = gdk_gc_get_colormap(gc);
  if (map == nullptr) map = gdk_screen_get_rgb_colormap(gdk_drawable_get_screen(drawable));
  if (map == nullptr) return nullptr;
  GdkVisual* visual = gdk_colormap_get_visual(map);
  if (visual->depth != depth) return nullptr;
  return GDK_VISUAL_XVISUAL(visual);
}

}  // namespace

void xGraphPort::SendPendingPixels() {
  const int count = poPendingPixelCount;
  poPendingPixelCount = 0;
  if (!poGContext || count == 0) return;
  if (!poXDisplay) {
    SendPendingWindowPixels(count);
    return;
  }
  Display* display = static_cast<Display*>(poXDisplay);
  GC xgc = gdk_x11_gc_get_xgc(poGContext);
  XGCValues saved;
  XGetGCValues(display, xgc, GCForeground | GCFunction | GCFillStyle, &saved);
  XGCValues copy;
  copy.function = GXcopy;
  copy.fill_style = FillSolid;
  XChangeGC(display, xgc, GCFunction | GCFillStyle, &copy);

  // Spans of neighbouring pixels in one row (a scanned triangle's rows) go
  // out as one image row each; the image holds the pixels in host order.
  static std::vector<std::uint32_t> row(kPendingPixelCapacity);
  XImage* image = nullptr;
  if (Visual* visual = RowImageVisual(poGContext, D(poPortRef))) {
    image = XCreateImage(display, visual, static_cast<unsigned>(gdk_drawable_get_depth(D(poPortRef))), ZPixmap, 0,
                         reinterpret_cast<char*>(row.data()), kPendingPixelCapacity, 1, 32, 0);
    if (image != nullptr && image->bits_per_pixel != 32) {
      image->data = nullptr;
      XDestroyImage(image);
      image = nullptr;
    }
    if (image != nullptr) {
      const std::uint32_t one = 1;
      image->byte_order = *reinterpret_cast<const unsigned char*>(&one) == 1 ? LSBFirst : MSBFirst;
    }
  }

  // Other pixels: runs of one pixel value, one foreground change and one
  // request each.
  static_assert(sizeof(XPoint) == 2 * sizeof(int16_t));
  XPoint run[256];
  int n = 0;
  bool haveValue = false;
  unsigned long value = 0;
  auto sendRun = [&] {
    if (n > 0) XDrawPoints(display, poXDrawable, xgc, run, n, CoordModeOrigin);
    n = 0;
  };
  for (int k = 0; k < count;) {
    int end = k + 1;
    while (end < count && poPendingPixels[end].y == poPendingPixels[k].y &&
           poPendingPixels[end].x == poPendingPixels[end - 1].x + 1)
      ++end;
    if (image != nullptr && end - k >= 4) {
      sendRun();
      for (int m = k; m < end; ++m) row[m - k] = static_cast<std::uint32_t>(poPendingPixels[m].pixel);
      XPutImage(display, poXDrawable, xgc, image, 0, 0, poPendingPixels[k].x, poPendingPixels[k].y,
                static_cast<unsigned>(end - k), 1);
    } else {
      for (int m = k; m < end; ++m) {
        const PendingPixel& p = poPendingPixels[m];
        if (!haveValue || p.pixel != value || n == 256) {
          sendRun();
          if (!haveValue || p.pixel != value) {
            value = p.pixel;
            haveValue = true;
            XSetForeground(display, xgc, value);
          }
        }
        run[n++] = XPoint{p.x, p.y};
      }
    }
    k = end;
  }
  sendRun();
  if (image != nullptr) {
    image->data = nullptr;  // the row buffer stays with the port code
    XDestroyImage(image);
  }
  XChangeGC(display, xgc, GCForeground | GCFunction | GCFillStyle, &saved);
}

void xGraphPort::HoldQueue() {
  if (XPortWithQueuedDrawing == this) return;
  XFlushPendingDrawing();
  XPortWithQueuedDrawing = this;
  AttachFlushSource();
}

void xGraphPort::SendQueuedDrawing() {
  if (XPortWithQueuedDrawing == this) XPortWithQueuedDrawing = nullptr;
  if (poPendingDotCount > 0) SendPendingDots();
  if (poPendingSegmentCount > 0) SendPendingSegments();
  if (poMask != nullptr) XCompositeMask();
  if (poPendingPixelCount > 0) SendPendingPixels();
}

// A window's queue is looked at every 64 entries and sent once it is older
// than kWindowQueueMicroseconds, so that slowly drawn dots show as they come.
void xGraphPort::AgeQueue(int count, void (xGraphPort::*send)()) {
  if (count == 0) {
    poQueueStartTime = poDrawsIntoWindow ? g_get_monotonic_time() : 0;
  } else if (poDrawsIntoWindow && (count & 63) == 0 &&
             g_get_monotonic_time() - poQueueStartTime > kWindowQueueMicroseconds) {
    (this->*send)();
    poQueueStartTime = g_get_monotonic_time();
  }
}

void xGraphPort::QueueDot(int16_t h, int16_t v) {
  HoldQueue();
  if (poPendingPixelCount > 0) SendPendingPixels();
  // Dots of another function or channel operation than what the mask holds
  // went out when the mode changed, so the mask and the dots combine alike.
  if (poPendingDots.empty()) poPendingDots.resize(kPendingDotCapacity);
  AgeQueue(poPendingDotCount, &xGraphPort::SendPendingDots);
  poPendingDots[poPendingDotCount++] = DotPixel{h, v};
  if (poPendingDotCount == kPendingDotCapacity) SendPendingDots();
}

void xGraphPort::QueueSegment(int16_t startH, int16_t startV, int16_t endH, int16_t endV) {
  HoldQueue();
  if (poPendingPixelCount > 0) SendPendingPixels();
  if (poPendingSegments.empty()) poPendingSegments.resize(kPendingSegmentCapacity);
  AgeQueue(poPendingSegmentCount, &xGraphPort::SendPendingSegments);
  poPendingSegments[poPendingSegmentCount++] = SegmentPixels{startH, startV, endH, endV};
  if (poPendingSegmentCount == kPendingSegmentCapacity) SendPendingSegments();
}

// A window's lines: through GDK, which places and clips them as it does a
// single line, in one call.
void xGraphPort::SendPendingSegments() {
  const int count = poPendingSegmentCount;
  poPendingSegmentCount = 0;
  if (!poGContext || count == 0) return;
  static std::vector<GdkSegment> segments(kPendingSegmentCapacity);
  for (int k = 0; k < count; ++k) {
    const SegmentPixels& s = poPendingSegments[k];
    segments[k] = GdkSegment{s.x1, s.y1, s.x2, s.y2};
  }
  gdk_draw_segments(D(poPortRef), poGContext, segments.data(), count);
}

// A window's pixels: runs of one pixel value, one foreground change and one
// request each, with the context's foreground, function and fill restored
// afterwards.
void xGraphPort::SendPendingWindowPixels(int count) {
  GdkGCValues saved;
  gdk_gc_get_values(poGContext, &saved);
  gdk_gc_set_function(poGContext, GDK_COPY);
  gdk_gc_set_fill(poGContext, GDK_SOLID);
  static std::vector<GdkPoint> run(kPendingPixelCapacity);
  for (int k = 0; k < count;) {
    const unsigned long value = poPendingPixels[k].pixel;
    int n = 0;
    for (; k < count && poPendingPixels[k].pixel == value; ++k, ++n)
      run[n] = GdkPoint{poPendingPixels[k].x, poPendingPixels[k].y};
    GdkColor c{static_cast<guint32>(value), 0, 0, 0};
    gdk_gc_set_foreground(poGContext, &c);
    gdk_draw_points(D(poPortRef), poGContext, run.data(), n);
  }
  gdk_gc_set_values(poGContext, &saved,
                    static_cast<GdkGCValuesMask>(GDK_GC_FOREGROUND | GDK_GC_FUNCTION | GDK_GC_FILL));
}

void xGraphPort::SendPendingDots() {
  const int count = poPendingDotCount;
  poPendingDotCount = 0;
  if (!poGContext || count == 0) return;
  DrawTarget t;
  if (poActualChannels != ChannelOp::Off && XMaskTarget(t)) {
    // Superimposing dots go into the mask, with the box they span.
    int16_t left = poPendingDots[0].h, right = left, top = poPendingDots[0].v, bottom = top;
    for (int k = 1; k < count; ++k) {
      left = std::min(left, poPendingDots[k].h);
      right = std::max(right, poPendingDots[k].h);
      top = std::min(top, poPendingDots[k].v);
      bottom = std::max(bottom, poPendingDots[k].v);
    }
    XDrawPoints(static_cast<Display*>(t.XDisplay), t.XDrawable, gdk_x11_gc_get_xgc(t.Context),
                reinterpret_cast<XPoint*>(poPendingDots.data()), count, CoordModeOrigin);
    XMaskDrawn(left, top, int32_t{right} - left + 1, int32_t{bottom} - top + 1);
    return;
  }
  if (poXDisplay) {
    XDrawPoints(static_cast<Display*>(poXDisplay), poXDrawable, gdk_x11_gc_get_xgc(poGContext),
                reinterpret_cast<XPoint*>(poPendingDots.data()), count, CoordModeOrigin);
    return;
  }
  // A window: through GDK, which places the points in the window's own
  // coordinates and clips them as it clips a single point.
  static std::vector<GdkPoint> points(kPendingDotCapacity);
  for (int k = 0; k < count; ++k) points[k] = GdkPoint{poPendingDots[k].h, poPendingDots[k].v};
  gdk_draw_points(D(poPortRef), poGContext, points.data(), count);
}

void xGraphPort::XPlotDots(const DotPixel* dots, int count) {
  if (count <= 0) return;
  if (poPolyRef || !poGContext || !gBatchDots || poPenState.PnSize.H >= 2 || poPenState.PnSize.V >= 2) {
    for (int k = 0; k < count; ++k) {
      XMoveTo(dots[k].h, dots[k].v);
      XLineTo(dots[k].h, dots[k].v);
    }
    return;
  }
  XGraphPortCheckPenMode();
  if (poDrawsIntoWindow) {
    // The queue's age is looked at dot by dot.
    for (int k = 0; k < count; ++k) QueueDot(dots[k].h, dots[k].v);
  } else {
    HoldQueue();
    if (poPendingPixelCount > 0) SendPendingPixels();
    if (poPendingDots.empty()) poPendingDots.resize(kPendingDotCapacity);
    for (int k = 0; k < count;) {
      const int n = std::min(count - k, kPendingDotCapacity - poPendingDotCount);
      std::copy(dots + k, dots + k + n, poPendingDots.begin() + poPendingDotCount);
      poPendingDotCount += n;
      k += n;
      if (poPendingDotCount == kPendingDotCapacity) SendPendingDots();
    }
  }
  poPenState.PnLoc.H = dots[count - 1].h;
  poPenState.PnLoc.V = dots[count - 1].v;
}

void xGraphPort::XMoveTo(int16_t h, int16_t v) {
  if (poPolyRef) {
    if (poPolyRef->PolySize == 0) XAddPolyPoint(poPolyRef, h, v);
    return;
  }
  poPenState.PnLoc.H = h;
  poPenState.PnLoc.V = v;
}

void xGraphPort::XMove(int16_t dh, int16_t dv) {
  poPenState.PnLoc.H = static_cast<int16_t>(poPenState.PnLoc.H + dh);
  poPenState.PnLoc.V = static_cast<int16_t>(poPenState.PnLoc.V + dv);
}

void xGraphPort::XLineTo(int16_t h, int16_t v) {
  if (poPolyRef) {
    if (poPolyRef->PolySize > 0) XAddPolyPoint(poPolyRef, h, v);
    return;
  }
  XGraphPortCheckPenMode();
  XDrawGtkLine(poPenState.PnLoc.H, poPenState.PnLoc.V, h, v);
  poPenState.PnLoc.H = h;
  poPenState.PnLoc.V = v;
}

void xGraphPort::XPenLineTo(const Pen& pen, int16_t h, int16_t v) {
  WithPen(pen, [&] { XLineTo(h, v); });
}

void xGraphPort::XLine(int16_t dh, int16_t dv) {
  XLineTo(static_cast<int16_t>(poPenState.PnLoc.H + dh), static_cast<int16_t>(poPenState.PnLoc.V + dv));
}

void xGraphPort::XPenLine(const Pen& pen, int16_t dh, int16_t dv) {
  WithPen(pen, [&] { XLine(dh, dv); });
}

void xGraphPort::XPenDrawLine(const Pen& pen, int16_t startH, int16_t startV, int16_t endH, int16_t endV) {
  WithPen(pen, [&] {
    XGraphPortCheckPenMode();
    XDrawGtkLine(startH, startV, endH, endV);
  });
}

// ---------------------------------------------------------------------------
// Rectangles, ovals, regions
// ---------------------------------------------------------------------------

// A frame covers the rectangle's pixels up to but not including Right and
// Bottom, as a filled rectangle does; GDK's outline is one pixel wider.
void xGraphPort::XFrameRect(const Rect& rect) { XDrawGdkRect(rect, false); }

void xGraphPort::XPenFrameRect(const Pen& pen, const Rect& rect) {
  WithPen(pen, [&] { XFrameRect(rect); });
}

void xGraphPort::XPaintRect(const Rect& rect) { XDrawGdkRect(rect, true); }

void xGraphPort::XDrawGdkRect(const Rect& rect, bool filled) {
  const int32_t w = int32_t{rect.Right} - rect.Left, h = int32_t{rect.Bottom} - rect.Top;
  DrawTarget t;
  if (!XBeginDrawing(poPenFunction, poPenChannels, t) || w <= 0 || h <= 0) return;
  if (filled)
    gdk_draw_rectangle(t.Drawable, t.Context, TRUE, rect.Left, rect.Top, w, h);
  else
    gdk_draw_rectangle(t.Drawable, t.Context, FALSE, rect.Left, rect.Top, w - 1, h - 1);
  if (t.Mask) {
    // A wide outline reaches half its width outside the rectangle.
    const int32_t reach = filled ? 0 : LineReach(t);
    XMaskDrawn(rect.Left - reach, rect.Top - reach, w + 2 * reach, h + 2 * reach);
  }
}

void xGraphPort::XPenPaintRect(const Pen& pen, const Rect& rect) {
  WithPen(pen, [&] { XPaintRect(rect); });
}

void xGraphPort::XEraseRect(const Rect& rect) {
  XFlushPendingDrawing();
  const int32_t w = int32_t{rect.Right} - rect.Left, h = int32_t{rect.Bottom} - rect.Top;
  if (!poGContext || w <= 0 || h <= 0) return;
  // Copy mode first: it gives the context its plain foreground to restore.
  XGraphPortCheckMode(GDK_COPY);
  GdkGCValues saved;
  gdk_gc_get_values(poGContext, &saved);
  gdk_gc_set_foreground(poGContext, &saved.background);
  gdk_draw_rectangle(D(poPortRef), poGContext, TRUE, rect.Left, rect.Top, w, h);
  gdk_gc_set_foreground(poGContext, &saved.foreground);
}

void xGraphPort::XPenEraseRect(const Pen& pen, const Rect& rect) {
  WithPen(pen, [&] { XEraseRect(rect); });
}

void xGraphPort::XFrameOval(const Rect& rect) { XDrawGdkOval(rect, false); }

void xGraphPort::XPenFrameOval(const Pen& pen, const Rect& rect) {
  WithPen(pen, [&] { XFrameOval(rect); });
}

void xGraphPort::XPaintOval(const Rect& rect) { XDrawGdkOval(rect, true); }

// An X outline covers one pixel more than its width and height, so it is drawn
// one pixel smaller to stay inside the rectangle, as the filled oval does.
void xGraphPort::XDrawGdkOval(const Rect& rect, bool filled) {
  const int32_t w = int32_t{rect.Right} - rect.Left, h = int32_t{rect.Bottom} - rect.Top;
  DrawTarget t;
  if (!XBeginDrawing(poPenFunction, poPenChannels, t) || w <= 0 || h <= 0) return;
  const int32_t inset = filled ? 0 : 1;
  gdk_draw_arc(t.Drawable, t.Context, filled ? TRUE : FALSE, rect.Left, rect.Top, w - inset, h - inset, 0, 360 * 64);
  if (t.Mask) {
    const int32_t reach = LineReach(t);
    XMaskDrawn(rect.Left - reach, rect.Top - reach, w + 2 * reach, h + 2 * reach);
  }
}

void xGraphPort::XPenPaintOval(const Pen& pen, const Rect& rect) {
  WithPen(pen, [&] { XPaintOval(rect); });
}

void xGraphPort::XPaintRgn(_GdkRegion* region) {
  DrawTarget t;
  if (!XBeginDrawing(poPenFunction, poPenChannels, t) || !region) return;
  GdkRectangle* rects = nullptr;
  gint count = 0;
  gdk_region_get_rectangles(region, &rects, &count);
  for (gint i = 0; i < count; ++i)
    gdk_draw_rectangle(t.Drawable, t.Context, TRUE, rects[i].x, rects[i].y, rects[i].width, rects[i].height);
  g_free(rects);
  if (t.Mask) {
    GdkRectangle box;
    gdk_region_get_clipbox(region, &box);
    XMaskDrawn(box.x, box.y, box.width, box.height);
  }
}

void xGraphPort::XPenPaintRgn(const Pen& pen, _GdkRegion* region) {
  WithPen(pen, [&] { XPaintRgn(region); });
}

// ---------------------------------------------------------------------------
// Polygons
// ---------------------------------------------------------------------------

OSErr XAddPolyPoint(PolyPtr& polygon, int16_t h, int16_t v) {
  if (!polygon) return kMBBadParameter;
  const size_t newCount = static_cast<size_t>(polygon->PolySize) + 1;
  if (newCount > polygon->PolyPoints.capacity()) {
    const size_t blocks = (newCount + kPolyBlockCount - 1) / kPolyBlockCount;
    try {
      polygon->PolyPoints.reserve(blocks * kPolyBlockCount);
    } catch (const std::bad_alloc&) {
      return kMBOutOfMemory;
    }
  }
  polygon->PolyPoints.push_back(XGdkPoint{h, v});
  XGdkRect& box = polygon->PolyBBox;
  if (polygon->PolySize == 0) {
    box = XGdkRect{h, v, 0, 0};
  } else {
    const int32_t left = std::min<int32_t>(box.x, h), top = std::min<int32_t>(box.y, v);
    const int32_t right = std::max<int32_t>(box.x + box.width, h);
    const int32_t bottom = std::max<int32_t>(box.y + box.height, v);
    box = XGdkRect{left, top, right - left, bottom - top};
  }
  polygon->PolySize = static_cast<int32_t>(newCount);
  return kMBNoError;
}

PolyPtr xGraphPort::XOpenPoly() {
  delete poPolyRef;
  poPolyRef = new (std::nothrow) Polygon;
  if (!poPolyRef) return nullptr;
  try {
    poPolyRef->PolyPoints.reserve(kPolyBlockCount);
  } catch (const std::bad_alloc&) {
    delete poPolyRef;
    poPolyRef = nullptr;
    return nullptr;
  }
  poPolyRef->PolySize = 0;
  poPolyRef->PolyBBox = XGdkRect{};
  return poPolyRef;
}

void xGraphPort::XClosePoly(PolyPtr& polygon) {
  polygon = poPolyRef;
  poPolyRef = nullptr;
}

void xGraphPort::XKillPoly(PolyPtr& polygon) {
  // A polygon still being recorded belongs to the port; killing it stops the
  // recording so that the port never holds a freed block.
  if (polygon == poPolyRef) poPolyRef = nullptr;
  delete polygon;
  polygon = nullptr;
}

void xGraphPort::XPaintPoly(PolyPtr polygon) { XDrawGdkPoly(polygon, true); }

void xGraphPort::XDrawGdkPoly(PolyPtr polygon, bool filled) {
  DrawTarget t;
  if (!XBeginDrawing(poPenFunction, poPenChannels, t) || !polygon || polygon->PolySize <= 0) return;
  gdk_draw_polygon(t.Drawable, t.Context, filled ? TRUE : FALSE,
                   reinterpret_cast<GdkPoint*>(polygon->PolyPoints.data()), polygon->PolySize);
  if (t.Mask) {
    // The box of the points holds a filled polygon; an outline reaches
    // half the line width (and its joins a pixel) beyond it.
    int32_t left = polygon->PolyPoints[0].x, right = left, top = polygon->PolyPoints[0].y, bottom = top;
    for (int32_t k = 1; k < polygon->PolySize; ++k) {
      const XGdkPoint& p = polygon->PolyPoints[k];
      left = std::min<int32_t>(left, p.x);
      right = std::max<int32_t>(right, p.x);
      top = std::min<int32_t>(top, p.y);
      bottom = std::max<int32_t>(bottom, p.y);
    }
    const int32_t reach = filled ? 1 : LineReach(t);
    XMaskDrawn(left - reach, top - reach, right - left + 1 + 2 * reach, bottom - top + 1 + 2 * reach);
  }
}

void xGraphPort::XPenPaintPoly(const Pen& pen, PolyPtr polygon) {
  WithPen(pen, [&] { XPaintPoly(polygon); });
}

void xGraphPort::XFramePoly(PolyPtr polygon) { XDrawGdkPoly(polygon, false); }

void xGraphPort::XPenFramePoly(const Pen& pen, PolyPtr polygon) {
  WithPen(pen, [&] { XFramePoly(polygon); });
}

void xGraphPort::XFlushPortBuffer() {
  XFlushPendingDrawing();
  if (poPortRef && GDK_IS_WINDOW(poPortRef)) gdk_display_flush(gdk_drawable_get_display(D(poPortRef)));
}

void XCopyBitsMoved(xGraphPort* source, xGraphPort* target, const Rect& rect, int32_t dh, int32_t dv) {
  if (!source || !target || !source->poPortRef || !target->poPortRef || !target->poGContext) return;
  source->XFlushPendingDrawing();
  target->XFlushPendingDrawing();
  const int32_t w = int32_t{rect.Right} - rect.Left, h = int32_t{rect.Bottom} - rect.Top;
  // A move past the rectangle leaves nothing of it to copy.
  if (w <= 0 || h <= 0 || dh <= -w || dh >= w || dv <= -h || dv >= h) return;
  gdk_draw_drawable(target->poPortRef, target->poGContext, source->poPortRef, rect.Left, rect.Top, rect.Left + dh,
                    rect.Top + dv, w, h);
}

void XCopyBitsScaled(xGraphPort* source, xGraphPort* target, const Rect& rect, int32_t fromH, int32_t fromV,
                     int32_t toH, int32_t toV, double ratio) {
  if (!source || !target || !source->poPortRef || !target->poPortRef || !target->poGContext) return;
  if (!(ratio > 0) || !std::isfinite(ratio)) return;
  source->XFlushPendingDrawing();
  target->XFlushPendingDrawing();
  const int32_t w = int32_t{rect.Right} - rect.Left, h = int32_t{rect.Bottom} - rect.Top;
  if (w <= 0 || h <= 0) return;
  // Source column s lands on target column offH + s ratio.
  const double offH = toH - fromH * ratio, offV = toV - fromV * ratio;
  auto covered = [ratio](double off, int32_t lo, int32_t hi, int32_t& first, int32_t& last) {
    first = static_cast<int32_t>(std::max<double>(lo, std::ceil(off + lo * ratio)));
    last = static_cast<int32_t>(std::min<double>(hi, std::floor(off + hi * ratio)));
    return first < last;
  };
  int32_t left = 0, right = 0, top = 0, bottom = 0;
  if (!covered(offH, rect.Left, rect.Right, left, right) || !covered(offV, rect.Top, rect.Bottom, top, bottom)) return;
  GdkColormap* colormap = gdk_drawable_get_colormap(source->poPortRef);
  if (colormap == nullptr) colormap = gdk_screen_get_system_colormap(gdk_drawable_get_screen(source->poPortRef));
  GdkPixbuf* from =
      gdk_pixbuf_get_from_drawable(nullptr, source->poPortRef, colormap, rect.Left, rect.Top, 0, 0, w, h);
  if (from == nullptr) return;
  GdkPixbuf* to = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, right - left, bottom - top);
  if (to != nullptr) {
    gdk_pixbuf_scale(from, to, 0, 0, right - left, bottom - top, offH + rect.Left * ratio - left,
                     offV + rect.Top * ratio - top, ratio, ratio, GDK_INTERP_NEAREST);
    gdk_draw_pixbuf(target->poPortRef, target->poGContext, to, 0, 0, left, top, right - left, bottom - top,
                    GDK_RGB_DITHER_NONE, 0, 0);
    g_object_unref(to);
  }
  g_object_unref(from);
}

void XCopyBits(xGraphPort* source, xGraphPort* target, const Rect& rect, int16_t, _GdkRegion*) {
  if (!source || !target || !source->poPortRef || !target->poPortRef || !target->poGContext) return;
  source->XFlushPendingDrawing();
  target->XFlushPendingDrawing();
  const int32_t w = int32_t{rect.Right} - rect.Left, h = int32_t{rect.Bottom} - rect.Top;
  if (w <= 0 || h <= 0) return;
  gdk_draw_drawable(target->poPortRef, target->poGContext, source->poPortRef, rect.Left, rect.Top, rect.Left,
                    rect.Top, w, h);
}
