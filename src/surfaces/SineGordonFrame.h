// Surfaces of Gauss curvature -1 built from a solution q(u, v) of the
// sine-Gordon equation: in curvature-line coordinates the surface has the
// first fundamental form cos^2(q/2) du^2 + sin^2(q/2) dv^2, so its point and
// orthonormal frame obey a linear frame equation with coefficients from q,
// q_u and q_v. The builders integrate that equation from the initial point
// and frame at (UMin, VMin), first along v = VMin and then along every line
// u = constant, fill MySurface and SurfaceNormalField node by node, and draw
// each step so that the user watches the surface grow.
#pragma once

#include "math/MyTypes.h"

// The initial point and the first and third frame vectors at (UMin, VMin):
// the surface defaults set them, the breather normalisation replaces
// PInitial, the settings reader restores them.
inline vector PInitial, E1Initial, E3Initial;

using SineGordonFunction = double (*)(double u, double v);

// SetParameterConstants, refusal of inadmissible parameters with a message,
// then the orthonormal-frame builder on the current solution. True when the
// grid was built. Drawn, the pane shows the growing grid and then the axes;
// undrawn (a surface built and not drawn), the pane is not touched.
bool CreateSurfaceArrayForSineGordonTypeSurface(bool drawn = true);

// The builder with orthonormal frames. It first makes the u grid step equal
// to the v grid step (UMax is rewritten), clears the screen, draws the line
// v = VMin with a 2-pixel pen and the lines u = constant with a 1-pixel pen,
// and stops after the current u line on Tab or on the user's abort. True,
// with MySurfaceIsValid, only after a complete build. Undrawn, it neither
// clears nor draws (an abort leaves the pane as well); drawn, an abort leaves
// the lines traced so far in the pane.
bool CreateSurfaceArrayFromSineGordonSolutionSO(SineGordonFunction Q, SineGordonFunction Q_U,
                                                SineGordonFunction Q_V, const vector& P_Initial,
                                                const vector& E1_Initial, const vector& E3_Initial,
                                                bool drawn = true);

// True when the last drawn build was stopped by the user: the pane holds the
// lines it traced so far, the picture the stopped drawing leaves.
bool SineGordonTraceWasStopped();

// The builder in asymptotic coordinates, whose frames follow the asymptotic
// lines (e1 and e2 meet at the angle q): the ranges and resolutions stay as
// they are, the screen is not cleared, MySurfaceIsValid and the Tab key are
// left alone. Fills MySurface and SurfaceNormalField; false only when the
// user aborted.
bool CreateSurfaceArrayFromSineGordonSolutionGL(SineGordonFunction Q, SineGordonFunction Q_U,
                                                SineGordonFunction Q_V);

// The u and v grid steps of the last orthonormal build and the number of
// integration steps per grid step.
struct SineGordonSteps {
  double DeltaU, DeltaV;
  int NU, NV;
};
// Sets the resolutions and UMax so that both grid steps are equal and returns
// the steps; the part of the builder that changes the ranges.
SineGordonSteps SetUVStepSizes();
