// Lazy tables of the current surface.
#include "render/SpecialArrays.h"

#include <algorithm>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "surfaces/DemonstrationSurfaces.h"
#include "surfaces/ElementarySurfaces.h"
#include "surfaces/RevolutionProfiles.h"
#include "surfaces/UserSurfaces.h"

// Call this after the parameters are set and before the surface is evaluated. Nothing here clears
// NeedsToCreateSpecialArrays; that is left to the table builders, so the tile count and the
// rotation are simply worked out again while the flag stays set.
void CreateSpecialArraysAndUseParameters() {
  if (!NeedsToCreateSpecialArrays) return;
  switch (TheSurface) {
    case Scherk:
      // EE is clamped before rounding, so 0.2 gives 1 tile and 7.3 gives 5.
      NumberOfTiles = MyRound(std::max(std::min(EE, 5.0), 1.0));
      break;
    case ProjectedSphere:
      RotMat = RotationInYZBy(CC);
      break;
    case Curvature1SurfOfRev: CreateCurvature1SurfOfRevArray(); break;
    case HyperbolicCurvatureMinus1SurfOfRev: CreateHyperbolicCurvatureMinus1SurfOfRevArray(); break;
    case ConicCurvatureMinus1SurfOfRev: CreateConicCurvatureMinus1SurfOfRevArray(); break;
    case SphericalHelicoidSurface: CreateSphericalHelicoidArray(); break;
    case LoopForSO3: CreateUntangleLoopMarkers(); break;
    // The user surface of revolution by arclength checks its radius first.
    case UserSurface: CreateUserSurfaceArrays(); break;
    default:
      break;
  }
}
