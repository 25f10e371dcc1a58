// Contours and self-intersections.
#include "render/Contours.h"

#include "math/MyGlobals.h"

// Seam: filled by the contour work.
void MakeListOfContourSegmentsAndSelfIntersections(std::int32_t) { NumContSegments = 0; }

// Seam: filled by the contour work.
void DrawContour() { NumContSegments = 0; }
