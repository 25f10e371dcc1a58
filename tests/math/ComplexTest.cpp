// Complex arithmetic, powers, roots, elementary functions and their branches,
// checked against std::complex and against analytic values.
#include "math/Complex.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <complex>
#include <iomanip>
#include <limits>
#include <vector>

namespace {

using StdC = std::complex<double>;

StdC S(complex z) { return StdC(z.Re, z.Im); }

// |a - b| <= tol * max(1, |b|)
::testing::AssertionResult Close(complex a, StdC b, double tol = 1e-12) {
  const double err = std::abs(S(a) - b);
  const double scale = std::max(1.0, std::abs(b));
  if (err <= tol * scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << a.Re << ", " << a.Im << ") expected (" << b.real() << ", "
                                       << b.imag() << "), error " << err;
}

// Sample points off the real and imaginary axes, in several quadrants and sizes.
const std::vector<complex> kSamples = {
    {0.3, 0.4},   {-0.7, 0.2},  {-0.5, -1.5}, {1.2, -0.3}, {2.5, 1.7},  {-3.0, 0.01}, {0.01, -3.0},
    {0.9, 0.05},  {-1.1, -0.2}, {0.2, 1.3},   {-0.4, -0.9}, {4.0, -2.0}, {1e-3, 2e-3}, {-0.999, 1e-4},
};

TEST(ComplexArithmetic, AgreesWithStdComplex) {
  for (complex z : kSamples) {
    for (complex w : kSamples) {
      EXPECT_TRUE(Close(ComplexSum(z, w), S(z) + S(w)));
      EXPECT_TRUE(Close(ComplexDifference(z, w), S(z) - S(w)));
      EXPECT_TRUE(Close(ComplexProduct(z, w), S(z) * S(w)));
      EXPECT_TRUE(Close(ComplexQuotient(z, w), S(z) / S(w)));
      EXPECT_TRUE(Close(z / w, S(z) / S(w)));
      EXPECT_TRUE(Close(z * w - w, S(z) * S(w) - S(w)));
      EXPECT_TRUE(Close(ComplexLinearCombination(z, w, w, z), S(z) * S(w) + S(w) * S(z)));
      EXPECT_TRUE(Close(APlusZW(1.5, z, w), 1.5 + S(z) * S(w)));
      EXPECT_NEAR(ScalarProduct(z, w), z.Re * w.Re + z.Im * w.Im, 1e-15);
      EXPECT_NEAR(Det_C(z, w), std::imag(std::conj(S(z)) * S(w)), 1e-12);
    }
    EXPECT_TRUE(Close(Inverse(z), 1.0 / S(z)));
    EXPECT_TRUE(Close(2.0 / z, 2.0 / S(z)));
    EXPECT_TRUE(Close(z / 4.0, S(z) / 4.0));
    EXPECT_TRUE(Close(3.0 - z, 3.0 - S(z)));
    EXPECT_TRUE(Close(-z, -S(z)));
    EXPECT_TRUE(Close(I_Times(z), StdC(0, 1) * S(z)));
    EXPECT_TRUE(Close(Conjugate(z), std::conj(S(z))));
    EXPECT_NEAR(AbsComplex(z), std::abs(S(z)), 1e-15);
    EXPECT_TRUE(Close(RealLinearTripleCombination(1.0, -2.0, 0.5, z, z * z, One_C), S(z) - 2.0 * S(z) * S(z) + 0.5));
    EXPECT_TRUE(Close(OneOverZCube(z), 1.0 / (S(z) * S(z) * S(z))));
    EXPECT_TRUE(Close(ZFourth(z), S(z) * S(z) * S(z) * S(z)));
  }
}

TEST(ComplexArithmetic, DivisionByZeroGivesNaNWithoutReport) {
  const complex inv = Inverse(Zero_C);
  EXPECT_TRUE(std::isnan(inv.Re));
  EXPECT_TRUE(std::isnan(inv.Im));
  const complex q = complex{1.0, 2.0} / Zero_C;
  EXPECT_TRUE(std::isnan(q.Re));
  EXPECT_TRUE(std::isnan(q.Im));
}

TEST(ComplexRoots, SquareRootStatedValuesAndBranch) {
  EXPECT_EQ(SquareRoot(complex{-4.0, 0.0}), (complex{0.0, 2.0}));
  const complex zero = SquareRoot(Zero_C);
  EXPECT_EQ(zero.Re, 0.0);
  EXPECT_EQ(zero.Im, 0.0);
  const complex r = SquareRoot(complex{0.0, -4.0});
  EXPECT_NEAR(r.Re, std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(r.Im, -std::sqrt(2.0), 1e-15);
  for (complex z : kSamples) {
    EXPECT_TRUE(Close(SquareRoot(z), std::sqrt(S(z)), 1e-9));
    EXPECT_TRUE(Close(ZSquare(SquareRoot(z)), S(z), 1e-9));
  }
}

TEST(ComplexLogarithm, CutOnTheNegativeRealAxisTakesMinusPi) {
  const complex l = Logarithm(NegOne_C);
  EXPECT_EQ(l.Re, 0.0);
  EXPECT_EQ(l.Im, -3.1415926535898);
  // Just above the cut the argument is near +pi, on and below it near -pi.
  EXPECT_NEAR(Logarithm(complex{-2.0, 1e-9}).Im, M_PI, 1e-8);
  EXPECT_NEAR(Logarithm(complex{-2.0, -1e-9}).Im, -M_PI, 1e-8);
  for (complex z : kSamples) EXPECT_TRUE(Close(Logarithm(z), std::log(S(z)), 1e-9));
  const complex p = ComplexPower(NegOne_C, complex{0.5, 0.0});
  EXPECT_NEAR(p.Re, 0.0, 1e-12);
  EXPECT_NEAR(p.Im, -1.0, 1e-12);
}

TEST(ComplexPowers, ZeroBaseRules) {
  EXPECT_EQ(ComplexPower(Zero_C, complex{2.0, 0.0}), Zero_C);
  EXPECT_EQ(ComplexIntegerPower(Zero_C, 0), One_C);
  EXPECT_EQ(ComplexIntegerPower(complex{3.0, -2.0}, 0), One_C);

  std::feclearexcept(FE_DIVBYZERO);
  const complex inf = ComplexIntegerPower(Zero_C, -1);
  EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  EXPECT_EQ(inf.Re, std::numeric_limits<double>::infinity());
  EXPECT_EQ(inf.Im, std::numeric_limits<double>::infinity());
  const complex infA = ComplexIntegerPowerA(Zero_C, -3);
  EXPECT_EQ(infA.Re, std::numeric_limits<double>::infinity());
  EXPECT_EQ(infA.Im, std::numeric_limits<double>::infinity());
}

TEST(ComplexPowers, IntegerPowersAgreeWithRepeatedProducts) {
  const complex z{0.6, 0.81};  // |z| just over 1: large powers stay finite
  std::vector<int> exponents;
  for (int k = 1; k <= 40; ++k) exponents.push_back(k);
  for (int k : {255, 256, 257, 1000, 4095, 4096, 4097, 12345, 32767}) exponents.push_back(k);
  for (int k : exponents) {
    const StdC expected = std::pow(S(z), k);
    EXPECT_TRUE(Close(ComplexIntegerPower(z, static_cast<int16_t>(k)), expected, 1e-10)) << "k = " << k;
    EXPECT_TRUE(Close(ComplexIntegerPowerA(z, k), expected, 1e-10)) << "k = " << k;
    EXPECT_TRUE(Close(ComplexIntegerPower(z, static_cast<int16_t>(-k)), std::pow(S(z), -k), 1e-10)) << "k = " << -k;
    EXPECT_TRUE(Close(ComplexIntegerPowerA(z, -k), std::pow(S(z), -k), 1e-10)) << "k = " << -k;
  }
  // The hexadecimal split: 17 = z * z^16, 256 = (z^16)^16.
  EXPECT_EQ(ComplexIntegerPower(z, 17), z * ComplexIntegerPower(z, 16));
  EXPECT_EQ(ComplexIntegerPower(z, 256), ComplexIntegerPower(ComplexIntegerPower(z, 16), 16));
  EXPECT_TRUE(Close(ComplexIntegerPower(z, -32768), std::pow(S(z), -32768), 1e-9));
}

TEST(ComplexPowers, ComplexPowerAndRoots) {
  for (complex z : kSamples) {
    for (complex w : {complex{0.5, 0.0}, complex{2.0, 1.0}, complex{-1.5, 0.3}}) {
      EXPECT_TRUE(Close(ComplexPower(z, w), std::pow(S(z), S(w)), 1e-9));
    }
    const complex cube = ComplexIntegerRoot(z, 3);
    EXPECT_TRUE(Close(ZCube(cube), S(z), 1e-9));
  }
}

TEST(ComplexPowers, PowerOverloads) {
  EXPECT_EQ(Power(2.0, 10), 1024.0);
  EXPECT_EQ(Power(2.0, -2), 0.25);
  EXPECT_EQ(Power(int64_t{3}, uint32_t{5}), 243);
  EXPECT_DOUBLE_EQ(Power(2.0, 0.5), std::sqrt(2.0));
  EXPECT_NEAR(static_cast<double>(Power(2.0L, 0.5L)), std::sqrt(2.0), 1e-15);
  EXPECT_EQ(Power(1.5L, 2), 2.25L);
  const complex z{1.0, 1.0};
  EXPECT_EQ(Power(z, 2), (complex{0.0, 2.0}));
}

TEST(ComplexElementary, AgreeWithStdComplex) {
  for (complex z : kSamples) {
    EXPECT_TRUE(Close(Exponential(z), std::exp(S(z))));
    EXPECT_TRUE(Close(Sine(z), std::sin(S(z)), 1e-11));
    EXPECT_TRUE(Close(Cosine(z), std::cos(S(z)), 1e-11));
    EXPECT_TRUE(Close(SineH(z), std::sinh(S(z)), 1e-11));
    EXPECT_TRUE(Close(CosineH(z), std::cosh(S(z)), 1e-11));
    EXPECT_TRUE(Close(Tangent(z), std::tan(S(z)), 1e-10));
    EXPECT_TRUE(Close(TangentH(z), std::tanh(S(z)), 1e-10));
    EXPECT_TRUE(Close(Cotangent(z), 1.0 / std::tan(S(z)), 1e-9));
    EXPECT_TRUE(Close(CotangentH(z), 1.0 / std::tanh(S(z)), 1e-9));
  }
}

// Far from the real axis (tan) or the imaginary axis (tanh) cosh of the doubled
// part overflows; the quotients tend to +-i and +-1 there instead of NaN.
TEST(ComplexElementary, TangentsFarOut) {
  for (double far : {400.0, -400.0, 1e4, -1e10}) {
    for (double near : {0.3, -1.2, 0.0}) {
      const complex zt{near, far};  // far above or below the real axis
      const complex zh{far, near};  // far right or left of the imaginary axis
      EXPECT_TRUE(Close(Tangent(zt), std::tan(S(zt)), 1e-12)) << far << " " << near;
      EXPECT_TRUE(Close(Cotangent(zt), 1.0 / std::tan(S(zt)), 1e-12)) << far << " " << near;
      EXPECT_TRUE(Close(TangentH(zh), std::tanh(S(zh)), 1e-12)) << far << " " << near;
      EXPECT_TRUE(Close(CotangentH(zh), 1.0 / std::tanh(S(zh)), 1e-12)) << far << " " << near;
    }
  }
}

TEST(ComplexInverseTrig, PrincipalBranchesAgreeWithStdComplexOffTheCuts) {
  std::vector<complex> points = kSamples;
  for (double x = -3.0; x <= 3.0; x += 0.37)
    for (double y = -3.0; y <= 3.0; y += 0.41) points.push_back(complex{x, y});
  // Near the branch points and the origin, where cancellation bites.
  for (complex z : {complex{0.99999995, 1e-9}, complex{-1.0000001, -1e-8}, complex{1e-8, 1e-9},
                    complex{0.5, 1e-10}, complex{1e5, 3e4}, complex{-2e7, -1.0}, complex{1e-3, 0.999}})
    points.push_back(z);
  for (complex z : points) {
    EXPECT_TRUE(Close(ArcSine(z), std::asin(S(z)), 1e-11)) << z.Re << " " << z.Im;
    EXPECT_TRUE(Close(ArcCosine(z), std::acos(S(z)), 1e-11)) << z.Re << " " << z.Im;
    EXPECT_TRUE(Close(ArcTangent(z), std::atan(S(z)), 1e-11)) << z.Re << " " << z.Im;
    EXPECT_TRUE(Close(ArcSecant(z), std::acos(1.0 / S(z)), 1e-10)) << z.Re << " " << z.Im;
    EXPECT_TRUE(Close(ArcCosecant(z), std::asin(1.0 / S(z)), 1e-10)) << z.Re << " " << z.Im;
  }
}

TEST(ComplexInverseTrig, FunctionsInvertTheirForwardFunctions) {
  for (complex z : kSamples) {
    EXPECT_TRUE(Close(Sine(ArcSine(z)), S(z), 1e-9));
    EXPECT_TRUE(Close(Cosine(ArcCosine(z)), S(z), 1e-9));
    EXPECT_TRUE(Close(Tangent(ArcTangent(z)), S(z), 1e-9));
  }
}

TEST(ComplexInverseTrig, StatedValuesOfTheMendedBranches) {
  // arctan of a real number is the real arctangent, also beyond |z| = 1.
  const complex t = ArcTangent(complex{2.0, 0.0});
  EXPECT_NEAR(t.Re, std::atan(2.0), 1e-15);
  EXPECT_EQ(t.Im, 0.0);
  // arcsin keeps the sign of the imaginary part in the lower half-plane.
  EXPECT_LT(ArcSine(complex{0.5, -1.0}).Im, 0.0);
  EXPECT_GT(ArcSine(complex{0.5, 1.0}).Im, 0.0);
  EXPECT_GT(ArcCosine(complex{0.5, -1.0}).Im, 0.0);
  // On the real segment [-1, 1] the values are the real ones.
  for (double x : {-1.0, -0.5, 0.0, 0.25, 1.0}) {
    EXPECT_NEAR(ArcSine(complex{x, 0.0}).Re, std::asin(x), 1e-15);
    EXPECT_EQ(ArcSine(complex{x, 0.0}).Im, 0.0);
    EXPECT_NEAR(ArcCosine(complex{x, 0.0}).Re, std::acos(x), 1e-15);
  }
}

TEST(ComplexInverseTrig, CutsTakeTheValueFromTheSideOfTheArgumentsConvention) {
  struct Cut {
    complex OnCut;
    complex Below;  // the side the value is taken from
    complex Above;  // the other side
  };
  const double e = 1e-13;
  // ArcSine and ArcCosine: real axis outside [-1, 1], value from below.
  for (double x : {-5.0, -2.0, -1.0000001, 1.5, 2.0, 1e6}) {
    const StdC below = std::asin(StdC(x, -e));
    EXPECT_TRUE(Close(ArcSine(complex{x, 0.0}), std::asin(StdC(x, -0.0)), 1e-12)) << x;
    EXPECT_TRUE(Close(ArcSine(complex{x, 0.0}), below, 1e-6)) << x;
    EXPECT_TRUE(Close(ArcSine(complex{x, e}), std::asin(StdC(x, e)), 1e-6)) << x;
    EXPECT_TRUE(Close(ArcCosine(complex{x, 0.0}), std::acos(StdC(x, -0.0)), 1e-12)) << x;
    EXPECT_TRUE(Close(ArcCosine(complex{x, e}), std::acos(StdC(x, e)), 1e-6)) << x;
  }
  EXPECT_NEAR(ArcSine(complex{2.0, 0.0}).Re, M_PI / 2, 1e-15);
  EXPECT_NEAR(ArcSine(complex{2.0, 0.0}).Im, -std::log(2.0 + std::sqrt(3.0)), 1e-15);
  // ArcTangent: imaginary axis outside [-i, i], value from the left.
  for (double y : {-4.0, -1.5, 1.5, 4.0}) {
    EXPECT_TRUE(Close(ArcTangent(complex{0.0, y}), std::atan(StdC(-0.0, y)), 1e-12)) << y;
    EXPECT_TRUE(Close(ArcTangent(complex{0.0, y}), std::atan(StdC(-e, y)), 1e-6)) << y;
    EXPECT_TRUE(Close(ArcTangent(complex{e, y}), std::atan(StdC(e, y)), 1e-6)) << y;
  }
  // The poles of arctan.
  EXPECT_EQ(ArcTangent(I_C).Im, std::numeric_limits<double>::infinity());
  EXPECT_EQ(ArcTangent(-I_C).Im, -std::numeric_limits<double>::infinity());
}

// Each part within n units in the last place of std::complex's value.
::testing::AssertionResult WithinUlps(complex a, StdC b, double n) {
  auto part = [n](double got, double want) {
    if (std::isinf(want)) return got == want;
    return std::fabs(got - want) <= n * std::numeric_limits<double>::epsilon() * std::fabs(want) +
                                         std::numeric_limits<double>::denorm_min();
  };
  if (part(a.Re, b.real()) && part(a.Im, b.imag())) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::setprecision(17) << "got (" << a.Re << ", " << a.Im << ") expected ("
                                       << b.real() << ", " << b.imag() << ")";
}

TEST(ComplexInverseTrig, ArcTangentIsAccurateNearBothPoles) {
  // Off the cut near i and -i, inside and outside the unit circle and beside
  // the axis; ArcTangent is odd there bit for bit.
  std::vector<complex> points;
  for (double d : {1e-6, 1e-8, 1e-12}) {
    for (double y : {1.0 - d, 1.0 + d, 1.0}) {
      for (double x : {d, -d, 0.3 * d, 2.0}) points.push_back(complex{x, y});
      if (y < 1.0) points.push_back(complex{0.0, y});
    }
  }
  points.push_back(complex{0.0, 0.9999999999999998});
  points.push_back(complex{1e-200, 1.0});
  for (complex z : points) {
    for (complex w : {z, complex{-z.Re, -z.Im}, complex{z.Re, -z.Im}}) {
      EXPECT_TRUE(WithinUlps(ArcTangent(w), std::atan(S(w)), 8)) << w.Re << " " << w.Im;
      const complex a = ArcTangent(w);
      const complex b = ArcTangent(complex{-w.Re, -w.Im});
      EXPECT_EQ(b.Re, -a.Re) << w.Re << " " << w.Im;
      EXPECT_EQ(b.Im, -a.Im) << w.Re << " " << w.Im;
    }
  }
  // Just inside -i on the axis: about -18.37i, not -infinity.
  const complex t = ArcTangent(complex{0.0, -0.9999999999999998});
  EXPECT_NEAR(t.Im, -18.37, 0.01);
  EXPECT_EQ(t.Re, 0.0);
  // Exactly on the cut above i and below -i: the value from the left, as before.
  for (double d : {1e-6, 1e-8, 1e-12}) {
    for (double y : {1.0 + d, -1.0 - d})
      EXPECT_TRUE(WithinUlps(ArcTangent(complex{0.0, y}), std::atan(StdC(-0.0, y)), 8)) << y;
  }
}

TEST(ComplexInverseTrig, HugeAndInfiniteArgumentsAgreeWithStdComplex) {
  const double inf = std::numeric_limits<double>::infinity();
  // Off the cuts of all three functions.
  for (complex z : {complex{1e308, 1}, complex{1, 1e308}, complex{1e200, -3e199}, complex{-1e300, 1e300},
                    complex{-1e308, -1e308}, complex{2e150, 7}, complex{5, -2e151}, complex{inf, 1}, complex{-inf, -2},
                    complex{0.5, inf}, complex{-3, -inf}, complex{inf, inf}, complex{-inf, inf}}) {
    EXPECT_TRUE(WithinUlps(ArcSine(z), std::asin(S(z)), 4)) << z.Re << " " << z.Im;
    EXPECT_TRUE(WithinUlps(ArcCosine(z), std::acos(S(z)), 4)) << z.Re << " " << z.Im;
    EXPECT_TRUE(WithinUlps(ArcTangent(z), std::atan(S(z)), 4)) << z.Re << " " << z.Im;
  }
  // On the cuts, the side the convention takes: below the real axis for
  // arcsin and arccos, left of the imaginary axis for arctan.
  for (double x : {1e200, -1e308, inf, -inf}) {
    EXPECT_TRUE(WithinUlps(ArcSine(complex{x, 0.0}), std::asin(StdC(x, -0.0)), 4)) << x;
    EXPECT_TRUE(WithinUlps(ArcCosine(complex{x, 0.0}), std::acos(StdC(x, -0.0)), 4)) << x;
    EXPECT_TRUE(WithinUlps(ArcTangent(complex{x, 0.0}), std::atan(StdC(x, 0.0)), 4)) << x;
  }
  for (double y : {1e200, -1e308, inf, -inf})
    EXPECT_TRUE(WithinUlps(ArcTangent(complex{0.0, y}), std::atan(StdC(-0.0, y)), 4)) << y;
  // The stated values: arcsin(1e308 + i) and arctan of infinite points.
  const complex s = ArcSine(complex{1e308, 1});
  EXPECT_NEAR(s.Re, M_PI / 2, 1e-15);
  EXPECT_NEAR(s.Im, 709.889, 1e-3);
  EXPECT_EQ(ArcTangent(complex{inf, 3}).Re, M_PI / 2);
  EXPECT_EQ(ArcTangent(complex{-0.0, inf}).Im, 0.0);
  // arctan(exp z) far to the right is pi/2 where exp z heads right.
  for (complex z : {complex{709.9, 0.5}, complex{800, -1.0}, complex{1000, 1.2}}) {
    const complex a = ArcTangent(Exponential(z));
    EXPECT_EQ(a.Re, M_PI / 2) << z.Re << " " << z.Im;
    EXPECT_EQ(a.Im, 0.0) << z.Re << " " << z.Im;
  }
  // A value that is not a number stays one.
  EXPECT_TRUE(std::isnan(ArcTangent(complex{std::nan(""), inf}).Re));
  EXPECT_TRUE(std::isnan(ArcSine(complex{inf, std::nan("")}).Im));
}

TEST(ComplexMaps, DiscAndHalfPlaneMapsSendTheirMarkedPoints) {
  EXPECT_TRUE(Close(Zero_I_1_0(Zero_C), StdC(0, 1)));
  EXPECT_TRUE(Close(Zero_I_1_0(One_C), StdC(0, 0)));
  EXPECT_TRUE(Close(ZMinusIByZPlus(I_C), StdC(0, 0)));
  EXPECT_TRUE(Close(Disc2UpperHalf(Zero_C), StdC(0, 1)));
  EXPECT_TRUE(Close(Disc2RightHalf(Zero_C), StdC(1, 0)));
  const complex c{0.3, -0.4};
  EXPECT_TRUE(Close(MoebiusContraction(Zero_C, c), S(c)));
  for (complex z : kSamples) {
    const StdC s = S(z);
    if (z.Im > 0) {
      EXPECT_LT(AbsComplex(ZMinusIByZPlus(z)), 1.0);
    }
    if (AbsComplex(z) < 1) {
      EXPECT_GT(Disc2UpperHalf(z).Im, 0.0);
      EXPECT_GT(Disc2RightHalf(z).Re, 0.0);
      EXPECT_LT(AbsComplex(MoebiusContraction(z, c)), 1.0);
    }
    // The unit circle is kept by the disc automorphism.
    const complex u = Exponential(complex{0.0, z.Re});
    EXPECT_NEAR(AbsComplex(MoebiusContraction(u, c)), 1.0, 1e-14);
    EXPECT_TRUE(Close(MoebiusReal(z, 1.0, 2.0, 3.0, 4.0), (s + 2.0) / (3.0 * s + 4.0)));
    EXPECT_TRUE(Close(Polar1_1(z), (1.0 - std::exp(s)) / (1.0 + std::exp(s)), 1e-11));
    EXPECT_TRUE(Close(PolarI_I(z), StdC(0, 1) * (1.0 - std::exp(s)) / (1.0 + std::exp(s)), 1e-11));
    const StdC d = (1.0 - s) / (1.0 + s);
    EXPECT_TRUE(Close(PM1_1Square(z), (1.0 - d * d) / (1.0 + d * d), 1e-11));
    // With R = 1 the root is the map itself: i * (-i w) = w. (Arg, and with
    // it Logarithm, snaps to -+pi/2 within about 4.5e-4 rad of the imaginary
    // axis, where -i w lies for w near the positive real axis.)
    EXPECT_TRUE(Close(NewK_RootPolar1_1(z, 1.0), S(Polar1_1(z)), 5e-4));
    // The square root of the contracted map squares back to it.
    const complex q = SqrtContractPolarI_I(z, c);
    EXPECT_TRUE(Close(ZSquare(q), S(MoebiusContraction(PolarI_I(z), c)), 1e-9));
    EXPECT_GE(q.Re, 0.0);  // the principal root
  }
}

TEST(ComplexJacobi, RealAxisAndIdentities) {
  for (double m : {0.0, 0.3, 0.8}) {
    for (double x : {-1.3, 0.0, 0.4, 2.2}) {
      EXPECT_NEAR(JacobiSN(complex{x, 0.0}, m).Re, JacobiSNReal(x, m), 1e-14);
      EXPECT_NEAR(JacobiSN(complex{x, 0.0}, m).Im, 0.0, 1e-14);
      EXPECT_NEAR(JacobiCN(complex{x, 0.0}, m).Re, JacobiCNReal(x, m), 1e-14);
      EXPECT_NEAR(JacobiDN(complex{x, 0.0}, m).Re, JacobiDNReal(x, m), 1e-14);
    }
    for (complex z : {complex{0.3, 0.4}, complex{-0.7, 0.9}, complex{1.1, -0.6}}) {
      const StdC sn = S(JacobiSN(z, m)), cn = S(JacobiCN(z, m)), dn = S(JacobiDN(z, m));
      EXPECT_LT(std::abs(sn * sn + cn * cn - 1.0), 1e-10);
      EXPECT_LT(std::abs(dn * dn + m * sn * sn - 1.0), 1e-10);
    }
  }
  // m = 0: sn and cn are sin and cos.
  for (complex z : {complex{0.3, 0.4}, complex{-1.2, -0.5}}) {
    EXPECT_TRUE(Close(JacobiSN(z, 0.0), std::sin(S(z)), 1e-10));
    EXPECT_TRUE(Close(JacobiCN(z, 0.0), std::cos(S(z)), 1e-10));
  }
  // Imaginary argument: sn(iy | m) = i sn(y | 1-m) / cn(y | 1-m).
  const double m = 0.35, y = 0.7;
  const complex sn = JacobiSN(complex{0.0, y}, m);
  EXPECT_NEAR(sn.Re, 0.0, 1e-14);
  EXPECT_NEAR(sn.Im, JacobiSNReal(y, 1 - m) / JacobiCNReal(y, 1 - m), 1e-10);
}

}  // namespace
