// One classical fourth-order Runge-Kutta step for an ordinary differential
// equation whose state is a 4 x 4 matrix, and its form for linear equations
// X' = X * Coefficient(T). The surface built from its fundamental forms carries
// its frame matrix along parameter lines with Matrix4DLinearRungeKutta.
#pragma once

#include "math/MyTypes.h"
#include "math/Quaternions.h"

// The state after one step of size H from (T0, X0) for X' = ODE(T, X).
// The right-hand side is evaluated exactly four times; no error estimate.
template <typename Fn>
Matrix4D Matrix4DRungeKutta(double T0, double H, const Matrix4D& X0, Fn&& ODE) {
  // H1..H4 are increments (already multiplied by H), not slopes.
  const Matrix4D H1 = ScalarTimesMatrix4D(H, ODE(T0, X0));
  const Matrix4D H2 = ScalarTimesMatrix4D(H, ODE(T0 + H * 0.5, Matrix4DSum(X0, ScalarTimesMatrix4D(0.5, H1))));
  const Matrix4D H3 = ScalarTimesMatrix4D(H, ODE(T0 + H * 0.5, Matrix4DSum(X0, ScalarTimesMatrix4D(0.5, H2))));
  const Matrix4D H4 = ScalarTimesMatrix4D(H, ODE(T0 + H, Matrix4DSum(X0, H3)));
  Matrix4D X1 = Matrix4DSum(X0, ScalarTimesMatrix4D(0.16666666666666666, H1));
  X1 = Matrix4DSum(X1, ScalarTimesMatrix4D(0.3333333333333333, H2));
  X1 = Matrix4DSum(X1, ScalarTimesMatrix4D(0.3333333333333333, H3));
  X1 = Matrix4DSum(X1, ScalarTimesMatrix4D(0.16666666666666666, H4));
  return X1;
}

// One step for the linear equation X' = X * Coefficient(T) (the state
// multiplied on the right by the coefficient matrix).
template <typename Fn>
Matrix4D Matrix4DLinearRungeKutta(double T0, double H, const Matrix4D& X0, Fn&& Coefficient) {
  auto ODE = [&Coefficient](double T, const Matrix4D& X) { return Matrix4DProd(X, Coefficient(T)); };
  return Matrix4DRungeKutta(T0, H, X0, ODE);
}
