// Point clouds of surfaces: storage, random sampling, index sorts and the
// area-weighted clouds of grid, Weierstrass and triangulated surfaces.
#include "polyhedra/PointClouds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>

#include "math/ComplexVector3.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "math/Vectors.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassTiles.h"
#include "polyhedra/TriangleArrays.h"
#include "render/TileOrbits.h"
#include "shell/DottedShapes.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "surfaces/SurfaceDispatcher.h"
#include "render/Drawing3D.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "toolbox/Polling.h"
#include "formula/ParameterTexts.h"
#include "math/Elementary.h"
#include "math/RegulaFalsi.h"
#include "render/Axes.h"
#include "render/BoxClipping.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "render/SurfaceGrid.h"
#include "surfaces/ClebschLines.h"
#include "surfaces/ImplicitSurfaceRendering.h"
#include "render/RayTracer.h"
#include "shell/DataFileText.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitEquation.h"
#include "toolbox/GraphPort.h"
#include "toolbox/NumberText.h"
#include "toolbox/RandomAndCase.h"
#include "toolbox/Windows.h"

namespace {
constexpr double kPiCloud = 3.1415926535898;
// Barycentric coordinates of the last RandomPointInTriangle.
vector RandomBarycentricCoordinates{};
// Running sums of triangle areas; entry k is the area of triangles 1..k.
Array1<double, 0, kMaxTrianglesInAreaTable> AreaRange{};
// Written by CreateAreaRangeArray for a tiled grid and by CreateAreaRangeArrayW for a complex
// grid. The samplers scale a uniform random number by it, so it must belong to the same build as
// the sums in AreaRange.
double TotalArea = 0.0;
// Triangles in the table of the current grid build, and the patches and
// tiles they come from.
std::int32_t TrianglesInTable = 0;
std::int32_t PatchesPerTile = 0;
// With exactly one tile GridCorner reads MySurface directly; with more, each corner comes from the
// tile's orbit.
std::int32_t TilesWithDots = 0;
// These count cells, not nodes: a grid of UResolution nodes has UResolution - 1 cells, so corner I
// + 1 never passes the last node.
std::int32_t GridURes = 0, GridVRes = 0;
}  // namespace

namespace {
// The arrays of the cloud, and the arrays of a disposed cloud, zeroed and
// kept for the next one (making 24 MB of zeroed arrays anew for each cloud
// costs more than zeroing the entries a cloud wrote).
std::array<PointCloudArray**, 4> CloudArrays() {
  // Pointers to the global pointers, so the callers can replace them. The order here also numbers
  // the slots of gKeptArrays: slot k only ever holds an array that came from entry k.
  return {&ThePointCloud, &ThePointCloudNormals, &FirstPrincipalDirections, &TangentialHessians_A11A12A22};
}
std::array<PointCloudArray*, 4> gKeptArrays{};
}  // namespace

// Zeroes only the first written_ entries, which is what makes reuse cheaper than a new array. It
// relies on written_ covering each entry that was changed.
void PointCloudArray::Clear() {
  std::fill(items_, items_ + written_, vector{});
  written_ = 0;
}

// Ends with all four arrays or with none. A missing array is first taken from its kept slot, which
// the swap empties again, and only then allocated. When one allocation fails, the arrays already
// obtained are given back through DisposePointCloudArrays.
bool CreatePointCloudArrays() {
  if (ThePointCloudIsCreated) return true;
  const auto arrays = CloudArrays();
  for (std::size_t k = 0; k < arrays.size(); ++k) {
    PointCloudArray*& a = *arrays[k];
    if (a != nullptr)
      a->Clear();  // arrays left without the flag: zeroed, as new ones are
    else if (gKeptArrays[k] != nullptr)
      std::swap(a, gKeptArrays[k]);
    else
      a = new (std::nothrow) PointCloudArray;
  }
  ThePointCloudIsCreated = ThePointCloud != nullptr && ThePointCloudNormals != nullptr &&
                           FirstPrincipalDirections != nullptr && TangentialHessians_A11A12A22 != nullptr;
  if (!ThePointCloudIsCreated) DisposePointCloudArrays();
  return ThePointCloudIsCreated;
}

// Each array is zeroed before it goes into its kept slot, so CreatePointCloudArrays can hand it
// out as if new. An array is deleted only when its slot is already taken, so at most one spare is
// held for each pointer.
void DisposePointCloudArrays() {
  const auto arrays = CloudArrays();
  for (std::size_t k = 0; k < arrays.size(); ++k) {
    PointCloudArray*& a = *arrays[k];
    if (a == nullptr) continue;
    a->Clear();
    if (gKeptArrays[k] == nullptr)
      gKeptArrays[k] = a;
    else
      delete a;
    a = nullptr;
  }
  ThePointCloudIsCreated = false;
}

void DisposePointCloudStructures() { DisposePointCloudArrays(); }

// The arrays go only when the grid style owned the cloud; a cloud made in another way survives the
// call.
void LeaveTheGridPointCloud() {
  if (WantsGridPointCloudRendering) DisposePointCloudArrays();
  WantsGridPointCloudRendering = false;
}

// Points occupy slots 1..count and slot 0 stays unused, hence the increment before the store. A
// point beyond the wanted count or the capacity is dropped silently, so loops that wait for the
// count to grow must test the same two limits.
void AddPointToThePointCloud(const vector& P) {
  if (ThePointCloud == nullptr) return;
  if (CurrentNumberOfPointsInCloud >= NumPointsInCloud || CurrentNumberOfPointsInCloud >= kMaxPointsInCloud) return;
  ++CurrentNumberOfPointsInCloud;
  (*ThePointCloud)[CurrentNumberOfPointsInCloud] = P;
}

// NumPointsInCloud is no limit here, because the size of an implicit cloud is known only after its
// lines are cast; the casting routines set NumPointsInCloud from the count afterwards.
void AddPointToTheImplicitPointCloud(const vector& P) {
  if (ThePointCloud == nullptr || CurrentNumberOfPointsInCloud >= kMaxPointsInCloud) return;
  ++CurrentNumberOfPointsInCloud;
  (*ThePointCloud)[CurrentNumberOfPointsInCloud] = P;
}

// Half the length of the cross product of two edges. Corners (0,0,0), (2,0,0) and (0,3,0) give the
// cross product (0,0,6) and the area 3; corners on one line give 0.
double AreaOfTriangle(const vector& V1, const vector& V2, const vector& V3) {
  return 0.5 * Norm(CrossFcn(VectorDiffFcn(V2, V1), VectorDiffFcn(V3, V1)));
}

// Draws from the unit square until the pair lies below the diagonal, which keeps the weights
// evenly spread over the triangle. The pair 0.7, 0.6 is rejected; 0.2, 0.3 is accepted and gives
// the weights 0.2, 0.3, 0.5, which sum to 1.
vector RandomPointIn2Simplex() {
  double T1 = 0.0, T2 = 0.0;
  do {
    T1 = UniformRandomReal();
    T2 = UniformRandomReal();
  } while (T1 + T2 >= 1.0);
  return vector{T1, T2, 1.0 - T1 - T2};
}

// The weights stay in RandomBarycentricCoordinates so that NormalToSurfaceAtRandomPointInTriangle
// can blend the corner normals at the very same point.
vector RandomPointInTriangle(const vector& V1, const vector& V2, const vector& V3) {
  RandomBarycentricCoordinates = RandomPointIn2Simplex();
  const vector& T = RandomBarycentricCoordinates;
  return LinearTripleCombination(T.X, T.Y, T.Z, V1, V2, V3);
}

// Has to follow its RandomPointInTriangle call before another one overwrites the weights. The
// blend is not normalized, so unit corner normals can give a shorter vector.
vector NormalToSurfaceAtRandomPointInTriangle(const vector& N1, const vector& N2, const vector& N3) {
  const vector& T = RandomBarycentricCoordinates;
  return LinearTripleCombination(T.X, T.Y, T.Z, N1, N2, N3);
}

vector GetRandomPointInDisk() {
  const double angle = UniformRandomReal() * 6.2831853071796;
  // The square root makes the points even by area: a random value of 0.25 gives radius 0.5, and
  // the disk of radius 0.5 holds just a quarter of the unit disk's area. Without it the points
  // would crowd at the centre.
  const double radius = std::sqrt(UniformRandomReal());
  return vector{radius * std::cos(angle), radius * std::sin(angle), 0.0};
}

