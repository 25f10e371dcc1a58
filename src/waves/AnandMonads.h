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

// The last point evaluated and the inverse of its middle matrix.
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
// middle matrix is singular.
double Anand2(double x, double y, double t);
