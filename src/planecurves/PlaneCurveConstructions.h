// Plane-curve constructions started from the Action menu.
//
// Seams: the plane-curve construction work fills DoGearWheelDemo (a gear
// wheel rolling on the circle), ShowInvolutes (the given number of involutes,
// 1 with osculating circles), ShowAngleTrisection (Archimedes' trisection on
// the circle) and ShowOsculatingCirclesOfImplicitCurves (the osculating
// circles along the traced implicit curve), and the mouse tools' work fills
// OsculatingCircle_ImplicitAt (the osculating circle of the traced implicit
// curve at vertex k, or at yourP when k = 0); until then they draw nothing.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

void DoGearWheelDemo();
void ShowInvolutes(std::int16_t NumberOfInvolutes);
void ShowAngleTrisection();
void ShowOsculatingCirclesOfImplicitCurves();
void OsculatingCircle_ImplicitAt(std::int32_t k, const Point2D& yourP);
