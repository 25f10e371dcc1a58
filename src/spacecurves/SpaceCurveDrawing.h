// Drawing of the current space curve, as the object dispatcher asks for it.
//
// Seams: the space-curve work fills these; until then nothing is drawn.
#pragma once

#include <cstdint>

// Computes and draws the current space curve.
void CreateSpaceCurve();
// Draws it as depth-sorted segments.
void DrawMySpaceCurve(std::int32_t n);
// Draws the hint text of the current category and object at the bottom of the graphics window.
void PrintRelevantText();
