// Self-intersection curves of a parametric surface.
#include "surfaces/SelfIntersections.h"

void CreateIntersectionCurve(double, std::int32_t, const Point2D&, const Point2D&, std::int32_t&) {
  // Seam: filled by the self-intersection work.
}
