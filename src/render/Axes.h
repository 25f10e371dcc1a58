// Coordinate axes drawn with the objects when the user asks for visible axes:
// the two axes of the drawing plane for the plane categories, the three axes
// of space for the three-dimensional categories and the Riemann sphere.
#pragma once

// Draws the axes the settings ask for (VisibleAxes), clipped to the graphics
// pane; the port's clip region is given back afterwards.
void DrawAxes();
// The x and y axes of the drawing plane from -200 to 200 with the current
// pen, with tick marks when WantsTickMarks; nothing for the Kepler orbit.
void DrawPlanarAxes();

// Seams: the axes-and-ticks work fills these. DrawSpaceAxes draws the three
// labelled axes of space; DrawTicks the tick marks and digits of the planar
// axes. Until then they draw nothing.
void DrawSpaceAxes();
void DrawTicks();
