// Painted polyhedron faces: the face painter with its stereo pairs, the
// painter's-order polyhedron, the dotted edges over it, and the faces split
// into four triangles on a sphere (round solids and stone balls).
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "polyhedra/PolyhedraData.h"

// Allocates Key and Height for one painting. False (after telling the user)
// when memory is short; nothing is left allocated then.
bool DoTheHandlePreparation();
// Frees Key and Height (either may be nil).
void ReleaseTheHandles();

// Paints one face in its shaded colour (or, in face-paint mode, the fore
// colour the caller set), once per eye in the stereo modes, outlined.
void DrawPolygon(const PolygonObject& PG);
// Paints the polyhedron's front faces far to near (DrawOrder 1) or in list
// order (2) in patch style; any other style paints nothing. Faces with a
// vertex behind the clip plane (or outside the clip box when box clipping is
// on) are left out; with WantsHiddenEdges the edges are dotted over.
void DrawOnePatchPolyhedron(Polyhedron& ThePoly);
// Dots every edge once, Resolution dots per unit of its length across the
// line of sight (at least two).
void DrawDottedEdges(Polyhedron& APolyhedron, std::int16_t Resolution);
// The four small triangles of a triangular face on the sphere (Center, Rad),
// each shaded by its own radial normal.
void DrawPolygonSubdivided(const PolygonObject& AFace, const vector& Center, double Rad, std::int16_t NDiv);
