// The refined Phong renderer: one grid patch shaded smoothly from the normals
// at its nodes.
//
// Seam: the smooth (per-pixel) shading is not built yet; the Phong rendering
// work fills RefinedPhongRenderPoly. Until then it is a stand-in that paints
// the patch flat, exactly as DrawPaintedPatch paints it, so that surfaces
// whose defaults ask for smooth shading are still seen. Its pictures are the
// flat ones, not smooth shading.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

void RefinedPhongRenderPoly(const vector& P1, const vector& P2, const vector& P3, const vector& P4, std::int16_t i,
                            std::int16_t j);
