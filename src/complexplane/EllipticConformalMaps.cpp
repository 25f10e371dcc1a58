// Seams of the elliptic-function displays (see EllipticConformalMaps.h).
#include "complexplane/EllipticConformalMaps.h"

void CreateInverseEllipticPreimageGrid(ComplexGridPtr, EllipticFcn, std::int16_t, std::int16_t) {}
void CreateInverseEllipticImageGrid(ComplexGridPtr, EllipticFcn, std::int16_t, std::int16_t) {}
void DrawTheCopiesToFillTorus(ComplexGridPtr, std::int16_t, std::int16_t) {}
void DrawTorusDomainBoundary() {}
void SaveParametersIfInverseElliptic() {}
void RestoreParametersIfInverseElliptic() {}
void DrawPreimageCurve(double, double, double, complex) {}
void DrawImageCurve() {}
void DrawImageCurveOnRiemannSphere() {}
void ShowEllipticFunctionPreimageGrid() {}
void CreateEllipticFcnImageTiles() {}
void DrawEllipticFunctionImageGrid() {}
void DrawStereographicProjection() {}
