// Plane-curve constructions started from the Action menu (seams, see the header).
#include "planecurves/PlaneCurveConstructions.h"

void DoGearWheelDemo() {}
void ShowInvolutes(std::int16_t) {}
void ShowAngleTrisection() {}
void ShowOsculatingCirclesOfImplicitCurves() {}
void OsculatingCircle_ImplicitAt(std::int32_t, const Point2D&) {}
