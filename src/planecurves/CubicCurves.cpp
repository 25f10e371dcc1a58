// Seams of the cubic curves (see CubicCurves.h).
#include "planecurves/CubicCurves.h"

// Filled by the cubic-curve work with the curves' implicit equations.
double NodalCubicImplicitPlaneCurveFunction(double, double) { return 1.0; }
double CuspidalCubicImplicitPlaneCurveFunction(double, double) { return 1.0; }
double RationalCubicAsGraphIImplicitPlaneCurveFunction(double, double) { return 1.0; }
double RationalCubicAsGraphIIImplicitPlaneCurveFunction(double, double) { return 1.0; }
double EllipticCubicImplicitPlaneCurveFunction(double, double) { return 1.0; }

// Filled by the cubic-curve work: the branches and the group-law demonstrations.
void DrawCurveUsingParametricRepresentation(std::int16_t, std::int16_t) {}
void PostProcessCubicPolynomialGraph() {}
void PostProcessRationalCubicGraphs() {}
void PostProcessEllipticCubic() {}
void PostProcessParametrizedCuspidalCubic(std::int32_t) {}
