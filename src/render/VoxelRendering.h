// Ray tracing of voxel densities pixel by pixel: every pixel of the pane gets
// the grey of the mean density along its ray through the search sphere
// (black outside the image-plane disc of radius 2 and where the ray misses
// the sphere). Ends, completed or aborted, on a black background with the
// volumetric mode on and anaglyph stereo off.
#pragma once

#include "toolbox/Rects.h"

void IterateOverPixelsForVoxels();
// The integral of the density along the current ray from t1 to t2: Boole
// panels of four steps, at least one panel, each step about the march step.
double IntegralOfDensityAlongRay(double t1, double t2);
// The grey of the current sample ThePoint2D.
RGBColor VoxelPixelColor();
