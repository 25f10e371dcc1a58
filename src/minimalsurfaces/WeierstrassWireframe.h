// The wireframe of a whole Weierstrass minimal surface, assembled from the
// tiles of its fundamental piece.
#pragma once

// Seam: the minimal-surface work draws the complete wireframe from the tiles;
// until then it draws nothing.
void NewDisplayCompleteWireframeWeierstrassMinimalSurface();
