// The mouse walk over a parametric surface grid.
#include "surfaces/SurfaceWalk.h"

#include <algorithm>

#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/PatchOrnaments.h"
#include "render/Stereo.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"

namespace {

constexpr int kSquare = 150;  // side of the domain square in pixels

// What one walk shares between its routines.
struct Walk {
  std::int32_t cmd = 0;
  std::int16_t info = 0;
  int left = 0, top = 0;
  Point mouse{};
  bool inside = false;
};

// n limited to 1 .. most (1 when most is below 1).
std::int32_t Limited(std::int32_t n, std::int32_t most) { return std::max(1, std::min(n, most)); }

void Pen(std::int32_t size) {
  const auto s = static_cast<std::int16_t>(size);
  XGPort->XSetPenSize(s, s);
}

// The mouse mark: a plus inside the square, a diamond outside.
void DrawDiamond(const Walk& w) {
  Pen(DotSize + 1);
  const std::int16_t h = w.mouse.H, v = w.mouse.V;
  if (w.inside) {
    XGPort->XMoveTo(h - 4, v);
    XGPort->XLineTo(h + 4, v);
    XGPort->XMoveTo(h, v - 4);
    XGPort->XLineTo(h, v + 4);
  } else {
    XGPort->XMoveTo(h - 4, v);
    XGPort->XLineTo(h, v + 4);
    XGPort->XLineTo(h + 4, v);
    XGPort->XLineTo(h, v - 4);
    XGPort->XLineTo(h - 4, v);
  }
  Pen(DotSize);
}

void DrawACross(std::int16_t I, std::int16_t J) {
  Pen(DotSize + 1);
  const vector p = WalkedSurfacePoint(I, J);
  auto segmentTo = [&p](std::int16_t i, std::int16_t j) {
    MoveToPoint3D(p);
    LineToPoint3D(WalkedSurfacePoint(i, j));
  };
  if (I > 1) segmentTo(I - 1, J);
  if (I < UResolution) segmentTo(I + 1, J);
  if (J > 1) segmentTo(I, J - 1);
  if (J < VResolution) segmentTo(I, J + 1);
  MoveToPoint3D(p);
  if (ShiftIsPressed()) {
    XGPort->XDrawString("(");
    XGPort->XDrawString(StrOf(I, 3));
    XGPort->XDrawString(",");
    XGPort->XDrawString(StrOf(J, 3));
    XGPort->XDrawString(")");
  }
  Pen(DotSize);
}

void DrawGeodesicCoordinates(std::int16_t I, std::int16_t J, std::int16_t info) {
  UStep = (UMax - UMin) / (UResolution - 1);
  VStep = (VMax - VMin) / (VResolution - 1);
  DrawGeodesicCoordinatesAt(I, J, info);
}

// Draws the decoration at (I, J), shows it for 60 ms and, unless Escape is
// pending, takes it away again by restoring the picture with the square.
// Escape is no stop here (the walk lasts while the button is held): pressed
// during the walk, it keeps the decorations on the screen as a trail.
void BlinkGridPoint(const Walk& w, std::int16_t I, std::int16_t J) {
  SavedDotSize = DotSize;
  std::int16_t digit = 0;
  if (SomeNumberKeyIsPressed(digit)) DotSize = digit;
  Pen(DotSize);
  UsingStereoWhenAppropriate([&] {
    if (w.cmd == kCmdActionWalkTheSurface)
      DrawACross(I, J);
    else if (w.cmd == kCmdActionMoveGeodesicSprayWithMouse)
      DrawGeodesicCoordinates(I, J, w.info);
    else
      DrawPrincipalCurvatureFrameAt(I, J, w.info);
  });
  DrawDiamond(w);
  FlushGraphicsWindowBuffer();
  MicroPause(60000);
  if (!EscapeIsPressed()) CopyFirstOffscreenWorldToScreen();
  DotSize = SavedDotSize;
}

void DrawDomainGrid(const Walk& w) {
  SetAppropriateForeAndBackColors(XGPort);
  XGraphicsWindow->XSetPenSize(1, 1);
  XGPort->XMoveTo(w.left, w.top - 22);
  XGPort->XDrawString("Press and Move");
  XGPort->XMoveTo(w.left, w.top - 2);
  XGPort->XDrawString("Mouse in Domain:");
  for (int k = 0; k <= 10; ++k) {
    XGPort->XMoveTo(w.left, ScreenHeight - 15 * k);
    XGPort->XLineTo(ScreenWidth, ScreenHeight - 15 * k);
    XGPort->XMoveTo(ScreenWidth - 15 * k, w.top);
    XGPort->XLineTo(ScreenWidth - 15 * k, ScreenHeight);
  }
  XGraphicsWindow->XSetPenSize(DotSize, DotSize);
}

void DrawText(const Walk& w) {
  MoveToPoint3D(Origin);
  if (w.cmd == kCmdActionWalkTheSurface)
    XGPort->XDrawString(" Press Mouse and Move Mouse, SHIFT will show Indices");
  else
    XGPort->XDrawString(" Press Mouse and Move Mouse");
  FlushGraphicsWindowBuffer();
}

}  // namespace

