// Small value records of the drawing layer and the routines that make and
// combine them: points, rectangles, patterns, pens, colours, polygons and
// regions, in the classic toolbox coordinate conventions (16-bit signed pixel
// positions, origin top left, h to the right, v downwards).
//
// GDK stays out of this header: regions and fonts are opaque GDK pointers, and
// XGdkRect / XGdkPoint have the layout of GdkRectangle / GdkPoint (checked in
// Rects.cpp), so toolbox code can hand them to GDK directly.
#pragma once

#include <cstdint>
#include <vector>

#include "toolbox/Str255.h"

struct _GdkRectangle;
struct _GdkRegion;
struct _GdkFont;

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------
struct Point {
  std::int16_t V = 0;
  std::int16_t H = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Right and Bottom lie one past the last pixel column and row: the width is
// Right - Left. Field order is Top, Left, Bottom, Right (XSetRect takes left,
// top, right, bottom).
struct Rect {
  std::int16_t Top = 0;
  std::int16_t Left = 0;
  std::int16_t Bottom = 0;
  std::int16_t Right = 0;

  Point TopLeft() const { return Point{Top, Left}; }
  Point BotRight() const { return Point{Bottom, Right}; }
  void SetTopLeft(Point p) { Top = p.V; Left = p.H; }
  void SetBotRight(Point p) { Bottom = p.V; Right = p.H; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// An 8 x 8 bit pattern, one byte per row.
struct Pattern {
  std::uint8_t Pat[8] = {};
  friend bool operator==(const Pattern&, const Pattern&) = default;
};

struct PenState {
  Point PnLoc;               // pen location
  Point PnSize;              // H = pen width, V = pen height
  std::int16_t PnMode = 0;   // transfer mode
  Pattern PnPat;
};

struct RGBColor {
  std::uint16_t Red = 0;
  std::uint16_t Green = 0;
  std::uint16_t Blue = 0;
  friend bool operator==(const RGBColor&, const RGBColor&) = default;
};

// A full turn of hue is 65536.
struct HSLColor {
  std::uint16_t Hue = 0;
  std::uint16_t Saturation = 0;
  std::uint16_t Lightness = 0;
  friend bool operator==(const HSLColor&, const HSLColor&) = default;
};

struct FontInfo {
  std::int16_t Ascent = 0;
  std::int16_t Descent = 0;
  std::int16_t Leading = 0;
};

struct Pen {
  RGBColor PForeColor;
  RGBColor PBackColor;
  std::int16_t PMode = 0;
  std::int16_t PWidth = 0;
  std::int16_t PHeight = 0;
  Pattern PPat;
};

using StyleByte = std::uint8_t;

struct TextPen {
  RGBColor TPTextColor;
  RGBColor TPBackColor;
  Str255 TPFontStr;             // font family
  _GdkFont* TPFontRef = nullptr;
  std::int16_t TPFontSize = 0;
  StyleByte TPFontStyle = 0;
  std::int16_t TPTextMode = 0;  // transfer mode
};

// Same layout as GdkRectangle and GdkPoint (gint fields).
struct XGdkRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const XGdkRect&, const XGdkRect&) = default;
};
struct XGdkPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const XGdkPoint&, const XGdkPoint&) = default;
};

// A polygon being recorded or drawn; PolyPoints holds PolySize points and
// grows in steps of kPolyBlockCount.
struct Polygon {
  std::int32_t PolySize = 0;
  XGdkRect PolyBBox;
  std::vector<XGdkPoint> PolyPoints;
};
using PolyPtr = Polygon*;

struct FloatPoint32 {
  float X = 0.0f;
  float Y = 0.0f;
};

// ---------------------------------------------------------------------------
// Named constants
// ---------------------------------------------------------------------------
// Style bits; only bold, italic, condense and extend change the chosen font.
inline constexpr StyleByte normal = 0;
inline constexpr StyleByte bold = 1;
inline constexpr StyleByte italic = 2;
inline constexpr StyleByte underline = 4;
inline constexpr StyleByte outline = 8;
inline constexpr StyleByte shadow = 16;
inline constexpr StyleByte condense = 32;
inline constexpr StyleByte extend = 64;

