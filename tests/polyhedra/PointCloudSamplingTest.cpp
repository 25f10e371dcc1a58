// Point-cloud storage, random primitives, the descending index sort and the
// area-weighted clouds of grid and triangulated surfaces, on fields made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "math/Vectors.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/TriangleArrays.h"
#include "polyhedra/VoxelClouds.h"
#include "render/PainterSort.h"
#include "render/SurfaceGrid.h"
#include "surfaces/Geodesics.h"
#include "surfaces/ImplicitEquation.h"
#include "toolbox/Polling.h"

namespace {

class PointCloudSampling : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {NumPointsInCloud, NumberOfTiles, TheSurface, UResolution, VResolution};
    ASSERT_TRUE(CreatePointCloudArrays());
    CurrentNumberOfPointsInCloud = 0;
    Rotate_Translate_Dolly_Mode = false;
    Manually_Initialize_Seeds(1, 100);
  }
  void TearDown() override {
    NumPointsInCloud = saved_.n;
    NumberOfTiles = saved_.tiles;
    TheSurface = saved_.surface;
    UResolution = saved_.u;
    VResolution = saved_.v;
    Rotate_Translate_Dolly_Mode = false;
    CurrentNumberOfPointsInCloud = 0;
  }
  // A flat square [0, 1]^2 in z = 0 on an n x n grid; surface 1514 (one tile).
  static void MakeFlatSquareGrid(int n) {
    ASSERT_TRUE(SetMemoryForSurfaceArrays());
    UResolution = VResolution = n;
    NumberOfTiles = 1;
    TheSurface = 1514;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) (*MySurface)(i, j) = vector{(i - 1) / double(n - 1), (j - 1) / double(n - 1), 0.0};
  }
  struct Saved {
    std::int32_t n, tiles;
    std::int16_t surface;
    std::int32_t u, v;
  } saved_{};
};

TEST_F(PointCloudSampling, AddRoutinesKeepTheirBounds) {
  // Surface add: bounded by NumPointsInCloud (and by the capacity).
  NumPointsInCloud = 0;
  AddPointToThePointCloud(vector{1, 2, 3});
  EXPECT_EQ(CurrentNumberOfPointsInCloud, 0);
  NumPointsInCloud = 3;
  for (int k = 0; k < 5; ++k) AddPointToThePointCloud(vector{double(k), 0, 0});
  EXPECT_EQ(CurrentNumberOfPointsInCloud, 3);
  EXPECT_EQ((*ThePointCloud)[3].X, 2.0);

  // Implicit add: bounded by the capacity alone, whatever NumPointsInCloud.
  for (const std::int32_t wanted : {std::int32_t{10}, std::int32_t{9000000}}) {
    NumPointsInCloud = wanted;
    CurrentNumberOfPointsInCloud = kMaxPointsInCloud - 1;
    AddPointToTheImplicitPointCloud(vector{7, 7, 7});
    EXPECT_EQ(CurrentNumberOfPointsInCloud, kMaxPointsInCloud);
    EXPECT_EQ((*ThePointCloud)[kMaxPointsInCloud].Z, 7.0);
    AddPointToTheImplicitPointCloud(vector{8, 8, 8});
    EXPECT_EQ(CurrentNumberOfPointsInCloud, kMaxPointsInCloud);
  }
  // A wanted count above the capacity stops the surface add at the capacity.
  NumPointsInCloud = 9000000;
  CurrentNumberOfPointsInCloud = kMaxPointsInCloud;
  AddPointToThePointCloud(vector{9, 9, 9});
  EXPECT_EQ(CurrentNumberOfPointsInCloud, kMaxPointsInCloud);

  // No storage: nothing is stored, nothing counted.
  DisposePointCloudArrays();
  EXPECT_FALSE(ThePointCloudIsCreated);
  CurrentNumberOfPointsInCloud = 0;
  NumPointsInCloud = 5;
  AddPointToThePointCloud(vector{});
  AddPointToTheImplicitPointCloud(vector{});
  EXPECT_EQ(CurrentNumberOfPointsInCloud, 0);
}

