// Elliptic functions by differential equations. Each of the four functions is
// the solution of an autonomous equation (w')^2 = P(w), P of degree 4 or 3,
// started at z = 0 with w = 0 and a known first derivative, and carried along
// paths in the z-plane by the implicit complex ODE solver. EFcn_Initialize sets
// the coefficients from the branch value D; the periods are integrals of dw/w'
// with a continued square root, and so is the inverse function.
#pragma once

#include "math/MyTypes.h"

// Sets the program-wide EFcn_ values from the branch value D, in order,
// computing the periods last.
void EFcn_Initialize(complex G_EFcn_BranchValue_D);

// (w')^2 as a polynomial in W for the function EFcn.
complex EFcn_Square_Of_FirstDerivative(complex W, EllipticFcn EFcn);
// w'' = (1/2) d(w')^2/dw at W.
complex EFcn_Second_Derivative(complex W, EllipticFcn EFcn);

// The most steps EFcn_PropogateValueAndVelocity takes (its step count is a
// 16-bit number).
constexpr int32_t kMaxEllipticPropagationSteps = 32767;

// Carries value and derivative of EFcn from Z1 to Z2 in steps of about
// StepSize, at most kMaxEllipticPropagationSteps of them. When Z1 = Z2 (no
// step to take) FinalValue is InitialValue and FinalVelocity the derivative
// there on the branch of the guess.
void EFcn_PropogateValueAndVelocity(complex Z1, complex Z2, complex InitialValue, complex GuessedInitialVelocity,
                                    complex& FinalValue, complex& FinalVelocity, double StepSize, EllipticFcn EFcn);

// The integrands of the period integrals: continue the sheet of sqrt((w')^2)
// of J_D to To and return 1/sheet.
complex EllFcn_Period_Integrand(complex& Sheet, complex From, complex To);

// The two periods of J_D: integrals of dw/sqrt((w^4 + 1) - M_D w^2) from 0 to 1
// and from 0 to i, the sheet starting at 1 each time.
void EllFcn_GetPeriods(complex& Period1, complex& Period2);

// z(FinalPoint) - z(InitPoint) for the inverse function of EFcn: the integral
// of dw/w' along the segment. SheetValue is w' at InitPoint on entry and at
// FinalPoint on exit.
complex EllFcn_InverseIntegral(complex& SheetValue, complex InitPoint, complex FinalPoint, EllipticFcn EFcn);
