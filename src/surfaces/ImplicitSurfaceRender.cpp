// Implicit surface render entry.
#include "surfaces/ImplicitSurfaceRender.h"

// Seam: filled by the ray tracer work.
void RayTraceImplicitSurface() {}
