// The fractal constructions and iterations.
#include "complexplane/FractalDrawing.h"

// Seams: filled by the fractals work.
void DrawSnowflakeGenerator() {}
void KochifySnowflakeCurve(std::int16_t) {}
void DrawSquareFillGenerator(std::int16_t) {}
void HilbertifySquareFillCurve(std::int16_t) {}
void DrawSierpinskiGenerator() {}
void SierpinskiIterateCurve() {}
void DrawCubeFillGenerator(std::int16_t) {}
void DrawDragonCurveGenerator(std::int16_t) {}
void DragonifyDragonCurve() {}
void CenterDragonCurve() {}
void DrawFractalCurve(FractalCurvePtr, bool) {}
void DrawRainbowFractalCurve(FractalCurvePtr, std::int16_t, bool) {}
void ShowJuliaSetConstruction(bool) {}
void DrawMandelbrot(bool) {}
void DestroyHenonCurve() {}
void ShowHenonIntervalOrbit(std::int16_t, bool, bool, bool, std::int32_t) {}
void ShowMovingFeigenbaum(double, double, bool, std::int32_t) {}
void ShowUserXYCurveIteration(std::int16_t, bool, bool, std::int32_t) {}
void ShowWellingXYCurveIteration(std::int32_t, bool, bool, std::int32_t) {}
