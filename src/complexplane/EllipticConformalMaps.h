// The elliptic-function displays of the conformal maps, the inverse-elliptic
// torus picture, the mouse-drawn curves and their images, and the
// stereographic-projection scene: what the conformal-map draw entry calls of
// them.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "shell/SharedArrays.h"

// The inverse-elliptic torus picture. The net is a polar grid in the value
// plane whose circles (J_E, J_F: rows i1, i2) or rays (J_D, PE_G: columns i1,
// i2) pass through the branch values; it sets the resolutions it uses.
void CreateInverseEllipticPreimageGrid(ComplexGridPtr TheGrid, EllipticFcn TheFcn, std::int16_t& i1,
                                       std::int16_t& i2);
// The net (always PreImageConformalComplexGrid2) carried onto the torus by
// the inverse integral, the root continued from call to call, then centred.
void CreateInverseEllipticImageGrid(ComplexGridPtr TheGrid, EllipticFcn TheFcn, std::int16_t i1, std::int16_t i2);
// Fills ImageConformalComplexGrid2..4 with the moved copies and draws them.
void DrawTheCopiesToFillTorus(ComplexGridPtr TheGrid, std::int16_t URes, std::int16_t VRes);
void DrawTorusDomainBoundary();
// The resolutions the torus picture replaces are kept and given back.
void SaveParametersIfInverseElliptic();
void RestoreParametersIfInverseElliptic();
// The resolutions kept from the ones the inverse picture of EFcn made (the
// nominal ones now held): a settings file holds only these, and the
// picture's next drawing starts again from the kept ones.
void KeepParametersOfInverseEllipticPicture(EllipticFcn EFcn);
// ---------------------------------------------------------------- mouse curves
// The curve picked with the mouse (TheComplexCurve 14 line, 15 circle, 16
// segment) over the domain grid, and its image. A point beyond 10000 pixels
// is skipped.

// The point at parameter T: 14 the line through Cntr at angle R, 1200 pixels
// long; 15 the circle about Cntr of radius R; 16 the segment Cntr -> (U, V).
complex ComplexParametricCurve(double T, double U, double V, double R, complex Cntr);
void CreateComplexCurveArray(std::int16_t TRes, double U, double V, double R, complex Cntr,
                             ComplexCurve& AComplexCurve);
// The plane polyline (a far point is bridged from the last drawn one), the
// off-screen one of real-time animations (a far point leaves a gap), and the
// one on the Riemann sphere.
void DrawComplexCurve(const ComplexCurve& AComplexCurve, RGBColor ItsColor);
void DrawComplexCurveOffscreen(const ComplexCurve& AComplexCurve, RGBColor ItsColor);
void DrawComplexCurveOnRiemannSphere(const ComplexCurve& AComplexCurve, RGBColor ItsColor);
// Maps the curve (the elliptic map continued along it from 0) and draws it.
void DrawConformallyMappedComplexCurve(const ComplexCurve& AComplexCurve, RGBColor ItsColor,
                                       ComplexCurve& ItsImageCurve);
void DrawConformallyMappedComplexCurveOnRiemannSphere(const ComplexCurve& AComplexCurve, RGBColor ItsColor,
                                                      ComplexCurve& ItsImageCurve);
void DrawPreimageCurve(double U, double V, double R, complex Cntr);
void DrawImageCurve(double U, double V, double R, complex Cntr);
void DrawImageCurveOnRiemannSphere(double U, double V, double R, complex Cntr);
// ---------------------------------------------------------------- elliptic
// The elliptic functions' domain tiling, image tiles and image grid. The
// domain grid is u P1 + v P2 over the lattice periods; its image is found by
// carrying value and velocity of the function along the grid lines from 0.

// Builds the domain grid (URes x VRes over u0..u1, v0..v1 in units of
// EFcn_Period1, EFcn_Period2), then its image under EFcn.
void CreateEllipticFcnPreimageAndImageGrids(ComplexGridPtr EllipticFcnPreimageGrid,
                                            ComplexGridPtr EllipticFcnImageGrid, std::int16_t URes,
                                            std::int16_t VRes, EllipticFcn EFcn, double Step, double u0, double u1,
                                            double v0, double v1);
// An image grid and its copy under w -> -1/w, in the plane or on the sphere.
void DrawGridChunkDirectAndInverted(ComplexGridPtr TheImageGrid);
// Clears the pane and marks 0, 1 and i at 2.25 times the scale.
void PrepareScreen();
// Builds the four image tiles (two for the Weierstrass function) unless
// EllipticFcnGridsExist, and draws them; EFcn_Period1, UMax and UResolution
// end as they were.
void CreateEllipticFcnImageTiles();
// Redraws the stored image tiles (into the update buffer while animating or
// dragging the view).
void DrawEllipticFunctionImageGrid();
// grid[i, j] := u_i Period1 + v_j Period2 (for the Weierstrass function the
// u range doubled and the u resolution widened).
void CreateEllipticFunctionPreimageGrid(ComplexGridPtr TheEllipticFunctionPreimageGrid, double u0, double u1,
                                        double v0, double v1, complex Period1, complex Period2);
void DisplayEllipticFunctionPreimageGrid(ComplexGridPtr TheEllipticFunctionPreimageGrid);
// Every third line with every other segment, colours in reverse order; a step
// of 10 or more lifts the pen.
void DrawColorReversedDashedConformalComplexGrid(ComplexGridPtr TheConformalComplexGrid, std::int16_t URes,
                                                 std::int16_t VRes);
// The green lattice lines u, v = +-2, +-6, +-10, +-14.
void DrawSeveralEllipticFundamentalDomains(complex Period1, complex Period2);
// The whole domain picture: lattice lines, then eight grids, solid and dashed.
void ShowEllipticFunctionPreimageGrid();
// ---------------------------------------------------------------- stereographic scene
// The points of the explanatory scene for the image circle of centre F and
// radius H: C the sphere's centre, Q, A, B the image circle's centre and
// diameter ends, A1, B1 their points on the sphere, s the section factor, M1
// the section centre, E1, E2 its axis ends, d the chord direction (x when the
// chord has length 0), P, P1 the third shaded triangle's corners.
struct StereographicScenePoints {
  vector C, Q, A, B, A1, B1, M1, E1, E2, d, P, P1;
  double s = 0;
};
StereographicScenePoints ComputeStereographicScenePoints(double F, double H);
// The explanatory scene of the stereographic projection with its text; every
// draw places the same dots.
void DrawStereographicProjection();
