// The polyhedron drawings chosen by the polyhedron flags; each draws the
// current polyhedron into the graphics window.
//
// Seams: the polyhedron displays fill the drawings; until then nothing is
// drawn. The stellation and the spherical subdivision are built.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

void ShowAsStoneBalls();
void ShowRelationToCube();
void ShowRelationToOctahedron();
void ShowAnaglyphDemo(bool flag);
// TheSubdividedPolyhedron := MenuChosenPolyhedron stellated at cc.
void CreateStellation();
void DrawPolyhedronProjected(bool flag);
// Moves the subdivided polyhedron's vertices onto the sphere through its
// vertex 1 and returns that radius.
void MakeSubdividedPolyhedronSpherical(double& TheRad);
// Draws the subdivided polyhedron as spherical patches of radius r about the centre.
void DrawTriangularSubdividedPatchPolyhedron(const vector& centre, double r, std::int16_t n);
