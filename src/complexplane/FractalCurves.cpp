// The point arrays of the fractal curves.
#include "complexplane/FractalCurves.h"

// Seams: no fractal curve allocates its arrays yet; the fractals work frees them here.
void DestroyJuliaSet() {}
void DestroySnowflake() {}
void DestroySquareFill() {}
void DestroyDragonCurve() {}
void DestroySierpinski() {}
void DestroyFeigenbaum() {}
void DestroyCubeFill() {}
