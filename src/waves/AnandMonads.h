// The Anand-Ward soliton surfaces built from monads: the monad data, the
// blocks derived from them once per monad, and the height at a point.
#pragma once

#include "waves/BlockMatrices.h"

namespace anand {

// Monad data (N = Nondegen_Size).
inline Matrix2 Alpha1{}, Gam{};
inline aMatrix2 A{};
inline bMatrix2 B{};

// Derived by SetupAnand.
inline complex ZeroC{}, OneC{};
inline Matrix2 Zero2{}, One2{}, Alpha2{}, GammaSquared{}, TwoGGSquared{}, OneTwoGGSquared{}, Alpha2Inv{};
inline Matrix4 BigAlpha2{}, BigAlpha2Inv{}, BigAlpha2Squared{};
inline aMatrix4 BigA{}, BigA_Alpha2Inv{};
inline bMatrix4 BigB{};
inline Matrix2 Psi1{}, Psi2{};
inline Matrix4 XMiddle{}, YMiddle{}, TMiddle{};

// The last point evaluated and the inverse of the middle matrix of the last
// point computed (Anand2 does not compute a remembered height again).
inline double X = 0.0, Y = 0.0, T = 0.0;
inline Matrix4 BigMiddleInv{};

void SetupAnand();
void ComputePsis();
void ComputeMiddles();
void BigMiddleInverse();
// The residual of 2 (Alpha1 Gam - Gam Alpha1) + B A: 0 when the equation holds.
double SmallMonadEquation();
// Self-check printouts to standard output.
void CheckUnitarity(double GivenX, double GivenY, double GivenT);
void TimeDependence(double GivenX, double GivenY, double GivenT);

}  // namespace anand

// The monad surface's height at (x, y) and time t; not finite where the
// middle matrix is singular. Heights already computed for the same monad
// blocks (compared bit for bit) are remembered: the surface's drawings ask
// for the same points again and again.
double Anand2(double x, double y, double t);
// The height computed afresh, remembering nothing.
double Anand2Computed(double x, double y, double t);
