// Quadrature along complex segments: the integral of a complex function of a
// complex variable along the straight segment from A to B, added to a given
// starting value. Quadrature7 is the composite five-point Gauss-Lobatto rule
// (exact for polynomials up to degree 7), assembled from the composite
// midpoint, trapezoid and two-point symmetric rules over the same subdivision.
//
// Each rule divides the segment into NumIntermed equal pieces; the sample
// point is advanced by repeated addition of the piece, not recomputed from A.
// Function2 is accepted and not evaluated. With fewer than one piece there is
// nothing to integrate: FinalValue is InitialValue.
#pragma once

#include <cmath>
#include <cstdint>

#include "math/Complex.h"
#include "math/MyTypes.h"

namespace quadrature_detail {
inline complex PieceOf(complex A, complex B, int16_t NumIntermed) {
  return complex{(B.Re - A.Re) / NumIntermed, (B.Im - A.Im) / NumIntermed};
}
inline complex HalfStepFrom(complex A, complex DA) { return complex{A.Re + 0.5 * DA.Re, A.Im + 0.5 * DA.Im}; }
}  // namespace quadrature_detail

// Composite midpoint rule.
template <typename Fn1, typename Fn2>
void TangentTrapezoid(complex A, complex B, complex InitialValue, int16_t NumIntermed, Fn1&& Function1,
                      Fn2&& /*Function2*/, complex& FinalValue) {
  if (NumIntermed < 1) {
    FinalValue = InitialValue;
    return;
  }
  const complex DA = quadrature_detail::PieceOf(A, B, NumIntermed);
  complex Sum{0.0, 0.0};
  complex AB = quadrature_detail::HalfStepFrom(A, DA);
  for (int I = 1; I <= NumIntermed; ++I) {
    Sum = Sum + Function1(AB);
    AB = AB + DA;
  }
  FinalValue = Sum * DA + InitialValue;
}

// Composite trapezoid rule.
template <typename Fn1, typename Fn2>
void SecantTrapezoid(complex A, complex B, complex InitialValue, int16_t NumIntermed, Fn1&& Function1,
                     Fn2&& /*Function2*/, complex& FinalValue) {
  if (NumIntermed < 1) {
    FinalValue = InitialValue;
    return;
  }
  const complex DA = quadrature_detail::PieceOf(A, B, NumIntermed);
  complex Sum = Function1(A) / complex{2.0, 0.0};
  complex AB = A + DA;
  for (int I = 1; I <= NumIntermed - 1; ++I) {
    Sum = Sum + Function1(AB);
    AB = AB + DA;
  }
  Sum = Sum + Function1(AB) * 0.5;
  FinalValue = Sum * DA + InitialValue;
}

// Composite two-point rule with nodes at +-sqrt(3/7) of the half-piece around
// each piece's midpoint.
template <typename Fn1, typename Fn2>
void GaussianQuad(complex A, complex B, complex InitialValue, int16_t NumIntermed, Fn1&& Function1,
                  Fn2&& /*Function2*/, complex& FinalValue) {
  if (NumIntermed < 1) {
    FinalValue = InitialValue;
    return;
  }
  const double SqrtG = std::sqrt(9.333333333333334);
  const complex DA = quadrature_detail::PieceOf(A, B, NumIntermed);
  const complex DAG{DA.Re / SqrtG, DA.Im / SqrtG};
  complex Sum{0.0, 0.0};
  complex AB = quadrature_detail::HalfStepFrom(A, DA);
  for (int I = 1; I <= NumIntermed; ++I) {
    Sum = Sum + Function1(AB + DAG);
    Sum = Sum + Function1(AB - DAG);
    AB = AB + DA;
  }
  FinalValue = Sum * (0.5 * DA) + InitialValue;
}

// Composite five-point Gauss-Lobatto rule: 0.1 trapezoid + 16/45 midpoint +
// 49/90 two-point rule. 4 NumIntermed + 1 evaluations of Function1.
template <typename Fn1, typename Fn2>
void Quadrature7(complex A, complex B, complex InitialValue, int16_t NumIntermed, Fn1&& Function1,
                 Fn2&& Function2, complex& FinalValue) {
  if (NumIntermed < 1) {
    FinalValue = InitialValue;
    return;
  }
  complex FTan, FSec, FGauss;
  TangentTrapezoid(A, B, InitialValue, NumIntermed, Function1, Function2, FTan);
  SecantTrapezoid(A, B, InitialValue, NumIntermed, Function1, Function2, FSec);
  GaussianQuad(A, B, InitialValue, NumIntermed, Function1, Function2, FGauss);
  FinalValue = 0.1 * FSec + 0.35555555555555557 * FTan + 0.5444444444444444 * FGauss;
}
