// Surface normals: one normal per node of the surface grid in
// SurfaceNormalField. Exact normals from the surface's Gauss map, normals
// from the Weierstrass data of minimal surfaces, or difference normals from
// the grid itself (the rough field) for stored grids, unduloids, tubes, or
// while Ctrl is held. A degenerate node gets the zero vector in the rough
// field; consumers accept zero normals.
#pragma once

#include "math/MyTypes.h"

// Fills nodes 1..UResolution x 1..VResolution by the method of the current
// surface.
void GetSurfaceNormalField();
// Fills the field with the unit cross products of the differences towards the
// next node in u and in v (towards the previous one at the last row and
// column, taken in the direction of increasing index).
void GetRoughSurfaceNormalField();
// v scaled to length 1 when its length is above 0; a zero vector stays zero.
void NormalizeIfPossible(vector& v);
// The inverse stereographic image (2 Re G, 2 Im G, |G|^2 - 1) of a Gauss map value.
vector WeierstrassNormalOf(const complex& G);
