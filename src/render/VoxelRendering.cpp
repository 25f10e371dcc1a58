// Voxel density rendering.
#include "render/VoxelRendering.h"

// Seam: filled by the voxel rendering work.
void IterateOverPixelsForVoxels() {}
