// The Action commands of the Conformal Maps category: where the image is
// shown, the domain grid and the morphing interpolation, the display
// switches, and lines, intervals and circles drawn with the mouse in the
// domain together with their images.
#include <cmath>

#include "complexplane/ConformalMapDrawing.h"
#include "complexplane/ConformalMapServices.h"
#include "complexplane/EllipticConformalMaps.h"
#include "dialogs/ActionCategories.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/UsersChoicesTable.h"
#include "math/MyMenuCmds.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/MouseTools.h"
#include "shell/ScreenBuffers.h"
#include "shell/StatusMessages.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

complex PlanePointOf(Point pixel) {
  const Point2D p = Point2Point2D(pixel);
  return complex{p.X, p.Y};
}

// Waits up to 500 ticks for a click in the pane (of any length), keeping
// the pointer's pixel: Clicked when it came, Stopped on Escape, Delete,
// Control-period or a click outside the pane, Waiting when the time ran out.
// The title is given back in each case.
PointWaitEnd WaitForAPress(const Str255& title, bool blink, Point& pressed) {
  XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  // The title is saved before the prompt replaces it, and every outcome of the wait passes through
  // the single exit below, where it is put back. An early return added in between would leave the
  // prompt in the title bar.
  const Str255 savedTitle = XGraphicsWindow->GetTitle();
  XGraphicsWindow->SetTitle(title);
  if (blink)
    BlinkFrontWindowTitleBar(2);
  else
    XGraphicsWindow->XInitCursor();
  const PointWaitEnd end = WaitForAPoint(kPointWaitTicks);
  XGraphicsWindow->XGetMouse(pressed);
  if (end == PointWaitEnd::Clicked) TakeHeldPointPress();
  XGraphicsWindow->SetTitle(savedTitle);
  return end;
}

// A rubber band from the pressed pixel while the button is held: the plane
// points of both ends; false when the mouse did not move.
bool DragFrom(Point pressed, GeomObject figure, complex& A, complex& B) {
  // With released preset to the pressed pixel, a drag that reports nothing gives B equal to A and
  // moved false, instead of an undefined end point.
  Point released = pressed;
  bool moved = false;
  FollowMouse(pressed, figure, released, moved);
  A = PlanePointOf(pressed);
  B = PlanePointOf(released);
  XGraphicsWindow->XInitCursor();
  return moved;
}

void WaitASecond() {
  // The loop ends when the difference exceeds 60, about a second at sixty ticks to the second.
  // BeAGoodCitizen is called between two looks at the clock, so the wait does not spin idly.
  const uint32_t start = MBTickCount();
  while (MBTickCount() - start <= 60) BeAGoodCitizen(1);
}

enum class MouseCurve { Line, Interval, Circle };

