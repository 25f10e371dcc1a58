// Lattice model arrays.
#include "ode/LatticeModels.h"

// Seam: the ODE subsystem allocates the lattice state arrays here.
void InitializeLatticeDynamicalCoordinates() {}

// Seam: the ODE subsystem allocates the normal-mode matrices here.
void InitializeNormalModeArrays() {}
