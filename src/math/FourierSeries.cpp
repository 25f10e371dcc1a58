// Fourier series and interpolating polynomials (see FourierSeries.h).
#include "math/FourierSeries.h"

#include "toolbox/Memory.h"

void InitializeFourierSeriesFFTArrays() {
  // Each pointer is tested on its own, so a later call allocates whichever array is still null and
  // keeps the other with its contents.
  if (SamplingArray == nullptr) SamplingArray = static_cast<FFTArrayPtr>(MBNewPtr(sizeof(FFTArray)));
  if (SamplingArrayTransform == nullptr)
    SamplingArrayTransform = static_cast<FFTArrayPtr>(MBNewPtr(sizeof(FFTArray)));
}

void FourierCoefficientsFromSamples(int16_t FourierSampleSize) {
  // The transform and the coefficient tables hold 1024 samples and 512 terms.
  if (FourierSampleSize < 2 || FourierSampleSize > kMaxFourierSampleSize) return;
  if (SamplingArray == nullptr || SamplingArrayTransform == nullptr) return;
  const int16_t HalfFourierSampleSize = FourierSampleSize / 2;
  DFT(SamplingArray, SamplingArrayTransform, FourierSampleSize);
  const FFTArray& G = *SamplingArrayTransform;
  const int N = FourierSampleSize;
  // The transform already carries the factor 1/N, so G[0].Re is the plain mean of the samples.
  FourierSeriesConstTerm = G[0].Re;
  for (int I = 1; I <= HalfFourierSampleSize; ++I) {
    if (I % 2 == 0) {
      // A real term is shared between G[I] and its mirror G[N - I], so adding the real parts
      // restores its amplitude. With N = 8 and samples cos(2 pi j/8), G[1] and G[7] are both 0.5;
      // the odd branch below then gives CosCoef[1] = -1.
      CosCoef[I] = G[I].Re + G[N - I].Re;
      SinCoef[I] = -G[I].Im + G[N - I].Im;
    } else {
      // Odd terms change sign: the series is referred to the midpoint of the range.
      CosCoef[I] = -G[I].Re - G[N - I].Re;
      SinCoef[I] = G[I].Im - G[N - I].Im;
    }
  }
}

namespace {
// Only the period is taken from the bounds. X is not shifted, so it must already be measured from
// the midpoint of the range. With a period of 4, X = 1 gives pi/2.
double SeriesAngle(double X, double XMin, double XMax) {
  return static_cast<double>(static_cast<long double>(X) *
                             (6.2831853071796L / static_cast<long double>(XMax - XMin)));
}
// Caps the count at the table size only; zero or a negative count passes through and the summing
// loops then run no times.
int ClampTerms(int16_t NumberOfTerms) { return NumberOfTerms > kMaxFourierTerms ? kMaxFourierTerms : NumberOfTerms; }
}  // namespace

double MyFourierSeriesPartialSum(double X, int16_t NumberOfTerms, double XMin, double XMax) {
  const double Theta = SeriesAngle(X, XMin, XMax);
  const int Terms = ClampTerms(NumberOfTerms);
  double S = FourierSeriesConstTerm;
  for (int I = 1; I <= Terms; ++I) {
    S = S + CosCoef[I] * std::cos(I * Theta);
    S = SinCoef[I] * std::sin(I * Theta) + S;
  }
  return S;
}

double MySineSeriesPartialSum(double X, int16_t NumberOfTerms, double XMin, double XMax) {
  const double Theta = SeriesAngle(X, XMin, XMax);
  const int Terms = ClampTerms(NumberOfTerms);
  double S = 0.0;
  for (int I = 1; I <= Terms; ++I) S = SinCoef[I] * std::sin(I * Theta) + S;
  return S;
}

void GetInterpPolyCoeff() {
  if (NumInterpNodes < 1 || NumInterpNodes > kMaxInterpNodes) return;
  for (int I = 0; I <= NumInterpNodes; ++I) InterpPolyCoeff[I] = TheInterpNodesYVals[I];
  for (int J = 1; J <= NumInterpNodes; ++J) {
    for (int I = NumInterpNodes; I >= J; --I) {
      // Two equal nodes would make this divisor zero.
      InterpPolyCoeff[I] = (InterpPolyCoeff[I] - InterpPolyCoeff[I - 1]) /
                           (TheInterpNodesXVals[I] - TheInterpNodesXVals[I - J]);
    }
  }
}

double InterpPoly(double X) {
  if (NumInterpNodes < 0 || NumInterpNodes > kMaxInterpNodes) return std::numeric_limits<double>::quiet_NaN();
  double Temp = InterpPolyCoeff[NumInterpNodes];
  // Nested evaluation from the highest coefficient down. For the coefficients 0, 1, 1 at nodes 0,
  // 1, 2 and X = 3, Temp goes 1, 3, 9.
  for (int I = NumInterpNodes - 1; I >= 0; --I) Temp = (X - TheInterpNodesXVals[I]) * Temp + InterpPolyCoeff[I];
  return Temp;
}
