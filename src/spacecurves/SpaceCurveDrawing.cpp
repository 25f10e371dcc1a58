// Drawing of the current space curve.
#include "spacecurves/SpaceCurveDrawing.h"

// Seams: filled by the space-curve work.
void CreateSpaceCurve() {}
void DrawMySpaceCurve(std::int32_t) {}
void PrintRelevantText() {}
void DrawProjectedSpaceCurve(std::int32_t) {}
void JustDrawSpaceCurveFromCurvatureAndTorsion() {}
void FastShowMovingSpaceCurveDecoration(std::int16_t, std::int32_t) {}
