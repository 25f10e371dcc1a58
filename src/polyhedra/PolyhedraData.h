// Data structures of the built-in and derived polyhedra.
#pragma once

// Allocates the polyhedron records; called once at start-up.
void InitializePolyhedraDataStructures();
