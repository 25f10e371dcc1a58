// The 27 lines on the Clebsch cubic surface (implicit surface 1113): a table
// of base points and directions filled once at start-up, the chord of each
// line inside the search sphere, and their drawing in red over the picture,
// whole or only where the surface does not hide them.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "render/RayTracer.h"

// ClebschArray[L][c][k]: line L (1..27), coordinate c (1 X, 2 Y, 3 Z),
// k 1 the base point, 2 the direction. Index 0 is unused.
inline double ClebschArray[28][4][3] = {};

// Fills the data of the 27 lines; called once at start-up.
void InitializeClebschArray();
// The point aa b + T d of line LineNum (1..27).
vector ClebschLine(std::int16_t LineNum, double T);
// The parameters where the line enters and leaves the search sphere of radius
// ORB (after the pre-rendering translation is subtracted); false with T1, T2
// unchanged when it misses.
bool GetIntersectionsOfSphereOfRadiusOrbWithClebschLine(std::int16_t TheLineNumber, double& T1, double& T2);
// Whole chords inside the search sphere.
void DrawVisibleSegmentOfClebschLine(std::int16_t LineNum);
void DrawClebschLines();
// Only the pieces of the chords the surface does not hide.
void DrawUnhiddenSegmentsOfClebschLine(std::int16_t LineNum);
void DrawUnhiddenClebschLines();
void DrawThe27ClebschLines();

// The visibility test of a point (not hidden by the surface from the view
// point, not clipped): the ray tracer's; tests put a stand-in here.
using ClebschPointVisibilityTest = bool (*)(const vector& p);
inline ClebschPointVisibilityTest ClebschLinePointIsVisible = Point3DIsVisible;

// The Action command's toggle: with the flag off it is set and the lines are
// drawn over the current picture; with it on it is cleared and the surface
// is drawn again.
void ToggleThe27ClebschLines();
