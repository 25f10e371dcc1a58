// Status texts of the graphics window.
#include "shell/StatusMessages.h"

#include "math/MyGlobals.h"
#include "render/Colors.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

// Draws short texts straight into a port, at positions worked out from ScreenWidth and
// ScreenHeight on each call. The speed-up hint goes to XGraphicsWindow, while the two bottom
// messages go to whichever port XGPort names at the time. Printing and erasing the hint share this
// text, the font helper and the position, because the erase covers the old glyphs only if all
// three agree.
constexpr std::string_view kSpeedUpText = "Speed Up Iteration By Pressing Delete";

void SpeedUpFont(xGraphPort* port) {
  port->XSetTextFontStr(Str255("Times"));
  port->XSetTextSize(16);
  port->XSetTextFace(bold);
}

}  // namespace

void PrintSpeedUpMessage() {
  if (DeleteIsPressed()) return;
  xGWindow* w = XGraphicsWindow;
  if (w == nullptr) return;
  SpeedUpFont(w);
  SetAppropriateForeAndBackColors(w);
  w->XSetTextMode(srcCopy);
  w->XMoveTo(static_cast<std::int16_t>(2 * ScreenWidth / 3), 35);
  w->XDrawString(kSpeedUpText);
}

// Puts the port's two colours back at the end, but leaves the text font, size, face and mode as
// set here.
void EraseSpeedUpMessage() {
  xGWindow* w = XGraphicsWindow;
  if (w == nullptr) return;
  RGBColor fore, back;
  w->XGetForeAndBackColor(fore, back);
  SpeedUpFont(w);
  w->XSetForeColor(TheChosenBackgroundRGB());
  w->XSetTextMode(srcCopy);
  w->XMoveTo(static_cast<std::int16_t>(2 * ScreenWidth / 3), 35);
  w->XDrawString(kSpeedUpText);
  w->XSetForeAndBackColor(fore, back);
}

void RightBottomMessage(std::int16_t OffInt, std::string_view MyMess) {
  xGraphPort* port = XGPort;
  if (port == nullptr) return;
  port->XSetTextSize(14);
  port->XSetTextFace(bold);
  port->XSetTextMode(srcCopy);
  SetAppropriateForeAndBackColors(port);
  port->XMoveTo(static_cast<std::int16_t>(ScreenWidth - OffInt - 5), static_cast<std::int16_t>(ScreenHeight - 2));
  port->XDrawString(MyMess);
}

void MiddleBottomMessage(std::int16_t TxtSz, std::string_view MyMess) {
  xGraphPort* port = XGPort;
  if (port == nullptr) return;
  port->XSetTextSize(TxtSz);
  port->XSetTextFace(bold);
  port->XSetTextMode(srcCopy);
  // Half the text size stands in for the width of one byte: 20 bytes at size 14 count as 140
  // pixels, so on a 1000-pixel screen the text starts at 430.
  const auto width = static_cast<std::int32_t>(MyMess.size()) * (TxtSz / 2);
  port->XMoveTo(static_cast<std::int16_t>((ScreenWidth - width) / 2), static_cast<std::int16_t>(ScreenHeight - 2));
  port->XDrawString(MyMess);
}
