// The decorations, constructions and demonstrations that the plane-curve
// drawing calls after (or instead of) sampling a curve: moving decorations of
// the classical curves, reflecting rays of the conics, the parabola's
// post-processing, the Kepler orbit and its dotted orbit, generalized cycloids
// and osculating circles, the user graph's show, caustic segments, the
// cone-and-plane view of the conic section, and the curve shown as a graph.
//
// The moving decorations are drawn here; the other routines are seams that
// the later plane-curve work fills. Until then each of them draws nothing and
// changes no state.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The moving decoration of the current curve: after the curve is drawn a
// point runs along it, the travelled part is drawn again in magenta and the
// curve's construction stands at the moving point; non-rolling curves end
// after one pass with a still picture at a third of the curve, rolling curves
// go on until stopped. Repeat 2 gives the astroid's two ladders. Frame is the
// sample shown in a movie frame; inside an animation one frame is drawn.
void DrawSpecialDecoration(PlaneCurvePtr aPlaneCurve, std::int16_t Repeat, std::int32_t Frame);
// Fills StoredPlane1 with min(Resolution, 48000) random points of the square
// of edge Edge about the origin (none for Resolution <= 0); the generator is
// seeded with (1, 100) first, so the square is the same in every run.
void CreateAndStoreDottedSquare(std::int32_t Resolution, double Edge);
// The two parallel lines that touch the convex curve given by its support
// function, turned by gg, from above and below.
void DrawCurveBySupportDecoration();

// What the construction of the current curve computes for one frame (P the
// moving point, T its velocity, Ti its parameter): its defining points,
// without drawing. Defined is false where a divisor of the construction is 0
// (or a point is not finite); such a frame draws the curve without it.
struct DecorationGeometry {
  bool Defined = true;
  // The tractrix's normal and tangent at P (bb not 0); the lemniscate's
  // inversion lines (ff exactly 0.5 and P not the origin).
  bool ShowsExtra = false;
  // The dotted square's origin and axis direction, when attached.
  bool HasDottedSquare = false;
  Point2D SquareOrigin, SquareAxis;
  // Circle: the end B of the radius opposite to P. Sine: (unrolled length,
  // start of the unrolled segment). Cissoid: the hinge end. Lemniscate: the
  // joints Corn1 and Corn2 in A and C.
  Point2D A, B, C;
  // The instantaneous centre of rotation, where the construction shows one.
  Point2D RotCenter;
  // Rolling curves: the fixed radius, the signed rolling radius (negative
  // rolls outside), the rolling angle (the rolled distance for the cycloid)
  // and the contact point.
  double Rad = 0, Rol = 0, Aux = 0;
  Point2D ContactPt;
  // The astroid's ladders: each end point pair is defined or left out.
  bool FirstLadder = false, SecondLadder = false;
  // The inverted lemniscate's hyperbola value at P.
  double Value = 0;
};
// The geometry at sample I of the current curve (1 .. TResolution, the
// parameter spread evenly over TMin .. TMax and CPAPtr read where the
// construction reads it); Repeat as for DrawSpecialDecoration.
DecorationGeometry DecorationGeometryAt(std::int32_t I, std::int16_t Repeat);

// Called with the sample index each time a construction is drawn (nullptr:
// none). For tests.
using DecorationFrameObserver = void (*)(std::int32_t I);
void SetDecorationFrameObserverForTesting(DecorationFrameObserver observer);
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
