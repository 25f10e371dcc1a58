// Drawing of the current plane curve (see PlaneCurveDrawing.h).
#include "planecurves/PlaneCurveDrawing.h"

void JustDrawMyPlaneCurve() {
  // Seam: filled by the plane-curve drawing, which draws MyPlaneCurve here.
}
