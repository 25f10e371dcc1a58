// The ODE equations and their orbits: the right-hand sides of the built-in
// and user equations (a case chain on TheODE each), the orbit drawers of the
// six equation categories, the saved initial values and the erasing of the
// ODE graphics.
//
// An orbit runs inside the command that starts it, one fixed step at a time
// (ode/ODEIntegrators.h), each step drawn at once and followed by the speed
// and stop poll (ode/ODEOrbitFrame.h). The state where a run ends becomes the
// current state (Current_Time, XCurrent, ...).
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// Orbit-control state of the drawers.
inline bool TimeToStop = false;              // the user stopped the run
inline std::int32_t WaitCount = 0;           // step counter of the speed and stop poll
inline bool WatchForClicks = true;           // false while an orbit is drawn
inline bool TheEquationIsAutonomous = false; // the right-hand side does not depend on t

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
// The step of the 3-D first-order orbit with randomized steps wanted:
// StepSize (1 + 0.35 r / 32767), r the next MBRandom; StepSize otherwise.
// The orbit itself always steps by StepSize.
double GetStepSize(double stepSize);
// Seam: the central-force work integrates and draws its orbit here.
void CreateCentralForceOrbit(double xInitial, double yInitial, double xDotInitial, double yDotInitial,
                             double stepSize);

// Right-hand sides of the current equation. The user equations store the
// state into the formula cells first (1-D: t and x, with u for x''; 2-D and
// 3-D: the positions and velocities, not t) and evaluate the user trees.
double XDot1D(double T, double X);
double XDotDot1D(double T, double X, double U);
// Stores x'' into XT2 and returns x''' (built-in 3601-3605 only).
double UDotDot1D(double T, double X, double U, double& XT2);
double XDot2D(double T, double X, double Y);
double YDot2D(double T, double X, double Y);
// x', y' and, for 3201-3204, x'' and y'' along the orbit.
void XY2Dot2D(double T, double X, double Y, double& XT, double& YT, double& XTT, double& YTT);
double XDotDot2D(double T, double X, double U, double Y, double V);
double YDotDot2D(double T, double X, double U, double Y, double V);
double XDot3D(double T, double X, double Y, double Z);
double YDot3D(double T, double X, double Y, double Z);
double ZDot3D(double T, double X, double Y, double Z);
// The field B at (X, Y, Z) of the charged-particle equations 3801-3804, 3806.
vector MagneticField(double T, double X, double Y, double Z);
double XDotDot3D(double T, double X, double U, double Y, double V, double Z, double W);
double YDotDot3D(double T, double X, double U, double Y, double V, double Z, double W);
double ZDotDot3D(double T, double X, double U, double Y, double V, double Z, double W);
// Whether the current category and equation can show a direction field.
bool CanShowDirectionFields();

// Direction fields. Seams: the direction-field work draws the needles; until
// then the 1-D field draws nothing, the 2-D field prepares the first
// off-screen buffer as the orbit's background (the picture so far) without
// needles, and the 3-D field draws nothing.
void ShowDirectionField1D();
void ShowDirectionField2D(double T);
void ShowDirectionField3D();

// Clears the ODE graphics, redraws the axes when visible, refreshes the
// window and the update buffer.
void DoEraseScreen();
// Erases only the ODE pane and redraws its axes.
void DoEraseODEPane();
