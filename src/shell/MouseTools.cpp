// Mouse tools of the graphics window (see MouseTools.h).
#include "shell/MouseTools.h"

#include <cmath>
#include <cstdlib>

#include "complexplane/ConformalMapServices.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/SpentStops.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

Point ReadPointer() {
  Point Where{};
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XGetMouse(Where);
  return Where;
}

void SetWindowPenMode(int16_t Mode) {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XSetPenMode(Mode);
}

}  // namespace

Rect RubberBandCircleRect(Point Centre, Point OnCircle) {
  const double DH = OnCircle.H - Centre.H;
  const double DV = OnCircle.V - Centre.V;
  const int32_t R = MyRound(std::sqrt(DH * DH + DV * DV));
  Rect Bounds;
  Bounds.Top = static_cast<int16_t>(Centre.V - R);
  Bounds.Left = static_cast<int16_t>(Centre.H - R);
  Bounds.Bottom = static_cast<int16_t>(Centre.V + R);
  Bounds.Right = static_cast<int16_t>(Centre.H + R);
  return Bounds;
}

void FollowMouse(Point InitialPoint, GeomObject TheObject, Point& FinalPoint, bool& Complete) {
  Complete = false;
  if (XGraphicsWindow == nullptr || XGPort == nullptr) return;
  XGraphicsWindow->XMoveTo(InitialPoint.H, InitialPoint.V);
  Point Previous = InitialPoint;
  Point Last = InitialPoint;
  bool FigureShows = false;
  SetWindowPenMode(patXor);

  auto DrawCircleOrLineObject = [&](Point Where) {
    SetAppropriateForeAndBackColors(XGPort);
    XGPort->XSetPenMode(patXor);
    if (TheObject == kGeomCircle) {
      XGPort->XFrameOval(RubberBandCircleRect(InitialPoint, Where));
    } else {
      XGPort->XMoveTo(InitialPoint.H, InitialPoint.V);
      XGPort->XLineTo(Where.H, Where.V);
    }
  };

  while (MBStillDown()) {
    Last = ReadPointer();
    MicroPause(8000);
    // A move of one pixel does not redraw the figure.
    if (std::abs(Last.H - Previous.H) > 1 || std::abs(Last.V - Previous.V) > 1) {
      if (FigureShows) DrawCircleOrLineObject(Previous);  // erases it
      DrawCircleOrLineObject(Last);
      FigureShows = true;
      Previous = Last;
    }
  }
  if (FigureShows) {
    DrawCircleOrLineObject(Previous);
    Complete = true;
    FinalPoint = Last;
  }
  XGPort->XSetPenMode(patCopy);
  SetAppropriateForeAndBackColors(XGPort);
  SetWindowPenMode(patCopy);
}

double RulerFraction(int16_t h) {
  const double Offset = h - (ScreenWidth - 200);
  return (Offset > 0 ? Offset : 0.0) / (200 - 9);
}

void MoveMouseRuler1() {
  if (!WantsCaustics) return;
  Point Remembered{};
  auto UpdateRuler = [&Remembered](bool ChangeU, Point Where) {
    ClearGraphicsScreen();
    const double X = RulerFraction(Where.H);
    if (ChangeU) UMax = 0.25 * X;
    DrawSliderField(20, 200, false);
    Remembered = Where;
  };

  UpdateRuler(MBButton(), ReadPointer());
  JustDrawMyPlaneCurve();
  // The ruler follows the pointer until a click, which sets the angle and is
  // taken (one on the menu bar or the toolbar stays queued for it), or a stop
  // key, which leaves the angle reached; a press on the Pause field is
  // neither. Nothing is taken from the queue while it runs: the keys and
  // clicks that end it are seen wherever they lie. As the still picture
  // after a stopped animation (a morph, a playback), the stop that ended the
  // animation has done its work: the ruler then stays at its angle and the
  // picture is drawn whole at once, instead of running on until a second stop.
  while (!AStopIsSpent()) {
    RereadPolledInput();
    if (UserWantsFastAbort() || ClickEndsAndIsTaken()) break;
    const Point Where = ReadPointer();
    if (Where.H == Remembered.H) {
      BeAGoodCitizen(1);
    } else if (ScreenWidth - 201 < Where.H && Where.H < ScreenWidth - 8 && ScreenHeight - 22 < Where.V &&
               Where.V < ScreenHeight + 1) {
      UpdateRuler(true, Where);
      JustDrawMyPlaneCurve();
    } else {
      BeAGoodCitizen(1);
    }
  }
  if (XGraphicsWindow != nullptr) SetAppropriateForeAndBackColors(XGraphicsWindow);
  UMax0 = UMax;
  UMax1 = UMax;
  ClearGraphicsScreen();
  JustDrawMyPlaneCurve();
  // Drawn in the window, the picture goes to the update buffer too, which
  // an expose (a menu closed over the pane) copies back.
  if (XGPort != nullptr && XGPort == XGraphicsWindow) CopyScreenToUpdateBits();
}

