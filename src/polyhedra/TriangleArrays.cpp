// Vertex and triangle arrays of triangulated surfaces.
#include "polyhedra/TriangleArrays.h"

#include <algorithm>
#include <istream>
#include <new>
#include <ostream>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "math/Vectors.h"
#include "polyhedra/PointClouds.h"
#include "render/Axes.h"
#include "render/Contours.h"
#include "render/Drawing3D.h"
#include "render/PainterSort.h"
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

// Allocates and frees the global vertex and triangle arrays, works out the geometry of single
// triangles from their index triples, orders triangles by depth along ViewDirection, and draws
// their outlines. It also resets the point-cloud state and drives the drawing of the current
// object as dots. Triangle numbers and vertex indices start at 1, and both arrays must exist
// before a triangle is looked up through GetTriangle or GetCGOfTriangle. The wireframe functions
// make their own checks on pointers and indices instead.
bool CreateMyVertexArrayAndMyTriangleArray() {
  if (MyVertexArray == nullptr) MyVertexArray = new (std::nothrow) VertexArray;
  if (MyTriangleArray == nullptr) MyTriangleArray = new (std::nothrow) TriangleArray;
  MyVertexArrayIsCreated = MyVertexArray != nullptr;
  MyTriangleArrayIsCreated = MyTriangleArray != nullptr;
  return MyVertexArrayIsCreated && MyTriangleArrayIsCreated;
}

// The vertex and triangle counts keep their values here, so a nonzero count does not prove that
// the arrays exist; the wireframe code tests the pointers for that reason.
void DisposeMyVertexArrayAndMyTriangleArray() {
  delete MyVertexArray;
  delete MyTriangleArray;
  MyVertexArray = nullptr;
  MyTriangleArray = nullptr;
  MyVertexArrayIsCreated = false;
  MyTriangleArrayIsCreated = false;
}

double Triangle::ItsArea() const { return AreaOfTriangle(Vertex1, Vertex2, Vertex3); }

vector Triangle::ItsCG() const {
  return vector{(Vertex1.X + Vertex2.X + Vertex3.X) / 3.0, (Vertex1.Y + Vertex2.Y + Vertex3.Y) / 3.0,
                (Vertex1.Z + Vertex2.Z + Vertex3.Z) / 3.0};
}

// The order of the corners decides the side: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), and swapping
// two corners gives (0,0,-1).
vector Triangle::ItsNormal() const {
  vector n = CrossFcn(VectorDiffFcn(Vertex2, Vertex1), VectorDiffFcn(Vertex3, Vertex1));
  Normalize(n);
  return n;
}

vector Triangle::GetRandomPoint() const { return RandomPointInTriangle(Vertex1, Vertex2, Vertex3); }

Triangle GetTriangle(std::int32_t I) {
  const TrianglePointer& t = (*MyTriangleArray)[I];
  return Triangle((*MyVertexArray)[t.V1], (*MyVertexArray)[t.V2], (*MyVertexArray)[t.V3]);
}

double GetAreaOfTriangle(std::int32_t I) { return GetTriangle(I).ItsArea(); }
vector GetNormalToTriangle(std::int32_t I) { return GetTriangle(I).ItsNormal(); }
vector GetRandomPointInTriangle(std::int32_t I) { return GetTriangle(I).GetRandomPoint(); }

void GetCGOfTriangle(std::int32_t I, vector& TheCG) {
  const TrianglePointer& t = (*MyTriangleArray)[I];
  const vector &a = (*MyVertexArray)[t.V1], &b = (*MyVertexArray)[t.V2], &c = (*MyVertexArray)[t.V3];
  TheCG = vector{(a.X + b.X + c.X) / 3.0, (a.Y + b.Y + c.Y) / 3.0, (a.Z + b.Z + c.Z) / 3.0};
}

void HeightSortTriangleArray(std::vector<std::int32_t>& Key, std::vector<double>& Height,
                             std::int32_t NumberOfTriangles) {
  // A negative count is treated as zero; both vectors then still hold slot 0.
  const std::int32_t N = std::max(NumberOfTriangles, 0);
  Key.assign(static_cast<std::size_t>(N) + 1, 0);
  Height.assign(static_cast<std::size_t>(N) + 1, 0.0);
  ActualKeyArraySize = static_cast<std::int32_t>(sizeof(std::int32_t) * Key.size());
  ActualHeightArraySize = static_cast<std::int32_t>(sizeof(double) * Height.size());
  for (std::int32_t k = 1; k <= N; ++k) {
    vector cg;
    GetCGOfTriangle(k, cg);
    // Only the order of these values matters. With ViewDirection (0,0,1) and centres at z = 0.2,
    // 0.9 and 0.5, Key[1..3] becomes 2, 3, 1.
    Height[k] = DotProd(ViewDirection, cg);
  }
  DescendingIndexSort(Height, N, Key);
}

void InitializePointCloudStructures() {
  WantsRepeatableRNGForImplicitPointClouds = !ShiftIsLocked();
  DisposePointCloudArrays();
  CurrentNumberOfPointsInCloud = 0;
  if (!CreatePointCloudArrays()) TellUser(Str255CutAt255("Not enough memory for the point cloud."));
  MyArrayOfRandomRealsIndex = 0;
  ResetLineSamplingCounters();
  // Fixed seeds make successive clouds start from the same random sequence; with the shift lock
  // on, the generator simply continues from its present state.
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
  // The grid and its cloud are rebuilt only when the surface is out of date or changes from frame
  // to frame; otherwise the stored cloud is drawn again.
  if (WantsGridPointCloudRendering && (!MySurfaceIsValid || AnimationInProgress)) {
    CreateMySurfaceArray();
    CreateThePointCloudOfTheSurfaceGrid();
  }
  const bool voxels = TheSurfaceType == VoxelsType;
  // Voxel pictures are composed in the update world and copied to the screen in one step below,
  // after which drawing is directed back to the screen.
  if (voxels) SetGWorldUpdateWorld();
  if (TheSurface != ConstantWidth) ClearGraphicsScreen();
  if (WantsContourSegments) DrawContour();
  if (VisibleAxes) DrawSpaceAxes();
  // The principal directions take the place of the dots, and this branch also leaves out the
  // post-processing and the text.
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
  const TrianglePointer& t = (*MyTriangleArray)[I];
  // An index must lie within both the current count and the capacity of the array; one bad index
  // drops the whole triangle.
  auto valid = [](std::int32_t v) { return v >= 1 && v <= std::min(NumberOfVerticesInVertexArray, kMaxVerticesInVertexArray); };
  if (!valid(t.V1) || !valid(t.V2) || !valid(t.V3)) return;
  DrawSpaceTriangle((*MyVertexArray)[t.V1], (*MyVertexArray)[t.V2], (*MyVertexArray)[t.V3]);
}

void DrawTriangulatedSurfaceInWireframe() {
  if (XGPort == nullptr) return;
  const std::int32_t n = std::min(NumberOfTrianglesInTriangleArray, kMaxTrianglesInTriangleArray);
  for (std::int32_t i = 1; i <= n; ++i) DrawTriangleOfTriangleArrayInWireframe(i);
}
