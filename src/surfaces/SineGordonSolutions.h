// The closed-form solutions q(u, v) of the sine-Gordon equation and their
// first partial derivatives: the pseudosphere solution, one- to four-soliton
// solutions by Baecklund superposition, the breather, the double breather
// (with its kink-breather and single-breather forms) and a periodic solution
// from the tabulated pendulum. The soliton surfaces integrate their frames
// from q and its derivatives; the Waves category draws q and q_u as waves.
//
// SetParameterConstants derives every constant the formulas need from AA .. DD
// (and HH), normalises the breather and decides whether the parameters are
// admissible; it runs after every change of the solution or its parameters
// and before any evaluation.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The coordinates of the solution: along the curvature lines or the
// asymptotic lines of the surface.
inline constexpr int CurvatureCoordinates = 10;
inline constexpr int AsymptoticCoordinates = 20;

// Constants that SetParameterConstants derives.
inline double CosecPiAA = 0.0, CotanPiAA = 0.0, CosecPiBB = 0.0, CotanPiBB = 0.0;
inline double Sqrt1_AAAA = 0.0;  // sqrt(1 - AA^2), kept while |AA| > 1
inline double AAPlus1Over = 0.0, AAMinus1Over = 0.0;
inline double Breath1 = 0.0, Breath2 = 0.0, Breath3 = 0.0, Breath4 = 0.0;
inline double FcnBAABB = 0.0;
inline complex ZZ{0.0, 0.0}, WW{0.0, 0.0};
// The parameters are not admissible for the current surface.
inline bool InvalidFlag = false;

// Sets the constants above in this order: the pendulum table of the periodic
// solution; the breather normalisation (BB != 0, CC = 0), which overwrites AA,
// BB, the ranges, Nominal_*Resolution, the scaling and PInitial; the
// cosecants, cotangents and breather constants; the admissibility.
void SetParameterConstants();
// q(U, V) of TheSineGordonSolutionName.
double SineGordonSolution(double U, double V);
// dq/dU and dq/dV: analytic where q = 4 arctan(Core), by central differences
// of step 2^-20 otherwise.
double SineGordonSolution_U(double U, double V);
double SineGordonSolution_V(double U, double V);

// q = 4 arctan(Core) and the exact partial derivatives of the core, for the
// solution codes 320-324 and TheCoordinatesType 10 or 20; 0 otherwise.
double Core(double U, double V);
double Core_U(double U, double V);
double Core_V(double U, double V);

// cot r and 1/sin r; sgn(sin r) 1e20 when |sin r| < 1e-20 (0 for sin r = 0).
double Cotan(double R);
double Cosec(double R);

// The one-soliton exponent, its exponential and the one-soliton for the
// Baecklund parameter X, with their analytic derivatives.
double FcnA(double X, double U, double V);
double FcnE(double X, double U, double V);
double FcnQ1(double X, double U, double V);
double FcnE_U(double X, double U, double V);
double FcnE_V(double X, double U, double V);
double FcnQ1_U(double X, double U, double V);
double FcnQ1_V(double X, double U, double V);
// The velocity factor sin(pi (X1 + X2)/2) / sin(pi (X2 - X1)/2).
double FcnB(double X1, double X2);
// The two-, three- and four-soliton tangents and solutions by superposition.
double FcnF(double X1, double X2, double U, double V);
double FcnQ12(double X1, double X2, double U, double V);
double FcnF_U(double X1, double X2, double U, double V);
double FcnF_V(double X1, double X2, double U, double V);
double FcnQ12_U(double X1, double X2, double U, double V);
double FcnQ12_V(double X1, double X2, double U, double V);
double FcnH(double X1, double X2, double X3, double U, double V);
double FcnQ123(double X1, double X2, double X3, double U, double V);
double FcnK(double X1, double X2, double X3, double X4, double U, double V);
double FcnQ1234(double X1, double X2, double X3, double X4, double U, double V);
// Their analytic derivatives (the solution's own derivatives take central
// differences for three and four solitons): FcnM = (B(X2,X3)^2 + H^2)/B(X2,X3)
// and FcnJ = 4/(H^2 + 1) are the factors of the three-soliton forms, FcnN and
// FcnP the same of the four-soliton tangent K.
double FcnM(double X1, double X2, double X3, double U, double V);
double FcnH_U(double X1, double X2, double X3, double U, double V);
double FcnH_V(double X1, double X2, double X3, double U, double V);
double FcnJ(double X1, double X2, double X3, double U, double V);
double FcnQ123_U(double X1, double X2, double X3, double U, double V);
double FcnQ123_V(double X1, double X2, double X3, double U, double V);
double FcnN(double X1, double X2, double X3, double X4, double U, double V);
double FcnK_U(double X1, double X2, double X3, double X4, double U, double V);
double FcnK_V(double X1, double X2, double X3, double X4, double U, double V);
double FcnP(double X1, double X2, double X3, double X4, double U, double V);
double FcnQ1234_U(double X1, double X2, double X3, double X4, double U, double V);
double FcnQ1234_V(double X1, double X2, double X3, double X4, double U, double V);

// The complex superposition of the breathers.
complex BSumDif(complex Z1, complex Z2);
complex BTan_Dif(complex Z1, complex Z2);
complex Tan1(complex W, double X, double T);
complex Tan12(complex W1, complex W2, double X, double T);
complex Tan123(complex W1, complex W2, complex W3, double X, double T);
complex Tan1234(complex W1, complex W2, complex W3, complex W4, double X, double T);
double AFcnQ12Re(complex Z, double X, double T);
double AFcnQ123Re(complex Z, complex W, double X, double T);
double AFcnQ1234Re(complex Z, complex W, double X, double T);

// arctan X on the branch nearest ThePreviousValue, so that successive calls
// along a curve give a continuous angle.
double ArcTangent_MV(double X, double& ThePreviousValue, std::int16_t& TheBranch, bool& IsInitialized);
