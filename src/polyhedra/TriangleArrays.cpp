// Vertex and triangle arrays of triangulated surfaces.
#include "polyhedra/TriangleArrays.h"

#include <algorithm>
#include <istream>
#include <new>
#include <ostream>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "polyhedra/PointClouds.h"
#include "render/Axes.h"
#include "render/Contours.h"
#include "render/Drawing3D.h"
#include "render/Stereo.h"
#include "render/SurfaceDrawingDriver.h"
#include "render/SurfaceGrid.h"
#include "render/SurfacePostProcessing.h"
#include "shell/DataFileText.h"
#include "shell/DottedShapes.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

bool CreateMyVertexArrayAndMyTriangleArray() {
  if (MyVertexArray == nullptr) MyVertexArray = new (std::nothrow) VertexArray;
  if (MyTriangleArray == nullptr) MyTriangleArray = new (std::nothrow) TriangleArray;
  MyVertexArrayIsCreated = MyVertexArray != nullptr;
  MyTriangleArrayIsCreated = MyTriangleArray != nullptr;
  return MyVertexArrayIsCreated && MyTriangleArrayIsCreated;
}

void InitializePointCloudStructures() {
  WantsRepeatableRNGForImplicitPointClouds = !ShiftIsLocked();
  DisposePointCloudArrays();
  CurrentNumberOfPointsInCloud = 0;
  if (!CreatePointCloudArrays()) TellUser(Str255CutAt255("Not enough memory for the point cloud."));
  MyArrayOfRandomRealsIndex = 0;
  ResetLineSamplingCounters();
  if (WantsRepeatableRNGForImplicitPointClouds) Manually_Initialize_Seeds(10101, 20203);
}


void RenderThePointCloud() {
  if (XGPort == nullptr) return;
  if (TheCategory == SpaceCurveCategory) {
    SetAppropriateForeAndBackColors(XGPort);
    UsingStereoWhenAppropriate([] { RenderMySurfaceAsPointCloud(); });
    return;
  }
  if (TheSurface == ImportedPointCloud) {
    ClearGraphicsScreen();
    SetAppropriateForeAndBackColors(XGPort);
    RenderMySurfaceAsPointCloud();
    return;
  }
  if (WantsGridPointCloudRendering && (!MySurfaceIsValid || AnimationInProgress)) {
    CreateMySurfaceArray();
    if (TheSurfaceType == WeierstrassType)
      CreateThePointCloudForWeierstrassSurface();
    else
      CreateThePointCloudAndItsNormalsForAGridTypeSurface();
    MySurfaceIsValid = true;
  }
  const bool voxels = TheSurfaceType == VoxelsType;
  if (voxels) SetGWorldUpdateWorld();
  if (TheSurface != ConstantWidth) ClearGraphicsScreen();
  if (WantsContourSegments) DrawContour();
  if (VisibleAxes) DrawSpaceAxes();
  if (WantsPrincipalCurvatureFields) {
    UsingStereoWhenAppropriate([] { DrawAllPrincipalDirections(); });
  } else {
    UsingStereoWhenAppropriate([] { RenderMySurfaceAsPointCloud(); });
    PostProcessSurface();
    PrintRelevantText();
  }
  if (voxels) {
    CopyUpdateBitsToScreen();
    SetGWorldOnScreenWorld();
  }
  FlushGraphicsWindowBuffer();
  DottedStereoSuffices = false;
}

void DrawTriangleOfTriangleArrayInWireframe(std::int32_t I) {
  if (MyTriangleArray == nullptr || MyVertexArray == nullptr) return;
  const Triangle& t = (*MyTriangleArray)[I];
  auto valid = [](std::int32_t v) { return v >= 1 && v <= std::min(NumberOfVerticesInVertexArray, kMaxVerticesInVertexArray); };
  if (!valid(t.V1) || !valid(t.V2) || !valid(t.V3)) return;
  DrawSpaceTriangle((*MyVertexArray)[t.V1], (*MyVertexArray)[t.V2], (*MyVertexArray)[t.V3]);
}

void DrawTriangulatedSurfaceInWireframe() {
  if (XGPort == nullptr) return;
  const std::int32_t n = std::min(NumberOfTrianglesInTriangleArray, kMaxTrianglesInTriangleArray);
  for (std::int32_t i = 1; i <= n; ++i) DrawTriangleOfTriangleArrayInWireframe(i);
}
