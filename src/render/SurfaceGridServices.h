// The tiles of a surface: the copies of its fundamental piece that a
// symmetric surface is drawn and exported with (NumberOfTiles, TMatrix,
// NormalCorrectors).
//
// TMatrix holds one affine map per tile: for tile m, rows 1 to 3 are the
// images of the unit vectors minus the image of the origin (the linear part)
// and row 4 is the image of the origin (the translation).
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// Sets every entry of TMatrix to 0 for tiles 1 to 32.
void ZeroTMatrix();
// The tile matrices of tiles 1..NumberOfTiles of the current surface when it
// is not a Weierstrass surface: the affine map through the images of the
// origin and the unit vectors under each tile's symmetry (the hyperboloids
// mirror z in tile 2, the linked Hopf tori move tiles 2 to 4 by QT2..QT4 in
// the 3-sphere, the loop in SO(3) turns tile 2 by -I; every other tile is the
// identity). Each of these tiles gets the normal corrector +1. NumberOfTiles
// is left as it is. The imported surface (2000) keeps the tiles its data file
// gave it: nothing changes.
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
