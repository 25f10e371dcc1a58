// Extras of the traced implicit plane curves.
#include "surfaces/ImplicitCurveDecorations.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Plane2D.h"
#include "planecurves/PlaneCurveConstructions.h"
#include "planecurves/PlaneCurvePoints.h"
#include "render/Axes.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

// Adds extras to implicit plane curves: a drawing made pixel by pixel from sign changes, an
// animated construction of the Cassinian oval, and osculating circles that run along the traced
// vertices. Both animations keep a background picture in the first offscreen world and copy it
// back before a new frame, so helper lines vanish while what was saved there stays. The oval's
// range, height and angle come from the same globals AA and BB.
double SignedSquare(double x) { return x * x * Sgn(x); }

Point2D Plus(const Point2D& a, double s, const Point2D& b) { return Point2D{a.X + s * b.X, a.Y + s * b.Y}; }

void SetPenSquare(std::int32_t size) {
  const auto s = static_cast<std::int16_t>(size);
  XGPort->XSetPenSize(s, s);
}

void Line(const Point2D& a, const Point2D& b) {
  MoveToXY(a.X, a.Y);
  LineToXY(b.X, b.Y);
}

// The full circle of radius R about P + R NN, and its radius in red.
void TangentCircle(const Point2D& PP, const Point2D& NN, const Point2D& TT, double R) {
  const Point2D C = Plus(PP, R, NN);
  // 2 pi / 120, so the 120 chords close the circle. A negative R puts the centre on the other side
  // of the tangent.
  constexpr double s = 0.05235987755983;
  MoveToXY(C.X + R * NN.X, C.Y + R * NN.Y);
  for (int j = 1; j <= 120; ++j) {
    const double c = R * std::cos(j * s), sn = R * std::sin(j * s);
    LineToXY(C.X + c * NN.X + sn * TT.X, C.Y + c * NN.Y + sn * TT.Y);
  }
  XGPort->XSetForeColor(MyRed);
  Line(C, PP);
}

// The nearly straight case: an arc from t = 20 down to -20 above the tangent.
void TangentCirclePiece(const Point2D& PP, const Point2D& NN, const Point2D& TT, double KAP) {
  // The points lie 1/3 apart. With |KAP| at most 0.02, as the caller arranges, |KAP t| stays
  // within 0.4 and the root in CircleGraph is real.
  double t = 20.0;
  for (int j = 0; j <= 120; ++j) {
    const double g = CircleGraph(KAP, t);
    const Point2D q{PP.X + t * TT.X + g * NN.X, PP.Y + t * TT.Y + g * NN.Y};
    if (j == 0)
      MoveToXY(q.X, q.Y);
    else
      LineToXY(q.X, q.Y);
    t -= 1.0 / 3.0;
  }
}

}  // namespace

// ---- Pieces -------------------------------------------------------------------------

double YCassini(double x) {
  // Solves (x^2 + y^2 + AA^2)^2 - 4 AA^2 x^2 = BB^4 for y^2; AA = BB = x = 1 gives sqrt(5) - 2 =
  // 0.236. Beyond the ends of the oval the height is 0.
  const double radicand = std::sqrt(4.0 * AA * AA * x * x + BB * BB * BB * BB) - x * x - AA * AA;
  return radicand > 0.0 ? std::sqrt(radicand) : 0.0;
}

double ComputeAngle(double R, double R_) {
  // A line from a focus cuts the circle of radius AA about (0, BB) at distances R and R_, whose
  // product is BB^2. Half the chord is d and the centre lies h from the line, so AA = BB = 1, R =
  // 2 and R_ = 0.5 give the angle 45 - 27.9 = 17.1 degrees.
  const double d = (R - R_) / 2.0;
  const double h = std::sqrt(std::max(AA * AA - d * d, 0.0));
  return std::atan(BB / AA) - std::atan(2.0 * h / std::fabs(R + R_));
}

// Height of a circle of curvature KAP over its tangent, written without division by KAP so that a
// straight line gives 0. It needs |KAP X| <= 1; KAP = 0.02 and X = 20 give 8 / 1.917 = 4.17.
double CircleGraph(double KAP, double X) { return KAP * X * X / (1.0 + std::sqrt(1.0 - KAP * KAP * X * X)); }

