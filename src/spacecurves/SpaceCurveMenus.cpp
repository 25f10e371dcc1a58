// Menu handlers and object defaults of the Space Curves category.
#include "spacecurves/SpaceCurveMenus.h"

void DoSpaceCurveMenu2(int32_t, const Str255&) {
  // Seam: filled by the space-curves subsystem.
}

void DoClosedCurvesMenu2(int32_t) {
  // Seam: filled by the space-curves subsystem.
}

void DoClosedTorsionCurvesMenu2(int32_t) {
  // Seam: filled by the space-curves subsystem.
}

void SetSpaceCurveDefaults(int32_t, const Str255&) {
  // Seam: filled by the space-curves subsystem.
}
