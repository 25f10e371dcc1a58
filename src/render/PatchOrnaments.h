// What the patch painter draws on top of a patch besides its grid lines: the
// contour or self-intersection segment that crosses the patch and the marks
// of the principal curvature directions.
//
// Seam: the patch ornaments work fills both; until then they draw nothing.
#pragma once

#include <cstdint>

void DrawContourSegment(std::int16_t I, std::int16_t J);
void DrawPrincipalCurvatureFields(std::int16_t I, std::int16_t J);
