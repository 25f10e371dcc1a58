// Generalized cycloids and rolling osculating circles (see
// GeneralizedCycloids.h).
#include "planecurves/GeneralizedCycloids.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Plane2D.h"
#include "planecurves/Conics.h"
#include "planecurves/CurveEvolution.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Axes.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// A circle is moved along the sampled curve, one sample per frame, and its centre or the end of a
// spoke traces a second curve. PrepareGeneralizedCycloid fills the samples, fields, radius and
// spoke vectors; CreateGeneralizedCycloid then builds each frame on the first offscreen image,
// adds the moving circle on the update image and copies that to the screen. RollRadius is shared
// state: fixed during a cycloid run, but rewritten by Center for each sample in the osculating
// modes. Theta and DrawVector carry the spoke from one pass to the next, so closed curves can be
// run round repeatedly until stopped.
CycloidFrameObserver gFrameObserver = nullptr;

constexpr double kTwoPiStored = 6.2831853071796;
constexpr double kPiStored = 3.1415926535898;

Point2D P(std::int16_t i) { return (*MyPlaneCurve)[i]; }
double Kappa(std::int16_t i) { return (*CurvatureField)[i]; }

bool WithNormals() { return WantsOsculatingCirclesAndNormals; }
bool CirclesOnly() { return WantsOsculatingCircles; }
bool OnTheSpiral() { return ThePlaneCurve == LogarithmicSpiral; }

void StandardColours() { SetAppropriateForeAndBackColors(XGPort); }

void SampleTheCurve() {
  const std::int16_t n = HeldTResolution();
  CreateCurveParameterArray(n, TMin, TMax);
  CreatePlaneCurveArray(n, MyPlaneCurve);
}

// The state the command borrows, given back on every way out.
struct ArclengthFlagKeeper {
  bool saved = WantsParametrizationByArclength;
  ~ArclengthFlagKeeper() { WantsParametrizationByArclength = saved; }
};

}  // namespace

void SetCycloidFrameObserverForTesting(CycloidFrameObserver observer) { gFrameObserver = observer; }

