// Arc-length arrays (see ArcLength.h).
#include "math/ArcLength.h"

void EnsureArcLengthArrays() {
  // Normally start-up has allocated both; they live for the whole run.
  static ALengthArray OwnLengths;
  static CurveParametricArray OwnParams;
  if (LengthArray == nullptr) LengthArray = &OwnLengths;
  if (ReparamVals == nullptr) ReparamVals = &OwnParams;
}
