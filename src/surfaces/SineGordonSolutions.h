// The closed-form solutions of the sine-Gordon equation q_UV = sin q that the
// soliton surfaces and the Waves category sample.
//
// Seam: the sine-Gordon surfaces work fills these; until then the constants
// stay as they are and every solution and derivative is 0.
#pragma once

// The coordinates on a sine-Gordon surface that the Waves menu chooses.
inline constexpr int CurvatureCoordinates = 10;

// Derives the constants of TheSineGordonSolutionName from the parameters.
void SetParameterConstants();
// q(U, V) of the current solution.
double SineGordonSolution(double U, double V);
// dq/dU of the current solution.
double SineGordonSolution_U(double U, double V);
