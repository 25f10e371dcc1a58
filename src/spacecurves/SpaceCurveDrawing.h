// Drawing of the current space curve: sampling it on demand into CPAPtr,
// MySpaceCurve and the frame fields (valid while MyCurveIsValid), building
// its depth-sorted segment pairs and drawing them with collars, so that a
// strand in front of another cuts a gap into it.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The phase clock of the blinking polhode display (ticks of MBTickCount).
inline std::int32_t StartTime = 0, CurrentTime = 0;

// Clears the graphics window and draws the current curve from scratch (or,
// in the mouse-rotation mode, a fast picture from the arrays as they are).
void CreateSpaceCurve();
// Makes CPAPtr, MySpaceCurve and the frame fields valid for the current
// curve; returns at once while MyCurveIsValid. A curve given by curvature
// and torsion alone (type 3) is integrated when it is drawn
// (JustDrawSpaceCurveFromCurvatureAndTorsion) and is not prepared here.
void PrepareToDrawSpaceCurve();
// The formula route of PrepareToDrawSpaceCurve: parameters, points, tangent
// field, segment lengths, normal fields; then the curve is valid.
void SampleSpaceCurveByFormula();
// The five sampling steps of the formula route (parameters, points, tangent
// field, segment lengths, normal fields) without touching MyCurveIsValid.
void SampleSpaceCurveSteps();
// MySpaceCurve[i] := XYZCoord(CPAPtr[i]) for i = 1 .. tRes, in increasing i.
void CreateSpaceCurveArray(std::int16_t tRes);
// Helper sets, then the curve.
void DrawProjectedSpaceCurve(std::int32_t microsecondDelay);
// Builds, sorts and draws the segments of the current curve (or braid word),
// then the hint text and the construction.
void DrawMySpaceCurve(std::int32_t microsecondDelay);
// Segment pairs of MySpaceCurve (with the symmetry axes appended), of one or
// two named curves. At most 3072 pairs are written: what would exceed the
// store is cut.
void CreateMyArrayOfSegments3DFromMySpaceCurve();
void CreateMyArrayOfSegments3DFromNamedSpaceCurve(const SpaceCurve* firstCurve, const SpaceCurve* secondCurve,
                                                  std::int32_t tRes1st, std::int32_t tRes2nd);
// Plain polyline of the first tfRes (at most 3072) points, without sorting.
void FastDrawMySpaceCurve(const SpaceCurve* namedCurve, std::int32_t tfRes);
// Sets TheSpaceCurve and draws it from its formula over the picture with
// pen DotSize + dotOff (the pen is left at that size).
void DrawSpaceCurveOntoSurface(std::int16_t currentSpaceCurve, std::int16_t dotOff);

// Integrates the curve from its curvature and torsion
// (IntegrateSpaceCurveFromCurvatureAndTorsion) and draws its samples as a
// plain projected polyline: the fast picture of a type-3 curve.
void JustDrawSpaceCurveFromCurvatureAndTorsion();
// Redraws the curve with the finished trace of decoration k (samples 1 .. n,
// all of them for n = 0, which also clears the update buffer first) into the
// update buffer and shows it.
void FastShowMovingSpaceCurveDecoration(std::int16_t k, std::int32_t n);
// The hint text of the current category and object over the finished
// picture: braid block, prime-knot label, key hints.
void PrintRelevantText();
// The prime-knot label the morphing knot shows for dd, ee and ff ("" for none).
const char* PrimeKnotLabel();