double ImplicitCurveCurvature(const Point2D& PP, const Point2D& NN, const Point2D& TT) {
  (void)NN;
  constexpr double eps = 3.814697265625e-6;
  Point2D np = GradImplicitPlaneCurveFunction(PP.X + eps * TT.X, PP.Y + eps * TT.Y);
  Point2D nm = GradImplicitPlaneCurveFunction(PP.X - eps * TT.X, PP.Y - eps * TT.Y);
  NormalizePoint2D(np);
  NormalizePoint2D(nm);
  // The turning of the unit gradient along TT, with 131072 = 1 / (2 eps); a positive value puts
  // the centre on the side away from the gradient.
  return ((np.X - nm.X) * TT.X + (np.Y - nm.Y) * TT.Y) * 131072.0;
}

void CassiniRange(double& xmin, double& xmax) {
  const double a2 = AA * AA, b2 = BB * BB;
  xmax = std::sqrt(a2 + b2);
  // With a2 > b2 the curve is two ovals and the range is that of the right one: AA = 5 and BB = 3
  // give 4 to 5.83.
  xmin = a2 > b2 ? std::sqrt(a2 - b2) : -xmax;
}

bool CassiniDecorationWanted() {
  return ThePlaneCurve == CassinianOval && !AnimationInProgress && !Rotate_Translate_Dolly_Mode &&
         2.0 * AA * AA > BB * BB && std::fabs(BB) > 0.4 * std::fabs(AA);
}

// ---- Pixel by pixel -----------------------------------------------------------------

void DrawImplicitCurve2DPixelByPixel() {
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  SpinningWanted = false;
  const Rect pane = GraphicsScreen;
  const Point2D corner = Point2Point2D(Point{pane.Bottom, pane.Left});
  XMin = corner.X;
  YMin = corner.Y;
  XMax = RInv(pane.Right);
  YMax = DInv(pane.Top);
  const double c = FF;
  const double step = MinStep;
  double x = XMin;
  std::int32_t H = pane.Left;
  do {
    double y = YMin;
    std::int32_t V = pane.Bottom;
    while (y < YMax) {
      const double f = ImplicitPlaneCurveFunction(x, y);
      // The two further evaluations are spared where |f| is 4 or more. A pixel is set when f - c
      // changes sign towards its left or upper neighbour.
      if (std::fabs(f) < 4.0) {
        const std::int16_t s = Sgn(f - c);
        if (s != Sgn(ImplicitPlaneCurveFunction(x - step, y) - c) ||
            s != Sgn(ImplicitPlaneCurveFunction(x, y + step) - c))
          XGPort->XSetCPixel(static_cast<std::int16_t>(H), static_cast<std::int16_t>(V), MyBlack);
      }
      y += step;
      --V;
    }
    x += step;
    ++H;
  } while (!(x > XMax));
  if (VisibleAxes) DrawAxes();
  CopyScreenToUpdateBits();
}

// ---- The Cassinian oval -------------------------------------------------------------

