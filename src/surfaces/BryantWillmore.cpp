// Bryant-Willmore surface data.
#include "surfaces/BryantWillmore.h"

#include <limits>

double BryantWillmoreDensity(double, double) {
  // Seam: filled by the Bryant-Willmore work.
  return std::numeric_limits<double>::quiet_NaN();
}
