// Decorations of the conics and markers (see ConicDecorations.h).
#include "planecurves/ConicDecorations.h"

#include <algorithm>
#include <cstdint>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Plane2D.h"
#include "planecurves/Conics.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "shell/LongCommands.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

// The line x = -AA is the directrix that belongs to the focus (AA, 0) of the parabola formula.
// With AA = 1 the point for t = 2 is (1, 2), which lies 2 from the focus (1, 0) and 2 from the
// line x = -1.
void DrawDirectrices() {
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  XGPort->XSetForeColor(BlueYellow());
  MoveToXY(-AA, -100);
  LineToXY(-AA, 100);
  XGPort->XSetForeAndBackColor(fore, back);
}

// The radius is twice the larger semi-axis, so AA = 3, BB = 5 gives 10. It reads SecondFocus, so
// DrawFoci must have run for the current curve first. The Kepler orbit also arrives here and
// returns without a circle.
void DrawCircleOfRadiusMajorAxisAroundSecondFocus() {
  double radius = 0;
  if (ThePlaneCurve == Ellipse) {
    radius = (AA > BB) ? 2 * AA : 2 * BB;
  } else if (ThePlaneCurve == Hyperbola) {
    radius = 2 * AA;
  } else {
    return;
  }
  DrawCircleInColor(BlueYellow(), SecondFocus, radius);
}

// Moves to (XX, YY), draws the marker there and moves back.
template <typename Marker>
void MarkerAt(double XX, double YY, Marker&& marker) {
  Point2D pen{};
  GetPoint2DOfPen(pen);
  MoveToXY(XX, YY);
  marker();
  MoveToXY(pen.X, pen.Y);
}

}  // namespace

void DrawFoci() {
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  FindFoci(FirstFocus, SecondFocus);
  XGPort->XSetForeColor(MyRed);
  PlotCrossAtXY(FirstFocus.X, FirstFocus.Y);
  // FindFoci leaves SecondFocus untouched for these two curves, so it may still hold the focus of
  // an earlier conic and must not be marked.
  if (ThePlaneCurve != Parabola && ThePlaneCurve != KeplerOrbit) PlotCrossAtXY(SecondFocus.X, SecondFocus.Y);
  XGPort->XSetForeAndBackColor(fore, back);
}

void DrawDecorations() {
  // The clock starts before the decorations are drawn, so drawing time counts towards the delay.
  const std::uint64_t start = MBMicroseconds();
  // A negative delay is raised to 0 before the cast, since as an unsigned number it would become
  // an almost endless wait.
  const std::uint64_t pause = static_cast<std::uint64_t>(std::max<std::int32_t>(DrawingMicrosecondDelay, 0));
  const auto size = static_cast<std::int16_t>(std::clamp<std::int32_t>(DotSize, 0, 32767));
  XGPort->XSetPenSize(size, size);
  if (ThePlaneCurve == Ellipse || ThePlaneCurve == Parabola || ThePlaneCurve == Hyperbola ||
      ThePlaneCurve == KeplerOrbit) {
    DrawFoci();
    if (ThePlaneCurve == Parabola) {
      DrawDirectrices();
    } else {
      DrawCircleOfRadiusMajorAxisAroundSecondFocus();
    }
  }
  // The drawing delay; Space freezes it. Delete (no drawing delay), Escape,
  // the other abort keys and a click end it at once, as they end the other
  // pauses of a drawing, so that no delay, however long, holds the program.
  std::uint64_t now = 0;
  do {
    now = MBMicroseconds();
    IfSpaceBarIsPressedThenFreezeAction();
    if (UserWantsAbort() || PolledKeyIs(kDeleteKey)) break;
  } while (now - start <= pause);
}

void PlotCircleAtXY(double XX, double YY) {
  MarkerAt(XX, YY, [] { DrawPixelCircle(4); });
}

void PlotCrossAtXY(double XX, double YY) {
  MarkerAt(XX, YY, [] { DrawCross(4); });
}

void PlotDiamondAtXY(double XX, double YY) {
  MarkerAt(XX, YY, [] { DrawDiamond(4); });
}

// Normalizing every blend puts the chord ends at distance R from M; unnormalized, the blend 0.4 to
// 0.6 of a right angle would have length only 0.72. The arc spans the smaller angle between the
// rays, never the reflex one.
void MarkAngle(double RE, const Point2D& A, const Point2D& M, const Point2D& B, std::int16_t N) {
  Point2D V = Point2DDifference(A, M);
  Point2D W = Point2DDifference(B, M);
  NormalizePoint2D(V);
  NormalizePoint2D(W);
  auto AngleArc = [&](double R) {
    MoveToPoint2D(Point2DPlusPoint2D(M, ScalarTimesPoint2D(R, V)));
    for (int k = 1; k <= 5; ++k) {
      Point2D P = ConvexCombination2D(k / 5.0, W, V);
      NormalizePoint2D(P);
      LineToPoint2D(Point2DPlusPoint2D(M, ScalarTimesPoint2D(R, P)));
    }
  };
  AngleArc(RE);
  if (N >= 2) AngleArc(0.9 * RE);
  if (N >= 3) AngleArc(0.81 * RE);
}
