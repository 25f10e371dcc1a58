// Roots of the reduced cubic x^3 = 3 P x + Q by Cardano's formulas in complex
// arithmetic.
#pragma once

#include "math/MyTypes.h"

// Root1 = u + v, Root2 = w1 u + w2 v, Root3 = w2 u + w1 v, where u is the
// principal cube root of Q/2 + sqrt(Q^2/4 - P^3) (the real one when that is a
// negative real number), v = P / u and w1, w2 are the
// cube roots of unity e^(2 pi i/3), e^(4 pi i/3). For Q^2/4 - P^3 > 0 Root1 is
// real and Root2, Root3 are conjugate; for < 0 all three are real up to
// rounding. When u is 0 (P = 0, Q <= 0) Root1 is the real cube root of Q and
// Root2, Root3 are w1 Root1 and w2 Root1.
void FindRootsOfReducedCubic(double P, double Q, complex& Root1, complex& Root2, complex& Root3);
