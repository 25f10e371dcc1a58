// Surface tiles: the single-tile case.
#include "render/SurfaceGridServices.h"

#include "math/MyGlobals.h"

void GetTMatrixForNon_WeierstrassSurface() {
  NumberOfTiles = 1;
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c) TMatrix(r, c)[1] = (r == c) ? 1.0 : 0.0;
  NormalCorrectors[1] = 1.0;
}

void GetNormalCorrectors() {
  // Seam: filled by the surface work.
  for (int t = 1; t <= NumberOfTiles && t <= 64; ++t) NormalCorrectors[t] = 1.0;
}
