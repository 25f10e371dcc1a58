// Camera and viewing settings of the rendering layer.
#include "render/Camera.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Projection.h"

bool TheCategoryIsComplex() { return TheCategory == ConformalMapCategory; }

void SetScaling(double ratio) {
  CurrentScaleFactor = ratio;
  Graphic_Scale = MyRound(NormalScale() * ratio);
  MinStep = 1.0 / Graphic_Scale;
}

void LookTowardsOriginFrom(double, double, double) {
  // Seam: filled by the camera work.
}

void SetNewImagePlaneYDirection(const vector&) {
  // Seam: filled by the camera work.
}

void SetViewingParameters() {
  // Seam: filled by the camera work.
}

void NewFocalLength(double) {
  // Seam: filled by the camera work.
}

void SetPreRenderingTranslation(double, double, double) {
  // Seam: filled by the camera work.
}
