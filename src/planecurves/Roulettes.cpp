// Roulettes (see Roulettes.h).
#include "planecurves/Roulettes.h"

#include <algorithm>
#include <cmath>

#include "math/ArcLength.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/Unduloid.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Memory.h"

using namespace roulettes;

namespace {

RouletteStageObserver gStageObserver = nullptr;

// Chosen afresh on every evaluation, so the category and surface must not change between
// InitializeRoulette and the last stage.
bool RollingTheUnduloid() { return TheCategory == SurfaceCategory && TheSurface == Unduloid; }

Point2D Sample(std::int16_t I) { return RollingCurveEqn((*ReparamVals)[I]); }

}  // namespace

void SetRouletteStageObserverForTesting(RouletteStageObserver observer) { gStageObserver = observer; }

Point2D RollingCurveEqn(double T) {
  if (RollingTheUnduloid()) return UnduloidRollingConic(T);
  return XYCoord(T);
}

// The factor 5000000 is 1 / (2 * 1e-7), and normalizing then leaves only the direction. At the
// ends of the range the curve is evaluated 1e-7 outside it.
RealVector2D UnitTangentAt(double T) {
  const Point2D A = RollingCurveEqn(T + 1e-7);
  const Point2D B = RollingCurveEqn(T - 1e-7);
  RealVector2D V{(A.X - B.X) * 5000000.0, (A.Y - B.Y) * 5000000.0};
  NormalizeRealVector2D(V);
  return V;
}

// Resetting the pointer makes a repeated call harmless and lets DrawRouletteUpTo see that no run
// is active.
void DisposeRoulette() {
  if (MyRoulette != nullptr) MBDisposePtr(MyRoulette);
  MyRoulette = nullptr;
}

bool InitializeRoulette() {
  DisposeRoulette();
  std::int32_t N;
  if (RollingTheUnduloid()) {
    N = 3 * std::clamp<std::int32_t>(UResolution, 0, MaxRes) + 1;
    TMinRoul = UMin;
    TMaxRoul = UMax;
  } else {
    // A resolution that did not come through the checked readers is held at
    // the size of the buffers here, never written back.
    N = std::min<std::int32_t>(TResolution, kMaxRouletteSamples);
    // An odd N has a true middle sample: 200 becomes 199, with M = 100 and 99 steps on either
    // side.
    if (N % 2 == 0) N = N - 1;
    TMinRoul = TMin;
    TMaxRoul = TMax;
  }
  // Checked before the narrowing to 16 bits and before the allocation, so stage indices stay
  // within the traced-point buffer.
  if (N < 3 || N > kMaxRouletteSamples) return false;
  TResolutionRoul = static_cast<std::int16_t>(N);
  MyRoulette = MBNewPtrTo<PlaneCurve>();
  if (MyRoulette == nullptr) return false;
  // Must precede the lines below: the middle parameter, the angles and the tangent line are all
  // derived from these samples.
  ReparametrizeThePlaneCurveByArcLength(RollingCurveEqn, TResolutionRoul, TMinRoul, TMaxRoul, Delta_S,
                                        RollingCurveLength);
  MiddleSample = static_cast<std::int16_t>(RollingTheUnduloid() ? (N + 1) / 2 : N / 2 + 1);
  MidParam = (*ReparamVals)[MiddleSample];
  GetArrayOfAngles();
  InitialPoint = Point2DToRealVector2D(RollingCurveEqn(MidParam));
  InitialDirection = UnitTangentAt(MidParam);
  return true;
}

