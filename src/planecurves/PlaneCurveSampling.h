// Sampling of the current plane curve into the shared curve arrays: the
// parameter array CPAPtr (uniform in t, or proportional to arc length), the
// sampled points MyPlaneCurve, index walks along closed curves, and the local
// differential quantities (derivative, unit tangent, signed curvature) with the
// one-step integrator of a curve given by its curvature.
//
// After a sampling pass, entries 1 .. TResolution of CPAPtr and of the target
// curve array belong together; entries beyond TResolution are stale. A closed
// curve repeats its first sample as its last, so the index walks skip index 1
// when they wrap.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The arc-length walk of CreateCurveParameterArray: 4 fine samples per sample.
inline constexpr int kFineSamplesPerSample = 4;

// Fills CPAPtr[1 .. tRes] with parameters from tMin to tMax (both hit
// exactly), uniformly or, when WantsParametrizationByArclength, at equal
// steps of arc length. tMin and tMax are local; TMin and TMax are not written.
// The Kepler orbit (Plane Curves category, curve 2506) first makes EE
// non-negative and clips the range to where the orbit is finite. In the
// Conformal Maps category the arc-length flag is cleared. tRes is kept in
// 2 .. MaxCurveRes.
void CreateCurveParameterArray(std::int16_t tRes, double tMin, double tMax);

// Entries 1 .. tRes of *aPlaneCurve := XYCoord(CPAPtr[i]). For the pendulum
// curve (2550) the pendulum table is built first. Nothing is drawn.
void CreatePlaneCurveArray(std::int16_t tRes, PlaneCurvePtr aPlaneCurve);

// i + 1 when i < TResolution, else 2.
std::int16_t NextIndex(std::int16_t i);
// i - 1 when i > 1, else TResolution - 1.
std::int16_t PreviousIndex(std::int16_t i);
// The first and the last sample of MyPlaneCurve lie within 0.005 (|dx| + |dy|);
// the last is read at TResolution held to the size of the array.
bool PlaneCurveIsClosed();

// (XYCoord(t + h) - XYCoord(t - h)) * 32768 with h = 2^-16.
Point2D PlaneCurveDeriv(double t);
// XYCoord(t + 5e-6) - XYCoord(t - 5e-6), not divided by the step: a direction.
Point2D UserPlaneCurveDeriv(double t);
// Unit tangent at t from a central difference with h = 5e-6; where the
// difference vanishes (a cusp) t moves back by h, for at most 11 evaluations;
// (1, 0) when every difference vanished.
Point2D PlaneCurveUnitTangent(double t);
// Signed curvature at t: t itself for the clothoid (2518), the user's formula
// for the user curvature curve (2548), else the turning angle between the two
// chords to t -+ 2^-15 divided by their mean length (0 at a zero chord).
double ThePlanarCurvature(double t);

// Simpson's rule on each coordinate: (V0 + 4 V1 + V2) H / 6.
Point2D Vector2DSimpson(const Point2D& V0, const Point2D& V1, const Point2D& V2, double H);
// One step H of the curve whose curvature at arc length t is ThePlanarCurvature:
// the tangent turns by Simpson's rule over each half step, the point advances
// by Simpson's rule over the three tangents; T advances by H.
void GetNextCurve2DPointAndTangent(const Point2D& TheInitialPoint, const Point2D& TheInitialTangent,
                                   Point2D& TheNextPoint, Point2D& TheNextTangent, double& T, double H);
