// Complex 2-vectors, 2 x 2 complex matrices, projections onto complex lines
// and complex polynomials from their roots.
#include "math/Complex2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "MessageRecorder.h"

namespace {

::testing::AssertionResult NearC(complex a, complex b, double tol = 1e-13) {
  // The distance is the sum of the two absolute differences. A NaN in either number makes the
  // comparison false and so counts as a failure.
  if (std::fabs(a.Re - b.Re) + std::fabs(a.Im - b.Im) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.Re << ", " << a.Im << ") vs (" << b.Re << ", " << b.Im << ")";
}

::testing::AssertionResult NearV(const ComplexVector2D& a, const ComplexVector2D& b, double tol = 1e-13) {
  if (NearC(a.Z1, b.Z1, tol) && NearC(a.Z2, b.Z2, tol)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "vectors differ";
}

::testing::AssertionResult NearM(const ComplexMatrix2D& a, const ComplexMatrix2D& b, double tol = 1e-13) {
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j)
      if (!NearC(a(i, j), b(i, j), tol)) return ::testing::AssertionFailure() << "entry " << i << "," << j;
  return ::testing::AssertionSuccess();
}

TEST(ComplexMatrices, ProductsActOnColumnVectors) {
  ComplexMatrix2D A{{{complex{1, 1}, complex{0, 2}}, {complex{3, 0}, complex{-1, 0.5}}}};
  ComplexMatrix2D B{{{complex{0, 1}, complex{1, 0}}, {complex{2, -1}, complex{0, 0}}}};
  const ComplexVector2D v{complex{1, -1}, complex{0.5, 2}};
  // (AB)v must equal A(Bv), which fixes the order of the factors in the product.
  EXPECT_TRUE(NearV(ComplexMatrix2DTimesComplexVector2D(ComplexMatrix2DProd(A, B), v),
                    ComplexMatrix2DTimesComplexVector2D(A, ComplexMatrix2DTimesComplexVector2D(B, v))));
  EXPECT_TRUE(NearC(ComplexMatrix2DTimesComplexVector2D(A, v).Z1, complex{1, 1} * v.Z1 + complex{0, 2} * v.Z2));
  EXPECT_TRUE(NearM(ComplexMatrix2DProd(A, IdentityComplexMatrix2D), A));
  EXPECT_TRUE(NearM(ComplexMatrix2DDifference(ComplexMatrix2DSum(A, B), B), A));
  // Multiplying by the scalar i must agree with multiplying by the matrix i times the identity.
  EXPECT_TRUE(NearM(ScalarTimesComplexMatrix2D(complex{0, 1}, A), RealTimesComplexMatrix2D(1, ComplexMatrix2DProd(A, ScalarTimesComplexMatrix2D(I_C, IdentityComplexMatrix2D)))));
  // The sum of the squared parts of all four entries: 2 + 4 + 9 + 1.25 = 16.25, which a double
  // holds exactly.
  EXPECT_EQ(ComplexMatrix2DNormSquared(A), 1 + 1 + 4 + 9 + 1 + 0.25);
  EXPECT_EQ(AbsoluteValue(complex{3, 4}), 5.0);
  EXPECT_EQ(AbsoluteValueSquared(complex{3, 4}), 25.0);
  const ComplexVector cv{complex{1, 2}, complex{3, 4}, complex{5, 6}};
  EXPECT_EQ(ComplexVectorDifference(ComplexVectorSum(cv, cv), cv), cv);
  EXPECT_EQ(RealTimesComplexVector(2, cv).Z, (complex{10, 12}));
  EXPECT_EQ(RealTimesComplexVector2D(-1, v).Z2, (complex{-0.5, -2}));
  EXPECT_EQ(ComplexVector2DDifference(ComplexVector2DSum(v, v), v), v);
  // i(1 - i) = 1 + i and i(0.5 + 2i) = -2 + 0.5i.
  EXPECT_TRUE(NearV(ScalarTimesComplexVector2D(I_C, v), ComplexVector2D{complex{1, 1}, complex{-2, 0.5}}));
}

TEST(ComplexProjection, StatedMatricesAndProjectionProperties) {
  const ComplexMatrix2D P1 = ProjectionOnComplexVector2D(ComplexVector2D{complex{1, 0}, complex{0, 0}});
  EXPECT_TRUE(NearM(P1, ComplexMatrix2D{{{One_C, Zero_C}, {Zero_C, Zero_C}}}));
  // For v = (1, 1) the projection is v times its conjugate transpose over the squared length 2, so
  // each entry is 1/2.
  const ComplexMatrix2D P2 = ProjectionOnComplexVector2D(ComplexVector2D{complex{1, 0}, complex{1, 0}});
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 2; ++j) EXPECT_TRUE(NearC(P2(i, j), complex{0.5, 0}));

  const ComplexVector2D v{complex{0.3, -1.2}, complex{2.0, 0.7}};
  // w is Hermitian-orthogonal to v: w = (-conj(v2), conj(v1)).
  const ComplexVector2D w{-Conjugate(v.Z2), Conjugate(v.Z1)};
  // v and w span the whole space, so keeping v and sending w to 0 determines P completely. The two
  // checks after that, P P = P and the conjugate symmetry of the off-diagonal entries, are what
  // make it an orthogonal projection.
  const ComplexMatrix2D P = ProjectionOnComplexVector2D(v);
  EXPECT_TRUE(NearV(ComplexMatrix2DTimesComplexVector2D(P, v), v));
  EXPECT_TRUE(NearV(ComplexMatrix2DTimesComplexVector2D(P, w), ComplexZeroVector2D));
  EXPECT_TRUE(NearM(ComplexMatrix2DProd(P, P), P));
  EXPECT_TRUE(NearC(P(2, 1), Conjugate(P(1, 2))));
  const ComplexMatrix2D R = ReflectionInComplexVector2D(v);
  EXPECT_TRUE(NearM(ComplexMatrix2DProd(R, R), IdentityComplexMatrix2D));
  EXPECT_TRUE(NearV(ComplexMatrix2DTimesComplexVector2D(R, w), RealTimesComplexVector2D(-1, w)));
}

TEST(ComplexProjection, ZeroVectorToldOnceAndGivesIdentity) {
  MessageRecorder rec;
  // Tolerance 0 asks for the exact identity, not for something near it.
  EXPECT_TRUE(NearM(ProjectionOnComplexVector2D(ComplexZeroVector2D), IdentityComplexMatrix2D, 0));
  EXPECT_TRUE(NearM(ReflectionInComplexVector2D(ComplexZeroVector2D), IdentityComplexMatrix2D, 0));
  // Two calls were made with the zero vector, but only one message is expected.
  ASSERT_EQ(MessageRecorder::Messages().size(), 1u);
  EXPECT_EQ(MessageRecorder::Messages()[0], "Attempt to Project on Zero Vector");
}

TEST(ComplexPolynomials, CoefficientsEvaluationAndDerivatives) {
  // Element 0 is the leading coefficient, not a root: i(z - 2) = -2i + iz, hence c[0] = -2i and
  // c[1] = i.
  complex roots[] = {I_C, complex{2, 0}};
  complex c[2] = {};
  GetCoefficientsFromRootsC(1, roots, c);
  EXPECT_EQ(c[0], (complex{0, -2}));
  EXPECT_EQ(c[1], I_C);

  ComplexPoly p;
  p.Degree = 5;
  const complex r[6] = {complex{1, -1}, complex{0.5, 0.5}, complex{-1, 0}, complex{0, 2}, complex{2, -0.3},
                        complex{-0.7, -0.7}};
  for (long i = 0; i <= 5; ++i) p.Roots[i] = r[i];
  // Degree and Roots must be filled first, because the coefficients are computed from them.
  p.GetCoeffFromRoots();
  // Starts at 1 because Roots[0] holds the leading coefficient.
  for (long i = 1; i <= 5; ++i) EXPECT_TRUE(NearC(p.Poly(p.Roots[i]), Zero_C, 1e-12));
  using StdC = std::complex<double>;
  for (complex z : {complex{0.3, 0.1}, complex{-1.5, 2}}) {
    // Reference values built without coefficients: start with the constant r[0] and multiply in
    // one factor d = z - r[k] at a time, carrying the first three derivatives along.
    StdC f(r[0].Re, r[0].Im), f1 = 0, f2 = 0, f3 = 0;
    for (int k = 1; k <= 5; ++k) {
      const StdC d = StdC(z.Re, z.Im) - StdC(r[k].Re, r[k].Im);
      // As d has derivative 1, the product rule gives (fd)''' = f'''d + 3f'', and likewise with
      // 2f' and f below. The highest derivative goes first because each line needs the lower ones
      // from before this factor.
      f3 = f3 * d + 3.0 * f2;
      f2 = f2 * d + 2.0 * f1;
      f1 = f1 * d + f;
      f = f * d;
    }
    EXPECT_TRUE(NearC(p.Poly(z), complex{f.real(), f.imag()}, 1e-11));
    EXPECT_TRUE(NearC(p.Poly1(z), complex{f1.real(), f1.imag()}, 1e-11));
    EXPECT_TRUE(NearC(p.Poly2(z), complex{f2.real(), f2.imag()}, 1e-10));
    EXPECT_TRUE(NearC(p.Poly3(z), complex{f3.real(), f3.imag()}, 1e-10));
  }

  ComplexPoly q, sum;
  q.Coeff[0] = One_C;
  q.Coeff[5] = I_C;
  sum.PolyAdd(p, q);
  EXPECT_EQ(sum.Coeff[0], p.Coeff[0] + One_C);
  EXPECT_EQ(sum.Coeff[5], p.Coeff[5] + I_C);
  // q was given only coefficients 0 and 5, so the others must count as 0 in the sum.
  EXPECT_EQ(sum.Coeff[2], p.Coeff[2]);
}

}  // namespace
