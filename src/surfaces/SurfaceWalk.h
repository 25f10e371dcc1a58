// The walk over a parametric surface: a 150 x 150 pixel square at the bottom
// right of the graphics pane stands for the parameter domain. While mouse
// button 1 is held, the pointer's place in the square picks a node (I, J) of
// the surface grid (top left (1, 1), bottom right (UResolution,
// VResolution)) and a decoration is blinked there for 60 ms over the stored
// picture: the cross along the parameter lines (7238, Shift adds the
// indices), geodesic coordinates (7292) or the principal curvature frame
// (any other command). A digit key pending draws that blink with that pen
// size. The walk ends when the button is released: the picture from before
// the walk comes back, unless Escape is pending, which keeps the decorations
// drawn meanwhile.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// Starts the walk for Action command cmd at node (1, 1); Info goes to the
// decorations.
void WalkTheParametrizedSurface(std::int32_t cmd, std::int16_t Info);

// The walk from node (I, J); on return I and J hold the last node chosen.
// UMouse and VMouse are carried through unchanged.
void WalkTheSurface(std::int32_t cmd, std::int16_t Info, std::int32_t& I, std::int32_t& J, double& UMouse,
                    double& VMouse);

// The surface point of node (I, J): the grid MySurface, or the real parts of
// the complex grid of a Weierstrass surface.
vector WalkedSurfacePoint(std::int16_t I, std::int16_t J);
