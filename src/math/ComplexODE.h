// One-step integrators for complex functions w(z) along a straight complex
// step DZ: an implicit first-order solver for functions given by (w')^2 = P(w)
// (the caller supplies w' on the branch nearest a guess, and w''), and an
// explicit second-order solver for w'' = f(w, w') whose third derivative is
// known. TestComplexODESolver integrates an equation with a known solution and
// leaves the result in formula parameters.
#pragma once

#include "math/Complex.h"
#include "math/MyTypes.h"

// FirstDerivative(W, Guess): w' at W on the branch nearest Guess;
// SecondDerivative(W): w'' at W. Writes the value and derivative at
// ZInitial + DZ (the equation is autonomous: ZInitial is not used).
template <typename Fn1, typename Fn2>
void ImplicitFirstOrderComplexODESolver(complex /*ZInitial*/, complex DZ, complex InitialValue,
                                        complex ApproximateInitialVelocity, Fn1&& FirstDerivative,
                                        Fn2&& SecondDerivative, complex& FinalValue, complex& FinalVelocity) {
  const complex InitialVelocity = FirstDerivative(InitialValue, ApproximateInitialVelocity);
  const complex InitialAcceleration = SecondDerivative(InitialValue);
  const complex DZHalf = 0.5 * DZ;
  const complex MiddleValue = InitialValue + DZHalf * (InitialVelocity + DZHalf * (0.5 * InitialAcceleration));
  const complex MiddleAcceleration1 = SecondDerivative(MiddleValue);
  const complex AverageAcceleration =
      0.3333333333333333 * InitialAcceleration + 0.6666666666666666 * MiddleAcceleration1;
  FinalValue = InitialValue + DZ * (InitialVelocity + DZ * (0.5 * AverageAcceleration));
  // The final velocity comes from the midpoint acceleration and serves as the
  // branch guess of the next step.
  FinalVelocity = InitialVelocity + DZ * MiddleAcceleration1;
}

// SecondDerivative(W, WPrime): w''; ThirdDerivative(W, WPrime, WPrimePrime): w'''.
template <typename Fn2, typename Fn3>
void ExplicitSecondOrderComplexODESolver(complex ZInitial, complex DZ, complex InitialValue, complex InitialVelocity,
                                         Fn2&& SecondDerivative, Fn3&& ThirdDerivative, complex& FinalValue,
                                         complex& FinalVelocity) {
  const complex DZSquared = DZ * DZ;
  const complex DZHalf = 0.5 * DZ;
  const complex DZHalfSquared = 0.25 * DZSquared;
  (void)ZInitial;
  const complex InitialAcceleration = SecondDerivative(InitialValue, InitialVelocity);
  const complex InitialThirdDeriv = ThirdDerivative(InitialValue, InitialVelocity, InitialAcceleration);
  const complex MiddleValue =
      InitialValue + InitialVelocity * DZHalf + (0.5 * InitialAcceleration) * DZHalfSquared;
  const complex MiddleVelocity =
      InitialVelocity + InitialAcceleration * DZHalf + (0.5 * InitialThirdDeriv) * DZHalfSquared;
  const complex MiddleAcceleration = SecondDerivative(MiddleValue, MiddleVelocity);
  const complex MiddleThirdDeriv = ThirdDerivative(MiddleValue, MiddleVelocity, MiddleAcceleration);
  const complex AverageAcceleration =
      0.3333333333333333 * InitialAcceleration + 0.6666666666666666 * MiddleAcceleration;
  const complex AverageThirdDeriv = 0.3333333333333333 * InitialThirdDeriv + 0.6666666666666666 * MiddleThirdDeriv;
  FinalValue = InitialValue + InitialVelocity * DZ + (0.5 * AverageAcceleration) * DZSquared;
  FinalVelocity = InitialVelocity + InitialAcceleration * DZ + (0.5 * AverageThirdDeriv) * DZSquared;
}

// 100 explicit steps of 0.01 for w'' = 3w' - 2w from w(0) = w'(0) = 1 (the
// solution is e^z); then AA, BB := 100000 x the real and imaginary parts of w,
// CC, DD := 100000 x those of the final z.
void TestComplexODESolver();
