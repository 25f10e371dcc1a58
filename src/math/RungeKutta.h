// One classical fourth-order Runge-Kutta step for an ordinary differential
// equation whose state is a 4 x 4 matrix, and its form for linear equations
// X' = X * Coefficient(T). The surface built from its fundamental forms carries
// its frame matrix along parameter lines with Matrix4DLinearRungeKutta.
#pragma once

#include "math/MyTypes.h"
#include "math/Quaternions.h"

namespace rungekutta_detail {
// The 4-space matrix operations (ScalarTimesMatrix4D, Matrix4DSum,
// Matrix4DProd) with the same arithmetic, written inline: the step is an
// inner loop of the fundamental-forms integrator.
inline Matrix4D Scaled(double Alpha, const Matrix4D& B) {
  Matrix4D C;
  for (long i = 0; i <= 3; ++i)
    for (long j = 0; j <= 3; ++j) C(i, j) = Alpha * B(i, j);
  return C;
}
// A + Alpha * B, the product formed first.
inline Matrix4D PlusScaled(const Matrix4D& A, double Alpha, const Matrix4D& B) {
  Matrix4D C;
  for (long i = 0; i <= 3; ++i)
    for (long j = 0; j <= 3; ++j) C(i, j) = A(i, j) + Alpha * B(i, j);
  return C;
}
inline Matrix4D Product(const Matrix4D& A, const Matrix4D& B) {
  Matrix4D C;
  for (long i = 0; i <= 3; ++i)
    for (long j = 0; j <= 3; ++j) {
      double s = 0.0;
      for (long k = 0; k <= 3; ++k) s += A(i, k) * B(k, j);
      C(i, j) = s;
    }
  return C;
}
}  // namespace rungekutta_detail

// The state after one step of size H from (T0, X0) for X' = ODE(T, X).
// The right-hand side is evaluated exactly four times; no error estimate.
template <typename Fn>
Matrix4D Matrix4DRungeKutta(double T0, double H, const Matrix4D& X0, Fn&& ODE) {
  using namespace rungekutta_detail;
  // H1..H4 are increments (already multiplied by H), not slopes.
  const Matrix4D H1 = Scaled(H, ODE(T0, X0));
  const Matrix4D H2 = Scaled(H, ODE(T0 + H * 0.5, PlusScaled(X0, 0.5, H1)));
  const Matrix4D H3 = Scaled(H, ODE(T0 + H * 0.5, PlusScaled(X0, 0.5, H2)));
  const Matrix4D H4 = Scaled(H, ODE(T0 + H, PlusScaled(X0, 1.0, H3)));
  Matrix4D X1 = PlusScaled(X0, 0.16666666666666666, H1);
  X1 = PlusScaled(X1, 0.3333333333333333, H2);
  X1 = PlusScaled(X1, 0.3333333333333333, H3);
  X1 = PlusScaled(X1, 0.16666666666666666, H4);
  return X1;
}

// One step for the linear equation X' = X * Coefficient(T) (the state
// multiplied on the right by the coefficient matrix, as Matrix4DProd).
template <typename Fn>
Matrix4D Matrix4DLinearRungeKutta(double T0, double H, const Matrix4D& X0, Fn&& Coefficient) {
  auto ODE = [&Coefficient](double T, const Matrix4D& X) { return rungekutta_detail::Product(X, Coefficient(T)); };
  return Matrix4DRungeKutta(T0, H, X0, ODE);
}
