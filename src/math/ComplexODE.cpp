// The complex ODE solver's self-test (see ComplexODE.h).
#include "math/ComplexODE.h"

#include "math/MyGlobals.h"

// Exercises the explicit second-order solver by marching from z = 0 to about 1, each step starting
// from the value and velocity the last one produced. AA should end near 271828, which is 100000 e.
void TestComplexODESolver() {
  complex ZInit{0.0, 0.0};
  complex InitialValue{1.0, 0.0};
  complex InitialVelocity{1.0, 0.0};
  const complex DZ{0.01, 0.0};
  const int Count = 100;
  auto Second = [](complex W, complex WPrime) { return 3.0 * WPrime - 2.0 * W; };
  // The derivative of Second along a solution, so the two must change together.
  auto Third = [](complex /*W*/, complex WPrime, complex WPrimePrime) { return 3.0 * WPrimePrime - 2.0 * WPrime; };
  for (int K = 1; K <= Count; ++K) {
    complex FinalValue, FinalVelocity;
    ExplicitSecondOrderComplexODESolver(ZInit, DZ, InitialValue, InitialVelocity, Second, Third, FinalValue,
                                        FinalVelocity);
    ZInit = ZInit + DZ;
    InitialValue = FinalValue;
    InitialVelocity = FinalVelocity;
  }
  AA = 100000 * InitialValue.Re;
  BB = 100000 * InitialValue.Im;
  CC = 100000 * ZInit.Re;
  DD = 100000 * ZInit.Im;
}
