// Painted patches: one quadrilateral of four neighbouring grid points (or one
// triangle of a triangulated surface) filled with its lit colour, once per
// eye in the stereo modes, with what goes on top of it: grid lines, the
// contour segment and curvature marks, the surface normal, the ornaments of
// tube surfaces. In the dot-cloud style the patch is filled with random dots.
//
// The colour (SurfColor) is the patch's own colour (PatchColors.h) times the
// light mix (LightSources.h) in colour view, the grey of light 0 in
// monochrome, red or green shades in anaglyph stereo, or the curvature hue
// under the curvature options. The painter calls these back to front after
// refreshing the light directions (GetDirectionsOfLightSourcesInSpace).
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// P1 .. P4 around the patch (P1, P3 opposite), grid cell (I, J) of a grid of
// URes x VRes lines; TabFlag: the Tab key was held as the painter started.
void DrawPaintedPatch(const vector& P1, const vector& P2, const vector& P3, const vector& P4, std::int16_t I,
                      std::int16_t J, std::int16_t URes, std::int16_t VRes, bool TabFlag);
// The colour of one patch; sets TheSide (1 front, 0 back) except under the
// curvature options.
RGBColor SurfColor(std::int16_t I, std::int16_t J, const vector& P1, const vector& P2, const vector& P3,
                   const vector& P4, const RGBValue& IntrinsicPatchColor);
void DrawPaintedTriangle(const vector& Vert1, const vector& Vert2, const vector& Vert3);
RGBColor TriangleColor(const vector& Vert1, const vector& Vert2, const vector& Vert3,
                       const RGBValue& IntrinsicPatchColor);
// The segment from ThePoint to ThePoint + Length TheNormal.
void DrawNormalAt(const vector& ThePoint, const vector& TheNormal, double Length);