vector WalkedSurfacePoint(std::int16_t I, std::int16_t J) {
  if (TheSurfaceType == WeierstrassType) return RealPartOfComplexVector((*MyComplex3DGrid)(I, J));
  return (*MySurface)(I, J);
}

void WalkTheSurface(std::int32_t cmd, std::int16_t Info, std::int32_t& I, std::int32_t& J, double& /*UMouse*/,
                    double& /*VMouse*/) {
  Walk w;
  w.cmd = cmd;
  w.info = Info;
  XGPort->XSetTextMode(1);
  XGraphicsWindow->XSetTextFontStr("Times");
  XGraphicsWindow->XSetTextSize(14);
  w.left = ScreenWidth - kSquare;
  w.top = ScreenHeight - kSquare;
  SetGWorldOnScreenWorld();
  CopyScreenToSecondOffscreenWorld();
  WantsRelevantText = false;
  if (WantsContourSegments || WantsPrincipalCurvatureFields) {
    // The strip of the curvature legend at the bottom goes.
    XGPort->XMoveTo(ScreenWidth - 260, ScreenHeight - 25);
    XGPort->XSetForeColor(TheChosenBackgroundRGB());
    XGPort->XSetPenSize(1, 25);
    XGPort->XLineTo(ScreenWidth, ScreenHeight - 25);
    SetAppropriateForeAndBackColors(XGraphicsWindow);
  }
  DrawDomainGrid(w);
  CopyScreenToFirstOffscreenWorld();
  DrawText(w);
  if (WaitUntilButtonPressed() == PointWaitEnd::Stopped) {
    // A stop key, Delete or a click outside the pane: no walk, the picture
    // from before it, and the key or click left queued.
    CopySecondOffscreenWorldToScreen();
    WantsRelevantText = true;
    return;
  }
  XGraphicsWindow->XObscureCursor();
  XGraphicsWindow->XGetMouse(w.mouse);
  while (MBButton()) {
    XGraphicsWindow->XGetMouse(w.mouse);
    const int h = w.mouse.H, v = w.mouse.V;
    // No bound on the right or below: the limits catch what lies beyond.
    w.inside = h >= w.left && v >= w.top;
    if (w.inside) {
      DrawDiamond(w);
      I = Limited(MyRound(static_cast<double>((h - w.left) * UResolution) / kSquare), UResolution);
      J = Limited(MyRound(static_cast<double>((v - w.top) * VResolution) / kSquare), VResolution);
    }
    BlinkGridPoint(w, static_cast<std::int16_t>(I), static_cast<std::int16_t>(J));
  }
  XGraphicsWindow->XSetPenSize(DotSize, DotSize);
  if (!EscapeIsPressed()) CopySecondOffscreenWorldToScreen();
  WantsRelevantText = true;
  XGraphicsWindow->XShowCursor();
}

void WalkTheParametrizedSurface(std::int32_t cmd, std::int16_t Info) {
  std::int32_t I = 1, J = 1;
  double UMouse = UMin, VMouse = VMin;
  WalkTheSurface(cmd, Info, I, J, UMouse, VMouse);
}
