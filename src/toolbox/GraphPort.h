// Graph port: the drawing target of the whole program. An xGraphPort wraps one
// GDK drawable (a window or a pixmap) and one GDK graphics context and offers a
// classic desktop-toolbox drawing model on top of them: a pen with location,
// size, transfer mode and pattern; fore and back colours; a clip region; a text
// font, size, style and mode; lines, rectangles, ovals, regions, polygons and
// text. The current port is the global XGPort.
//
// A port without a graphics context accepts every call and draws nothing.
// This header names GDK types only by their struct tags, so that it can be
// included anywhere without GTK+ or X11 headers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolbox/ErrorCodes.h"
#include "toolbox/Rects.h"
#include "toolbox/Str255.h"

struct _GdkDrawable;  // GdkDrawable, GdkWindow and GdkPixmap
struct _GdkGC;
struct _GdkRegion;
struct _GdkFont;

// The values of a graphics context that a pushed pen restores: foreground,
// background, function, fill, tile, stipple, line width and line style.
// Functions and fills hold the numbers of GDK's GdkFunction and GdkFill.
struct PenGCValues {
  uint32_t ForegroundPixel = 0;
  uint16_t ForegroundRed = 0, ForegroundGreen = 0, ForegroundBlue = 0;
  uint32_t BackgroundPixel = 0;
  uint16_t BackgroundRed = 0, BackgroundGreen = 0, BackgroundBlue = 0;
  int32_t Function = 0;
  int32_t Fill = 0;
  _GdkDrawable* Tile = nullptr;
  _GdkDrawable* Stipple = nullptr;
  int32_t LineWidth = 0;
  int32_t LineStyle = 0;
};

// Save area of PushPen / PopPen.
struct PushedPen {
  PenGCValues ppValues;
  uint32_t ppValuesMask = 0;
  PenState ppState{};
  bool ppPatTransparentFlag = false;
  bool ppPatHiliteFlag = false;
};

// Save area of PushTextPen / PopTextPen.
struct PushedTextPen {
  PenGCValues tppValues;
  uint32_t tppValuesMask = 0;
  int16_t tppTextMode = 0;
  bool tppGrayTextFlag = false;
};

// GDK function numbers used by the port (the values of GdkFunction).
inline constexpr int32_t kGdkFunctionCopy = 0;
inline constexpr int32_t kGdkFunctionXor = 2;
inline constexpr int32_t kGdkFunctionAndInvert = 6;
inline constexpr int32_t kGdkFunctionOr = 8;
inline constexpr int32_t kGdkFunctionEquiv = 9;
inline constexpr int32_t kGdkFunctionOrReverse = 10;
inline constexpr int32_t kGdkFunctionCopyInvert = 11;
inline constexpr int32_t kGdkFunctionNor = 14;

// Line cap and join of every port: lines leave out their last point, corners
// are round.
inline constexpr int32_t kGdkCapStyle = 0;   // GDK_CAP_NOT_LAST
inline constexpr int32_t kGdkJoinStyle = 1;  // GDK_JOIN_ROUND
// Mask of the context values that PopPen restores (foreground | background |
// function | fill | tile | stipple | line width | line style).
inline constexpr uint32_t kPushedPenValuesMask = 0xC07B;

// Channel by channel combination of pen and pixel: off, the larger value
// (addMax) or the smaller value (adMin).
enum class ChannelOp : uint8_t { Off, Max, Min };

// What a transfer mode asks for besides its GDK function.
struct TransferModeFlags {
  bool Transparent = false;
  bool Hilite = false;
  bool GrayText = false;
  ChannelOp Channels = ChannelOp::Off;
};

// The GDK function of a transfer mode; the low 6 bits choose it. Several
// arithmetic modes have no GDK counterpart and map to GDK_COPY, GDK_OR or
// GDK_XOR. addMax and adMin also name their channel operation, which the port
// draws through X Render where the server offers it; their GDK functions (OR
// and AND) are what the port draws with where it does not.
int32_t XQDModeToGdkFunction(int16_t mode, TransferModeFlags& flags);

