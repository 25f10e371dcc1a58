// The polyhedron drawings.
#include "polyhedra/PolyhedronDrawing.h"

#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/PolyhedronConstructions.h"

void CreateStellation() { CreateSubdividedPolyhedron(MenuChosenPolyhedron, CC, TheSubdividedPolyhedron); }

void MakeSubdividedPolyhedronSpherical(double& TheRad) {
  Polyhedron& S = TheSubdividedPolyhedron;
  TheRad = Norm(S.Vertex(1));
  for (std::int16_t j = 2; j <= S.ItsNumberOfVertices; ++j)
    S.Vertex(j) = ScalarTimesVector(TheRad / Norm(S.Vertex(j)), S.Vertex(j));
}

// Seams: the polyhedron displays fill these; until then nothing is drawn.
void ShowAsStoneBalls() {}
void ShowRelationToCube() {}
void ShowRelationToOctahedron() {}
void ShowAnaglyphDemo(bool) {}
void DrawPolyhedronProjected(bool) {}
void DrawTriangularSubdividedPatchPolyhedron(const vector&, double, std::int16_t) {}
