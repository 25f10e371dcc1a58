// The dotted surfaces shown behind two implicit space curves: the two
// cylinders of the curve "Two Cylinders" (stored in StoredSurface1 and drawn
// from there), and the sphere and cylinder of Viviani's curve (drawn
// directly). The dots are random but the same on every call: the generators
// are reseeded each time. CreateAndStoreDottedTwoCylinders and
// DrawDottedVivianiSphereAndCylinder are declared with the space tracer
// (surfaces/ImplicitCurves.h), which calls them.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// One random dot on the first cylinder (axis x, radius sqrt FF) or on the
// second (radius sqrt GG, axis (sin AA, -cos AA, 0) through (0, 0, CC)),
// between -Height/2 and Height/2 along the axis. With EmphasizeIntersection
// a dot is drawn again, three tries in all, until it lies inside the other
// cylinder.
vector RandomPointOnFirstCylinder(double Height);
vector RandomPointOnSecondCylinder(double Height);
// Point I of the 400 of an end circle at the axial position TheHeight.
vector DrawDottedCylinderEndCircleOnFirstCylinder(std::int16_t I, double TheHeight);
vector DrawDottedCylinderEndCircleOnSecondCylinder(std::int16_t I, double TheHeight);
// The numbers of dots on the first and second cylinder for a resolution:
// proportional to the radii, together never more than the store holds
// besides the 1600 end-circle points.
void DottedTwoCylindersCounts(std::int32_t Resolution, std::int32_t& p, std::int32_t& q);
// The tries made for the last random dot (1 .. 3).
std::int32_t LastDotTries();
