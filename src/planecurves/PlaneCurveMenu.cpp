// Menu handler and object defaults of the Plane Curves category.
#include "planecurves/PlaneCurveMenu.h"

void DoPlaneCurveMenu2(int32_t, const Str255&) {
  // Seam: filled by the plane-curves subsystem.
}

void SetPlaneCurveDefaults(int32_t, const Str255&) {
  // Seam: filled by the plane-curves subsystem.
}
