// The refined Phong renderer: one grid patch shaded pixel by pixel. The patch
// is cut along its diagonal Vertex1-Vertex3 into two triangles, drawn farther
// triangle first; each is scanned row by row in the image plane, the three
// vertex normals are interpolated at every pixel with barycentric
// coordinates, and the pixel's colour comes from the lights with a specular
// highlight. Grid lines and, on request, the normals are drawn over it.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// Renders the patch with corners Vertex1 = node (I, J), Vertex2 = (I + 1, J),
// Vertex3 = (I + 1, J + 1), Vertex4 = (I, J + 1) of tile TheTileNumber into
// the current port. In anaglyph stereo the caller calls it once per eye with
// TheEye and ViewPoint set; otherwise it draws once per eye itself.
void RefinedPhongRenderPoly(const vector& Vertex1, const vector& Vertex2, const vector& Vertex3,
                            const vector& Vertex4, std::int16_t I, std::int16_t J);
// Fills the projected area of a spherical triangle in white (nothing while
// Caps Lock is on and Shift is held).
void PhongRenderSphericalTriangle(const vector& Vertex1, const vector& Vertex2, const vector& Vertex3,
                                  const vector& Center);

// The colour of one pixel of the triangle Vert1, Vert2, Vert3 whose
// interpolated unit normal is TheNormal; U, V are the patch's parameters for
// the user colour formulas. Sets TheSide.
RGBColor PixelColor(double U, double V, const vector& Vert1, const vector& Vert2, const vector& Vert3,
                    const vector& TheNormal);
// The image-plane coordinates of three points.
void ProjectSpaceTriangle(const vector& P1, const vector& P2, const vector& P3, double& X1, double& Y1, double& X2,
                          double& Y2, double& X3, double& Y3);
// The barycentric coordinates of (X, Y) in the triangle; (-0.25, 1.25, 0) when
// the triangle has (almost) no area.
void GetBarycentricCoordinatesOf(double X, double Y, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                                 double& T1, double& T2, double& T3);
// True when a barycentric coordinate of (X, Y) is below -2^-30.
bool NotInsideTriangle(double X, double Y, double X1, double Y1, double X2, double Y2, double X3, double Y3);
// The span [TheMin, TheMax] of the row y = Y0 inside the triangle, never
// beyond the triangle's horizontal extent; false when the row misses it.
bool GetIntersectionsOfTriangleWithLevel(double Y0, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                                         double& TheMin, double& TheMax);

// The pixel being shaded.
inline std::int16_t CurrentPixelV = 0, CurrentPixelH = 0;
