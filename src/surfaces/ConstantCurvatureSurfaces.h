// Surfaces of constant curvature in closed form: Dini's and Kuen's surfaces,
// the breathers and the two-soliton surface (Gauss curvature -1), and the
// Sievert-Enneper surface (+1). Each routine takes (u, v) and returns the
// surface point; the dispatcher XYZ calls them by surface id.
#pragma once

#include "math/MyTypes.h"

// The angle of Dini's surface, pi aa with aa clamped to [0.001, 0.999], and
// its sine and cosine, stored by DiniXYZ at every call.
inline double Psi = 0.0, SinPsi = 0.0, CosPsi = 0.0;

vector DiniXYZ(double u, double v);                 // 802
vector KuenXYZ(double u, double v);                 // 803
// 804: NaN for |aa| > 1.
vector ParametricBreatherXYZ(double u, double v);
// 308: stores aa := 1.01 first when aa < 1.
vector ParametricTwoSolitonXYZ(double u, double v);
vector ParametricBreather2XYZ(double u, double v);  // 309
// 702: not finite at v = 0 and v = pi.
vector SievertEnneperXYZ(double u, double v);
