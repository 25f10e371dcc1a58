// The own colour of a painted surface patch before light falls on it, chosen
// by SurfaceColorationOption: a hue running along u or v or with the distance
// from the z axis, white paint, the user's paint colour, the user's hue,
// saturation and brightness formulas, distinct front and back colours. Each
// rule gives a hue, a saturation and a brightness (the lightness of the HSL
// model) as doubles that become 16-bit fractions; the hue wraps around the
// colour circle (modulo 65536). The curvature options (21-23) are finished by
// the patch painter, which knows the curvature arrays.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// U, V: the surface parameters of the patch's first grid node. The rules read
// the option and the side (TheSide: 1 front, 0 back) anew on every call.
std::uint16_t PatchHue(double U, double V);
std::uint16_t PatchSaturation(double U, double V);
std::uint16_t PatchBrightness(double U, double V);
// The patch's own colour from the three fractions, through the HSL model.
RGBValue PatchRGBValue(double U, double V);

// The user's formulas gExpHue, gExpSaturation, gExpBrightness at (U, V);
// a formula that fails gives 0.
double UserHue(double U, double V);
double UserSaturation(double U, double V);
double UserBrightness(double U, double V);
