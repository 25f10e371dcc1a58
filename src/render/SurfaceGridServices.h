// The tiles of a surface: the copies of its fundamental piece that a
// symmetric surface is drawn and exported with (NumberOfTiles, TMatrix,
// NormalCorrectors).
#pragma once

// Seam: the surface work fills NumberOfTiles and TMatrix with the symmetry
// copies of the surfaces that are drawn in several tiles. Until it does,
// every non-Weierstrass surface is one tile with the identity map and normal
// corrector +1, which is exactly right for the surfaces drawn in one piece.
void GetTMatrixForNon_WeierstrassSurface();
// Seam: the normal corrector of each tile (+1 or -1) for the tiled surfaces;
// filled by the surface work. Until then every tile keeps +1.
void GetNormalCorrectors();