namespace cycloids {

bool OsculatingMode() { return WantsOsculatingCircles || WantsOsculatingCirclesAndNormals; }

Point2D Center(std::int16_t i) {
  const Point2D N = (*PlanarNormalField)[i];
  if (OsculatingMode()) {
    double kappa = Kappa(i);
    const double s = kappa == 0 ? 1 : Sgn(kappa);
    // Nearly straight or non-finite curvature is replaced by this bound with its sign kept, which
    // limits the radius to 16384 / Graphic_Scale. At a scale of 40 the bound is about 0.00244 and
    // the largest radius 409.6.
    const double cap = Graphic_Scale * 6.103515625e-05;
    if (std::fabs(kappa) < cap || !std::isfinite(kappa)) kappa = cap * s;
    RollRadius = 1 / std::fabs(kappa);
    return Point2DPlusPoint2D(P(i), ScalarTimesPoint2D(s * RollRadius, N));
  }
  return Point2DPlusPoint2D(P(i), ScalarTimesPoint2D(Sgn(HH) * RollRadius, N));
}

Point2D GeneralizedCycloid(std::int16_t i) { return Point2DPlusPoint2D(Center(i), DrawVector[i]); }

// The spoke turns by the curve's own turning, kappa ds, combined with the rolling angle ds /
// RollRadius, whose sign depends on the side. On a circle of radius 4 with RollRadius 1, one
// circuit has ds = 8 pi in total: HH > 0 gives (0.25 - 1) 8 pi, three turns backwards, and HH < 0
// gives (0.25 + 1) 8 pi, five turns forwards.
double DeltaTheta(double kappa, double ds) {
  // A circle of radius 0 has no spoke to turn.
  if (RollRadius == 0) return 0;
  if (HH < 0) return (kappa + 1 / RollRadius) * ds;
  return (kappa - 1 / RollRadius) * ds;
}

namespace {
Point2D Spoke() { return Point2D{-DrawRadius * std::cos(Theta), -DrawRadius * std::sin(Theta)}; }
}  // namespace

void CreateDrawVectorArray() {
  const std::int16_t n = HeldTResolution();
  // Entry 1 is set here on the first pass alone. For later passes CreateGeneralizedCycloid stores
  // it beforehand, so Theta keeps accumulating instead of restarting.
  if (FirstRound) {
    if (OsculatingMode()) {
      DrawVector[1] = Point2D{0, 0};
    } else {
      // With the first normal along negative x, as at the rightmost point of a circle run
      // counterclockwise, either choice points the spoke from the centre to the contact point.
      Theta = HH < 0 ? 0 : kPiStored;
      DrawVector[1] = Spoke();
    }
  }
  for (std::int16_t i = 2; i <= n; ++i) {
    if (OsculatingMode()) {
      DrawVector[i] = Point2D{0, 0};
    } else {
      // The mean of the two end curvatures stands for the whole chord, which follows the turning
      // better than either end value.
      const double kappa = (Kappa(i) + Kappa(i - 1)) / 2;
      const double ds = Norm2D(Point2DDifference(P(i), P(i - 1)));
      Theta = Theta + DeltaTheta(kappa, ds);
      DrawVector[i] = Spoke();
    }
  }
}

void FindArcLength() {
  const std::int16_t n = HeldTResolution();
  ArcLength = 0;
  for (std::int16_t i = 1; i <= n - 1; ++i) ArcLength += Norm2D(Point2DDifference(P(i + 1), P(i)));
}

bool RoundRollRadius() {
  const double c = kTwoPiStored * RollRadius;
  double q;
  if (ThePlaneCurve == Circle || (ThePlaneCurve == Ellipse && AA == BB)) {
    q = AA / std::fabs(HH);
  } else {
    q = ArcLength / c;
  }
  // A zero RollRadius or HH makes the ratio infinite or undefined, and no closing radius exists.
  if (!std::isfinite(q)) return false;
  // q counts how many circumferences fit into the curve. From 1.5 up it becomes a whole number:
  // length 20 pi and RollRadius 3 give 3.33, rounded to 3, so the radius becomes 10/3 and the
  // cycloid closes after one circuit. Between 1 and 1.5 it becomes (n + 1) / n: 1.3 gives n = 3
  // and 4/3, closing after three circuits.
  if (q >= 1.5) {
    q = MyRound(q);
  } else if (q > 1) {
    const double n = MyRound(1 / (q - 1));
    q = (n + 1) / n;
  } else if (q == 1) {
    if (HH > 0) return false;
  } else {
    const double n = MyRound(1 / (1 - q));
    q = (n + 1) / n;
  }
  RollRadius = ArcLength / q / kTwoPiStored;
  return true;
}

void DrawGeneralizedCycloidNextPart(std::int16_t n) {
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  XGPort->XSetForeColor(MyRed);
  Point2D previous = GeneralizedCycloid(2);
  MoveToPoint2D(previous);
  for (std::int16_t j = 3; j <= n; ++j) {
    const Point2D G = GeneralizedCycloid(j);
    // The pen is lifted over steps longer than 50 screen units. In the osculating modes it is also
    // lifted near inflections, where the centre runs off towards infinity and returns on the other
    // side.
    const bool jump = (std::fabs(G.X - previous.X) + std::fabs(G.Y - previous.Y)) * Graphic_Scale > 50 ||
                      (OsculatingMode() && std::fabs(Kappa(j)) < 0.02);
    if (jump) {
      MoveToPoint2D(G);
    } else {
      LineToPoint2D(G);
    }
    previous = G;
  }
  XGPort->XSetForeAndBackColor(fore, back);
}

void DrawPieceOfLargeCircle(std::int16_t i) {
  double kappa = Kappa(i);
  const double e = kappa == 0 ? 1 : Sgn(kappa);
  const double cap = Graphic_Scale * 4.76837158203125e-07;
  if (std::fabs(kappa) < cap || !std::isfinite(kappa)) kappa = cap * e;
  const double R = 1 / std::fabs(kappa);
  const Point2D T = (*PlanarTangentField)[i], N = (*PlanarNormalField)[i];
  for (int k = 0; k <= 40; ++k) {
    // The 41 points cover arc lengths from -2000 to 2000 screen units around P(i), in steps of
    // 100, whatever the radius.
    const double alpha = -2000 / (Graphic_Scale * R) + k * 100 / (Graphic_Scale * R);
    const double s = std::sin(alpha);
    // The offset along N is R (1 - cos(alpha)), written as R sin^2(alpha) / (1 + cos(alpha))
    // because subtracting two nearly equal numbers would lose the digits when alpha is tiny and R
    // huge.
    const Point2D Q = Point2DPlusPoint2D(
        P(i), Point2DPlusPoint2D(ScalarTimesPoint2D(R * s, T), ScalarTimesPoint2D(e * R * s * s / (1 + std::cos(alpha)), N)));
    if (k == 0) {
      MoveToPoint2D(Q);
    } else {
      LineToPoint2D(Q);
    }
  }
}

void DrawGeneratingCircleAndLine(std::int16_t i) {
  // In the osculating modes this call also sets RollRadius for sample i, so it has to come before
  // the size test and the rectangle below.
  const Point2D C = Center(i);
  const Point2D G = GeneralizedCycloid(i);
  StandardColours();
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  XGPort->XSetForeColor(BlueYellow());
  if (Graphic_Scale * RollRadius > 6000) {
    DrawPieceOfLargeCircle(i);
  } else {
    Rect r;
    r.Top = D(C.Y + RollRadius);
    r.Left = R(C.X - RollRadius);
    r.Bottom = D(C.Y - RollRadius);
    r.Right = R(C.X + RollRadius);
    XGPort->XFrameOval(r);
  }
  if (!(CirclesOnly() && OnTheSpiral())) MoveToPoint2D(C);
  if (OsculatingMode()) {
    if (WithNormals()) XGPort->XSetPenSize(2, 2);
    if (!OnTheSpiral()) LineToPoint2D(P(i));
    XGPort->XSetPenSize(1, 1);
  } else {
    LineToPoint2D(G);
    if (ThePlaneCurve == Circle) {
      XGPort->XSetForeColor(MyRed);
      // d is the vector from the contact point P(i) to G turned by a right angle. The circle
      // momentarily turns about its contact point, so d gives the cycloid's tangent and the line
      // from G to P(i) its normal.
      const Point2D d{P(i).Y - G.Y, G.X - P(i).X};
      LineToPoint2D(Point2DPlusPoint2D(G, d));
      LineToPoint2D(Point2DDifference(G, d));
      MoveToPoint2D(G);
      LineToPoint2D(P(i));
      XGPort->XSetForeColor(BlueYellow());
    }
  }
  XGPort->XSetForeAndBackColor(fore, back);
}

bool PrepareGeneralizedCycloid() {
  SampleTheCurve();
  FirstRound = true;
  FindArcLength();
  GetPlaneCurveNormalField();
  CreateCurvatureField();
  if (!OsculatingMode()) {
    RollRadius = std::fabs(HH);
    if (GG != 0 && !RoundRollRadius()) return false;
    // The spoke length is taken after rounding so that it keeps its proportion to the final
    // radius, and before CreateDrawVectorArray, which reads it.
    DrawRadius = II * RollRadius;
  }
  CreateDrawVectorArray();
  return true;
}

bool PrepareTheFirstRollingCircle() {
  const ArclengthFlagKeeper keeper;
  WantsParametrizationByArclength = false;
  if (!PrepareGeneralizedCycloid()) return false;
  // Called for its effect on RollRadius; the returned centre is not needed.
  Center(1);
  return true;
}

}  // namespace cycloids

