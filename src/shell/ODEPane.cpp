// The ODE pane of the graphics window: its coordinate labels and axes, and
// the pen that maps time and value of an orbit's coordinate into the pane.
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "render/Colors.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"

namespace {

// Draws the labels and axes of the ODE pane and moves a pen in the coordinates of an orbit.
// DrawODEPaneAxes narrows the clip to the pane, draws, copies the screen to the update bits and
// then puts the clip back. The two pen methods scale a point and shift it by offsets they derive
// anew from itsODEPaneOrigin, so a moved origin counts from the next call on.
void DrawLabel(xGraphPort* port, std::int16_t h, std::int16_t v, const char* text) {
  port->XMoveTo(h, v);
  port->XDrawString(std::string_view(text));
}

}  // namespace

void xGWindow::DrawODEPaneAxes() {
  XGPort = this;
  _GdkRegion* savedClip = nullptr;
  XGetNewClipRgn(savedClip);
  DrawInODEPaneOnly();
  const std::int32_t halfHeight = MyRound(ODEPaneHeight * 0.5);
  const std::int16_t h = itsODEPaneOrigin.H;
  const std::int16_t v = itsODEPaneOrigin.V;
  auto at = [v](int dv) { return static_cast<std::int16_t>(v + dv); };

  // Labels: one colour per coordinate, top to bottom.
  auto PrintLabels = [&]() {
    RGBColor savedFore, savedBack;
    SaveForeAndBackColors(savedFore, savedBack);
    if (WantsAnaglyphStereo && TheODEIs3D()) {
      // Two pictures of the labels that the red and green glasses merge.
      XSetPenMode(patCopy);
      XSetForeColor(MyDarkGreen);
      DrawLabel(this, 15, at(-20), "x");
      DrawLabel(this, 15, at(0), "y");
      DrawLabel(this, 15, at(20), "z");
      // The red letters sit 6 and 3 left of the green x and y but 3 right of the green z, which
      // gives the letters different depths. addMax keeps the larger colour components, so red does
      // not wipe out green where they overlap.
      XSetPenMode(addMax);
      XSetForeColor(MyDarkRed);
      DrawLabel(this, 9, at(-22), "x");
      DrawLabel(this, 12, at(-1), "y");
      DrawLabel(this, 18, at(21), "z");
      XSetPenMode(patCopy);
      XSetForeColor(TheBackground != 0 ? MyWhite : MyBlack);
    } else if (TheODEIs3D()) {
      XSetForeColor(MyRed);
      DrawLabel(this, 15, at(-30), "x");
      XSetForeColor(MyGreen);
      DrawLabel(this, 15, at(0), "y");
      XSetForeColor(MyBlue);
      DrawLabel(this, 15, at(30), "z");
    } else {
      XSetForeColor(MyRed);
      DrawLabel(this, 15, at(-20), "x");
      XSetForeColor(MyGreen);
      DrawLabel(this, 15, at(20), TheODEIs2D() ? "y" : "u");
    }
    RestoreForeAndBackColors(savedFore, savedBack);
  };

  auto DrawTheAxes = [&]() {
    // Stereo drops the axes for all categories, although the double labels need a 3-D one.
    if (WantsAnaglyphStereo) return;
    XMoveTo(static_cast<std::int16_t>(h - 30), v);
    XLineTo(static_cast<std::int16_t>(ScreenWidth - 5), v);
    // With a pane height of 200, halfHeight is 100 and the line runs from v - 90 to v + 95.
    XMoveTo(h, static_cast<std::int16_t>(v - halfHeight + 10));
    XLineTo(h, static_cast<std::int16_t>(v + halfHeight - 5));
  };

  PrintLabels();
  DrawTheAxes();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  if (savedClip != nullptr) {
    XSetClipRgn(savedClip);
    XDisposeRgn(savedClip);
  } else {
    // Without a saved region the clip is opened wide, or later drawing would stay confined to the
    // pane.
    XClipRect(Rect{-32767, -32767, 32767, 32767});
  }
}

void xGWindow::ODEPaneMoveToXY(double X, double Y) {
  itsODEPaneXOffset = RInv(itsODEPaneOrigin.H);
  itsODEPaneYOffset = DInv(itsODEPaneOrigin.V);
  MoveToXY(itsODEPaneLHScale * X + itsODEPaneXOffset, itsODEPaneLVScale * Y + itsODEPaneYOffset);
}

void xGWindow::ODEPaneLineToXY(double X, double Y) {
  itsODEPaneXOffset = RInv(itsODEPaneOrigin.H);
  itsODEPaneYOffset = DInv(itsODEPaneOrigin.V);
  LineToXY(itsODEPaneLHScale * X + itsODEPaneXOffset, itsODEPaneLVScale * Y + itsODEPaneYOffset);
}
