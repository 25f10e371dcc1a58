// Gauss map and curvature quantities of the current parametric surface XYZ:
// the unit normal and its partial derivatives, the shape operator in an
// orthonormal frame of the tangent plane, Gauss curvature K = k1 k2 and the
// curvature sum H = k1 + k2 (the trace of the shape operator, twice the
// classical mean curvature: a sphere of radius r with its outward normal has
// H = -2/r), principal curvatures, the per-node curvature arrays and per-cell
// frame fields that colouring and ornaments read, the fundamental forms and
// the reflection of a direction in the normal.
//
// Degenerate points are not guarded: divisions by zero give infinities or NaN
// (floating-point exceptions are masked) and are stored as computed.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "toolbox/Str255.h"

// Extremes over the filled curvature arrays.
inline double MinGaussCurvature = 0.0, MaxGaussCurvature = 0.0, MinMeanCurvature = 0.0,
              MaxMeanCurvature = 0.0, MinWillmoreDensity = 0.0, MaxWillmoreDensity = 0.0;
// The last point evaluated by FindGaussAndMeanCurvatureAt: its unit normal,
// the first frame vector e1 (the parameter EE1 of the morphs has the short
// name) and the shape operator entries in the frame (e1, e2).
inline vector Nm;
inline vector EE1Vector;
inline double AA11 = 0.0, AA12 = 0.0, AA22 = 0.0;

// The unit normal at (u, v): for the ellipsoid the inward normal of its
// equation, for the cross-cap, paraboloid and two-sheet hyperboloid the
// normalised gradient of their implicit equation, otherwise XYZ_U x XYZ_V
// normalised, (1, 0, 0) where that cross product is zero.
vector GaussMap(double u, double v);
vector GaussMap_U(double u, double v);
vector GaussMap_V(double u, double v);

// K and H at (u, v); also sets Nm, EE1Vector, AA11, AA12, AA22.
void FindGaussAndMeanCurvatureAt(double u, double v, double& K, double& H);
// The same at grid node (i, j); sets UStep and VStep first.
void FindGaussAndMeanCurvatureAtVertex(std::int16_t i, std::int16_t j, double& K, double& H);
double GaussCurvature(double u, double v);
double MeanCurvature(double u, double v);
// (H -+ sqrt(H^2 - 4K)) / 2.
double MinCurvature(double u, double v);
double MaxCurvature(double u, double v);
// The smaller and the larger principal curvature at grid node (i, j).
double PrincipalCurvature1(std::int16_t i, std::int16_t j);
double PrincipalCurvature2(std::int16_t i, std::int16_t j);
// BryantWillmoreDensity(u, v) for the Bryant-Willmore surface (607), else 0.
double WillmoreDensity(double u, double v);

// UStep := (UMax - UMin) / (UResolution - 1), VStep likewise; an empty range
// or a resolution below 2 gives a step of 0 instead of a division by zero.
void SetUAndVSteps();
// Fills the node arrays (K, H, Willmore density) and the cell fields (normal,
// e1, shape operator) of a parametric surface when a curvature colouring
// (21, 22, 23) wants them and they are not current; then the extremes.
void CreateGaussAndMeanCurvatureArrays();
// The six extremes over nodes 1..UResolution x 1..VResolution; maxima start
// at -10000, minima at +10000.
void GetMinAndMaxCurvatures();
// TitleFlag: H and K of node (i, j) in the graphics window's title; otherwise
// the saved title back when the title differs from it.
void ShowCurvaturesInTitle(std::int16_t i, std::int16_t j, bool TitleFlag);

// First and second fundamental forms and the shape operator; for surfaces of
// type 6 (from sine-Gordon solutions) their closed forms in FcnY.
double FFF_E(double u, double v);
double FFF_F(double u, double v);
double FFF_G(double u, double v);
double ETimesGMinusFSquare(double u, double v);
double SFF_L(double u, double v);
double SFF_M(double u, double v);
double SFF_N(double u, double v);
double Shape_11(double u, double v);
double Shape_12(double u, double v);
double Shape_21(double u, double v);
double Shape_22(double u, double v);
// The sine-Gordon angle function of the soliton surfaces 811-813.
double FcnY(double u, double v);
// InDir - 2 (N . InDir) N with N = GaussMap(u, v).
vector ReflectVectorInNormalAt(double u, double v, const vector& InDir);
