// Approximations of a user graph y = f(x) (the "User(Graph)..." curve):
// Taylor polynomials at a point, the interpolating polynomial through equally
// spaced nodes and partial sums of the Fourier series, each drawn over the
// already drawn graph in the current port, with its order as a label. The
// post-processing show of the user graph (PostProcessUserGraphPlaneCurve,
// declared with the other demonstrations) runs them stage by stage.
#pragma once

#include <cstdint>

inline constexpr char kTaylorStageTitle[] = "Approximation By Taylor Polynomials";
inline constexpr char kInterpolationStageTitle[] = "Approximation By Interpolating Polynomials";
inline constexpr char kFourierStageTitle[] = "Approximation By Fourier Series";

// The Taylor polynomials of the user graph about X0, over a fifth of the x
// range centred at X0: first cc := max(round(cc), 1) and dd := min(round(dd),
// 8) are written back; then the orders cc .. dd are drawn, or only the order
// of a digit key held down. Order i is drawn in hue i/6 and labelled at
// (0, -0.12 (i + 1)).
void ShowUserGraphTaylorSeriesAt(double X0);
// The polynomial of degree K through K + 1 equally spaced nodes from 0.9 XMin
// to 0.9 XMax, drawn over that node range and labelled K at (0, -0.25).
void ShowUserGraphInterpolationPolyOfOrder(std::int16_t K);
// The Fourier partial sum of order K of the coefficients computed last, over
// [TMin, TMax], labelled K at (0, -0.25).
void ShowFourierSeriesPartialSum(std::int16_t K);
// Partial sums of orders 1 .. min(50, round(gg)), each on a fresh copy of the
// graph in the current port, shown with one copy of work buffer 1 and held 50
// ticks; an abort ends the sequence.
void ShowSequenceOfPartialSumsOfUserGraphFourierSeries();

// What the pictures report to a test: the kind, and the point (Taylor fan),
// the order (polynomials and partial sums).
enum class ApproximationPicture { TaylorFan, TaylorPolynomial, InterpolatingPolynomial, FourierPartialSum };
using ApproximationObserver = void (*)(ApproximationPicture picture, double value);
void SetApproximationObserverForTesting(ApproximationObserver observer);