// ---------------------------------------------------------------------------
// Descending index sort
// ---------------------------------------------------------------------------

namespace {
// Sorts index[L..R] by key, largest first. The partition step keeps the
// pivot and scans of the classical in-place quicksort; the scan down stops at
// the sentinel in slot 0 or at an element left of L (which is never smaller).
// The smaller part is sorted recursively and the larger one by the loop, so
// the stack stays below log2 N; past depthLimit a range is finished with
// std::sort on its keys.
void QuickSortDescending(const std::vector<double>& key, std::vector<std::int32_t>& index, std::int32_t L,
                         std::int32_t R, int depthLimit) {
  while (L < R) {
    if (depthLimit <= 0) {
      std::sort(index.begin() + L, index.begin() + R + 1,
                [&key](std::int32_t a, std::int32_t b) { return key[a] > key[b]; });
      return;
    }
    --depthLimit;
    // The last element is the pivot. It also stops the upward scan at R at the latest, since its
    // key is not greater than itself.
    const double V = key[index[R]];
    std::int32_t I = L - 1, J = R;
    std::int32_t saved = 0;
    do {
      do ++I; while (key[index[I]] > V);
      do --J; while (key[index[J]] < V);
      saved = index[I];
      index[I] = index[J];
      index[J] = saved;
    } while (J > I);
    // The loop swaps once more after the scans have crossed. These three assignments undo that
    // swap and put the pivot at I. With keys 3, 5, 4 the first swap gives 5, 3, 4; the scans then
    // cross at I = 2, J = 1, and the result is 5, 4, 3 with the pivot 4 in slot 2.
    index[J] = index[I];
    index[I] = index[R];
    index[R] = saved;
    if (I - L < R - I) {
      QuickSortDescending(key, index, L, I - 1, depthLimit);
      L = I + 1;
    } else {
      QuickSortDescending(key, index, I + 1, R, depthLimit);
      R = I - 1;
    }
  }
}
}  // namespace

// Sorts slots 1..N, so that XKey[1] names the largest key; short vectors are lengthened first.
// Coord is changed: slot 0 receives the sentinel and NaN entries are overwritten, while the other
// keys stay where they are. The order of equal keys is not defined.
void DescendingIndexSort(std::vector<double>& Coord, std::int32_t N, std::vector<std::int32_t>& XKey) {
  if (N < 0) N = 0;
  const auto size = static_cast<std::size_t>(N) + 1;
  if (Coord.size() < size) Coord.resize(size, 0.0);
  if (XKey.size() < size) XKey.resize(size, 0);
  double largest = -std::numeric_limits<double>::max();
  bool hasNaN = false;
  for (std::int32_t k = 1; k <= N; ++k) {
    if (std::isnan(Coord[k]))
      hasNaN = true;
    else if (std::isfinite(Coord[k]))
      largest = std::max(largest, Coord[k]);
  }
  // A NaN compares false with everything, which breaks the ordering that std::sort requires, so
  // NaN keys take the largest finite key and sort among the first. With no finite key to copy they
  // become 0.
  if (hasNaN) {
    if (largest == -std::numeric_limits<double>::max()) largest = 0.0;
    for (std::int32_t k = 1; k <= N; ++k)
      if (std::isnan(Coord[k])) Coord[k] = largest;
  }
  for (std::int32_t k = 0; k <= N; ++k) XKey[k] = k;
  // Together with XKey[0] = 0 this is the sentinel for the leftmost range: without it the downward
  // scan could run below slot 0.
  Coord[0] = 1e200;
  int depth = 2;
  // Allows two levels for each halving of N, plus two. For N = 1000 the loop runs nine times and
  // the limit is 20; an input that splits badly uses this up and is finished by std::sort.
  for (std::int32_t n = N; n > 1; n >>= 1) depth += 2;
  QuickSortDescending(Coord, XKey, 1, N, depth);
}

void SortByCoordinates(std::vector<double>& Coord, std::int32_t N, std::vector<std::int32_t>& XKey) {
  DescendingIndexSort(Coord, N, XKey);
  if (PointCloudSortPauseMicroseconds > 0) MicroPause(PointCloudSortPauseMicroseconds);
}

void SortByArrayPointers(std::vector<double>& Coord, std::int32_t N, std::vector<std::int32_t>& XKey) {
  DescendingIndexSort(Coord, N, XKey);
  if (PointCloudSortPauseMicroseconds > 0) MicroPause(PointCloudSortPauseMicroseconds);
}

// ---------------------------------------------------------------------------
// Area-weighted clouds
// ---------------------------------------------------------------------------

namespace {
// The first triangle whose running sum exceeds RandomArea, by bisection over
// AreaRange[0..Right].
std::int32_t ChooseTriangle(double RandomArea, std::int32_t Right) {
  // Bisection that keeps AreaRange[Left] <= RandomArea < AreaRange[Right] until the two are
  // neighbours. Areas 1, 2, 1 give the sums 0, 1, 3, 4; for 2.5 Left moves to 1, then Right to 2,
  // and triangle 2 is returned. Larger triangles own wider gaps and are hit in proportion, and a
  // triangle of area 0 has no gap.
  std::int32_t Left = 0;
  std::int32_t HalfWidth = (Right - Left) / 2;
  std::int32_t Mid = HalfWidth;
  while (HalfWidth >= 1) {
    if (AreaRange[Mid] <= RandomArea) {
      Left = Mid;
      HalfWidth = (Right - Left) / 2;
      Mid += HalfWidth;
    } else {
      Right = Mid;
      HalfWidth = (Right - Left) / 2;
      Mid -= HalfWidth;
    }
  }
  return Right;
}

// The number of tiles whose triangles fit into the table (at least one when
// a single tile fits).
std::int32_t TilesThatFit(std::int32_t tiles, std::int32_t patches) {
  // Each patch needs two entries, so a tile of 300 patches takes 600. Tiles beyond the table's
  // capacity get no dots, and a result of 0 means that not even one tile fits, which leaves the
  // cloud empty.
  if (patches <= 0) return 0;
  const std::int32_t fit = kMaxTrianglesInAreaTable / (2 * patches);
  return std::min(tiles, fit);
}

// The area table and the sampler both fetch their corners here, so a triangle drawn from the table
// is the triangle that was measured. CurrentTile is set before the orbit is asked for its point.
vector GridCorner(std::int32_t tile, std::int32_t I, std::int32_t J) {
  if (TilesWithDots == 1) return (*MySurface)(I, J);
  CurrentTile = static_cast<std::int16_t>(tile);
  return GetOrbitPoint(tile, I, J);
}

// The corners run round the patch, so V1 and V3 are opposite. Their diagonal splits the patch into
// V1 V2 V3 and V3 V4 V1, the split used for both measuring and sampling.
void PatchCorners(std::int32_t tile, std::int32_t I, std::int32_t J, vector& V1, vector& V2, vector& V3, vector& V4) {
  V1 = GridCorner(tile, I, J);
  V2 = GridCorner(tile, I + 1, J);
  V3 = GridCorner(tile, I + 1, J + 1);
  V4 = GridCorner(tile, I, J + 1);
}

// Numbers the triangles by tile, then I, then J, with the odd number for V1 V2 V3 and the even one
// for V3 V4 V1. GetNextRandomPointForPointCloud decodes exactly this numbering, so the loops
// cannot be reordered here alone.
void CreateAreaRangeArray() {
  double Total = 0.0;
  std::int32_t odd = 1, even = 2;
  AreaRange[0] = 0.0;
  for (std::int32_t t = 1; t <= TilesWithDots; ++t) {
    CurrentTile = static_cast<std::int16_t>(t);
    for (std::int32_t I = 1; I <= GridURes; ++I)
      for (std::int32_t J = 1; J <= GridVRes; ++J) {
        vector V1, V2, V3, V4;
        PatchCorners(t, I, J, V1, V2, V3, V4);
        // The diagonal is an edge of both triangles, so one difference serves both areas; its sign
        // is lost in the norm.
        const vector D = VectorDiffFcn(V1, V3);
        Total += 0.5 * Norm(CrossFcn(VectorDiffFcn(V2, V1), D));
        AreaRange[odd] = Total;
        Total += 0.5 * Norm(CrossFcn(VectorDiffFcn(V4, V3), D));
        AreaRange[even] = Total;
        odd += 2;
        even += 2;
      }
  }
  TotalArea = Total;
  TrianglesInTable = even - 2;
}

vector GetNextRandomPointForPointCloud() {
  const double RandomArea = UniformRandomReal() * TotalArea;
  const std::int32_t Triangle = ChooseTriangle(RandomArea, 2 * PatchesPerTile * TilesWithDots);
  const std::int32_t PatchNr = (Triangle + 1) / 2;
  const std::int32_t tile = (PatchNr - 1) / PatchesPerTile + 1;
  CurrentTile = static_cast<std::int16_t>(tile);
  const std::int32_t Patch = PatchNr - (tile - 1) * PatchesPerTile;
  const std::int32_t I = (Patch - 1) / GridVRes + 1;
  const std::int32_t J = Patch - (I - 1) * GridVRes;
  vector P1, P2, P3, P4;
  PatchCorners(tile, I, J, P1, P2, P3, P4);
  // The cross product of the two diagonals gives one normal for the whole patch, shared by its two
  // triangles.
  vector Normal = CrossFcn(VectorDiffFcn(P4, P2), VectorDiffFcn(P3, P1));
  WhenPossibleNormalize(Normal);
  // The normal goes into the slot that the point will take, one past the current count. The caller
  // must therefore add the returned point next, or points and normals no longer match.
  if (ThePointCloudNormals != nullptr && CurrentNumberOfPointsInCloud < kMaxPointsInCloud)
    (*ThePointCloudNormals)[CurrentNumberOfPointsInCloud + 1] = Normal;
  return (Triangle % 2 == 1) ? RandomPointInTriangle(P1, P2, P3) : RandomPointInTriangle(P3, P4, P1);
}

// Fewer than two nodes in a direction, no storage, or no area: nothing to
// sample.
bool GridCanBeSampled() {
  return ThePointCloud != nullptr && MySurface != nullptr && UResolution >= 2 && VResolution >= 2;
}

// Mirrors the two limits in AddPointToThePointCloud. If the loops tested only one of them, they
// would run forever once points were being refused.
bool WantedCountIsReachable() { return CurrentNumberOfPointsInCloud < std::min(NumPointsInCloud, kMaxPointsInCloud); }
}  // namespace

