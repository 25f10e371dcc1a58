// Fields along the current plane curve (see PlaneCurveFields.h).
#include "planecurves/PlaneCurveFields.h"

#include <algorithm>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Plane2D.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"
#include "planecurves/Conics.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "render/Axes.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "toolbox/GraphPort.h"

// Samples unit tangents, normals, segment lengths and curvature along the current curve into
// shared arrays indexed from 1, and animates the tangent and normal along it. The display refills
// the direction arrays first, keeps the curve and axes as a background, then composes one frame
// per sample in the update buffer and copies it to the screen. For the two curves drawn from their
// curvature, the first function returns at once and leaves the arrays as they were.
void GetPlaneCurveTangentFieldNormalFieldAndSegmentLengths() {
  if (ThePlaneCurve == Clothoid || ThePlaneCurve == UserCurvaturePlaneCurve) return;
  constexpr double Epsilon = 1.0 / 16384.0;
  const CurveParametricArray& t = *CPAPtr;
  PlanarVectorFieldAlongCurve& tangents = *PlanarTangentField;
  PlanarVectorFieldAlongCurve& normals = *PlanarNormalField;
  ScalarFieldAlongCurve& lengths = *SegmentLengths;
  const int n = std::clamp<int>(TResolution, 1, MaxCurveRes);
  for (int i = 1; i <= n; ++i) {
    // The sample after the last is the second: a closed curve repeats its
    // first point as its last.
    const int j = (i < n) ? i + 1 : std::min(2, n);
    lengths[i] = Norm2D(Point2DDifference(XYCoord(t[j]), XYCoord(t[i])));
    Point2D D = Point2DDifference(XYCoord(t[i] + Epsilon), XYCoord(t[i] - Epsilon));
    double length = Norm2D(D);
    // The two ends can coincide where the curve doubles back: for (t*t, 0) at t = 0 the difference
    // is zero, while the shifted pair gives -2*Epsilon*Epsilon in x, the incoming direction.
    if (length == 0) {
      // A stationary point of the parametrisation: one-sided direction.
      D = Point2DDifference(XYCoord(t[i] + Epsilon / 2), XYCoord(t[i] - 3 * Epsilon / 2));
      length = Norm2D(D);
    }
    if (length != 0) {
      tangents[i] = ScalarTimesPoint2D(1 / length, D);
    } else if (i > 1) {
      // With no direction found even then, the preceding one is repeated, which avoids dividing by
      // zero.
      tangents[i] = tangents[i - 1];
    }
    // A quarter turn counterclockwise: tangent (1, 0) gives normal (0, 1).
    normals[i] = Point2D{-tangents[i].Y, tangents[i].X};
  }
}

void GetPlaneCurveCurvatureField() {
  ScalarFieldAlongCurve& curvature = *CurvatureField;
  const int n = std::clamp<int>(TResolution, 1, MaxCurveRes);
  // Both ends are included: 0 to 6 with n = 4 gives 0, 2, 4, 6. A single sample would divide by
  // zero, so its step is 0.
  const double step = (n > 1) ? (TMax - TMin) / (n - 1) : 0;
  for (int i = 1; i <= n; ++i) curvature[i] = ThePlanarCurvature(TMin + (i - 1) * step);
}

namespace {

// The tangent (red) and the normal (highlight colour) at sample k, each HH
// long, with a 2 x 2 pen; the port's colours are given back.
void ShowTangentAndNormalAt(int k) {
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  XGPort->XSetPenSize(2, 2);
  const Point2D P = (*MyPlaneCurve)[k];
  XGPort->XSetForeColor(MyRed);
  MoveToPoint2D(P);
  LineToPoint2D(Point2DPlusPoint2D(P, ScalarTimesPoint2D(HH, (*PlanarTangentField)[k])));
  XGPort->XSetForeColor(BlueYellow());
  MoveToPoint2D(P);
  LineToPoint2D(Point2DPlusPoint2D(P, ScalarTimesPoint2D(HH, (*PlanarNormalField)[k])));
  XGPort->XSetPenSize(1, 1);
  XGPort->XSetForeAndBackColor(fore, back);
}

void DoCleanupTN() {
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
}

}  // namespace

void DisplayTangentsAndNormalsToMyPlaneCurve() {
  if (ThePlaneCurveType != ParametricPlaneCurveType || !AnObjectExists) return;
  GetPlaneCurveTangentFieldNormalFieldAndSegmentLengths();
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  DrawTheParametricCurve();
  DrawAxes();
  CopyScreenToFirstOffscreenWorld();
  SetGWorldUpdateWorld();
  const int n = std::clamp<int>(TResolution, 1, MaxCurveRes);
  // Clamped before the cast, since a negative delay would become a huge unsigned pause.
  const std::uint64_t pause =
      static_cast<std::uint64_t>(std::max<std::int32_t>(DrawingMicrosecondDelay, 0)) * (WantsSlowMotionRendering ? 10 : 1);
  for (int k = 1; k <= n; ++k) {
    // Restoring the background removes the previous sample's arrows.
    CopyFirstOffscreenWorldToUpdateBits();
    ShowTangentAndNormalAt(k);
    CopyUpdateBitsToScreen();
    MicroPause(pause);
    if (UserWantsAbort()) {
      SetGWorldOnScreenWorld();
      CopyScreenToUpdateBits();
      CurrentDisplayedFrame = -2;
      // Stays set until CreatePlaneCurve clears it.
      StopPlaneCurveAnimation = true;
      break;
    }
  }
  DoCleanupTN();
}
