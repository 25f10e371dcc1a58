// Bryant's minimal-sphere immersion of the projective plane and the
// Willmore-energy density of the Bryant-Willmore surface (607).
#pragma once

#include "math/MyTypes.h"

// The Weierstrass data of the surface made from the current parameters before
// it is drawn: P = sin(aa) e^(i bb), Q = cos(aa) e^(i (1.5 bb + cc)), and the
// associate-family factor e^(i afp pi/2).
inline complex BryantWillmore_P, BryantWillmore_Q, Exp_I_Times_AFP;

// Seam: the Bryant-Willmore work fills this: (|z|^2 + 1) |G'(z)| / (|G(z)|^2 + 1)
// at z = e^u (cos v + i sin v). Until then it has no value (NaN).
double BryantWillmoreDensity(double u, double v);
