// Fonts and text: X core fonts named in the X Logical Font Description form
// (family, size in points, style byte), the text pens with which controls
// measure titles, and the reading of Pango's default font description into a
// port's terms. The text methods of xGraphPort are implemented with these.
#pragma once

#include <cstdint>
#include <string>

#include "toolbox/Rects.h"
#include "toolbox/Str255.h"

class xGraphPort;
struct _PangoFontDescription;

// Builds the XLFD name of a family, size and style, for example
// -*-Arial-Bold-R-Normal--12-120-*-*-*-*-iso8859-1. Only bold, italic,
// condense and extend choose the font. Returns false (and leaves Name empty)
// for a family that holds '-' or '*', which would shift or widen the name's
// fields.
bool XGetXFontName(const Str255& family, int16_t size, StyleByte style, std::string& name);

// Loads the named font and makes it the port's font. When no font loads,
// nothing changes: the port keeps its font, family, style and size.
void XGraphPortSetGdkFont(xGraphPort* port, const Str255& family, StyleByte style, int16_t size);

// Reads a Pango font description: the family, the style byte (italic unless
// the slant is normal, bold above weight 400, condense / extend by the
// stretch) and the size in points (an absolute size in pixels is taken as
// points).
void XGetFontNameSizeStyle(const _PangoFontDescription* description, Str255& family, StyleByte& style,
                           int16_t& size);

// Fills a text pen and loads its font (TPFontRef stays nil when none loads).
void XTextPenCreate(TextPen& textPen, const Str255& family, int16_t size, StyleByte style, int16_t textMode,
                    const RGBColor& textColor, const RGBColor& backColor);
// Releases the text pen's font reference, if any.
void XTextPenDispose(TextPen& textPen);
