// Traced implicit plane and space curves: their memory.
#pragma once

// Free the traced implicit curve (if any) and mark it invalid.
void FreeMemoryForImplicitPlaneCurve();
void FreeMemoryForImplicitSpaceCurve();
