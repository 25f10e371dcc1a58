// Line marks drawn on top of a painted surface, each belonging to one grid
// cell or node, in 3-space with the port's current colour, pen mode and pen:
//  - DrawContourSegment: the piece of the outline (where the node normals turn
//    across ViewDirection) that crosses cell (I, J), lifted 0.01 MM along the
//    normal; nothing when a corner's view component is exactly 0, when no edge
//    or every edge changes sign, or without WantsContourSegments;
//  - DrawPrincipalCurvatureFields: two strokes at the centre of cell (I, J)
//    along its principal curvature directions, none in a nearly umbilic cell;
//    a pending left arrow key hides the first, a right arrow key the second;
//  - DrawPrincipalCurvatureFrameAt: the normal, the principal directions and
//    the two principal normal-section circles at node (I, J); Info > 0 adds
//    the 31 normal sections between them (Euler's formula);
//  - DrawGeodesicCoordinatesAt: eight geodesics leaving node (I, J), spread
//    by EE in pairs; Info is not read.
// They read the grid, the node normals and the cell curvature fields as they
// are; the curvature fields are filled by the curvature arrays, never here.
#pragma once

#include <cstdint>

void DrawContourSegment(std::int16_t I, std::int16_t J);
void DrawPrincipalCurvatureFields(std::int16_t I, std::int16_t J);
void DrawPrincipalCurvatureFrameAt(std::int16_t I, std::int16_t J, std::int16_t Info);
void DrawGeodesicCoordinatesAt(std::int16_t I, std::int16_t J, std::int16_t Info);
