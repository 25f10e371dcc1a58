// The shared surface grid MySurface and its memory flags. Start-up allocates
// the grid; the surface memory management of the rendering subsystem releases
// and allocates it again later.
#pragma once

// True while the surface grid MySurface is allocated.
inline bool MemoryForMySurfaceExists = false;
inline bool MemoryForMyComplexGridsExists = false;
inline bool MemoryForConformalComplexGridsExists = false;
