// The non-orientable surfaces and Boy's surfaces: the Moebius strip, two
// Klein bottles, Steiner's Roman surface, the cross-cap, Boy's surface after
// Apery and after Bryant and Kusner, Bryant's Willmore projective planes, and
// the surfaces built from the Kusner-Bryant quotient of complex polynomials
// (the inverted Boy's surface, the dihedrally symmetric surfaces and the
// midpoint of Morin's sphere eversion). Each routine takes (u, v) and returns
// the surface point from the program-wide parameters; the dispatcher XYZ calls
// them by surface id. Nothing guards a vanishing denominator: infinities and
// NaN pass on to the grid.
#pragma once

#include "math/MyTypes.h"

vector MoebiusXYZ(double u, double v);                       // 601
vector KleinXYZ(double u, double v);                         // 602
vector SteinerXYZ(double u, double v);                       // 603
vector CrossCapXYZ(double u, double v);                      // 604
vector BoysSurface_AperyXYZ(double u, double v);             // 605
vector BoysSurface_Bryant_KusnerXYZ(double u, double v);     // 606
vector BryantsWillmoreRP2sXYZ(double u, double v);           // 607
// 607 inverted in the sphere of radius ff about (gg, hh, ii).
vector InvertedBryantsWillmoreRP2sXYZ(double u, double v);
vector KleinSymXYZ(double u, double v);                      // 608
// 906: order 3 at e^(u + iv), associate-family mix, tile turns, scaled by aa.
vector InvertedBoysXYZ(double u, double v);
// 907: order max(round(ee), 2) at e^(u + iv) + dd, mixed, unscaled.
vector DihedralSymmetryKusnerXYZ(double u, double v);
// 1521: order max(round(ee), 2) at u e^(iv), inverted in the unit sphere.
vector MorinEversionMidpointXYZ(double u, double v);

// The three complex values G1, G2, G3 of the Kusner-Bryant quotient of order
// k at z; k = 3 gives Boy's surface.
struct KusnerBryantValues {
  complex G1, G2, G3;
};
KusnerBryantValues KusnerBryantQuotient(complex z, int k);

// The profile of the symmetric Klein bottle and its derivative factor.
double KlbTy(double t);
double DKlbTy(double t);
