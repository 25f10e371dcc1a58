// Points of the current plane curve: the formulas of the built-in parametric
// curves behind XYCoord, and the functions of the implicit curves behind
// ImplicitPlaneCurveFunction. Every plane-curve picture, construction and
// animation evaluates the current curve only through these two entry points;
// the formulas read the parameters AA .. II at every call.
#pragma once

#include "math/MyTypes.h"

// The point of the current plane curve (ThePlaneCurve) at parameter t. An id
// without a formula (separators, the conic section, implicit curves) gives
// the origin.
Point2D XYCoord(double t);

// The formula routines of XYCoord (the conics are in Conics.h).
Point2D NephroidOfFreethXYCoord(double t);
Point2D SineCurveXYCoord(double t);
Point2D CatenaryXYCoord(double t);
Point2D CurveBySupportXYCoord(double t);
Point2D TractrixXYCoord(double t);
Point2D CissoidXYCoord(double t);
Point2D ConchoidXYCoord(double t);
Point2D LemniscateXYCoord(double t);
Point2D ClothoidXYCoord(double t);
Point2D ArchimedeanSpiralXYCoord(double t);
Point2D LogarithmicSpiralXYCoord(double t);
Point2D CycloidXYCoord(double t);
// Writes |AA| back to AA.
Point2D EpiHypocycloidXYCoord(double t);
Point2D CardioidXYCoord(double t);
Point2D LimaconXYCoord(double t);
Point2D AstroidXYCoord(double t);
Point2D DeltoidXYCoord(double t);
Point2D NephroidXYCoord(double t);
Point2D LissajousXYCoord(double t);
Point2D CubicPolynomialGraphXYCoord(double t);
Point2D ParametrizedCuspidalCubicXYCoord(double t);
Point2D RationalCubicGraphIXYCoord(double t);
Point2D FoliumXYCoord(double t);
Point2D ParametrizedNodalCubicXYCoord(double t);
Point2D UserCurvaturePlaneCurveXYCoord(double t);
Point2D PendulumODEFunctionXYCoord(double t);
Point2D UserDefinedXYCoord(double t);

// (h(t), h'(t)) of the convex curve's support function
// h = AA + BB cos t + CC cos 2t + DD cos 3t + EE cos 4t + FF cos 5t.
Point2D SupportAndDerivative(double t);
// The lemniscate's linkage: two cranks of length CC about (DD, 0) and
// (-DD, 0) with ends P and Q joined by a bar of length 2 DD; returns
// FF P + (1 - FF) Q, and Q := P where the two circles do not meet.
Point2D LemniscateConstruction(double t, Point2D& P, Point2D& Q);

// F(x, y) of the current implicit curve, traced as the level set F = FF; 1.0
// for an id without an implicit function.
double ImplicitPlaneCurveFunction(double x, double y);
double CassinianOvalImplicitPlaneCurveFunction(double x, double y);
double TacnodalQuarticImplicitPlaneCurveFunction(double x, double y);
double TeissierExampleImplicitPlaneCurveFunction(double x, double y);
// Oka's sextic; a second fixed polynomial while Option and Shift are held.
double OkasImplicitSextic(double x, double y);
// Which of its forms ImplicitPlaneCurveFunction evaluates now: 1 for Oka's
// sextic's second polynomial (Option and Shift held), else 0. A curve traced
// for one form is not the other's.
int ImplicitPlaneCurveForm();
double UserImplicitPlaneCurveFunction(double x, double y);
// The gradient of ImplicitPlaneCurveFunction by central differences, h = 2^-18.
Point2D GradImplicitPlaneCurveFunction(double x, double y);
