// The decorations, constructions and demonstrations that the plane-curve
// drawing calls after (or instead of) sampling a curve: moving decorations of
// the classical curves, reflecting rays of the conics, the parabola's
// post-processing, the Kepler orbit and its dotted orbit, generalized cycloids
// and osculating circles, the user graph's show, caustic segments, the
// cone-and-plane view of the conic section, and the curve shown as a graph.
//
// Seams: the later plane-curve work fills these. Until then each draws
// nothing and changes no state.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The moving decoration of the current curve; Repeat chooses the pass, Frame
// the single frame an animation asks for (0: the full animation).
void DrawSpecialDecoration(PlaneCurvePtr aPlaneCurve, std::int16_t Repeat, std::int32_t Frame);
// The rays from a focus reflected at the ellipse or hyperbola.
void DrawReflectingRays(PlaneCurvePtr aPlaneCurve, std::int32_t Frame);
void PostProcessParabola();
void ShowKeplerOrbit();
void DrawDottedKeplerOrbit(double InitialAngle, double FinalAngle, double TimeStep);
void CreateGeneralizedCycloid();
void PostProcessUserGraphPlaneCurve();
// The caustic segments of the current curve for the ray angle RayAngle.
void AddCausticSegments(double RayAngle);
void DrawMyProjectedPlaneAndCone();
void ShowThePlanarCurveAsGraph(std::int32_t Resolution);
// Frame of the curve projected onto the x and y axes at sample Frame.
void ProjectTo_X_Y_Axes(PlaneCurvePtr aPlaneCurve, std::int32_t Frame);
// Frame of the Kepler orbit's 1/r diagram at sample Frame.
void ShowOneOverRDiagram(std::int32_t Frame);
