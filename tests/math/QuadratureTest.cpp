// Quadrature along complex segments against closed forms.
#include "math/Quadrature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

using Fp = complex (*)(complex);
using Rule = void (*)(complex, complex, complex, int16_t, Fp&&, Fp&&, complex&);

// Passed as the second function in every call of this test file. It records a non-fatal failure
// and returns zero, so the rule still finishes and its result is checked as well.
complex Never(complex) {
  ADD_FAILURE() << "Function2 must not be evaluated";
  return complex{0, 0};
}

// Storing each rule as a plain function pointer gives the differently named templates one type, so
// a loop can run the same checks on all of them; the name only labels failures.
struct NamedRule {
  const char* name;
  Rule rule;
};
const NamedRule kRules[] = {
    {"TangentTrapezoid", TangentTrapezoid<Fp, Fp>},
    {"SecantTrapezoid", SecantTrapezoid<Fp, Fp>},
    {"GaussianQuad", GaussianQuad<Fp, Fp>},
    {"Quadrature7", Quadrature7<Fp, Fp>},
};

complex One(complex) { return complex{1, 0}; }
complex Identity(complex z) { return z; }

TEST(Quadrature, ConstantIntegrandGivesTheSegment) {
  // The rules add the integral to this start value: (0.25 - 2i) + (1 + i) = 1.25 - i, whatever the
  // number of pieces.
  const complex initial{0.25, -2};
  for (const auto& r : kRules) {
    for (int16_t n : {1, 2, 7, 50}) {
      complex result;
      r.rule(complex{0, 0}, complex{1, 1}, initial, n, One, Never, result);
      EXPECT_NEAR(result.Re, 1.25, 1e-13) << r.name << " n=" << n;
      EXPECT_NEAR(result.Im, -1, 1e-13) << r.name << " n=" << n;
    }
  }
}

TEST(Quadrature, LinearIntegrandIsExactForTheTrapezoids) {
  complex result;
  // The integral of z from 0 to 2 is 2, and a single piece must already hit it. Small whole
  // numbers allow exact comparison.
  TangentTrapezoid(complex{0, 0}, complex{2, 0}, complex{0, 0}, 1, Identity, Never, result);
  EXPECT_EQ(result.Re, 2.0);
  EXPECT_EQ(result.Im, 0.0);
  SecantTrapezoid(complex{0, 0}, complex{2, 0}, complex{0, 0}, 1, Identity, Never, result);
  EXPECT_EQ(result.Re, 2.0);
  EXPECT_EQ(result.Im, 0.0);
}

TEST(Quadrature, GaussLobattoIsExactUpToDegreeSeven) {
  // Builds the integrand z^k, so that the degree can be raised past the limit of the rule.
  auto power = [](int k) {
    return [k](complex z) {
      std::complex<double> w(z.Re, z.Im);
      w = std::pow(w, k);
      return complex{w.real(), w.imag()};
    };
  };
  complex result;
  Quadrature7(complex{0, 0}, complex{1, 0}, complex{0, 0}, 1, power(7), Never, result);
  EXPECT_NEAR(result.Re, 1.0 / 8, 1e-15);
  Quadrature7(complex{0, 0}, complex{1, 0}, complex{0, 0}, 1, power(8), Never, result);
  // The miss at degree 8 is required too: it shows that one piece is exact to degree 7 and no
  // further, so a change to another rule would be noticed.
  EXPECT_GT(std::fabs(result.Re - 1.0 / 9), 1e-6);
  // Along a slanted segment: z^5 from 1 - i to 2 + 3i is (B^6 - A^6)/6.
  Quadrature7(complex{1, -1}, complex{2, 3}, complex{0, 0}, 1, power(5), Never, result);
  const std::complex<double> exact = (std::pow(std::complex<double>(2, 3), 6) - std::pow(std::complex<double>(1, -1), 6)) / 6.0;
  EXPECT_NEAR(result.Re, exact.real(), 1e-10);
  EXPECT_NEAR(result.Im, exact.imag(), 1e-10);
}

TEST(Quadrature, ExponentialAgainstItsClosedForm) {
  auto expo = [](complex z) {
    const std::complex<double> w = std::exp(std::complex<double>(z.Re, z.Im));
    return complex{w.real(), w.imag()};
  };
  const std::complex<double> a(-0.5, 0.3), b(1.2, 2.0);
  const std::complex<double> exact = std::exp(b) - std::exp(a);
  // For a rule exact to degree 7 the composite error falls with the eighth power of the piece
  // length. Five times as many pieces cut it by about 390,000, so the second tolerance is close to
  // rounding level.
  struct Case { const char* name; int16_t n; double tolerance; } cases[] = {
      {"Quadrature7, 4 pieces", 4, 1e-10}, {"Quadrature7, 20 pieces", 20, 1e-14}};
  for (const auto& c : cases) {
    complex result;
    Quadrature7(complex{a.real(), a.imag()}, complex{b.real(), b.imag()}, complex{0, 0}, c.n, expo, Never, result);
    EXPECT_NEAR(result.Re, exact.real(), c.tolerance) << c.name;
    EXPECT_NEAR(result.Im, exact.imag(), c.tolerance) << c.name;
  }
}

TEST(Quadrature, EvaluationCountAndCapturedState) {
  int calls = 0;
  const complex scale{0, 2};
  // Capturing calls by reference lets the count reach the test even if the rule copies the
  // callable. The return value is the complex product scale*z, here 2i z.
  auto counted = [&calls, scale](complex z) {
    ++calls;
    return complex{scale.Re * z.Re - scale.Im * z.Im, scale.Re * z.Im + scale.Im * z.Re};
  };
  complex result;
  Quadrature7(complex{0, 0}, complex{1, 0}, complex{0, 0}, 6, counted, Never, result);
  // Each piece adds four new samples and neighbouring pieces share their common end point, so 6
  // pieces need 25 evaluations and not 30.
  EXPECT_EQ(calls, 4 * 6 + 1);
  EXPECT_NEAR(result.Re, 0, 1e-15);
  EXPECT_NEAR(result.Im, 1, 1e-15);  // integral of 2i z from 0 to 1
}

TEST(Quadrature, EmptySegmentAndNoPiecesGiveTheInitialValue) {
  const complex initial{3, 4};
  for (const auto& r : kRules) {
    complex result;
    // A = B.
    r.rule(complex{1, 1}, complex{1, 1}, initial, 5, Identity, Never, result);
    // A segment of length zero adds nothing even though the integrand is 1 + i there, so only the
    // start value is left.
    EXPECT_EQ(result.Re, 3) << r.name;
    EXPECT_EQ(result.Im, 4) << r.name;
    // Zero and negative numbers of pieces give the initial value, not NaN.
    for (int16_t n : {0, -3}) {
      // Cleared first, because result still holds 3 + 4i from the check above and a rule that
      // returned without writing would otherwise pass.
      result = complex{0, 0};
      r.rule(complex{0, 0}, complex{1, 0}, initial, n, One, Never, result);
      EXPECT_EQ(result.Re, 3) << r.name << " n=" << n;
      EXPECT_EQ(result.Im, 4) << r.name << " n=" << n;
    }
  }
}

}  // namespace