void CreateThePointCloudAndItsNormalsForAGridTypeSurface() {
  const std::int32_t wantedTiles = (TheSurface == ProjectedSphere) ? 1 : std::max<std::int32_t>(NumberOfTiles, 1);
  // This surface is sampled evenly in its parameters u and v instead of by area, and no normals
  // are stored. The test stands before the one for a moving view, so its cloud is drawn anew in
  // that mode too, from the same seeds.
  if (TheSurface == DiracBelt) {
    CurrentNumberOfPointsInCloud = 0;
    MBSetRandomSeed(1);
    Manually_Initialize_Seeds(1, 100);
    MyArrayOfRandomRealsIndex = 1;
    if (ThePointCloud != nullptr)
      while (WantedCountIsReachable()) {
        const double u = UMin + (UMax - UMin) * UniformRandomReal();
        const double v = VMin + (VMax - VMin) * UniformRandomReal();
        AddPointToThePointCloud(XYZ(u, v));
      }
    MySurfaceIsValid = true;
    return;
  }
  // While the view is being moved the cloud is kept as it is, so the dots stay in place and no
  // sampling time is spent.
  if (Rotate_Translate_Dolly_Mode) {
    MySurfaceIsValid = true;
    return;
  }
  CurrentNumberOfPointsInCloud = 0;
  if (GridCanBeSampled()) {
    GridURes = UResolution - 1;
    GridVRes = VResolution - 1;
    PatchesPerTile = GridURes * GridVRes;
    TilesWithDots = TilesThatFit(wantedTiles, PatchesPerTile);
    if (TilesWithDots >= 1) {
      // Every build starts from the same seeds, so rebuilding the cloud of an unchanged grid does
      // not make the dots jump.
      Manually_Initialize_Seeds(1, 100);
      CreateAreaRangeArray();
      // Without a positive, finite area there is nothing to weight by, and the cloud stays empty.
      if (TotalArea > 0.0 && std::isfinite(TotalArea))
        while (WantedCountIsReachable()) AddPointToThePointCloud(GetNextRandomPointForPointCloud());
    }
  }
  MySurfaceIsValid = true;
}

namespace {
// The same triangle numbering as in CreateAreaRangeArray, for one grid without tiles. Areas are
// measured on the decoded real points, although the samples are later taken between the complex
// nodes.
void CreateAreaRangeArrayW(const Complex3DGrid& Grid) {
  double Total = 0.0;
  std::int32_t odd = 1, even = 2;
  AreaRange[0] = 0.0;
  for (std::int32_t I = 1; I <= GridURes; ++I)
    for (std::int32_t J = 1; J <= GridVRes; ++J) {
      const vector V1 = DecodeComplexVector(Grid(I, J));
      const vector V2 = DecodeComplexVector(Grid(I + 1, J));
      const vector V3 = DecodeComplexVector(Grid(I + 1, J + 1));
      const vector V4 = DecodeComplexVector(Grid(I, J + 1));
      const vector D = VectorDiffFcn(V1, V3);
      Total += 0.5 * Norm(CrossFcn(VectorDiffFcn(V2, V1), D));
      AreaRange[odd] = Total;
      Total += 0.5 * Norm(CrossFcn(VectorDiffFcn(V4, V3), D));
      AreaRange[even] = Total;
      odd += 2;
      even += 2;
    }
  TotalArea = Total;
  TrianglesInTable = even - 2;
}

// Blends the complex nodes rather than the decoded points, because the sample must still be
// complex when it is carried to the other tiles. RandomBarycentricCoordinates is left untouched.
ComplexVector RandomComplexPointInComplexTriangle(const ComplexVector& Q1, const ComplexVector& Q2,
                                                  const ComplexVector& Q3) {
  const vector T = RandomPointIn2Simplex();
  return RealLinearTripleCombinationComplex3D(T.X, T.Y, T.Z, Q1, Q2, Q3);
}

ComplexVector GetNextRandomComplexPointForPointCloud(const Complex3DGrid& Grid) {
  const double RandomArea = UniformRandomReal() * TotalArea;
  const std::int32_t Triangle = ChooseTriangle(RandomArea, 2 * GridURes * GridVRes);
  const std::int32_t Patch = (Triangle - 1) / 2 + 1;
  const std::int32_t I = std::min((Patch - 1) / GridVRes + 1, GridURes);
  const std::int32_t J = std::min(Patch - (I - 1) * GridVRes, GridVRes);
  const ComplexVector& Q1 = Grid(I, J);
  const ComplexVector& Q2 = Grid(I + 1, J);
  const ComplexVector& Q3 = Grid(I + 1, J + 1);
  const ComplexVector& Q4 = Grid(I, J + 1);
  return (Triangle % 2 == 1) ? RandomComplexPointInComplexTriangle(Q1, Q2, Q3)
                             : RandomComplexPointInComplexTriangle(Q3, Q4, Q1);
}

// Fills the cloud up to `upTo` points from one complex grid, every sample
// carried to all tiles.
void FillFromComplexGrid(const Complex3DGrid& Grid, std::int32_t upTo) {
  // The limit is the size the whole cloud may reach, not the number of points to add, which lets a
  // second call continue where the first stopped.
  upTo = std::min(upTo, kMaxPointsInCloud);
  if (!Rotate_Translate_Dolly_Mode) CreateAreaRangeArrayW(Grid);
  // Written as a negated comparison so that a NaN area is turned away as well.
  if (!(TotalArea > 0.0) || !std::isfinite(TotalArea)) return;
  while (CurrentNumberOfPointsInCloud < upTo) {
    const ComplexVector Q = GetNextRandomComplexPointForPointCloud(Grid);
    // The sample is not an argument of the orbit call that follows; it is handed over through the
    // datum and so has to be stored first.
    if (MyWeierstrassDatum != nullptr) MyWeierstrassDatum->ItsComplexRandomPoint = Q;
    GetComplexVectorOrbitInd(0, 1, MyComplexVectorOrbit);
    // Never reads past the points the orbit really holds, even when NumberOfTiles is larger. An
    // empty orbit is handled just below by adding the sample itself.
    const std::int32_t tiles = std::max<std::int32_t>(1, std::min<std::int32_t>(NumberOfTiles, MyComplexVectorOrbit.ItsLength));
    if (MyComplexVectorOrbit.ItsLength < 1) {
      AddPointToThePointCloud(DecodeComplexVector(Q));
      continue;
    }
    for (std::int32_t t = 1; t <= tiles && CurrentNumberOfPointsInCloud < upTo; ++t)
      AddPointToThePointCloud(DecodeComplexVector(MyComplexVectorOrbit.ItsPoints[t]));
  }
}
}  // namespace

