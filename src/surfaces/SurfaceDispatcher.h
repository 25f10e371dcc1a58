// The surface dispatcher: XYZ(u, v) is the one entry through which the program
// evaluates the current parametric surface, chosen by TheSurface (the command
// id of its menu item). The surface routines read their parameters from the
// program-wide AA .. II, MM and per-surface flags. XYZ_U and XYZ_V are its
// partial derivatives by central differences with h = 2^-16 (factor 32768).
// The unit also holds the stereographic maps shared by the surface families.
//
// Each surface family has rows in the table; an id without a row (a surface
// drawn by another route: implicit, integrated, user-defined) gives the carrier point of the torus curve when that curve is current, and
// the origin otherwise, never an undefined point.
#pragma once

#include "math/MyTypes.h"

vector XYZ(double u, double v);
vector XYZ_U(double u, double v);
vector XYZ_V(double u, double v);

// True when TheSurface has a row in the dispatcher's table.
bool SurfaceHasFormula(int surfaceId);

// Inverse stereographic projection from the plane onto the unit sphere:
// (2u, 2v, 1 - u^2 - v^2) / (1 + u^2 + v^2).
vector StereoProject2Sphere(double u, double v);
// Stereographic projection of a point of the unit sphere from (0, 0, -1) to
// the plane z = 0: (x/(1 + z), y/(1 + z), 0); no guard for z = -1.
vector StereoProj2Plane(const vector& sp);

// The step and factor of the central differences of surface points.
inline constexpr double kSurfaceDerivativeStep = 1.52587890625e-05;  // 2^-16
inline constexpr double kSurfaceDerivativeFactor = 32768.0;          // 1 / (2h)
