// Roots of the reduced cubic x^3 = 3 P x + Q: their order, which of them are
// real, and the cubic each one satisfies.
#include "math/ReducedCubic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

using StdC = std::complex<double>;
StdC S(complex z) { return StdC(z.Re, z.Im); }

// |x^3 - 3 P x - Q| relative to the size of the terms.
double Residual(double P, double Q, complex x) {
  const StdC z = S(x);
  const double scale = std::max({1.0, std::abs(z * z * z), std::abs(3.0 * P * z), std::abs(Q)});
  return std::abs(z * z * z - 3.0 * P * z - Q) / scale;
}

TEST(ReducedCubic, RootTable) {
  const double r3 = std::sqrt(3.0);
  const StdC w1(-0.5, std::sqrt(3.0) / 2), w2(-0.5, -std::sqrt(3.0) / 2);
  struct Case {
    double P, Q;
    StdC r1, r2, r3;
  };
  const Case cases[] = {
      {1, 0, {r3, 0}, {-r3, 0}, {0, 0}},      // three real roots, in this order
      {0, -8, {-2, 0}, -2.0 * w1, -2.0 * w2}, // u = 0: the real cube root first
      {0, 0, {0, 0}, {0, 0}, {0, 0}},
      {0, 8, {2, 0}, 2.0 * w1, 2.0 * w2},     // v = 0
      // x^3 + 3x - 4 = (x - 1)(x^2 + x + 4): one real root, then the conjugates.
      {-1, 4, {1, 0}, {-0.5, std::sqrt(15.0) / 2}, {-0.5, -std::sqrt(15.0) / 2}},
      // P > 0, Q < 0 and a positive discriminant: x^3 - 3x + 3 has its real
      // root first as well, -2.103803402735536.
      {1, -3, {-2.103803402735536, 0}, {1.051901701367768, 0.5652358516771698},
       {1.051901701367768, -0.5652358516771698}},
  };
  for (const Case& c : cases) {
    complex a, b, d;
    FindRootsOfReducedCubic(c.P, c.Q, a, b, d);
    EXPECT_NEAR(std::abs(S(a) - c.r1), 0.0, 1e-12) << c.P << " " << c.Q;
    EXPECT_NEAR(std::abs(S(b) - c.r2), 0.0, 1e-12) << c.P << " " << c.Q;
    EXPECT_NEAR(std::abs(S(d) - c.r3), 0.0, 1e-12) << c.P << " " << c.Q;
  }
}

TEST(ReducedCubic, EveryRootSolvesTheCubicAndRealnessFollowsTheDiscriminant) {
  const double pairs[][2] = {{-1, 2}, {1, 0}, {2, 1}, {2, -3}, {-3, -7}, {0.5, 0.2}, {0, -8},
                             {0, 5},  {-1.0 / 3.0, -1.0 / 0.7}, {-1.0 / 3.0, -3.0}, {1e-3, 1e-6}};
  for (const auto& pq : pairs) {
    const double P = pq[0], Q = pq[1];
    complex r[3];
    FindRootsOfReducedCubic(P, Q, r[0], r[1], r[2]);
    for (const complex& x : r) EXPECT_LT(Residual(P, Q, x), 1e-12) << P << " " << Q;
    const double disc = Q * Q * 0.25 - P * P * P;
    if (disc > 0) {
      EXPECT_EQ(r[0].Im, 0.0) << P << " " << Q;
      EXPECT_NEAR(r[1].Re, r[2].Re, 1e-12) << P << " " << Q;
      EXPECT_NEAR(r[1].Im, -r[2].Im, 1e-12) << P << " " << Q;
      EXPECT_GT(std::abs(r[1].Im), 1e-6) << P << " " << Q;
    } else if (disc < 0) {
      for (const complex& x : r) EXPECT_NEAR(x.Im, 0.0, 1e-12) << P << " " << Q;
    }
    // The three roots add up to zero (no x^2 term).
    EXPECT_NEAR(std::abs(S(r[0]) + S(r[1]) + S(r[2])), 0.0, 1e-12) << P << " " << Q;
  }
}

}  // namespace
