// Differential geometry of the current space curve: unit tangent, principal
// normal and curvature vector at a parameter, the per-sample fields (tangent,
// segment lengths, integrated torsion, Frenet or parallel normals,
// antiderivative, rotating frames) and the frame steppers of the moving
// decorations.
//
// The fields are indexed by the samples 1 .. TResolution of CPAPtr and
// MySpaceCurve. A field index derived from t is kept in 1 .. TResolution.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

vector SpaceCurveUnitTangent(double t);
vector SpaceCurvePrincipalNormal(double t);
// dT/ds; (0, 0, 0) where the curve does not move.
vector SpaceCurveCurvatureNormal(double t);
// Derivative of the user's parametric curve (leaves EXPR_T at t - 2^-16).
vector UserSpaceCurveDeriv(double t);
vector UserSpaceTangent(double t);
// |dP/dt| of TheSavedSpaceCurve (1 for the curves from curvature and torsion).
double VelocityFcn(double t);
// Integral of the torsion from TMin to t (2612, 2613, 2630); other curves
// tell the user and give 0.
double AntiDerivTorsion(double t);
vector CurvatureVectorOfSpaceCurveInParallelFrame(double t);
vector NormalCurvatureVectorTimesVelocityInParallelFrame(double t);
void GetPointAndFrameFromODEAndArray(double t, vector& P, vector& T, vector& N, vector& B);
// IV carried from t1 to t2 by 16 transvections between unit tangents.
void ParallelTranslateNormalAlongSpaceCurve(double t1, double t2, const vector& IV, vector& FV);

void GetSpaceCurveTangentField();
void GetSpaceCurveSegmentLengths();
void GetIntegratedTorsionField();
void CreateCurvatureArrayInParallelFrame();
void CreateAntiderivativeOfCurve();
void CreateRotatingFrame();
// Frenet (FrameType 10) or parallel (20) normals into FirstNormalField and
// SecondNormalField; sets WantsAndHasParallelFrame accordingly.
void CreateFirstAndSecondNormalFieldsAlongSpaceCurve();

// One Runge-Kutta step of W' = AngularVelocitySize (XYZCoord(t) x W).
void GetNextVectorFromOmegaCrossVector(const vector& Old, vector& New, double T, double StepSize);
void PropagateFrame(double T, double Step, vector V1, vector V2, vector V3, vector& W1, vector& W2, vector& W3,
                    vector& OM);
void CreateCorotatingCurveAt(std::int16_t J, vector& Omega);

// The frame scales of the rotating frames.
inline double FrameSize = 1.0, AngularVelocitySize = 1.0, FrameScale = 1.0;
