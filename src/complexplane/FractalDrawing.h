// The fractal constructions and iterations as the object dispatcher runs
// them: generators and one refinement step of each fractal curve, the drawing
// of a fractal curve plainly or in rainbow colours, and the Julia, Mandelbrot,
// Henon, Feigenbaum and user iterations.
//
// Seams: the fractals work fills these; until then nothing is drawn.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

void DrawSnowflakeGenerator();
void KochifySnowflakeCurve(std::int16_t n);
void DrawSquareFillGenerator(std::int16_t n);
void HilbertifySquareFillCurve(std::int16_t n);
void DrawSierpinskiGenerator();
void SierpinskiIterateCurve();
void DrawCubeFillGenerator(std::int16_t level);
void DrawDragonCurveGenerator(std::int16_t n);
void DragonifyDragonCurve();
void CenterDragonCurve();
void DrawFractalCurve(FractalCurvePtr curve, bool newScreen);
// Colours cycle frequency times along the curve.
void DrawRainbowFractalCurve(FractalCurvePtr curve, std::int16_t frequency, bool newScreen);
void ShowJuliaSetConstruction(bool flag);
void DrawMandelbrot(bool colorize);
void DestroyHenonCurve();
void ShowHenonIntervalOrbit(std::int16_t n, bool a, bool b, bool c, std::int32_t delay);
void ShowMovingFeigenbaum(double b, double c, bool flag, std::int32_t delay);
void ShowUserXYCurveIteration(std::int16_t n, bool a, bool b, std::int32_t delay);
void ShowWellingXYCurveIteration(std::int32_t n, bool a, bool b, std::int32_t delay);
