// The tiles of a surface: the copies of its fundamental piece that a
// symmetric surface is drawn and exported with (NumberOfTiles, TMatrix,
// NormalCorrectors).
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// Seam: the surface work fills NumberOfTiles and TMatrix with the symmetry
// copies of the surfaces that are drawn in several tiles. Until it does,
// every non-Weierstrass surface is one tile with the identity map and normal
// corrector +1, which is exactly right for the surfaces drawn in one piece.
void GetTMatrixForNon_WeierstrassSurface();
// The sign factor of each tile's normals for a Weierstrass minimal surface
// (other surfaces, the imported one too, keep theirs): the tiles and their maps
// from the surface's symmetry group, then the determinant of each tile's
// linear part (1 under refined Phong shading without anaglyph stereo),
// negated for the tiles whose rotation count is odd.
void GetNormalCorrectors();

// The rotation counts of the current surface's tiles (parity of the
// orientation-reversing steps that reach each tile); counts a surface does not
// set are 0, and nothing is written beyond tile 64.
using RotationCounts = Array1<std::int16_t, 1, 64>;
void GetRotationCounts(RotationCounts& C);
// NormalCorrectors[k] for k = 1 .. NumberOfTiles from the counts and TMatrix.
void SetNormalCorrectorsFromCounts(const RotationCounts& C);
