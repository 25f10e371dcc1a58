// Fixed-step one-step integrators of the ODE orbits. Each takes the time, the
// state and the step and writes the state one step later into its last
// arguments; it calls the right-hand sides of the current equation
// (ode/ODEOrbitServices.h) and keeps no state of its own. A step of 0 gives
// the input back; a negative step integrates backward in time.
#pragma once

#include <cstdint>

void RungeKutta1D1stOrder(double T, double X0, double StepSize, double& X1);
void Euler2D1stOrder(double T, double X0, double Y0, double StepSize, double& X1, double& Y1);
void MidTangent2D1stOrder(double T, double X0, double Y0, double StepSize, double& X1, double& Y1);
void RungeKutta2D1stOrder(double T, double X0, double Y0, double StepSize, double& X1, double& Y1);
void Taylor2nd2D1stOrder(double T, double X0, double Y0, double StepSize, double& X1, double& Y1);
void MidTaylor2D1stOrder(double T, double X0, double Y0, double StepSize, double& X1, double& Y1);
void RungeKutta3D1stOrder(double T, double X0, double Y0, double Z0, double StepSize, double& X1, double& Y1,
                          double& Z1);
void RungeKutta1D2ndOrder(double T, double X0, double U0, double StepSize, double& X1, double& U1);
void MiddleTaylor1D2ndOrder(double T, double X0, double U0, double StepSize, double& X1, double& U1);
void RungeKutta2D2ndOrder(double T, double X0, double U0, double Y0, double V0, double StepSize, double& X1,
                          double& U1, double& Y1, double& V1);
void RungeKutta3D2ndOrder(double T, double X0, double U0, double Y0, double V0, double Z0, double W0,
                          double StepSize, double& X1, double& U1, double& Y1, double& V1, double& Z1,
                          double& W1);

// The step of a two-dimensional first-order orbit by method (1 Euler,
// 2 mid-tangent, 3 second-order Taylor, 4 Runge-Kutta, 5 mid-Taylor); any
// other number steps by Runge-Kutta.
void Step2D1stOrder(std::int16_t method, double T, double X0, double Y0, double StepSize, double& X1,
                    double& Y1);
