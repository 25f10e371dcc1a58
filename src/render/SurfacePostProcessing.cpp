// Post-processing decorations of surfaces.
#include "render/SurfacePostProcessing.h"

// Seam: filled by the post-processing work.
void PostProcessSurface() {}
