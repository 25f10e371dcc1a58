// The space-curve constructions that the category driver reaches but that are
// built by later work: the dotted helper sets, the integrated curves (from
// curvature and torsion, on the torus, the rigid body), the satellite knot,
// the implicit curves, the spherical constructions and the autoevolute
// family.
//
// Seams: a helper store sets its count to 0 (so no earlier dots show), a
// drawing does nothing, and the integrated routes report that they are not
// built, so that the driver leaves such a curve invalid and draws no curve.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The rigid body of the solid-body curve: principal moments, angular
// momentum and twice the kinetic energy.
inline double DA = 1.0, DB = 1.0, DC = 1.0, AngMom = 1.0, TwoEKin = 1.0;

// Whether the integration route of the curve (2612, 2613, 2622, 2630, 2633,
// 2634) can fill the sampled curve; false until those routes are built.
bool IntegratedSpaceCurveRouteIsBuilt(std::int16_t theSpaceCurve);

// Dotted helper sets of the curves.
void CreateAndStoreDottedTorus(std::int32_t n);
void CreateAndStoreDottedImplicitJoinTwoTori(std::int32_t n);
void CreateAndStoreDottedTrefoilKnotSpanningSurface(std::int32_t n);
void CreateAndStoreDottedSphere(std::int32_t n);
void CreateAndStoreSymmetryElements();
// Rigid body: parameters, the momentum curve, the polhodes and ellipses.
void ValidateSolidBodyParameters();
void CreateAngularMomentumEulerCurve();
void CreatePolhodesOnSphere(std::int32_t n);
void CreateEllipsesOnSphere(std::int32_t n);
// The angular momentum after a step h from M.
vector GetNextEulerPoint(double h, const vector& M);

// Integrated curves: points and frames sampled from curvature and torsion,
// or along the torus.
void CreatePointAndFrameArrayOfFrenetCurve();
void CreatePointAndFrameArrayOfCurveOnTorus();
// The satellite route: samples the companion curve (e, d, f) of the knot.
// Until the satellite is built it samples the curve by the formula route
// and makes it valid, as with WantsSatelliteKnot off.
void CreateSatelliteKnotCurve(std::int16_t e, std::int16_t d, double f);
// The autoevolute family's parameter set and the frame scales.
void BrannicDefaults(std::int16_t choose);
void AdaptScalesToSpecialCases();

// Implicit space curves: clears the screen and traces the curve.
void DrawImplicitSpaceCurve();
double ImplicitSpaceCurveFunction1(double x, double y, double z);
double ImplicitSpaceCurveFunction2(double x, double y, double z);

// Spherical constructions and the hint overlay's companions.
void DrawFocis();
void ShowSpaceCurveConstruction(std::int16_t theSpaceCurve);
void DrawSphericalLemniscateConstruction(std::int32_t n);
void SetSphericalEllipseDefaults();
void DrawRoadCircle4Cycloid();
// Frames of the spherical-curve animations: the spherical ellipse's
// construction at sample n, the curve's projections (kind) at sample n, the
// ellipse construction on the projected sphere at parameter t, and the circle
// rolling along the spherical cycloid to sample n.
void ShowSphericalEllipseDemo(std::int32_t n);
void ShowCurveProjections(std::int16_t kind, std::int32_t n);
void PrepareForEllipseDemo();
void AddEllipseConstructionAt(double t);
void LetTheCircleRole(std::int32_t n, bool drawIt);
