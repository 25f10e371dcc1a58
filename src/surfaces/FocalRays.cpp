// Focal rays.
#include "surfaces/FocalRays.h"

// Seam: filled by the focal-ray work.
void AddFocalRays() {}

// Seam: filled by the focal-ray work.
void DrawHennebergMobius() {}
