// The camera and image plane, the pixel scale and the grid resolutions.
#include "render/Camera.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Projection.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {
// The effective focal distance.
double EffectiveFocalDistance() { return FocalLength * FocalLengthMultiplier; }
}  // namespace

// Sets only defaults and ratios. The focal length, eye separation and clip distance in use change
// when NewFocalLength or SetClipping next reads them.
void SetViewingParameters() {
  DefaultFocalLength = 10.0 * std::sqrt(3.0);
  ForwardMotionRatio = 0.035;
  EyeSeparationRatio = 0.075;
  DefaultClipRatio = 0.25;
}

// Keeps the image plane centre and moves the view point along the view direction. FocalLength must
// be set first, since SetClipping and both recalculations read it; the last call then arrives at
// the same centre again, up to rounding.
void NewFocalLength(double d) {
  FocalLength = d * FocalLengthMultiplier;
  EyeSeparation = d * FocalLengthMultiplier * EyeSeparationRatio;
  SetClipping();
  RecalculateViewPoint();
  RecalculateImagePlaneCenter();
}

// Has to run after each change of FocalLength, as ClipDistance is derived from it: ratio 0.25 with
// focal length 20 and multiplier 1 gives 5. A ClipRatio set elsewhere is overwritten by the
// default.
void SetClipping() {
  ClipRatio = DefaultClipRatio;
  ClipDistance = ClipRatio * FocalLength * FocalLengthMultiplier;
}

// The inverse of RecalculateViewPoint; both rely on ViewDirection having length 1. From (0, 0, 10)
// looking along (0, 0, -1) at distance 10 the centre is the origin.
void RecalculateImagePlaneCenter() {
  ImagePlaneCenter = VectorSumFcn(ViewPoint, ScalarTimesVector(EffectiveFocalDistance(), ViewDirection));
}

void RecalculateViewPoint() {
  ViewPoint = VectorDiffFcn(ImagePlaneCenter, ScalarTimesVector(EffectiveFocalDistance(), ViewDirection));
}

void RecalculateImagePlane() {
  RecalculateImagePlaneCenter();
  // Y comes before X, because X is computed from ViewDirection and the new Y.
  ReinitializeImagePlaneYDirection();
  ReinitializeImagePlaneXDirection();
}

// Shifts the camera without turning it: direction and focal length stay, the centre follows, and
// any roll about the view direction is lost as Y is rebuilt from the z axis.
void NewViewPoint(const vector& p) {
  ViewPoint = p;
  RecalculateImagePlane();
}

void SetViewPoint(double u, double v, double w) { NewViewPoint(vector{u, v, w}); }

void NewImagePlaneCenter(const vector& c) {
  ImagePlaneCenter = c;
  RecalculateViewPoint();
  ReinitializeImagePlaneYDirection();
  ReinitializeImagePlaneXDirection();
}

// Turns the camera about the fixed view point; d may have any nonzero length.
void NewViewDirection(const vector& d) {
  ViewDirection = d;
  Normalize(ViewDirection);
  RecalculateImagePlane();
}

void GetViewDirection() { DirectionOf(ViewPoint, ImagePlaneCenter, ViewDirection); }

// Derives focal length and direction from the two points. Dividing by the multiplier makes
// EffectiveFocalDistance equal their distance: distance 20 with multiplier 2 stores 10. The
// direction must be renewed before the image plane axes.
void GetFocalLength() {
  // A zero multiplier gives an infinity: floating-point exceptions are masked.
  FocalLength = Distance3D(ViewPoint, ImagePlaneCenter) / FocalLengthMultiplier;
  SetClipping();
  GetViewDirection();
  ReinitializeImagePlaneYDirection();
  ReinitializeImagePlaneXDirection();
}

void ResetViewingParameters() {
  FocalLength = Distance3D(ViewPoint, ImagePlaneCenter) / FocalLengthMultiplier;
  SetClipping();
  GetViewDirection();
  // Unlike GetFocalLength, this keeps the current Y as far as the new direction allows, and so the
  // roll of the picture.
  ReprojectImagePlaneYDirection();
  ReinitializeImagePlaneXDirection();
}

void LookAtOriginFrom(const vector& p) {
  ViewPoint = p;
  ImagePlaneCenter = Origin;
  GetFocalLength();
  GetViewDirection();
}

void LookTowardsOriginFrom(double x, double y, double z) { LookAtOriginFrom(vector{x, y, z}); }

// Accepts a y that is neither of unit length nor normal to the view: with view direction (0, 0,
// -1), (0, 3, 4) becomes (0, 1, 0). A y along the view direction falls back to the default.
void SetNewImagePlaneYDirection(const vector& y) {
  ImagePlaneYDirection = y;
  ReprojectImagePlaneYDirection();
  ReinitializeImagePlaneXDirection();
}

namespace {
// a - (a . v) v with v the unit vector of ViewDirection.
vector PartNormalToView(const vector& a) {
  vector v = ViewDirection;
  Normalize(v);
  return VectorDiffFcn(a, ScalarTimesVector(DotProd(a, v), v));
}
}  // namespace

void ReinitializeImagePlaneYDirection() {
  vector y = PartNormalToView(ZUnit);
  // Looking almost along the z axis, within about 0.18 degrees, leaves too little of ZUnit to
  // normalize reliably, so the y axis takes its place.
  if (NormSquare(y) <= 0.00001) y = PartNormalToView(YUnit);
  Normalize(y);
  ImagePlaneYDirection = y;
}

void ReprojectImagePlaneYDirection() {
  vector y = PartNormalToView(ImagePlaneYDirection);
  if (NormSquare(y) == 0.0) {
    ReinitializeImagePlaneYDirection();
    return;
  }
  Normalize(y);
  ImagePlaneYDirection = y;
}

// For view direction (0, 0, -1) and Y (0, 1, 0) this gives (1, 0, 0). The result has unit length
// only while both factors are unit vectors at right angles.
void ReinitializeImagePlaneXDirection() { ImagePlaneXDirection = CrossFcn(ViewDirection, ImagePlaneYDirection); }

void SetScaling(double ratio) {
  CurrentScaleFactor = ratio;
  // At least one pixel per unit: a ratio of 0, below 0 or NaN gives no
  // picture and a scale that no settings file can hold.
  Graphic_Scale = std::max<std::int32_t>(1, MyRound(NormalScale() * ratio));
  // Taken from the rounded scale, not from ratio, so that one step is exactly one pixel: scale 50
  // gives 0.02.
  MinStep = 1.0 / Graphic_Scale;
}

// Saves the ratio, not the pixel scale, so RestoreScaling works with the NormalScale of that
// moment. There is one slot; a second save replaces the first.
void SaveScaling() { SavedScaleFactor = CurrentScaleFactor; }

void RestoreScaling() { SetScaling(SavedScaleFactor); }

std::int32_t ClampGridResolution(std::int32_t r) {
  if (r > MaxRes) return MaxRes;
  if (r < kMinGridResolution) return kMinGridResolution;
  return r;
}

void SetUAndVResolutions() {
  // The one is added before clamping, so the result cannot exceed MaxRes: factor 2 and nominal 24
  // ask for 49.
  UResolution = ClampGridResolution(ResolutionFactor * Nominal_UResolution + 1);
  VResolution = ClampGridResolution(ResolutionFactor * Nominal_VResolution + 1);
}

bool TheCategoryIsComplex() { return TheCategory == ConformalMapCategory; }

// Shows the message only while Option and Shift are both held down at the moment of the call.
void DebugMessage(const Str255& TheMessage) {
  if (OptionIsPressed() && ShiftIsPressed()) TellUser(TheMessage);
}
