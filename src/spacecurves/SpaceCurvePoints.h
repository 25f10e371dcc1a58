// The formula library of the space curves: XYZCoord gives the point of the
// current space curve at a parameter t, one routine per built-in curve behind
// it, and the curvature, torsion and speed functions of the curves given by
// curvature and torsion.
//
// The routines read the parameters aa .. hh, mm at every call; some write an
// adjusted value back (rounded or limited) and later readers see it:
// CinquefoilKnotXYZCoord rounds aa, Morph3PrimesXYZCoord rounds dd and ee,
// Genus2KnotXYZCoord rounds dd and ee and sets cc, hh and mm,
// SphericalLemniscateXYZCoord limits dd and cc, VelFcn with BrannicChoose 0
// loads its fixed example into aa .. ee.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The point of the current space curve (TheSpaceCurve, with its parameters)
// at parameter t. An id without a formula (implicit curves, braids, 2634,
// unknown ids) gives the origin.
vector XYZCoord(double t);
// The number of XYZCoord evaluations so far (for measurements).
inline std::uint64_t XYZCoordEvaluations = 0;

vector HelixXYZCoord(double t);
vector TorusKnotXYZCoord(double t);
vector Genus2KnotXYZCoord(double t);
vector CinquefoilKnotXYZCoord(double t);
vector TrefoilKnotXYZCoord(double t);
vector FigureEightKnotXYZCoord(double t);
vector Morph3PrimesXYZCoord(double t);
vector GrannyKnotXYZCoord(double t);
vector SquareKnotXYZCoord(double t);
vector LissajousSpaceCurveXYZCoord(double t);
vector ConstantCurvatureXYZCoord(double t);
vector VivianiParametricXYZCoord(double t);
vector SphericalEllipseXYZCoord(double t);
vector SphericalCycloidXYZCoord(double t);
vector LoxodromeXYZCoord(double t);
vector SolidBodyXYZCoord(double t);
vector GraphOfPlanarXYZCoord(double t);
vector ConstCurvatureOnCylinderXYZCoord(double t);
vector ConstCurvatureOnTorusXYZCoord(double t);
vector SphericalLemniscateXYZCoord(double t);
// The user's parametric curve in its form UserSpaceCurveType (Cartesian,
// spherical or cylindrical); the origin for any other form.
vector UserDefinedXYZCoord(double t);

// Curvature, torsion and speed at t of the curves given by curvature and
// torsion. CurvFcn and TauFcn tell the user when asked for a curve they do
// not describe and give 1.
double CurvFcn(double t);
double TauFcn(double t);
double VelFcn(double t);

// The curve of constant curvature dd on the cylinder of curvature bb
// (2632): ArrayOfAngles and MyPlaneCurve (its development) and the three
// frame fields for the samples CPAPtr[1 .. TResolution].
void CreateAngleAndPlaneCurveArrayForCurveOnCylinder();
// The angle and development point at T, integrated in 8 double steps from
// the stored sample J below T (chosen and returned).
void ODEContinueCurve(double T, std::int32_t& J, double& NewAlpha, Point2D& NewC);