void CreateThePointCloudForWeierstrassSurface() {
  MySurfaceIsValid = false;
  if (Rotate_Translate_Dolly_Mode) {
    MySurfaceIsValid = true;
    return;
  }
  CurrentNumberOfPointsInCloud = 0;
  if (ThePointCloud != nullptr && MyComplex3DGrid != nullptr && UResolution >= 2 && VResolution >= 2) {
    GridURes = UResolution - 1;
    GridVRes = VResolution - 1;
    Manually_Initialize_Seeds(1, 100);
    // Here the surface consists of two grids and each supplies half of the dots. With 1001 points
    // wanted the first grid fills up to 500 and the second goes on to 1001. The area table is
    // rebuilt for each grid.
    const bool twoPieces = TheSurface == Planar2Cat2 && MyComplex3DGrid0 != nullptr;
    FillFromComplexGrid(*MyComplex3DGrid, twoPieces ? NumPointsInCloud / 2 : NumPointsInCloud);
    if (twoPieces) FillFromComplexGrid(*MyComplex3DGrid0, NumPointsInCloud);
  }
  MySurfaceIsValid = true;
}

// Here the number of dots follows from the surface: NumPointsInCloud is an output, computed from
// the density and the total area, and it becomes 0 when there are no triangles, no area or no
// cloud array.
void CreateThePointCloudForATriangleArray() {
  CurrentNumberOfPointsInCloud = 0;
  const std::int32_t N = std::min({NumberOfTrianglesInTriangleArray, kMaxTrianglesInTriangleArray,
                                   kMaxTrianglesInAreaTable});
  double Total = 0.0;
  AreaRange[0] = 0.0;
  const bool usable = MyVertexArray != nullptr && MyTriangleArray != nullptr && N >= 1;
  if (usable) {
    for (std::int32_t k = 1; k <= N; ++k) {
      Total += GetAreaOfTriangle(k);
      AreaRange[k] = Total;
    }
  }
  TriangulatedSurfaceTotalArea = Total;
  const double wanted = static_cast<double>(DotsPerUnitArea) * Total;
  // The range is checked on the double before rounding, so a huge or non-finite product gives the
  // capacity instead of overflowing the integer. A density of 50 on an area of 12 asks for 600
  // points.
  NumPointsInCloud = (std::isfinite(wanted) && wanted < kMaxPointsInCloud) ? std::max(MyRound(wanted), 0)
                                                                           : kMaxPointsInCloud;
  if (!usable || !(Total > 0.0) || !std::isfinite(Total) || ThePointCloud == nullptr) {
    NumPointsInCloud = 0;
    return;
  }
  while (CurrentNumberOfPointsInCloud < NumPointsInCloud) {
    const double RandomArea = UniformRandomReal() * Total;
    // The same bisection as in ChooseTriangle, over the sums 0..N. With a single triangle the loop
    // does not run and Right is already 1.
    std::int32_t Left = 0, Right = N, Mid = N / 2, HalfWidth = N / 2;
    while (HalfWidth > 0) {
      if (AreaRange[Mid] <= RandomArea) {
        Left = Mid;
        HalfWidth = (Right - Mid) / 2;
        Mid += HalfWidth;
      } else {
        Right = Mid;
        HalfWidth = (Mid - Left) / 2;
        Mid -= HalfWidth;
      }
    }
    AddPointToThePointCloud(GetRandomPointInTriangle(std::max(Right, 1)));
  }
}

// The area estimate divides the total of crossings by the number of lines. Both add up over
// successive casts, so they have to be reset together.
void ResetLineSamplingCounters() {
  NumberOfSampledLines = 0;
  NumberOfImplicitSurfaceIntersectionsWithLine = 0;
  TotalLine_ImplicitSurfaceIntersections = 0;
}

// Strokes are centred on the point and take their length from the stored first direction. With no
// arrow key only the second direction is drawn, with Right only the first, with Left alone both.
void DrawPrincipalDirections(std::int32_t I) {
  if (ThePointCloud == nullptr || I < 1 || I > kMaxPointsInCloud) return;
  const vector P = (*ThePointCloud)[I];
  const vector E1 = (*FirstPrincipalDirections)[I];
  const vector E2 = CrossFcn((*ThePointCloudNormals)[I], E1);
  const bool left = LeftArrowIsPressed(), right = RightArrowIsPressed();
  if (left || right) {
    MoveToPoint3D(VectorDiffFcn(P, E1));
    LineToPoint3D(VectorSumFcn(P, E1));
  }
  if (!right) {
    MoveToPoint3D(VectorSumFcn(P, E2));
    LineToPoint3D(VectorDiffFcn(P, E2));
  }
}

void DrawAllPrincipalDirections() {
  if (!WantsPrincipalCurvatureFields) return;
  // Holding Left draws two strokes for each point, and fewer points are shown then.
  const std::int32_t bound = LeftArrowIsPressed() ? 2000 : 10000;
  const std::int32_t n = std::min({bound, NumPointsInCloud, CurrentNumberOfPointsInCloud, kMaxPointsInCloud});
  for (std::int32_t i = 1; i <= n; ++i) DrawPrincipalDirections(i);
  PrintRelevantText();
}

// ---------------------------------------------------------------------------
// Implicit surfaces: line sampling
// ---------------------------------------------------------------------------

