// The surface drawing driver.
#include "render/SurfaceDrawingDriver.h"

// Seam: filled by the surface drawing work.
void DrawSurface() {}