void DoImplicitCurveDecoration() {
  if (!CassiniDecorationWanted() || XGPort == nullptr) return;
  const double a = AA;
  const Point2D F1{a, 0.0}, F2{-a, 0.0};
  RGBColor fore{}, back{};
  XGPort->XGetForeAndBackColor(fore, back);
  XGPort->XSetPenMode(8);
  double xmin = 0.0, xmax = 0.0;
  CassiniRange(xmin, xmax);
  DrawCircleInColor(MyGreen, Point2D{0.0, BB}, a);
  SetPenSquare(DotSize + 1);
  MoveToXY(F1.X, F1.Y);
  DrawCross(4);
  MoveToXY(F2.X, F2.Y);
  DrawCross(4);
  CopyScreenToFirstOffscreenWorld();
  Point2D previous{xmin, 0.0};
  for (int J = 1; J <= 64; ++J) {
    CopyFirstOffscreenWorldToScreen();
    SetPenSquare(DotSize + 1);
    // phi runs from -31 pi / 64 to pi / 2. The signed square packs the points closer at the middle
    // and near both ends: J = 32 gives the midpoint of the range, J = 48 three quarters of it and
    // J = 64 xmax.
    const double phi = (J - 32) * 1.5707963267949 * 0.03125;
    const double w = SignedSquare(std::sin(phi));
    const double x = (w + 1.0) * (xmax - xmin) * 0.5 + xmin;
    const Point2D P{x, YCassini(x)};
    XGPort->XSetForeColor(MyMagenta);
    Line(previous, P);
    // Saved after the new piece of curve but before the circles, so the trace grows while the
    // helpers go with the next frame.
    CopyScreenToFirstOffscreenWorld();
    DrawPixelCircle(5);
    previous = P;
    const double r1 = std::hypot(P.X - F1.X, P.Y - F1.Y), r2 = std::hypot(P.X - F2.X, P.Y - F2.Y);
    const double alpha = ComputeAngle(r1, r2);
    SetPenSquare(DotSize);
    DrawCircleInColor(MyRed, F1, r1);
    DrawCircleInColor(MyBlue, F2, r2);
    const double m = std::max(r1, r2);
    const double X = m * std::cos(alpha), Y = m * std::sin(alpha);
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    // P is nearer to F1 here, so m is r2 and the secant starts from F2; the other branch is the
    // mirror image with red and blue exchanged.
    if (x > 0.0) {
      XGPort->XSetForeColor(MyBlue);
      Line(F2, Point2D{X - a, Y});
      DrawPixelCircle(3);
      XGPort->XSetForeColor(MyRed);
      MoveToXY(r1 * ca - a, r1 * sa);
      DrawPixelCircle(3);
      Line(F1, Point2D{a - r1 * ca, r1 * sa});
      DrawPixelCircle(3);
      XGPort->XSetForeColor(MyGreen);
      LineToXY(a - X, Y);
      XGPort->XSetForeColor(MyBlue);
      DrawPixelCircle(3);
    } else {
      XGPort->XSetForeColor(MyRed);
      Line(F1, Point2D{a - X, Y});
      DrawPixelCircle(3);
      XGPort->XSetForeColor(MyBlue);
      MoveToXY(a - r2 * ca, r2 * sa);
      DrawPixelCircle(3);
      Line(F2, Point2D{r2 * ca - a, r2 * sa});
      DrawPixelCircle(3);
      XGPort->XSetForeColor(MyGreen);
      LineToXY(X - a, Y);
      XGPort->XSetForeColor(MyRed);
      DrawPixelCircle(3);
    }
    FlushGraphicsWindowBuffer();
    MicroPause(100000);
    if (UserWantsMouseAbort()) {
      XGPort->XSetForeAndBackColor(fore, back);
      if (VisibleAxes) DrawAxes();
      if (DeleteIsPressed()) CopyFirstOffscreenWorldToScreen();
      return;
    }
    MicroPause(100000);
    XGPort->XSetForeAndBackColor(fore, back);
    CopyFirstOffscreenWorldToScreen();
  }
}

// ---- Osculating circles -------------------------------------------------------------

void OsculatingCircle_ImplicitAt(std::int32_t k, const Point2D& yourP) {
  if (XGPort == nullptr) return;
  Point2D P = yourP;
  if (k != 0) {
    if (TheCurve2D == nullptr || k < 1 || k > MaxNumVertices) return;
    P = Point2D{TheCurve2D[k - 1].Place[0], TheCurve2D[k - 1].Place[1]};
  }
  const Point2D g = GradImplicitPlaneCurveFunction(P.X, P.Y);
  Point2D N{-g.X, -g.Y};
  const double L = Norm2D(N);
  // A vanishing or NaN gradient gives no normal, and the colours are still unchanged.
  if (!(L > 0.0)) return;
  XGPort->XSetForeColor(MyBlue);
  N = Point2D{N.X / L, N.Y / L};
  const Point2D T{N.Y, -N.X};
  const double kappa = ImplicitCurveCurvature(P, N, T);
  if (std::fabs(kappa) > 0.02)
    TangentCircle(P, N, T, 1.0 / kappa);
  else
    TangentCirclePiece(P, N, T, kappa);
  SetAppropriateForeAndBackColors(XGPort);
}

void ShowOsculatingCirclesOfImplicitCurves() {
  const std::uint64_t pause =
      static_cast<std::uint64_t>(std::max(DrawingMicrosecondDelay, 0)) * (WantsSlowMotionRendering ? 5 : 1);
  CopyScreenToFirstOffscreenWorld();
  for (std::int32_t i = 1; i <= NumVert2D - 1; ++i) {
    // Taken before the drawing, so the time spent drawing counts towards the delay.
    const std::uint64_t t0 = MBMicroseconds();
    CopyFirstOffscreenWorldToScreen();
    OsculatingCircle_ImplicitAt(i, Zero2D);
    FlushGraphicsWindowBuffer();
    // The drawing delay; Delete, Escape, the other abort keys or a click end it.
    const WaitEnd ended;
    while (true) {
      IfSpaceBarIsPressedThenFreezeAction();
      if (MBMicroseconds() - t0 > pause || ended.Wanted()) break;
      MicroPauseNoDel(1000);
    }
    // Ending the wait early leads to the next vertex unless this separate test also finds an
    // abort.
    if (UserWantsAbort()) break;
  }
}
