// The polyhedron drawings.
#include "polyhedra/PolyhedronDrawing.h"

// Seams: filled by the polyhedra work.
void ShowAsStoneBalls() {}
void ShowRelationToCube() {}
void ShowRelationToOctahedron() {}
void ShowAnaglyphDemo(bool) {}
void CreateStellation() {}
void DrawPolyhedronProjected(bool) {}
void MakeSubdividedPolyhedronSpherical(double&) {}
void DrawTriangularSubdividedPatchPolyhedron(const vector&, double, std::int16_t) {}
