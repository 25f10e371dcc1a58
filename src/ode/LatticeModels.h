// State arrays of the nonlinear lattice models and their normal modes.
#pragma once

// Allocate the lattice state arrays and the normal-mode matrices; called once at start-up.
void InitializeLatticeDynamicalCoordinates();
void InitializeNormalModeArrays();
