// Start values of the program state, given once early in start-up (after the
// formula language and before the colours, arrays and windows exist). The
// standard defaults overwrite a subset of them at the end of start-up and on
// every category switch. The unit also measures the usable screen size
// (Max_ScreenWidth, Max_ScreenHeight: the screen less 20 pixels each way).
#pragma once

void InitializeVariablesAndSetDefaults();

// The values one object sets for itself, as a new session has them: start-up
// gives them, and every category switch and object choice gives them again
// (the user's own x, y and z formulas are not among them, nor the values the
// table of the user's choices keeps, math/UsersChoicesTable.h). Where the
// user may choose one of them too (the pen, the implicit surfaces'
// rendering, the plane curves' step), this is the object's start; the
// object choice gives the user's record over it (StartObjectChoice). The
// step size is the one of the processor's measured speed.
void ObjectStartValues();
// The integration step of plane curves and surfaces for the processor's
// measured speed.
double StepSizeForProcessorSpeed(double processorSpeed);

// The lattice models' values as a new session has them: start-up and every
// Category item give them, so that no lattice setting outlives its
// category; an object choice does not (each lattice model sets its own, and
// the user's normal-mode display is given with the user's choices).
void LatticeStartValues();
// The curves' frame, parametrization by arclength, osculating circles and the
// rolling circle of their cycloids as a new session has them; leaving a
// category gives them back.
void CurveStartValues();

// The user's coloration formulas (Action > Surface Coloration > User
// Coloration...) as a new session has them.
void UserColorationStartValues();
