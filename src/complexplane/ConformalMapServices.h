// The conformal maps' function w = f(z), their domain and image grids and the
// drawing of complex grids in the plane and on the Riemann sphere, with the
// complex axes, the unit circle and the crosses at special points. The mouse
// tools and the minimal surfaces' complex grids use them too.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// ---------------------------------------------------------------- the map

// w = f(z) of the current conformal map: the precomposition (when
// PreComposing), the map TheConformalMap with its complex parameters, then the
// postcomposition (when PostComposing). Singular points give infinities or
// values that are not numbers; the drawers leave gaps there.
complex ConformalMappingFunction(complex z);
// (AAA z + BBB) / (CCC z + DDD).
complex FractionalLinear(complex z);
// The principal logarithm, but that of the real 0.0001 when |z| < 0.0001.
complex ComplexLog(complex z);
// The compiled user formula gExpComplexUser3 at z (z goes into EXPC_Z).
complex UserConformalMapping(complex z);
// A composition code (1, 5, 10, 12, 15, 20, 30) applied to z; any other code
// leaves z as it is.
complex ApplyComposition(std::int16_t code, complex z);

// ---------------------------------------------------------------- the grids

// (Re z cos(Im z), Re z sin(Im z)): z read as radius and angle.
complex TreatAsPolar(complex z);
// Fills the domain grid (u line i, v line j) by PreImageGridType from its
// stored ranges (the sn map from its periods) and sets UMin .. VMax to the
// ranges used. The polar nets are always written into
// PreImageConformalComplexGrid1.
void CreateConformalMapPreimageGrid(ComplexGridPtr TheCurentGrid);
// ImageConformalComplexGrid1 := f(PreImageConformalComplexGrid1) over the
// first UResolution x VResolution nodes.
void CreateConformalMapImageGrid();
// grid2[i, j] := MappingFcn(grid1[i, j]) for i = 1..uRes, j = 1..vRes.
void TransformConformalComplexGrid(ComplexGridPtr TheConformalComplexGrid1, ComplexGridPtr TheConformalComplexGrid2,
                                   std::int16_t uRes, std::int16_t vRes, complex (*MappingFcn)(complex));

// ---------------------------------------------------------------- drawing

// The colours of u line i and v line j, and of a mouse-drawn curve at (u, v).
RGBColor UCurveColor(std::int16_t i);
RGBColor VCurveColor(std::int16_t j);
RGBColor PreimageCurveColor(double u, double v);
// Pen moves to the stereographic image of a point on the unit sphere (a
// point that is not finite goes to the north pole, the image of infinity).
void MoveToRiemanSphereImageOfPoint(complex ThePoint);
void LineToRiemanSphereImageOfPoint(complex ThePoint);
// Draws every third u line and v line (1, 4, 7, ...) of the grid's first
// URes x VRes nodes in the plane, in the curve colours; a step of 3 plane
// units or more, or one that is not a number, lifts the pen. The unit circle
// for z^2, 1/z, the Moebius contraction and sqrt, and the axes, when the axes
// are on. The caller sets the pen mode.
void DrawConformalComplexGrid(ComplexGridPtr TheGrid, int16_t URes, int16_t VRes);
// The same on the Riemann sphere at 2.25 times the scale (the scale is set
// back afterwards); a step of 4096 or more, or one that is not a number, is
// drawn through the north pole. Crosses at 0, 1 and i first.
void DrawConformalComplexGridOnRiemannSphere(ComplexGridPtr TheGrid, int16_t URes, int16_t VRes);
// The images of the grid under w -> -1/w, in the plane and on the sphere.
void DrawInvertedConformalComplexGrid(ComplexGridPtr TheGrid, int16_t URes, int16_t VRes);
void DrawInvertedConformalComplexGridOnRiemannSphere(ComplexGridPtr TheGrid, int16_t URes, int16_t VRes);
// The plane grid with every other segment left out.
void DrawDashedConformalComplexGrid(ComplexGridPtr TheGrid, int16_t URes, int16_t VRes);
// The polygon through the itsRes - 1 roots of unity, back to 1: on the sphere
// for an image grid shown there, otherwise in the plane.
void DrawUnitCircle(std::int16_t itsRes, ComplexGridPtr TheConformalComplexGrid);
// The real and imaginary axes from -100 to 100, with ticks when wanted.
void DrawRealAndComplexAxes();
// Crosses at up to three special points: black plus signs in the plane, small
// crosses on the sphere in anaglyph stereo only.
void MarkSpecialPoints(complex z1, complex z2, complex z3);
// One small cross at z, on the sphere when the images are shown there.
void DrawCrossAt(complex z);

// The kind of the curve drawn with the mouse over a conformal map (10-16;
// 0 when there is none); it chooses the curve's colour.
inline std::int16_t TheComplexCurve = 0;
