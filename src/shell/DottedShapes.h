// Reference shapes drawn as clouds of dots beside the objects (spheres,
// cylinders, the caps of a sphere, scaled stored surfaces), point markers,
// frames of three arrows and circles of curvature; and the table of stored
// random reals from which the dot patterns are taken, so that a shape that
// resets the table's index looks the same in every frame of an animation.
//
// Everything draws into the current port XGPort through the 3-D pen; the
// shapes that may be seen in stereo draw once per eye.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// Index of the last stored random real handed out (0 before the first).
inline std::int32_t MyArrayOfRandomRealsIndex = 0;
inline constexpr std::int32_t kNumberOfStoredRandomReals = 50100;

// Fills MyArrayOfRandomReals (entries 0..50100) with successive values of
// UniformRandomReal after seeding the generator with (1, 100): the same table
// in every run. Allocates the table when it does not exist.
void FillStoredRandomReals();

// Index := (index + 1) mod 50100; the entry there, in [0, 1).
double StoredRandomReal();
// MBRandom / 65534 + 0.5.
double RandomReal();
// A point of the sphere from two stored random reals (longitude first).
vector RandomPointOnSphere(const vector& Center, double Radius);

// StoredSurface1 := min(Resolution, 48000) random points of the unit sphere.
void StoreDottedSphereForPolyhedraInSurf1(std::int32_t Resolution);
// Appends rings of a regular dotted sphere to StoredSurface2 after its first
// NumberOfPointsInS2 points, which grows by the number added.
void MakeDottedSphereInS2(const vector& Center, double Radius, std::int32_t Resolution,
                          std::int32_t& NumberOfPointsInS2);
// StoredSurface2 := random dots on the cap of angular radius CapRad about the
// north pole of the sphere of radius S2Rad, then their antipodes;
// StoredSurface3 emptied.
void CreateAndStoreDottedPolarCaps(std::int32_t Resolution, double S2Rad, double CapRad);
// Appends to StoredSurface3 the cap dots turned along the loop on the sphere.
void MovePolarCaps();

// The first Resolution stored points as dots of pen size (DotSize + 1) div 2.
void DrawStoredSurface1(std::int32_t Resolution);
void DrawStoredSurface2(std::int32_t Resolution);
void DrawStoredSurface3(std::int32_t Resolution);
// StoredSurface1's points as Center + Rad * point.
void DrawShiftAndScaleDottedSphere(std::int32_t Resolution, const vector& Center, double Rad);
// The first Resolution points of NamedSurface scaled by (A, B, C) along the axes.
void DrawAffineNamedSurface(double A, double B, double C, std::int32_t Resolution,
                            const ArrayOfStoredSurfacePoints* NamedSurface);
// 500 to 30,000 random dots of pen size DotSize, the same ones every time.
void DrawRandomSphere(const vector& Center, double Radius, std::int32_t NumberOfPoints);
// Rings of single pixels of a regular dotted sphere.
void DrawDottedSphere(const vector& Center, double Radius, std::int32_t Resolution);
// (Resolution + 1)^2 random pixels of a cylinder about an axis parallel to x,
// with its two end circles; the same pixels every time.
void DrawDottedCylinder(const vector& Center, double Radius, double Height, std::int32_t Resolution);
// An arc of the circle about the image-plane origin in steps of pi/64.
void DrawDottedUnitCircle(double InitAngle, double FinalAngle, double Radius);
// A small square of pen size 2 DotSize + 2 at the projected point.
void MarkPoint3D(const vector& ThePoint3D);
// Arrows of length Lg from Pt along Vc1, Vc2 and Vc1 x Vc2.
void DrawFrameAt(double Lg, const vector& Pt, const vector& Vc1, const vector& Vc2);
// The circle (or, nearly straight, an arc) of curvature Curv through SurfPt,
// tangent to Vt in the plane of Vt and Nrl, cut where it passes behind the
// clip plane.
void DrawCircleNV(const vector& SurfPt, const vector& Vt, const vector& Nrl, double Curv);