// A pixel of a dot: column and row.
struct DotPixel {
  int16_t h, v;
};

class xGraphPort {
 public:
  xGraphPort() { Init(); }
  virtual ~xGraphPort();
  xGraphPort(const xGraphPort&) = delete;
  xGraphPort& operator=(const xGraphPort&) = delete;

  // Pen push and pop: the pen state, the pattern flags and the context values.
  virtual void PushPen(const Pen& pen, PushedPen& saved);
  virtual void PopPen(const PushedPen& saved);
  // Runs draw with pen as the port's pen, then gives the previous pen back.
  template <typename Draw>
  void WithPen(const Pen& pen, Draw draw) {
    PushedPen saved;
    PushPen(pen, saved);
    draw();
    PopPen(saved);
  }
  virtual void PushTextPen(const TextPen& textPen, PushedTextPen& saved);
  virtual void PopTextPen(const PushedTextPen& saved);

  // Lifecycle: Init gives start values; SetupGraphPort binds the drawable once;
  // Free releases what the port holds (subclasses also release their drawable).
  virtual void Init();
  virtual void Free();
  virtual void DoneGraphPort();
  virtual void InitGraphPort(_GdkDrawable* drawable);
  virtual void SetupGraphPort(_GdkDrawable* drawable);
  virtual void CheckGraphPort(_GdkDrawable* drawable);
  virtual _GdkDrawable* GetGraphPortRef();

  virtual void XGetPortBounds(Rect& bounds);
  // The pixels a drawing call can change: the drawable's rectangle within the
  // bounding box of the clip region. Without a drawable (a port that only
  // records) the whole 16-bit plane.
  virtual void XGetReachableRect(Rect& rect);
  virtual void XLocalToGlobal(Point& point);
  virtual void XGlobalToLocal(Point& point);
  virtual void XLockPixels() { XFlushPendingDrawing(); }
  virtual void XUnlockPixels() {}
  virtual bool XPixelsAreLocked() { return true; }

  // Clipping. XSetClipRgn(nullptr) leaves the clip as it is. XGetNewClipRgn
  // hands out a copy that the caller disposes with XDisposeRgn.
  virtual void XSetClipRgn(_GdkRegion* region);
  virtual void XGetNewClipRgn(_GdkRegion*& region);
  virtual void XClipRect(const Rect& rect);

  // Colours (the read-back colour is the one the display allocated).
  virtual void XGetForeColor(RGBColor& color);
  virtual void XSetForeColor(const RGBColor& color);
  virtual void XGetBackColor(RGBColor& color);
  virtual void XSetBackColor(const RGBColor& color);
  virtual void XGetForeAndBackColor(RGBColor& fore, RGBColor& back);
  virtual void XSetForeAndBackColor(const RGBColor& fore, const RGBColor& back);
  virtual void XOpColor(const RGBColor&) {}
  virtual void XSetCPixel(int16_t h, int16_t v, const RGBColor& color);

  // Pen.
  virtual void XSetPenMode(int16_t mode);
  virtual void XSetPenSize(int16_t width, int16_t height);
  virtual void XGetPenState(PenState& state);
  virtual void XSetPenState(const PenState& state);
  virtual void XGetPenPoint(Point& point);
  virtual void XSetPenPat(const Pattern& pattern);

  // Lines.
  virtual void XMoveTo(int16_t h, int16_t v);
  virtual void XMove(int16_t dh, int16_t dv);
  virtual void XLineTo(int16_t h, int16_t v);
  virtual void XPenLineTo(const Pen& pen, int16_t h, int16_t v);
  virtual void XLine(int16_t dh, int16_t dv);
  virtual void XPenLine(const Pen& pen, int16_t dh, int16_t dv);
  virtual void XPenDrawLine(const Pen& pen, int16_t startH, int16_t startV, int16_t endH, int16_t endV);

