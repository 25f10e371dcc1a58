// Bryant's minimal-sphere immersion of the projective plane and the
// Willmore-energy density of the Bryant-Willmore surface (607).
#pragma once

// Seam: the Bryant-Willmore work fills this: (|z|^2 + 1) |G'(z)| / (|G(z)|^2 + 1)
// at z = e^u (cos v + i sin v). Until then it has no value (NaN).
double BryantWillmoreDensity(double u, double v);
