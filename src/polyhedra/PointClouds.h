// Point clouds of surfaces: the cloud of the current surface (from its grid,
// from a triangulated surface, from an implicit surface or a voxel density)
// and its rendering.
//
// Seams: the point-cloud work fills the builders and renderers below; until
// then they build no points and draw nothing.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "math/MyTypes.h"

inline constexpr std::int32_t kMaxPointsInCloud = 250000;
using PointCloudArray = Array1<vector, 1, kMaxPointsInCloud>;
// The current cloud; NumPointsInCloud points are in use.
inline PointCloudArray* ThePointCloud = nullptr;
// Density of the cloud of a triangulated surface, points per unit area.
inline std::int32_t DotsPerUnitArea = 0;

void CreateThePointCloudForATriangleArray();
void CreateThePointCloudForWeierstrassSurface();
void CreateThePointCloudAndItsNormalsForAGridTypeSurface();
void CreateAndRenderImplicitSurfacePointCloud();
// Adds to the cloud the points where NumLines lines meet the surface
// TheSpaceCurveSurface of the user implicit space curve (seam: adds none).
void CreateThePointCloudForSurfacesOfImplicitCurve(std::int32_t NumLines);
void CreateAndRenderVoxelPointCloud();
// Draws the point cloud of the current voxel density as it stands (the still
// picture after a film strip).
void DisplayTheVoxelPointCloud();
void ShowConstantDensitySurfaceAsPointCloud();
void ShowConstantDensitySurfaceAsRayTrace();
// Mass density of the current voxel object at a point, and its mean density
// (seams: 0 until the voxel work fills them).
double VoxelMassDensity(double x, double y, double z);
inline double MeanDensityOfVoxel = 0.0;
// Test hook: while set, VoxelMassDensity returns its value (nullptr: none).
using VoxelDensityFunction = double (*)(double x, double y, double z);
void SetVoxelMassDensityTestHook(VoxelDensityFunction f);
