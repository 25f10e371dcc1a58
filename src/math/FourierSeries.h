// Fourier series and interpolating polynomials of a sampled function: the
// coefficients of the partial sums of the Fourier series of a function over
// an x range, and the Newton form of the polynomial that interpolates it at
// equally spaced nodes. The plane-curve code chooses the range and the
// numbers of samples, terms and nodes, and draws the approximations.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "math/Array1.h"
#include "math/FFT.h"
#include "math/MyTypes.h"

// Coefficients of the last series computed.
inline double FourierSeriesConstTerm = 0.0;
inline Array1<double, 1, 512> CosCoef{};
inline Array1<double, 1, 512> SinCoef{};

// The interpolating polynomial: degree NumInterpNodes (1..100), nodes indexed
// 0..NumInterpNodes on [MinNodeX, MaxNodeX]. The caller sets NumInterpNodes,
// MinNodeX and MaxNodeX before GetInterpPolyForFunction.
inline int16_t NumInterpNodes = 0;
inline double MinNodeX = 0.0;
inline double MaxNodeX = 0.0;
inline double InterpNodeSpacing = 0.0;
inline Array1<double, 0, 100> TheInterpNodesXVals{};
inline Array1<double, 0, 100> TheInterpNodesYVals{};
inline Array1<double, 0, 100> InterpPolyCoeff{};

constexpr int16_t kMaxFourierSampleSize = 1024;
constexpr int16_t kMaxFourierTerms = 512;
constexpr int16_t kMaxInterpNodes = 100;

// Allocates SamplingArray and SamplingArrayTransform (1024 complex values
// each); called once at start-up. Calling it again keeps the arrays it has.
void InitializeFourierSeriesFFTArrays();

// Fills the Fourier coefficients from the samples fed to the transform after
// the caller has put F's values into SamplingArray[0 .. S-1] (S even). Sizes
// outside 2..1024 are refused and leave the coefficients as they were.
void FourierCoefficientsFromSamples(int16_t FourierSampleSize);

// Samples F at FourierSampleSize equally spaced points of [MinX, MaxX) (an odd
// size loses one sample) and fills FourierSeriesConstTerm, CosCoef[1..S/2] and
// SinCoef[1..S/2]. The series is referred to the midpoint of the range. Sample
// sizes outside 2..1024 are refused and leave the coefficients as they were.
template <typename Fn>
void GetFourierCoefficientsOf(Fn&& F, double MinX, double MaxX, int16_t FourierSampleSize) {
  if (FourierSampleSize < 2 || FourierSampleSize > kMaxFourierSampleSize) return;
  InitializeFourierSeriesFFTArrays();
  if (SamplingArray == nullptr || SamplingArrayTransform == nullptr) return;
  const int16_t HalfFourierSampleSize = FourierSampleSize / 2;
  FourierSampleSize = static_cast<int16_t>(2 * HalfFourierSampleSize);
  const double FourierPeriod = MaxX - MinX;
  const double FourierSamplingFrequency = FourierPeriod / FourierSampleSize;
  FFTArray& S = *SamplingArray;
  for (int I = 0; I <= FourierSampleSize - 1; ++I) {
    S[I] = complex{F(MinX + I * FourierSamplingFrequency), 0.0};
  }
  FourierCoefficientsFromSamples(FourierSampleSize);
}

// The partial sum with NumberOfTerms terms (0..512; larger counts use the 512
// coefficients there are) at X, with the period XMax - XMin.
double MyFourierSeriesPartialSum(double X, int16_t NumberOfTerms, double XMin, double XMax);
// The sum of the sine terms alone.
double MySineSeriesPartialSum(double X, int16_t NumberOfTerms, double XMin, double XMax);

// Computes InterpPolyCoeff (Newton divided differences) from the node arrays.
// Refused (nothing changes) unless NumInterpNodes lies in 1..100.
void GetInterpPolyCoeff();

// Samples F at the nodes and computes InterpPolyCoeff. Refused (nothing
// changes) unless NumInterpNodes lies in 1..100.
template <typename Fn>
void GetInterpPolyForFunction(Fn&& F) {
  if (NumInterpNodes < 1 || NumInterpNodes > kMaxInterpNodes) return;
  InterpNodeSpacing = (MaxNodeX - MinNodeX) / NumInterpNodes;
  for (int I = 0; I <= NumInterpNodes; ++I) {
    TheInterpNodesXVals[I] = MinNodeX + I * InterpNodeSpacing;
    TheInterpNodesYVals[I] = F(TheInterpNodesXVals[I]);
  }
  GetInterpPolyCoeff();
}

// The interpolating polynomial at X; not a number when NumInterpNodes lies
// outside 0..100.
double InterpPoly(double X);
