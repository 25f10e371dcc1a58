// Contour lines and self-intersection curves of a painted surface: segments
// in MyArrayOfSegments3D4S (the self-intersection curves first) that the
// painter sorts in among the patches, or that the point-cloud and wireframe
// styles draw directly.
//
// Seam: the contour work fills both; until then the list stays empty.
#pragma once

#include <cstdint>

// Builds the list behind the first NumberSelfIntersect entries and sets NumContSegments.
void MakeListOfContourSegmentsAndSelfIntersections(std::int32_t NumberSelfIntersect);
// Builds the list and draws it; then NumContSegments := 0.
void DrawContour();
