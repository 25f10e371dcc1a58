// Quadrics, tori and other elementary surfaces: planes and cones, the
// quadrics, saddles, the torus and the cyclide, Lissajous and norm-one
// surfaces, the snail shell, the double helix, the Oberwolfach surface and the
// projected sphere. Each routine takes (u, v) and returns the surface point
// from the program-wide parameters AA .. HH; the dispatcher XYZ calls them by
// surface id.
//
// Some routines write their parameters back as they evaluate: the Lissajous
// surface rounds aa, bb and cc (cc = 0 becomes 1); the projected sphere sets
// UMin and UMax and, for choice 2, bb. The dialogs then show those values.
#pragma once

#include "math/MyTypes.h"

// The rotation of the projected sphere (1547): the rotation in the y-z plane
// by cc degrees, set while that surface is current.
inline Matrix RotMat{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};

vector PlanarXYZ(double u, double v);               // 1501
vector ParaboloidXYZ(double u, double v);           // 1502
vector EllipsoidXYZ(double u, double v);            // 1503
vector Hyperboloid1XYZ(double u, double v);         // 1504
vector Hyperboloid2XYZ(double u, double v);         // 1505, second sheet on tile 2
vector HyperbolicParaboloidXYZ(double u, double v); // 1506
vector MonkeySaddleXYZ(double u, double v);         // 1507
vector LissajousSurfaceXYZ(double u, double v);     // 1508
vector WhitneyUmbrellaXYZ(double u, double v);      // 1509
vector RightConoidXYZ(double u, double v);          // 1510
vector SnailShellXYZ(double u, double v);           // 1511
vector NormOneFamilyXYZ(double u, double v);        // 1512
vector TorusXYZ(double u, double v);                // 1514
vector CyclideXYZ(double u, double v);              // 1515
vector OberwolfachXYZ(double u, double v);          // 227
vector DoubleHelixXYZ(double u, double v);          // 1522
// 1547: SphereChoice 0-3; choices 0-2 draw the sphere on tile 1 and its image
// on tile 2. A choice or tile outside these gives the origin.
vector ProjectedSphereXYZ(double u, double v);
