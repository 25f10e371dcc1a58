// A circular double cone about the x-axis and a cutting plane whose normal
// lies in the x-z plane: the records built from the parameters AA (cone
// half-angle), BB (plane tilt), CC (drawn extent), DD (plane distance) and
// UMin..UMax (heights), their line drawings, their dot clouds and the conic
// that the plane cuts from the cone. The projected view of "Conic Section",
// the intersection view and the Dandelin view of surface 1501 read this state.
//
// Every view builds the state in the order CreateMyPlane, CreateMyCone,
// InitializeConic; both creators write the clamped BB and AA back.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "toolbox/Rects.h"

namespace coneplane {

// One degree with the program's PI = 3.1415926535898.
inline constexpr double kDegree = 0.017453292519943334;
inline constexpr double kTwoPi = 6.2831853071796;
inline constexpr double kPi = 3.1415926535898;

struct PlaneInSpace {
  vector PlaneNormal;
  double DistanceFromOrigin = 0.0;
  vector NearestPointToOrigin;
  vector HeightVector;
  double HeightOfNearestPointToOrigin = 0.0;
  vector ProjectedHeightVector;
  vector IsoclineDirection;
  double ScaleFactor = 0.0;
  vector PlaneCenter;
  bool InDandelin = false;
  double HBound = 0.0;
  double RectangleLength = 0.0;
  vector Corner1, Corner2, Corner3, Corner4;
};

struct ConeInSpace {
  vector Vertex;
  vector Axis;
  vector PrimeNormal;
  vector SecondNormal;
  double ConeAngle = 0.0;
  double ConeSlope = 0.0;
};

inline PlaneInSpace MyPlane;
inline ConeInSpace MyCone;
inline double Theta = 0.0, Alpha = 0.0, Beta = 0.0;
inline double Phi = 0.0, A = 0.0, B = 0.0;
inline double Delta = 0.0, DistPV = 0.0;
inline double UMinLocal = 0.0, UMaxLocal = 0.0;
inline double XMinHeight = 0.0, XMaxHeight = 0.0;
inline std::int16_t TheConicType = 0;  // 0 ellipse, 1 parabola, 2 hyperbola
inline double BAlphaMinusABeta = 0.0, BAlphaPlusABeta = 0.0;
inline double XLowerLimit = 0.0, XUpperLimit = 0.0;

// ---- Records ----
void ResetPlaneParameters(PlaneInSpace& ThePlane, bool IfInDandelin, const vector& ThePlaneNormal,
                          double TheDistanceFromOrigin, const vector& TheHeightVector,
                          double TheRectangleLength);
vector PointWithCoordinates(double Height, double DeltaOffset);
void CreateMyPlane(bool InDandelin);
void ResetConeParameters(ConeInSpace& TheCone, const vector& TheVertex, const vector& TheAxis,
                         const vector& ThePrimeNormal, double TheConeAngle);
vector C_PointWithCoordinates(double Height, double LocTheta);
void CreateMyCone();
double ConeLevelFunction(const vector& ThePoint);
vector Point3DScaledFromVertexToLieInMyPlane(const vector& AVertex, const vector& APoint);
vector Point3DScaledToLieInMyPlane(const vector& ThePoint);
// The hue 0.7 (h - UMin)/(UMax - UMin) + 0.65 (one wrap), saturation 1,
// lightness 0.45.
RGBColor TheRGBColorForHeight(double TheHeight);

// ---- Line drawings (current port, current view) ----
void DrawPlNormal();
void DrawEdges();
void DrawEdgesInColor();
void DrawAnIsocline(double Height);
void DrawLevelLineAboveX(double X_Coor);
void ShowIsoclines(double MinHeight, double MaxHeight, std::int16_t Number);
void ShowIsoclinesInColor(double MinHeight, double MaxHeight, std::int16_t Number);
void DrawHeightCircle(bool Dotted, double Height, std::int32_t Resolution);
void ShowHeightCircles(bool Dotted, double MinHeight, double MaxHeight, std::int16_t Number,
                       std::int16_t Resolution);
void ShowHeightCirclesInColor(double MinHeight, double MaxHeight, std::int16_t Number,
                              std::int16_t Resolution);
void DrawGenerator(double HMin, double HMax, double LocalTheta);
void ShowGenerators(std::int16_t Number);
void WireframeDraw();
void DrawAxis();
void DrawMyConeEdges();
void ShowMyPlaneIsoclines();
void ShowMyPlaneIsoclinesInColor();
void DrawMyPlaneNormal();
void DrawMyPlaneEdges();
void DrawMyPlaneEdgesInColor();
void DrawMyConeHeightCircles();
void DrawMyConeHeightCirclesInColor();
void DrawMyConeAxis();
void DrawMyConeInWireframe();

// ---- Conic ----
void InitializeConic();
vector ConicSolutionPlus(double XValue);
vector ConicSolutionMinus(double XValue);
void DrawConicBranch(double LowerLimit, double UpperLimit, std::int16_t Resolution);
void DrawConicBranchInColor(double LowerLimit, double UpperLimit, std::int16_t Resolution);
void DrawConicSection();
void DrawConicSectionInColor();
void DrawConicSection2();
// The odd k of the start point chosen by DD (0: nothing is drawn).
std::int16_t DirectrixAndFocusStep(double TheDD);
void DrawLinesToDirectrixAndFocus();

// ---- Dot clouds (StoredSurface1 and StoredSurface3, fixed seeds) ----
// The appending routines never store past the end of the stored arrays.
void DrawRandomPlane(double MinHeight, double DiffHeight, std::int16_t NumberOfPoints,
                     std::int32_t& NumPointsInS3);
void MakeIntersection(double MinHeight, double DiffHeight, std::int16_t NumberOfPoints,
                      std::int32_t& NumPointsInS3);
void StoreHeightCirclesInSurf3(bool Dotted, double MinHeight, double MaxHeight, std::int16_t Number,
                               std::int16_t Resolution, std::int32_t& NumPointsInS3);
void DrawRandom(double XMin, double XMax, std::int32_t NumberOfPoints);
void DrawRandom2(std::int32_t NumberOfPoints);
void DrawMyPlaneDotted();
void FillTheDottedEllipse();
void StoreMyConeHeightCircles();

}  // namespace coneplane
