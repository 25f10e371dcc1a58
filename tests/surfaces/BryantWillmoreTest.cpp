// Bryant's immersion data and the Willmore density, checked against the
// closed forms evaluated independently with std::complex.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "surfaces/BryantWillmore.h"

namespace {

using C = std::complex<double>;

// The reference formulas run in std::complex and the functions under test take the program's own
// complex, so each argument crosses over here and the two sides share no arithmetic.
complex FromStd(C z) { return complex{z.real(), z.imag()}; }

void ExpectNear(complex got, C want, double tol) {
  EXPECT_NEAR(got.Re, want.real(), tol);
  EXPECT_NEAR(got.Im, want.imag(), tol);
}

// F = (1/W) (i(2P̄z⁶ − 3Q̄z⁵ + 3Qz + 2P), 2P̄z⁶ − 3Q̄z⁵ − 3Qz − 2P, −i(2Qz⁶ + 3Pz⁵ − 3P̄z + 2Q̄)).
struct ClosedForm {
  C x, y, z;
};
// Evaluates the formula above term by term. W is not guarded against zero, so a case must keep z
// away from its roots.
ClosedForm F(C p, C q, C z) {
  const C pb = std::conj(p), qb = std::conj(q);
  const C w = 2. * q * std::pow(z, 6) + 3. * p * std::pow(z, 5) + std::sqrt(20.) * std::pow(z, 3) + 3. * pb * z - 2. * qb;
  const C i{0, 1};
  return {i * (2. * pb * std::pow(z, 6) - 3. * qb * std::pow(z, 5) + 3. * q * z + 2. * p) / w,
          (2. * pb * std::pow(z, 6) - 3. * qb * std::pow(z, 5) - 3. * q * z - 2. * p) / w,
          -i * (2. * q * std::pow(z, 6) + 3. * p * std::pow(z, 5) - 3. * pb * z + 2. * qb) / w};
}
C G(C p, C q, C z) {
  const double s5 = std::sqrt(5.);
  return z * z * (std::pow(z, 3) + s5 * (std::conj(p) * z - std::conj(q))) / (1. + s5 * (p * z * z + q * std::pow(z, 3)));
}
// The quotient rule on G = n/d, with dn the product rule on z² times the cubic factor. It must be
// changed together with G, because the density test combines the two.
C GPrime(C p, C q, C z) {
  const double s5 = std::sqrt(5.);
  const C n = z * z * (std::pow(z, 3) + s5 * (std::conj(p) * z - std::conj(q)));
  const C dn = 2. * z * (std::pow(z, 3) + s5 * (std::conj(p) * z - std::conj(q))) +
               z * z * (3. * z * z + s5 * std::conj(p));
  const C d = 1. + s5 * (p * z * z + q * std::pow(z, 3));
  const C dd = s5 * (2. * p * z + 3. * q * z * z);
  return (dn * d - n * dd) / (d * d);
}

TEST(BryantWillmore, ImmersionOfTheDefaultParameters) {
  // P = 0, Q = 1: W = 2z⁶ + √20 z³ − 2 and the third component is −i(2z⁶ + 2)/W.
  const C z = std::exp(C{0.3, 0.7});
  // With P = 0 and Q = 1 only the Q terms are left: X becomes i(3z − 3z⁵)/W. The short forms are
  // written out here without F, so this test does not depend on that helper.
  const ComplexVector f = MeromorphImmersionF(complex{0, 0}, complex{1, 0}, FromStd(z));
  const C w = 2. * std::pow(z, 6) + std::sqrt(20.) * std::pow(z, 3) - 2.;
  ExpectNear(f.Z, C{0, -1} * (2. * std::pow(z, 6) + 2.) / w, 1e-12);
  ExpectNear(f.X, C{0, 1} * (3. * z - 3. * std::pow(z, 5)) / w, 1e-12);
  ExpectNear(f.Y, (-3. * std::pow(z, 5) - 3. * z) / w, 1e-12);
}

TEST(BryantWillmore, ImmersionAndGFunctionWithComplexParameters) {
  struct Case {
    C p, q, z;
  };
  // The first pair has |P|² + |Q|² = sin² 0.5 + cos² 0.5 = 1; the other two do not, so the
  // formulas are also checked away from that normalisation.
  const Case cases[] = {
      {std::polar(std::sin(0.5), 0.4), std::polar(std::cos(0.5), 1.5 * 0.4 + 0.2), std::exp(C{0.3, 0.7})},
      {C{0.1, -0.6}, C{-0.3, 0.2}, C{-1.2, 0.4}},
      {C{0.7, 0.0}, C{0.0, 0.7}, C{0.05, -2.5}},
  };
  for (const Case& c : cases) {
    const ClosedForm want = F(c.p, c.q, c.z);
    const ComplexVector got = MeromorphImmersionF(FromStd(c.p), FromStd(c.q), FromStd(c.z));
    // The factor 1 + |want| makes the tolerance relative for large components and absolute for
    // those near zero.
    ExpectNear(got.X, want.x, 1e-11 * (1 + std::abs(want.x)));
    ExpectNear(got.Y, want.y, 1e-11 * (1 + std::abs(want.y)));
    ExpectNear(got.Z, want.z, 1e-11 * (1 + std::abs(want.z)));
    const C g = G(c.p, c.q, c.z);
    ExpectNear(BryantGFunction(FromStd(c.p), FromStd(c.q), FromStd(c.z)), g, 1e-11 * (1 + std::abs(g)));
  }
}

TEST(BryantWillmore, SurfacePointTurnsWithTheAssociateFamilyFactor) {
  const complex p{0.2, 0.1}, q{0.6, -0.3}, z{0.8, 0.9};
  const ComplexVector f = MeromorphImmersionF(p, q, z);
  // The factor is a global that BryantMinimalImmersionX multiplies in before it takes the real
  // part. At 1 the point is simply Re F.
  Exp_I_Times_AFP = complex{1, 0};
  vector x = BryantMinimalImmersionX(p, q, z);
  EXPECT_DOUBLE_EQ(x.X, f.X.Re);
  EXPECT_DOUBLE_EQ(x.Y, f.Y.Re);
  EXPECT_DOUBLE_EQ(x.Z, f.Z.Re);
  // A quarter turn: the real part of i F is minus the imaginary part of F.
  Exp_I_Times_AFP = complex{0, 1};
  x = BryantMinimalImmersionX(p, q, z);
  EXPECT_NEAR(x.X, -f.X.Im, 1e-14);
  EXPECT_NEAR(x.Y, -f.Y.Im, 1e-14);
  EXPECT_NEAR(x.Z, -f.Z.Im, 1e-14);
  // Tests share one process, so the factor goes back to 1.
  Exp_I_Times_AFP = complex{1, 0};
}

TEST(BryantWillmore, DensityIsTheScaledDerivativeOfG) {
  struct Case {
    C p, q;
    double u, v;
  };
  const Case cases[] = {
      {C{0, 0}, C{1, 0}, 0.0, 0.7},  // |z| = 1: the factor is 2
      {C{0, 0}, C{1, 0}, 0.3, 0.7},
      {C{0.3, 0.2}, C{0.5, -0.4}, 1.1, 2.5},
  };
  for (const Case& c : cases) {
    // The density takes only u and v; P and Q reach it through these globals, which must be set
    // before each call.
    BryantWillmore_P = FromStd(c.p);
    BryantWillmore_Q = FromStd(c.q);
    const C z = std::polar(std::exp(c.u), c.v);
    // With z = e^(u + iv) this is (|z|² + 1) |G'| / (|G|² + 1). std::norm is the squared modulus,
    // so it must not be squared again.
    const double want = (std::exp(2 * c.u) + 1) * std::abs(GPrime(c.p, c.q, z)) / (std::norm(G(c.p, c.q, z)) + 1);
    EXPECT_NEAR(BryantWillmoreDensity(c.u, c.v), want, 1e-6 * (1 + want));
  }
  // Puts the default pair back for later tests, then repeats the case u = 0 with the factor e⁰ + 1
  // = 2 written as a plain number.
  BryantWillmore_P = complex{0, 0};
  BryantWillmore_Q = complex{1, 0};
  const C z = std::polar(1.0, 0.7);
  EXPECT_NEAR(BryantWillmoreDensity(0, 0.7), 2 * std::abs(GPrime(0, 1, z)) / (std::norm(G(0, 1, z)) + 1), 1e-6);
}

}  // namespace
