// Space-curve services (seams until the space-curve work lands).
#include "spacecurves/SpaceCurveServices.h"

// Seams: filled by the space-curve work.
void PrepareToDrawTube() {}
void MakeBraidList() {}
void DecodeWord(std::int32_t) {}
void CreateMyArrayOfSegments3DFromBraidWord() {}
void ShowMovingSpaceCurveDecoration(std::int16_t, std::int16_t) {}
void DrawTheSpaceCurve(std::int16_t) {}
void SaveRealParameters() {}
void RestoreRealParameters() {}
// Until the space-curve work computes the closing defects, no curve is
// known to close: the callers then take their default or refuse.
double E_ClosingFunction(double) { return 1.0; }
double K_ClosingFunction(double) { return 1.0; }
void CheckBBClosing(double, bool& closed, double&) { closed = false; }
void CheckDDClosing(double, bool& closed, double&) { closed = false; }
bool BBCloseDistanceConstCurv() { return false; }
bool Close2ParamConstCurv() { return false; }
