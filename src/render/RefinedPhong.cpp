// Refined Phong rendering.
#include "render/RefinedPhong.h"

#include "math/MyGlobals.h"
#include "render/PaintedPatches.h"

// Seam: stand-in until the Phong rendering work fills it. Paints the patch
// flat (no per-pixel normals, no interpolation); not smooth shading.
void RefinedPhongRenderPoly(const vector& P1, const vector& P2, const vector& P3, const vector& P4, std::int16_t i,
                            std::int16_t j) {
  DrawPaintedPatch(P1, P2, P3, P4, i, j, static_cast<std::int16_t>(UResolution),
                   static_cast<std::int16_t>(VResolution), false);
}
