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
// Seam: traces the space curve F1 = c1, F2 = c2 in the view box unless a
// traced curve is stored, then draws it. Until the tracer is built it draws
// nothing.
using ImplicitFunction3D = double (*)(double x, double y, double z);
void CreateAndDrawImplicitCurve3D(ImplicitFunction3D theF1, ImplicitFunction3D theF2, double c1, double c2);
