// Box clipping.
#include "render/BoxClipping.h"

// Seam: filled by the box clipping work.
void CheckIfBoxClippingIsWanted() {}
