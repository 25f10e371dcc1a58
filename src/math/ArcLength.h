// Arc-length parameters of a plane curve: the arc length measured by summing
// chords over a fine sampling (4 x TheResolution points), and the parameter
// values at which the arc length reaches equal fractions of the total, found
// by inverse linear interpolation. A roulette needs its rolling curve at equal
// steps of arc length.
#pragma once

#include <cmath>
#include <cstdint>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"

// ReparamVals[i]: the parameter value of the i-th point at equal arc length.
// Allocated at start-up; ReparametrizeThePlaneCurveByArcLength allocates it
// itself if that has not happened.
inline CurveParametricArrayPtr ReparamVals = nullptr;

// Makes sure LengthArray and ReparamVals exist.
void EnsureArcLengthArrays();

// Fills LengthArray[1 .. 4 TheResolution] with the arc length from the start to
// each fine sample, and ReparamVals[1 .. TheResolution] with the parameters at
// equal steps Delta_S of arc length; ThePlaneCurveLength is the total. The
// first and last entries are exactly TMin and TMax. TheResolution must lie in
// 2..3072; other values are refused and change nothing.
template <typename Fn>
void ReparametrizeThePlaneCurveByArcLength(Fn&& ThePlaneCurve, int16_t TheResolution, double TMin, double TMax,
                                           double& Delta_S, double& ThePlaneCurveLength) {
  if (TheResolution < 2 || TheResolution > MaxCurveRes) return;
  EnsureArcLengthArrays();
  ALengthArray& Lengths = *LengthArray;
  CurveParametricArray& Params = *ReparamVals;
  const int NumSamples = 4 * TheResolution;

  // FindCurveLength: chords between consecutive fine samples; the x and the y
  // difference are each formed from two fresh evaluations of the curve.
  {
    const double Delta_T = (TMax - TMin) / (NumSamples - 1);
    ThePlaneCurveLength = 0;
    Lengths[1] = 0;
    for (int I = 2; I <= NumSamples; ++I) {
      const double VX = ThePlaneCurve(TMin + (I - 1) * Delta_T).X - ThePlaneCurve(TMin + (I - 2) * Delta_T).X;
      const double VY = ThePlaneCurve(TMin + (I - 1) * Delta_T).Y - ThePlaneCurve(TMin + (I - 2) * Delta_T).Y;
      const double S = std::sqrt(VX * VX + VY * VY);
      ThePlaneCurveLength = ThePlaneCurveLength + S;
      Lengths[I] = ThePlaneCurveLength;
    }
  }

  Delta_S = ThePlaneCurveLength / (TheResolution - 1);
  const double Delta_T = (TMax - TMin) / (NumSamples - 1);
  Params[1] = TMin;
  int J = 1;
  double Target = 0;
  for (int I = 2; I <= TheResolution - 1; ++I) {
    Target = Target + Delta_S;
    Params[I] = TMin + (J - 1) * Delta_T;
    // The search continues from the previous point's sample and never passes
    // the last sample (rounding can leave Target a little above the total).
    while (J < NumSamples && Lengths[J] < Target) {
      J = J + 1;
      Params[I] = Params[I] + Delta_T;
    }
    // A curve of length 0 never leaves the first sample, and a chord of length
    // 0 at the end gives nothing to interpolate on.
    if (J >= 2 && Lengths[J] > Lengths[J - 1]) Params[I] = Params[I] - (Lengths[J] - Target) / (Lengths[J] - Lengths[J - 1]) * Delta_T;
  }
  Params[TheResolution] = TMax;
}