// Adding up small signed turns lets the total exceed a full revolution, which one arcsine could
// not give. Each step between neighbours must turn by less than a quarter turn.
void GetArrayOfAngles() {
  AnArrayOfAngles& angles = *ArrayOfAngles;
  const std::int16_t N = TResolutionRoul, M = MiddleSample;
  angles[M] = 0;
  RealVector2D previous = UnitTangentAt((*ReparamVals)[M]);
  for (std::int16_t i = M + 1; i <= N; ++i) {
    const RealVector2D next = UnitTangentAt((*ReparamVals)[i]);
    angles[i] = angles[i - 1] + ArcSin(RealVector2DCrossProduct(previous, next));
    previous = next;
  }
  RealVector2D following = UnitTangentAt((*ReparamVals)[M]);
  // Walking backwards subtracts each turn, so on a curve bending left the angles before M are
  // negative.
  for (std::int16_t i = M - 1; i >= 1; --i) {
    const RealVector2D here = UnitTangentAt((*ReparamVals)[i]);
    angles[i] = angles[i + 1] - ArcSin(RealVector2DCrossProduct(here, following));
    following = here;
  }
}

RealVector2D InitialTangentLine(double T) {
  return RealVector2DSum(InitialPoint, ScalarTimesRealVector2D(T, InitialDirection));
}

// With N = 199, stage 100 gives 99 L / 198 - L / 2 = 0, which is InitialPoint; earlier stages lie
// on the negative side.
RealVector2D PointOfContact(std::int16_t I) {
  return InitialTangentLine((I - 1) * Delta_S - 0.5 * RollingCurveLength);
}

RealVector2D Rotation(std::int16_t I, const RealVector2D& V) {
  const double theta = (*ArrayOfAngles)[I];
  const double c = std::cos(theta), s = std::sin(theta);
  // For theta = pi/2, (0, 1) goes to (1, 0): a tangent that has turned left by theta is brought
  // back to the line's direction.
  return RealVector2D{V.x1 * c + V.x2 * s, -V.x1 * s + V.x2 * c};
}

// Rotates V about sample I, then moves that sample to the contact point. V = Sample(I) therefore
// lands exactly on the line.
Point2D RollingTransform(std::int16_t I, const Point2D& V) {
  const RealVector2D moved = RealVector2DSum(
      RealVector2DDifference(Rotation(I, Point2DToRealVector2D(V)), Rotation(I, Point2DToRealVector2D(Sample(I)))),
      PointOfContact(I));
  return RealVector2DToPoint2D(moved);
}

Point2D RolledCurve(std::int16_t I, std::int16_t J) { return RollingTransform(I, Sample(J)); }

void DrawRouletteStage(std::int16_t I) {
  U = InitialTangentLine(-50);
  MoveToXY(U.x1, U.x2);
  U = InitialTangentLine(50);
  LineToXY(U.x1, U.x2);
  MoveToPoint2D(RolledCurve(I, 1));
  for (std::int16_t J = 2; J <= TResolutionRoul; ++J) LineToPoint2D(RolledCurve(I, J));
  MoveToPoint2D(RolledCurve(I, I));
  DrawCross(4);
}

void DrawRouletteUpTo(std::int16_t K) {
  if (MyRoulette == nullptr || K < 2) return;
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  XGPort->XSetForeColor(MyRed);
  MoveToPoint2D((*MyRoulette)[2]);
  for (std::int16_t J = 3; J <= K; ++J) LineToPoint2D((*MyRoulette)[J]);
  DrawCross(4);
  XGPort->XSetForeAndBackColor(fore, back);
}

void RollTheRoulette() {
  if (!InitializeRoulette()) return;
  // The carried point is the curve's first sample, so it touches the line at stage 1.
  TracingPoint = RollingCurveEqn(TMinRoul);
  (*MyRoulette)[1] = RollingTransform(1, TracingPoint);
  for (std::int16_t i = 2; i <= TResolutionRoul; ++i) {
    ClearGraphicsScreen();
    DrawRouletteStage(i);
    (*MyRoulette)[i] = RollingTransform(i, TracingPoint);
    // Reads traced points up to i, so point i has to be stored first.
    if (i % 5 == 0) DrawRouletteUpTo(i);
    if (gStageObserver != nullptr) gStageObserver(i);
    MarkTime();
  }
  CopyScreenToUpdateBits();
  DisposeRoulette();
}
