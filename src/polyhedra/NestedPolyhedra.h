// Nested-polyhedra displays: the edges projected onto the unit sphere over a
// dotted sphere, the dotted plane through the cube and the icosahedron's
// three golden rectangles.
#pragma once

#include "math/MyTypes.h"

// The shown polyhedron's edges (with its dual or its truncation) as wires
// with gaps, on the unit sphere with WantsProjection2Sphere.
void ShowCentralProjectionToSphere();
// 8000 dots of a plane parallel to the screen that stays put while the cube
// moves through it; the dots on the cube's section pile up on its outline.
void AddNonMovingObject();
// A point of the square of side 4 in the plane V . p = -1, moved onto the
// section with the cube of half side 1 about (Scl (Trans . V)) V when it falls
// inside that cube (the origin when it does not settle there).
vector RandomPointParallelToScreen(double Scl, const vector& Trans);
// The three golden rectangles of the icosahedron filled with 1600 dots each.
void AddGoldenRectangle();
