// Recording port: logs each drawing call, then performs it.
#include "toolbox/RecordingPort.h"

namespace {

// Turns a drawing call into a line of text at the end of Log, then hands the same arguments to the
// xGraphPort method of that name. Join, RectLine and PolyLine build the lines made of numbers;
// names, strings and regions are put together in place. The line is stored before the base call,
// so whatever that call might log in turn comes after it. XPlotDots differs: it goes through
// XMoveTo and XLineTo of this class, which do both the logging and the drawing.
std::string Join(const char* name, std::initializer_list<long> values) {
  std::string line = name;
  for (long v : values) {
    line += ' ';
    line += std::to_string(v);
  }
  return line;
}

// Listed in XSetRect's argument order, not in the order Rect stores its fields (Top, Left, Bottom,
// Right).
std::string RectLine(const char* name, const Rect& r) { return Join(name, {r.Left, r.Top, r.Right, r.Bottom}); }

std::string PolyLine(const char* name, PolyPtr polygon) {
  if (!polygon) return std::string(name) + " nil";
  // The count is PolySize but the loop writes every element of PolyPoints, so the two must agree
  // for the line to read correctly.
  std::string line = Join(name, {polygon->PolySize});
  for (const XGdkPoint& p : polygon->PolyPoints) {
    line += ' ';
    line += std::to_string(p.x);
    line += ' ';
    line += std::to_string(p.y);
  }
  return line;
}

}  // namespace

void xRecordingPort::XSetForeColor(const RGBColor& c) {
  Log.push_back(Join("ForeColor", {c.Red, c.Green, c.Blue}));
  xGraphPort::XSetForeColor(c);
}

void xRecordingPort::XSetBackColor(const RGBColor& c) {
  Log.push_back(Join("BackColor", {c.Red, c.Green, c.Blue}));
  xGraphPort::XSetBackColor(c);
}

void xRecordingPort::XSetCPixel(int16_t h, int16_t v, const RGBColor& c) {
  Log.push_back(Join("CPixel", {h, v, c.Red, c.Green, c.Blue}));
  xGraphPort::XSetCPixel(h, v, c);
}

void xRecordingPort::XSetPenMode(int16_t mode) {
  Log.push_back(Join("PenMode", {mode}));
  xGraphPort::XSetPenMode(mode);
}

void xRecordingPort::XSetPenSize(int16_t width, int16_t height) {
  Log.push_back(Join("PenSize", {width, height}));
  xGraphPort::XSetPenSize(width, height);
}

void xRecordingPort::XSetTextMode(int16_t mode) {
  Log.push_back(Join("TextMode", {mode}));
  xGraphPort::XSetTextMode(mode);
}

void xRecordingPort::XSetTextFontStr(const Str255& family) {
  Log.push_back("TextFont " + family.ToStdString());
  xGraphPort::XSetTextFontStr(family);
}

void xRecordingPort::XSetTextSize(int16_t size) {
  Log.push_back(Join("TextSize", {size}));
  xGraphPort::XSetTextSize(size);
}

void xRecordingPort::XSetTextFace(StyleByte style) {
  // StyleByte is an 8-bit character type; passing through Join's long values logs it as a number,
  // so bold with italic gives "TextFace 3".
  Log.push_back(Join("TextFace", {style}));
  xGraphPort::XSetTextFace(style);
}

void xRecordingPort::XMoveTo(int16_t h, int16_t v) {
  Log.push_back(Join("MoveTo", {h, v}));
  xGraphPort::XMoveTo(h, v);
}

void xRecordingPort::XLineTo(int16_t h, int16_t v) {
  Log.push_back(Join("LineTo", {h, v}));
  xGraphPort::XLineTo(h, v);
}

void xRecordingPort::XPlotDots(const DotPixel* dots, int count) {
  // A dot is a line from a point to itself. The base XPlotDots is not called, as the dots would
  // then be drawn twice. Dots at (1, 2) and (3, 4) log "MoveTo 1 2", "LineTo 1 2", "MoveTo 3 4",
  // "LineTo 3 4"; a count of 0 logs nothing.
  for (int k = 0; k < count; ++k) {
    XMoveTo(dots[k].h, dots[k].v);
    XLineTo(dots[k].h, dots[k].v);
  }
}

void xRecordingPort::XFrameRect(const Rect& r) {
  Log.push_back(RectLine("FrameRect", r));
  xGraphPort::XFrameRect(r);
}

void xRecordingPort::XPaintRect(const Rect& r) {
  Log.push_back(RectLine("PaintRect", r));
  xGraphPort::XPaintRect(r);
}

void xRecordingPort::XEraseRect(const Rect& r) {
  Log.push_back(RectLine("EraseRect", r));
  xGraphPort::XEraseRect(r);
}

void xRecordingPort::XFrameOval(const Rect& r) {
  Log.push_back(RectLine("FrameOval", r));
  xGraphPort::XFrameOval(r);
}

void xRecordingPort::XPaintOval(const Rect& r) {
  Log.push_back(RectLine("PaintOval", r));
  xGraphPort::XPaintOval(r);
}

void xRecordingPort::XPaintRgn(_GdkRegion* region) {
  // Only whether there is a region is logged, not its shape, so two different regions give the
  // same line.
  Log.push_back(region ? "PaintRgn" : "PaintRgn nil");
  xGraphPort::XPaintRgn(region);
}

void xRecordingPort::XFramePoly(PolyPtr polygon) {
  Log.push_back(PolyLine("FramePoly", polygon));
  xGraphPort::XFramePoly(polygon);
}

void xRecordingPort::XPaintPoly(PolyPtr polygon) {
  Log.push_back(PolyLine("PaintPoly", polygon));
  xGraphPort::XPaintPoly(polygon);
}

void xRecordingPort::XDrawString(std::string_view text) {
  Log.push_back("DrawString " + std::string(text));
  xGraphPort::XDrawString(text);
}

void xRecordingPort::XClipRect(const Rect& r) {
  Log.push_back(RectLine("ClipRect", r));
  xGraphPort::XClipRect(r);
}
