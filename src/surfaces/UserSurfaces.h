// The user surface (1548): six forms evaluated on the compiled user formulas
// F1, F2, F3 (gExpRealUser1 .. 3), chosen by UserSurfaceType. The form by
// arclength (1542) takes F2 as the radius of a profile parametrised by
// arclength; its height is tabulated, and its u range is first narrowed to
// where |d/du F2| < 1.
#pragma once

#include "math/MyTypes.h"

// Scratch samples of the radius check, indexed 0 .. 241.
inline double ValuesAlongCurveArray[242] = {};

// The text shown when the radius is too steep everywhere.
inline constexpr char kNoUsefulProfileMessage[] = "No subinterval with (|d/du rad(u)| < 1) found. No useful image";

vector UserSurfaceXYZ(double u, double v);
// Central difference of F2 with h = 2^-16.
double UserDr(double u);
// sqrt|1 - UserDr(u)^2|.
double UserDHT(double u);
// The profile height of the form by arclength; not a number when the check
// refused the radius and no table exists.
double UserHT(double u);
// Fills the profile table (Curvature1SurfOfRevArray) over the u grid.
void CreateType2SurfOfRevArray();
// True when |d/du F2| < 1 holds on a subinterval; UMin, UMax are narrowed to
// it with a message (none while an animation runs).
bool CheckUserDr();
// True while the current surface is the form by arclength and its radius was
// refused: there is nothing to draw.
bool UserProfileIsRefused();
// The builder run with the other tables: the check, then the table, or the
// message above and no table.
void CreateUserSurfaceArrays();
