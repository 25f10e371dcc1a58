// Point clouds of surfaces.
#include "polyhedra/PointClouds.h"

#include "math/MyGlobals.h"

// Seams: filled by the point-cloud work.
void CreateThePointCloudForATriangleArray() { NumPointsInCloud = 0; }
void CreateThePointCloudForWeierstrassSurface() { NumPointsInCloud = 0; }
void CreateThePointCloudAndItsNormalsForAGridTypeSurface() { NumPointsInCloud = 0; }
void CreateAndRenderImplicitSurfacePointCloud() {}
void CreateAndRenderVoxelPointCloud() {}
void ShowConstantDensitySurfaceAsPointCloud() {}
void ShowConstantDensitySurfaceAsRayTrace() {}
