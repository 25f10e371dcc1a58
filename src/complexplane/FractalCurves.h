// The point arrays of the fractal curves.
//
// Seams: the fractals work frees each curve's point arrays here if they exist.
#pragma once

void DestroyJuliaSet();
void DestroySnowflake();
void DestroySquareFill();
void DestroyDragonCurve();
void DestroySierpinski();
void DestroyFeigenbaum();
void DestroyCubeFill();
