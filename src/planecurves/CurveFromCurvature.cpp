// Plane curves integrated from their curvature (see CurveFromCurvature.h).
#include "planecurves/CurveFromCurvature.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/CurveFromCurvatureSteps.h"
#include "planecurves/PlaneCurveFields.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Axes.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"

// Integrates a plane curve from its curvature into the shared arrays, with or without drawing.
// Both functions run the same loop and differ in the hooks they pass: here these do nothing, while
// the drawing one prepares the window, moves the pen to the first sample and polls the freeze key.
std::int16_t IntegratePlaneCurveFromCurvature(std::int16_t PrecisionDivisor) {
  return IntegrateCurveFromCurvature(PrecisionDivisor, [](const Point2D&) {}, [] {});
}

void CreatePlaneCurveFromCurvature(std::int16_t PrecisionDivisor) {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  if (VisibleAxes) DrawAxes();
  // The second hook runs after each integration step, not each stored sample: 100 samples with
  // divisor 10 poll 990 times.
  IntegrateCurveFromCurvature(
      PrecisionDivisor, [](const Point2D& first) { MoveToXY(first.X, first.Y); },
      [] { IfSpaceBarIsPressedThenFreezeAction(); });
  CurrentDisplayedFrame = -2;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
}
