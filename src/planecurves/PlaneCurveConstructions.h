// Plane-curve constructions started from the Action menu: the involutes of
// the current curve, the gear-wheel demonstration on the circle and
// Archimedes' angle trisection on the circle.
//
// ShowOsculatingCirclesOfImplicitCurves (the osculating circles along the
// traced implicit curve) and OsculatingCircle_ImplicitAt (the osculating
// circle at vertex k, or at yourP when k = 0) live with the implicit-curve
// decorations (surfaces/ImplicitCurveDecorations.cpp).
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The gear wheels of the circle curve: two wheels of 11 involute teeth (the
// flank's angular step 0.05 bb) about (cc - 1.5, 0) and (1.5 - cc, 0), the
// right one turning the other way, 512 frames a turn, with the line of action
// and two lines of explanation. TResolution is raised to the next multiple of
// 11 (GearWheelResolution) and the circle sampled anew; both stay so
// afterwards. Each frame is composed in work buffer 1 and shown with one copy
// (also into the update buffer), then a pause of DrawingMicrosecondDelay div
// 16; runs until the user stops it, and leaves the window the current port.
void DoGearWheelDemo();
// One frame of the gear wheels at the rotation step KR (0 .. 511) over the
// current samples, composed in work buffer 1, which is left the current port.
void DrawGearWheelFrame(std::int32_t KR);
// The sample count of the gear wheels for the count n: the next multiple of
// 11 above n (a multiple gains a full 11), at most 3069, the largest multiple
// of 11 the curve arrays hold.
std::int32_t GearWheelResolution(std::int32_t n);
// The two flanks of tooth KT (0 .. 10) at the rotation step KR (0 .. 511) of
// the wheel whose base circle is the current curve, for the flank step
// 0.05 TglN: Left[J] is the involute point J steps from the base circle,
// Right[J] its mirror image in the line through the centre and the tip.
struct GearTooth {
  Point2D Left[21], Right[21];
};
GearTooth GearToothAt(std::int32_t KT, std::int32_t KR, double TglN);

// NumberOfInvolutes involutes of the current parametric curve, drawn segment
// by segment together with their strings, each spanning abs(ee) of the
// samples (held to 0.05 .. 0.95; 0.8 for the convex curve) from starting
// samples spread over the first half; one involute also gets its osculating
// circles at the samples j with j mod 24 = 4. Closed curves are followed over
// their first sample; a sharp turn of the tangent ends the whole drawing.
// The scale is halved for the drawing (not for the catenary; once more for
// the logarithmic spiral) and given back with MinStep at the end, also after
// a stop by the user; the picture is copied into the update buffer.
void ShowInvolutes(std::int16_t NumberOfInvolutes);
// Archimedes' trisection on the circle of radius aa: the marked ruler (at
// most 6 seconds, a held mouse button ends it at once), the construction for
// angles growing to 120 degrees in 50 frames of 30 ms, and the figure for 36
// degrees, which stays. Everything is drawn into the window; the update
// buffer keeps the picture from before.
void ShowAngleTrisection();
// The points of the construction for the angle Phi at the circle centre:
// A on the circle at pi - Phi, B on the circle at Phi / 3, C = (2 B.X, 0),
// so that A, B and C lie on one line and |B C| is the radius.
struct TrisectionFigure {
  Point2D A, B, C;
};
TrisectionFigure TrisectionFigureFor(double Phi);

void ShowOsculatingCirclesOfImplicitCurves();
void OsculatingCircle_ImplicitAt(std::int32_t k, const Point2D& yourP);

// What the constructions report while they draw, for tests: every involute
// segment drawn at sample j (a stop at a sharp turn reports
// InvoluteSharpTurn at j instead), every osculating circle at j, every gear
// frame with its rotation step before the step advances, every trisection
// frame with its number (1 .. 50, then 51 for the 36-degree figure), with the
// ruler's frame as 0.
enum class ConstructionStep : std::int16_t {
  InvoluteSegment,
  InvoluteCircle,
  InvoluteSharpTurn,
  GearFrame,
  TrisectionFrame
};
using ConstructionObserver = void (*)(ConstructionStep step, std::int32_t index);
void SetConstructionObserverForTesting(ConstructionObserver observer);
