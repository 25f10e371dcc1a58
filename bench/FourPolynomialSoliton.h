// The Ward soliton the soliton benchmarks draw: its four polynomials z, z^3,
// z^5 and z^2 and its first pole at 1 + i. Each benchmark gives it the rest
// it needs (its order, a second pole).
#pragma once

#include "math/Complex2D.h"
#include "math/MyTypes.h"
#include "waves/WardSoliton.h"

// The polynomials are made for the benchmark's whole run: a copy of the
// soliton shares them.
inline WardSoliton FourPolynomialSoliton() {
  WardSoliton s;
  s.A0 = new ComplexPoly();
  s.A1 = new ComplexPoly();
  s.A2 = new ComplexPoly();
  s.A3 = new ComplexPoly();
  s.A0->Coeff[1] = One_C;
  s.A1->Coeff[3] = One_C;
  s.A2->Coeff[5] = One_C;
  s.A3->Coeff[2] = One_C;
  s.PoleLocation1 = complex{1, 1};
  return s;
}
