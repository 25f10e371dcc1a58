// State arrays of the nonlinear lattice models and their normal modes.
#pragma once

// Allocate the lattice state arrays and the normal-mode matrices; called once at start-up.
void InitializeLatticeDynamicalCoordinates();
void InitializeNormalModeArrays();

// Seams filled by the lattice-model work: the initial pulse of the lattice,
// and its evolution from the initial displacement and velocity at time t0
// with step h (drawn as it goes).
void CreateInitialLatticePulse();
void EvolveTheLattice(double displacement, double velocity, double t0, double h);
