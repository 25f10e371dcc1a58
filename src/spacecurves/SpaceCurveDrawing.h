// Drawing of the current space curve, as the object dispatcher asks for it.
//
// Seams: the space-curve work fills these; until then nothing is drawn.
#pragma once

#include <cstdint>

// Computes and draws the current space curve.
void CreateSpaceCurve();
// Draws it as depth-sorted segments.
void DrawMySpaceCurve(std::int32_t n);
// Draws the first n points of the current space curve projected.
void DrawProjectedSpaceCurve(std::int32_t n);
// Redraws the curve integrated from curvature and torsion.
void JustDrawSpaceCurveFromCurvatureAndTorsion();
// Draws the moving-frame decoration k of the curve with n points.
void FastShowMovingSpaceCurveDecoration(std::int16_t k, std::int32_t n);
// Draws the hint text of the current category and object at the bottom of the graphics window.
void PrintRelevantText();