// The shown image is put aside in OffscreenGW2 and the domain takes its place while the user
// draws. The curve is then drawn in the domain, shown for a second, and its image is added to the
// picture brought back. This order matters: saving after the screen was cleared would bring back
// an empty picture.
void ChooseCurveByMouse(MouseCurve kind) {
  // Both flags are changed before the outcome is known, so their old values are kept for the case
  // that the user gives up.
  const bool circleBefore = ConformalCircleBoolean, intervalBefore = ConformalIntervalBoolean;
  if (kind == MouseCurve::Line) {
    ConformalCircleBoolean = false;
    ConformalIntervalBoolean = false;
  } else if (kind == MouseCurve::Interval) {
    ConformalCircleBoolean = false;
  } else {
    ConformalIntervalBoolean = false;
  }
  if (OffscreenGW2_Exists) CopyScreenToFrame(OffscreenGW2);
  ClearGraphicsScreen();
  // OffscreenGW1 holds the domain from an earlier drawing. It is used only while
  // PreImageHasBeenDrawn says that it is current, otherwise the grid is drawn anew.
  if (OffscreenGW1_Exists && PreImageHasBeenDrawn)
    CopyFrameToScreen_NoUpdate(OffscreenGW1);
  else
    ShowPreimageGrid();

  complex A, B;
  double third = 0;
  bool got = false;
  // An interval is drawn with the same tool as a line: A and B become its ends, where a line uses
  // A and the angle returned in third.
  const PointWaitEnd end = kind == MouseCurve::Circle ? GetCircleParametersByMouse(A, B, third, got)
                                                      : GetLineParametersByMouse(A, B, third, got);
  if (end == PointWaitEnd::Stopped) {
    // A key gave up the choice: the picture and its extras as they were.
    ConformalCircleBoolean = circleBefore;
    ConformalIntervalBoolean = intervalBefore;
    XGraphicsWindow->DoRedraw(GraphicsScreen);
    return;
  }
  // A wait that ran out, a press without movement, or the Option key held at the end drops the
  // choice, and the flag of the chosen kind goes with it.
  if (!got || OptionIsPressed()) {
    if (kind == MouseCurve::Interval) ConformalIntervalBoolean = false;
    if (kind == MouseCurve::Circle) ConformalCircleBoolean = false;
    CurrentDisplayedFrame = -2;
    XGraphicsWindow->DoRedraw(GraphicsScreen);
    return;
  }
  double u = 0, v = 0;
  switch (kind) {
    case MouseCurve::Line:
      TheComplexCurve = 14;
      break;
    case MouseCurve::Interval:
      ConformalIntervalBoolean = true;
      // The second end travels in u and v for the interval alone. Line and circle leave both at 0
      // and are fixed by A together with third, the angle or the radius.
      ConformalMouse_U = u = B.Re;
      ConformalMouse_V = v = B.Im;
      ConformalMouseCntr = A;
      TheComplexCurve = 16;
      break;
    case MouseCurve::Circle:
      ConformalCircleBoolean = true;
      ConformalMouseRad = third;
      ConformalMouseCntr = A;
      TheComplexCurve = 15;
      break;
  }
  DrawPreimageCurve(u, v, third, A);
  // The domain is stored with the new curve on it. While PreImageHasBeenDrawn holds, the next
  // choice by mouse starts from this picture and still shows the earlier curves.
  if (OffscreenGW1_Exists) CopyScreenToFrame(OffscreenGW1);
  WaitASecond();
  if (OffscreenGW2_Exists) CopyFrameToScreen_NoUpdate(OffscreenGW2);
  if (WantsImageOnRiemannSphere)
    DrawImageCurveOnRiemannSphere(u, v, third, A);
  else
    DrawImageCurve(u, v, third, A);
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
}

void ShowTheImageAnew() {
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  ShowImageGrid();
  // The image shown is the picture a redraw gives back (a mouse curve's
  // choice given up by a key, an exposed window).
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  XGraphicsWindow->CreateToolbarPseudoButtons();
}

void ChooseGrid(int16_t gridType) {
  PreImageGridType = gridType;
  // Cleared before the map is drawn, so that the domain stored for the old grid is not taken for
  // the new one.
  PreImageHasBeenDrawn = false;
  DrawConformalMap();
  AnObjectExists = true;
  FilmStripCreated = false;
}

}  // namespace

// A, B and phi are set when the result is Clicked; moved is set in every case. A wait that ran out
// shows the user a hint, while giving up by a key returns silently.
PointWaitEnd GetLineParametersByMouse(complex& A, complex& B, double& phi, bool& moved) {
  moved = false;
  if (XGraphicsWindow == nullptr) return PointWaitEnd::Waiting;
  Point pressed{};
  const PointWaitEnd end = WaitForAPress("Use Mouse to Set a point and the direction", true, pressed);
  if (end != PointWaitEnd::Clicked) {
    XGraphicsWindow->XInitCursor();
    if (end == PointWaitEnd::Stopped) return end;
    TellUser(
        "After Choosing \"Choose Line by Mouse\" from the menu use the mouse to choose a point and a direction.");
    return end;
  }
  moved = DragFrom(pressed, kGeomLine, A, B);
  // The angle belongs to an undirected line: from (0,0) to (1,1) the quotient is 1 and phi a
  // quarter of pi, and the same with the ends exchanged. A press without movement has no
  // direction, so callers must look at moved before using phi.
  phi = std::atan((A.Im - B.Im) / (A.Re - B.Re));
  return end;
}

