// Contour lines and self-intersection curves of a painted surface: segments
// in MyArrayOfSegments3D4S (the self-intersection curves first) that the
// painter sorts in among the patches, or that the point-cloud and wireframe
// styles draw directly. The triply periodic minimal surfaces show their fixed
// symmetry lines instead of contours.
#pragma once

#include <cstdint>

// Builds the list behind the first NumberSelfIntersect entries and sets NumContSegments.
void MakeListOfContourSegmentsAndSelfIntersections(std::int32_t NumberSelfIntersect);
// Builds the list and draws it, self-intersections one pixel thicker; the left
// arrow key thickens by 1, the right one by 2. Then NumContSegments := 0.
void DrawContour();
