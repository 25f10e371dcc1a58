// The space-curve constructions that the category driver reaches: the dotted
// helper sets, the integrated curves (from curvature and torsion, on the
// torus, the rigid body), the satellite knot, the implicit curves, the
// spherical constructions and the autoevolute family.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The rigid body of the solid-body curve: principal moments, angular
// momentum and twice the kinetic energy.
inline double DA = 1.0, DB = 1.0, DC = 1.0, AngMom = 1.0, TwoEKin = 1.0;

// Dotted helper sets of the curves.
void CreateAndStoreDottedTorus(std::int32_t n);
void CreateAndStoreDottedImplicitJoinTwoTori(std::int32_t n);
void CreateAndStoreDottedTrefoilKnotSpanningSurface(std::int32_t n);
void CreateAndStoreDottedSphere(std::int32_t n);
// The symmetry elements of the closed curves 2612, 2613 and 2634 (planes,
// axis, circle and normal lines) into StoredSurface1: the store starts with
// two dots at the origin; for 2612 with bb = 0 the 16 end points of the
// axis's 8 segments follow the dots (ExtraPointsInStoredSurface1).
void CreateAndStoreSymmetryElements();
// Dotted storing into StoredSurface1 (appending to its dots): a circle of
// centre pO through pO + pR in the plane of pR and pT, a segment from pS to
// pE, and the parallelogram (a, b, c, d) spanned by vH and vV. Each stops
// at the end of the 48000 entries.
void CreateAndStoreDottedCircleIn1(const vector& pO, const vector& pR, const vector& pT, std::int32_t resolution);
void CreateAndStoreDottedLinesIn1(const vector& pS, const vector& pE, std::int32_t resolution);
void CreateAndStoreDottedParallelogramsIn1(double a, double b, double c, double d, const vector& vH,
                                           const vector& vV, std::int32_t resolution);
// Rigid body: parameters, the momentum curve, the polhodes and ellipses.
void ValidateSolidBodyParameters();
void CreateAngularMomentumEulerCurve();
void CreatePolhodesOnSphere(std::int32_t n);
void CreateEllipsesOnSphere(std::int32_t n);
// The angular momentum after a step h from M.
vector GetNextEulerPoint(double h, const vector& M);

// Integrated curves: points and frames sampled from curvature and torsion,
// or along the torus. The curves 2612, 2613 and 2630 start at (0, 0, gg)
// with the frame (1, 0, 0), (0, 1, 0), (0, 0, 1) and are moved so that their
// centre (the mean, or a point on the symmetry axis of a closed member) is
// the origin; the autoevolutes 2634 start at (-0.3, 0.5, 1) and stay there.
void CreatePointAndFrameArrayOfFrenetCurve();
// The Frenet curve of CurvFcn and TauFcn alone: TResolution samples over
// TMin .. TMax into MySpaceCurve and the frame fields, one stepper step per
// sample, from (0, 0, gg) and moved onto its centre as above.
void IntegrateSpaceCurveFromCurvatureAndTorsion();
// Number of CreatePointAndFrameArrayOfFrenetCurve runs so far (the closing
// searches integrate the whole curve once per trial value).
inline std::uint64_t FrenetCurveIntegrations = 0;
// The curve 2633 of constant space curvature dd on the carrier torus of XYZ,
// integrated in the parameter plane from (0, 0) (or (0, 3) for carrier 3) in
// the direction -ee pi. Without WantsCurveReflectionSymmetric, dd and its
// morph ends are set from the normal curvature kn at the start (DD0 = |kn| +
// 2^-18, DD1 = |kn|); aa = 0 sets mm to 1. Tells the user when dd = 0 gave a
// geodesic, or how often the geodesic curvature was rounded to zero.
void CreatePointAndFrameArrayOfCurveOnTorus();
// The satellite route of 2606, 2607, 2609 and 2619: samples the curve with
// TResolutionSat = min(3067 - TResolution, 800) points, winds the satellite
// MovingSpaceCurve mFr times around it at distance 2 ii while its foot
// advances lFr samples per step (phase ph turns), samples the curve again at
// TResolution and makes it valid. With more than 3065 samples there is no
// satellite (TResolutionSat 0).
void CreateSatelliteKnotCurve(std::int16_t lFr, std::int16_t mFr, double ph);
// Parameter set ch (0 .. 12) of the autoevolute family 2634; another ch
// loads only the steps common to all sets.
void BrannicDefaults(std::int16_t ch);
// FrameScale, FrameSize and AngularVelocitySize for the frame decorations
// of the current curve.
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
// construction at sample n and the ellipse construction on the projected
// sphere at parameter t.
//
// The curve's projections on its osculating (kind 0), normal (1) or
// rectifying (2) plane, or all three (3), at sample n >= 1, or played along
// the curve for n = 0. The rolling circle of the spherical cycloid at sample
// n (drawIt), or played along the curve over the current picture; the road
// it rolls on.
void ShowSphericalEllipseDemo(std::int32_t n);
void ShowCurveProjections(std::int16_t kind, std::int32_t n);
// Test seam: told of every projection frame drawn, with its sample.
using CurveProjectionFrameObserver = void (*)(std::int32_t sample);
void SetCurveProjectionFrameObserverForTesting(CurveProjectionFrameObserver observer);
void PrepareForEllipseDemo();
void AddEllipseConstructionAt(double t);
void LetTheCircleRole(std::int32_t n, bool drawIt);