  // Rectangles, ovals and regions.
  virtual void XFrameRect(const Rect& rect);
  virtual void XPenFrameRect(const Pen& pen, const Rect& rect);
  virtual void XPaintRect(const Rect& rect);
  virtual void XPenPaintRect(const Pen& pen, const Rect& rect);
  virtual void XEraseRect(const Rect& rect);
  virtual void XPenEraseRect(const Pen& pen, const Rect& rect);
  virtual void XFrameOval(const Rect& rect);
  virtual void XPenFrameOval(const Pen& pen, const Rect& rect);
  virtual void XPaintOval(const Rect& rect);
  virtual void XPenPaintOval(const Pen& pen, const Rect& rect);
  virtual void XPaintRgn(_GdkRegion* region);
  virtual void XPenPaintRgn(const Pen& pen, _GdkRegion* region);

  // Text (in X core fonts: the Mac Roman bytes are drawn and measured in
  // their ISO 8859-1 form, MacRomanToLatin1 of Fonts.h).
  virtual void XGetFontInfo(FontInfo& info);
  virtual StyleByte XGetTextFace();
  virtual void XSetTextFace(StyleByte style);
  virtual Str255 XGetTextFontStr();
  virtual void XSetTextFontStr(const Str255& family);
  virtual int16_t XGetTextSize();
  virtual void XSetTextSize(int16_t size);
  virtual int16_t XGetTextMode();
  virtual void XSetTextMode(int16_t mode);
  virtual int16_t XCharWidth(char c);
  virtual int16_t XPenCharWidth(const TextPen& textPen, char c);
  virtual int16_t XStringWidth(std::string_view text);
  virtual int16_t XPenStringWidth(const TextPen& textPen, std::string_view text);
  virtual void XDrawChar(char c);
  virtual void XPenDrawChar(const TextPen& textPen, char c);
  virtual void XDrawString(std::string_view text);
  virtual void XPenDrawString(const TextPen& textPen, int16_t h, int16_t v, std::string_view text);
  // Convenience forms: a program text and a literal.
  void XDrawString(const Str255& text) { XDrawString(text.View()); }
  template <std::size_t N>
  void XDrawString(const char (&text)[N]) {
    XDrawString(std::string_view(text));
  }
  int16_t XStringWidth(const Str255& text) { return XStringWidth(text.View()); }
  template <std::size_t N>
  int16_t XStringWidth(const char (&text)[N]) {
    return XStringWidth(std::string_view(text));
  }
  int16_t XPenStringWidth(const TextPen& textPen, const Str255& text) {
    return XPenStringWidth(textPen, text.View());
  }
  template <std::size_t N>
  int16_t XPenStringWidth(const TextPen& textPen, const char (&text)[N]) {
    return XPenStringWidth(textPen, std::string_view(text));
  }

  // Polygons: between XOpenPoly and XClosePoly, XMoveTo and XLineTo record
  // points instead of drawing.
  virtual PolyPtr XOpenPoly();
  virtual void XClosePoly(PolyPtr& polygon);
  virtual void XKillPoly(PolyPtr& polygon);
  virtual void XPaintPoly(PolyPtr polygon);
  virtual void XPenPaintPoly(const Pen& pen, PolyPtr polygon);
  virtual void XFramePoly(PolyPtr polygon);
  virtual void XPenFramePoly(const Pen& pen, PolyPtr polygon);

  // Dots at the given pixels, each as XMoveTo and XLineTo to the same point
  // with the current pen; the pen ends at the last dot.
  virtual void XPlotDots(const DotPixel* dots, int count);

  // Flushes the display when the port draws into a window.
  virtual void XFlushPortBuffer();

  // Dots of a one-pixel pen and coloured pixels are queued and sent in few
  // requests. One port at a time holds queued drawing, and it is sent before
  // anything else touches any port's context or drawable: every port
  // operation, GetGraphPortRef, XLockPixels and XCopyBits send it, so do
  // XFlushAllPendingDrawing (pauses call it) and the main loop before it
  // handles any event. The X server so gets every request in the order it
  // was made. Code that reads or draws on poPortRef directly calls this first.
  void XFlushPendingDrawing() {
    if (XPortWithQueuedDrawing != nullptr) XPortWithQueuedDrawing->SendQueuedDrawing();
  }
  bool XHasPendingDrawing() const { return XPortWithQueuedDrawing == this; }
  // The port whose drawing waits to be sent, or nullptr.
  static inline xGraphPort* XPortWithQueuedDrawing = nullptr;

