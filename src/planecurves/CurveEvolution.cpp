// Curve evolution (see CurveEvolution.h).
#include "planecurves/CurveEvolution.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Plane2D.h"
#include "planecurves/Conics.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurveFields.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Axes.h"
#include "render/Projection.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "shell/GraphicsWindow.h"
#include "toolbox/Windows.h"

namespace {

// Moves the sampled current plane curve along its normals and shows the successive fronts over its
// focal set and light rays. InitializeMyPlaneCurve fills CPAPtr and MyPlaneCurve,
// GetPlaneCurveNormalField stores a normal per sample, and each frame then shifts MyPlaneCurve in
// place along these. Frames are composed off screen: the first off-screen world holds the
// background, the update world receives a copy of it plus the front, and the result goes to the
// window. The curvature-flow step works on the same MyPlaneCurve but recomputes its fields at
// every call.
WaveFrontFrameObserver gFrameObserver = nullptr;

void HideTheCursor() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XHideCursor();
}

void StandardColours() { SetAppropriateForeAndBackColors(XGPort); }

}  // namespace

void SetWaveFrontFrameObserverForTesting(WaveFrontFrameObserver observer) { gFrameObserver = observer; }

// The shared arrays are indexed from 1, so the lower bound keeps entry 1 valid for callers that
// read it before their loop, as PlotFocalSet does.
std::int16_t HeldTResolution() { return static_cast<std::int16_t>(std::clamp<std::int32_t>(TResolution, 1, MaxCurveRes)); }

Point2D PlaneCurveUnitNormal(double t) {
  const Point2D T = PlaneCurveUnitTangent(t);
  return Point2D{-T.Y, T.X};
}

double Curvature(double t) {
  constexpr double h = 6.103515625e-05;
  const Point2D dN = Point2DDifference(PlaneCurveUnitNormal(t + h), PlaneCurveUnitNormal(t - h));
  const double ds = Norm2D(Point2DDifference(XYCoord(t + h), XYCoord(t - h)));
  if (ds == 0) return 0;
  // Along the curve the normal changes by -kappa T per unit of length, hence the minus sign. On a
  // circle of radius 2 run counterclockwise dN is about -T ds/2, which gives 0.5. Dividing by the
  // chord ds makes the result independent of the parameter's speed.
  const double kappa = -DotProduct2D(PlaneCurveUnitTangent(t), dN) / ds;
  return std::isfinite(kappa) ? kappa : 0;
}

Point2D FocalPoint(double t) {
  const double kappa = Curvature(t);
  // Curvature 0.002 gives a radius of 500; a zero, which Curvature also returns as its fallback,
  // gives 1000 instead of a division by zero.
  const double r = std::fabs(kappa) < 0.001 ? 1000.0 : 1.0 / kappa;
  return Point2DPlusPoint2D(XYCoord(t), ScalarTimesPoint2D(r, PlaneCurveUnitNormal(t)));
}

void CreateCurvatureField() {
  const std::int16_t n = HeldTResolution();
  for (std::int16_t i = 1; i <= n; ++i) (*CurvatureField)[i] = Curvature((*CPAPtr)[i]);
}

void GetPlaneCurveNormalField() {
  const std::int16_t n = HeldTResolution();
  for (std::int16_t i = 1; i <= n; ++i) {
    const double t = (*CPAPtr)[i];
    Point2D D = Point2DDifference(XYCoord(t + 5e-05), XYCoord(t - 5e-05));
    const double length = Norm2D(D);
    // A sample without a usable direction gets the zero normal, so the front step leaves it in
    // place instead of moving it to a non-finite point.
    if (length != 0 && std::isfinite(length)) {
      D = ScalarTimesPoint2D(1 / length, D);
      (*PlanarTangentField)[i] = D;
      (*PlanarNormalField)[i] = Point2D{-D.Y, D.X};
    } else {
      (*PlanarNormalField)[i] = Point2D{0, 0};
    }
  }
}

