// The shared surface grid MySurface and its memory flags. Start-up allocates
// the grid; the surface memory management of the rendering subsystem releases
// and allocates it again later.
#pragma once

// True while the surface grid MySurface is allocated.
inline bool MemoryForMySurfaceExists = false;
inline bool MemoryForMyComplexGridsExists = false;
inline bool MemoryForConformalComplexGridsExists = false;

// UResolution := ResolutionFactor * Nominal_UResolution + 1 and likewise
// VResolution, each kept within 2 .. MaxRes (241); defined with the camera
// settings (Camera.h).
void SetUAndVResolutions();
// Seams filled by the surface memory management: free the complex grids of
// the minimal surfaces, or those of the conformal maps, if they exist.
void DisposeMemoryForComplexGrids();
void DisposeMemoryForConformalComplexGrids();
