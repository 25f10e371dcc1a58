// Wireframe rendering.
#include "render/Wireframe.h"

// Seam: filled by the wireframe work.
void SketchTheSurface(bool) {}
