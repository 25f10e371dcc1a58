// Roulettes: a plane curve rolled without sliding along one of its own
// tangent lines, with the path of a point carried along with it. Drawing the
// current plane curve with Shift held runs RollTheRoulette; the unduloid
// rolls a conic with the same machinery and traces a focus.
//
// The rolling curve is sampled at N equal steps of arc length (ReparamVals);
// stage I puts sample I on the line, the curve turned back by the turn of its
// tangent since the middle sample M. For an odd N stage M is the curve as it
// was first drawn.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "math/Plane2D.h"

namespace roulettes {

// The buffer of traced points holds this many points (16 bytes each).
inline constexpr std::int16_t kMaxRouletteSamples = 3072;

inline std::int16_t TResolutionRoul = 0;   // N: stages and arc-length samples
inline std::int16_t MiddleSample = 0;      // M: the sample on InitialPoint
inline double TMinRoul = 0, TMaxRoul = 0;  // parameter range of the rolling curve
inline double RollingCurveLength = 0;      // L: arc length over that range
inline double Delta_S = 0;                 // L / (N - 1)
inline double MidParam = 0;                // the parameter of sample M
inline RealVector2D InitialPoint{};        // the curve at sample M; the line passes through it
inline RealVector2D InitialDirection{};    // unit tangent there: the direction of the line
inline Point2D TracingPoint{};             // the carried point, in the curve's own coordinates
inline PlaneCurvePtr MyRoulette = nullptr; // traced points of one run, nil between runs
inline RealVector2D U{};                   // end points of the drawn line

}  // namespace roulettes

// The current plane curve (XYCoord), or the unduloid's rolling conic while
// the Surfaces category shows the unduloid.
Point2D RollingCurveEqn(double T);
// Unit tangent of the rolling curve at T by a central difference (1e-7).
RealVector2D UnitTangentAt(double T);
// Sets the roulette state for the current rolling curve and allocates the
// traced points. False, with nothing allocated, when fewer than three samples
// are asked for or the buffer cannot be had.
bool InitializeRoulette();
// ArrayOfAngles[i]: the tangent's turn from the middle sample to sample i,
// accumulated from the small turns between neighbours.
void GetArrayOfAngles();
RealVector2D InitialTangentLine(double T);
// Where the curve touches the line at stage I.
RealVector2D PointOfContact(std::int16_t I);
// V turned by -ArrayOfAngles[I].
RealVector2D Rotation(std::int16_t I, const RealVector2D& V);
// Position at stage I of the point V that moves with the curve.
Point2D RollingTransform(std::int16_t I, const Point2D& V);
// Sample J of the curve at stage I.
Point2D RolledCurve(std::int16_t I, std::int16_t J);
// Stage I in the current colour: the 100-unit line, the rolled curve and a
// cross at the point of contact.
void DrawRouletteStage(std::int16_t I);
// The trace in red from the second traced point to point K, with a cross at
// its end; the port's colours are given back.
void DrawRouletteUpTo(std::int16_t K);
// Frees the traced points.
void DisposeRoulette();
// The animation: every stage drawn, the trace every fifth stage; no abort.
// Skipped, leaving the drawn curve, when the roulette cannot be set up.
void RollTheRoulette();

// Called after each stage is drawn, with the stage (nullptr: none). For tests.
using RouletteStageObserver = void (*)(std::int16_t I);
void SetRouletteStageObserverForTesting(RouletteStageObserver observer);
