// Seams of the later plane-curve constructions (see PlaneCurveDemonstrations.h).
#include "planecurves/PlaneCurveDemonstrations.h"

// Filled by the moving decorations of the classical and rolling curves.
void DrawSpecialDecoration(PlaneCurvePtr, std::int16_t, std::int32_t) {}
// Filled by the reflecting rays of the conics.
void DrawReflectingRays(PlaneCurvePtr, std::int32_t) {}
void PostProcessParabola() {}
// Filled by the Kepler orbit animation.
void ShowKeplerOrbit() {}
void DrawDottedKeplerOrbit(double, double, double) {}
// Filled by the generalized cycloids and rolling osculating circles.
void CreateGeneralizedCycloid() {}
// Filled by the user graph's post-processing show.
void PostProcessUserGraphPlaneCurve() {}
// Filled by the caustics from rotated normals.
void AddCausticSegments(double) {}
// Filled by the cone-and-plane views.
void DrawMyProjectedPlaneAndCone() {}
// Filled by the plane curve shown as a graph.
void ShowThePlanarCurveAsGraph(std::int32_t) {}
// Filled by the projections of a curve onto the axes.
void ProjectTo_X_Y_Axes(PlaneCurvePtr, std::int32_t) {}
// Filled by the Kepler orbit's 1/r diagram.
void ShowOneOverRDiagram(std::int32_t) {}
