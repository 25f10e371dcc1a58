// Colour set-up at start-up.
#include "render/Colors.h"

void GetColorCharacteristics() { Supports32BitColor = true; }

// Seam: the rendering subsystem's colours unit fills the named colours
// (MyBlack, MyWhite, ...) here.
void CreateMyColors() {}

// Seam: the rendering subsystem fills the 13-step grey, red, green and blue ramps here.
void CreateGrayRedGreenBlueColors() {}

// Seam: the rendering subsystem creates the eight RGB filters and their transfer matrices here.
void CreateFilters() {}

// Seam: the colours unit gives the default surface colours here.
void CreateSurfaceDefaultHSL(xGraphPort*, HSLColor&, HSLColor&) {}
