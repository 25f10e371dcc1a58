// Moving decorations of the current space curve: a construction that travels
// along the samples 1 .. TResolution (moving frame, osculating circle and
// evolute, spherical normal, hodograph, rotating frame, co-rotating body,
// rolling circle, projections on the frame planes).
//
// ShowMovingSpaceCurveDecoration (SpaceCurveServices.h) runs a code as an
// animation or draws one film-strip frame; FastShowMovingSpaceCurveDecoration
// (SpaceCurveDrawing.h) redraws the finished picture. The per-sample drawing
// routines below draw into the current port through the stereo wrapper.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The decoration codes kept in TheSpaceCurveDeco.
inline constexpr std::int16_t EmptyDeco = 0, MovingFrameDeco = 1, RollingCirclesDeco = 2, OsculatingCircleDeco = 3,
                              SphericalNormalsDeco = 4, EvoluteDeco = 5, HodographDeco = 10,
                              CurveEqualsOmegaDeco = 11, OmegaComponentDeco = 12, ShowFrenetDeco = 13,
                              ShowGeodesicDeco = 14, OsculProjDeco = 20, NormalProjDeco = 21, RectifProjDeco = 22,
                              All3ProjDeco = 23;

// The rolling frame of the rolling-circle construction, and the current and
// previous point of the curve rebuilt by Frenet integration.
inline vector Base1{1, 0, 0}, Base2{0, 1, 0}, Base3{0, 0, 1};
inline vector FrenetPoint{1, 0, 0}, FrenetPoint1{1, 0, 0};

// Whether the code accumulates what it draws per sample (4, 5, 10, 11, 12, 13).
bool DecorationKeepsTrace(std::int16_t code);

// Frenet geometry at sample K.
// The curvature the osculating circle of sample K uses (0 where there is
// none), and its centre and the unit vectors of its plane.
double OsculatingCircleAt(std::int32_t K, vector& P, vector& T, vector& N);
void DrawOsculatingCircleAtT(std::int32_t K);
// The ends of the evolute segment of sample K; false where a curvature is 0
// or an end is not finite (no segment is drawn then).
bool EvoluteSegmentAt(std::int32_t K, vector& E1, vector& E2);
void DrawEvoluteSegmentAt(std::int32_t K);
void DrawSphericalNormalAt(std::int32_t K);
void ShowRepereMobileAt(std::int32_t K);
void ComputeCurvatureVectorUpTo(std::int32_t K);
void AddCurvatureVectorsUpTo(std::int32_t K);

// Angular velocity.
void OmegaFromXYZ(double T, const vector& V1, const vector& V2, const vector& V3, vector& Omega, vector& Momentum);
void ComputeFrenetData(std::int32_t K, vector& FP);
void DrawHodographAt(std::int32_t K);
void DrawAntiderivativeSegmentAt(std::int32_t K1, std::int32_t K2);
void TraceFrameAt(std::int32_t K);
void DrawRotatingFrameSphereAt(std::int32_t K);
void TraceCorotatingOmegaAt(std::int32_t K);
void TraceCorotatingOmegaUpTo(std::int32_t K);
void DrawCorotatingCurveAt(std::int32_t K);
void DrawBrick(const vector& P1, const vector& P2, const vector& P3);

// Rolling circle of the spherical cycloid at sample k (angle t = 2 pi k /
// TResolution), from aa, ee and bb.
struct RollingCircleGeometry {
  double t = 0, beta = 0, psi = 0;
  vector P1, P2, E, Q;           // contact point, centre, half-turn axis, tracing point
  vector base1, base2, base3;    // the rolling frame
  vector R, S;                   // ends of the tangent arc through Q
};
RollingCircleGeometry RollingCircleAt(std::int32_t k);
// Draws the construction of sample k and returns the rolling frame.
void DrawStickAndRollingCircleAtT(std::int32_t k, vector& base1, vector& base2, vector& base3);

// The samples first .. last of the curve piece that a projection frame of
// sample k draws (single: a film-strip frame), clipped to 1 .. TResolution.
void CurveProjectionSamples(std::int32_t k, bool single, std::int32_t& first, std::int32_t& last);
