// Surface grid services: node access, grid memory and the single-tile case.
#include "render/SurfaceGridServices.h"

#include <new>

#include "math/MyGlobals.h"
#include "render/SurfaceGrid.h"

vector MySurfaceFunction(std::int32_t i, std::int32_t j) { return (*MySurface)(i, j); }

bool SetMemoryForSurfaceArrays() {
  if (MySurface != nullptr) {
    MemoryForMySurfaceExists = true;
    return true;
  }
  MySurface = new (std::nothrow) Surface;
  MemoryForMySurfaceExists = MySurface != nullptr;
  return MemoryForMySurfaceExists;
}

void GetTMatrixForNon_WeierstrassSurface() {
  NumberOfTiles = 1;
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c) TMatrix(r, c)[1] = (r == c) ? 1.0 : 0.0;
  NormalCorrectors[1] = 1.0;
}

void GetNormalCorrectors() {
  // Seam: filled by the surface work.
  for (int t = 1; t <= NumberOfTiles && t <= 64; ++t) NormalCorrectors[t] = 1.0;
}

void CreateMySurfaceArray() {
  // Seam: filled by the surface work.
}
