// Coordinate axes.
#include "render/Axes.h"

// Seam: filled by the axes work of the rendering subsystem.
void DrawAxes() {}
