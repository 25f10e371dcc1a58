// Ray tracing of voxel densities pixel by pixel.
//
// Seam: the voxel rendering work fills it; until then nothing is drawn.
#pragma once

void IterateOverPixelsForVoxels();
