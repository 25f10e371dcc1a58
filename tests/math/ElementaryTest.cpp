// Real elementary functions, Jacobi elliptic functions and the elliptic
// integral of the second kind, against analytic values and quadrature.
#include "math/Elementary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Composite Simpson rule, for reference values of the integrals.
double Simpson(const std::function<double(double)>& f, double a, double b, int n = 20000) {
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  for (int i = 1; i < n; ++i) s += f(a + i * h) * ((i % 2) ? 4.0 : 2.0);
  return s * h / 3.0;
}

TEST(ElementaryArcCos, ExtendedDifferenceAndCutOff) {
  EXPECT_NEAR(ArcCos(1.0), -1.1069704181077e-16, 1e-28);
  EXPECT_LT(ArcCos(1.0), 0.0);
  EXPECT_EQ(ArcCos(1.5), ArcCos(1.0));
  EXPECT_EQ(ArcCos(-1.0), 3.1415926535898);
  EXPECT_FALSE(std::isnan(ArcCos(-7.0)));
  for (double t = -0.99; t <= 0.99; t += 0.0725) EXPECT_NEAR(ArcCos(t), std::acos(t), 1e-13) << t;
}

TEST(ElementaryReal, HyperbolicAndInverseFunctions) {
  for (double t : {-3.0, -0.7, -0.01, 0.2, 1.0, 2.5}) {
    EXPECT_NEAR(Cosh(t), std::cosh(t), 1e-13 * std::cosh(t));
    EXPECT_NEAR(Sinh(t), std::sinh(t), 1e-13 * std::cosh(t));
    EXPECT_NEAR(Tanh(t), std::tanh(t), 1e-13);
    EXPECT_NEAR(Coth(t), 1.0 / std::tanh(t), 1e-10 * std::fabs(1.0 / std::tanh(t)));
    EXPECT_NEAR(Sech(t), 1.0 / std::cosh(t), 1e-14);
    EXPECT_NEAR(ArcSinh(t), std::asinh(t), 1e-12);
    EXPECT_NEAR(ArcCot(t), std::atan(1.0 / t), 1e-15);
  }
  for (double t : {1.2, 2.0, -3.0}) EXPECT_NEAR(ArcCoth(t), std::atanh(1.0 / t), 1e-14);
  for (double t : {0.1, 0.5, 0.99}) EXPECT_NEAR(ArcSech(t), std::acosh(1.0 / t), 1e-12);
  EXPECT_EQ(ArcCot(0.0), M_PI / 2);
  // Singular points give IEEE values, nothing else.
  EXPECT_TRUE(std::isinf(Coth(0.0)));
  EXPECT_TRUE(std::isinf(ArcCoth(1.0)));
  EXPECT_TRUE(std::isinf(ArcSech(0.0)));
}

// Where exp(T) or 1/exp(T) overflows the quotients would be inf/inf = NaN;
// tanh and coth are +-1 there.
TEST(ElementaryReal, TanhAndCothOfLargeArguments) {
  for (double t : {360.0, 709.0, 710.0, 800.0, 1e6, -360.0, -709.5, -710.0, -746.0, -1e6}) {
    EXPECT_EQ(Tanh(t), std::tanh(t)) << t;
    EXPECT_EQ(Coth(t), 1.0 / std::tanh(t)) << t;
  }
}

TEST(ElementaryReal, TangentOfDifference) {
  EXPECT_EQ(Tan_Dif(1.0, 0.0), 1.0);
  EXPECT_EQ(Tan_Dif(0.0, 1.0), -1.0);
  EXPECT_NEAR(Tan_Dif(std::tan(0.9), std::tan(0.3)), std::tan(0.6), 1e-14);
}

TEST(EllipticJacobiReal, LimitingParameters) {
  for (double u : {-2.0, -0.3, 0.0, 0.7, 1.9, 5.0}) {
    EXPECT_NEAR(JacobiSNReal(u, 0.0), std::sin(u), 1e-15);
    EXPECT_NEAR(JacobiCNReal(u, 0.0), std::cos(u), 1e-15);
    EXPECT_NEAR(JacobiDNReal(u, 0.0), 1.0, 1e-15);
    EXPECT_NEAR(JacobiSNReal(u, 1.0), std::tanh(u), 1e-15);
    EXPECT_NEAR(JacobiDNReal(u, 1.0), 1.0 / std::cosh(u), 1e-15);
    EXPECT_NEAR(JacobiCNReal(u, 1.0), 1.0 / std::cosh(u), 1e-15);
  }
}

