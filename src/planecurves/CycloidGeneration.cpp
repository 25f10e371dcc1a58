// Cycloid generation by a rolling circle (see CycloidGeneration.h).
#include "planecurves/CycloidGeneration.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/Conics.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurvePoints.h"
#include "render/Axes.h"
#include "render/Camera.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

// GenerateCycloid animates the curve through three images: a first offscreen one that accumulates
// the curve pieces, an update image that takes a copy of it plus the rolling circle, and the
// screen. Frame i covers the parameters from FrameParameter(i - 1, N) to FrameParameter(i, N), so
// neighbouring pieces share an endpoint. SampleCycloid hands its points to Polyline through the
// shared curve arrays, whose first three entries are overwritten in each frame; DrawFullCycloid
// refills them with the complete curve after the loop.
RollingCircleFrameObserver gObserver = nullptr;

constexpr double kStart = -10.9955742875643;  // -3.5 pi
constexpr double kPi = 3.1415926535898;

double FrameParameter(std::int32_t i, std::int32_t N) { return kStart + 7 * kPi * i / N; }

// Samples the cycloid at n parameters from t0 to t1 into the curve arrays.
void SampleCycloid(std::int32_t n, double t0, double t1) {
  for (std::int32_t j = 1; j <= n; ++j) {
    // Dividing by n - 1 puts both ends on samples and requires n to be at least 2: with n = 3 the
    // samples fall at t0, the midpoint and t1.
    const double t = t0 + (t1 - t0) * (j - 1) / (n - 1);
    (*CPAPtr)[j] = t;
    (*MyPlaneCurve)[j] = CycloidXYCoord(t);
  }
}

void Polyline(std::int32_t n) {
  const PlaneCurve& c = *MyPlaneCurve;
  MoveToXY(c[1].X, c[1].Y);
  for (std::int32_t j = 2; j <= n; ++j) LineToXY(c[j].X, c[j].Y);
}

void DrawCycloidNextPart(std::int32_t i, std::int32_t N) {
  SampleCycloid(3, FrameParameter(i - 1, N), FrameParameter(i, N));
  Polyline(3);
}

void DrawGeneratingCircleAndLine(double ti) {
  const Point2D P = CycloidXYCoord(ti);
  const Point2D C{AA * ti, AA}, K{AA * ti, 0};
  SetAppropriateForeAndBackColors(XGPort);
  DrawCircle(C, AA);
  MoveToXY(C.X, C.Y);
  LineToXY(P.X, P.Y);
  XGPort->XSetForeColor(BlueYellow());
  MoveToXY(K.X, K.Y);
  LineToXY(P.X, P.Y);
  // The vector from K to P turned by a right angle is (-P.Y, P.X - K.X). Adding it to P and then
  // subtracting it draws the tangent through P, which shrinks to nothing where P meets K.
  LineToXY(P.X - P.Y, P.Y + P.X - K.X);
  LineToXY(P.X + P.Y, P.Y - P.X + K.X);
  SetAppropriateForeAndBackColors(XGPort);
}

void DrawFullCycloid() {
  ClearGraphicsScreen();
  SetGWorldOnScreenWorld();
  TMin = kStart;
  TMax = -kStart;
  // The lower bound keeps n - 1 nonzero in SampleCycloid; the upper one caps the highest index
  // written to the curve arrays.
  const std::int32_t n = std::clamp<std::int32_t>(TResolution, 2, MaxCurveRes);
  SampleCycloid(n, TMin, TMax);
  XGPort->XSetPenMode(patCopy);
  if (VisibleAxes) DrawPlanarAxes();
  Polyline(n);
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  CopyScreenToUpdateBits();
}

}  // namespace

void SetRollingCircleFrameObserverForTesting(RollingCircleFrameObserver observer) { gObserver = observer; }

void GenerateCycloid() {
  AnObjectExists = true;
  if (OptionButNotCommandIsPressed()) {
    ClearGraphicsScreen();
    return;
  }
  XGPort->XSetPenMode(patCopy);
  const std::int32_t N = std::max<std::int32_t>(TResolution, 1);
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  SetViewPoint(0, 0, 10);
  LookAtOriginFrom(ViewPoint);

  SetGWorldFirstOffscreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  if (VisibleAxes) DrawPlanarAxes();

  const double dt = 100.0 / N;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XHideCursor();
  for (std::int32_t i = 1; i <= N; ++i) {
    // The wait below subtracts T0 in unsigned 32-bit arithmetic, so the elapsed time stays right
    // when the tick counter wraps.
    const std::uint32_t T0 = MBTickCount();
    if (gObserver != nullptr) gObserver(i, T0);
    SetGWorldFirstOffscreenWorld();
    DrawCycloidNextPart(i, N);
    SetGWorldUpdateWorld();
    CopyFirstOffscreenWorldToUpdateBits();
    DrawGeneratingCircleAndLine(FrameParameter(i, N));
    CopyUpdateBitsToScreen();
    SetGWorldOnScreenWorld();
    // The frame lasts dt ticks; a whole tick is waited when dt is below one.
    while (static_cast<double>(static_cast<std::uint32_t>(MBTickCount() - T0)) < dt) MyDoNothing();
    IfSpaceBarIsPressedThenFreezeAction();
    if (UserWantsAbort()) {
      MicroPause(90000);
      StopPlaneCurveAnimation = true;
      break;
    }
  }
  DrawFullCycloid();
}
