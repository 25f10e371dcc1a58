// Rendering of implicit surfaces by ray tracing: tangential rings or disks
// (ImplicitSurfaceRenderStyle 3 and 1).
//
// Seam: the implicit-surface work fills it; until then nothing is drawn.
#pragma once

// The point-cloud style of the surface drawing driver.
#include "render/SurfaceDrawingDriver.h"

void RayTraceImplicitSurface();
