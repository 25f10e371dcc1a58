// Fourier series and interpolating polynomials of sampled functions.
#include "math/FourierSeries.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = 3.141592653589793;

// The series routines leave their results in globals that outlast a test, so values from an
// earlier test could stand in for ones that were not computed. Index 0 is left alone because
// harmonics count from 1; the constant term has its own variable.
void ClearCoefficients() {
  FourierSeriesConstTerm = 0;
  for (int i = 1; i <= 512; ++i) CosCoef[i] = SinCoef[i] = 0;
}

TEST(FourierSeries, ConstantFunction) {
  ClearCoefficients();
  GetFourierCoefficientsOf([](double) { return 3.0; }, -1, 1, 16);
  EXPECT_NEAR(FourierSeriesConstTerm, 3.0, 1e-15);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_NEAR(CosCoef[i], 0, 1e-15) << i;
    EXPECT_NEAR(SinCoef[i], 0, 1e-15) << i;
  }
  EXPECT_NEAR(MyFourierSeriesPartialSum(0.3, 8, -1, 1), 3.0, 1e-14);
  // With 0 terms the Fourier sum is just the constant term, while the sine sum leaves that term
  // out and gives 0.
  EXPECT_EQ(MyFourierSeriesPartialSum(0.3, 0, -1, 1), FourierSeriesConstTerm);
  EXPECT_EQ(MySineSeriesPartialSum(0.3, 0, -1, 1), 0.0);
}

TEST(FourierSeries, CosineIsReferredToTheMidpoint) {
  ClearCoefficients();
  // Tells the two possible phase origins apart: measured from the left end, cos(pi (x + 1)) =
  // -cos(pi x) would make CosCoef[1] equal to -1. The expected +1 means that the angle is measured
  // from the midpoint 0.
  auto f = [](double x) { return std::cos(kPi * x); };
  GetFourierCoefficientsOf(f, -1, 1, 16);
  EXPECT_NEAR(FourierSeriesConstTerm, 0, 1e-14);
  EXPECT_NEAR(CosCoef[1], 1.0, 1e-13);
  for (int i = 1; i <= 8; ++i) {
    if (i != 1) {
      EXPECT_NEAR(CosCoef[i], 0, 1e-13) << i;
    }
    EXPECT_NEAR(SinCoef[i], 0, 1e-13) << i;
  }
  for (double x : {-0.9, -0.25, 0.0, 0.4, 0.77})
    EXPECT_NEAR(MyFourierSeriesPartialSum(x, 1, -1, 1), f(x), 1e-12) << x;
}

TEST(FourierSeries, MixedWaveThroughBothTransforms) {
  // A band-limited wave on a range symmetric about 0: 16 samples go through
  // the fast transform, 12 through the slow one; both give its coefficients.
  auto f = [](double x) { return 1 + 0.5 * std::cos(kPi * x) + 0.25 * std::sin(2 * kPi * x) - 0.125 * std::sin(3 * kPi * x); };
  // The highest harmonic is 3, below half of the smallest sample count (12 / 2 = 6), so no size
  // aliases and the same tolerances hold for the three. 17 adds an odd length.
  for (int16_t samples : {16, 12, 17}) {
    ClearCoefficients();
    GetFourierCoefficientsOf(f, -1, 1, samples);
    EXPECT_NEAR(FourierSeriesConstTerm, 1.0, 1e-13) << samples;
    EXPECT_NEAR(CosCoef[1], 0.5, 1e-13) << samples;
    EXPECT_NEAR(SinCoef[2], 0.25, 1e-13) << samples;
    EXPECT_NEAR(SinCoef[3], -0.125, 1e-13) << samples;
    EXPECT_NEAR(CosCoef[2], 0, 1e-13) << samples;
    EXPECT_NEAR(SinCoef[1], 0, 1e-13) << samples;
    for (double x : {-0.6, 0.1, 0.9}) {
      EXPECT_NEAR(MyFourierSeriesPartialSum(x, 4, -1, 1), f(x), 1e-12) << samples << " " << x;
      // The sine sum drops the constant 1 and the 0.5 cosine, so only the two sine terms of f
      // remain.
      EXPECT_NEAR(MySineSeriesPartialSum(x, 4, -1, 1), 0.25 * std::sin(2 * kPi * x) - 0.125 * std::sin(3 * kPi * x), 1e-12);
    }
  }
}

TEST(FourierSeries, SquareWaveConvergesToItsSeries) {
  // sign(x) on [-1, 1]: sine coefficients 4/(pi k) for odd k, to within the
  // aliasing of 1024 samples.
  ClearCoefficients();
  GetFourierCoefficientsOf([](double x) { return x < 0 ? -1.0 : 1.0; }, -1, 1, 1024);
  // The expected values are about 1.273, 0.424, 0.255 and 0.182. Even harmonics vanish because the
  // wave changes sign when shifted by half its period.
  for (int k : {1, 3, 5, 7}) EXPECT_NEAR(SinCoef[k], 4 / (kPi * k), 2e-3) << k;
  for (int k : {2, 4, 6}) EXPECT_NEAR(SinCoef[k], 0, 1e-12) << k;
}

