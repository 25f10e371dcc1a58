// Bryant-Willmore surface data.
#include "surfaces/BryantWillmore.h"

#include <cmath>

#include "math/Complex.h"
#include "math/ComplexVector3.h"

// Forms nine terms from P, Q and Z once and combines them with different signs into three
// numerators and the denominator w, so a changed coefficient reaches several components together.
// At Z = 0 only a6 = 2 conj(Q) and a9 = 2P remain, and the result is (-i P/conj(Q), P/conj(Q), i);
// with Q = 0 as well, w is zero there.
ComplexVector MeromorphImmersionF(complex P, complex Q, complex Z) {
  // Powers of z.
  const complex z2 = ZSquare(Z);
  const complex z3 = ComplexProduct(Z, z2);
  const complex z5 = ComplexProduct(z2, z3);
  const complex z6 = ComplexProduct(z3, z3);
  const complex pBar = Conjugate(P);
  const complex qBar = Conjugate(Q);
  const complex a1 = RealTimesComplex(2, ComplexProduct(Q, z6));
  const complex a2 = RealTimesComplex(3, ComplexProduct(P, z5));
  const complex a3 = RealTimesComplex(3, ComplexProduct(pBar, Z));
  const complex a4 = RealTimesComplex(2, ComplexProduct(pBar, z6));
  const complex a5 = RealTimesComplex(3, ComplexProduct(qBar, z5));
  const complex a6 = RealTimesComplex(2, qBar);
  const complex a7 = RealTimesComplex(4.47213595499958, z3);
  const complex a8 = RealTimesComplex(3, ComplexProduct(Q, Z));
  const complex a9 = RealTimesComplex(2, P);
  const complex i{0, 1};
  const complex x = ComplexProduct(i, ComplexSum(ComplexSum(ComplexDifference(a4, a5), a8), a9));
  const complex y = ComplexDifference(ComplexDifference(ComplexDifference(a4, a5), a8), a9);
  const complex z = ComplexProduct(complex{0, -1}, ComplexSum(ComplexDifference(ComplexSum(a1, a2), a3), a6));
  // The common denominator.
  const complex w = ComplexDifference(ComplexSum(ComplexSum(ComplexSum(a1, a2), a7), a3), a6);
  return ScalarTimesComplexVector3D(Inverse(w), ComplexVector{x, y, z});
}

vector BryantMinimalImmersionX(complex P, complex Q, complex Z) {
  // The phase multiplies all three components before the real part is taken: a factor 1 gives Re
  // F, a factor i gives -Im F. It is read from the global, not passed in like P and Q, so it must
  // be current at the call.
  return RealPartOfComplexVector3D(ScalarTimesComplexVector3D(Exp_I_Times_AFP, MeromorphImmersionF(P, Q, Z)));
}

complex BryantGFunction(complex P, complex Q, complex Z) {
  constexpr double kSqrt5 = 2.23606797749979;
  const complex z2 = ZSquare(Z);
  const complex numerator =
      ComplexProduct(z2, ComplexSum(ZCube(Z), RealTimesComplex(kSqrt5, ComplexDifference(ComplexProduct(Conjugate(P), Z),
                                                                                         Conjugate(Q)))));
  const complex denominator =
      ComplexSum(Real2Complex(1), RealTimesComplex(kSqrt5, ComplexSum(ComplexProduct(P, z2),
                                                                      ComplexProduct(Q, ZCube(Z)))));
  return ComplexQuotient(numerator, denominator);
}

double BryantWillmoreDensity(double u, double v) {
  // kH is 2^-16, so the 32768 below is 1/(2 kH); the two must change together.
  constexpr double kH = 1.52587890625e-05;
  const double r = std::exp(u);
  const complex z{r * std::cos(v), r * std::sin(v)};
  auto g = [](complex w) { return BryantGFunction(BryantWillmore_P, BryantWillmore_Q, w); };
  // G is a rational function of z alone, so a step along the real axis is enough for its complex
  // derivative.
  const complex derivative = RealTimesComplex(32768, ComplexDifference(g(ComplexSum(z, Real2Complex(kH))),
                                                                        g(ComplexDifference(z, Real2Complex(kH)))));
  // u is the logarithm of the radius, hence exp(2u) is |z|^2.
  return (std::exp(2 * u) + 1) * AbsComplex(derivative) / (AbsSquare(g(z)) + 1);
}
