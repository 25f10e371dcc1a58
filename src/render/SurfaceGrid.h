// The surface grid: every surface drawn as patches, wireframe or point cloud
// is first sampled into the shared grid MySurface (241 x 241 nodes at most,
// first index along u, second along v). Node (i, j) stands for
//   u = UMin + (i - 1) UStep,  v = VMin + (j - 1) VStep,
// UStep = (UMax - UMin) / (UResolution - 1), VStep likewise; only
// i <= UResolution, j <= VResolution are in use. This unit fills the grid from
// the current surface (formula, stored grid, Weierstrass data, tube around a
// space curve), says which point belongs to a node, starts the normals and the
// known self-intersection curves, and owns the memory of the surface grid,
// the tube grid and the two families of complex grids.
//
// The tube grid (19 around x 3072 along) has a block of its own: it is larger
// than the surface grid's block and must never be laid over it.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// True while the surface grid MySurface is allocated.
inline bool MemoryForMySurfaceExists = false;
inline bool MemoryForMyComplexGridsExists = false;
inline bool MemoryForConformalComplexGridsExists = false;

// UResolution := ResolutionFactor * Nominal_UResolution + 1 and likewise
// VResolution, each kept within 2 .. MaxRes (241); defined with the camera
// settings (Camera.h).
void SetUAndVResolutions();

// Fills the grid if it is not valid, then computes the normals and the
// self-intersection curves. True only when this call filled the grid; false
// when the grid was already valid or memory was missing.
bool CreateMySurfaceArray();
// A fresh evaluation: clears the grid's and the curvature arrays' validity,
// TheSurfaceType := TheOriginalSurfaceType, then CreateMySurfaceArray.
void RecreateMySurfaceArray();
// The surface point of node (i, j) for the current surface type. Types
// without nodes of their own give the origin.
vector MySurfaceFunction(std::int16_t i, std::int16_t j);
// Tube and strip nodes around the current space curve: i around, j along.
vector TubeXYZ(std::int16_t i, std::int16_t j);
// The node of the Riemann sphere: the stereographic image of e^(u + iv).
vector RiemannSphere(std::int16_t i, std::int16_t j);
// The tube grid node (i, j), 1 <= i <= 19, 1 <= j <= 3072; an index outside
// these stops the checked build (range check) and is never read or written
// in any build.
bool TubeNodeInRange(long i, long j);
// MySurfaceCG := the mean of the used nodes; SetMySurfaceCGToOrigin moves
// every used node by -MySurfaceCG.
void GetMySurfaceCG();
void SetMySurfaceCGToOrigin();

bool SetMemoryForSurfaceArrays();
void DisposeMemoryForSurfaceArrays();
// The tube grid's own block, made when first needed; false without memory.
bool SetMemoryForTubeArray();
bool SetMemoryForComplexGrids();
void DisposeMemoryForComplexGrids();
bool SetMemoryForConformalComplexGrids();
void DisposeMemoryForConformalComplexGrids();

// Fills nodes (1..nu, 1..nv) of a grid with node(i, j), u outer and v inner.
template <typename GridT, typename NodeFunction>
void FillGridNodes(GridT& grid, std::int32_t nu, std::int32_t nv, NodeFunction&& node) {
  for (std::int32_t i = 1; i <= nu; ++i)
    for (std::int32_t j = 1; j <= nv; ++j) grid(i, j) = node(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
}
