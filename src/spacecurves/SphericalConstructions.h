// The constructions of two curves on the unit sphere: the spherical ellipse
// from its director circle (the point P on the circle of spherical radius
// 2 aa about the focus N, the bisecting great circle of P and the second
// focus F as the tangent, its meeting point E with NP on the ellipse), and
// the linkage of the spherical lemniscate (cranks, rod, the instantaneous
// pole X, the normal and the tangent of the curve).
//
// The declarations of the entries the other categories call
// (SetSphericalEllipseDefaults, ShowSphericalEllipseDemo,
// PrepareForEllipseDemo, AddEllipseConstructionAt,
// DrawSphericalLemniscateConstruction, ShowSpaceCurveConstruction, DrawFocis)
// stay with the other curve constructions.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The state of the ellipse construction, overwritten by each step.
struct SphericalEllipseState {
  vector N, F, P, SecantFToP, M, TangentToEllipseAtP, E;
};
inline SphericalEllipseState EllipseConstruction;

// The geometry steps (a plane curve has a GetFoci of its own).
namespace SphericalEllipse {
void GetFoci();
void GetPAndSecantFToP(double theta);
void GetMAndTangentToEllipseAtP(double theta);
void GetPointEOnEllipse();
vector LongitudeCircle(double theta, double T);
vector LietKreis(double theta);
}  // namespace SphericalEllipse

// The demo with chooseSingle: 0 animates all TResolution frames (an abort
// ends it after the frame being drawn), k >= 1 draws frame k only (k = 1
// prepares the still picture first).
void CreateSphericalEllipseDemo(std::int32_t chooseSingle);
// Longitude of the frames: TMin + i (TMax - TMin) / (TResolution - 1).
double EllipseDemoLongitude(std::int32_t i);
// Frames drawn by the last demo and the longitude of the last one.
inline std::int32_t EllipseDemoFramesDrawn = 0;
inline double EllipseDemoLastLongitude = 0.0;

bool IntersectGreatCircles(const vector& P1, const vector& P2, const vector& Q1, const vector& Q2, vector& Result);
void DrawGreatCircleArc(vector StartPt, vector EndPt, bool Modus);

// The points of the lemniscate construction at sample i, as the last
// DrawSphericalLemniscateConstruction computed them; HasPole tells whether
// X, its arcs, the normal and the tangent were drawn.
struct LemniscateLinkage {
  vector C1, C2, P, Q, R, X;
  bool HasPole = false;
};
inline LemniscateLinkage LastLemniscateLinkage;
// Frames of the last animated lemniscate construction.
inline std::int32_t LemniscateFramesDrawn = 0;
