// Polyhedron wires with gaps: every edge goes into the segment store as a
// collared segment at the depth of its far end and a plain one at the depth
// of its near end, so that after the far-to-near sort a nearer wire cuts a
// gap into (or lies as a hollow band over) the wires it crosses.
#pragma once

#include <cstdint>

#include "polyhedra/PolyhedraData.h"

// Entries filled by the last build of either store.
inline std::int16_t TotalNumberOfSegments = 0;

// The thin store for one polyhedron.
void CreateItsArrayOfSegments3D(Polyhedron& APolyhedron);
// Builds, sorts and draws the thin store.
void DrawOnePolyhedronWireframeWithGaps(Polyhedron& ThePoly);
// The thick store for A and, when B is not nil, the outer polyhedron B, with
// the icosahedron's golden rectangles or pentagon, the dual's edges and the
// cut into pieces (on the unit sphere with WantsProjection2Sphere). Never
// writes past the store: what does not fit is left out.
void CreateItsArrayOfThickSegments3D(Polyhedron* TheAPolyhedronPtr, Polyhedron* TheBPolyhedronPtr,
                                     std::int16_t& TotalNumberSegments);
// Builds, sorts and draws the thick store, then the axes and the plane or
// golden-rectangle decorations.
void ShowSubdividedPolyhedronEdgesWithGaps(Polyhedron* TheInnerPolyPtr, Polyhedron* TheOuterPolyPtr);
