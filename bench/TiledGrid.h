// The generated surface of the export benchmarks: an imported 241 x 241
// grid with 64 tiles, and the numbers an export writes of the current
// surface, taken beforehand for the plain baselines.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsResolutions.h"
#include "render/SurfaceGrid.h"
#include "render/TileOrbits.h"
#include "shell/SharedArrays.h"
#include "shell/Startup.h"

namespace bench {

// The numbers of an export: every tile's points and normals, node by node.
struct Numbers {
  int U = 0, V = 0, N = 0;
  double du = 0, dv = 0;
  std::vector<vector> points, normals;
};

// An imported grid of 241 x 241 nodes whose tile k is the grid moved by
// (10 (k - 1), 0, 0).
inline void MakeTiledGrid() {
  const int U = 241, V = 241;
  TheSurfaceType = TheOriginalSurfaceType = ArrayType;
  TheSurface = ImportedSurface;
  UResolution = U;
  VResolution = V;
  NumberOfTiles = 64;
  UMin = 0.0, UMax = 2.0, VMin = 0.0, VMax = 1.0;
  UStep = 2.0 / (U - 1);
  VStep = 1.0 / (V - 1);
  for (int i = 1; i <= U; ++i)
    for (int j = 1; j <= V; ++j) {
      const double u = (i - 1) * UStep, v = (j - 1) * VStep;
      (*MySurface)(i, j) = vector{u, -v, 0.25 * u * v};
      (*SurfaceNormalField)(i, j) = vector{-0.25 * v, 0.25 * u, 1.0};
    }
  for (int k = 1; k <= 64; ++k) {
    for (int a = 1; a <= 4; ++a)
      for (int b = 1; b <= 3; ++b) TMatrix(a, b)[k] = a == b ? 1.0 : 0.0;
    TMatrix(4, 1)[k] = 10.0 * (k - 1);
    NormalCorrectors[k] = 1.0;
  }
  GraphicsWindowTitle = "Tiled grid";
}

// The points and normals of every tile of the current surface.
inline Numbers TakeNumbers() {
  Numbers n;
  n.U = UResolution, n.V = VResolution, n.N = NumberOfTiles;
  n.du = UStep / (UMax - UMin);
  n.dv = VStep / (VMax - VMin);
  for (int t = 1; t <= n.N; ++t)
    for (int i = 1; i <= n.U; ++i)
      for (int j = 1; j <= n.V; ++j) {
        n.points.push_back(n.N == 1 ? (*MySurface)(i, j) : GetOrbitPoint(t, i, j));
        n.normals.push_back(n.N == 1 ? (*SurfaceNormalField)(i, j) : GetOrbitNormal(t, i, j));
      }
  return n;
}

// Allocates the surface arrays and makes the temporary file the exports
// write (its name from the template, ending in XXXXXX, into path); false,
// after saying why, when either fails.
inline bool PrepareExportBench(std::string templ, std::string& path) {
  if (!AllocateSharedArrays() || !SetMemoryForSurfaceArrays()) {
    std::fprintf(stderr, "no memory for the surface arrays\n");
    return false;
  }
  const int fd = mkstemp(templ.data());
  if (fd < 0) {
    std::fprintf(stderr, "no temporary file\n");
    return false;
  }
  close(fd);
  path = templ;
  return true;
}

}  // namespace bench