namespace {
// A line is the intercept plus T times the ray. It is kept here so that
// ImplicitEquationAlongCurrentLine depends on T alone, as the root finder needs. StartLine must
// have run for the current ray before either is used.
vector CurrentRay{0, 0, 1}, CurrentIntercept{};
double CurrentIntervalBound = 0.0;
// The place reached in the regular grid of points in the unit disk. X = 1 marks the grid as used
// up.
Point2D GlobalPt{};

vector CurrentLine(double T) { return VectorSumFcn(CurrentIntercept, ScalarTimesVector(T, CurrentRay)); }
double ImplicitEquationAlongCurrentLine(double T) {
  const vector p = CurrentLine(T);
  return ImplicitEquation(p.X, p.Y, p.Z);
}

// The search ball's radius, kept where the subinterval count of a line
// (25 per unit, at most 2 * 12.5 * radius + 1) fits a 16-bit count.
double SampledOrb() { return std::min(std::fabs(ORB), kMaxSampledOrb); }

vector GetRandomRay(bool aShiftLockFlag, bool aCommandFlag) {
  // The fixed axes are chosen with equal chance by the third of 0..3 the random number falls in:
  // 0.5 becomes 1.5 and gives the y axis.
  if (aShiftLockFlag) {
    const double r = 3.0 * UniformRandomReal();
    if (r < 1.0) return vector{1, 0, 0};
    if (r < 2.0) return vector{0, 1, 0};
    return vector{0, 0, 1};
  }
  double c = 0.0, l = 0.0;
  if (aCommandFlag) {
    double a = 0.0;
    do {
      c = UniformRandomReal() * kPiCloud;
      a = UniformRandomReal();
    } while (a >= std::sin(c));
    l = 2.0 * a * kPiCloud;
  } else {
    l = 2.0 * UniformRandomReal() * kPiCloud;
    // Taking the cosine evenly from -1 to 1 spreads the directions evenly over the sphere; an even
    // angle would crowd them at the poles. A random value of 0.75 gives the cosine 0.5, an angle
    // of 60 degrees.
    c = ArcCos(2.0 * UniformRandomReal() - 1.0);
  }
  return vector{std::sin(c) * std::cos(l), std::sin(c) * std::sin(l), std::cos(c)};
}

// Needs CurrentRay to be set already. The interval bound is half the chord that the ball cuts from
// the line: radius 5 and an intercept at distance 3 give 4. The maximum with 0 absorbs rounding
// for lines at the rim. The crossing count of the line starts again here.
void StartLine(const vector& diskPoint) {
  const double orb = SampledOrb();
  const vector p = ScalarTimesVector(orb, diskPoint);
  CurrentIntercept = Transvection(vector{0, 0, 1}, CurrentRay, p);
  CurrentIntervalBound = std::sqrt(std::max(0.0, orb * orb - NormSquare(CurrentIntercept)));
  ++NumberOfSampledLines;
  NumberOfImplicitSurfaceIntersectionsWithLine = 0;
}

void GetCurrentRandomLine(bool aShiftLockFlag, bool aCommandFlag) {
  CurrentRay = GetRandomRay(aShiftLockFlag, aCommandFlag);
  StartLine(GetRandomPointInDisk());
}

// Three lines share each grid point, one along each axis, so the point moves on only when J % 3 is
// 1. From (-1, -0.75) with Nx = 4 the first step tries (-0.5, -0.75); its squared distance is
// 0.8125, so it is used. Once the grid is exhausted, random points supply the remaining lines.
vector GetRegularPointInDisk1(std::int32_t J, std::int32_t Nx, std::int32_t Ny) {
  if (GlobalPt.X >= 1.0) return GetRandomPointInDisk();
  if (J % 3 != 1) return vector{GlobalPt.X, GlobalPt.Y, 0.0};
  double X = GlobalPt.X + 2.0 / Nx, Y = GlobalPt.Y;
  for (;;) {
    if (X * X + Y * Y < 1.0) {
      GlobalPt = Point2D{X, Y};
      return vector{X, Y, 0.0};
    }
    // Left of the centre the row may still enter the disk, so the search goes on to the right.
    // Outside the disk on the right the row is finished and the next one begins.
    if (X < 0.0) {
      X += 2.0 / Nx;
    } else {
      X = 2.0 / Nx - 1.0;
      Y += 2.0 / Ny;
      if (Y >= 1.0) {
        GlobalPt = Point2D{1.0, 1.0};
        return GetRandomPointInDisk();
      }
    }
  }
}

void GetCurrentRegularLine(std::int32_t J, std::int32_t Nx, std::int32_t Ny) {
  switch (J % 3) {
    case 0: CurrentRay = vector{1, 0, 0}; break;
    case 1: CurrentRay = vector{0, 1, 0}; break;
    default: CurrentRay = vector{0, 0, 1}; break;
  }
  StartLine(GetRegularPointInDisk1(J, Nx, Ny));
}

// The crossing is counted even when the cloud is full and the point is dropped, since the area
// estimate depends on the crossings and not on the stored points.
void AddCrossing(double T) {
  AddPointToTheImplicitPointCloud(CurrentLine(T));
  ++NumberOfImplicitSurfaceIntersectionsWithLine;
}

// Along a line a quadratic equation is A T*T + B T + C, fixed by its values at 0, 1 and -1. For
// the unit sphere along an axis through its centre these are -1, 0, 0, so C = -1, B = 0, A = 1, D
// = 4 and the crossings lie at 1 and -1. The crossing count is not reset here; StartLine has done
// that.
void IntersectCurrentLineWithMyQuadraticImplicitSurface() {
  const double C = ImplicitEquationAlongCurrentLine(0.0);
  const double B = (ImplicitEquationAlongCurrentLine(1.0) - ImplicitEquationAlongCurrentLine(-1.0)) * 0.5;
  const double A = ImplicitEquationAlongCurrentLine(1.0) - B - C;
  const double D = B * B - 4.0 * A * C;
  if (D >= 0.0) {
    const double orb = SampledOrb();
    const double t1 = (-B + std::sqrt(D)) / (2.0 * A), t2 = (-B - std::sqrt(D)) / (2.0 * A);
    if (std::fabs(t1) < orb) AddCrossing(t1);
    if (std::fabs(t2) < orb) AddCrossing(t2);
  }
  TotalLine_ImplicitSurfaceIntersections += NumberOfImplicitSurfaceIntersectionsWithLine;
}

void IntersectCurrentLineWithMyImplicitSurface() {
  NumberOfImplicitSurfaceIntersectionsWithLine = 0;
  if (TheImplicitSurfaceType == 2) {
    IntersectCurrentLineWithMyQuadraticImplicitSurface();
    return;
  }
  const double SearchIntervalLength = 2.0 * CurrentIntervalBound;
  const double Tolerance = 1e-9, Resolution = 0.08;
  // At 25 pieces per unit of the half-length a piece is about 0.08 long. Rounding down can make it
  // longer, and then the count is raised: a bound of 0.05 first gives one piece of 0.1, which
  // becomes two of 0.05.
  std::int32_t NumSubIntervals = std::max(1, MyRound(25.0 * CurrentIntervalBound));
  double SubIntervalLength = SearchIntervalLength / NumSubIntervals;
  if (SubIntervalLength > Resolution) {
    NumSubIntervals = MyRound(SearchIntervalLength / Resolution) + 1;
    SubIntervalLength = SearchIntervalLength / NumSubIntervals;
  }
  for (std::int32_t I = 1; I <= NumSubIntervals; ++I) {
    const double RightEnd = -CurrentIntervalBound + I * SubIntervalLength;
    const double RightValue = ImplicitEquationAlongCurrentLine(RightEnd);
    const double LeftEnd = -CurrentIntervalBound + (I - 1) * SubIntervalLength;
    const double LeftValue = ImplicitEquationAlongCurrentLine(LeftEnd);
    // Only a change of sign between the ends starts the root finder, so each piece adds at most
    // one point.
    if (LeftValue * RightValue < 0.0) {
      double TheSolution = 0.5 * (LeftEnd + RightEnd), TheValue = 0.0;
      ImprovedRegulaFalsi(ImplicitEquationAlongCurrentLine, LeftEnd, RightEnd, Tolerance, TheSolution, TheValue, false);
      AddCrossing(TheSolution);
    }
  }
  TotalLine_ImplicitSurfaceIntersections += NumberOfImplicitSurfaceIntersectionsWithLine;
}
}  // namespace

double VolumeOfSearchedLines() {
  const double orb = SampledOrb();
  // The measure of all lines through the ball: 4 pi for the directions times pi r*r for the disk
  // of intercepts.
  return 4.0 * 3.1415926535898 * 3.1415926535898 * orb * orb;
}

double CauchyCroftonImplicitSurfaceArea_MonteCarloEstimate() {
  if (NumberOfSampledLines == 0 || TotalLine_ImplicitSurfaceIntersections == 0) return 0.0;
  const double average = double(TotalLine_ImplicitSurfaceIntersections) / NumberOfSampledLines;
  // The last factor is 1/(2 pi). Check with the unit sphere in a ball of radius 1: practically
  // each line crosses twice, and 2 * 4 pi*pi / (2 pi) = 4 pi, the sphere's area.
  return average * VolumeOfSearchedLines() * 0.15915494309189498;
}

// The mean of the integrand over the cloud times the estimated area. It therefore needs both the
// points and the line counters of the same cloud.
double IntegralUsingMonteCarlo() {
  const std::int32_t n = std::min({NumPointsInCloud, CurrentNumberOfPointsInCloud, kMaxPointsInCloud});
  if (n <= 0 || ThePointCloud == nullptr) return 0.0;
  double sum = 0.0;
  for (std::int32_t k = 1; k <= n; ++k) {
    const vector& p = (*ThePointCloud)[k];
    sum += MonteCarloIntegrandFunction(p.X, p.Y, p.Z);
  }
  return sum / n * CauchyCroftonImplicitSurfaceArea_MonteCarloEstimate();
}

std::string ImplicitCloudReport() {
  std::string text(1, char(8));
  text += "ORB =" + StrOf(ORB, 3, 8);
  text += char(10);
  text += "Area (from Cauchy-Crofton) = " + StrOf(CauchyCroftonImplicitSurfaceArea_MonteCarloEstimate());
  text += char(13);
  text += "# of points in  cloud = " + StrOf(TotalLine_ImplicitSurfaceIntersections);
  text += char(13);
  text += "# of sample lines = " + StrOf(NumberOfSampledLines);
  if (MonteCarloIntegrandIsDefined) {
    text += char(13);
    text += "Integral (via Monte Carlo) = " + StrOf(IntegralUsingMonteCarlo());
  }
  return text;
}

