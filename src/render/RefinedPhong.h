// The refined Phong renderer: one grid patch shaded smoothly from the normals
// at its nodes.
//
// Seam: the Phong rendering work fills it; until then the patch is painted
// flat, as DrawPaintedPatch paints it.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

void RefinedPhongRenderPoly(const vector& P1, const vector& P2, const vector& P3, const vector& P4, std::int16_t i,
                            std::int16_t j);