void CreateGeneralizedCycloid() {
  using namespace cycloids;
  AnObjectExists = true;
  if (OptionButNotCommandIsPressed()) {
    ClearGraphicsScreen();
    return;
  }
  // The keeper must be made before the flag is cleared, since it reads the old value on
  // construction. It lives until the function returns, so cleanUp still resamples with the flag
  // off.
  const ArclengthFlagKeeper keeper;
  WantsParametrizationByArclength = false;
  if (!PrepareGeneralizedCycloid()) return;
  const std::int16_t n = HeldTResolution();
  SetGWorldOnScreenWorld();
  SetGWorldFirstOffscreenWorld();
  StandardColours();
  if (!WantsGeneralizedCycloids) ClearGraphicsScreen();
  if (WithNormals()) {
    SetGWorldOnScreenWorld();
    ClearGraphicsScreen();
    JustDrawMyPlaneCurve();
    XGPort->XSetPenSize(static_cast<std::int16_t>((DotSize + 1) / 2), static_cast<std::int16_t>((DotSize + 1) / 2));
    StopPlaneCurveAnimation = PlotLightRays();
    // The screen (curve and rays) goes under the focal set, so that the
    // evolute is traced over both.
    CopyScreenToFirstOffscreenWorld();
    SetGWorldFirstOffscreenWorld();
    PlotFocalSet();
  }
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XHideCursor();
  const auto cleanUp = [] {
    SetGWorldOnScreenWorld();
    CopyScreenToUpdateBits();
    SampleTheCurve();
    SetGWorldOnScreenWorld();
    if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  };
  const std::uint64_t delay = static_cast<std::uint64_t>(std::max<std::int32_t>(DrawingMicrosecondDelay, 0)) *
                              (WantsSlowMotionRendering ? 10 : 1);
  for (;;) {
    for (std::int16_t i = 1; i <= n; ++i) {
      const std::uint64_t T0 = MBMicroseconds();
      SetGWorldFirstOffscreenWorld();
      StandardColours();
      // With normals, or on the spiral, the background accumulates from frame to frame; otherwise
      // it is cleared and the trace redrawn from its start.
      if (!WithNormals() && !OnTheSpiral()) ClearGraphicsScreen();
      if (VisibleAxes) DrawPlanarAxes();
      if (!WithNormals() || i == 1) JustDrawMyPlaneCurve();
      if (!CirclesOnly()) DrawGeneralizedCycloidNextPart(i);
      if (CirclesOnly() && OnTheSpiral() && i % 5 == 1) {
        DrawGeneratingCircleAndLine(i);
        PrintRelevantText();
      }
      SetGWorldUpdateWorld();
      StandardColours();
      CopyFirstOffscreenWorldToUpdateBits();
      DrawGeneratingCircleAndLine(i);
      CopyUpdateBitsToScreen();
      if (gFrameObserver != nullptr) gFrameObserver(i);
      // During a morph the run ends after the first sample beyond 5 * FF has been shown: FF = 4
      // stops after sample 21.
      if (AnimationInProgress && i > 5 * FF) {
        SetGWorldOnScreenWorld();
        return;
      }
      // The deadline counts from the start of the frame, so drawing time is part of the delay and
      // not added to it.
      MicroPauseUntil(T0 + delay);
      SetGWorldOnScreenWorld();
      FlushGraphicsWindowBuffer();
      IfSpaceBarIsPressedThenFreezeAction();
      if (UserWantsAbort() || DecorationStopsAtFirstFrame) {
        StopPlaneCurveAnimation = true;
        // A stop key (Escape, Control-period and the others) stops at once.
        if (StopKeyPending()) {
          SetGWorldOnScreenWorld();
          if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
          return;
        }
        if (WantsGeneralizedCycloids) {
          SetGWorldFirstOffscreenWorld();
          JustDrawMyPlaneCurve();
          DrawGeneralizedCycloidNextPart(i);
          DrawGeneratingCircleAndLine(i);
          SetGWorldOnScreenWorld();
          CopyScreenToUpdateBits();
          CopyUpdateBitsToFirstOffscreen();
          CopyUpdateBitsToScreen();
          FlushGraphicsWindowBuffer();
          MicroPause(90000);
        }
        cleanUp();
        return;
      }
    }
    // The step from the last sample back to the first completes the spoke's turn for this pass.
    // Its result becomes entry 1 of the next pass, and clearing FirstRound before the refill keeps
    // that entry from being reset.
    const double kappa = (Kappa(n) + Kappa(1)) / 2;
    Theta = Theta + DeltaTheta(kappa, Norm2D(Point2DDifference(P(1), P(n))));
    DrawVector[1] = Point2D{-DrawRadius * std::cos(Theta), -DrawRadius * std::sin(Theta)};
    FirstRound = false;
    CreateDrawVectorArray();
    if (!PlaneCurveIsClosed()) break;
  }
  cleanUp();
}
