// Small questions about the current category and object that several
// subsystems ask, and a few services the drawing code shares: opening a
// documentation PDF, the patch count per film frame of a rendered surface,
// the start of range and clip-plane morphing, two colour ramps and a bar
// graph of counts.
#pragma once

#include <cstdint>
#include <string>

#include "math/MyTypes.h"

// The six equation categories: 53, 50, 40, 51, 38, 52.
bool TheCategoryIsStrictODEType();
// The equation categories, central forces (41) and waves (2407).
bool TheCategoryIsODEType();
// The current object is the user-defined object of its category (never for
// plane curves, space curves and polyhedra).
bool IsAUserObject();
// Curves on a sphere: 2618 .. 2621 and 2635.
bool TheSpaceCurveIsSpherical();
// Minimal surfaces 927 .. 930.
bool TheMinimalSurfaceHas3Periods();
bool PlaneCurveHasAGoodGraph();

// Hands the PDF file TheUTF8FileName of the documentation folder
// "Daduraderur" (beside the application) to the desktop; true when that
// worked. Shows nothing: callers report.
bool DisplayATOInPDFVersion(const std::string& TheUTF8FileName);
// NumberOfPatchesInSurface and NumberOfPatchesPerFrame from the resolutions,
// the tiles and SurfaceRenderStripLength (1 for tubes).
void GetNumberOfPatchesPerFrame();
// Both ends of the clip-plane morph := ClipDistance.
void InitializeClipPlaneMorphing();
// Both ends of the range morph := the current ranges (surfaces 911 and 912
// have ends of their own).
void InitializeRangeMorphing();
// Red to yellow and green to blue as T runs over [0, 1] (clamped).
RGBColor MyRedFunction(double T);
RGBColor MyGreenFunction(double T);
// Horizontal bars on the current port: row i (1 .. TheRes) is i pixels above
// the bottom of the graphics pane and reaches from Left to Left + count i.
void GraphCountingArray(const CountingArray* ACountingArray, std::int16_t Left, std::int16_t TheRes);
// Always 0.
std::int16_t AdjustLineMiddle(std::int16_t N);
