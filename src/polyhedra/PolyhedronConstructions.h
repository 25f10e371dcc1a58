// Constructions of new polyhedra from a finished one: truncation (plain and
// modified), edge truncation with the side-length difference its root search
// uses, the dual with its vertex and edge tables, the subdivided (or
// stellated) polyhedron, and the central projection from a point that moves
// with the viewer.
//
// The input is a closed polyhedron with counter-clockwise faces; its edge
// list and edge ring must be current where stated. A request whose result
// would not fit the records (more than 150 vertices, 240 faces, 552 directed
// edges, 10 vertices in a face, or more than 60 vertices / 20 faces for the
// edge truncation's table) is refused: the output record is left as it was
// and kTooLargePolyhedronMessage is shown once per command.
#pragma once

#include "math/MyTypes.h"
#include "polyhedra/PolyhedraData.h"

inline constexpr const char kTooLargePolyhedronMessage[] = "This polyhedron is too large for the construction.";

// gg := 1 and the standard aa of the current solid (regular truncated faces).
void GetStandardTruncationParameters();

// The new vertices of the truncation, for TruncP's vertex count as already set
// (at most P's directed-edge count); callable again on a finished result.
void CreateTruncatedPolyhedronVertexArray(const Polyhedron& P, double TruncationParameter, Polyhedron& TruncP);
void CreateTruncatedPolyhedronFaceArray(const Polyhedron& P, Polyhedron& TruncP);
// Counts, vertices, faces, edges and radii; uses P's edge list and ring as
// they are. False (TruncP unchanged) when refused.
bool CreateTruncatedPolyhedron(const Polyhedron& P, double TruncationParameter, Polyhedron& TruncP);

// The vertices of the edge truncation (sets TruncP's vertex count and
// OldVertexInOldFace2NewVertex); does nothing for a P beyond the table.
void CreateEdgeTruncatedPolyhedronVertexArray(const Polyhedron& P, double TruncationParameter, Polyhedron& TruncP);
void CreateEdgeTruncatedPolyhedronFaceArray(const Polyhedron& P, Polyhedron& TruncP);
bool CreateEdgeTruncatedPolyhedron(const Polyhedron& P, double TruncationParameter, Polyhedron& TruncP);
// Edge-truncates MenuChosenPolyhedron into TheDerivedPolyhedron at S and
// returns |V1 - V2|^2 - |V3 - V2|^2 of its last face; not a number when the
// construction is refused. Relies on a preceding CreateEdgeTruncation for the
// edge list and ring of MenuChosenPolyhedron.
double EdgeLengthDifference(double S);

// Rebuilds P's edge list; unless the current solid is the buckyball, builds
// P's dual into D.
void CreateDual(Polyhedron& P, Polyhedron& D);
bool CreateDualVerticesAndEdgesAndFaces(Polyhedron& P, Polyhedron& D);

// Triangle fans over P's faces with apex height SubdivParameter, into SubdivP.
bool CreateSubdividedPolyhedron(const Polyhedron& P, double SubdivParameter, Polyhedron& SubdivP);

// Projects APolyhedron's vertices into ProjectPolyA (which then shares
// APolyhedron's faces, edges and reverses) from the centre AX, AY in the
// image plane and A behind it; ACenter receives that centre in object
// coordinates.
void ProjectPolyhedronFromComovingAB(double AX, double AY, double A, const Polyhedron& APolyhedron,
                                     Polyhedron& ProjectPolyA, vector& ACenter);
