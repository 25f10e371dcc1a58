// The decorations drawn with every conic (the foci, the parabola's directrix,
// the circle of radius 2a about the second focus), and the small markers and
// the angle mark that other plane-curve constructions use.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// Finds the foci into FirstFocus and SecondFocus and marks them with red
// crosses (only the first for the parabola and the Kepler orbit); the port's
// colours are given back.
void DrawFoci();
// After every plane curve: the conics' foci with the directrix (parabola) or
// the circle about the second focus (ellipse, hyperbola); then, for every
// curve, a wait of DrawingMicrosecondDelay that the space bar freezes and
// Delete, Escape, the other abort keys or a click end. The pen is left at
// DotSize x DotSize.
void DrawDecorations();

// Markers at (XX, YY) in curve coordinates; the pen is left where it was.
void PlotCircleAtXY(double XX, double YY);
void PlotCrossAtXY(double XX, double YY);
void PlotDiamondAtXY(double XX, double YY);
// N arcs (1 to 3; radius RE, then 0.9 and 0.81 of it) at the vertex M between
// the rays towards A and B, each five chords along blends of the two
// directions.
void MarkAngle(double RE, const Point2D& A, const Point2D& M, const Point2D& B, std::int16_t N);
