// Space-curve services (seams until the space-curve work lands).
#include "spacecurves/SpaceCurveServices.h"

// Seams: filled by the space-curve work.
void PrepareToDrawTube() {}
void MakeBraidList() {}
void DecodeWord(std::int32_t) {}
void CreateMyArrayOfSegments3DFromBraidWord() {}
void ShowMovingSpaceCurveDecoration(std::int16_t, std::int16_t) {}
void DrawTheSpaceCurve(std::int16_t) {}
