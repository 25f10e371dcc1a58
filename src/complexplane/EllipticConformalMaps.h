// The elliptic-function displays of the conformal maps, the inverse-elliptic
// torus picture, the mouse-drawn curves and their images, and the
// stereographic-projection scene: what the conformal-map draw entry calls of
// them. Seams: they draw nothing until the elliptic-function work fills them.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

void CreateInverseEllipticPreimageGrid(ComplexGridPtr TheGrid, EllipticFcn TheFcn, std::int16_t i1, std::int16_t i2);
void CreateInverseEllipticImageGrid(ComplexGridPtr TheGrid, EllipticFcn TheFcn, std::int16_t i1, std::int16_t i2);
void DrawTheCopiesToFillTorus(ComplexGridPtr TheGrid, std::int16_t URes, std::int16_t VRes);
void DrawTorusDomainBoundary();
// The resolutions the torus picture replaces are kept and given back.
void SaveParametersIfInverseElliptic();
void RestoreParametersIfInverseElliptic();
// The mouse-drawn circle or interval over the domain grid and its image.
void DrawPreimageCurve(double U, double V, double Radius, complex Centre);
void DrawImageCurve();
void DrawImageCurveOnRiemannSphere();
// The elliptic functions' domain grid, image tiles and image grid.
void ShowEllipticFunctionPreimageGrid();
void CreateEllipticFcnImageTiles();
void DrawEllipticFunctionImageGrid();
// The explanatory scene of the stereographic projection.
void DrawStereographicProjection();
