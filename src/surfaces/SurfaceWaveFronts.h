// Wave fronts of a parametric surface: the parallel surfaces, every grid
// node moved along its unit normal by the same distance, shown one after
// another until the user stops them; before them the two focal surfaces, the
// loci of the centres of principal curvature. While Shift is held the focal
// surfaces stay behind the moving front.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// MySurface[I, J] + (1 / k) SurfaceNormalField[I, J] with k the smaller
// (FocalPoint1) or the larger (FocalPoint2) principal curvature at the node.
// A principal curvature of 0 gives a point that is not finite.
vector FocalPoint1(std::int16_t I, std::int16_t J);
vector FocalPoint2(std::int16_t I, std::int16_t J);
// Replace every used node of MySurface by its focal point, draw the grid as a
// wireframe into the current port and flush the window. MySurface is left
// holding the focal surface.
void DrawFirstFocalSurface();
void DrawSecondFocalSurface();
// Every used node moves by StepSize along its normal.
void EvolveSurfaceWaveFrontOneStep();

// One frame: the front advances one step and is drawn as a wireframe into
// the update buffer, over the focal surfaces of off-screen buffer 1 while
// Shift is held; the buffer then goes to the window.
void DrawParallelSurfaceAndFirstAndSecondFocalSurfacesToUpdate();

// The Action command "Show Parallel Surfaces". Nothing for a surface that is
// not parametric or has no curvature data. Borrows the grid, the display
// style, the draw order, the sign of StepSize (the Cyclide's fronts run the
// other way) and the window title, and gives them back when the user stops
// it; the window then shows the last front, and the next redraw the starting
// surface.
void ShowWaveFrontEvolutionOfMySurface();

// Called with the frame number after every frame shown; nullptr for none.
using SurfaceWaveFrontFrameObserver = void (*)(std::int32_t k);
void SetSurfaceWaveFrontFrameObserverForTesting(SurfaceWaveFrontFrameObserver observer);
