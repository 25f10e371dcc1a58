// Point clouds of surfaces: the cloud of the current surface (from its grid,
// from a triangulated surface, from an implicit surface or a voxel density)
// and its rendering.
//
// The surface cloud lives in four arrays of kMaxPointsInCloud vectors (the
// points, their unit normals, the first principal directions and the shape
// operators in a tangent frame), made by InitializePointCloudStructures
// (TriangleArrays.h), which hands every new cloud arrays of zeros: the arrays
// are made once and kept, and a disposed cloud zeroes only the entries it
// may have written. Points are only added through the Add routines below,
// which ignore points past their bound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "math/Array1.h"
#include "math/MyTypes.h"

inline constexpr std::int32_t kMaxPointsInCloud = 250000;
inline constexpr std::int32_t kMaxPointsInVoxelCloud = 300000;
// Room of the cumulative area table: both triangles of every patch of a full
// 241 x 241 grid.
inline constexpr std::int32_t kMaxTrianglesInAreaTable = 116162;
// One array of the cloud, entries 1..kMaxPointsInCloud, all zero when made.
// It notes the highest entry handed out for writing (any access through a
// non-const array), so that Clear zeroes only the entries that may have been
// written since the array was made or last cleared.
class PointCloudArray {
 public:
  static constexpr long Low = 1;
  static constexpr long High = kMaxPointsInCloud;

  vector& operator[](long i) {
    ORLANVIS_CHECK_INDEX(i, Low, High);
    if (i > written_) written_ = i;
    return items_[i - Low];
  }
  const vector& operator[](long i) const {
    ORLANVIS_CHECK_INDEX(i, Low, High);
    return items_[i - Low];
  }
  // Every entry zero again.
  void Clear();

 private:
  vector items_[kMaxPointsInCloud]{};
  long written_ = 0;  // the highest entry handed out for writing
};
// The current cloud; NumPointsInCloud points are in use.
inline PointCloudArray* ThePointCloud = nullptr;
inline PointCloudArray* ThePointCloudNormals = nullptr;
inline PointCloudArray* FirstPrincipalDirections = nullptr;
inline PointCloudArray* TangentialHessians_A11A12A22 = nullptr;
// Points stored so far.
inline std::int32_t CurrentNumberOfPointsInCloud = 0;
// Density of the cloud of a triangulated surface, points per unit area.
inline std::int32_t DotsPerUnitArea = 0;
inline double TriangulatedSurfaceTotalArea = 0.0;
// Pause after each coordinate sort (microseconds); the benchmarks set it to 0.
inline std::uint64_t PointCloudSortPauseMicroseconds = 3000;

// Storage. CreatePointCloudArrays is false (and the pointers null) when memory
// is short. Create gives the cloud four arrays of zeros: those a disposed
// cloud left (zeroed as it was disposed), else new ones; Dispose leaves the
// pointers null and keeps the arrays for the next cloud.
bool CreatePointCloudArrays();
void DisposePointCloudArrays();
// The grid's point cloud rendering left (a wireframe, patches, the focal
// rays removed): its cloud, no picture shown now nor one the file opens
// to, is given up, and with it the triangulation file of it.
void LeaveTheGridPointCloud();
void DisposePointCloudStructures();

// Adds P when fewer than NumPointsInCloud (and fewer than kMaxPointsInCloud)
// points are stored and the cloud exists.
void AddPointToThePointCloud(const vector& P);
// The same with the bound kMaxPointsInCloud alone.
void AddPointToTheImplicitPointCloud(const vector& P);

// Random primitives; their draws come from UniformRandomReal in this order.
double AreaOfTriangle(const vector& V1, const vector& V2, const vector& V3);
// (T1, T2, T3): T1, T2 drawn again until T1 + T2 < 1; T3 = 1 - T1 - T2.
vector RandomPointIn2Simplex();
vector RandomPointInTriangle(const vector& V1, const vector& V2, const vector& V3);
// T1 N1 + T2 N2 + T3 N3 with the coordinates of the last RandomPointInTriangle.
vector NormalToSurfaceAtRandomPointInTriangle(const vector& N1, const vector& N2, const vector& N3);
// Uniform in the unit disk of the xy-plane (angle first, then radius).
vector GetRandomPointInDisk();

// Descending index sorts: XKey[1..N] is permuted so that Coord[XKey[1]] is the
// largest key; Coord and XKey need entries 0..N, slot 0 is the sentinel.
// NaN keys are taken as the largest finite key.
void SortByCoordinates(std::vector<double>& Coord, std::int32_t NumberOfPoints, std::vector<std::int32_t>& XKey);
void SortByArrayPointers(std::vector<double>& Coord, std::int32_t NumberOfPoints, std::vector<std::int32_t>& XKey);
// The same without the pause.
void DescendingIndexSort(std::vector<double>& Coord, std::int32_t NumberOfPoints, std::vector<std::int32_t>& XKey);

// Counters of the line sampling of implicit surfaces, cleared only by
// InitializePointCloudStructures.
inline std::int32_t NumberOfSampledLines = 0;
inline std::int32_t NumberOfImplicitSurfaceIntersectionsWithLine = 0;
inline std::int32_t TotalLine_ImplicitSurfaceIntersections = 0;
void ResetLineSamplingCounters();

