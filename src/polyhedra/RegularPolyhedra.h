// The built-in polyhedra and the polyhedra derived from the chosen one
// (stellation, subdivision, truncation, edge truncation, snub, buckyball).
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "polyhedra/PolyhedraData.h"

// Coordinate reflections: R1 negates x, R2 y, R3 z.
vector R1(const vector& V);
vector R2(const vector& V);
vector R3(const vector& V);

// Recomputes the vertex positions of the built-in solids from the current gg
// (made non-negative and written back) and the arrow keys, then their radii.
// The icosidodecahedron, triacontaeder and buckyball keep their positions
// until rebuilt.
void RecomputeRegularPolyhedraVertices();
// Builds every solid once (MyRegularPolyhedraAreCreated) and recomputes the
// vertices every time.
void CreateMyRegularPolyhedra();
// The radii of the built-in solids; nothing when TheyExist is false.
void ComputeTheRadii(bool TheyExist);
void CreateRhombohedronVertexArray();
void CreateRhombohedronFaceArray();
void CreateRhombicDodecahedronVertexArray();
void CreateIcosidodecahedronVertexAndFaceArray();
void CreateTriacontaederVertexAndFaceArray();
// Rebuilds the buckyball as the truncation of the icosahedron at aa.
void CreateBuckyBallVertexAndFaceArray();

// The built-in record of a polyhedron menu id (3001 .. 3005, 3007 .. 3012);
// nullptr for any other id.
Polyhedron* BuiltInPolyhedron(std::int16_t builtInName);
// MenuChosenPolyhedron := a copy of the built-in polyhedron builtInName
// (3001 .. 3005, 3007 .. 3012) that shares its arrays.
void CopyBuiltInPolyhedronToMenuChosen(std::int16_t builtInName);

// TheModifiedPolyhedron from TheGivenPolyhedron's rebuilt edge list and ring:
// the truncation at aa, the edge truncation at hh. False when refused (the
// result record is left as it was). The forms without arguments work on
// (MenuChosenPolyhedron, TheDerivedPolyhedron).
bool CreateTruncation(Polyhedron& TheGivenPolyhedron, Polyhedron& TheModifiedPolyhedron);
bool CreateEdgeTruncation(Polyhedron& TheGivenPolyhedron, Polyhedron& TheModifiedPolyhedron);
void CreateTruncation();
void CreateEdgeTruncation();
// TheSubdividedPolyhedron := MenuChosenPolyhedron subdivided at bb.
void CreateSubdivision();
// Q := the snub of P (uniform faces and vertex rings): each face shrunk by
// Ratio about its centre and turned by ee degrees, two triangles per edge and
// one face per vertex; with ModifiedTruncationWanted the twist is rescaled so
// that the first edge triangle is isosceles (bb := the multiplier). False,
// with Q unchanged, for an input the records cannot hold or that is not uniform.
bool Snub_Polyhedron(Polyhedron& P, double Ratio, Polyhedron& Q);

// The built-in polyhedron that a polyhedron name read from a settings file
// stands for: the names 3001 .. 3005 and 3007 .. 3012 themselves, every other
// name (3006 included) the icosahedron 3005.
std::int16_t BuiltInPolyhedronForName(std::int16_t name);
