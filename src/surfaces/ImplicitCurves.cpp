// Traced implicit plane and space curves.
#include "surfaces/ImplicitCurves.h"

#include "math/MyGlobals.h"

// The tracing of implicit curves allocates nothing yet; freeing marks the
// curves as gone and invalid, which is what the callers rely on.
void FreeMemoryForImplicitPlaneCurve() {
  MemoryForImplicitPlaneCurveExists = false;
  ImplicitPlaneCurveIsValid = false;
}

void FreeMemoryForImplicitSpaceCurve() {
  MemoryForImplicitSpaceCurveExists = false;
  ImplicitSpaceCurveIsValid = false;
}

void CreateAndDrawImplicitCurve2D(ImplicitFunction2D, double) {
  // Seam: filled by the implicit-curve tracer.
}

void DoImplicitCurveDecoration() {
  // Seam: filled by the implicit-curve tracer (the Cassinian oval's decoration).
}

void CreateAndDrawImplicitCurve3D(ImplicitFunction3D, ImplicitFunction3D, double, double) {}
