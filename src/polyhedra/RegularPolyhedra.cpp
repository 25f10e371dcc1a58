// Built-in and derived polyhedra.
#include "polyhedra/RegularPolyhedra.h"

// Seams: filled by the polyhedra work.
void CreateMyRegularPolyhedra() {}
void CopyBuiltInPolyhedronToMenuChosen(std::int16_t) {}
void CreateSubdivision() {}
void CreateBuckyBallVertexAndFaceArray() {}
void CreateTruncation() {}
void CreateEdgeTruncation() {}
void Snub_Polyhedron(double) {}

std::int16_t BuiltInPolyhedronForName(std::int16_t name) {
  if ((name >= 3001 && name <= 3005) || (name >= 3007 && name <= 3012)) return name;
  return 3005;
}
