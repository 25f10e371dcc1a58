// The conic sections of the Plane Curves menu: their point formulas, their
// foci, and the unit's globals shared with the other plane-curve animations.
// The decorations drawn with every conic (foci, directrix, the circle about
// the second focus) are in ConicDecorations.h.
#pragma once

#include "math/MyTypes.h"

// First and second focus of the current conic as last found by DrawFoci.
inline Point2D FirstFocus{}, SecondFocus{};
// Set when the user stops a plane-curve demonstration or animation;
// CreatePlaneCurve clears it before it draws.
inline bool StopPlaneCurveAnimation = false;
// Set while a curve is drawn again after the mouse moved the view: the moving
// constructions and the reflected rays stop at their first frame, as the
// user's stop would end them, and no animation runs.
inline bool DecorationStopsAtFirstFrame = false;
// Set with it: a decoration that ends on its own in a last frame draws that
// frame at once instead of playing up to it.
inline bool DecorationShowsItsLastFrame = false;
// True while the Action command "Show Normals Through Mouse Point" runs.
inline bool WantsNormalsThroughMousePointDisplay = false;

// (AA cos t, AA sin t)
Point2D CircleXYCoord(double T);
// (AA cos t, BB sin t)
Point2D EllipseXYCoord(double T);
// (t^2 / (4 AA), t): opens towards +x, focus (AA, 0), directrix x = -AA.
Point2D ParabolaXYCoord(double T);
// (AA cosh t, BB sinh t): one branch.
Point2D HyperbolaXYCoord(double T);
// (r cos t, r sin t), r = S DD EE / (1 - EE cos t), S = (0.79 / EE)^1.25 in
// extended precision: the sun at the origin, the nearest point at t = pi.
Point2D KeplerOrbitXYCoord(double T);

// The foci of the current conic by ThePlaneCurve; an argument a conic has no
// use for (and both, for the circle and every other curve) is left unchanged.
void FindFoci(Point2D& TheFirstFocus, Point2D& TheSecondFocus);

double Distance(const Point2D& P1, const Point2D& P2);