TEST(FourierSeries, SampleSizesAndTermCountsOutsideTheTables) {
  ClearCoefficients();
  GetFourierCoefficientsOf([](double x) { return x; }, -1, 1, 64);
  // Serves as a marker: f(x) = x has a nonzero first sine coefficient, but the constant 5 sampled
  // below has none, so a size that was not refused would change it.
  const double sinCoef1 = SinCoef[1];
  // Sizes the scratch arrays cannot hold, and sizes below 2, are refused.
  for (int16_t size : {2000, 1025, 1, 0, -8}) {
    GetFourierCoefficientsOf([](double) { return 5.0; }, -1, 1, size);
    EXPECT_EQ(SinCoef[1], sinCoef1) << size;
    FourierCoefficientsFromSamples(size);
    EXPECT_EQ(SinCoef[1], sinCoef1) << size;
  }
  // More than 512 terms use the 512 coefficients there are.
  for (int i = 1; i <= 512; ++i) CosCoef[i] = 1.0 / i;
  EXPECT_EQ(MyFourierSeriesPartialSum(0.3, 600, -1, 1), MyFourierSeriesPartialSum(0.3, 512, -1, 1));
  EXPECT_EQ(MySineSeriesPartialSum(0.3, 32000, -1, 1), MySineSeriesPartialSum(0.3, 512, -1, 1));
}

TEST(InterpolatingPolynomial, ReproducesPolynomialsAndNodeValues) {
  // The count is the number of intervals, hence the degree: 2 gives the three nodes 0, 1, 2. Count
  // and range are globals that must be set before the polynomial is built.
  NumInterpNodes = 2;
  MinNodeX = 0;
  MaxNodeX = 2;
  GetInterpPolyForFunction([](double x) { return x * x; });
  EXPECT_EQ(TheInterpNodesXVals[0], 0.0);
  EXPECT_EQ(TheInterpNodesXVals[1], 1.0);
  EXPECT_EQ(TheInterpNodesXVals[2], 2.0);
  for (double x : {-1.0, 0.5, 1.7, 3.0}) EXPECT_NEAR(InterpPoly(x), x * x, 1e-13) << x;

  // A cubic with captured coefficients through 5 nodes is reproduced; at a
  // node the polynomial is the sampled value.
  const double c3 = 0.7, c0 = -2;
  // Six nodes with step (2.5 + 1.5) / 5 = 0.8, more than a cubic needs, so the higher coefficients
  // must come out as nearly zero.
  NumInterpNodes = 5;
  MinNodeX = -1.5;
  MaxNodeX = 2.5;
  GetInterpPolyForFunction([c3, c0](double x) { return c3 * x * x * x + c0; });
  for (double x : {-1.2, 0.0, 1.1, 2.4}) EXPECT_NEAR(InterpPoly(x), c3 * x * x * x + c0, 1e-12) << x;
  for (int i = 0; i <= 5; ++i) EXPECT_NEAR(InterpPoly(TheInterpNodesXVals[i]), TheInterpNodesYVals[i], 1e-13) << i;

  // Runge's function with 10 nodes: exact at the nodes, not between them.
  NumInterpNodes = 10;
  MinNodeX = -5;
  MaxNodeX = 5;
  GetInterpPolyForFunction([](double x) { return 1 / (1 + x * x); });
  // The nodes are the integers -5 to 5. At the node 1 the value is 1 / (1 + 1) = 0.5; at 4.5,
  // between the last two nodes, the function is about 0.047 and the polynomial swings far from it.
  EXPECT_NEAR(InterpPoly(1.0), 0.5, 1e-12);
  EXPECT_GT(std::fabs(InterpPoly(4.5) - 1 / (1 + 4.5 * 4.5)), 0.5);
}

TEST(InterpolatingPolynomial, NodeCountsOutsideOneToHundredAreRefused) {
  NumInterpNodes = 3;
  MinNodeX = 0;
  MaxNodeX = 3;
  GetInterpPolyForFunction([](double x) { return 2 * x + 1; });
  const double at = InterpPoly(1.5);
  for (int16_t nodes : {0, -2, 101}) {
    NumInterpNodes = nodes;
    // Counting calls shows that a bad node count is refused before the function is sampled at all.
    int calls = 0;
    GetInterpPolyForFunction([&calls](double x) { ++calls; return x; });
    EXPECT_EQ(calls, 0) << nodes;
    GetInterpPolyCoeff();
    if (nodes == 0) {
      EXPECT_EQ(InterpPoly(1.5), InterpPolyCoeff[0]);  // degree 0: the constant
    } else {
      EXPECT_TRUE(std::isnan(InterpPoly(1.5))) << nodes;
    }
  }
  NumInterpNodes = 3;
  // Setting the count back to 3 must give the old value again, which shows that the refused calls
  // left the stored polynomial intact.
  EXPECT_EQ(InterpPoly(1.5), at);
}

}  // namespace
