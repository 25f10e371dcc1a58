// The Ward soliton and its polynomial data.
#pragma once

class ComplexPoly;
class xRadioGroup;

// Seam: the waves subsystem gives the class its methods; start-up gives the
// five polynomial fields new polynomials.
class WardSoliton {
 public:
  virtual ~WardSoliton() = default;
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
