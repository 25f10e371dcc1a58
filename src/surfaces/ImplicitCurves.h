// Traced implicit plane and space curves: their memory.
#pragma once

// Free the traced implicit curve (if any) and mark it invalid.
void FreeMemoryForImplicitPlaneCurve();
void FreeMemoryForImplicitSpaceCurve();

// Seams: the implicit-curve tracer fills these. CreateAndDrawImplicitCurve2D
// traces the level set F = Level over the visible part of the plane and draws
// it with the current pen; DoImplicitCurveDecoration draws the animated
// decoration of the Cassinian oval. Until then they draw nothing.
using ImplicitFunction2D = double (*)(double x, double y);
void CreateAndDrawImplicitCurve2D(ImplicitFunction2D F, double Level);
void DoImplicitCurveDecoration();