  // Fields (public: the off-screen ports, windows and the screen buffers
  // reach them directly).
  _GdkDrawable* poPortRef = nullptr;
  _GdkGC* poGContext = nullptr;
  int32_t poGOffsX = 0, poGOffsY = 0;
  _GdkRegion* poGdkClipRgn = nullptr;
  PolyPtr poPolyRef = nullptr;
  PenState poPenState{};
  int16_t poTextMode = 0;
  int32_t poPenFunction = kGdkFunctionCopy;
  int32_t poTextFunction = kGdkFunctionCopy;
  int32_t poActualFunction = kGdkFunctionCopy;
  // The channel operations of the pen and the text mode, and the one the
  // port's drawing now goes through.
  ChannelOp poPenChannels = ChannelOp::Off;
  ChannelOp poTextChannels = ChannelOp::Off;
  ChannelOp poActualChannels = ChannelOp::Off;
  Str255 poFontStr;
  StyleByte poFontStyle = 0;
  int16_t poFontSize = 0;
  bool poGrayTextFlag = false;
  bool poTextHiliteFlag = false;
  bool poTextTransparentFlag = false;
  bool poPatTransparentFlag = false;
  bool poPatHiliteFlag = false;
  // The loaded font that the context draws with; the port holds one reference.
  _GdkFont* poFontRef = nullptr;

  // Makes the context's GDK function the given one, touching the context only
  // when it changes.
  //
  // Exclusive-or drawing: X combines pixel values, so a context that XORs with
  // the fore colour's own pixel would leave a black (pixel 0) pen invisible.
  // While the context's function is GDK_XOR its foreground pixel is therefore
  // the fore pixel XOR the back pixel: drawing over the background shows the
  // fore colour, and drawing the same figure again restores every pixel. The
  // colour setters keep this in step, and the fore colour reads back as set.
  //
  // A change of channel operation sends the queued drawing as a change of
  // function does.
  void XGraphPortCheckMode(int32_t function, ChannelOp channels = ChannelOp::Off);
  void XGraphPortCheckPenMode() { XGraphPortCheckMode(poPenFunction, poPenChannels); }
  // Outline (filled false) or filled rectangle in the pen mode, nothing for an
  // empty rectangle.
  void XDrawGdkRect(const Rect& rect, bool filled);
  // The same for the oval inside a rectangle and for a recorded polygon.
  void XDrawGdkOval(const Rect& rect, bool filled);
  void XDrawGdkPoly(PolyPtr polygon, bool filled);
  // Text goes through the function of the text mode, except that an OR-family
  // mode draws with GDK_COPY: X core text only touches the glyphs' pixels,
  // which is what OR-ing text means, and a black text colour (pixel 0) OR-ed
  // with the background would leave it unchanged.
  void XGraphPortCheckTextMode() { XGraphPortCheckMode(XTextDrawingFunction(poTextFunction), poTextChannels); }
  static int32_t XTextDrawingFunction(int32_t textFunction) {
    return textFunction == kGdkFunctionOr ? kGdkFunctionCopy : textFunction;
  }
  // Flips the context's foreground pixel by its background pixel: the step
  // into and out of the exclusive-or form of the foreground.
  void XorContextForegroundWithBackground();
  // Before a change of colour or pen size: sends the queued drawing, except
  // that what a superimposing pen gathered in the port's mask stays there
  // (the mask keeps each drawing's colour and covered pixels).
  void XFlushKeepingMasks();

  // True when the port draws addMax and adMin as the exact per-channel
  // maximum and minimum (through X Render); false where it draws them with
  // OR and AND: a server without Render's blend operations, a drawable that
  // is not true colour, or the switch SetSuperimposingThroughRender off.
  bool XSuperimposesThroughRender();

