// Point clouds of surfaces.
#include "polyhedra/PointClouds.h"

#include "math/MyGlobals.h"

// Seams: filled by the point-cloud work.
void CreateThePointCloudForATriangleArray() { NumPointsInCloud = 0; }
void CreateThePointCloudForWeierstrassSurface() { NumPointsInCloud = 0; }
void CreateThePointCloudAndItsNormalsForAGridTypeSurface() { NumPointsInCloud = 0; }
void CreateAndRenderImplicitSurfacePointCloud() {}
void CreateThePointCloudForSurfacesOfImplicitCurve(std::int32_t) {}
void CreateAndRenderVoxelPointCloud() {}
void DisplayTheVoxelPointCloud() {}
void ShowConstantDensitySurfaceAsPointCloud() {}
void ShowConstantDensitySurfaceAsRayTrace() {}

namespace {
VoxelDensityFunction gDensityHook = nullptr;
}
void SetVoxelMassDensityTestHook(VoxelDensityFunction f) { gDensityHook = f; }
double VoxelMassDensity(double x, double y, double z) {
  if (gDensityHook != nullptr) return gDensityHook(x, y, z);
  return 0.0;
}
