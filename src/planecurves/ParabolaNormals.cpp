// Normals of the parabola (see ParabolaNormals.h).
#include "planecurves/ParabolaNormals.h"

#include <algorithm>
#include <cmath>

#include "math/MyGlobals.h"
#include "math/ReducedCubic.h"
#include "planecurves/Conics.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "render/Colors.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// Draws the normals of a parabola, both as an evenly spaced fan and as those passing through a
// chosen point. The feet for a point come from a cubic solved in NormalFeetOnParabolaThrough, and
// DisplayNormalsToParabolaThrough turns its real roots into lines and a bar chart.
// DisplayNormalsThroughMousePoint is the interactive path: it waits for a press, then redraws the
// picture off screen as the pointer moves. While it runs, a global flag makes the fan include grey
// lead-in lines.
void PenSize(std::int32_t s) {
  const auto size = static_cast<std::int16_t>(std::clamp<std::int32_t>(s, 0, 32767));
  XGPort->XSetPenSize(size, size);
}

constexpr char kNormalsTitle[] = "Press the Mouse to Show Normals";
constexpr char kNormalsAdvice[] =
    "After Choosing \"Show Normals Through Mouse Point\" from the Action Menu, press the mouse to choose a point";

bool Finite(const Point2D& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// With AA 1 and t 2 the foot is (1, 2). AA 0 makes the x value infinite or undefined, which the
// callers catch with Finite before drawing.
Point2D Foot(double t) { return Point2D{t * t / (4 * AA), t}; }

// From (0, t) horizontally to the foot, then through ThePoint on to 20 units
// beyond the foot.
void DrawNormalFrom(const Point2D& ThePoint, double t) {
  const Point2D F = Foot(t);
  Point2D D{ThePoint.X - F.X, ThePoint.Y - F.Y};
  // This is the squared distance, so the limit 0.0001 below means 0.01 units. The test keeps the
  // division away from a zero length when ThePoint coincides with the foot.
  const double distance = D.X * D.X + D.Y * D.Y;
  if (distance > 0.0001) D = Point2D{D.X / std::sqrt(distance), D.Y / std::sqrt(distance)};
  const Point2D end{F.X + 20 * D.X, F.Y + 20 * D.Y};
  if (!std::isfinite(t) || !Finite(F) || !Finite(end)) return;
  MoveToXY(0, t);
  LineToXY(F.X, F.Y);
  LineToXY(end.X, end.Y);
}

void Bar(double x, double from, double to, const RGBColor& c) {
  if (!std::isfinite(x) || !std::isfinite(from) || !std::isfinite(to)) return;
  XGPort->XSetForeColor(c);
  MoveToXY(x, from);
  LineToXY(x, to);
}

}  // namespace

ParabolaNormalFeet NormalFeetOnParabolaThrough(const Point2D& ThePoint) {
  ParabolaNormalFeet f;
  const double a = AA;
  // The solver takes p and q of t^3 = 3 p t + q, so the linear coefficient goes in divided by -3.
  // With a 1 and the point (3, 0) this is p = 1.333 and q = 0, giving the feet t = 0, 2 and -2.
  FindRootsOfReducedCubic(1.3333333333333333 * a * ThePoint.X - 2.6666666666666665 * a * a, 8 * a * a * ThePoint.Y,
                          f.Roots[0], f.Roots[1], f.Roots[2]);
  for (int k = 0; k < 3; ++k) {
    f.Params[k] = f.Roots[k].Re;
    // Rounding can leave a tiny imaginary part on a real root, hence the tolerance. For a root
    // that is not real, Params holds just the real part and marks no foot.
    f.Real[k] = std::fabs(f.Roots[k].Im) < 0.0001;
  }
  return f;
}

void DisplayNormalsToParabolaThrough(const Point2D& ThePoint) {
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  const ParabolaNormalFeet f = NormalFeetOnParabolaThrough(ThePoint);
  const RGBColor colours[3] = {MyRed, MyDarkGreen, MyBlue};
  for (int k = 0; k < 3; ++k)
    if (f.Real[k]) {
      XGPort->XSetForeColor(colours[k]);
      DrawNormalFrom(ThePoint, f.Params[k]);
    }
  // The cubic has no square term, so its three roots add up to zero, and the chart makes this
  // visible.
  if (f.Real[0] && f.Real[1] && f.Real[2]) {
    const double a = AA, red = f.Params[0], green = f.Params[1], blue = f.Params[2];
    PenSize(DotSize + 3);
    Bar(-6 * a, 0, red, MyRed);
    Bar(-5.5 * a, 0, blue, BlueYellow());
    Bar(-5 * a, 0, green, MyDarkGreen);
    // The negated blue bar and a second negated bar are stacked beside the bar they must match.
    // With red 3, green -1 and blue -2 the stack runs from 0 to 2 and on to 3, level with red;
    // otherwise it ends level with green.
    if (blue < 0) {
      Bar(-6.5 * a, 0, -blue, MyBlue);
      Bar(-6.5 * a, -blue, -blue - green, MyDarkGreen);
    } else {
      Bar(-4.5 * a, 0, -blue, MyBlue);
      Bar(-4.5 * a, -blue, -blue - red, MyRed);
    }
  }
  PenSize(DotSize);
  XGPort->XSetForeAndBackColor(fore, back);
}