namespace {
// Whether the last implicit cloud took its random rays in the Command form
// (Command held as it was built).
bool gLastCloudRaysWithCommand = false;
// The count an open's cloud is to reach (0: any).
std::int32_t gCloudPointsToReach = 0;

void CastTheImplicitCloud(std::int32_t TheNumberOfRandomLines, bool ShiftLockFlag, bool CommandFlag);

// The generator's state and the line counters before a cast, for a second
// cast of the same lines.
struct CastStart {
  // The members copy the state when the object is made, so it has to be created before the first
  // cast.
  std::int32_t seed1 = Random_Number_Seed_1, seed2 = Random_Number_Seed_2;
  // The array and its position MTI form one state; restoring only one of them would produce other
  // lines.
  Array1<std::uint64_t, 0, 623> mt = MT;
  std::int32_t mti = MTI;
  std::int32_t sampled = NumberOfSampledLines, total = TotalLine_ImplicitSurfaceIntersections;
  void Restore() const {
    Random_Number_Seed_1 = seed1;
    Random_Number_Seed_2 = seed2;
    MT = mt;
    MTI = mti;
    NumberOfSampledLines = sampled;
    NumberOfImplicitSurfaceIntersectionsWithLine = 0;
    TotalLine_ImplicitSurfaceIntersections = total;
  }
};
}  // namespace

// The wish holds for the next implicit cloud only, which reads it and sets it back to 0. A
// negative count means no wish.
void CastTheNextImplicitCloudToReach(std::int32_t points) { gCloudPointsToReach = std::max(0, points); }

void CreateThePointCloudForAnImplicitSurface(std::int32_t TheNumberOfRandomLines) {
  const bool ShiftLockFlag = ShiftIsLocked();
  // A drag's Command moves the view: the cloud its release builds again
  // takes its rays as the cloud it moved took them.
  bool CommandFlag = KeysHeldAreADrags ? gLastCloudRaysWithCommand : CommandIsPressed();
  const std::int32_t toReach = gCloudPointsToReach;
  gCloudPointsToReach = 0;
  // With Shift locked or a regular cloud the Command form has no influence on the rays, so a
  // second cast could give nothing different.
  if (toReach > 0 && WantsRandomCloud && !ShiftLockFlag) {
    // An open's cloud: the other cast where the first misses the file's
    // count and the other meets it.
    const CastStart start;
    CastTheImplicitCloud(TheNumberOfRandomLines, ShiftLockFlag, CommandFlag);
    bool reached = CurrentNumberOfPointsInCloud == toReach;
    if (!reached) {
      start.Restore();
      CastTheImplicitCloud(TheNumberOfRandomLines, ShiftLockFlag, !CommandFlag);
      reached = CurrentNumberOfPointsInCloud == toReach;
      // Keeps the form that met the count, so that a later rebuild after a drag takes the same
      // kind of rays.
      if (reached) CommandFlag = !CommandFlag;
    }
    if (!reached) {
      // Neither form met the count, so the first cast is repeated from the same random state and
      // the cloud is the one the user's own keys ask for.
      start.Restore();
      CastTheImplicitCloud(TheNumberOfRandomLines, ShiftLockFlag, CommandFlag);
    }
  } else {
    CastTheImplicitCloud(TheNumberOfRandomLines, ShiftLockFlag, CommandFlag);
  }
  gLastCloudRaysWithCommand = CommandFlag;
  if (WantsMonteCarloInfo) TellUser(Str255CutAt255(ImplicitCloudReport()));
}

namespace {
void CastTheImplicitCloud(std::int32_t TheNumberOfRandomLines, bool ShiftLockFlag, bool CommandFlag) {
  // An N by N grid has about pi/4 of its points inside the disk and each serves three lines,
  // roughly 2.36 N*N lines. For 2400 lines N is 32, which gives about 2410, so the grid lasts for
  // nearly all of them.
  const std::int32_t N = std::max<std::int32_t>(1, MyRound(std::sqrt(std::max(0, TheNumberOfRandomLines) / 2.4)));
  // Starts half a step above the bottom of the disk. X = -1 is itself never used, because the
  // first call steps right before it tests.
  GlobalPt = Point2D{-1.0, 1.0 / N - 1.0};
  CurrentNumberOfPointsInCloud = 0;
  std::int32_t J = 0;
  while (ThePointCloud != nullptr && CurrentNumberOfPointsInCloud < kMaxPointsInCloud && J < TheNumberOfRandomLines) {
    ++J;
    if (WantsRandomCloud)
      GetCurrentRandomLine(ShiftLockFlag, CommandFlag);
    else
      GetCurrentRegularLine(J, N, N);
    if (TheImplicitSurfaceType == 2)
      IntersectCurrentLineWithMyQuadraticImplicitSurface();
    else
      IntersectCurrentLineWithMyImplicitSurface();
  }
  // From here on the wanted count is the number of crossings found, so the loops over the cloud
  // cover it exactly.
  NumPointsInCloud = CurrentNumberOfPointsInCloud;
  MySurfaceIsValid = true;
}
}  // namespace

void CreateThePointCloudForSurfacesOfImplicitCurve(std::int32_t TheNumberOfRandomLines) {
  UpdateParameterReferences();
  const bool ShiftLockFlag = ShiftIsLocked();
  const bool CommandFlag = CommandIsPressed();
  const std::int32_t N = std::max<std::int32_t>(1, MyRound(std::sqrt(std::max(0, TheNumberOfRandomLines) / 2.4)));
  GlobalPt = Point2D{-1.0, 1.0 / N - 1.0};
  // Goes on after the points already in the cloud instead of starting at 0, so an earlier part of
  // the surface is kept. The clamp keeps the start within the arrays.
  CurrentNumberOfPointsInCloud = std::clamp(NumPointsInCloud, 0, kMaxPointsInCloud);
  std::int32_t J = 0;
  while (ThePointCloud != nullptr && CurrentNumberOfPointsInCloud < kMaxPointsInCloud && J < TheNumberOfRandomLines) {
    ++J;
    if (WantsRandomCloud)
      GetCurrentRandomLine(ShiftLockFlag, CommandFlag);
    else
      GetCurrentRegularLine(J, N, N);
    IntersectCurrentLineWithMyImplicitSurface();
  }
  NumPointsInCloud = CurrentNumberOfPointsInCloud;
  MySurfaceIsValid = true;
}

// ---------------------------------------------------------------------------
// Normals, principal directions and flow
// ---------------------------------------------------------------------------

namespace {
vector UnitNormalAt(const vector& p) { return UnitNormalToImplicitSurfaceAt(p.X, p.Y, p.Z); }
}  // namespace

// A central difference: the step is 2^-16 and the factor 32768 is 1 over twice that step. The
// result grows with the length of EV, so callers pass unit vectors to get curvatures.
vector DirectionalDerivativeOfImplicitNormal(const vector& XV, const vector& EV) {
  constexpr double Eps = 1.52587890625e-05, NEps = 32768.0;
  const vector N1 = UnitNormalAt(VectorSumFcn(XV, ScalarTimesVector(Eps, EV)));
  const vector N2 = UnitNormalAt(VectorDiffFcn(XV, ScalarTimesVector(Eps, EV)));
  return LinearCombination(NEps, -NEps, N1, N2);
}

void CreateThePointCloudNormalsForAnImplicitSurface() {
  if (ThePointCloudNormals == nullptr) return;
  const std::int32_t n = std::min({NumPointsInCloud, CurrentNumberOfPointsInCloud, kMaxPointsInCloud});
  for (std::int32_t i = 1; i <= n; ++i) (*ThePointCloudNormals)[i] = UnitNormalAt((*ThePointCloud)[i]);
}

