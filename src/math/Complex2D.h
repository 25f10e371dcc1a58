// Complex linear algebra in two dimensions: sums and scalings of
// `ComplexVector2D` and `ComplexVector`, 2 x 2 complex matrices
// (`ComplexMatrix2D`, indexed from 1, row first), the Hermitian projection onto
// a complex line and the reflection in it, and complex polynomials of degree
// at most five given by their roots.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "math/Array1.h"
#include "math/Complex.h"
#include "math/MyTypes.h"

inline double AbsoluteValueSquared(complex Z) { return Z.Re * Z.Re + Z.Im * Z.Im; }
inline double AbsoluteValue(complex Z) { return std::sqrt(Z.Re * Z.Re + Z.Im * Z.Im); }

inline ComplexVector2D ScalarTimesComplexVector2D(complex Z, const ComplexVector2D& A) {
  return ComplexVector2D{Z * A.Z1, Z * A.Z2};
}
inline ComplexVector2D RealTimesComplexVector2D(double H, const ComplexVector2D& A) {
  return ComplexVector2D{H * A.Z1, H * A.Z2};
}
inline ComplexVector RealTimesComplexVector(double H, const ComplexVector& A) {
  return ComplexVector{H * A.X, H * A.Y, H * A.Z};
}
inline ComplexVector2D ComplexVector2DSum(const ComplexVector2D& A, const ComplexVector2D& B) {
  return ComplexVector2D{A.Z1 + B.Z1, A.Z2 + B.Z2};
}
inline ComplexVector2D ComplexVector2DDifference(const ComplexVector2D& A, const ComplexVector2D& B) {
  return ComplexVector2D{A.Z1 - B.Z1, A.Z2 - B.Z2};
}
inline ComplexVector ComplexVectorSum(const ComplexVector& A, const ComplexVector& B) {
  return ComplexVector{A.X + B.X, A.Y + B.Y, A.Z + B.Z};
}
inline ComplexVector ComplexVectorDifference(const ComplexVector& A, const ComplexVector& B) {
  return ComplexVector{A.X - B.X, A.Y - B.Y, A.Z - B.Z};
}

inline ComplexVector2D ComplexMatrix2DTimesComplexVector2D(const ComplexMatrix2D& A, const ComplexVector2D& V) {
  return ComplexVector2D{A(1, 1) * V.Z1 + A(1, 2) * V.Z2, A(2, 1) * V.Z1 + A(2, 2) * V.Z2};
}
ComplexMatrix2D ScalarTimesComplexMatrix2D(complex Z, const ComplexMatrix2D& A);
ComplexMatrix2D RealTimesComplexMatrix2D(double H, const ComplexMatrix2D& A);
ComplexMatrix2D ComplexMatrix2DSum(const ComplexMatrix2D& A, const ComplexMatrix2D& B);
ComplexMatrix2D ComplexMatrix2DDifference(const ComplexMatrix2D& A, const ComplexMatrix2D& B);
ComplexMatrix2D ComplexMatrix2DProd(const ComplexMatrix2D& A, const ComplexMatrix2D& B);
// The sum of the squares of the eight real numbers of A.
double ComplexMatrix2DNormSquared(const ComplexMatrix2D& A);

// The Hermitian projection onto the complex line of V. The zero vector tells
// the user "Attempt to Project on Zero Vector" and gives the identity.
ComplexMatrix2D ProjectionOnComplexVector2D(const ComplexVector2D& V);
// 2P - I with P the projection above.
ComplexMatrix2D ReflectionInComplexVector2D(const ComplexVector2D& V);

// Coefficients[0..D] of Roots[0] (z - Roots[1]) ... (z - Roots[D]), D <= 5.
void GetCoefficientsFromRootsC(int16_t D, std::span<const complex> Roots, std::span<complex> Coefficients);

// A complex polynomial of degree at most five: Roots[0] is the leading factor
// and Roots[1..Degree] the roots; Coeff[i] is the coefficient of z^i.
// Evaluation always uses all six coefficients.
class ComplexPoly {
 public:
  virtual ~ComplexPoly() = default;

  int16_t Degree = 0;
  Array1<complex, 0, 5> Roots{};
  Array1<complex, 0, 5> Coeff{};

  virtual complex Poly(complex Z) const;
  virtual complex Poly1(complex Z) const;  // first derivative
  virtual complex Poly2(complex Z) const;  // second derivative
  virtual complex Poly3(complex Z) const;  // third derivative
  virtual void GetCoeffFromRoots();
  // This polynomial's coefficients := A.Coeff[i] + B.Coeff[i], i = 0..5.
  virtual void PolyAdd(const ComplexPoly& A, const ComplexPoly& B);
};
