// The surface drawing driver: DrawSurface rebuilds the lazy tables and the
// grid of the current surface and draws it in the chosen style.
//
// Seam: the surface drawing work fills it; until then nothing is drawn.
#pragma once

void DrawSurface();
