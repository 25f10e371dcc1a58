// Points of the symmetry tiles.
#include "render/TileOrbits.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/SurfaceGrid.h"

namespace {
bool ComputesItsOwnTiles() {
  if (TheSurfaceType == TubeType && WantsStripDisplay) return true;
  switch (TheSurface) {
    case LinkedClifford_HopfTori:
    case Hyperboloid2:
    case LoopForSO3:
    case ProjectedSphere:
    case InvertedBoys:
    case Scherk:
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
