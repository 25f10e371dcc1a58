// 2 x 2 complex matrices, projections onto complex lines and complex
// polynomials from their roots.
#include "math/Complex2D.h"

#include "math/CoreMessages.h"

// Does 2 x 2 complex matrix arithmetic entry by entry, builds projections and reflections from it,
// and expands polynomials from their roots. Matrix results are filled in a local and returned by
// value, so arguments are never altered. The reflection is composed from the projection, scaling
// and difference routines. For polynomials, the coefficients must be computed from the roots
// before evaluation, since the evaluators read only the coefficients.
ComplexMatrix2D ScalarTimesComplexMatrix2D(complex Z, const ComplexMatrix2D& A) {
  ComplexMatrix2D C{};
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j) C(i, j) = Z * A(i, j);
  return C;
}

ComplexMatrix2D RealTimesComplexMatrix2D(double H, const ComplexMatrix2D& A) {
  ComplexMatrix2D C{};
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j) C(i, j) = H * A(i, j);
  return C;
}

ComplexMatrix2D ComplexMatrix2DSum(const ComplexMatrix2D& A, const ComplexMatrix2D& B) {
  ComplexMatrix2D C{};
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j) C(i, j) = A(i, j) + B(i, j);
  return C;
}

ComplexMatrix2D ComplexMatrix2DDifference(const ComplexMatrix2D& A, const ComplexMatrix2D& B) {
  ComplexMatrix2D C{};
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j) C(i, j) = A(i, j) - B(i, j);
  return C;
}

ComplexMatrix2D ComplexMatrix2DProd(const ComplexMatrix2D& A, const ComplexMatrix2D& B) {
  ComplexMatrix2D C{};
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j) C(i, j) = A(i, 1) * B(1, j) + A(i, 2) * B(2, j);
  return C;
}

double ComplexMatrix2DNormSquared(const ComplexMatrix2D& A) {
  double s = 0.0;
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j) s += A(i, j).Re * A(i, j).Re + A(i, j).Im * A(i, j).Im;
  return s;
}

ComplexMatrix2D ProjectionOnComplexVector2D(const ComplexVector2D& V) {
  const double s = AbsoluteValueSquared(V.Z1) + AbsoluteValueSquared(V.Z2);
  if (s == 0.0) {
    TellUserOncePerCommand(kZeroVectorProjectionMessage);
    return IdentityComplexMatrix2D;
  }
  ComplexMatrix2D P{};
  P(1, 1) = complex{AbsoluteValueSquared(V.Z1) / s, 0.0};
  P(1, 2) = (V.Z1 * Conjugate(V.Z2)) / s;
  // Taking the conjugate keeps P Hermitian, and the next line keeps its trace at 1, as a
  // projection onto a line needs.
  P(2, 1) = Conjugate(P(1, 2));
  P(2, 2) = complex{1.0 - P(1, 1).Re, 0.0};
  return P;
}

// Keeps V fixed and negates vectors orthogonal to it. A zero V gives 2I - I, the identity.
ComplexMatrix2D ReflectionInComplexVector2D(const ComplexVector2D& V) {
  return ComplexMatrix2DDifference(RealTimesComplexMatrix2D(2.0, ProjectionOnComplexVector2D(V)),
                                   IdentityComplexMatrix2D);
}

void GetCoefficientsFromRootsC(int16_t D, std::span<const complex> Roots, std::span<complex> Coefficients) {
  // Six entries at most: the test build stops on a degree outside 0..5, the
  // optimised build leaves Coefficients alone rather than write past them.
  ORLANVIS_CHECK_INDEX(D, 0, 5);
  if (D < 0 || D > 5) return;
  Array1<complex, 0, 5> c{};
  // The recursion ends here: degree 0 is the constant Roots[0], the leading factor.
  if (D == 0) {
    c[0] = Roots[0];
    Coefficients[0] = c[0];
    return;
  }
  Array1<complex, 0, 5> previous{};
  GetCoefficientsFromRootsC(static_cast<int16_t>(D - 1), Roots, std::span<complex>(previous.Items, previous.Count));
  const complex r = Roots[static_cast<std::size_t>(D)];
  // Multiplies the degree D - 1 polynomial by (z - r). With Roots = 2, 1, 3, previous is (-2, 2)
  // and r = 3, giving (6, -8, 2), that is 2z^2 - 8z + 6.
  c[0] = -(r * previous[0]);
  for (long i = 1; i <= D - 1; ++i) c[i] = previous[i - 1] - r * previous[i];
  c[D] = previous[D - 1];
  for (long i = 0; i <= D; ++i) Coefficients[static_cast<std::size_t>(i)] = c[i];
}

// Horner's scheme, from the highest coefficient inward; the derivatives below fold the
// differentiation factors into the same nesting.
complex ComplexPoly::Poly(complex Z) const {
  return Coeff[0] + Z * (Coeff[1] + Z * (Coeff[2] + Z * (Coeff[3] + Z * (Coeff[4] + Z * Coeff[5]))));
}

complex ComplexPoly::Poly1(complex Z) const {
  return Coeff[1] + Z * (2.0 * Coeff[2] + Z * (3.0 * Coeff[3] + Z * (4.0 * Coeff[4] + Z * (5.0 * Coeff[5]))));
}

complex ComplexPoly::Poly2(complex Z) const {
  return 2.0 * Coeff[2] + Z * (6.0 * Coeff[3] + Z * (12.0 * Coeff[4] + Z * (20.0 * Coeff[5])));
}

complex ComplexPoly::Poly3(complex Z) const { return 6.0 * Coeff[3] + Z * (24.0 * Coeff[4] + Z * (60.0 * Coeff[5])); }

void ComplexPoly::GetCoeffFromRoots() {
  GetCoefficientsFromRootsC(Degree, std::span<const complex>(Roots.Items, Roots.Count),
                            std::span<complex>(Coeff.Items, Coeff.Count));
}

// Only Coeff changes; Degree and Roots keep their values, so a later GetCoeffFromRoots overwrites
// the sum.
void ComplexPoly::PolyAdd(const ComplexPoly& A, const ComplexPoly& B) {
  for (long i = 0; i <= 5; ++i) Coeff[i] = A.Coeff[i] + B.Coeff[i];
}
