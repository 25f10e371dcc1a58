// Polyhedron records.
#include "polyhedra/PolyhedraData.h"

// Seam: the polyhedra subsystem allocates its polyhedron records here.
void InitializePolyhedraDataStructures() {}
