// The render entry of implicit surfaces: ray tracing in preview and full
// passes, or the surface point cloud in ray colour.
//
// Seam: the ray tracer work fills it; until then nothing is drawn.
#pragma once

void RayTraceImplicitSurface();
