// Pictures of the complex grids of a minimal surface: a grid drawn in the
// plane as coloured u and v lines, two marked grid points, and the
// associated-grids display of the integration grid beside its Gauss image or
// its height integrals.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// Draws the grid into the current port, every node moved by minus the node
// [UResolution div 2, VResolution] (by nothing while Option and Command are
// held): the u lines from yellow to red, the v lines from blue to green; with
// a ResolutionFactor above 1 only every factor-th line and the last.
void DrawComplexGrid(ComplexGridPtr TheComplexGrid);
// Clears the graphics window and shows the grid as the current picture.
void ShowComplexGrid(ComplexGridPtr TheComplexGrid);
// Red cross on node [I1, J1] and green cross on node [I2, J2] of the
// integration grid; the port's colours are kept.
void MarkGridPoints(std::int16_t I1, std::int16_t J1, std::int16_t I2, std::int16_t J2);
// Widens the window and shows the integration grid on the left and, on the
// right, the Gauss image (genus 0 and 2) or the height integrals (genus 1 and
// 3 to 12) until the mouse is clicked; then the window, scale, origin and
// display style come back and the object is redrawn. The pre-image grid is
// used as the scratch grid of the right half.
void ShowAssociatedGrids();
