// Dotted helper surfaces of the space curves (the stores themselves are
// declared with the other curve constructions) and the spheres and
// ellipsoids that move with a decoration.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// Draws the dotted sphere of StoredSurface2, scaled by radius and placed in
// the frame (base1, base2, base3) about center, and keeps the placed points
// in StoredSurface1 (the left-eye pass only). numberOfPoints is limited to
// the dots that StoredSurface2 holds.
void CreateRandomSphereWithBase(const vector& center, const vector& base1, const vector& base2, const vector& base3,
                                double radius, std::int32_t numberOfPoints);
// Stores, without drawing, the dotted sphere of StoredSurface2 deformed to
// the ellipsoid of semi-axes a, b, c along the frame about center.
void CreateRandomEllipsoidWithBase(const vector& center, const vector& base1, const vector& base2,
                                   const vector& base3, double a, double b, double c, std::int32_t numberOfPoints);
// Draws again the first numberOfPoints points kept by the two above.
void DrawEarlierSphere(std::int32_t numberOfPoints);
