// The polyhedron displays: the draw entry with its arrangements (one solid,
// a solid inside the wire of another, a solid with its dual), the relations
// of the regular solids to the cube and the octahedron, the stone balls and
// the anaglyph demonstration; the stellation and the round subdivision.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
struct Polyhedron;

// The anaglyph demonstration's timer (ticks) and its choice of one or two
// projections, kept between frames.
inline std::int32_t StartTimeP = 0, CurrentTimeP = 0;
inline bool WantsTwoProjections = false;

void ShowAsStoneBalls();
// What the current polyhedron's drawing takes besides its picture, made
// without drawing (the stone balls' light and ball shape), for an object
// drawn with Option held: a save then holds what the open's drawing takes.
void BuildThePolyhedronUndrawn();
void ShowRelationToCube();
void ShowRelationToOctahedron();
// One frame of the anaglyph demonstration; the opening call switches
// anaglyph on and writes the instructions.
void ShowAnaglyphDemo(bool OpeningCall);
// TheSubdividedPolyhedron := MenuChosenPolyhedron stellated at cc.
void CreateStellation();
// The current polyhedron display, into the window (OnScreen) or into the
// update buffer that is then copied to the window; ends with a flush and a
// 40 ms pause.
void DrawPolyhedronProjected(bool OnScreen);
// Moves the subdivided polyhedron's vertices onto the sphere through its
// vertex 1 and returns that radius.
void MakeSubdividedPolyhedronSpherical(double& TheRad);
// Paints the triangular polyhedron with every face split into four triangles
// on the sphere (Center, Rad): back faces first (not for stone balls), then
// front faces.
void DrawTriangularSubdividedPatchPolyhedron(Polyhedron& APolyhedron, const vector& Center, double Rad,
                                             std::int16_t NDiv);

// TheSubdividedPolyhedron, for callers that do not see the records.
Polyhedron& SubdividedPolyhedronRecord();
// The polyhedron shown: a shallow copy of the menu-chosen, subdivided or
// derived record.
Polyhedron ShownPolyhedron();
// Multiplies vertices 1 .. ItsNumberOfVertices by the factor (radii kept).
void ScalePolyhedronVertices(Polyhedron& ThePoly, double ScaleFactor);
void ShowJustOnePolyhedron(Polyhedron& ThePoly);
// The inner polyhedron painted (or, in wireframe, as wires with gaps) inside
// the outer one's wires: back wires, a background band, the inner solid,
// front wires.
void ShowAPolyhedronInsideWireBPolyhedron(Polyhedron& InnerPolyhedron, Polyhedron& OuterPolyhedron);
// Edges of faces turned away from the eye; edges on the eye's side of the
// plane through the origin (dual edges only where DualEdgeMat has them).
void DrawBottom(Polyhedron& P);
void DrawTop(Polyhedron& P);
