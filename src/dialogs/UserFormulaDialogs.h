// The formula dialogs of user-defined objects.
//
// SetUserSurface opens "Define User Surface" in the expression window for
// the current UserSurfaceType: the formula fields of the form (hidden ones
// below the window for the rotation forms), R and ff for the implicit form,
// and the buttons of UserSurfaceButtons.h. It marks the surface grid stale
// and, for the parametric forms, keeps TheBackground in SavedBackground while
// the dialog shows on white.
//
// SetUserCurve opens "Define User Curve" in the expression window for the
// current user curve: in Plane Curves by ThePlaneCurve (parametric Cartesian,
// polar or graph form by UserPlaneCurveType, implicit in a rectangle, or by
// its curvature); in Space Curves, and in Surfaces for a tube around a user
// curve, by TheSpaceCurve (parametric Cartesian, spherical or cylindrical by
// UserSpaceCurveType, implicit in a box, or by curvature and torsion). The
// fields show the stored texts and box; the buttons are those of
// UserCurveButtons.h, with three Default buttons for the implicit space
// curve. The space forms keep TheBackground in SavedBackground while the
// dialog shows on white. Any other form shows the buttons only.
//
// SetUserWaveForm opens the dialog of the user wave form u(x, t) in
// UserXString.
#pragma once

void SetUserSurface();
void SetUserCurve();
void SetUserWaveForm();
// Opens "Define User ODE" in the expression window: one formula field per
// dimension of the current ODE category (labels "Xdot :=" .. for first
// order, "Xdotdot:= " .. for second order) on UserXString .. UserZString,
// with OK, Create, Default and Cancel (dialogs/UserODEButtons.h).
void SetUserODE();
// The user conformal map dialog (UserConformalMap.h).
void SetUserConformalMap();
// Opens "Define User Lattice Forces": the external force (UserXString) and
// the internal force (UserYString, a formula in d) of the user lattice
// model, with OK, Cancel, Create and Default.
void SetUserLatticeForceLaws();
// Opens "Define User Magnetic ODE": the field formulas B_x (UserXString) and,
// for 2-D and 3-D ODEs, B_y and B_z, with the user ODE's buttons.
// Opens "Define User Central Force": the force law (UserXString, a formula in
// r), with OK and Cancel above it.
void SetUserMagneticODE();
void SetUserCentralForceLaw();
