// The implicit equation of the current implicit surface, its gradient and
// unit normal, the search radius of the surfaces whose size follows a
// parameter, and the scene shift of the side-by-side stereo views.
//
// ImplicitEquation is the function of the current object minus its level:
// callers only look at its sign and its zeros.
#pragma once

#include "math/MyTypes.h"

double ImplicitEquation(double x, double y, double z);
// Test hook: while set, ImplicitEquation returns its value (nullptr: none).
using ImplicitEquationFunction = double (*)(double x, double y, double z);
void SetImplicitEquationTestHook(ImplicitEquationFunction f);
// Central-difference gradient of ImplicitEquation (step 2^-16, factor 32768).
vector ImplicitEquationGradient(double x, double y, double z);
vector ImplicitEquationGradient3D(const vector& p);
// The gradient scaled to length 1; (1, 0, 0) for a zero gradient.
vector UnitNormalToImplicitSurfaceAt(double x, double y, double z);
// The user's Monte Carlo integrand at (x, y, z).
double MonteCarloIntegrandFunction(double x, double y, double z);
// ORB for the surfaces whose size follows a parameter (DecoCube, DecoTetra)
// and for voxel objects; 1101 and every other surface keep their ORB.
void ResetOrb();
// v := v +- D with D = T.X ImagePlaneXDirection + T.Y ImagePlaneYDirection
// - T.Z ViewDirection, T = PreRenderingTranslation.
void AddThePreRenderingTranslationToVector(vector& v);
void SubtractThePreRenderingTranslationFromVector(vector& v);
