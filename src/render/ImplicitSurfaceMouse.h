// The mouse on a ray-traced implicit surface: with the finished picture on
// screen the user moves the mouse over the surface, and each move draws a
// decoration at the surface point under the mouse, found with the ray
// tracer: the principal curvature circles, the fan of normal-section circles,
// a geodesic from a picked point, a spray or polar grid of geodesics, a grid
// of lines of curvature or of geodesic parallels, and the geodesics through a
// symmetry point whose direction the user steers on a mouse path.
//
// WalkTheImplicitSurface runs one walk from an Action command; MouseToSurface
// does one step of a walk (or the redraw of the stored geodesic, mode 7) and
// returns. The walks poll the pointer, the button and the keys with pauses of
// 0.1 s and redraw only after a move or a key that changed a setting.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "toolbox/Rects.h"

// Steps of the main curve of the curvature grid and base steps of the
// parallel grid (M128), and the steps of each transversal (N128); 128 or 512,
// both set to 128 by every walk.
inline std::int16_t M128 = 128, N128 = 128;
// Sensitivity level 0..9 of the mouse path, and the angle offset that keeps
// the steered direction continuous when it changes.
inline std::int16_t Stufe = 0;
inline double Alpha0 = 0.0;
// Second axis of the plane the symmetry-point direction turns in.
inline vector SecondBase{0.0, 1.0, 0.0};
// Sensitivity divisors: entry k is 16^k.
inline constexpr double defaultPowerEight[10] = {1.0,        16.0,        256.0,        4096.0,        65536.0,
                                                 1048576.0,  16777216.0,  268435456.0,  4294967296.0,  68719476736.0};

// One walk. info: 0 principal curvature circles, 1 normal-curvature fan,
// 3 pick a point then draw geodesics towards the mouse, 5 geodesics from a
// symmetry point steered on the mouse path, 9 geodesic spray, 10 geodesic
// polar grid, 11 principal curvature grid, 14 geodesic parallel grid; other
// values tell "Programming error". point and tangent receive the chosen start
// point and direction. The direction of 3, 5 and 14 follows the pointer until
// a click (of any length); Escape, Delete or Control-period ends that wait
// instead, giving back the picture under the walk, point and tangent as they
// were: false then.
bool WalkTheImplicitSurface(std::int16_t info, vector& point, vector& tangent);
// One step of mode info; mousePoint holds the pointer of the last step and
// is updated. surfPoint and tangent receive the start of what was drawn.
void MouseToSurface(std::int16_t info, Point& mousePoint, vector& surfPoint, vector& tangent);

// The Action commands of the walks on an implicit surface (7290, 7291, 7292,
// 7297 .. 7301, 7356, 7357). False when cmd is none of them; the caller
// checks that the surface is implicit.
bool DoImplicitSurfaceMouseCommand(std::int32_t cmd);

// A picture of the surface to walk on: the grid or point cloud is valid, or
// the current implicit surface is shown ray traced (the ray tracer keeps no
// grid, so MySurfaceIsValid alone never holds for it).
bool ImplicitWalkSurfaceIsValid();

// ---- Pieces of a step, open for tests ----

// The keys held in one step.
struct ImplicitWalkKeys {
  bool Up = false, Down = false, Left = false, Right = false;
  std::int16_t Digit = -1;  // 0..9, or -1 for none
};
// The keys read from the input queue now.
ImplicitWalkKeys ReadImplicitWalkKeys();
// Steps 1, 2 and 4 of the keys: TResolution by Up and Down (20 .. 3072),
// DotSize by a digit (not in mode 6), M128 by Right and Left, N128 by Up and
// Down; a key that counts as a move shifts mousePoint.h by 10. True when
// M128 or N128 changed.
bool ApplyImplicitWalkKeys(std::int16_t info, const ImplicitWalkKeys& keys, Point& mousePoint);
// Steps of a geodesic less one: MyRound16(6 TResolution TMax + 6).
std::int32_t GeodesicStepCount();
// Steps of each geodesic of the spray, polar and parallel grids: at most 201.
std::int32_t GridGeodesicSteps();
// Step length of those grids: 0.25 StepSize, 0.4 StepSize when N128 > 256.
double GridGeodesicStepLength();
// StepSize in mode 6 by the arrows: Right grows it by 1.25 up to 0.1, Left
// shrinks it by 0.75 down to 1e-6.
void SteerStepSize(bool left, bool right);
// Direction e of the spray (0 .. 128): cos(e pi/64) e1 + sin(e pi/64) e2.
vector SprayDirection(std::int32_t e, const vector& e1, const vector& e2);
// The steered angle for the mouse angle alpha at the current Stufe and
// Alpha0, and the change of Stufe to n that keeps it.
double SteeredAngle(double alpha);
void ChangeStufe(std::int16_t n, double alpha);
// Principal curvatures and directions at P with unit normal N from the
// derivative of the normal: e1, e2 come in as a frame normal to N and leave
// turned onto the principal directions (unless umbilic or b = 0).
void PrincipalFrameOfImplicitSurface(const vector& P, const vector& N, vector& e1, vector& e2, double& k1,
                                     double& k2);