  // Where one pen or text drawing goes: the port's own drawable and context,
  // or the superimposing mask (below) and its context. XDisplay and
  // XDrawable are set where the target may be drawn on through Xlib
  // directly (pixmaps).
  struct DrawTarget {
    _GdkDrawable* Drawable = nullptr;
    _GdkGC* Context = nullptr;
    void* XDisplay = nullptr;
    unsigned long XDrawable = 0;
    bool Mask = false;
    int32_t LineWidth = 0;  // the mask context's line width
  };
  // Makes ready one drawing in the given function and channel operation:
  // sends the queued drawing it must follow, gives the context its function
  // and picks the target. False when the port has no context.
  bool XBeginDrawing(int32_t function, ChannelOp channels, DrawTarget& target);
  // After a drawing into the mask: the box (left, top, width, height) holds
  // every pixel it may have set. The mask goes onto the drawable now (window
  // ports, and with dot batching off) or with the port's queued drawing.
  void XMaskDrawn(int32_t left, int32_t top, int32_t width, int32_t height);

 private:
  // Superimposing pens through X Render. What an addMax or adMin drawing
  // covers is drawn as ones into a one-bit mask of the drawable's size by the
  // same core X requests that would draw it, so that it covers the same
  // pixels; the mask then goes onto the drawable through Render's Lighten or
  // Darken with the pen's colour as an opaque source, which leaves in each
  // covered pixel the larger or the smaller value of each channel. Both are
  // idempotent, so the drawings of one colour and one operation gather in the
  // mask and go out as one composite. Defined in Superimpose.cpp.
  struct SuperimposeMask;
  SuperimposeMask* poMask = nullptr;
  // Whether the port's drawable can take Render's blend operations: -1 not
  // yet asked, 0 no, 1 yes.
  int8_t poRenderTarget = -1;
  // Counts the changes of the clip region, so that the mask takes each one;
  // whether the context has the clip region (a port not yet clipped draws
  // wherever its drawable reaches).
  uint32_t poClipSerial = 0;
  bool poContextClipped = false;
  // True while the mask's active layer is the one of the context's colour,
  // with its line attributes and clip: nothing changed them since it was
  // made ready.
  bool poMaskReady = false;

  // Makes the mask ready for drawing (made, of the drawable's size, with the
  // context's clip and line attributes); false when it cannot be made.
  bool XPrepareMask();
  // The mask as the target of a drawing, made ready; false where the port
  // does not superimpose through Render or the mask cannot be made.
  bool XMaskTarget(DrawTarget& target);
  // Widens the mask's drawn box to take in the given box.
  void XGrowMaskBox(int32_t left, int32_t top, int32_t width, int32_t height);
  // Lays the mask's drawn box over the drawable and clears it.
  void XCompositeMask();
  void XFreeMask();
  // For a pixmap, the X display and pixmap id: dots and lines then go to Xlib
  // directly, which queues consecutive ones into one request (the same
  // requests GDK would make, without its per-call overhead).
  void* poXDisplay = nullptr;
  unsigned long poXDrawable = 0;
  // Dots waiting to be sent, as X points (16-bit x, y).
  static constexpr int kPendingDotCapacity = 4096;
  int poPendingDotCount = 0;
  std::vector<DotPixel> poPendingDots;  // room for kPendingDotCapacity once used
  // When the first dot now queued for a window was queued (GLib monotonic
  // microseconds): a window's queue goes out at least every few milliseconds,
  // so that dots drawn slowly show as they come, as single requests would.
  int64_t poQueueStartTime = 0;
  bool poDrawsIntoWindow = false;

  // Makes this port the one that holds queued drawing, sending the drawing
  // another port holds first.
  void HoldQueue();
  void SendQueuedDrawing();
  void QueueDot(int16_t h, int16_t v);
  // Before a queue of count entries takes one more: a window's queue older
  // than a few milliseconds goes out through send, and an empty queue starts
  // its age afresh.
  void AgeQueue(int count, void (xGraphPort::*send)());
  void SendPendingDots();

