// Lazy tables of the current surface.
#include "render/SpecialArrays.h"

#include <algorithm>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "surfaces/ElementarySurfaces.h"

void CreateSpecialArraysAndUseParameters() {
  if (!NeedsToCreateSpecialArrays) return;
  switch (TheSurface) {
    case Scherk:
      NumberOfTiles = MyRound(std::max(std::min(EE, 5.0), 1.0));
      break;
    case ProjectedSphere:
      RotMat = RotationInYZBy(CC);
      break;
    // The table builders of the surfaces of revolution (501, 503, 504), the
    // spherical helicoid (703), the SO(3) loop (1546) and the user surface of
    // revolution (1548) join here with their families.
    default:
      break;
  }
}
