// Implicit surface rendering (seams until the implicit-surface work lands).
#include "surfaces/ImplicitSurfaceRendering.h"

// Seam: filled by the implicit-surface work.
void RayTraceImplicitSurface() {}
void ResetOrb() {}
void SubtractThePreRenderingTranslationFromVector(vector&) {}
void DrawThe27ClebschLines() {}
void DrawClebschLines() {}