void InitializeMyPlaneCurve() {
  const std::int16_t n = HeldTResolution();
  CreateCurveParameterArray(n, TMin, TMax);
  CreatePlaneCurveArray(n, MyPlaneCurve);
  HideTheCursor();
  ClearGraphicsScreen();
  if (VisibleAxes) DrawPlanarAxes();
  JustDrawMyPlaneCurve();
  AnObjectExists = true;
}

// Parallel curves share their normals, so the field of the starting curve serves every step and
// must be filled beforehand. After 100 calls with StepSize 0.01 a sample with a unit normal lies 1
// unit from its start.
void EvolvePlaneCurveWaveFrontOneStep() {
  const std::int16_t n = HeldTResolution();
  for (std::int16_t i = 1; i <= n; ++i)
    (*MyPlaneCurve)[i] = Point2DPlusPoint2D((*MyPlaneCurve)[i], ScalarTimesPoint2D(StepSize, (*PlanarNormalField)[i]));
}

void PlotFocalSet() {
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  XGPort->XSetForeColor(BlueYellow());
  const std::int16_t n = HeldTResolution();
  Point2D previous = FocalPoint((*CPAPtr)[1]);
  MoveToPoint2D(previous);
  for (std::int16_t i = 2; i <= n; ++i) {
    const Point2D F = FocalPoint((*CPAPtr)[i]);
    // Near an inflection 1/kappa is large and changes sign, so neighbouring focal points can lie
    // far apart on opposite sides of the curve; a line between them would cross the picture. A
    // step of (3, 1.5) is drawn, one of (3, 2) is not.
    if (std::fabs(F.X - previous.X) + std::fabs(F.Y - previous.Y) < 5.0) {
      LineToPoint2D(F);
    } else if (i < n - 1) {
      MoveToPoint2D(FocalPoint((*CPAPtr)[i + 1]));
    }
    previous = F;
  }
  XGPort->XSetForeAndBackColor(fore, back);
}

bool PlotLightRays() {
  bool Aborted = false;
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  XGPort->XSetForeColor(MyRed);
  const double epsilon = Graphic_Scale * 0.0001220703125;
  const std::int16_t n = HeldTResolution();
  for (std::int16_t i = 1; i <= n; ++i) {
    const double t = (*CPAPtr)[i];
    const Point2D P = XYCoord(t);
    const Point2D N = PlaneCurveUnitNormal(t);
    double kappa = Curvature(t);
    // Nearly straight places keep the sign of their curvature but get the smallest magnitude
    // allowed, which bounds the ray. With Graphic_Scale 64 that is 1/128, so a ray is at most 128
    // units long.
    if (std::fabs(kappa) < epsilon) kappa = kappa != 0 ? Graphic_Scale * Sgn(kappa) / 8192.0 : epsilon;
    MoveToPoint2D(P);
    LineToPoint2D(Point2DPlusPoint2D(P, ScalarTimesPoint2D(1 / kappa, N)));
    Pause(1);
    IfSpaceBarIsPressedThenFreezeAction();
    if (UserWantsAbort()) {
      XGPort->XSetForeAndBackColor(fore, back);
      // The animation ends by copying the update buffer to the window, so the interrupted picture
      // has to be saved there first or it would be replaced.
      CopyScreenToUpdateBits();
      Aborted = true;
      break;
    }
  }
  XGPort->XSetForeAndBackColor(fore, back);
  return Aborted;
}

void ShowOneWaveFrontFrame(std::int32_t k, bool ShowFocal) {
  CheckForSlowMotionRendering(20000);
  EvolvePlaneCurveWaveFrontOneStep();
  SetGWorldUpdateWorld();
  StandardColours();
  // Copying the background over the whole buffer removes the previous front before the new one is
  // drawn.
  CopyFirstOffscreenWorldToUpdateBits();
  JustDrawMyPlaneCurve();
  // Fronts 0, 15, 30 and so on enter the background after this frame was composed, and so appear
  // in the copies made for later frames.
  if (k % 15 == 0 && ShowFocal) {
    SetGWorldFirstOffscreenWorld();
    JustDrawMyPlaneCurve();
  }
  SetGWorldOnScreenWorld();
  StandardColours();
  CopyUpdateBitsToScreen();
}