PointWaitEnd GetCircleParametersByMouse(complex& A, complex& B, double& r, bool& moved) {
  moved = false;
  if (XGraphicsWindow == nullptr) return PointWaitEnd::Waiting;
  Point pressed{};
  const PointWaitEnd end = WaitForAPress("Use Mouse to Set a center and the radius", false, pressed);
  if (end != PointWaitEnd::Clicked) {
    XGraphicsWindow->XInitCursor();
    if (end == PointWaitEnd::Stopped) return end;
    TellUser(
        "After Choosing \"Choose Circle byMouse\" from the menu use the mouse to choose a center and a radius.");
    return end;
  }
  moved = DragFrom(pressed, kGeomCircle, A, B);
  // The radius is the distance of the two points in plane units, not in pixels: center (0,0) and
  // release at (3,4) give 5.
  r = std::sqrt((A.Re - B.Re) * (A.Re - B.Re) + (A.Im - B.Im) * (A.Im - B.Im));
  return end;
}

void DoConformalMapActionMenuItems(int32_t theItemCmdID) {
  if (XGraphicsWindow == nullptr) return;
  switch (theItemCmdID) {
    case kCmdActionShowImageOnComplexPlane:
      WantsImageOnRiemannSphere = false;
      ShowTheImageAnew();
      break;
    case kCmdActionShowImageOnRiemannSphere:
      WantsImageOnRiemannSphere = true;
      ShowTheImageAnew();
      break;
    case kCmdActionChooseLineByMouse:
      ChooseCurveByMouse(MouseCurve::Line);
      break;
    case kCmdActionChooseIntervalByMouse:
      ChooseCurveByMouse(MouseCurve::Interval);
      break;
    case kCmdActionChooseCircleByMouse:
      ChooseCurveByMouse(MouseCurve::Circle);
      break;
    case kCmdActionEraseAboveExtras:
      ConformalCircleBoolean = false;
      ConformalIntervalBoolean = false;
      DrawConformalMap();
      break;
    case kCmdActionShowDerivativeAtMousePoint:
      // The bound grows with ResolutionFactor: with factor 2 both resolutions must be at least 8,
      // although the message speaks of 4.
      if (UResolution < 4 * ResolutionFactor || VResolution < 4 * ResolutionFactor) {
        TellUser("uResolution and vResolution must be at least 4");
      } else {
        if (OffscreenGW2_Exists) CopyScreenToFrame(OffscreenGW2);
        ShowDerivativeAtMousePoint();
      }
      break;
    case kCmdActionShowInverseFunction:
    case kCmdActionShowEllipticFunctionValues:
      // The id itself decides the value, so choosing the same item twice does not toggle. When
      // leaving the inverse function its changed parameters are restored first, because
      // DoCreateItem draws with whatever is set.
      WantsInverseEllipticFunctions = theItemCmdID == kCmdActionShowInverseFunction;
      if (WantsInverseEllipticFunctions)
        ClearGraphicsScreen();
      else
        RestoreParametersIfInverseElliptic();
      DoCreateItem();
      break;
    case kCmdActionCartesianGrid:
      ChooseGrid(10);
      break;
    case kCmdActionPolarGrid:
      ChooseGrid(20);
      break;
    case kCmdActionPolarConformalGrid:
      ChooseGrid(30);
      break;
    case kCmdActionCartesianMorphing:
    case kCmdActionPolarMorphing:
      // Nothing is drawn here. The new interpolation shows in the next morph, and dropping the
      // film strip keeps one made with the old interpolation from being used.
      InterpolationType = theItemCmdID == kCmdActionCartesianMorphing ? 1 : 2;
      FilmStripCreated = false;
      break;
    case kCmdActionColorCodeGridlines:
      ColorCodeGridLines = !ColorCodeGridLines;
      RecordUsersChoice(UsersValue::ColorCodeGridLines);
      AnObjectExists = true;
      DrawConformalMap();
      FilmStripCreated = false;
      break;
    case kCmdActionOnlyShowPreimage:
      WantsPreImageOnly = true;
      AnObjectExists = true;
      DrawConformalMap();
      FilmStripCreated = false;
      break;
    case kCmdActionExplainStereographicProjection:
      WantsStereographicProjection = !WantsStereographicProjection;
      ShowTheImageAnew();
      break;
    default:
      break;
  }
  XGraphicsWindow->CreateToolbarPseudoButtons();
}
