// Predicates on the current category.
#include "shell/CategoryPredicates.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"

bool TheCategoryIsStrictODEType() {
  switch (TheCategory) {
    case ODE1D1stOrderCategory:
    case ODE1D2ndOrderCategory:
    case ODE2D1stOrderCategory:
    case ODE2D2ndOrderCategory:
    case ODE3D1stOrderCategory:
    case ODE3D2ndOrderCategory:
      return true;
    default:
      return false;
  }
}

bool TheCategoryIsODEType() {
  return TheCategoryIsStrictODEType() || TheCategory == CentralForceCategory || TheCategory == WaveCategory;
}

void InitializeClipPlaneMorphing() {
  // Seam: filled with the clip-plane morphing (its two morph ends).
}
