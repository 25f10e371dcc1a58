// Wireframe rendering of the surface grid.
//
// Seam: the wireframe work fills it; until then nothing is sketched.
#pragma once

void SketchTheSurface(bool Fast);
