// The dragon curve, built from the segment -1 .. 0 either by rotation (the
// curve shrunk by sqrt(1/2), turned by -45 degrees about its end point and a
// copy turned by a further -90 degrees attached, animated) or by roofs (every
// segment replaced by two meeting at the apex of a roof of height aa times
// the segment, alternately right and left). The points live in DragonCurve
// (FractalCurves.h); TResolution counts them. A generation whose curve would
// not fit into the 65000 points is refused: the last complete one stays.
// DrawDragonCurveGenerator, DragonifyDragonCurve and CenterDragonCurve are
// declared with the other fractal drawings.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The curves anew and TRes points from -1 to 0; false (with the message) when
// memory runs out.
bool InitializeDragonCurve(std::int16_t TRes);
// One generation by roofs and its display; NoTiles 1 the curve alone, 2 with
// translated and half-turned copies, 3 with quarter- and half-turned copies;
// Count is the generation's number in the caller's loop.
void DoNextStepDragonCurve(std::int16_t NoTiles, std::int16_t Count);
// Turns the curve (points 1 .. TResolution) by -45 degrees about the origin
// in one step, as the four animated sixteenth turns of the construction do.
void RotateDragonCurveByMinus45Degrees();
// (A + B) / 2 + i Sig aa (B - A).
complex AddRoof(complex A, complex B, std::int16_t Sig);
// A generation with its tiles, on the window.
void DebugDraw(FractalCurvePtr TheCurve, bool NewScreen, bool Rainbow, std::int16_t NoTiles);
// The tiles, drawn by moving the view centre, which is (0, 0) afterwards.
void TranslateAndDraw();
void TranslateAndDraw_1();
void RotateAndDraw();
// The largest generation counts that fit: 14 by rotation, 15 by roofs.
inline constexpr std::int32_t MaxDragonPoints = 65000;
