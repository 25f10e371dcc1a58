// Focal rays of the quadric mirrors and the Moebius strip of the Henneberg
// surface, drawn over a surface.
//
// AddFocalRays shows the paraboloid (1502) and the ellipsoid (1503) as
// mirrors: rays leave a focus (ellipsoid) or arrive parallel to the axis
// (paraboloid), are reflected in the surface normal and run on to the other
// focus. It draws the axis with a (w + 1)-pixel pen and the rays with a
// w-pixel pen, w = DotSize + 1 without the grid point cloud and DotSize with
// it, in the port's current colour; with the grid point cloud the paraboloid
// also gets its rim circle u = UMax. Other surfaces get nothing, and so do an
// ellipsoid with CC < AA (no real focus) and a paraboloid with CC = 0.
//
// DrawHennebergMobius bounds a Moebius strip on the Henneberg surface by two
// mapped half-ellipses of the parameter plane, marked with a diamond at the
// start and a square at the end; it leaves the pen at 1 x 1.
#pragma once

#include <vector>

#include "math/MyTypes.h"

// The 3-space paths AddFocalRays draws for the current surface: the axis
// (two points), one polyline per ray, and the rim circle (empty unless
// drawn). All empty for a surface without focal rays.
struct FocalRayPaths {
  std::vector<vector> Axis;
  std::vector<std::vector<vector>> Rays;
  std::vector<vector> Rim;
};
FocalRayPaths ComputeFocalRayPaths();

void AddFocalRays();
void DrawHennebergMobius();
