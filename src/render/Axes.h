// Coordinate axes drawn with the objects when the user asks for visible axes:
// the two axes of the drawing plane for the plane categories, the three axes
// of space for the three-dimensional categories and the Riemann sphere.
#pragma once

#include <cstdint>

// Draws the axes the settings ask for (VisibleAxes), clipped to the graphics
// pane; the port's clip region is given back afterwards.
void DrawAxes();
// Clears the graphics window and shows the axes alone (after a view change),
// keeps that picture as the window's contents and marks it a still picture
// (CurrentDisplayedFrame -2); the current port is left as it was.
void DrawAxesOnly();
// The x and y axes of the drawing plane from -200 to 200 with the current
// pen, with tick marks when WantsTickMarks; nothing for the Kepler orbit.
void DrawPlanarAxes();
// The three labelled axes of space from the origin (length 8 for the Lorenz
// system, 1 otherwise; "x", "t", "u" in the waves category), once per eye in
// stereo. Nothing at all when one of the origin and the three unit points lies
// behind the clip plane, except for polyhedra and the 3-D ODEs.
void DrawSpaceAxes();
// Tick marks of the planar axes (small every spacing, large at the round
// values) and the digits under the x axis.
void DrawTicks();

// The point size of an axis label for a pixel scale.
std::int16_t AxisLabelSize(std::int32_t scale);
// The tick spacing for one pixel of minStep image-plane units: 0.01, 0.1,
// 0.25, 0.5 or 1 by ten pixels.
double TickSpacing(double minStep);
