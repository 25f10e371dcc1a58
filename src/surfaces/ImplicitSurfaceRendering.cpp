// Implicit surface rendering (seams until the implicit-surface work lands).
#include "surfaces/ImplicitSurfaceRendering.h"

// Seams: filled by the implicit-surface work.
void RayTraceImplicitSurface() {}
void RenderMySurfaceInPointCloudStyle(bool) {}
