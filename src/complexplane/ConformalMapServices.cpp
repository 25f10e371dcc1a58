// Seams of the conformal-maps subsystem (see ConformalMapServices.h).
#include "complexplane/ConformalMapServices.h"

#include <limits>

complex ConformalMappingFunction(complex /*z*/) {
  // Filled by the conformal-maps subsystem: evaluates the current map.
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  return complex{NaN, NaN};
}

// Filled by the conformal-maps subsystem: draws the grid's u and v curves.
void DrawConformalComplexGrid(ComplexGridPtr /*TheGrid*/, int16_t /*URes*/, int16_t /*VRes*/) {}

// Filled by the conformal-maps subsystem: draws the grid on the Riemann sphere.
void DrawConformalComplexGridOnRiemannSphere(ComplexGridPtr /*TheGrid*/, int16_t /*URes*/, int16_t /*VRes*/) {}

// Filled by the conformal-maps subsystem: draws the complex axes.
void DrawRealAndComplexAxes() {}
