// The built-in polyhedra and the polyhedra derived from the chosen one
// (stellation, subdivision, truncation, edge truncation, snub, buckyball).
//
// Seams: the polyhedra work fills them; until then nothing is built.
#pragma once

#include <cstdint>

// Builds the built-in polyhedra (MyRegularPolyhedraAreCreated).
void CreateMyRegularPolyhedra();
// MenuChosenPolyhedron := a copy of the built-in polyhedron builtInName
// (3001 .. 3005, 3007 .. 3012).
void CopyBuiltInPolyhedronToMenuChosen(std::int16_t builtInName);
void CreateSubdivision();
void CreateBuckyBallVertexAndFaceArray();
// TheDerivedPolyhedron from MenuChosenPolyhedron.
void CreateTruncation();
void CreateEdgeTruncation();
void Snub_Polyhedron(double ff);

// The built-in polyhedron that a polyhedron name read from a settings file
// stands for: the names 3001 .. 3005 and 3007 .. 3012 themselves, every other
// name (3006 included) the icosahedron 3005.
std::int16_t BuiltInPolyhedronForName(std::int16_t name);
