// Extras of the traced implicit plane curves: the zero set of f - FF drawn
// pixel by pixel from sign changes, the animated construction of the
// Cassinian oval from its foci (DoImplicitCurveDecoration, declared with the
// tracer), and the osculating circles of the traced curve
// (OsculatingCircle_ImplicitAt and ShowOsculatingCirclesOfImplicitCurves,
// declared with the plane-curve constructions).
#pragma once

#include "math/MyTypes.h"

// Clears the pane and sets every pixel black where |f| < 4 and f - FF
// changes sign towards the left or the upper neighbour. XMin .. YMax become
// the pane's corners.
void DrawImplicitCurve2DPixelByPixel();

// Pieces, open for tests.
// The non-negative y of the Cassinian oval above x (0 where the radicand is
// slightly negative).
double YCassini(double x);
// The direction of the line from the left focus that cuts the circle of
// radius AA about (0, BB) at the distances R and R_ from that focus.
double ComputeAngle(double R, double R_);
// Height above its tangent of a circle of curvature KAP at distance X.
double CircleGraph(double KAP, double X);
// The curvature of the level curve of the plane-curve function at PP with
// unit normal NN and tangent TT.
double ImplicitCurveCurvature(const Point2D& PP, const Point2D& NN, const Point2D& TT);
// The x range [xmin, xmax] the Cassinian decoration runs over, and whether
// the decoration is drawn at all for the current parameters and modes.
void CassiniRange(double& xmin, double& xmax);
bool CassiniDecorationWanted();
