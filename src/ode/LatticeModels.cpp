// Lattice model arrays.
#include "ode/LatticeModels.h"

// Seam: the ODE subsystem allocates the lattice state arrays here.
void InitializeLatticeDynamicalCoordinates() {}

// Seam: the ODE subsystem allocates the normal-mode matrices here.
void InitializeNormalModeArrays() {}

void CreateInitialLatticePulse() {
  // Seam: filled by the lattice-model work.
}

void EvolveTheLattice(double, double, double, double) {
  // Seam: filled by the lattice-model work.
}
