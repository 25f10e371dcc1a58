// The points of the symmetry tiles of a surface: a surface may be drawn as
// several congruent copies (tiles) of its computed piece. GetOrbitPoint gives
// grid node (I, J) in tile M.
//
// The surfaces that compute each tile themselves (tube strips, the linked Hopf
// tori, the hyperboloid of two sheets, the loop in SO(3), the projected sphere,
// the inverted Boy's surface, Scherk's surface) get CurrentTile := M and their
// node; every other surface is its grid node. Seam: the tile matrices of the
// imported surface and the symmetry orbits of the Weierstrass surfaces come
// with the tile work; until then their tiles beyond the first are the first.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

vector GetOrbitPoint(std::int32_t M, std::int32_t I, std::int32_t J);
