// Isothermic surfaces from Ribaucour transforms of a line and of a cylinder
// (871-876), the localized-soliton family (861-866), and the surface routines
// through which the Ward soliton (1201-1210) and the Anand-Ward surfaces
// (1301-1304) reach the grid.
#pragma once

#include "math/MyTypes.h"

// 861, 862, 865, 866 and 872 share one point: the surface of revolution of
// curvature 1 with radius cc cos v and height E(v, cc^2).
vector Loc_RibaucourOfVacuum1XYZ(double u, double v);
vector Loc_RibaucourOfVacuum2XYZ(double u, double v);
vector Loc_KEqualMinus1BreatherXYZ(double u, double v);
vector Loc_KEqualMinus12SolitonXYZ(double u, double v);
vector Isothermic_RibaucourOfLine2XYZ(double u, double v);
vector Isothermic_RibaucourOfLine1XYZ(double u, double v);      // 871
vector Isothermic_RibaucourOfCylinder1XYZ(double u, double v);  // 875
vector Isothermic_RibaucourOfCylinder2XYZ(double u, double v);  // 876
vector WardSolitonXYZ(double u, double v);                      // 1201-1210
// 1301: (u, v, 512 bb N/Q^2) with the explicit polynomials N and Q.
vector AnandXYZ(double u, double v);
// 1302-1304: (bb u, bb v, z); z = ee where cc Anand2 is not a number, above dd
// or negative.
vector Anand2XYZ(double u, double v);
