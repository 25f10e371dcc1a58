// The point arrays of the fractal curves: each plane fractal of the Koch
// family keeps its polygon and a second array of the same size (a work array
// of the refinement, or the finer polygon it is cut from), allocated together
// when the fractal's generator runs and freed together by its Destroy routine,
// which the standard defaults call.
//
// MyFractalCurve points at the current fractal's polygon and does not own it;
// a Destroy routine that frees that polygon sets MyFractalCurve to nil, and
// the drawing routines draw nothing for a nil curve.
#pragma once

#include "math/MyTypes.h"

void DestroyJuliaSet();
void DestroySnowflake();
void DestroySquareFill();
void DestroyDragonCurve();
void DestroySierpinski();
void DestroyFeigenbaum();
void DestroyCubeFill();

// The pairs of the snowflake (the curve, and the refinement's work array,
// which afterwards holds the mirrored snowflake when CC = 2), of the
// square-fill curve (the curve and the work array) and of the Sierpinski
// curve (the curve and the fine polygon: curve vertices at odd indices, the
// corner points cut off at even indices). Nil while not allocated.
inline FractalCurvePtr Snowflake = nullptr, KochifiedSnowflake = nullptr;
inline FractalCurvePtr SquareFill = nullptr, HilbertifiedSquareFill = nullptr;
inline FractalCurvePtr SierpinskiCurve = nullptr, NextGenerationSierpinski = nullptr;
// The Julia set's curve and the work array of its next generation (with the
// pruning marks of JuliaSets.h), allocated together for each construction.
inline FractalCurvePtr JuliaSet = nullptr, NextIterationOfJuliaSet = nullptr;

// Each keeps a pair that exists (or allocates both arrays of a missing one)
// and points MyFractalCurve at the curve. When memory runs out nothing stays allocated
// and the result is false; the generators then tell the user
// kFractalMemoryMessage and draw nothing.
bool CreateSnowflake();
bool CreateSquareFill();
bool CreateSierpinski();

// The dragon curve (MyFractalCurve points at it), the turned copy of the
// rotation construction and the next generation of the roof construction:
// all three or none. CreateDragonCurve frees them and allocates them anew.
inline FractalCurvePtr DragonCurve = nullptr, RotatedDragonCurve = nullptr, NextStepDragonCurve = nullptr;
bool CreateDragonCurve();
// The cloud of the Feigenbaum tree (16 TResolution points).
inline FractalCurvePtr Feigenbaum = nullptr;
// The cube-fill curve and the work array of a generation; each allocated
// when missing. DestroyCubeFill also clears MyCurveIsValid.
inline FractalSpaceCurvePtr CubeFill = nullptr, HilbertifiedCubeFill = nullptr;
bool CreateCubeFill();

inline constexpr char kFractalMemoryMessage[] = "Insufficient memory to draw this fractal.";
