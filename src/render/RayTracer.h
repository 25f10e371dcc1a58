// The ray tracer of implicit surfaces F(x, y, z) = 0.
//
// One sample of the image plane at a time: the ray from the eye through the
// sample, a search sphere of radius ORB that bounds it, the first hit of the
// ray with the surface (a quadratic fit along the ray for quadric surfaces,
// a march with a root refinement for the others), the point's unit normal and
// its colour. The passes drive it over the graphics pane: a preview of n x n
// blocks with refinement near the silhouette, and a full pass pixel by pixel
// over the columns a coarse scan found the surface in, in the current stereo
// mode, drawn into the update buffer and shown at the end.
//
// The tracer's state is a set of program-wide variables, one ray at a time.
#pragma once

#include <cstdint>

#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "toolbox/Rects.h"

// State of the current ray.
inline Point2D ThePoint2D;
inline vector ThePoint3D, TheRayDirection;
inline double CosTheta = 0.0;
inline double ACoefficient = 0.0, BCoefficient = 0.0, CCoefficient = 0.0, Discriminant = 0.0;
inline double Root1 = 0.0, Root2 = 0.0, Distance1 = 0.0, Distance2 = 0.0;
inline double ProjDistance1 = 0.0, ProjDistance2 = 0.0;
inline vector IntersectionPoint1, IntersectionPoint2;
inline double DistanceToPoint = 0.0, ProjDistanceToPoint = 0.0;
inline vector FirstIntersectionPoint, TheSurfacePoint, TheSurfaceNormalVector;
inline bool RayAndSurfaceIntersect = false;
inline double SearchIntervalLeft = 0.0, SearchIntervalRight = 0.0;

// State of the passes.
// (RayTracingScreenCenterPoint and its image-plane coordinates are program-wide.)
inline Point ThePixel, InitialPixel;
inline double EffectiveXMin = 0.0, EffectiveXMax = 0.0;
inline bool EffectiveXMinFound = false;
inline RGBColor PixelRGBColor;
// The surface's own colour in the shading; every pass sets it to white.
inline RGBValue IntrinsicColor{1.0, 1.0, 1.0};

// The march step: RaytraceResolution, or 0.02 when that is not a positive
// finite number (the global is not written).
double RayMarchStep();

// Ray of the sample ThePoint2D: ThePoint3D, TheRayDirection, CosTheta.
void GetThePoint3DAndTheRayDirection();
vector TheRay(double t);
double ImplicitEquationAlongRay(double t);
double DensityAlongRay(double t);
// Entry and exit parameters of the ray in the search sphere; false (t1, t2
// unchanged) when it misses.
bool GetIntersectionsOfRayWithSphereOfRadiusOrb(double& t1, double& t2);
// The quadratic method.
void GetCoefficientsDiscriminantRootsAndIntersectionPoints();
// The marching method.
bool IntersectCurrentRayWithMyImplicitSurface();
// Chooses the method by TheImplicitSurfaceType; sets RayAndSurfaceIntersect.
bool FirstRaySurfaceIntersectionPointExists();
// After a hit: FirstIntersectionPoint, TheSurfacePoint, TheSurfaceNormalVector.
void GetFirstIntersectionPointAndSurfaceNormal();
// The outermost crossing of the surface on the line s d, s from ORB down to
// 0; sets Root1 and TheSurfacePoint.
bool IntersectSurfaceWithLineFromOrigin(const vector& d);
// Nothing of the surface between p and the eye, and p passes the clip tests.
bool Point3DIsVisible(const vector& p);

// Colours of the current sample.
void GetPixelColor(std::int16_t detail);
RGBColor RayTracingSurfColor(std::int16_t detail);
void GetAnaglyphPixelColor();
double AnaglyphRayTracingColorComp(bool isRight);

// Passes.
void InitializeGraphicEnvironment();
void InitializeDrawingLoop();
void FindEffectiveXMinAndXMax();
void SetCSuperPixel(std::int16_t h, std::int16_t v, std::int16_t n, const RGBColor& color);
void IterateOverPixels();
void IterateOverSuperPixels(std::int16_t n);
void DoCleanup();
