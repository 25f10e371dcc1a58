// Cubic curves of the Plane Curves menu: their implicit functions, the
// parametric branches drawn for the implicit cubics, and the post-processing
// demonstrations of the group law.
//
// Seams: the cubic-curve work fills these. Until then each implicit function
// answers the constant 1.0 of a curve without a formula (the tracer finds no
// curve at level 0) and the drawing and demonstration routines draw nothing.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

double NodalCubicImplicitPlaneCurveFunction(double x, double y);
double CuspidalCubicImplicitPlaneCurveFunction(double x, double y);
double RationalCubicAsGraphIImplicitPlaneCurveFunction(double x, double y);
double RationalCubicAsGraphIIImplicitPlaneCurveFunction(double x, double y);
double EllipticCubicImplicitPlaneCurveFunction(double x, double y);

// Draws branch Branch of the cubic CurveID from its parametric representation.
void DrawCurveUsingParametricRepresentation(std::int16_t CurveID, std::int16_t Branch);
void PostProcessCubicPolynomialGraph();
void PostProcessRationalCubicGraphs();
void PostProcessEllipticCubic();
// One frame (0 .. MorphingStripLength) of the cuspidal cubic's demonstration.
void PostProcessParametrizedCuspidalCubic(std::int32_t Frame);
