// The wireframe of a whole Weierstrass minimal surface.
#include "minimalsurfaces/WeierstrassWireframe.h"

// Seam: filled by the minimal-surface work.
void NewDisplayCompleteWireframeWeierstrassMinimalSurface() {}