bool DecorationGridFits(int32_t Num) {
  if (PreImageConformalComplexGrid1 == nullptr || DecorationConformalComplexGrid == nullptr) return false;
  if (Num < 1 || Num + 1 > MaxRes) return false;
  if (UResolution > MaxRes || VResolution > MaxRes) return false;
  // Rows i0 .. i0 + Num with i0 = 2 or min(i, UResolution - Num) >= 2; columns
  // j0 .. j0 + Num, wrapping once round a closed grid.
  return Num + 2 <= UResolution && Num + 1 <= VResolution;
}

void MakeDecorationComplexGrid(int32_t Num, bool Continue, Point NewP, complex& CurrentArg) {
  const Point2D Plane = Point2Point2D(NewP);
  MakeDecorationComplexGridFor(ConformalMappingFunction, Num, Continue, complex{Plane.X, Plane.Y}, CurrentArg);
}

namespace {
void DrawDecorationGrid(int32_t Num) {
  const int16_t Nodes = static_cast<int16_t>(Num + 1);
  if (WantsImageOnRiemannSphere) {
    DrawConformalComplexGridOnRiemannSphere(DecorationConformalComplexGrid, Nodes, Nodes);
  } else {
    DrawConformalComplexGrid(DecorationConformalComplexGrid, Nodes, Nodes);
  }
}
}  // namespace

void FollowMouseInRange(int32_t Num, Point& MyMousePoint) {
  if (!DecorationGridFits(Num)) return;
  const bool AxesWereVisible = VisibleAxes;
  VisibleAxes = false;
  SetWindowPenMode(patXor);
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XMoveTo(MyMousePoint.H, MyMousePoint.V);

  complex CurrentArg{0.0, 0.0};
  MakeDecorationComplexGrid(Num, false, MyMousePoint, CurrentArg);
  DrawDecorationGrid(Num);
  SetWindowPenMode(patCopy);
  if (AxesWereVisible) DrawRealAndComplexAxes();
  SetWindowPenMode(patXor);

  Point Last = MyMousePoint;
  while (MBStillDown()) {
    MicroPause(16000);
    const Point Where = ReadPointer();
    // Any motion redraws the grid.
    if (Where != Last) {
      DrawDecorationGrid(Num);  // erases the previous grid
      MakeDecorationComplexGrid(Num, true, Where, CurrentArg);
      DrawDecorationGrid(Num);
      Last = Where;
    }
  }
  MyMousePoint = Last;
  VisibleAxes = AxesWereVisible;
  SetWindowPenMode(patCopy);
}

bool ShowDerivativeAtMousePoint() {
  if (WantsImageOnRiemannSphere) return false;
  const int32_t Num = ResolutionFactor * 3;
  if (!DecorationGridFits(Num) || XGraphicsWindow == nullptr) return false;
  XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  const Str255 SavedTitle = XGraphicsWindow->GetTitle();
  XGraphicsWindow->SetTitle("Click and move Mouse to see changing derivative");
  XGraphicsWindow->XSetArrowCursor();

  // A click of any length is taken; Escape, Delete or Control-period ends
  // the wait and the command.
  const PointWaitEnd end = WaitForAPoint(kPointWaitTicks);
  XGraphicsWindow->SetTitle(SavedTitle);
  if (end == PointWaitEnd::Stopped) {
    XGraphicsWindow->XSetArrowCursor();
    return false;
  }
  if (end != PointWaitEnd::Clicked) {
    TellUser(
        "After Choosing \"Show Derivative at Mouse Point\" click and move the mouse to see the changing "
        "derivative.");
    XGraphicsWindow->XSetArrowCursor();
    return false;
  }
  TakeHeldPointPress();
  Point Where = ReadPointer();
  FollowMouseInRange(Num, Where);
  ComplexGrid& G = *DecorationConformalComplexGrid;
  for (int32_t r = 1; r <= Num + 1; ++r)
    for (int32_t c = 1; c <= Num + 1; ++c) G(r, c) = complex{0.0, 0.0};
  XGraphicsWindow->XSetArrowCursor();
  return true;
}
