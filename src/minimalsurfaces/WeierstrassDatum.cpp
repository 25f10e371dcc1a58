// Weierstrass data of the minimal surfaces.
#include "minimalsurfaces/WeierstrassDatum.h"

#include <limits>

namespace {
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
}

complex WeierstrassDatum::GaussMap(const complex&) {
  // Seam: filled by the minimal-surfaces work.
  return complex{kNoValue, kNoValue};
}

complex WeierstrassDatum::GaussRiemannMap(const complex&, const complex&) {
  // Seam: filled by the minimal-surfaces work.
  return complex{kNoValue, kNoValue};
}
