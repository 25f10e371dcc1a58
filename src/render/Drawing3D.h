// Drawing in 3-space: the pen vocabulary that every category draws with.
// Pen moves and lines to points of 3-space (projected through the camera),
// single pixels and enlarged dots, pen moves and lines to complex numbers of
// the drawing plane (which is the image plane itself), small pixel-sized
// marker shapes about the pen, and circles of the image plane.
//
// Everything draws into the current port XGPort with the pen the caller set;
// nothing here knows of stereo (see Stereo.h) or depth, and clipping against
// the clip plane is the caller's business.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "toolbox/Rects.h"

// Points of 3-space.
void MoveToPoint3D(const vector& ObjectPoint);
void LineToPoint3D(const vector& ObjectPoint);
// One dot of the current pen at the projected point.
void PlotPoint3D(const vector& ObjectPoint);
// Sets the single pixel of the projected point to the foreground colour.
void Set3DPixel(const vector& ObjectPoint);
// An enlarged dot of size sz drawn with a (DotSize + 1)-pixel pen: 1 a dot,
// 2 a plus sign, 3 a 3 x 3 block, 4 a small blob, larger values odd squares
// (5 and 6 give 5 x 5, 7 and 8 give 7 x 7), sz <= 0 nothing. The pen is left
// at DotSize x DotSize.
void PlotLargePoint3D(const vector& ObjectPoint, std::int16_t sz);
void MoveToXYZ(double x, double y, double z);
void LineToXYZ(double x, double y, double z);
void JoinXYZ(double x0, double y0, double z0, double x1, double y1, double z1);
// The outline vert1, vert2, vert3, vert1.
void DrawSpaceTriangle(const vector& vert1, const vector& vert2, const vector& vert3);
// The point of the real parts.
void MoveToComplexVector(const ComplexVector& A);
void LineToComplexVector(const ComplexVector& A);

// Complex numbers of the image plane: Re is x, Im is y. A number more than
// 32000 pixels from the origin is drawn on the 32000-pixel circle on its ray.
void MoveToComplexNumber(const complex& z);
void LineToComplexNumber(const complex& z);
// The same for i z: the quarter turn counter-clockwise about the origin.
void MoveTo_iComplexNumber(const complex& z);
void LineTo_iComplexNumber(const complex& z);
void SetComplexPixel(const complex& z);

// Markers about the pen location, in whole pixels with the current pen.
// After DrawCross, DrawDagger and DrawPixelCircle the pen is back at the
// centre; the others leave it at their first vertex.
void DrawCross(std::int16_t HalfSideLength);
void DrawTriangle(std::int16_t HalfSideLength);
void DrawDagger(std::int16_t HalfDiameter);
void DrawSquare(std::int16_t HalfSideLength);
void DrawDiamond(std::int16_t HalfDiameter);
// NumberOfSpikes points taken two spikes apart (5 gives a pentagram); fewer
// than one spike draws nothing.
void DrawNStar2(std::int16_t HalfDiameter, std::int16_t NumberOfSpikes);
void DrawPixelCircle(std::int16_t Radius);

// Circles of the image plane, outlined with the current pen. DrawCircle first
// sets the port's colours from the background setting; DrawCircleInColor
// draws in TheColor and leaves the port's colours as they were.
void DrawCircle(const Point2D& Center, double Radius);
void DrawCircleToC(const complex& Center, double Radius);
void DrawCircleInColor(const RGBColor& TheColor, const Point2D& Center, double Radius);
// The rectangle whose inscribed oval is that circle.
Rect CircleRect(const Point2D& Center, double Radius);
