// Mouse-driven tools of the graphics window. The program polls the pointer
// while a command runs: a rubber-band line or circle dragged from a point, the
// ray-angle ruler of the caustics construction, and the derivative of a
// conformal map at the mouse point, shown as a small grid that follows the
// pointer. Every overlay is drawn in exclusive-or mode, so that drawing a
// figure twice removes it.
#pragma once

#include <cmath>
#include <cstdint>

#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/EllipticODE.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "toolbox/Rects.h"

// The figure of a rubber band.
using GeomObject = int16_t;
constexpr GeomObject kGeomLine = 1;
constexpr GeomObject kGeomCircle = 2;

// Rubber band from InitialPoint while the button is held. Complete is true
// when the pointer moved and a figure was drawn; FinalPoint is then the last
// pointer position. The overlay is removed before it returns.
void FollowMouse(Point InitialPoint, GeomObject TheObject, Point& FinalPoint, bool& Complete);

// The bounds of the circle about Centre through the pointer at OnCircle:
// radius MyRound of the distance.
Rect RubberBandCircleRect(Point Centre, Point OnCircle);

// The caustics ray-angle ruler; does nothing unless WantsCaustics.
void MoveMouseRuler1();

// The ruler's position for a pointer column h, 0 at ScreenWidth - 200 and 1 at
// ScreenWidth - 9; UMax is a quarter of it.
double RulerFraction(int16_t h);

// True when the user clicked in time and the derivative display ran. Does
// nothing (false) for the Riemann sphere, and when the decoration grid of
// size 3 x ResolutionFactor does not fit the grids.
bool ShowDerivativeAtMousePoint();

// Follows the pointer while the button is held, redrawing the derivative
// grid of size Num; returns the last pointer position.
void FollowMouseInRange(int32_t Num, Point& MyMousePoint);

// Whether a decoration grid of size Num (Num + 1 nodes a side) fits the
// 241 x 241 grids and the domain grid of UResolution x VResolution nodes.
bool DecorationGridFits(int32_t Num);

// Computes DecorationConformalComplexGrid for the pointer position NewP with
// the current conformal map; CurrentArg holds the preimage point (or, for the
// elliptic-function map, the derivative) from one call to the next. Does
// nothing unless DecorationGridFits(Num).
void MakeDecorationComplexGrid(int32_t Num, bool Continue, Point NewP, complex& CurrentArg);

// The conformal maps whose derivative display differs from the others'.
constexpr int16_t kNonConformalConjMap = 2916;  // "z --> conj(z) + aa z^2"
constexpr int16_t kEllipticFunctionMap = 2918;

// e^-12: the step of the numerical derivative of the map.
constexpr double kMapDerivativeStep = 6.14421235332821e-06;

// The same for the map f and the plane point w under the pointer.
template <typename Map>
void MakeDecorationComplexGridFor(Map&& f, int32_t Num, bool Continue, complex w, complex& CurrentArg) {
  if (!DecorationGridFits(Num)) return;
  ComplexGrid& P = *PreImageConformalComplexGrid1;
  ComplexGrid& G = *DecorationConformalComplexGrid;
  complex D{0.0, 0.0};  // the derivative of the map at the preimage

  auto NumericalDerivativeAt = [&f](complex Arg) {
    const double h = kMapDerivativeStep;
    return (f(complex{Arg.Re + h, Arg.Im}) - f(complex{Arg.Re - h, Arg.Im})) * 0.5 / h;
  };
  auto DeltaZToDeltaW = [&](complex dz) {
    if (TheConformalMap == kNonConformalConjMap) return 2.0 * AAA * CurrentArg * dz + Conjugate(dz);
    return D * dz;
  };
  auto RelaxedNewton = [&](int N, complex Arg, complex Val, complex FinalVal) {
    const complex Delta = FinalVal - Val;
    complex delta{0.0, 0.0};
    if (TheConformalMap == kNonConformalConjMap) {
      // The exact solution of c delta + conj(delta) = Delta; no step where the
      // linear map is singular.
      const complex c = 2.0 * AAA * CurrentArg;
      const double Denominator = 1 - 4 * AbsSquare(AAA) * AbsSquare(CurrentArg);
      if (Denominator != 0 && std::isfinite(Denominator))
        delta = (Conjugate(Delta) - Conjugate(c) * Delta) / Denominator;
    } else {
      D = NumericalDerivativeAt(Arg);
      delta = (Delta / std::sqrt(static_cast<double>(N))) * Conjugate(D) / (AbsSquare(D) + 0.015625);
    }
    return Arg + delta;
  };
  // The node of P whose image is nearest to w; a node replaces the best only
  // when strictly nearer.
  auto FindBest_i_j = [&](int32_t& i, int32_t& j) {
    i = 1;
    j = 1;
    double Best = AbsSquare(f(P(1, 1)) - w);
    for (int32_t p = 1; p <= UResolution; ++p)
      for (int32_t q = 1; q <= VResolution; ++q) {
        const double Distance = AbsSquare(f(P(p, q)) - w);
        if (Distance < Best) {
          Best = Distance;
          i = p;
          j = q;
        }
      }
  };
  // The v direction wraps round a closed grid.
  auto EndMod = [](int32_t k) { return k <= VResolution ? k : k + 1 - VResolution; };

  int32_t i = 2, j = 2, i0 = 2, j0 = 2;
  if (TheConformalMap == kEllipticFunctionMap) {
    D = TheSquareRootNearer(CurrentArg, EFcn_Square_Of_FirstDerivative(w, The_EllipticFcn));
    CurrentArg = D;
  } else {
    complex z;
    if (Continue && PreImageGridType == 10 && AbsSquare(f(CurrentArg) - w) < 2.0) {
      z = CurrentArg;
    } else {
      FindBest_i_j(i, j);
      z = P(i, j);
      i0 = i < UResolution - Num ? i : UResolution - Num;
      j0 = j < VResolution - Num ? j : VResolution - Num;
      if (PreImageGridType != 10 && std::fabs(VMax - VMin - 6.2831853071796) < 0.0009765625) j0 = j;
    }
    for (int K = 1; K <= 5; ++K) z = RelaxedNewton(1, z, f(z), w);
    CurrentArg = z;
    D = NumericalDerivativeAt(z);
  }

  // The image of the domain grid's cells near z under dz -> D dz, placed at w.
  G(1, 1) = w;
  for (int32_t k = 1; k <= Num; ++k) G(k + 1, 1) = G(k, 1) + DeltaZToDeltaW(P(i0 + k, j) - P(i0 + k - 1, j));
  for (int32_t r = 0; r <= Num; ++r)
    for (int32_t c = 1; c <= Num; ++c)
      G(r + 1, c + 1) = G(r + 1, c) + DeltaZToDeltaW(P(i0 + r, EndMod(j0 + c)) - P(i0 + r, EndMod(j0 + c - 1)));
}
