// Generalized cycloids and rolling osculating circles: a circle moves along
// the sampled current plane curve. With WantsGeneralizedCycloids a circle of
// radius RollRadius = |hh| rolls on the side chosen by the sign of hh and the
// end of a spoke DrawRadius = ii RollRadius long traces the cycloid; with
// WantsOsculatingCircles the osculating circle moves; with
// WantsOsculatingCirclesAndNormals the osculating circle and its normal move
// and the centres trace the evolute over the focal set and the light rays.
// CreateGeneralizedCycloid (PlaneCurveDemonstrations.h) runs it.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

namespace cycloids {

// Vector from the circle's centre to the drawing point at each sample.
inline PlaneCurve DrawVector{};
inline double ArcLength = 0;   // length of the sample polygon
inline double Theta = 0;       // accumulated angle of the spoke
inline bool FirstRound = true; // the first pass over the samples

// True in both osculating modes.
bool OsculatingMode();
// Centre of the moving circle at sample i (in the osculating modes RollRadius
// becomes the radius of curvature there, capped where the curve is straight).
Point2D Center(std::int16_t i);
Point2D GeneralizedCycloid(std::int16_t i);
// Turn of the spoke over a step ds along which the curvature is kappa.
double DeltaTheta(double kappa, double ds);
void CreateDrawVectorArray();
void FindArcLength();
// Rounds RollRadius so that the cycloid closes after whole turns; false when
// nothing is to be drawn (a ratio of exactly 1 with hh > 0, or no finite
// ratio at all).
bool RoundRollRadius();
void DrawGeneralizedCycloidNextPart(std::int16_t n);
void DrawPieceOfLargeCircle(std::int16_t i);
void DrawGeneratingCircleAndLine(std::int16_t i);
// Samples the current curve with the arc-length flag as it stands, fills the
// fields, sets RollRadius and DrawRadius in the cycloid mode and the spoke of
// the first pass; false when the radius cannot be rounded to close the
// cycloid (then nothing is to be drawn).
bool PrepareGeneralizedCycloid();
// The moving circle of the first frame, made without drawing: the curve
// sampled and its fields as the drawing samples them, RollRadius the first
// circle's radius (in the osculating modes the radius of curvature at the
// first sample); false when there is nothing to draw.
bool PrepareTheFirstRollingCircle();

}  // namespace cycloids

// Called after each frame is shown, with the sample (nullptr: none). For tests.
using CycloidFrameObserver = void (*)(std::int16_t i);
void SetCycloidFrameObserverForTesting(CycloidFrameObserver observer);
