// Tiles of the Weierstrass minimal surfaces.
#include "minimalsurfaces/WeierstrassTiles.h"

#include "render/SurfaceGridServices.h"

void GetNumberOfTilesAndTMatrixForWeierstrassSurface() {
  // Seam: filled by the minimal-surface work; the fundamental piece alone.
  GetTMatrixForNon_WeierstrassSurface();
}
