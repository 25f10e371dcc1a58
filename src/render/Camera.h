// Camera and viewing settings of the rendering layer. For now this unit holds
// the category test that decides whether the formula parameters are bound as
// complex numbers, the drawing scale, and the view operations that object
// defaults call.
#pragma once

#include "math/MyTypes.h"

// True exactly when the current category is Conformal Maps (2404).
bool TheCategoryIsComplex();

// CurrentScaleFactor := ratio; Graphic_Scale := MyRound(NormalScale * ratio);
// MinStep := 1 / Graphic_Scale.
void SetScaling(double ratio);

// Seams: the camera work fills these. LookTowardsOriginFrom puts the view
// point at (x, y, z) looking at the origin; SetNewImagePlaneYDirection sets
// the image plane's up direction.
void LookTowardsOriginFrom(double x, double y, double z);
void SetNewImagePlaneYDirection(const vector& y);

// Seams filled by the camera work: the default focal length and viewing
// ratios; a new focal length with its dependent eye separation, clip distance
// and image-plane centre; the translation added to every object point before
// projection.
void SetViewingParameters();
void NewFocalLength(double length);
void SetPreRenderingTranslation(double x, double y, double z);
