// The shared surface grid's resolutions and memory.
#include "render/SurfaceGrid.h"

#include <algorithm>
#include <cstdint>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"

void DisposeMemoryForComplexGrids() {
  // Seam: filled by the surface memory management.
}

void DisposeMemoryForConformalComplexGrids() {
  // Seam: filled by the surface memory management.
}
