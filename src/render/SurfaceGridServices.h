// Services of the surface grid that the File and View menus call: the grid
// node as drawn, the grid's memory, and the tiles (the copies of the
// fundamental piece that a symmetric surface is drawn with).
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The point of the current surface at grid node (i, j), 1 <= i <= UResolution,
// 1 <= j <= VResolution. Returns the node stored in MySurface: the grid that
// the last drawing computed, or the imported grid of surface 2000.
vector MySurfaceFunction(std::int32_t i, std::int32_t j);

// Makes sure the surface grid MySurface exists; false when it cannot be
// allocated.
bool SetMemoryForSurfaceArrays();

// Seam: the surface work fills NumberOfTiles and TMatrix with the symmetry
// copies of the surfaces that are drawn in several tiles. Until it does,
// every non-Weierstrass surface is one tile with the identity map and normal
// corrector +1, which is exactly right for the surfaces drawn in one piece.
void GetTMatrixForNon_WeierstrassSurface();
// Seam: the normal corrector of each tile (+1 or -1) for the tiled surfaces;
// filled by the surface work. Until then every tile keeps +1.
void GetNormalCorrectors();
// Seam: fills MySurface from the current surface's formulas; filled by the
// surface work.
void CreateMySurfaceArray();