// Needs the cloud and its unit normals. The derivatives of the normal along E1 and E2 form a
// symmetric 2 by 2 matrix with trace H and determinant K, and Prin1 is its larger eigenvalue. For
// a11 = a22 = 2 and a12 = 1, H = 4, K = 3 and AUX = 4, so Prin1 = 3.
void CreatePointCloudNormalsAndPrincipalFields4ImplicitSurface() {
  if (FirstPrincipalDirections == nullptr) return;
  // The drawing length is built into the stored directions; DrawPrincipalDirections uses them
  // unscaled.
  const double SC = 0.4 * HH;
  const std::int32_t n = std::min({NumPointsInCloud, CurrentNumberOfPointsInCloud, kMaxPointsInCloud});
  for (std::int32_t i = 1; i <= n; ++i) {
    const vector V = (*ThePointCloud)[i];
    vector N = (*ThePointCloudNormals)[i], E1, E2;
    MakeUnitFramePerpTo(N, E1, E2);
    const vector W1 = DirectionalDerivativeOfImplicitNormal(V, E1);
    const vector W2 = DirectionalDerivativeOfImplicitNormal(V, E2);
    const double a11 = DotProd(W1, E1), a22 = DotProd(W2, E2), a12 = DotProd(W1, E2);
    const double H = a11 + a22, K = a11 * a22 - a12 * a12, AUX = H * H - 4.0 * K;
    const double Prin1 = (H + std::sqrt(std::max(AUX, 0.0))) * 0.5;
    (*TangentialHessians_A11A12A22)[i] = vector{a11, a12, a22};
    double CS = SC, SN = 0.0;
    // Nearly equal curvatures leave the direction undetermined, and a12 = 0 would divide by zero;
    // E1 is kept then. Otherwise the eigenvector makes the angle PHI with E1: in the example above
    // atan((3 - 2) / 1), 45 degrees.
    if (a12 != 0.0 && AUX >= 9.5367431640625e-07) {
      const double PHI = std::atan((Prin1 - a11) / a12);
      CS = SC * std::cos(PHI);
      SN = SC * std::sin(PHI);
    }
    (*FirstPrincipalDirections)[i] = LinearCombination(CS, SN, E1, E2);
  }
}

void FlowToMinimum(std::int32_t NumIt) {
  const std::int32_t n = std::min({NumPointsInCloud, CurrentNumberOfPointsInCloud, kMaxPointsInCloud});
  if (ThePointCloud == nullptr) return;
  // Shrinks large gradient components and keeps their sign: -9 becomes -3. Zero is treated apart
  // to avoid 0/0.
  auto signedRoot = [](double w) { return w == 0.0 ? 0.0 : w / std::sqrt(std::fabs(w)); };
  for (std::int32_t i = 1; i <= n; ++i)
    for (std::int32_t it = 0; it < NumIt; ++it) {
      const vector V = (*ThePointCloud)[i];
      const double F = ImplicitEquation(V.X, V.Y, V.Z) + FF + DD * DD;
      vector W = ImplicitEquationGradient(V.X, V.Y, V.Z);
      W = vector{signedRoot(W.X), signedRoot(W.Y), signedRoot(W.Z)};
      // The small addend keeps the step finite where the gradient vanishes.
      const double G = NormSquare(W) + 1e-9;
      (*ThePointCloud)[i] = VectorDiffFcn(V, ScalarTimesVector(1.5 * F / G, W));
    }
}

void FlowTheSurface() {
  if (SurfaceCanFlow && WantsSurfaceToFlow) {
    WantsPrincipalCurvatureFields = false;
    // The steps double from 1 to 64, so seven pictures are shown and each point makes 127 steps in
    // all.
    for (std::int32_t J = 1; J < 65; J *= 2) {
      // Taken before the points move, so the time for computing and drawing counts towards the
      // delay of the picture.
      const std::uint64_t deadline = MBMicroseconds() + static_cast<std::uint64_t>(std::max(0, DrawingMicrosecondDelay));
      FlowToMinimum(J);
      ClearGraphicsScreen();
      RenderThePointCloud();
      MicroPauseUntil(deadline);
      CopyUpdateBitsToScreen();
    }
    // The points have left the surface they were sampled from, so the next use has to build the
    // cloud again.
    MySurfaceIsValid = false;
  }
  WantsSurfaceToFlow = false;
}

void JustCreateImplicitSurfacePointCloudAndNormals() {
  NumberOfRandomLines = MyRound(GG);
  InitializePointCloudStructures();
  // The cast takes the radius of its search ball from ORB, so this has to come first. The normals
  // then need the points, and the principal directions need the normals.
  ResetOrb();
  CreateThePointCloudForAnImplicitSurface(NumberOfRandomLines);
  CreateThePointCloudNormalsForAnImplicitSurface();
  CreatePointCloudNormalsAndPrincipalFields4ImplicitSurface();
}

void CreateAndRenderImplicitSurfacePointCloud() {
  // The points of this surface were read in, not sampled from an equation, so they are only drawn
  // and never rebuilt.
  if (TheSurface == ImportedPointCloud) {
    if (ImplicitSurfaceRenderStyle == 2) RenderThePointCloud();
    return;
  }
  if (XGPort == nullptr) return;
  NumberOfRandomLines = MyRound(GG);
  InitializePointCloudStructures();
  ResetOrb();
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  SpinningWanted = true;
  CreateThePointCloudForAnImplicitSurface(NumberOfRandomLines);
  CreateThePointCloudNormalsForAnImplicitSurface();
  CreatePointCloudNormalsAndPrincipalFields4ImplicitSurface();
  RenderThePointCloud();
  if (VisibleAxes) DrawAxes();
  CopyUpdateBitsToScreen();
  FlowTheSurface();
  if (!AnimationInProgress) DoCleanup();
}

void CreateThePointCloudOfTheSurfaceGrid() {
  if (TheSurfaceType == WeierstrassType)
    CreateThePointCloudForWeierstrassSurface();
  else
    CreateThePointCloudAndItsNormalsForAGridTypeSurface();
  MySurfaceIsValid = true;
}

void CreateAndRenderGridBasedSurfacePointCloud() {
  if (XGPort == nullptr) return;
  InitializePointCloudStructures();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldUpdateWorld();
  ClearGraphicsScreen();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  SpinningWanted = false;
  SurfaceColorationOption = 4;
  Manually_Initialize_Seeds(10101, 20203);
  // The new cloud is empty: it is sampled from the grid here (the grid made
  // first when it is not valid), whether or not the grid point-cloud style is
  // on, so that the routine always shows the cloud of the current grid.
  if (MySurfaceIsValid || CreateMySurfaceArray()) CreateThePointCloudOfTheSurfaceGrid();
  RenderThePointCloud();
  if (VisibleAxes) DrawAxes();
  FlushGraphicsWindowBuffer();
  CopyUpdateBitsToScreen();
  if (!AnimationInProgress) DoCleanup();
}

// ---------------------------------------------------------------------------
// Shaded wheels
// ---------------------------------------------------------------------------

namespace {
// Scratch arrays for one picture, filled from slot 1 by RenderPointCloudInRayColor, read by
// ActuallyColorRenderIt and released at the end.
std::vector<double> gWheelDepth;
std::vector<std::int32_t> gWheelKey;
}  // namespace

// Makes WheelPts + 1 points; the last repeats the first and closes the outline. Twelve points are
// 30 degrees apart.
void CreateWheelXY(double Ra) {
  const double a = 6.2831853071796 / WheelPts;
  for (std::int32_t k = 0; k <= WheelPts; ++k) WheelXY[k] = vector{Ra * std::cos(k * a), Ra * std::sin(k * a), 0.0};
}