// The cross of point I: its first principal direction E1 and E2 = normal x E1.
// The left arrow shows both segments, the right arrow E1 alone, neither E2.
void DrawPrincipalDirections(std::int32_t I);
// With WantsPrincipalCurvatureFields: the crosses of the first 10000 points
// (2000 while the left arrow is held), then the hint text.
void DrawAllPrincipalDirections();

// Implicit surfaces sampled along lines through the ball of radius ORB (kept
// at most kMaxSampledOrb so that a line's subinterval count stays 16-bit).
inline constexpr double kMaxSampledOrb = 1200.0;
void CreateThePointCloudForAnImplicitSurface(std::int32_t TheNumberOfRandomLines);
// The number of points the next implicit cloud is to have (0: any): an
// open's file holds the count of its cloud and not whether its random lines
// were cast as Command held casts them, so the cloud the open builds casts
// them the other way when the plain cast misses the count. Its first build
// takes it; the open gives it up after its drawing.
void CastTheNextImplicitCloudToReach(std::int32_t points);
double VolumeOfSearchedLines();
double CauchyCroftonImplicitSurfaceArea_MonteCarloEstimate();
double IntegralUsingMonteCarlo();
// The text shown with WantsMonteCarloInfo.
std::string ImplicitCloudReport();
vector DirectionalDerivativeOfImplicitNormal(const vector& XV, const vector& EV);
void CreateThePointCloudNormalsForAnImplicitSurface();
void CreatePointCloudNormalsAndPrincipalFields4ImplicitSurface();
// Moves every point NumIt steps towards the zero set; a zero gradient
// component adds nothing to the step.
void FlowToMinimum(std::int32_t NumIt);
void FlowTheSurface();
void JustCreateImplicitSurfacePointCloudAndNormals();

// The shaded wheels: one small polygon per point in its tangent plane, far to
// near, in the colour the ray tracer gives the surface there.
inline std::int32_t WheelPts = 4;
inline Array1<vector, 0, 128> WheelXY{}, WheelInSpace{};
void CreateWheelXY(double Ra);
void TiltWheelInSpace(double Ra, const vector& Pt, const vector& Nrml);
// The grey of a wheel whose normal makes |cos| = ColorSize with the ray.
double GreyOfWheel(double ColorSize);
void RenderPointCloudInRayColor();

void CreateThePointCloudForATriangleArray();
void CreateThePointCloudForWeierstrassSurface();
void CreateThePointCloudAndItsNormalsForAGridTypeSurface();
void CreateAndRenderImplicitSurfacePointCloud();
// True while a drag in the graphics pane draws: the keys held then (Shift,
// Option, Command) choose the drag's motion, and the drawings take none of
// them as their own (Option's undrawn surface or its normals drawn as
// sticks, Command's form of an implicit cloud's random rays). The picture
// the drag ends in is then the one its view draws without keys, which a
// settings file saved after the drag opens to.
inline bool KeysHeldAreADrags = false;
// Samples the cloud of the current surface grid (the Weierstrass grid or a
// grid-type surface) and marks the grid valid.
void CreateThePointCloudOfTheSurfaceGrid();
// A new cloud of the current grid surface (its grid made first when not
// valid) from the generator seeds 10101 and 20203, drawn into the update
// buffer with colouring option 4 and axes when visible, then shown.
void CreateAndRenderGridBasedSurfacePointCloud();
// Appends behind the first NumPointsInCloud points those where NumLines lines
// meet the surface TheSpaceCurveSurface of the implicit space curve.
void CreateThePointCloudForSurfacesOfImplicitCurve(std::int32_t NumLines);
void CreateAndRenderVoxelPointCloud();
// Draws the point cloud of the current voxel density as it stands (the still
// picture after a film strip).
void DisplayTheVoxelPointCloud();
// What the voxel cloud's drawing takes besides its pixels, taken without
// drawing (an item chosen with Option held): the anaglyph view it is seen
// in unless a stereo view is on.
void TakeTheVoxelCloudsView();
// Whether the next drawing of the voxel cloud keeps the stereo view the
// program has, where it would switch to anaglyph: a file's cloud is opened
// in the view its lines hold (a view saved after a ray trace, which ends
// with anaglyph off, saves again as it was saved). The drawings after it
// switch to anaglyph as the menu's cloud does.
void KeepTheStereoAtTheNextVoxelCloud(bool keep);
void ShowConstantDensitySurfaceAsPointCloud();
void ShowConstantDensitySurfaceAsRayTrace();
// Mass density of the current voxel object at a point (VoxelClouds.h), and the
// mean density of its box.
double VoxelMassDensity(double x, double y, double z);
inline double MeanDensityOfVoxel = 0.0;
// Test hook: while set, VoxelMassDensity returns its value (nullptr: none).
using VoxelDensityFunction = double (*)(double x, double y, double z);
void SetVoxelMassDensityTestHook(VoxelDensityFunction f);
