// The unduloid (surface 506): a conic rolled along its tangent line with the
// roulette machinery, one focus tracing the profile, and the profile turned
// about the x-axis. EE, the eccentricity, chooses ellipse, parabola or
// hyperbola; CC its size.
#pragma once

#include "math/MyTypes.h"

// The traced focus, set by CreateUnduloid.
inline Point2D Focus1{};

// The rolling conic at T: for CC > 0 it touches the x-axis at the origin
// (the ellipse at T = -pi/2, the others at T = 0) and lies above it.
Point2D UnduloidRollingConic(double T);
// Focus1 := the focus nearest the vertex.
void GetFoci();
// EE made non-negative and moved off the near-parabolic ellipses and
// hyperbolas (with the u range and scale of the parabola or hyperbola), the
// conic rolled and shown stage by stage, and the grid built from the traced
// focus. The rolling has no abort.
void CreateUnduloid();
// Turns the profile about the x-axis into MySurface: row I is profile point
// K I + 1 (K = 3 for the unduloid, else 1), column J the angle (J - 1) VStep
// from 0; then the grid is an array grid and its normals are computed.
void CreateSurfaceOfRevolutionFromMyPlaneCurve(const PlaneCurve& Profile);

// Called after each rolling stage with the stage (nullptr: none). For tests.
using UnduloidStageObserver = void (*)(std::int16_t I);
void SetUnduloidStageObserverForTesting(UnduloidStageObserver observer);
