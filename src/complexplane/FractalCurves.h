// The point arrays of the fractal curves.
//
// Seams: the fractals work frees each curve's point arrays here if they exist.
#pragma once

#include "math/MyTypes.h"

void DestroyJuliaSet();
void DestroySnowflake();
void DestroySquareFill();
void DestroyDragonCurve();
void DestroySierpinski();
void DestroyFeigenbaum();
void DestroyCubeFill();

// The point arrays of the fractal curves the object dispatcher draws (nil
// while the fractals work has not made them).
inline FractalCurvePtr Snowflake = nullptr, KochifiedSnowflake = nullptr, SquareFill = nullptr,
                       SierpinskiCurve = nullptr;
