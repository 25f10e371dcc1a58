// The tabulated solution y(t) of the pendulum equation
// y'' = -CC sin(AA y)/AA (y'' = -CC y when AA = 0) with y(0) = HH, y'(0) = BB,
// used by the sine-Gordon surfaces and a plane curve. It is integrated once
// into a table over t in [-20, 20] (spacing 0.02) whenever the parameters
// change; values are then read from the nearest entry and refined by a few
// steps.
#pragma once

#include <cstdint>

// A read never takes more than this many refinement steps: values far outside
// [-20, 20] are reached with proportionally longer steps.
constexpr int32_t kMaxPendulumReadSteps = 100000;

// The number of refinement steps for a read DT away from the nearest table
// entry: 4 within one table spacing, else 4 |DT / 0.02| + 1 rounded, at most
// kMaxPendulumReadSteps.
int32_t PendulumReadSteps(double DT);

// With ArrayDone false: (re)builds the table from Val0 and DVal0 and returns
// the value at t = -20. With ArrayDone true: y(T) from the table (not a number
// for a T that is not a number).
double ODEFunction2nd(double T, double Val0, double DVal0, bool ArrayDone);

// ODEFunction2nd(T, HH, BB, true): the current pendulum solution at T.
double PendulumODEFunc(double T);
