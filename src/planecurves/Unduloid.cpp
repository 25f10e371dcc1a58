// The unduloid (see Unduloid.h).
#include "planecurves/Unduloid.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/Roulettes.h"
#include "render/Camera.h"
#include "render/SurfaceNormals.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"

using namespace roulettes;

namespace {
// Rolls a conic along a line, lets one focus trace a profile, and turns that profile about the
// x-axis into MySurface. CreateUnduloid runs the whole chain, filling MyRoulette point by point
// before the surface is built. The steps share their state through globals such as EE, CC and
// Focus1, so EE is settled before the focus is computed.
UnduloidStageObserver gStageObserver = nullptr;
}

void SetUnduloidStageObserverForTesting(UnduloidStageObserver observer) { gStageObserver = observer; }

Point2D UnduloidRollingConic(double T) {
  if (EE < 1) {
    const double d = 1 - EE * EE;
    return Point2D{std::sqrt(CC * CC / d) * std::cos(T), (std::sin(T) + 1) * CC / d};
  }
  if (EE == 1) return Point2D{T, T * T / (2 * CC)};
  const double d = EE * EE - 1;
  return Point2D{std::sqrt(CC * CC / d) * std::sinh(T), (std::cosh(T) - 1) * CC / d};
}

void GetFoci() {
  if (EE >= 0.99 && EE < 1.01) {
    Focus1 = Point2D{0, 0.5 * CC};
  } else {
    // For EE = 0.6 and CC = 1 the ellipse's centre is at height 1 / 0.64 = 1.5625 and the focus
    // 0.9375 below it, at 1 / 1.6 = 0.625.
    Focus1 = Point2D{0, CC / (1 + EE)};
  }
}

void CreateSurfaceOfRevolutionFromMyPlaneCurve(const PlaneCurve& Profile) {
  const std::int32_t K = (TheCategory == SurfaceCategory && TheSurface == Unduloid) ? 3 : 1;
  const std::int32_t nu = std::clamp<std::int32_t>(UResolution, 0, MaxRes);
  const std::int32_t nv = std::clamp<std::int32_t>(VResolution, 0, MaxRes);
  const double VStep = nv > 1 ? (VMax - VMin) / (nv - 1) : 0;
  // With K = 3, row 1 takes profile point 4 and row 2 point 7. The second bound keeps the index
  // within MaxCurveRes; rows beyond it are not written.
  for (std::int32_t I = 1; I <= nu && K * I + 1 <= MaxCurveRes; ++I) {
    const Point2D P = Profile[K * I + 1];
    for (std::int32_t J = 1; J <= nv; ++J) {
      const double theta = (J - 1) * VStep;
      (*MySurface)(I, J) = vector{P.X, P.Y * std::cos(theta), P.Y * std::sin(theta)};
    }
  }
  MySurfaceIsValid = true;
  TheSurfaceType = ArrayType;
  GetSurfaceNormalField();
}

void CreateUnduloid() {
  EE = std::fabs(EE);
  // An EE of 0.94 becomes 0.92, 1.1 becomes exactly 1, and 1.3 stays but takes the hyperbola's
  // range. The exact 1 matters because UnduloidRollingConic tests for equality and otherwise
  // divides by the distance of EE * EE from 1.
  if (EE > 0.92) {
    if (EE < 0.96) {
      EE = 0.92;
    } else if (EE < 1.15) {
      EE = 1;
      UMin = -1.9;
      UMax = 1.905;
      SetScaling(1.6);
    } else {
      UMin = -0.794;
      UMax = 0.8;
      SetScaling(2.5);
    }
  }
  LookTowardsOriginFrom(0, 0, 52);
  if (MySurface == nullptr || !InitializeRoulette()) return;
  GetFoci();
  TracingPoint = Focus1;
  (*MyRoulette)[1] = RollingTransform(1, TracingPoint);
  for (std::int16_t i = 2; i <= TResolutionRoul; ++i) {
    ClearGraphicsScreen();
    DrawRouletteStage(i);
    (*MyRoulette)[i] = RollingTransform(i, TracingPoint);
    if (i % 3 == 0 && !AnimationInProgress) {
      DrawRouletteUpTo(i);
      FlushGraphicsWindowBuffer();
      MicroPause(static_cast<std::uint64_t>(std::max<std::int32_t>(DrawingMicrosecondDelay, 0)));
    }
    if (gStageObserver != nullptr) gStageObserver(i);
  }
  CreateSurfaceOfRevolutionFromMyPlaneCurve(*MyRoulette);
  CopyScreenToUpdateBits();
  DisposeRoulette();
  MySurfaceIsValid = true;
}
