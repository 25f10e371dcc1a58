// Decorations drawn over a finished picture of the surfaces category, in the
// current port with the current pen, by surface:
//   809  pseudosphere: two asymptotic lines through the grid (not in the patch
//        style, not in anaglyph);
//   1505 two-sheet hyperboloid: the regular EE-gon of the tiling in which FF
//        such polygons meet at a vertex, in the Poincare disk and lifted to
//        the upper sheet, with the rays from (0, 0, -1) to its vertices and
//        its neighbours (only while ClipBoxZMin > -2);
//   1524 Dirac belt: moving frames along the middle u-line (WantsBeltWithFrame);
//   1545 constant-width surface: the front of the support box (dot clouds,
//        no mouse mode);
//   1546 loop in SO(3): the stored point sets and the turned polar caps;
//   1547 projected sphere: projection rays by SphereChoice on two tiles, the
//        space-curve constructions on one.
// Every other surface and category gets nothing.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

void PostProcessSurface();

// The frame of grid node (I, J): arrows of length II along d/dv, d/du and
// their cross product.
void DrawFrameAt_IJ(std::int16_t I, std::int16_t J);

// The hyperbolic plane in the Poincare disk (points with z = 0).
// tanh(d/2) for Y = cosh d: the disk radius of a point at distance d.
double CoshToTanh_2(double Y);
// Disk distance from the centre to the geodesic of half-angle Alph, and back.
double Angle2Nearest(double Alph);
double Nearest2Angle(double R);
vector PolyVertex(double CoshR, double Bet);
vector TangentialUnitCircle(double Al);
// The point of the upper sheet z^2 - x^2 - y^2 = 1 on the line from
// (0, 0, -1) through (X, Y, 0).
vector HyperbStereoProject(double X, double Y);
// Inversion of Z in the circle of centre M and radius R.
Point2D Inversion2D(const Point2D& Z, const Point2D& M, double R);
// The point at T in [0, 1] of the geodesic whose ends lie at the angles
// Bet - Alph (T = 0) and Bet + Alph (T = 1) of the unit circle.
vector AlphaGeodesicRotated(double T, double Alph, double Bet);
// The angles of the images of the unit-circle points at AOld and BOld under
// the inversion in the circle (M, R).
void InvertGeodesicsViaEndpoints(double AOld, double BOld, double R, const Point2D& M, double& ANew,
                                 double& BNew);

// Drawings of the tiling, each through the stereo wrapper.
void DrawTangentialUnitCircle();
void DrawAlphaGeodesicRotated(double Alph, double Bet);
void DrawHyperbStereoProject(double Alph, double Bet);
// The ray from (0, 0, -1) to the lifted polygon vertex; vertices near the
// unit circle, or lifted too far, end at (30 x, 30 y, 29).
void DrawRay2Vertex(double CoshR, double Bet);
// The central polygon's edge at Bet reflected in its edge at angle 0, turned
// by Phi, in the disk and on the hyperboloid; ANew, BNew the reflected ends.
void DrawInvertedGeodesics(double Alph, double Bet, double Phi, double& ANew, double& BNew);
