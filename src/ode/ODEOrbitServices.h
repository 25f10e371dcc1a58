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
#include <functional>

#include "formula/ExpTree.h"
#include "math/MyTypes.h"
#include "toolbox/Rects.h"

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
// The accuracy demonstration that replaces a step of the 2-D first-order
// orbit while ODEDemoMode is set: the reference orbit in dark green (80 steps
// of h0/64, ringed after 64), the landing points of the method for the steps
// h0/16 .. 15 h0/16, rings at the full step's result and at the start, and,
// unless Delete is pending, the construction of the method. Sets Dot_Spacing
// to 0; (x1, y1) is the full step's result.
void AccuracyDemo(std::int16_t method, double T, double x, double y, double h0, double& x1, double& y1);

// Central force: the planar orbit of a particle of mass Mass under the force
// law TheCentralForce, integrated in polar coordinates with the conserved
// angular momentum. The orbit is drawn until the mouse button is down, the
// particle is 1000 pixels out or faster than 50, or, while morphing, its time
// passes FinalTime; the end state becomes the current state.
inline double AngularMomentum = 0;  // m (x y' - y x') of the current orbit
// F(r) along the radius (positive pushes outward); the user law stores r into
// EXPR_R and evaluates TheExp_r. Coulomb, Power Law and Yukawa give 0 below
// r = 0.001.
double ForceLaw(const ExpTree& TheExp_r, double Radius);
double Radius_Dot(double Radius, double RadiusDot);
// (F(r) + L^2 / (m r^3)) / m.
double RadiusDot_Dot(const ExpTree& TheExp_r, double Radius, double RadiusDot);
// L / (m r^2).
double Theta_Dot(double Radius, double RadiusDot);
// One classical Runge-Kutta step of (r, r', theta).
void SolveNewtonsEquations(const ExpTree& TheExp_r, double r_0, double rdot_0, double theta_0, double StepSize,
                           double& r_1, double& rdot_1, double& theta_1);
// Integrates and draws one orbit until the user aborts (UserWantsAbort: the
// button, Escape or another abort key), the particle leaves the picture or
// is faster than 50, or, during a morph, the time passes FinalTime.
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

// Direction fields drawn under the orbits.
// The world coordinates of the corners of the window rectangle R.
void GetCorners(const Rect& R, Point2D& TL, Point2D& TR, Point2D& BL, Point2D& BR);
// The needle grid of the plane fields into the current port: spacing d of a
// 22nd of the visible width, rows from the top, 20 needles a row, each from
// its grid point along the field, 0.3 d long unless the field is below
// 0.001. Category 53 (1, x'(t = x, x = y)), 40 (x', y') at time T, 50 the
// phase plane (y, x''(T, x, y)).
void DrawPlaneDirectionField(double T);
// Category 53 on screen, then into the update buffer.
void ShowDirectionField1D();
// Categories 40 and 50 at time T into the first off-screen buffer, over the
// picture so far; nothing with the Poincare map.
void ShowDirectionField2D(double T);
// The needles of the 3-D field of category 38 or 52 at time 0, each from its
// grid point p to its end e: a cube of DirectionField3DNumberOfPlanes (at
// least 1) planes from the window's size, the field capped at 3 times the
// average norm (norms at or above 200 for Lorenz, 50 otherwise left out of
// the average), scaled so that the largest norm below the cap gives
// DirectionField3DScale times the spacing; clipped needles and norms from
// 10^9 up are skipped.
void DirectionField3DNeedles(const std::function<void(const vector&, const vector&)>& visit);
// Categories 38 and 52 in anaglyph stereo: the needles on screen.
void ShowDirectionField3D();

// Clears the ODE graphics, redraws the axes when visible, refreshes the
// window and the update buffer.
void DoEraseScreen();
// Erases only the ODE pane and redraws its axes.
void DoEraseODEPane();
