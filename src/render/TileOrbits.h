// The symmetry tiles of a surface: a surface may be drawn as NumberOfTiles
// congruent copies of its computed piece. Tile k is the image of the piece
// under the affine map TMatrix[.., .., k]: for a = 1, 2, 3 the entries
// TMatrix(a, b)[k] are the components b of the image of the a-th unit vector
// (the a-th column of the linear part), TMatrix(4, b)[k] the translation.
//
// GetOrbitPoint and GetOrbitNormal give grid node (I, J) and its unit normal
// in tile M; tile 1 is the stored point and normal unchanged.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The linear part, respectively the whole affine map, of tile K applied to P.
vector ApplyLinearTMatrixTo(const vector& P, std::int16_t K);
vector ApplyAffineTMatrixTo(const vector& P, std::int16_t K);
// The determinant of the linear part of tile I: c3 . (c1 x c2) with its
// columns c1, c2, c3.
double DeterminantTMatrix(std::int16_t I);
// The real point of a complex Weierstrass point for the associate-family
// angle: theta = pi AssociateFamilyParameter with cyclic morphing, half of it
// otherwise; cos theta Re Q + sin theta Im Q.
vector DecodeComplexVector(const ComplexVector& Q);

// Grid node (I, J) in tile M:
//   the imported surface: the stored node, mapped by tile M's affine map;
//   a Weierstrass surface: tile 1 decodes the complex grid, tile M the point M
//     of MyComplexVectorOrbit, which the caller has loaded with the orbit of
//     node (I, J);
//   the surfaces that compute their tiles themselves (tube strips, the linked
//     Hopf tori, the hyperboloid of two sheets, the loop in SO(3), the
//     projected sphere, the inverted Boy's surface, Scherk's surface) get
//     CurrentTile := M and give their node;
//   every other surface its grid node (the tile maps are not applied).
vector GetOrbitPoint(std::int32_t M, std::int32_t I, std::int32_t J);
// The unit normal of node (I, J) in tile M: the stored normal for tile 1;
// for the others a per-surface rule, by default the linear part of tile M
// applied to the stored normal, times NormalCorrectors[M].
vector GetOrbitNormal(std::int32_t M, std::int32_t I, std::int32_t J);
// Draws the segments of a segment orbit (both ends in front of the clip plane
// and, with box clipping, inside the box) with the current pen, once per eye
// in stereo.
void DisplayCSO(const ComplexSegmentOrbit& TheCSO);
