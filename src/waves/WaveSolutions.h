// The wave state's closed forms: u(x, t) of the KdV solitons, the wave group,
// the Burgers initial profile, the sine-Gordon solutions and the user formula,
// and psi(x, t) of the cubic Schroedinger (NLS) solitons and breather.
//
// Every function reads the current parameters at each call. Only the NLS
// one-soliton writes parameters: AAA, BBB, and CC, DD when CC + i DD reaches
// modulus 1 (they are shrunk to modulus 0.99 and stay so).
#pragma once

#include "formula/ExpTree.h"
#include "math/MyTypes.h"

// The sample arrays hold this many entries.
inline constexpr int MaxWaveShapeResolution = 1024;

// Option and Command were both held when the latest profile frame was sampled;
// it swaps solution and derivative of a sine-Gordon wave.
inline bool OptionCommandFlag = false;

// XResolution kept within 2 .. MaxWaveShapeResolution, for the sampling and
// drawing loops (a settings file may bring any count).
int WaveSampleCount();

double KdVSolution(double X, double T);
// The NLS one-soliton's parameters as its evaluation takes them: AAA is
// aa + i bb, BBB is cc + i dd with cc + i dd moved inside the unit circle.
void TakeOneSolitonParameters();
complex CubicSchrodingerOneSolitonSolution(double X, double T);
complex CubicSchrodingerTwoSolitonSolution(double X, double T);
complex CubicSchrodingerDoubleBreatherSolution(double X, double T);
// 421 one-soliton, 422 two-soliton, 423 double breather, else 0.
complex CubicSchrodingerSolution(double X, double T);
// CubicSchrodingerSolution for the NLS equation, else 0.
complex ComplexWaveEquationSolution(double X, double T);
// The real value u(x, t) of the current equation; TheExp_XT is the user
// formula compiled over x and t (read for the user wave only).
double WaveEquationSolution(const ExpTree& TheExp_XT, double X, double T);
// x := X, t := T in the formula cells, then the tree's value (0 when it has none).
double UserWaveFunction(const ExpTree& TheExp_XT, double X, double T);

// The user formula gExpRealUser1 folded over x and t into TheTree (with the
// parameters refreshed first); ExpTreeDone(TheTree) releases it.
void CompileUserWaveTree(ExpTree& TheTree);