// Every array of a new cloud is zero wherever the clouds before it wrote (the
// arrays are kept from cloud to cloud): after a new cloud's preparation, after
// a disposal, and after the arrays were taken as no longer made (a start
// from the defaults) while still there.
TEST_F(PointCloudSampling, ANewCloudStartsFromZerosWhateverTheCloudsBeforeWrote) {
  auto write = [] {
    for (PointCloudArray* a : {ThePointCloud, ThePointCloudNormals, FirstPrincipalDirections, TangentialHessians_A11A12A22})
      for (long i : {long{kMaxPointsInCloud}, 777L, 2L, 1L}) (*a)[i] = vector{1.0, -2.0, 3.0};
  };
  auto nonZero = [] {
    long count = 0;
    for (const PointCloudArray* a : {ThePointCloud, ThePointCloudNormals, FirstPrincipalDirections, TangentialHessians_A11A12A22})
      for (long i = PointCloudArray::Low; i <= PointCloudArray::High; ++i) count += (*a)[i] != vector{};
    return count;
  };
  const std::vector<std::pair<const char*, void (*)()>> preparations = {
      {"a new cloud's preparation", [] { InitializePointCloudStructures(); }},
      {"a disposal, then the arrays made", [] {
         DisposePointCloudArrays();
         ASSERT_TRUE(CreatePointCloudArrays());
       }},
      {"the arrays taken as not made, then made", [] {
         ThePointCloudIsCreated = false;
         ASSERT_TRUE(CreatePointCloudArrays());
       }},
  };
  // A cloud of its own first: the tests before may have left theirs.
  InitializePointCloudStructures();
  ASSERT_TRUE(ThePointCloudIsCreated);
  ASSERT_EQ(nonZero(), 0) << "a new cloud does not start from zeros";
  for (const auto& [what, prepare] : preparations) {
    SCOPED_TRACE(what);
    write();
    ASSERT_EQ(nonZero(), 16);
    prepare();
    ASSERT_TRUE(ThePointCloudIsCreated);
    EXPECT_EQ(nonZero(), 0) << "entries of the cloud before are left";
  }
}

TEST_F(PointCloudSampling, RandomPrimitivesStayInsideAndAreUniform) {
  int innerDisk = 0;
  constexpr int kDraws = 100000;
  for (int k = 0; k < kDraws; ++k) {
    const vector t = RandomPointIn2Simplex();
    ASSERT_LT(t.X + t.Y, 1.0);
    ASSERT_GT(t.Z, 0.0);
    const vector d = GetRandomPointInDisk();
    ASSERT_LE(d.X * d.X + d.Y * d.Y, 1.0);
    ASSERT_EQ(d.Z, 0.0);
    innerDisk += d.X * d.X + d.Y * d.Y < 0.25;
  }
  // A quarter of a uniform disk's area lies within half its radius.
  EXPECT_NEAR(innerDisk / double(kDraws), 0.25, 0.01);

  // The draws come in their stated order: angle first, then the radius.
  Manually_Initialize_Seeds(3, 7);
  const double a = UniformRandomReal(), r = UniformRandomReal();
  Manually_Initialize_Seeds(3, 7);
  const vector d = GetRandomPointInDisk();
  EXPECT_DOUBLE_EQ(d.X, std::sqrt(r) * std::cos(a * 6.2831853071796));
  EXPECT_DOUBLE_EQ(d.Y, std::sqrt(r) * std::sin(a * 6.2831853071796));
}

// Checks that key[1..n] is a permutation sorted largest first.
void ExpectDescendingPermutation(const std::vector<double>& key, const std::vector<std::int32_t>& index, int n) {
  std::vector<std::int32_t> seen(index.begin() + 1, index.begin() + n + 1);
  std::sort(seen.begin(), seen.end());
  for (int k = 0; k < n; ++k) ASSERT_EQ(seen[k], k + 1);
  for (int k = 1; k < n; ++k) ASSERT_GE(key[index[k]], key[index[k + 1]]) << "at " << k;
}

