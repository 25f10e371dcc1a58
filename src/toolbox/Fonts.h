// Fonts and text: X core fonts named in the X Logical Font Description form
// (family, size in points, style byte), the text pens with which controls
// measure titles, and the reading of Pango's default font description into a
// port's terms. The text methods of xGraphPort are implemented with these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolbox/Rects.h"
#include "toolbox/Str255.h"

class xGraphPort;
struct _GdkFont;
struct _PangoFontDescription;

// Builds the XLFD name of a family, size and style, for example
// -*-Arial-Bold-R-Normal--12-120-*-*-*-*-iso8859-1. Only bold, italic,
// condense and extend choose the font. Returns false (and leaves Name empty)
// for a family that holds '-' or '*', which would shift or widen the name's
// fields.
bool XGetXFontName(const Str255& family, int16_t size, StyleByte style, std::string& name);

// Loads the named font and makes it the port's font. A family the X server
// does not have is asked for once more as the server's family of the same
// kind (Arial and Geneva as helvetica, Monaco as courier, New York as times);
// the port still records the program's family name. When no font loads,
// nothing changes: the port keeps its font, family, style and size.
void XGraphPortSetGdkFont(xGraphPort* port, const Str255& family, StyleByte style, int16_t size);

// Reads a Pango font description: the family, the style byte (italic unless
// the slant is normal, bold above weight 400, condense / extend by the
// stretch) and the size in points (an absolute size in pixels is taken as
// points).
void XGetFontNameSizeStyle(const _PangoFontDescription* description, Str255& family, StyleByte& style,
                           int16_t& size);

// The X core font of a Pango font description, with a reference for the
// caller; nullptr when the server has none. Each description is loaded once
// per display (so are the fonts of XGraphPortSetGdkFont and the text pens).
_GdkFont* XFontOfDescription(_PangoFontDescription* description);

// The X core fonts are ISO 8859-1 fonts, and every program text is Mac Roman.
// A Mac Roman byte becomes its Latin-1 byte when the character exists in
// Latin-1 (0xD8 y-diaeresis gives 0xFF), else a plain ASCII look-alike of one
// byte (curly quotes '"', curly apostrophes '\'', dashes '-', the ellipsis
// '.'), else '?'. ASCII is unchanged. Text is drawn and measured in this form.
char MacRomanToLatin1(char macRoman);
// The whole text converted; the view itself when it is all ASCII, else the
// converted bytes in storage.
std::string_view MacRomanToLatin1(std::string_view macRoman, std::string& storage);

// Fills a text pen and loads its font (TPFontRef stays nil when none loads).
void XTextPenCreate(TextPen& textPen, const Str255& family, int16_t size, StyleByte style, int16_t textMode,
                    const RGBColor& textColor, const RGBColor& backColor);
// Releases the text pen's font reference, if any.
void XTextPenDispose(TextPen& textPen);
