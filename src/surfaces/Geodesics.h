// Steppers that move a point along a surface: on an implicit surface F = FVAL
// the state is a point and a velocity in space, on the current parametric
// surface a parameter point and a parameter velocity. Each call is one step
// on the caller's variables.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// ImplicitEquation at PP, and the Hessian of ImplicitEquation applied to TA
// (central differences of the gradient, step 2^-16).
double ImplicitEquation3D(const vector& PP);
vector DirectionalDerivativeOfImplicitEquationGradient(const vector& PT, const vector& TA);

// The acceleration at PT with velocity TA on the implicit surface whose
// gradient at PT is GRADF: a geodesic, or with II > 0 a curve of geodesic
// curvature II (surfaces) or of total curvature DD.
vector GeodesicAcceleration(const vector& PT, const vector& TA, const vector& GRADF);

// One step DT on the implicit surface F = FVAL; P0, T0 and GRADF hold the new
// point, unit velocity and gradient on return. KGA and DKG are not used. A
// zero velocity is left alone; where the gradient vanishes the velocity
// becomes zero and the point stays.
void Geodesic(double FVAL, double DT, vector& P0, vector& T0, vector& GRADF, double& KGA, double& DKG);
// The same step by a second-order formula, and by one with the time
// derivative of the acceleration.
void T2Geodesic(double FVAL, double DT, vector& P0, vector& T0, vector& GRADF, double& KGA, double& DKG);
void GeodesicPause(double FVAL, double DT, vector& P0, vector& T0, vector& GRADF, double& KGA, double& DKG);

// The parameter-plane acceleration at P0 with parameter velocity T0; FU, FV
// are XYZ_U and XYZ_V at P0. KN receives the normal curvature term, ACELT
// the part from the geodesic curvature; OUTCOUNT counts the evaluations where
// the wanted curvature of a torus curve cannot be reached.
Point2D AccelerationGeodesicParam(const Point2D& P0, const Point2D& T0, const vector& FU, const vector& FV,
                                  double& KN, Point2D& ACELT, std::int32_t& OUTCOUNT);

// One step DT in the parameter plane; on return FPT, FU, FV and N belong to
// the new parameter point.
void GeodesicParam(double DT, Point2D& P0, Point2D& T0, vector& FPT, vector& FU, vector& FV, vector& N,
                   std::int32_t& OUTCOUNT);

// NumSteps steps that bring |PT| to ORB within the level set through PT of
// the implicit space curve's surface CurrentSurf (71 or 72), which is left
// chosen in TheSpaceCurveSurface. Where the radial direction is normal to the
// surface the point stays where it is.
void FlowPointsRadiallyToOrb(std::int16_t CurrentSurf, std::int16_t NumSteps, vector& PT);

// The unit normal of the implicit surface at PT (its normalised gradient),
// its principal curvatures PRIN1 >= PRIN2 and their unit directions, from the
// shape operator on a unit frame perpendicular to the normal.
void NormalAndPrincipalVectors(const vector& PT, double& PRIN1, double& PRIN2, vector& NL, vector& PR1, vector& PR2);
// One step DT along the line of curvature whose direction is closest to
// CURRENTT, then back onto F = FVAL; CURRENTT keeps the last direction.
void CurvatureLines(double FVAL, double DT, vector& P0, vector& CURRENTT);
// One step DT of a curve of space curvature DD on the torus
// ((AA + BB cos u) cos v, (AA + BB cos u) sin v, CC sin u) in (u, v, phi):
// PC, TC, N1C, N2C receive the point and its frame.
void ConstantCurvatureDglStepOnTori(double DT, double& U, double& V, double& PHI, vector& PC, vector& TC,
                                    vector& N1C, vector& N2C);
