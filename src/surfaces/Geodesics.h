// Steppers that move a point with a velocity along a surface: on an implicit
// surface F = FVal the state is a point and a velocity in space, on the
// current parametric surface a parameter point and a parameter velocity.
//
// Seams: until the geodesic integrators are built, Geodesic and GeodesicParam
// leave their state where it is (GeodesicParam refreshes the surface point,
// partial derivatives and unit normal of the unchanged parameter point), and
// both accelerations are zero.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The acceleration at PT with velocity TA on the implicit surface whose
// gradient at PT is GRADF.
vector GeodesicAcceleration(const vector& PT, const vector& TA, const vector& GRADF);

// One step DT on the implicit surface F = FVAL; P0, T0 and GRADF hold the new
// point, velocity and gradient on return. KGA and DKG are not used.
void Geodesic(double FVAL, double DT, vector& P0, vector& T0, vector& GRADF, double& KGA, double& DKG);

// The parameter-plane acceleration at P0 with parameter velocity T0; FU, FV
// are XYZ_U and XYZ_V at P0. KN receives the normal curvature term.
Point2D AccelerationGeodesicParam(const Point2D& P0, const Point2D& T0, const vector& FU, const vector& FV,
                                  double& KN, Point2D& ACELT, std::int32_t& OUTCOUNT);

// One step DT in the parameter plane; on return FPT, FU, FV and N belong to
// the new parameter point.
void GeodesicParam(double DT, Point2D& P0, Point2D& T0, vector& FPT, vector& FU, vector& FV, vector& N,
                   std::int32_t& OUTCOUNT);
