// Cubic curves of the Plane Curves menu: their implicit functions, exact
// parametrisations of the curves and of the two branches of the elliptic
// cubic, a sampler that draws a curve from such a parametrisation, the
// chord-and-tangent group law on the elliptic cubic x + 1/x = aa (y - 1/y)
// with a finite cyclic subgroup of it, and the demonstrations that show three
// collinear points adding up to the neutral element.
//
// The neutral element of the elliptic cubic is the origin O, an inflection
// point of every curve of the family; T1 and T2 are its 2-division points at
// infinity in the horizontal and the vertical direction.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// F(x, y) whose zero set is the curve: 190 y^2 - x^2 (1 - x); 191
// 27 aa y^2 - 4 x^2 (x + bb); 2533 (1 + (aa x)^2) y - 2 aa x; 2534
// (1 - (aa x)^2) y - 2 aa x; 2535 (x + 1/x) - aa (y - 1/y).
double NodalCubicImplicitPlaneCurveFunction(double x, double y);
double CuspidalCubicImplicitPlaneCurveFunction(double x, double y);
double RationalCubicAsGraphIImplicitPlaneCurveFunction(double x, double y);
double RationalCubicAsGraphIIImplicitPlaneCurveFunction(double x, double y);
double EllipticCubicImplicitPlaneCurveFunction(double x, double y);

// The point of curve TheCurve (191, 2503, 2531, 2533, 2534 or 2535) at
// parameter T. Branch is read for 2535 only: 1 is the branch with |y| < 1,
// 2 the one with |y| > 1; both give (0, 0) at T = 0. Any other curve or
// branch gives (0, 0).
Point2D CurveParameterizationOf(std::int16_t TheCurve, double T, std::int16_t Branch);

// Draws branch Branch of TheCurve into the current port: TResolution points
// from TMin in steps of (TMax - TMin)/TResolution, the pen lifted where the
// L1 step between neighbours is 20 or more (or not a number).
void DrawCurveUsingParametricRepresentation(std::int16_t TheCurve, std::int16_t Branch);

// The group law on the elliptic cubic; none of them reads aa.
Point2D EllipticCubicMinus(const Point2D& P);
Point2D EllipticCubicDouble(const Point2D& P);
Point2D EllipticCubicSum(const Point2D& P1, const Point2D& P2);
Point2D EllipticCubicDifference(const Point2D& P1, const Point2D& P2);
Point2D EllipticCubicKTimes(const Point2D& P, std::int16_t K);
// P + T1 = (-1/x, -y) and P + T2 = (-x, 1/y).
Point2D EllipticCubicSumWithFirst2DivisionPointOf(const Point2D& PointOnCurve);
Point2D EllipticCubicSumWithSecond2DivisionPointOf(const Point2D& PointOnCurve);

inline constexpr std::int16_t MaxGroupHalfOrder = 30;
// The half order N (15 .. 30) of the subgroup last drawn.
inline std::int16_t GroupHalfOrder = 15;
// Entry i: the x coordinate of i G as last computed by
// DrawEllipticCubicCurveAndDiscreteSubgroup.
inline double GroupElementXValue[MaxGroupHalfOrder + 1] = {};

// The x coordinate of the subgroup's generator for half order N (15 .. 30).
double GeneratorXValue(std::int16_t N);
// I G for -N <= I <= N from the last drawing (branch-1 points), O otherwise.
Point2D GroupElement(std::int16_t I);
// GroupElement(I) + T2.
Point2D CosetElement(std::int16_t I);
// Clamps HH to 15 .. 30 (stored back), draws both branches of 2535 and shows
// the elements 0 .. MyRound(2N/3) of the subgroup with their associated
// points -P, P + T2 and -(P + T2) as blue square dots.
void DrawEllipticCubicCurveAndDiscreteSubgroup();

// The demonstrations run after drawing 2531, 2533/2534 and 2535.
void PostProcessCubicPolynomialGraph();
void PostProcessRationalCubicGraphs();
void PostProcessEllipticCubic();
// Called with the x of P1 and P2 of every frame of the elliptic cubic's
// demonstration as it is drawn (nullptr: none). For tests.
using EllipticCubicFrameObserver = void (*)(double A, double B);
void SetEllipticCubicFrameObserverForTesting(EllipticCubicFrameObserver observer);
// The chord P1 P2 P3 on the current rational cubic graph (2533 or 2534) at
// parameters T1, pi/6 and -(T1 + pi/6), with the same points moved by the
// 2-division point T.
void ShowAdditionOnRationalCubicAsGraph(double T1);
// The animated addition on 2533 over the unit circle (the Action item "Show
// Addition Demo").
void ShowAdditionOnRationalCubicGraphAndFolium();

// The spacing N of the cubic polynomial graph's points: MyRound(|bb|)
// clamped to 10 .. 40.
std::int32_t CubicPolynomialGraphSpacing();
// Calls Frame(i1, i2) for the index pairs of the cubic polynomial graph's
// demonstration with spacing N, in order, while it returns true; false when
// a call returned false.
template <typename FrameFn>
bool RunCubicPolynomialGraphIndices(std::int32_t N, FrameFn&& Frame) {
  for (std::int32_t i1 = -(2 * N / 3) - 2; i1 <= -4; ++i1) {
    for (std::int32_t i2 = N; i2 >= -i1 + 1; --i2)
      if (!Frame(i1, i2)) return false;
    for (std::int32_t i2 = -i1 + 1; i2 <= N; ++i2)
      if (!Frame(i1, i2)) return false;
  }
  return true;
}

// One step of a demonstration that swings between frame 0 and frame L:
// at 0 or L the direction turns and Turns counts one more; then the frame
// moves on.
inline void AdvanceSwingingFrame(std::int32_t& Frame, std::int32_t& Direction, std::int32_t& Turns,
                                 std::int32_t L) {
  if (Frame == L || Frame == 0) {
    Direction = -Direction;
    Turns = Turns + 1;
  }
  Frame = Frame + Direction;
}

// One frame (0 .. MorphingStripLength) of the cuspidal cubic's collinear or
// concurrent create-demonstration (WantsFirstDemo), drawn over the curve only
// when bb = 0; every frame flushes and pauses 20 ticks.
void PostProcessParametrizedCuspidalCubic(std::int32_t Frame);
