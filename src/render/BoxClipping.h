// Box clipping of drawings in space.
//
// Seam: the box clipping work fills it.
#pragma once

// Sets BoxClippingIsWanted from the clip box.
void CheckIfBoxClippingIsWanted();
