// The plane and cone of the conic sections in space, without or with the
// Dandelin spheres, drawn through the stereo wrapper (also the picture of
// surface 1501).
//
// Seams: the conic-section work fills these; until then nothing is drawn.
#pragma once

void DrawMyPlaneAndCone();
void DrawDandelinSpheres();
