// The Hilbert cube-fill curve: a generator polygon from (-1, -1, -1) to
// (1, -1, -1) refined by eight half-size turned or mirrored copies in the
// octants of [-1, 1]^3, drawn in the 3-D view (usually as an anaglyph) with
// the cube and, for stage 1 or odd round(CC), the midplane skeleton.
// DrawCubeFillGenerator is declared with the other fractal drawings; the
// arrays are in FractalCurves.h. A generation that would not fit into the
// 65000 points is refused.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The generator of round(CC); false (with the message) without memory.
bool InitializeCubeFill();
// One generation: the eight copies of the curve.
void HilbertifyCubeFillCurve();
// The curve of stage N (the generator refined N times) on the black
// background, as DrawCubeFillGenerator makes it before drawing it; false
// (with the message) without memory.
bool MakeCubeFillStage(std::int16_t N);
// The point counts of the generator of round(CC) and of a curve of T points
// after one generation; a generation refused (its curve would not fit) gives 0.
std::int32_t CubeFillGeneratorLength();
std::int32_t HilbertifiedCubeFillLength(std::int32_t T);
// Copy K (0 .. 7) of V, in its octant.
vector ScaleRotTrans(std::int16_t K, const vector& V);
// The cube, the skeleton (stage 1 or odd round(CC)) and the curve on a
// cleared pane, kept in the update buffer.
void DrawFractalSpaceCurve(std::int16_t N, FractalSpaceCurvePtr AFractalSpaceCurve);
// Segments i - 1 .. i of the curve, both eyes of a stereo view per segment.
void DrawFractalCurve3D(FractalSpaceCurvePtr AFractalSpaceCurve);
void DrawCube();
void DrawIterationSkeleton();
// 65 dots at P + (i / 64)(Q - P), i = 0 .. 64.
void DrawDottedLine(const vector& P, const vector& Q);
