// Normals of the parabola x = t^2 / (4 aa), y = t: the fan of concurrent
// normals whose envelope, the evolute, shows, and the normals through a point
// with the bar chart of their feet's parameters, which add up to zero.
#pragma once

#include "math/MyTypes.h"

// The feet of the normals through a point: the roots of
// t^3 + (8 a^2 - 4 a X) t - 8 a^2 Y = 0 in the solver's order, and for each
// whether it is real (|Im| < 0.0001) and its parameter (the real part).
struct ParabolaNormalFeet {
  complex Roots[3];
  bool Real[3] = {false, false, false};
  double Params[3] = {0, 0, 0};
};
ParabolaNormalFeet NormalFeetOnParabolaThrough(const Point2D& ThePoint);

// The normals through ThePoint in red, dark green and blue (one per real
// root, first root red), each from (0, t) to its foot and on through the
// point to 20 units beyond the foot; when all three are real, the bar chart
// left of the axis. Pen DotSize x DotSize afterwards; colours given back.
// A normal whose foot is not finite (aa 0) is left out.
void DisplayNormalsToParabolaThrough(const Point2D& ThePoint);
// 65 normal rays of length 25 in TheColor from t = -TLimit to +TLimit,
// TLimit the smaller of |TMin| and |TMax|; each led in by a grey line from
// x = -8 aa while WantsNormalsThroughMousePointDisplay is set.
void ShowParabolaConcurrentNormals(const RGBColor& TheColor);
// The unit normal at t, pointing into the concave side.
Point2D ParabolaUnitNormalAt(double T);

// One picture of the drag: the cyan concurrent normals, the parabola and the
// normals through ThePoint, built in the update buffer and then copied to the
// window whole.
void ShowNormalsThroughPointOffscreen(const Point2D& ThePoint);
// The normals through a point chosen with the mouse: the title asks for a
// click (cross-hair cursor) over the parabola with its cyan concurrent
// normals; without a click for 500 ticks the title comes back and a message
// explains what to do. After a click the normals through the clicked point
// are drawn and follow the pointer while the button is held (each picture
// built off screen); after the release the parabola is drawn alone.
// WantsNormalsThroughMousePointDisplay is set while it runs.
void DisplayNormalsThroughMousePoint();