void TiltWheelInSpace(double Ra, const vector& Pt, const vector& Nrml) {
  if (WantsCircularPatches) {
    // B halves the angle between the normal and the nearer end of the z axis, and a half turn
    // about B carries the flat wheel into the tangent plane. Choosing the end by the sign of Z
    // keeps B long: for the normal (0,0,-1), adding 1 would leave the zero vector.
    vector B = Nrml.Z < 0.0 ? vector{Nrml.X, Nrml.Y, Nrml.Z - 1.0} : vector{Nrml.X, Nrml.Y, Nrml.Z + 1.0};
    WhenPossibleNormalize(B);
    for (std::int32_t k = 0; k <= WheelPts; ++k) {
      const vector& w = WheelXY[k];
      WheelInSpace[k] = VectorSumFcn(VectorDiffFcn(Pt, w), ScalarTimesVector(2.0 * DotProd(w, B), B));
    }
    return;
  }
  vector S = VectorDiffFcn(ViewPoint, Pt);
  WhenPossibleNormalize(S);
  const double NN = DotProd(Nrml, S);
  const double safeNN = NN == 0.0 ? 1e-12 : NN;
  // Shifts the horizontal image direction along the line of sight until it lies in the tangent
  // plane, so the patch looks upright on the screen. The vertical direction is treated in the same
  // way.
  vector Hor = VectorDiffFcn(ImagePlaneXDirection, ScalarTimesVector(DotProd(ImagePlaneXDirection, Nrml) / safeNN, S));
  vector Ver = VectorDiffFcn(ImagePlaneYDirection, ScalarTimesVector(DotProd(ImagePlaneYDirection, Nrml) / safeNN, S));
  WhenPossibleNormalize(Hor);
  WhenPossibleNormalize(Ver);
  // Near an edge-on view the projected directions become almost parallel, so they are blended with
  // a frame built from S and the normal. L is 1 at the threshold, where nothing changes, and 0
  // edge-on, so there is no jump. The sign tests keep the two blended vectors from cancelling.
  if (std::fabs(NN) < 0.667) {
    vector Hor2 = CrossFcn(S, Nrml);
    const double L = std::fabs(NN) / 0.667, L1 = 1.667 / (std::fabs(NN) + 1.0);
    Hor2 = DotProd(Hor, Hor2) >= 0.0 ? LinearCombination(L, 1.0 - L, Hor, Hor2) : LinearCombination(L, L - 1.0, Hor, Hor2);
    WhenPossibleNormalize(Hor2);
    Hor = Hor2;
    const vector Ver2 = CrossFcn(Nrml, Hor);
    Ver = DotProd(Ver, Ver2) >= 0.0 ? LinearCombination(L1 * L, L1 * (1.0 - L), Ver, Ver2)
                                    : LinearCombination(L1 * L, -L1 * (1.0 - L), Ver, Ver2);
  }
  const vector h = ScalarTimesVector(Ra, Hor), v = ScalarTimesVector(Ra, Ver);
  WheelInSpace[0] = VectorSumFcn(VectorSumFcn(Pt, h), v);
  WheelInSpace[1] = VectorSumFcn(VectorDiffFcn(Pt, h), v);
  WheelInSpace[2] = VectorDiffFcn(VectorDiffFcn(Pt, h), v);
  WheelInSpace[3] = VectorDiffFcn(VectorSumFcn(Pt, h), v);
  WheelInSpace[4] = WheelInSpace[0];
}

double GreyOfWheel(double ColorSize) {
  // Patches facing the viewer are light and edge-on ones dark: 1 gives about 0.97, 0.5 about 0.29,
  // and 0 is raised to 0.005.
  return std::clamp(1.0 - 0.999 * std::sqrt(std::max(0.0, 1.0 - 0.999 * ColorSize)), 0.005, 0.995);
}

namespace {
void ActuallyColorRenderIt(bool DeleteFlag) {
  const std::int32_t n = std::min({NumPointsInCloud, CurrentNumberOfPointsInCloud, kMaxPointsInCloud});
  std::int32_t PointBound = std::max(MyRound(EE), 2000);
  if (!WantsRandomCloud) PointBound = n;
  XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize), static_cast<std::int16_t>(DotSize));
  const double Ra = std::min(HH, 0.04);
  for (std::int32_t i = 1; i <= n; ++i) {
    // Follows the sorted order, largest depth first, so wheels of smaller depth paint over the
    // ones before them.
    const std::int32_t J = gWheelKey[i];
    if (WantsAnaglyphStereo && J >= PointBound) continue;
    const vector P = (*ThePointCloud)[J];
    if (!InFrontOfClipPlane(P) || (BoxClippingIsWanted && !Point3DIsInClipBox(P))) continue;
    TheSurfaceNormalVector = (*ThePointCloudNormals)[J];
    TheRayDirection = VectorDiffFcn(P, ViewPoint);
    WhenPossibleNormalize(TheRayDirection);
    // The absolute value makes the shade independent of which way the normal points.
    const double ColorSize = std::fabs(DotProd(TheRayDirection, TheSurfaceNormalVector));
    if (!WantsAnaglyphStereo) {
      if (WantsColorView) {
        CosTheta = DotProd(ViewDirection, TheRayDirection);
        XGPort->XSetForeColor(RayTracingSurfColor(1));
      } else {
        const double g = GreyOfWheel(ColorSize);
        XGPort->XSetForeColor(RGBValue2RGBColor(RGBValue{g, g, g}));
      }
    } else if (TheBackground != 0) {
      const double c = std::clamp((0.6 * ColorSize + 0.4) * (0.6 * ColorSize + 0.4), 0.001, 0.999);
      XGPort->XSetForeColor(RGBValue2RGBColor(TheEye == 1 ? RGBValue{0.0, c, 0.0} : RGBValue{c, 0.0, 0.0}));
    }
    // The quick form: a dot whose pen runs from 1 pixel edge-on to 9 when facing the viewer, with
    // 5 for a ColorSize of 0.5. No wheel is built.
    if (DeleteFlag) {
      const std::int16_t size = static_cast<std::int16_t>(MyRound(8.0 * ColorSize) + 1);
      XGPort->XSetPenSize(size, size);
      MoveToPoint3D(P);
      LineToPoint3D(P);
      continue;
    }
    TiltWheelInSpace(Ra, P, TheSurfaceNormalVector);
    Point2D c{};
    if (DisplayStyle == WireframeStyle) {
      c = ImagePlaneCoordOf(WheelInSpace[0]);
      MoveToXY(c.X, c.Y);
      for (std::int32_t k = 1; k <= WheelPts; ++k) {
        c = ImagePlaneCoordOf(WheelInSpace[k]);
        LineToXY(c.X, c.Y);
      }
    } else {
      PolyPtr poly = XGPort->XOpenPoly();
      c = ImagePlaneCoordOf(WheelInSpace[0]);
      MoveToXY(c.X, c.Y);
      for (std::int32_t k = 1; k <= WheelPts; ++k) {
        c = ImagePlaneCoordOf(WheelInSpace[k]);
        LineToXY(c.X, c.Y);
      }
      XGPort->XClosePoly(poly);
      XGPort->XPaintPoly(poly);
      // Each wheel opens its own polygon, so it must be released here or a picture would leave
      // thousands behind.
      XGPort->XKillPoly(poly);
    }
  }
  XGPort->XSetPenSize(1, 1);
}
}  // namespace

void RenderPointCloudInRayColor() {
  if (XGPort == nullptr) return;
  // Read once, so that all wheels, and both eyes in stereo, are drawn in the same form even if the
  // key is released meanwhile.
  const bool DeleteFlag = DeleteIsPressed();
  IntrinsicColor = RGBValue{1.0, 1.0, 1.0};
  // Has to precede CreateWheelXY, which takes its number of corners from WheelPts.
  WheelPts = WantsCircularPatches ? 12 : 4;
  CreateWheelXY(std::min(HH, 0.04));
  const std::int32_t n = (ThePointCloud == nullptr || ThePointCloudNormals == nullptr)
                             ? 0
                             : std::min({NumPointsInCloud, CurrentNumberOfPointsInCloud, kMaxPointsInCloud});
  gWheelDepth.assign(static_cast<std::size_t>(n) + 1, 0.0);
  gWheelKey.assign(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t k = 1; k <= n; ++k) {
    vector u = VectorDiffFcn((*ThePointCloud)[k], ViewPoint);
    WhenPossibleNormalize(u);
    gWheelDepth[k] = DotProd((*ThePointCloud)[k], u);
    gWheelKey[k] = k;
  }
  // In anaglyph stereo the keys stay 1..n, so the point bound there cuts off the end of the cloud
  // and not the nearest wheels.
  if (!WantsAnaglyphStereo) SortByArrayPointers(gWheelDepth, n, gWheelKey);
  ClearGraphicsScreen();
  UsingStereoWhenAppropriate([DeleteFlag] { ActuallyColorRenderIt(DeleteFlag); });
  if (TheSurface == ClebschCubic_Implicit) DrawClebschLines();
  gWheelDepth.clear();
  gWheelDepth.shrink_to_fit();
  gWheelKey.clear();
  gWheelKey.shrink_to_fit();
  MySurfaceIsValid = true;
}

namespace {
// The builder and the renderer of the ray-coloured cloud style.
[[maybe_unused]] const bool gInstalled = [] {
  // Runs once while the program's static objects are initialized, so the implicit-surface renderer
  // reaches both functions through its table of steps.
  TheImplicitSurfaceRenderSteps.BuildPointCloudAndNormals = JustCreateImplicitSurfacePointCloudAndNormals;
  TheImplicitSurfaceRenderSteps.RenderPointCloudInRayColor = RenderPointCloudInRayColor;
  return true;
}();
}  // namespace