Point2D ParabolaUnitNormalAt(double T) {
  // The tangent at T is (T / (2 AA), 1), so (1, -T / (2 AA)) is perpendicular to it and R is its
  // length. With AA 1 and T 2 the result is about (0.707, -0.707).
  const double R = std::sqrt(T * T / (4 * AA * AA) + 1);
  return Point2D{1 / R, -(T / (2 * AA)) / R};
}

void ShowParabolaConcurrentNormals(const RGBColor& TheColor) {
  const double TLimit = std::min(std::fabs(TMin), std::fabs(TMax));
  // The factor is 1/64, so 65 rays span the range with both ends included: TMin -4 and TMax 6 give
  // TLimit 4 and steps of 0.125.
  const double Delta = 2 * TLimit * 0.015625;
  double t = -TLimit;
  for (int k = 1; k <= 65; ++k) {
    RGBColor fore, back;
    XGPort->XGetForeAndBackColor(fore, back);
    const Point2D F = Foot(t), N = ParabolaUnitNormalAt(t);
    const Point2D end{F.X + 25 * N.X, F.Y + 25 * N.Y};
    if (Finite(F) && Finite(end)) {
      // Both branches leave the pen on the foot, where the coloured ray begins.
      if (WantsNormalsThroughMousePointDisplay) {
        MoveToXY(-8 * AA, t);
        XGPort->XSetForeColor(GrayColors[3]);
        LineToXY(F.X, F.Y);
      } else {
        MoveToXY(F.X, F.Y);
      }
      XGPort->XSetForeColor(TheColor);
      LineToXY(end.X, end.Y);
    }
    XGPort->XSetForeAndBackColor(fore, back);
    t = t + Delta;
  }
}

namespace {

Point ReadMouse() {
  Point where{};
  XGraphicsWindow->XGetMouse(where);
  return where;
}

// The curve drawn with the decorations' pause cut to 1 microsecond, unless
// slow motion is wanted.
void DrawParabolaQuickly() {
  const std::int32_t savedDelay = DrawingMicrosecondDelay;
  if (!WantsSlowMotionRendering) DrawingMicrosecondDelay = 1;
  JustDrawMyPlaneCurve();
  DrawingMicrosecondDelay = savedDelay;
}

void DrawNormalsPicture(const Point2D& P) {
  // The fan goes down first so that the parabola and then the normals through P are drawn over it.
  ShowParabolaConcurrentNormals(MyCyan);
  JustDrawMyPlaneCurve();
  DisplayNormalsToParabolaThrough(P);
}

}  // namespace

void ShowNormalsThroughPointOffscreen(const Point2D& ThePoint) {
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  DrawNormalsPicture(ThePoint);
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
}

void DisplayNormalsThroughMousePoint() {
  if (XGraphicsWindow == nullptr) return;
  WantsNormalsThroughMousePointDisplay = true;
  XGraphicsWindow->Select();
  const Str255 savedTitle = XGraphicsWindow->GetTitle();
  XGraphicsWindow->SetTitle(kNormalsTitle);
  XGraphicsWindow->XSetCursor(rMBCrossCursor);

  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  ShowParabolaConcurrentNormals(MyCyan);
  DrawParabolaQuickly();

  // The update buffer keeps the picture from before until the wait is over:
  // a key that ends it brings that picture back.
  const PointWaitEnd end = WaitForAPoint(kPointWaitTicks);
  // This has to come before the screen is copied to the update buffer, which would overwrite the
  // earlier picture that is brought back here.
  if (end == PointWaitEnd::Stopped) {
    XGraphicsWindow->SetTitle(savedTitle);
    XGraphicsWindow->XInitCursor();
    CopyUpdateBitsToScreen();
    WantsNormalsThroughMousePointDisplay = false;
    return;
  }
  CopyScreenToUpdateBits();
  const bool clicked = end == PointWaitEnd::Clicked;
  Point mouse = ReadMouse();
  TakeHeldPointPress();

  if (!clicked) {
    XGraphicsWindow->SetTitle(savedTitle);
    XGraphicsWindow->XInitCursor();
    TellUser(kNormalsAdvice);
  } else {
    XGraphicsWindow->SetTitle(savedTitle);
    DrawNormalsPicture(Point2Point2D(mouse));
    while (MBWaitMouseUp()) {
      const Point now = ReadMouse();
      // An unmoved pointer costs no redraw; the loop yields for a moment and looks again.
      if (now.H == mouse.H && now.V == mouse.V) {
        BeAGoodCitizen(1);
        continue;
      }
      mouse = now;
      ShowNormalsThroughPointOffscreen(Point2Point2D(mouse));
    }
    // After the release the parabola alone is built in the update buffer and copied over, so the
    // window and the buffer end up with the same picture.
    SetGWorldUpdateWorld();
    ClearGraphicsScreen();
    JustDrawMyPlaneCurve();
    SetGWorldOnScreenWorld();
    CopyUpdateBitsToScreen();
  }
  WantsNormalsThroughMousePointDisplay = false;
}
