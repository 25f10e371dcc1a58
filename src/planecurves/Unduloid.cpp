// The unduloid as a surface of revolution of the current plane curve.
#include "planecurves/Unduloid.h"

void CreateUnduloid() {
  // Seam: filled by the plane-curve work.
}
