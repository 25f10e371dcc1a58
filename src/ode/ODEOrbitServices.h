// What the shell's ODE controls need of the equations: the saved initial
// values, the orbit drawers, the right-hand sides of the first-order
// equations, the 3-D direction field and the erasing of the ODE graphics.
//
// Seams: the ODE work integrates and draws here. Until it does, the orbit
// drawers and the direction field draw nothing, the initial-value copies do
// nothing and the right-hand sides are 0.
#pragma once

// The initial values (x, y, z, their velocities, the initial time) into a
// private copy, and back; the current state taken as the initial values.
void SaveInitialValues();
void RestoreInitialValues();
void SetInitialValuesToCurrentValues();

// Orbit drawers: initial values, then start time, step size and end time.
void Draw1D1stOrderOrbit(double x0, double startTime, double stepSize, double endTime);
void Draw1D2ndOrderOrbit(double x0, double u0, double startTime, double stepSize, double endTime);
void Draw2D1stOrderOrbit(double x0, double y0, double startTime, double stepSize, double endTime);
void Draw2D2ndOrderOrbit(double x0, double u0, double y0, double v0, double startTime, double stepSize,
                         double endTime);
void Draw3D1stOrderOrbit(double x0, double y0, double z0, double startTime, double stepSize, double endTime);
void Draw3D2ndOrderOrbit(double x0, double u0, double y0, double v0, double z0, double w0, double startTime,
                         double stepSize, double endTime);
void CreateCentralForceOrbit(double xInitial, double yInitial, double xDotInitial, double yDotInitial,
                             double stepSize);

// Right-hand sides of the current first-order equations.
double XDot1D(double T, double X);
double XDot2D(double T, double X, double Y);
double YDot2D(double T, double X, double Y);
double XDot3D(double T, double X, double Y, double Z);
double YDot3D(double T, double X, double Y, double Z);
double ZDot3D(double T, double X, double Y, double Z);

// The direction field of the current 3-D equation when wanted.
void ShowDirectionField3D();
// Clears the ODE graphics, redraws the axes when visible, refreshes the
// window and the update buffer.
void DoEraseScreen();