TEST(EllipticJacobiReal, IdentitiesQuarterPeriodAndSeries) {
  for (double m : {0.1, 0.5, 0.9, 0.999, 1.7, 4.0}) {
    for (double u : {-1.5, -0.2, 0.3, 0.9, 2.4}) {
      const double sn = JacobiSNReal(u, m), cn = JacobiCNReal(u, m), dn = JacobiDNReal(u, m);
      EXPECT_NEAR(sn * sn + cn * cn, 1.0, 1e-12) << m << " " << u;
      EXPECT_NEAR(dn * dn + m * sn * sn, 1.0, 1e-12) << m << " " << u;
    }
    // sn(u) = u - (1 + m) u^3/6 + O(u^5)
    const double u = 1e-3;
    EXPECT_NEAR(JacobiSNReal(u, m), u - (1.0 + m) * u * u * u / 6.0, 1e-14) << m;
  }
  // sn(K(m) | m) = 1 at the quarter period, K(1/2) = 1.854074677301372.
  EXPECT_NEAR(JacobiSNReal(1.854074677301372, 0.5), 1.0, 1e-12);
  EXPECT_NEAR(JacobiCNReal(1.854074677301372, 0.5), 0.0, 1e-8);
  // Parameter above 1: sn is bounded by 1/sqrt(m), reached at u = K(1/m)/sqrt(m).
  EXPECT_NEAR(JacobiSNReal(1.854074677301372 / std::sqrt(2.0), 2.0), 1.0 / std::sqrt(2.0), 1e-12);
}

TEST(EllipticIntegral, SecondKindAgainstQuadrature) {
  for (double phi : {0.0, 0.3, 1.0, 1.5, -0.8}) {
    EXPECT_NEAR(EllipticEReal(phi, 0.0), phi, 1e-14);
    for (double m : {0.2, 0.5, 0.95, -0.5}) {
      const double ref = Simpson([m](double t) { return std::sqrt(1.0 - m * std::sin(t) * std::sin(t)); }, 0.0, phi);
      // The arithmetic-geometric steps stop at the tolerance 0.0003 (squared in
      // the result): well below 1e-9.
      EXPECT_NEAR(EllipticEReal(phi, m), ref, 1e-9) << phi << " " << m;
    }
  }
  // Complete integral E(1/2).
  EXPECT_NEAR(EllipticEReal(M_PI / 2 - 1e-12, 0.5), 1.3506438810476755, 1e-10);
  // Beyond pi/2 the value repeats with period pi (tan Phi is what is passed).
  EXPECT_NEAR(EllipticEReal(1.0 + M_PI, 0.5), EllipticEReal(1.0, 0.5), 1e-12);
}

TEST(EllipticIntegral, GeneralSecondKindAgainstQuadrature) {
  // The integral over t = tan(theta) from 0 to X of
  // (a + b t^2) / ((1 + t^2) sqrt((1 + t^2)(1 + qc^2 t^2))) dt, taken over theta.
  const double qc = 0.7, a = 2.0, b = 3.0;
  for (double x : {0.4, 1.5, 20.0, -2.0}) {
    const double ref = Simpson(
        [=](double th) {
          const double t2 = std::tan(th) * std::tan(th);
          return (a + b * t2) / std::sqrt((1.0 + t2) * (1.0 + qc * qc * t2));
        },
        0.0, std::atan(x));
    EXPECT_NEAR(El2(x, qc, a, b), ref, 1e-9) << x;
  }
  EXPECT_EQ(El2(0.0, 0.0, 1.0, 1.0), 0.0);
  EXPECT_TRUE(std::isnan(El2(1.0, 0.0, 1.0, 1.0)));
  EXPECT_TRUE(std::isnan(EllipticEReal(0.5, 1.0)));
}

}  // namespace
