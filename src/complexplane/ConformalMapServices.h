// What the rest of the program asks of the conformal maps: the current map
// w = f(z), and the drawing of complex grids and of the complex axes. The
// conformal-maps subsystem fills these in; until it is built, the map answers
// with a value that is not a number and the drawing routines draw nothing.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// w = f(z) of the current conformal map (TheConformalMap, with its complex
// parameters).
complex ConformalMappingFunction(complex z);
// Draws the grid's first URes x VRes nodes in the plane as u and v curves in
// the current port; the caller sets the pen mode (drawing twice in
// exclusive-or mode removes it).
void DrawConformalComplexGrid(ComplexGridPtr TheGrid, int16_t URes, int16_t VRes);
// The same, stereographically on the Riemann sphere.
void DrawConformalComplexGridOnRiemannSphere(ComplexGridPtr TheGrid, int16_t URes, int16_t VRes);
// The real and imaginary axes of the complex plane.
void DrawRealAndComplexAxes();
