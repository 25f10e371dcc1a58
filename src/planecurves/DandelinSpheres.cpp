// The plane and cone of the conic sections in space.
#include "planecurves/DandelinSpheres.h"

// Seams: filled by the conic-section work.
void DrawMyPlaneAndCone() {}
void DrawDandelinSpheres() {}
