// The Ward soliton and its polynomial data.
#pragma once

#include "math/MyTypes.h"

class ComplexPoly;
class xRadioGroup;

// Seam: the waves subsystem gives the class its methods; start-up gives the
// five polynomial fields new polynomials.
class WardSoliton {
 public:
  virtual ~WardSoliton() = default;
  // The surface point at (u, v) from the soliton's own settings. Seam: the
  // origin until the soliton surfaces are built.
  virtual vector ItsXYZ(double, double) { return vector{0.0, 0.0, 0.0}; }
  ComplexPoly* A0 = nullptr;
  ComplexPoly* A1 = nullptr;
  ComplexPoly* A2 = nullptr;
  ComplexPoly* A3 = nullptr;
  ComplexPoly* F = nullptr;
};

// The program's one instance, created at start-up.
inline WardSoliton* MyWardSoliton = nullptr;
// Which of the four polynomials a dialog edits.
inline xRadioGroup* WhichPolynomialRadioButtons = nullptr;