  // Lines waiting to be sent to a window, as X segments (16-bit ends): GDK
  // sets a window's clip for each call, so lines one by one would cost a
  // request to the context and one to draw each. Lines of one pen, mode and
  // colour combine alike in any order, so they share the queue with the dots.
  struct SegmentPixels {
    int16_t x1, y1, x2, y2;
  };
  static constexpr int kPendingSegmentCapacity = 4096;
  int poPendingSegmentCount = 0;
  std::vector<SegmentPixels> poPendingSegments;  // room for kPendingSegmentCapacity once used
  void QueueSegment(int16_t startH, int16_t startV, int16_t endH, int16_t endV);
  void SendPendingSegments();

  // Coloured pixels (XSetCPixel) waiting to be sent, with the X pixel value of
  // their colour: runs of one value go out as one request. Only for pixmaps
  // of a true-colour visual, whose pixel values follow from the colour.
  static constexpr int kPendingPixelCapacity = 8192;
  struct PendingPixel {
    int16_t x, y;
    unsigned long pixel;
  };
  int poPendingPixelCount = 0;
  std::vector<PendingPixel> poPendingPixels;  // room for kPendingPixelCapacity once used
  // Channel layout of the pixmap's visual; shift -1 when pixels are not batched.
  int poRedShift = -1, poGreenShift = 0, poBlueShift = 0;
  int poRedPrec = 0, poGreenPrec = 0, poBluePrec = 0;

  void SendPendingPixels();
  void SendPendingWindowPixels(int count);
  void SetPixelLayout(_GdkDrawable* drawable);

  void XDrawGtkLine(int16_t startH, int16_t startV, int16_t endH, int16_t endV);
  void SaveContextValues(PenGCValues& values, uint32_t& mask);
  void RestoreContextValues(const PenGCValues& values, uint32_t mask);
};

// The current port: every drawing routine of the program draws into it.
inline xGraphPort* XGPort = nullptr;

// Sends the queued dots and pixels of every port. Pauses call it before they
// sleep, so that what was drawn before a pause shows during it.
void XFlushAllPendingDrawing();

// Test seam: with batching off, every dot and coloured pixel goes to the
// drawable at once, one drawing request each (the reference that batched
// pictures are compared with). On by default.
void SetDotBatchingForTesting(bool on);

// Switches the exact superimposing of addMax and adMin through X Render on
// (the default, where the server offers it) or off, when every port draws
// them with OR and AND as on a server without Render. For tests and for the
// benchmark that compares the two.
void SetSuperimposingThroughRender(bool allowed);

// Copies the rectangle of the source drawable to the same place in the target
// drawable with the target's context and its current function. The mode and
// the mask region are accepted and ignored.
void XCopyBits(xGraphPort* source, xGraphPort* target, const Rect& rect, int16_t mode, _GdkRegion* maskRgn);
// Copies the rectangle of the source drawable into the target drawable moved
// by (dh, dv), with the target's context and its current function.
void XCopyBitsMoved(xGraphPort* source, xGraphPort* target, const Rect& rect, int32_t dh, int32_t dv);
// Copies the rectangle of the source drawable into the target drawable
// scaled by ratio about a point: the source's pixel (fromH, fromV) lands on
// (toH, toV) of the target, each source pixel becoming ratio x ratio target
// pixels (nearest neighbour). Only the part of rect the scaled source covers
// is drawn; the rest of the target stays as it is. Nothing for a ratio that
// is not a positive finite number.
void XCopyBitsScaled(xGraphPort* source, xGraphPort* target, const Rect& rect, int32_t fromH, int32_t fromV,
                     int32_t toH, int32_t toV, double ratio);

// Appends a point to a polygon, growing its block by 256 points when full.
// kMBBadParameter for a nil polygon, kMBOutOfMemory when it cannot grow (the
// polygon is then unchanged).
OSErr XAddPolyPoint(PolyPtr& polygon, int16_t h, int16_t v);
