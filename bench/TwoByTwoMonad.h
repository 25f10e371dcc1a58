// The 2 x 2 monad the soliton benchmarks draw: its blocks set and the monad
// made ready for its heights.
#pragma once

#include "waves/AnandMonads.h"
#include "waves/BlockMatrices.h"

inline void SetupTheTwoByTwoMonad() {
  using namespace anand;
  Nondegen_Size = 2;
  Alpha1 = Matrix2{};
  Gam = Matrix2{};
  A = aMatrix2{};
  B = bMatrix2{};
  Alpha1(1, 1) = Alpha1(2, 2) = complex{8, 0};
  Alpha1(2, 1) = complex{2, 0};
  Gam(1, 2) = complex{1, 0};
  A(1, 1) = A(2, 2) = complex{2, 0};
  B(1, 1) = complex{2, 0};
  B(2, 2) = complex{-2, 0};
  SetupAnand();
}
