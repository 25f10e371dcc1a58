// The toolbar: a 20-pixel strip at the bottom of the graphics window drawn
// with the port's primitives, not made of toolkit widgets. Where the mouse is
// over it is found by polling (see LongCommands.h); the Pause field freezes a
// drawing, the + and - fields zoom (xGWindow::DoContentClick), the other
// fields are labels.
#include <string_view>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/GraphicsWindow.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"

void xGWindow::WriteStringInToolbarAt(int16_t TSize, int32_t Position, const Str255& TheString) {
  XClipRect(ToolbarPane);
  XSetTextSize(TSize);
  XMoveTo(static_cast<int16_t>(Position), static_cast<int16_t>(ToolbarPane.Bottom - 4));
  XDrawString(TheString);
  XClipRect(GraphicsPanePlusODEPane);
}

bool xGWindow::ContentPressActsAfterACommand(Point where) {
  return where.V >= ScreenHeight && where.V < ScreenHeight + 20 &&
         ((where.H > PlusLeft && where.H < PlusMinus) || (where.H > PlusMinus && where.H < MinusRight));
}

void xGWindow::CreateToolbarPseudoButtons() {
  XClipRect(itsToolbarPane);
  const int16_t savedBackground = TheBackground;
  TheBackground = 0;
  const auto top = static_cast<int16_t>(ScreenHeight);

  // Background: the whole strip, 20 high from the top line, is painted, so
  // that labels drawn before (a longer stereo label, another colour) do not
  // show through the new ones. A line with a 2 x 20 pen would cover only the
  // top rows, as the port draws thick lines centred on their path.
  XSetForeColor(MyWhite);
  XSetPenSize(2, 20);
  Rect strip;
  XSetRect(strip, 0, top, static_cast<int16_t>(ScreenWidth + 15 + 2), static_cast<int16_t>(top + 20));
  XPaintRect(strip);

  XSetForeColor(MyBlack);
  XSetBackColor(MyWhite);
  MorphLeft = ScreenWidth - MorphWidth;
  MorphRight = ScreenWidth - 17;
  StereoRight = MorphLeft;
  StereoLeft = StereoRight - StereoWidth;

  XSetTextFace(1);
  XSetTextFontStr(Str255("Times"));
  XSetTextMode(srcCopy);

  // Top border and separators.
  XSetPenSize(2, 2);
  XMoveTo(1, top);
  XLineTo(static_cast<int16_t>(ScreenWidth + 15), top);
  for (int32_t x : {PauseRight, PlusLeft, MinusRight, PlusMinus}) {
    XMoveTo(static_cast<int16_t>(x), static_cast<int16_t>(top - 5));
    XLineTo(static_cast<int16_t>(x), static_cast<int16_t>(top + 21));
  }
  for (int32_t x : {MorphLeft, MorphRight, StereoLeft}) {
    XMoveTo(static_cast<int16_t>(x), static_cast<int16_t>(top + 1));
    XLineTo(static_cast<int16_t>(x), static_cast<int16_t>(top + 21));
  }

  XSetPenSize(1, 1);
  WriteStringInToolbarAt(16, 1, Str255(" Pause"));
  WriteStringInToolbarAt(16, 54, Str255("Scale:"));
  WriteStringInToolbarAt(16, 103, Str255("+"));
  WriteStringInToolbarAt(16, 118, Str255(" -"));

  XSetForeColor((!AnObjectExists || TheObjectIsUndeformable) ? MyGrayRed : MyBlack);
  WriteStringInToolbarAt(16, MorphLeft + 11, Str255("Morph "));

  const bool stereoApplies = AnObjectExists &&
                             (TheCategoryIs3D() || WantsImageOnRiemannSphere || WantsStereographicProjection ||
                              TheSpaceCurve == 2631) &&
                             TheFractal != 4804;
  if (stereoApplies) {
    XSetForeColor(MyBlack);
    WriteStringInToolbarAt(16, StereoLeft + 11, WantsAnaglyphStereo ? Str255("Monocular") : Str255("Anaglyph  "));
  } else {
    XSetForeColor(MyGrayRed);
    WriteStringInToolbarAt(16, StereoLeft + 11, TheFractal == 4804 ? Str255("No Switch  ") : Str255("No Stereo  "));
  }

  TheBackground = savedBackground;
  SetAppropriateForeAndBackColors(this);
}