// Transfer modes
inline constexpr std::int16_t srcCopy = 0;
inline constexpr std::int16_t srcOr = 1;
inline constexpr std::int16_t srcXor = 2;
inline constexpr std::int16_t srcBic = 3;
inline constexpr std::int16_t notSrcCopy = 4;
inline constexpr std::int16_t notSrcOr = 5;
inline constexpr std::int16_t notSrcXor = 6;
inline constexpr std::int16_t notSrcBic = 7;
inline constexpr std::int16_t patCopy = 8;
inline constexpr std::int16_t patOr = 9;
inline constexpr std::int16_t patXor = 10;
inline constexpr std::int16_t patBic = 11;
inline constexpr std::int16_t notPatCopy = 12;
inline constexpr std::int16_t notPatOr = 13;
inline constexpr std::int16_t notPatXor = 14;
inline constexpr std::int16_t notPatBic = 15;
inline constexpr std::int16_t blend = 32;
inline constexpr std::int16_t addPin = 33;
inline constexpr std::int16_t addOver = 34;
inline constexpr std::int16_t subPin = 35;
inline constexpr std::int16_t transparent = 36;
inline constexpr std::int16_t addMax = 37;
inline constexpr std::int16_t adMax = 37;
inline constexpr std::int16_t subOver = 38;
inline constexpr std::int16_t adMin = 39;
inline constexpr std::int16_t grayishTextOr = 49;
inline constexpr std::int16_t hilite = 50;
inline constexpr std::int16_t hiliteTransferMode = 50;
inline constexpr std::int16_t ditherCopy = 64;

// Colours
inline constexpr RGBColor kRGBBlack{0, 0, 0};
inline constexpr RGBColor kRGBWhite{65535, 65535, 65535};
inline constexpr RGBColor kRGBRed{65535, 0, 0};
inline constexpr RGBColor kRGBGreen{0, 65535, 0};
inline constexpr RGBColor kRGBBlue{0, 0, 65535};

// Limits: the largest coordinate magnitude a conversion from GDK produces, and
// the growth step of a polygon's point array.
inline constexpr std::int32_t kQDMaxHV = 32000;
inline constexpr std::int32_t kPolyBlockCount = 256;
// The box that GDK rectangles are clipped to before they become Rects.
inline constexpr XGdkRect kQDClipGdkRectangle{-kQDMaxHV, -kQDMaxHV, 2 * kQDMaxHV, 2 * kQDMaxHV};

// Default font families
inline constexpr char kAppFontStr[] = "Arial";
inline constexpr char kSystemFontStr[] = "Arial";
inline constexpr char kGeneva[] = "Geneva";
inline constexpr char kMonaco[] = "Monaco";
inline constexpr char kTimes[] = "Times";

// ---------------------------------------------------------------------------
// Rectangles and points
// ---------------------------------------------------------------------------
void XSetRect(Rect& r, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom);
void XInitRect(Rect& r);
void XOffsetRect(Rect& r, std::int16_t dh, std::int16_t dv);
// Shrinks by dh, dv on each side; negative values grow it.
void XInsetRect(Rect& r, std::int16_t dh, std::int16_t dv);
// True when a and b meet; rectangles touching along an edge meet (with an
// empty result). When they do not meet the result is all zeros. The result may
// be a or b itself.
bool XSectRect(const Rect& a, const Rect& b, Rect& result);
// The smallest rectangle holding both; the result may be a or b itself.
void XUnionRect(const Rect& a, const Rect& b, Rect& result);
bool XIsEmptyRect(const Rect& r);
// The right and bottom edges count as inside.
bool XPtInRect(Point pt, const Rect& r);
// (0, 0) to the default screen's size; all zeros without a display.
Rect XScreenBounds();

// ---------------------------------------------------------------------------
// Conversions to and from GDK coordinates. Coming from GDK, coordinates are
// pulled into -kQDMaxHV .. kQDMaxHV so that they fit 16 bits.
// ---------------------------------------------------------------------------
void XRectToGdkRectangle(const Rect& r, XGdkRect& g);
void XGdkRectangleToRect(const XGdkRect& g, Rect& r);
void XRectToGdkRectangle(const Rect& r, _GdkRectangle& g);
void XGdkRectangleToRect(const _GdkRectangle& g, Rect& r);
std::int16_t XGdkXYToHV(std::int32_t xy);
Point XGdkXYToPoint(std::int32_t x, std::int32_t y);
void XGdkRectangleInit(XGdkRect& g);
void XGdkRectangleInit(_GdkRectangle& g);

// ---------------------------------------------------------------------------
// Patterns, regions, pens
// ---------------------------------------------------------------------------
// Solid: all 8 bytes 255.
void XGetBlackPattern(Pattern& pat);
// A new empty GDK region.
_GdkRegion* XNewRgn();
// Destroys the region if the variable is not nil and sets it to nil.
void XDisposeRgn(_GdkRegion*& rgn);
// The two colours and the mode, width and height 1, the black pattern.
void XGetThinPen(Pen& pen, const RGBColor& foreColor, const RGBColor& backColor, std::int16_t mode);
