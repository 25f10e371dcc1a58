// Bryant's minimal-sphere immersion of the projective plane and the
// Willmore-energy density of the Bryant-Willmore surface (607).
#pragma once

#include "math/MyTypes.h"

// The Weierstrass data of the surface made from the current parameters before
// it is drawn: P = sin(aa) e^(i bb), Q = cos(aa) e^(i (1.5 bb + cc)), and the
// associate-family factor e^(i afp pi/2).
inline complex BryantWillmore_P, BryantWillmore_Q, Exp_I_Times_AFP;

// F(z) = (1/W) (X, Y, Z) with W = 2Q z^6 + 3P z^5 + sqrt(20) z^3 + 3 conj(P) z
// - 2 conj(Q). Not finite at a zero of W.
ComplexVector MeromorphImmersionF(complex P, complex Q, complex Z);
// The surface point: Re(Exp_I_Times_AFP F(z)).
vector BryantMinimalImmersionX(complex P, complex Q, complex Z);
// G(z) = z^2 (z^3 + sqrt5 (conj(P) z - conj(Q))) / (1 + sqrt5 (P z^2 + Q z^3)).
complex BryantGFunction(complex P, complex Q, complex Z);
// (|z|^2 + 1) |G'(z)| / (|G(z)|^2 + 1) at z = e^u (cos v + i sin v), with G'
// a central difference along the real axis.
double BryantWillmoreDensity(double u, double v);
