// The shared surface grid's resolutions and memory.
#include "render/SurfaceGrid.h"

#include <algorithm>
#include <cstdint>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"

void SetUAndVResolutions() {
  UResolution = std::min<std::int32_t>(ResolutionFactor * Nominal_UResolution + 1, MaxRes);
  VResolution = std::min<std::int32_t>(ResolutionFactor * Nominal_VResolution + 1, MaxRes);
}

void DisposeMemoryForComplexGrids() {
  // Seam: filled by the surface memory management.
}

void DisposeMemoryForConformalComplexGrids() {
  // Seam: filled by the surface memory management.
}
