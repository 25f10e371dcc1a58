// Curve evolution: the wave fronts of the sampled current plane curve moving
// along its normals (the parallel curves) over its focal set and light rays,
// with the curvature, normal and focal point of the curve at a parameter and
// their fields along the samples; also a curvature-flow step that keeps the
// enclosed area, and the closedness test of the space curve.
//
// Every loop here reads TResolution held at the size of the shared arrays
// (MaxCurveRes) in a local copy; TResolution itself is not written.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// TResolution held to 1 .. MaxCurveRes.
std::int16_t HeldTResolution();

// (-T.y, T.x) with T = PlaneCurveUnitTangent(t).
Point2D PlaneCurveUnitNormal(double t);
// Signed curvature at t by central differences with h = 2^-14 (positive where
// the curve turns towards its normal); 0 where the difference of the points
// vanishes or the quotient is not finite.
double Curvature(double t);
// XYCoord(t) + N(t) / kappa, or 1000 units along N where |kappa| < 0.001.
Point2D FocalPoint(double t);
// CurvatureField[i] := Curvature(CPAPtr[i]).
void CreateCurvatureField();
// PlanarTangentField and PlanarNormalField at CPAPtr by a central difference
// (5e-5); where it vanishes the normal is the zero vector and the tangent
// entry keeps its value.
void GetPlaneCurveNormalField();
// Samples the current curve into CPAPtr and MyPlaneCurve, hides the cursor,
// clears the port and draws the curve (with the planar axes when VisibleAxes).
void InitializeMyPlaneCurve();
// Every sample moves StepSize along its normal.
void EvolvePlaneCurveWaveFrontOneStep();
// The focal set in the highlight colour, the pen lifted across jumps of 5
// units or more.
void PlotFocalSet();
// A red ray from each sample to its centre of curvature, at most 8192 pixels
// long, one tick apart; true when the user aborted.
bool PlotLightRays();
// One frame k of the animation: the front moves one step and is drawn over
// the background (the first off-screen world) in the update buffer, which
// then goes to the window; with ShowFocal every fifteenth front is drawn into
// the background as well.
void ShowOneWaveFrontFrame(std::int32_t k, bool ShowFocal);
// "Show Parallel Curves": the wave fronts move until the user aborts. With
// Option held at the start every fifteenth front, the focal set and the light
// rays stay in the picture. An abort during the light rays ends the command
// before any front moves. The argument is overwritten at the start.
void ShowWaveFrontEvolutionOfMyPlaneCurve(bool TimeToStop);
// Area of the polygon MyPlaneCurve[1 .. TResolution] by the trapezium rule.
double AreaEnclosedByPolygonalPlaneCurve();
// One curvature-flow step that gives the enclosed area back by scaling.
void EvolvePlaneCurveOneStep();
// The first and last samples of MySpaceCurve lie closer than 0.0001.
bool SpaceCurveIsClosed();
// The space-curve twin of InitializeMyPlaneCurve.
void InitializeMySpaceCurve();

// Called after each wave-front frame is shown, with the frame counter
// (nullptr: none). For tests.
using WaveFrontFrameObserver = void (*)(std::int32_t k);
void SetWaveFrontFrameObserverForTesting(WaveFrontFrameObserver observer);
