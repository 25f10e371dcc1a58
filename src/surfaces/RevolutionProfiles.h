// Surfaces of revolution whose profile is an integral without a closed form
// (curvature +1: 501; curvature -1, hyperbolic 503 and conic 504) and the
// spherical helicoid (703). The profile integrals are tabulated on the grid
// of the parameter they depend on; a look-up takes the nearest node and, for
// the surfaces of revolution, adds the integral from that node on. Every
// builder narrows the range to where its integrand is real and may clamp the
// parameters it reads; the clamped values stay in the globals.
#pragma once

#include "math/MyTypes.h"

// Tables indexed from 1 (node k at min + (k - 1) h), at most 241 nodes.
inline double Curvature1SurfOfRevArray[242] = {};
inline double HyperbolicCurvatureMinus1SurfOfRevArray[242] = {};
inline double ConicCurvatureMinus1SurfOfRevArray[242] = {};
inline double SphericalHelicoidArray[242] = {};

// sqrt(1 - r'(t)^2) for the profile radius r of 501, 503 or 504 (by TheSurface).
double SurfacesOfRevolutionIntegrand(double t);
// Composite Simpson rule with four panels of the integrand above.
double DefiniteIntegralOfSurfOfRevIntegrand(double a, double b);
double SphericalHelicoidIntegrand(double t);
// Simple Simpson rule of the helicoid's integrand.
double DefiniteIntegralOfSphericalHelicoidIntegrand(double a, double b);

void CreateCurvature1SurfOfRevArray();
void CreateHyperbolicCurvatureMinus1SurfOfRevArray();
void CreateConicCurvatureMinus1SurfOfRevArray();
void CreateSphericalHelicoidArray();

// Profile heights at vv, zero at the middle node. An argument off the grid
// takes the nearest node inside the table.
double MyEllipticERealPlus(double vv);
double MyEllipticERealMinusHyperbolic(double vv);
double MyEllipticERealMinusConic(double vv);

// The node of a table nearest to t on [tMin, tMax] with r nodes, 0-based and
// kept inside 0 .. r - 1; 0 for an empty range.
std::int32_t NearestTableNode(double t, double tMin, double tMax, std::int32_t r, bool sixteenBit = false);

vector Curvature1SurfOfRevXYZ(double u, double v);              // 501
vector HyperbolicCurvatureMinus1SurfOfRevXYZ(double u, double v);  // 503
vector ConicCurvatureMinus1SurfOfRevXYZ(double u, double v);    // 504
vector SphericalHelicoidXYZ(double u, double v);                // 703
