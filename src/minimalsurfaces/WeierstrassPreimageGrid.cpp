#include "minimalsurfaces/WeierstrassPreimageGrid.h"

#include "math/MyGlobalsResolutions.h"
#include "math/MyTypes.h"
#include "minimalsurfaces/WeierstrassDatum.h"

namespace {

double Evenly(double Lo, double Hi, std::int32_t k, std::int32_t n) {
  if (k == 1) return Lo;
  if (k == n) return Hi;
  return Lo + (k - 1) * (Hi - Lo) / (n - 1);
}

}  // namespace

void CreateStandardPreimageGrid() {
  if (PreImageComplexGrid == nullptr) return;
  ComplexGrid& P = *PreImageComplexGrid;
  for (std::int32_t i = 1; i <= UResolution; ++i)
    for (std::int32_t j = 1; j <= VResolution; ++j)
      P(i, j) = complex{Evenly(UMin, UMax, i, UResolution), Evenly(VMin, VMax, j, VResolution)};
}

void CreateSpecialPreimageGrid() {
  if (PreImageComplexGrid == nullptr) return;
  ComplexGrid& P = *PreImageComplexGrid;
  for (std::int32_t i = 1; i <= UResolution; ++i)
    for (std::int32_t j = 1; j <= VResolution; ++j) P(i, j) = complex{UCoordinates[i], VCoordinates[j]};
}
