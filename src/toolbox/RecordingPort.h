// Recording port: a graph port that logs the drawing calls made on it (pen
// moves, lines, shapes, polygons, colours, pen and text modes, strings) as
// short text lines, in order, and then performs them like any port. Tests use
// it to check what was drawn in which order; pixel tests check what shows.
//
// It needs no drawable: without one it only records.
#pragma once

#include <string>
#include <vector>

#include "toolbox/GraphPort.h"

class xRecordingPort : public xGraphPort {
 public:
  // One line per call, for example "MoveTo 10 20", "LineTo 30 40",
  // "ForeColor 65535 0 0", "PenMode 10", "PenSize 2 3",
  // "PaintRect 0 0 10 10" (left top right bottom), "DrawString abc",
  // "PaintPoly 3 5 5 10 5 10 10" (count, then h v of each point).
  std::vector<std::string> Log;

  void ClearLog() { Log.clear(); }

  void XSetForeColor(const RGBColor& color) override;
  void XSetBackColor(const RGBColor& color) override;
  void XSetCPixel(int16_t h, int16_t v, const RGBColor& color) override;
  void XSetPenMode(int16_t mode) override;
  void XSetPenSize(int16_t width, int16_t height) override;
  void XSetTextMode(int16_t mode) override;
  void XSetTextFontStr(const Str255& family) override;
  void XSetTextSize(int16_t size) override;
  void XSetTextFace(StyleByte style) override;
  void XMoveTo(int16_t h, int16_t v) override;
  void XLineTo(int16_t h, int16_t v) override;
  // Logged dot by dot, as a MoveTo and a LineTo each.
  void XPlotDots(const DotPixel* dots, int count) override;
  void XFrameRect(const Rect& rect) override;
  void XPaintRect(const Rect& rect) override;
  void XEraseRect(const Rect& rect) override;
  void XFrameOval(const Rect& rect) override;
  void XPaintOval(const Rect& rect) override;
  void XPaintRgn(_GdkRegion* region) override;
  void XFramePoly(PolyPtr polygon) override;
  void XPaintPoly(PolyPtr polygon) override;
  void XDrawString(std::string_view text) override;
  using xGraphPort::XDrawString;
  void XClipRect(const Rect& rect) override;
};
