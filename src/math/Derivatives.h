// Numerical derivatives of orders 1 to 8 of a real function of one real
// variable by nested fourth-order central differences, each order with its
// own default step, and higher orders by recursion; the Taylor coefficients up
// to order 8 of the plane curve shown as a graph, and its Taylor polynomials.
//
// The nesting multiplies the evaluations: an eighth derivative costs about two
// thousand evaluations of F, so the Taylor coefficients are computed once per
// chosen point and the polynomials evaluated from the stored coefficients.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "math/Array1.h"

// The Taylor coefficients of the graph at the last chosen point: entries 0..8
// are filled by GetUserGraphTaylorSeriesAt; 9..30 stay 0.
inline Array1<double, 0, 30> UserGraphTaylorSeries{};

namespace derivatives_detail {
// First derivative, fourth order. Inner values in the order g(X0+h),
// g(X0+2h), g(X0-h), g(X0-2h).
template <typename G>
double S1(G&& g, double X0, double h) {
  const double P1 = g(X0 + h);
  const double P2 = g(X0 + 2 * h);
  const double M1 = g(X0 - h);
  const double M2 = g(X0 - 2 * h);
  return (8 * P1 + M2 - (8 * M1 + P2)) / (12 * h);
}
// Second derivative, fourth order. Inner values in the order g(X0), g(X0+h),
// g(X0+2h), g(X0-h), g(X0-2h).
template <typename G>
double S2(G&& g, double X0, double h) {
  const double C = g(X0);
  const double P1 = g(X0 + h);
  const double P2 = g(X0 + 2 * h);
  const double M1 = g(X0 - h);
  const double M2 = g(X0 - 2 * h);
  return (16 * M1 + 16 * P1 - 30 * C - P2 - M2) / ((h * h) * 12);
}
}  // namespace derivatives_detail

template <typename Fn>
double FirstDerivative(Fn&& F, double X0, double DX) {
  return derivatives_detail::S1(F, X0, DX);
}
template <typename Fn>
double SecondDerivative(Fn&& F, double X0, double DX) {
  return derivatives_detail::S2(F, X0, DX);
}
template <typename Fn>
double ThirdDerivative(Fn&& F, double X0, double DX) {
  return derivatives_detail::S1([&](double X) { return SecondDerivative(F, X, DX); }, X0, DX);
}
template <typename Fn>
double FourthDerivative(Fn&& F, double X0, double DX) {
  return derivatives_detail::S2([&](double X) { return SecondDerivative(F, X, 0.25 * DX); }, X0, DX);
}
template <typename Fn>
double FifthDerivative(Fn&& F, double X0, double DX) {
  return derivatives_detail::S1([&](double X) { return FourthDerivative(F, X, DX); }, X0, DX);
}
template <typename Fn>
double SixthDerivative(Fn&& F, double X0, double DX) {
  return derivatives_detail::S2([&](double X) { return FourthDerivative(F, X, DX); }, X0, DX);
}
template <typename Fn>
double SeventhDerivative(Fn&& F, double X0, double DX) {
  return derivatives_detail::S2([&](double X) { return FifthDerivative(F, X, DX); }, X0, DX);
}
template <typename Fn>
double EighthDerivative(Fn&& F, double X0, double DX) {
  return derivatives_detail::S1([&](double X) { return SeventhDerivative(F, X, DX); }, X0, DX);
}

template <typename Fn> double DefaultFirstDerivative(Fn&& F, double X0) { return FirstDerivative(F, X0, 0.001); }
template <typename Fn> double DefaultSecondDerivative(Fn&& F, double X0) { return SecondDerivative(F, X0, 0.001); }
template <typename Fn> double DefaultThirdDerivative(Fn&& F, double X0) { return ThirdDerivative(F, X0, 0.000899); }
template <typename Fn> double DefaultFourthDerivative(Fn&& F, double X0) { return FourthDerivative(F, X0, 0.001); }
template <typename Fn> double DefaultFifthDerivative(Fn&& F, double X0) { return FifthDerivative(F, X0, 0.0059); }
template <typename Fn> double DefaultSixthDerivative(Fn&& F, double X0) { return SixthDerivative(F, X0, 0.005); }
template <typename Fn> double DefaultSeventhDerivative(Fn&& F, double X0) { return SeventhDerivative(F, X0, 0.025); }
template <typename Fn> double DefaultEighthDerivative(Fn&& F, double X0) { return EighthDerivative(F, X0, 0.024); }

// The derivative of order |Order| at X0: 0 gives F(X0), 1..8 the default
// routine of that order, 9 and more the first-derivative stencil with step
// 0.02 applied to the derivative of one order less.
template <typename Fn>
double DefaultHigherDerivative(Fn&& F, int16_t Order, double X0) {
  Order = static_cast<int16_t>(std::abs(Order));
  switch (Order) {
    case 0: return F(X0);
    case 1: return DefaultFirstDerivative(F, X0);
    case 2: return DefaultSecondDerivative(F, X0);
    case 3: return DefaultThirdDerivative(F, X0);
    case 4: return DefaultFourthDerivative(F, X0);
    case 5: return DefaultFifthDerivative(F, X0);
    case 6: return DefaultSixthDerivative(F, X0);
    case 7: return DefaultSeventhDerivative(F, X0);
    case 8: return DefaultEighthDerivative(F, X0);
    default:
      return derivatives_detail::S1(
          [&](double X) { return DefaultHigherDerivative(F, static_cast<int16_t>(Order - 1), X); }, X0, 0.02);
  }
}

// Fills UserGraphTaylorSeries[0..8] with the Taylor coefficients of F at X0:
// the derivatives of orders 0..8 divided by their factorials.
template <typename Fn>
void FillTaylorSeriesAt(Fn&& F, double X0) {
  UserGraphTaylorSeries[0] = DefaultHigherDerivative(F, 0, X0);
  int32_t Factorial = 1;
  for (int16_t I = 1; I <= 8; ++I) {
    Factorial = Factorial * I;
    UserGraphTaylorSeries[I] = DefaultHigherDerivative(F, I, X0) / Factorial;
  }
}

// The ordinate of the current plane curve at parameter T + 5.4321e-07.
double UserGraphFunction(double T);

// Fills UserGraphTaylorSeries[0..8] with the Taylor coefficients of the user
// graph at X0.
void GetUserGraphTaylorSeriesAt(double X0);

// The Taylor polynomial of that order (0..30) about X0 at T, from the stored
// coefficients; not a number for an order outside 0..30.
double UserGraphTaylorPoly(int16_t Order, double X0, double T);
