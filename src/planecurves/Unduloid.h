// The unduloid (surface 506): the surface of revolution of the current plane
// curve.
#pragma once

// Seam: filled by the plane-curve work: builds the unduloid into MySurface,
// sets TheSurfaceType := ArrayType and computes the normals. Until then it
// leaves the grid as it is.
void CreateUnduloid();
