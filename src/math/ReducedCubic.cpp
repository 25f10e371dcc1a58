// Roots of the reduced cubic x^3 = 3 P x + Q.
#include "math/ReducedCubic.h"

#include <cmath>

#include "math/Complex.h"

void FindRootsOfReducedCubic(double P, double Q, complex& Root1, complex& Root2, complex& Root3) {
  const double QuarterDiscriminant = Q * Q * 0.25 - P * P * P;
  const complex HalfDiscriminantSqrt = SquareRoot(complex{QuarterDiscriminant, 0.0});
  const complex QuadraticRoot = Q * 0.5 + HalfDiscriminantSqrt;
  const complex w1{std::cos(2.0943951023932), std::sin(2.0943951023932)};
  const complex w2{std::cos(4.1887902047864), std::sin(4.1887902047864)};
  // A negative real radicand takes its real cube root: the principal one lies
  // off the axis, and then u + v would not be the real root.
  const complex u = (QuadraticRoot.Im == 0.0 && QuadraticRoot.Re < 0.0)
                        ? complex{std::cbrt(QuadraticRoot.Re), 0.0}
                        : ComplexIntegerRoot(QuadraticRoot, 3);
  if (u.Re == 0.0 && u.Im == 0.0) {
    // P = 0 and Q <= 0: v = P / u has no value; the roots are the cube roots of Q.
    Root1 = complex{std::cbrt(Q), 0.0};
    Root2 = w1 * Root1;
    Root3 = w2 * Root1;
    return;
  }
  const complex v = ComplexQuotient(complex{P, 0.0}, u);
  Root1 = u + v;
  Root2 = w1 * u + w2 * v;
  Root3 = w2 * u + w1 * v;
}
