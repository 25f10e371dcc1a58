// Points of the symmetry tiles.
#include "render/TileOrbits.h"

#include "math/MyGlobals.h"
#include "render/SurfaceGrid.h"

namespace {
bool ComputesItsOwnTiles() {
  if (TheSurfaceType == TubeType && WantsStripDisplay) return true;
  switch (TheSurface) {
    case 1518:  // linked Hopf tori
    case 1505:  // hyperboloid of two sheets
    case 1546:  // loop in SO(3)
    case 1547:  // projected sphere
    case 906:   // inverted Boy's surface
    case 902:   // Scherk's surface
      return true;
    default:
      return false;
  }
}
}  // namespace

vector GetOrbitPoint(std::int32_t M, std::int32_t I, std::int32_t J) {
  if (ComputesItsOwnTiles()) CurrentTile = static_cast<std::int16_t>(M);
  return MySurfaceFunction(static_cast<std::int16_t>(I), static_cast<std::int16_t>(J));
}
