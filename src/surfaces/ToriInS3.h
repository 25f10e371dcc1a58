// Tori in the unit 3-sphere, as quaternions (S, X, Y, Z) for (u, v): the
// Clifford torus along its curvature lines (1516), the Hopf-fibred torus and
// the flat tori of Bianchi and Pinkall (1517, 1519) and the linked Hopf tori
// (1518). The dispatcher projects them stereographically to 3-space.
#pragma once

#include "math/MyTypes.h"

quaternion CliffordTorusSXYZ(double u, double v);
quaternion Clifford_HopfTorusSXYZ(double u, double v);
// Clamps AA into [0.001, 3.1405926535898] (the global) first.
quaternion LinkedClifford_HopfToriSXYZ(double u, double v);
// By TheFourDSurface; the origin of R^4 for any other id.
quaternion SXYZ(double u, double v);
