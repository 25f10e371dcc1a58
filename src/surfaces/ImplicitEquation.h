// The implicit equation of the current implicit surface and its gradient.
// The gradient is the central difference of the equation with step 2^-16.
#pragma once

#include "math/MyTypes.h"

// Seam: the implicit-surfaces work fills the equations of the objects; until
// then no surface has one and the value is NaN.
double ImplicitEquation(double x, double y, double z);
// Test hook: while set, ImplicitEquation returns its value (nullptr: none).
using ImplicitEquationFunction = double (*)(double x, double y, double z);
void SetImplicitEquationTestHook(ImplicitEquationFunction f);
// Central-difference gradient of ImplicitEquation (step 2^-16, factor 32768).
vector ImplicitEquationGradient(double x, double y, double z);
vector ImplicitEquationGradient3D(const vector& p);
