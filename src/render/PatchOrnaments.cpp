// Patch ornaments.
#include "render/PatchOrnaments.h"

// Seam: filled by the patch ornaments work.
void DrawContourSegment(std::int16_t, std::int16_t) {}

// Seam: filled by the patch ornaments work.
void DrawPrincipalCurvatureFields(std::int16_t, std::int16_t) {}