TEST_F(PointCloudSampling, IndexSortOrdersLargestFirst) {
  // N = 0 and 1 leave the identity.
  for (int n : {0, 1}) {
    std::vector<double> key(n + 1, 5.0);
    std::vector<std::int32_t> index(n + 1, -1);
    DescendingIndexSort(key, n, index);
    for (int k = 0; k <= n; ++k) EXPECT_EQ(index[k], k);
  }
  // Random keys, with ties; ascending, descending and constant keys (a lattice
  // seen along an axis), large enough that a quadratic sort or a recursion as
  // deep as N would not finish.
  constexpr int kN = 200000;
  Manually_Initialize_Seeds(11, 13);
  struct Case {
    const char* name;
    double (*key)(int k);
  };
  const Case cases[] = {
      {"random", [](int) { return std::floor(UniformRandomReal() * 1000.0); }},
      {"ascending", [](int k) { return double(k); }},
      {"descending", [](int k) { return -double(k); }},
      {"constant", [](int) { return 2.5; }},
      {"lattice", [](int k) { return double(k / 500) + 1e-3 * (k % 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> key(kN + 1);
    for (int k = 1; k <= kN; ++k) key[k] = c.key(k);
    std::vector<std::int32_t> index;
    DescendingIndexSort(key, kN, index);
    ExpectDescendingPermutation(key, index, kN);
    EXPECT_EQ(key[0], 1e200);
  }
}

TEST_F(PointCloudSampling, IndexSortTakesNaNAsTheLargestFiniteKey) {
  std::vector<double> key = {0, 1.0, std::numeric_limits<double>::quiet_NaN(), 3.0, -2.0,
                             std::numeric_limits<double>::quiet_NaN()};
  std::vector<std::int32_t> index;
  DescendingIndexSort(key, 5, index);
  ExpectDescendingPermutation(key, index, 5);
  EXPECT_EQ(key[2], 3.0);
  EXPECT_EQ(key[5], 3.0);
  EXPECT_EQ(index[5], 4);  // -2 stays the smallest
}

TEST_F(PointCloudSampling, FlatGridCloudIsUniformSeededAndCarriesNormals) {
  MakeFlatSquareGrid(11);
  NumPointsInCloud = 20000;
  CreateThePointCloudAndItsNormalsForAGridTypeSurface();
  ASSERT_EQ(CurrentNumberOfPointsInCloud, 20000);
  EXPECT_TRUE(MySurfaceIsValid);
  int quarter[2][2] = {};
  int sixteenth = 0;
  for (int k = 1; k <= 20000; ++k) {
    const vector p = (*ThePointCloud)[k];
    ASSERT_GE(p.X, 0.0);
    ASSERT_LE(p.X, 1.0);
    ASSERT_GE(p.Y, 0.0);
    ASSERT_LE(p.Y, 1.0);
    ASSERT_EQ(p.Z, 0.0);
    ++quarter[p.X < 0.5][p.Y < 0.5];
    sixteenth += p.X < 0.25 && p.Y < 0.25;
    ASSERT_NEAR(std::fabs((*ThePointCloudNormals)[k].Z), 1.0, 1e-12);
  }
  // 5000 expected per quarter (standard deviation about 61): within 4%.
  for (auto& row : quarter)
    for (int c : row) EXPECT_NEAR(c, 5000, 200);
  EXPECT_NEAR(sixteenth, 1250, 120);

  // A second build gives the very same points.
  const std::vector<vector> first(&(*ThePointCloud)[1], &(*ThePointCloud)[1] + 20000);
  Manually_Initialize_Seeds(99, 98);
  CreateThePointCloudAndItsNormalsForAGridTypeSurface();
  for (int k = 1; k <= 20000; ++k) ASSERT_EQ((*ThePointCloud)[k], first[k - 1]);

  // While the view is turned the points are kept even when the grid moves.
  (*MySurface)(1, 1).Z = 5.0;
  Rotate_Translate_Dolly_Mode = true;
  CreateThePointCloudAndItsNormalsForAGridTypeSurface();
  for (int k = 1; k <= 20000; ++k) ASSERT_EQ((*ThePointCloud)[k], first[k - 1]);
}

TEST_F(PointCloudSampling, ZeroAreaPatchesGetNoPointsAndTinyGridsNone) {
  // Collapse the first column of patches (u in [0, 0.1]) onto a line.
  MakeFlatSquareGrid(11);
  for (int j = 1; j <= 11; ++j) (*MySurface)(2, j).X = 0.0;
  NumPointsInCloud = 5000;
  CreateThePointCloudAndItsNormalsForAGridTypeSurface();
  ASSERT_EQ(CurrentNumberOfPointsInCloud, 5000);
  for (int k = 1; k <= 5000; ++k) ASSERT_GT((*ThePointCloud)[k].X, 0.0) << k;

  // Fewer than two nodes in a direction: an empty cloud.
  for (const auto& [u, v] : {std::pair{1, 11}, std::pair{11, 1}}) {
    UResolution = u;
    VResolution = v;
    CreateThePointCloudAndItsNormalsForAGridTypeSurface();
    EXPECT_EQ(CurrentNumberOfPointsInCloud, 0);
  }
}

TEST_F(PointCloudSampling, ManyTilesOfAFineGridUseOnlyTheTilesThatFitTheAreaTable) {
  // 8 tiles of 240 x 240 patches would need 921600 table entries.
  MakeFlatSquareGrid(241);
  NumberOfTiles = 8;
  NumPointsInCloud = 4000;
  CreateThePointCloudAndItsNormalsForAGridTypeSurface();
  ASSERT_EQ(CurrentNumberOfPointsInCloud, 4000);
  for (int k = 1; k <= 4000; ++k) {
    const vector p = (*ThePointCloud)[k];
    ASSERT_TRUE(p.X >= 0.0 && p.X <= 1.0 && p.Y >= 0.0 && p.Y <= 1.0) << k;
  }
}

TEST_F(PointCloudSampling, ImplicitSphereAreaFromRandomLines) {
  const double saved[] = {AA, BB, CC, ORB};
  const std::int16_t savedType = TheImplicitSurfaceType;
  const bool savedRandom = WantsRandomCloud;
  const auto savedCategory = TheOriginalCategory;
  const double savedLevel = FF;
  TheOriginalCategory = SurfaceCategory;
  FF = 0.0;
  TheSurface = Ellipsoid_Implicit;
  AA = BB = CC = 0.8;
  ORB = 1.5;
  WantsRandomCloud = true;
  // The quadratic and the general line intersections.
  for (const std::int16_t type : {std::int16_t{2}, std::int16_t{0}}) {
    SCOPED_TRACE(type);
    TheImplicitSurfaceType = type;
    Manually_Initialize_Seeds(10101, 20203);
    ResetLineSamplingCounters();
    CreateThePointCloudForAnImplicitSurface(20000);
    EXPECT_EQ(NumberOfSampledLines, 20000);
    EXPECT_EQ(NumPointsInCloud, CurrentNumberOfPointsInCloud);
    EXPECT_EQ(NumPointsInCloud, TotalLine_ImplicitSurfaceIntersections);
    EXPECT_NEAR(CauchyCroftonImplicitSurfaceArea_MonteCarloEstimate(), 4 * M_PI * 0.64, 0.04 * 4 * M_PI * 0.64);
    for (int k = 1; k <= NumPointsInCloud; k += 13) ASSERT_NEAR(Norm((*ThePointCloud)[k]), 0.8, 1e-6) << k;
    // Normals point along the radius; on a sphere every principal direction
    // has length 0.4 HH.
    HH = 0.5;
    CreateThePointCloudNormalsForAnImplicitSurface();
    CreatePointCloudNormalsAndPrincipalFields4ImplicitSurface();
    for (int k = 1; k <= NumPointsInCloud; k += 97) {
      const vector p = (*ThePointCloud)[k], n = (*ThePointCloudNormals)[k];
      ASSERT_NEAR(std::fabs(DotProd(p, n)) / 0.8, 1.0, 1e-6);
      ASSERT_NEAR(Norm((*FirstPrincipalDirections)[k]), 0.2, 1e-9);
      ASSERT_NEAR(DotProd((*FirstPrincipalDirections)[k], n), 0.0, 1e-9);
    }
  }
  // The counters are not reset by the builder: a second run adds its lines.
  CreateThePointCloudForAnImplicitSurface(100);
  EXPECT_EQ(NumberOfSampledLines, 20100);
  EXPECT_NE(ImplicitCloudReport().find("# of sample lines = 20100"), std::string::npos);
  EXPECT_EQ(ImplicitCloudReport().rfind("\bORB =1.50000000\nArea (from Cauchy-Crofton) = ", 0), 0u)
      << ImplicitCloudReport();
  EXPECT_NE(ImplicitCloudReport().find("\r# of points in  cloud = "), std::string::npos);

  // The surfaces of an implicit curve: the second call appends behind the
  // first.
  NumPointsInCloud = 0;
  CreateThePointCloudForSurfacesOfImplicitCurve(300);
  const std::int32_t first = NumPointsInCloud;
  ASSERT_GT(first, 50);
  const vector firstPoint = (*ThePointCloud)[1], lastOfFirst = (*ThePointCloud)[first];
  CreateThePointCloudForSurfacesOfImplicitCurve(300);
  EXPECT_GT(NumPointsInCloud, first + 50);
  EXPECT_EQ((*ThePointCloud)[1], firstPoint);
  EXPECT_EQ((*ThePointCloud)[first], lastOfFirst);
  EXPECT_NEAR(Norm((*ThePointCloud)[NumPointsInCloud]), 0.8, 1e-6);

  // One flow step moves a point outside the sphere inwards; gradient
  // components that are zero add nothing (no NaN); a point on the zero set
  // stays.
  const double savedF[] = {FF, DD};
  FF = DD = 0.0;
  NumPointsInCloud = CurrentNumberOfPointsInCloud = 2;
  (*ThePointCloud)[1] = vector{0.84, 0.0, 0.0};
  (*ThePointCloud)[2] = vector{0.0, 0.0, -0.8};
  FlowToMinimum(1);
  EXPECT_LT((*ThePointCloud)[1].X, 0.84);
  EXPECT_GT((*ThePointCloud)[1].X, 0.7);
  EXPECT_EQ((*ThePointCloud)[1].Y, 0.0);
  EXPECT_EQ((*ThePointCloud)[1].Z, 0.0);
  EXPECT_NEAR((*ThePointCloud)[2].Z, -0.8, 1e-12);
  EXPECT_EQ((*ThePointCloud)[2].X, 0.0);
  FF = savedF[0];
  DD = savedF[1];
  FF = savedLevel;
  TheOriginalCategory = savedCategory;

  AA = saved[0];
  BB = saved[1];
  CC = saved[2];
  ORB = saved[3];
  TheImplicitSurfaceType = savedType;
  WantsRandomCloud = savedRandom;
}

TEST_F(PointCloudSampling, NormalAndPrincipalVectorsGiveAnOrthonormalFrame) {
  const double saved[] = {AA, BB, CC, FF};
  const auto savedCategory = TheOriginalCategory;
  TheOriginalCategory = SurfaceCategory;
  TheSurface = Ellipsoid_Implicit;
  AA = 1.0;
  BB = 0.8;
  CC = 0.6;
  FF = 0.0;
  const vector points[] = {vector{0.6, 0.4, 0.3}, vector{1.0, 0.0, 0.0}, vector{0.0, 0.0, 0.0}};
  for (const vector& p : points) {
    double k1 = 0.0, k2 = 0.0;
    vector nl, e1, e2;
    NormalAndPrincipalVectors(p, k1, k2, nl, e1, e2);
    EXPECT_GE(k1, k2);
    for (const vector& v : {nl, e1, e2}) EXPECT_NEAR(Norm(v), 1.0, 1e-9);
    EXPECT_NEAR(DotProd(nl, e1), 0.0, 1e-9);
    EXPECT_NEAR(DotProd(nl, e2), 0.0, 1e-9);
    EXPECT_NEAR(DotProd(e1, e2), 0.0, 1e-9);
  }
  // A zero gradient (the centre) gives the normal (1, 0, 0).
  double k1 = 0.0, k2 = 0.0;
  vector nl, e1, e2;
  NormalAndPrincipalVectors(vector{0, 0, 0}, k1, k2, nl, e1, e2);
  EXPECT_EQ(nl, (vector{1, 0, 0}));
  AA = saved[0];
  BB = saved[1];
  CC = saved[2];
  FF = saved[3];
  TheOriginalCategory = savedCategory;
}

TEST_F(PointCloudSampling, TriangleArrayCloud) {
  ASSERT_TRUE(CreateMyVertexArrayAndMyTriangleArray());
  const std::int32_t savedV = NumberOfVerticesInVertexArray, savedT = NumberOfTrianglesInTriangleArray,
                     savedD = DotsPerUnitArea;
  // One triangle of area 2: every point inside it, 2 x density points.
  (*MyVertexArray)[1] = vector{0, 0, 1};
  (*MyVertexArray)[2] = vector{2, 0, 1};
  (*MyVertexArray)[3] = vector{0, 2, 1};
  (*MyTriangleArray)[1] = TrianglePointer{1, 2, 3};
  NumberOfVerticesInVertexArray = 3;
  NumberOfTrianglesInTriangleArray = 1;
  DotsPerUnitArea = 500;
  CreateThePointCloudForATriangleArray();
  EXPECT_DOUBLE_EQ(TriangulatedSurfaceTotalArea, 2.0);
  ASSERT_EQ(NumPointsInCloud, 1000);
  ASSERT_EQ(CurrentNumberOfPointsInCloud, 1000);
  for (int k = 1; k <= 1000; ++k) {
    const vector p = (*ThePointCloud)[k];
    ASSERT_GE(p.X, 0.0);
    ASSERT_GE(p.Y, 0.0);
    ASSERT_LT(p.X + p.Y, 2.0);
    ASSERT_DOUBLE_EQ(p.Z, 1.0);
  }
  // A second, ten times larger triangle gets about ten times the points.
  (*MyVertexArray)[4] = vector{10, 0, 0};
  (*MyVertexArray)[5] = vector{10, 0, 20};
  (*MyVertexArray)[6] = vector{10, 2, 0};
  (*MyTriangleArray)[2] = TrianglePointer{4, 5, 6};
  NumberOfTrianglesInTriangleArray = 2;
  DotsPerUnitArea = 100;
  CreateThePointCloudForATriangleArray();
  ASSERT_EQ(CurrentNumberOfPointsInCloud, 2200);
  int inSecond = 0;
  for (int k = 1; k <= 2200; ++k) inSecond += (*ThePointCloud)[k].X > 5.0;
  EXPECT_NEAR(inSecond, 2000, 60);

  // A density giving more than the capacity stops at the capacity.
  DotsPerUnitArea = 1000000;
  CreateThePointCloudForATriangleArray();
  EXPECT_EQ(NumPointsInCloud, kMaxPointsInCloud);
  EXPECT_EQ(CurrentNumberOfPointsInCloud, kMaxPointsInCloud);

  // No triangles: an empty cloud.
  NumberOfTrianglesInTriangleArray = 0;
  CreateThePointCloudForATriangleArray();
  EXPECT_EQ(NumPointsInCloud, 0);
  EXPECT_EQ(CurrentNumberOfPointsInCloud, 0);

  NumberOfVerticesInVertexArray = savedV;
  NumberOfTrianglesInTriangleArray = savedT;
  DotsPerUnitArea = savedD;
}

// Vertices and triangles of a small triangulated surface, put back afterwards.
class TriangleArrayFixture : public PointCloudSampling {
 protected:
  void SetUp() override {
    PointCloudSampling::SetUp();
    ASSERT_TRUE(CreateMyVertexArrayAndMyTriangleArray());
    savedV_ = NumberOfVerticesInVertexArray;
    savedT_ = NumberOfTrianglesInTriangleArray;
    savedView_ = ViewDirection;
  }
  void TearDown() override {
    ASSERT_TRUE(CreateMyVertexArrayAndMyTriangleArray());
    NumberOfVerticesInVertexArray = savedV_;
    NumberOfTrianglesInTriangleArray = savedT_;
    ViewDirection = savedView_;
    PointCloudSampling::TearDown();
  }
  static void Set(const std::vector<vector>& vertices, const std::vector<TrianglePointer>& triangles) {
    for (std::size_t k = 0; k < vertices.size(); ++k) (*MyVertexArray)[static_cast<std::int32_t>(k + 1)] = vertices[k];
    for (std::size_t k = 0; k < triangles.size(); ++k)
      (*MyTriangleArray)[static_cast<std::int32_t>(k + 1)] = triangles[k];
    NumberOfVerticesInVertexArray = static_cast<std::int32_t>(vertices.size());
    NumberOfTrianglesInTriangleArray = static_cast<std::int32_t>(triangles.size());
  }

 private:
  std::int32_t savedV_ = 0, savedT_ = 0;
  vector savedView_{};
};

TEST_F(TriangleArrayFixture, AreaNormalAndCentreOfEachTriangle) {
  Set({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 3}, {1, 1, 1}, {2, 2, 2}},
      {{1, 2, 3}, {1, 3, 2}, {1, 2, 4}, {1, 5, 6}});
  struct Case {
    std::int32_t triangle;
    double area;
    vector normal, centre;
  } cases[] = {
      {1, 2.0, {0, 0, 1}, {2.0 / 3, 2.0 / 3, 0}},
      {2, 2.0, {0, 0, -1}, {2.0 / 3, 2.0 / 3, 0}},  // the other orientation
      {3, 3.0, {0, -1, 0}, {2.0 / 3, 0, 1}},
      {4, 0.0, {0, 0, 0}, {1, 1, 1}},  // collinear corners: no area, no normal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.triangle);
    EXPECT_NEAR(GetAreaOfTriangle(c.triangle), c.area, 1e-15);
    const vector n = GetNormalToTriangle(c.triangle);
    EXPECT_NEAR(n.X, c.normal.X, 1e-15);
    EXPECT_NEAR(n.Y, c.normal.Y, 1e-15);
    EXPECT_NEAR(n.Z, c.normal.Z, 1e-15);
    vector cg{9, 9, 9};
    GetCGOfTriangle(c.triangle, cg);
    EXPECT_NEAR(cg.X, c.centre.X, 1e-15);
    EXPECT_NEAR(cg.Y, c.centre.Y, 1e-15);
    EXPECT_NEAR(cg.Z, c.centre.Z, 1e-15);
    const vector g = GetTriangle(c.triangle).ItsCG();
    EXPECT_NEAR(Distance3D(g, cg), 0.0, 1e-15);
  }
  // The corners come in the order of the triangle's indices.
  const Triangle t = GetTriangle(3);
  EXPECT_EQ(t.Vertex1, (vector{0, 0, 0}));
  EXPECT_EQ(t.Vertex2, (vector{2, 0, 0}));
  EXPECT_EQ(t.Vertex3, (vector{0, 0, 3}));
}

TEST_F(TriangleArrayFixture, RandomPointsFillTheTriangleWithTheSharedDraws) {
  Set({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 2, 3}});
  // The same draws as the primitive on the same corners.
  Manually_Initialize_Seeds(7, 11);
  const vector p = GetRandomPointInTriangle(1);
  Manually_Initialize_Seeds(7, 11);
  const vector q = RandomPointInTriangle({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  EXPECT_EQ(p, q);
  // In the plane x + y + z = 1, inside the triangle, and spread over it:
  // the mean of many points is the centre of gravity.
  vector sum{};
  const int n = 20000;
  for (int k = 0; k < n; ++k) {
    const vector r = GetRandomPointInTriangle(1);
    ASSERT_NEAR(r.X + r.Y + r.Z, 1.0, 1e-12);
    ASSERT_GT(r.X, 0.0);
    ASSERT_GT(r.Y, 0.0);
    ASSERT_GT(r.Z, 0.0);
    sum = VectorSumFcn(sum, r);
  }
  EXPECT_NEAR(sum.X / n, 1.0 / 3, 0.01);
  EXPECT_NEAR(sum.Y / n, 1.0 / 3, 0.01);
  EXPECT_NEAR(sum.Z / n, 1.0 / 3, 0.01);
}

TEST_F(TriangleArrayFixture, HeightSortPutsTheFarthestTriangleFirst) {
  // Four unit triangles at the heights 3, -1, 7 and 0 along the view.
  std::vector<vector> v;
  std::vector<TrianglePointer> t;
  for (double z : {3.0, -1.0, 7.0, 0.0}) {
    const auto b = static_cast<std::int32_t>(v.size());
    v.insert(v.end(), {{0, 0, z}, {1, 0, z}, {0, 1, z}});
    t.push_back({b + 1, b + 2, b + 3});
  }
  Set(v, t);
  ViewDirection = vector{0, 0, 1};
  std::vector<std::int32_t> key{42};
  std::vector<double> height;
  HeightSortTriangleArray(key, height, 4);
  EXPECT_EQ(key, (std::vector<std::int32_t>{0, 3, 1, 4, 2}));
  ASSERT_EQ(height.size(), 5u);
  EXPECT_DOUBLE_EQ(height[3], 7.0);
  EXPECT_DOUBLE_EQ(height[2], -1.0);
  EXPECT_EQ(ActualKeyArraySize, 5 * 4);
  EXPECT_EQ(ActualHeightArraySize, 5 * 8);
  // Looking the other way reverses the order; no triangles leave the key alone.
  ViewDirection = vector{0, 0, -1};
  HeightSortTriangleArray(key, height, 4);
  EXPECT_EQ(key, (std::vector<std::int32_t>{0, 2, 4, 1, 3}));
  HeightSortTriangleArray(key, height, 0);
  EXPECT_EQ(key, (std::vector<std::int32_t>{0}));
}

TEST_F(TriangleArrayFixture, DisposedArraysAreGoneAndACloudOfThemIsEmpty) {
  Set({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{1, 2, 3}});
  DisposeMyVertexArrayAndMyTriangleArray();
  EXPECT_EQ(MyVertexArray, nullptr);
  EXPECT_EQ(MyTriangleArray, nullptr);
  EXPECT_FALSE(MyVertexArrayIsCreated);
  EXPECT_FALSE(MyTriangleArrayIsCreated);
  DisposeMyVertexArrayAndMyTriangleArray();  // twice is harmless
  DotsPerUnitArea = 100;
  CreateThePointCloudForATriangleArray();
  EXPECT_EQ(CurrentNumberOfPointsInCloud, 0);
  ASSERT_TRUE(CreateMyVertexArrayAndMyTriangleArray());
  EXPECT_TRUE(MyVertexArrayIsCreated && MyTriangleArrayIsCreated);

  const bool hadVoxels = TheVoxelPointCloud != nullptr;
  const std::int32_t savedVoxelPoints = NumPointsInVoxelCloud;
  // A new cloud, whatever cloud an earlier test left.
  DisposeVoxelPointCloudStructures();
  ASSERT_TRUE(CreateVoxelPointCloudArrays());
  NumPointsInVoxelCloud = 10;
  AddPointToTheVoxelPointCloud(vector{1, 2, 3});
  EXPECT_EQ(CurrentNumberOfPointsInVoxelCloud, 1);
  DisposeVoxelPointCloudStructures();
  EXPECT_EQ(TheVoxelPointCloud, nullptr);
  EXPECT_FALSE(TheVoxelPointCloudIsCreated);
  EXPECT_EQ(CurrentNumberOfPointsInVoxelCloud, 0);
  AddPointToTheVoxelPointCloud(vector{1, 2, 3});  // nothing to store into
  EXPECT_EQ(CurrentNumberOfPointsInVoxelCloud, 0);
  NumPointsInVoxelCloud = savedVoxelPoints;
  if (hadVoxels) { ASSERT_TRUE(CreateVoxelPointCloudArrays()); }
}

}  // namespace

namespace {
double SphereOfRadius07(double x, double y, double z) { return x * x + y * y + z * z - 0.49; }
}  // namespace

// The flow moves the cloud to where ImplicitEquation + ff + dd^2 vanishes
// (the minimum set of a flowing surface), not to the surface the cloud was
// sampled on: with dd = 0.3 and ff = 0.05 the sphere of radius 0.7 flows to
// radius sqrt(0.49 - 0.14). The seven passes of the animated flow make 127
// steps per point.
TEST_F(PointCloudSampling, FlowReachesTheLevelOfFfAndDdInOneHundredTwentySevenSteps) {
  const double saved[] = {FF, DD};
  SetImplicitEquationTestHook(SphereOfRadius07);
  FF = 0.05;
  DD = 0.3;
  const double target = std::sqrt(0.49 - FF - DD * DD);
  const vector start[] = {{0.7, 0.0, 0.0}, {0.0, -0.5, 0.49}, {0.3, 0.4, -0.5}, {-0.2, 0.62, 0.25}};
  NumPointsInCloud = CurrentNumberOfPointsInCloud = 4;
  for (int k = 0; k < 4; ++k) (*ThePointCloud)[k + 1] = start[k];
  // One step, by hand: V - 1.5 F / (|W|^2 + 1e-9) W with W the signed square
  // roots of the gradient.
  {
    const vector V = start[2];
    const double F = SphereOfRadius07(V.X, V.Y, V.Z) + FF + DD * DD;
    const vector g = ImplicitEquationGradient(V.X, V.Y, V.Z);
    auto root = [](double w) { return w < 0 ? -std::sqrt(-w) : std::sqrt(w); };
    const vector W{root(g.X), root(g.Y), root(g.Z)};
    const double G = W.X * W.X + W.Y * W.Y + W.Z * W.Z + 1e-9;
    FlowToMinimum(1);
    const vector& moved = (*ThePointCloud)[3];
    EXPECT_NEAR(moved.X, V.X - 1.5 * F / G * W.X, 1e-12);
    EXPECT_NEAR(moved.Y, V.Y - 1.5 * F / G * W.Y, 1e-12);
    EXPECT_NEAR(moved.Z, V.Z - 1.5 * F / G * W.Z, 1e-12);
  }
  for (int k = 0; k < 4; ++k) (*ThePointCloud)[k + 1] = start[k];
  for (std::int32_t J = 1; J < 65; J *= 2) FlowToMinimum(J);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(Norm((*ThePointCloud)[k]), target, 1e-6) << k;
  // Points on an axis stay on it.
  EXPECT_EQ((*ThePointCloud)[1].Y, 0.0);
  EXPECT_EQ((*ThePointCloud)[1].Z, 0.0);
  SetImplicitEquationTestHook(nullptr);
  FF = saved[0];
  DD = saved[1];
}

namespace {
std::uint32_t CapsLockOn() { return kMBShiftLockModifier; }
}  // namespace

// Random lines with Caps Lock and the lattice lines run along the axes: the
// two crossings of one line with a sphere differ in one coordinate only;
// plain random lines have no such pairs.
TEST_F(PointCloudSampling, CapsLockAndLatticeLinesRunAlongTheAxes) {
  const double saved[] = {AA, BB, CC, ORB, FF};
  const std::int16_t savedType = TheImplicitSurfaceType;
  const bool savedRandom = WantsRandomCloud;
  const auto savedCategory = TheOriginalCategory;
  TheOriginalCategory = SurfaceCategory;
  TheSurface = Ellipsoid_Implicit;
  AA = BB = CC = 0.8;
  ORB = 1.5;
  FF = 0.0;
  TheImplicitSurfaceType = 2;
  struct Case {
    const char* what;
    bool random, capsLock, alongAxes;
  };
  const Case cases[] = {{"random", true, false, false},
                        {"random with Caps Lock", true, true, true},
                        {"lattice", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WantsRandomCloud = c.random;
    SetModifierSourceForTesting(c.capsLock ? &CapsLockOn : nullptr);
    Manually_Initialize_Seeds(10101, 20203);
    CreateThePointCloudForAnImplicitSurface(3000);
    SetModifierSourceForTesting(nullptr);
    ASSERT_GT(NumPointsInCloud, 1000);
    ASSERT_EQ(NumPointsInCloud % 2, 0);
    int axisPairs = 0;
    for (std::int32_t k = 1; k < NumPointsInCloud; k += 2) {
      const vector& a = (*ThePointCloud)[k];
      const vector& b = (*ThePointCloud)[k + 1];
      axisPairs += (a.X == b.X) + (a.Y == b.Y) + (a.Z == b.Z) == 2;
    }
    EXPECT_EQ(axisPairs, c.alongAxes ? NumPointsInCloud / 2 : 0);
  }
  AA = saved[0];
  BB = saved[1];
  CC = saved[2];
  ORB = saved[3];
  FF = saved[4];
  TheImplicitSurfaceType = savedType;
  WantsRandomCloud = savedRandom;
  TheOriginalCategory = savedCategory;
}
