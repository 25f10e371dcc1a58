// The camera: a pin-hole camera held in program-wide globals (MyGlobalsView.h).
// A view point looks along the unit ViewDirection at an image plane that
// stands FocalLength * FocalLengthMultiplier in front of the eye and carries
// two orthonormal screen axes, x to the right and y up. The setters here keep
// these quantities consistent whenever one of them changes:
//   ImagePlaneCenter = ViewPoint + F ViewDirection  (F the effective focal distance)
//   ImagePlaneXDirection = ViewDirection x ImagePlaneYDirection
//   ClipDistance = ClipRatio * F after SetClipping.
// The unit also owns the pixel scale (pixels per image-plane unit), the
// grid-resolution setter and two small settings routines.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "render/Projection.h"  // SetPreRenderingTranslation
#include "toolbox/Str255.h"

// DefaultFocalLength := 10 sqrt 3; ForwardMotionRatio := 0.035;
// EyeSeparationRatio := 0.075; DefaultClipRatio := 0.25.
void SetViewingParameters();
// FocalLength := d * FocalLengthMultiplier; EyeSeparation := d *
// FocalLengthMultiplier * EyeSeparationRatio; then SetClipping,
// RecalculateViewPoint, RecalculateImagePlaneCenter.
void NewFocalLength(double d);
// ClipRatio := DefaultClipRatio; ClipDistance := ClipRatio * F.
void SetClipping();
// ImagePlaneCenter := ViewPoint + F ViewDirection.
void RecalculateImagePlaneCenter();
// ViewPoint := ImagePlaneCenter - F ViewDirection.
void RecalculateViewPoint();
// RecalculateImagePlaneCenter, then both screen axes afresh.
void RecalculateImagePlane();
// The eye moves to p and carries the image plane with it.
void NewViewPoint(const vector& p);
void SetViewPoint(double u, double v, double w);
// The image plane moves to c; the eye follows, the view direction stays.
void NewImagePlaneCenter(const vector& c);
// ViewDirection := d normalised; RecalculateImagePlane.
void NewViewDirection(const vector& d);
// ViewDirection := unit vector from ViewPoint to ImagePlaneCenter.
void GetViewDirection();
// FocalLength from the distance of eye and image plane, then clipping, view
// direction and both screen axes afresh.
void GetFocalLength();
// As GetFocalLength, but the screen keeps its current roll.
void ResetViewingParameters();
// ViewPoint := p, ImagePlaneCenter := origin, GetFocalLength, GetViewDirection.
void LookAtOriginFrom(const vector& p);
// LookAtOriginFrom((x, y, z)): the usual way object defaults set their view.
void LookTowardsOriginFrom(double x, double y, double z);
// ImagePlaneYDirection := y, made normal to the view; the x axis follows.
void SetNewImagePlaneYDirection(const vector& y);
// The screen's up axis: the world's z axis made normal to the view, or the
// world's y axis when the camera looks (almost) straight up or down.
void ReinitializeImagePlaneYDirection();
// The current up axis made normal to the view (keeps the roll); falls back to
// ReinitializeImagePlaneYDirection when nothing is left of it.
void ReprojectImagePlaneYDirection();
// ImagePlaneXDirection := ViewDirection x ImagePlaneYDirection.
void ReinitializeImagePlaneXDirection();

// CurrentScaleFactor := ratio; Graphic_Scale := MyRound(NormalScale * ratio);
// MinStep := 1 / Graphic_Scale. NormalScale (Projection.h) reads the pane
// size afresh, so a later call adapts the scale to a resized pane.
void SetScaling(double ratio);
void SaveScaling();     // SavedScaleFactor := CurrentScaleFactor
void RestoreScaling();  // SetScaling(SavedScaleFactor)

// UResolution := ResolutionFactor * Nominal_UResolution + 1 and VResolution
// likewise, each then lowered to MaxRes (241) and raised to 2: a grid needs
// two nodes in each direction for its steps and its normals.
void SetUAndVResolutions();
// The grid resolutions' lower bound, applied wherever a resolution is set.
inline constexpr std::int32_t kMinGridResolution = 2;
// r clamped to kMinGridResolution .. MaxRes.
std::int32_t ClampGridResolution(std::int32_t r);

// True exactly when the current category is Conformal Maps (2404): the
// formula parameters are then bound as complex numbers.
bool TheCategoryIsComplex();
// Shows TheMessage with TellUser only while Option and Shift are both held.
void DebugMessage(const Str255& TheMessage);
