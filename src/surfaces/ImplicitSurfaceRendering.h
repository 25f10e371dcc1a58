// Rendering of implicit surfaces by ray tracing: tangential rings or disks
// (ImplicitSurfaceRenderStyle 3 and 1) and a point cloud of surface points
// (style 2).
//
// Seams: the implicit-surface work fills them; until then nothing is drawn.
#pragma once

void RayTraceImplicitSurface();
// Draws the stored surface points as a point cloud; Redraw: from the points
// already found rather than a new search.
void RenderMySurfaceInPointCloudStyle(bool Redraw);
