// Tiles of the minimal surfaces given by Weierstrass data: how many copies of
// the fundamental piece make up the surface and the affine map of each.
#pragma once

// Seam: the minimal-surface work fills NumberOfTiles, TMatrix and the normal
// correctors from the surface's symmetry group. Until then the surface is
// its fundamental piece alone: one tile, the identity map, corrector +1.
void GetNumberOfTilesAndTMatrixForWeierstrassSurface();
