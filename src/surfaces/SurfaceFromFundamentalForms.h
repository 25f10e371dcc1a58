// The surface grid integrated from the frame equations of MyFundamentalForms.
//
// Point and frame travel together as one point-and-frame matrix (row 0 zero,
// column 0 the point, columns 1..3 the frame vectors), so every step is one
// fourth-order Runge-Kutta step of a linear matrix equation. The builder first
// carries the matrix along the u-curve v = VMin and keeps it at every grid
// column (ArrayOfInitialPointsAndFrames), then starts from each kept matrix
// along its v-curve and stores the points in MySurface, drawing each segment
// as it goes.
#pragma once

#include "math/MyTypes.h"

void GetMatrix4DFromPointAndFrame(const vector& E0, const vector& E1, const vector& E2, const vector& E3,
                                  Matrix4D& M);
vector GetE0FromMatrix4D(const Matrix4D& M);
vector GetE1FromMatrix4D(const Matrix4D& M);
vector GetE2FromMatrix4D(const Matrix4D& M);
vector GetE3FromMatrix4D(const Matrix4D& M);
void GetPointAndFrameFromMatrix4D(const Matrix4D& M, vector& E0, vector& E1, vector& E2, vector& E3);

// M1 := one step of size H from u = U of X_u = X Q1(u, V), started at M0.
// M0 and M1 may be the same matrix.
void GetTheNextPointAndFrameMatrix4DAlongVEqualConstant(const Matrix4D& M0, Matrix4D& M1, double U, double V,
                                                        double H);
// M1 := one step of size H from v = V of X_v = X Q2(U, v), started at M0.
void GetTheNextPointAndFrameMatrix4DAlongUEqualConstant(const Matrix4D& M0, Matrix4D& M1, double U, double V,
                                                        double H);

// Fills MySurface[1..UResolution, 1..VResolution] and draws its grid lines.
// True when it ran to the end (MySurfaceIsValid true, TheSurfaceType
// ArrayType); false when the user aborted during the v-curves (the screen
// cleared, MySurfaceIsValid and CurvatureArraysAreCreated false) or when the
// ranges give no finite grid spacing (nothing drawn). The resolutions are
// used held to 2..241 without being written back.
bool CreateSurfaceArrayFromFundamentalForms();
