// Rendering of implicit surfaces by ray tracing: tangential rings or disks
// (ImplicitSurfaceRenderStyle 3 and 1).
//
// Seams: the implicit-surface work fills them; until then nothing is drawn,
// ORB is left as it is and vectors are not moved.
#pragma once

// The point-cloud style of the surface drawing driver.
#include "render/SurfaceDrawingDriver.h"
#include "math/MyTypes.h"

void RayTraceImplicitSurface();
// The search radius ORB of the current surface (seam: ORB unchanged).
void ResetOrb();
// v minus the pre-rendering translation (seam: v unchanged).
void SubtractThePreRenderingTranslationFromVector(vector& v);
// The 27 lines of the Clebsch cubic over a ray-traced picture, all of them
// respectively their visible segments (seams: nothing drawn).
void DrawThe27ClebschLines();
void DrawClebschLines();