void ShowWaveFrontEvolutionOfMyPlaneCurve(bool TimeToStop) {
  const bool ShowFocal = OptionIsPressed();
  TimeToStop = false;
  // Only the every-fifteenth test reads the counter; 32 bits last for years
  // of frames.
  std::int32_t k = 0;
  SetGWorldOnScreenWorld();
  InitializeMyPlaneCurve();
  GetPlaneCurveNormalField();
  SetGWorldOnScreenWorld();
  TimeToStop = PlotLightRays();
  SetGWorldFirstOffscreenWorld();
  StandardColours();
  ClearGraphicsScreen();
  PlotFocalSet();
  // The first pass drew the rays in the window; this one repeats them in the background so that
  // they survive the frame copies.
  if (ShowFocal && !TimeToStop) TimeToStop = PlotLightRays();
  HideTheCursor();
  while (!TimeToStop) {
    ShowOneWaveFrontFrame(k, ShowFocal);
    if (gFrameObserver != nullptr) gFrameObserver(k);
    IfSpaceBarIsPressedThenFreezeAction();
    if (UserWantsAbort()) {
      TimeToStop = true;
      StopPlaneCurveAnimation = true;
    }
    k = k + 1;
  }
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
}

// Signed strips between each edge and the x axis cancel outside a closed polygon, and fabs drops
// the orientation. No edge joins the last sample to the first, so the curve must close itself: the
// unit square needs its starting corner again as fifth point, and then sums to -1, giving 1.
double AreaEnclosedByPolygonalPlaneCurve() {
  const std::int16_t n = HeldTResolution();
  double sum = 0;
  for (std::int16_t i = 1; i <= n - 1; ++i) {
    const Point2D a = (*MyPlaneCurve)[i], b = (*MyPlaneCurve)[i + 1];
    sum += (b.X - a.X) * (a.Y + b.Y) * 0.5;
  }
  return std::fabs(sum);
}

void EvolvePlaneCurveOneStep() {
  GetPlaneCurveTangentFieldNormalFieldAndSegmentLengths();
  GetPlaneCurveCurvatureField();
  // Must be measured before the samples move, as it is the area to be restored.
  const double A0 = AreaEnclosedByPolygonalPlaneCurve();
  const std::int16_t n = HeldTResolution();
  for (std::int16_t i = 1; i <= n; ++i)
    (*MyPlaneCurve)[i] = Point2DPlusPoint2D(
        (*MyPlaneCurve)[i], ScalarTimesPoint2D(StepSize * (*CurvatureField)[i], (*PlanarNormalField)[i]));
  const double A1 = AreaEnclosedByPolygonalPlaneCurve();
  // A curve that encloses nothing after the step has no scale to give back.
  if (A1 > 0) {
    // Area grows with the square of a scaling, hence the root: A0 = 4 and A1 = 1 give f = 2. The
    // scaling is about the origin, so a curve lying elsewhere also shifts.
    const double f = std::sqrt(A0 / A1);
    for (std::int16_t i = 1; i <= n; ++i) (*MyPlaneCurve)[i] = ScalarTimesPoint2D(f, (*MyPlaneCurve)[i]);
  }
}

// Compares stored samples, so MySpaceCurve must have been filled for the current TResolution.
bool SpaceCurveIsClosed() {
  const std::int16_t n = HeldTResolution();
  const vector a = (*MySpaceCurve)[1], b = (*MySpaceCurve)[n];
  const double dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz) < 0.0001;
}

void InitializeMySpaceCurve() {
  const std::int16_t n = HeldTResolution();
  CreateCurveParameterArray(n, TMin, TMax);
  CreateSpaceCurveArray(n);
  HideTheCursor();
  ClearGraphicsScreen();
  if (VisibleAxes) DrawSpaceAxes();
  DrawMySpaceCurve(3000);
  AnObjectExists = true;
}
