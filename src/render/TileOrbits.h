// The points of the symmetry tiles of a surface: a surface may be drawn as
// several congruent copies (tiles) of its computed piece. GetOrbitPoint gives
// grid node (I, J) in tile M.
//
// Seam: for now only surfaces whose every tile is the computed grid itself are
// answered (the grid point); the tile work fills in the imported surface's
// tile matrices, the Weierstrass orbits and the surfaces that compute each
// tile from CurrentTile.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

vector GetOrbitPoint(std::int32_t M, std::int32_t I, std::int32_t J);
