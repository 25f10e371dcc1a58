// The surface grid: nodes at the range ends exactly, small resolutions and
// empty ranges without divisions by zero, the fill's result and type change,
// Weierstrass, Riemann-sphere and strip nodes, the tube grid in its own block
// within its bounds, the rough and Weierstrass normals, and the snail shell's
// message.
#include <gtest/gtest.h>

#include <cmath>

#include "SurfaceFixture.h"
#include "math/Vectors.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "render/SurfaceGrid.h"
#include "render/SurfaceNormals.h"
#include "surfaces/Curvature.h"
#include "surfaces/SurfaceDispatcher.h"

namespace {

// Sets the global surface parameters, builds the grid with CreateMySurfaceArray or asks
// MySurfaceFunction and TubeXYZ for single nodes, and compares nodes and normals with values
// worked out by hand. The tests share the program's globals: ranges, resolutions, shape
// parameters, the valid flag and the surface type. A fill turns ParametricType into ArrayType and
// leaves the grid valid. A test that wants a second fill from the formula therefore clears
// MySurfaceIsValid and puts the type back first. Nodes count from 1, so node i lies i - 1 steps
// from the start of the range.
class SurfaceGrid : public SurfaceTest {
 protected:
  void SetUp() override {
    SurfaceTest::SetUp();
    MemoryForMySurfaceExists = true;
  }
  // The plane (u, v, 0).
  void UsePlane() {
    TheSurface = PlaneAndCone;
    // AA, CC, EE make up the u derivative and BB, DD, FF the v derivative. With only AA and DD
    // equal to 1 a node is its own parameter pair, so it compares directly with the range, and the
    // normal is (0, 0, 1).
    AA = 1, BB = 0, CC = 0, DD = 1, EE = 0, FF = 0;
  }
};

TEST_F(SurfaceGrid, NodesAtTheRangeEndsAreExact) {
  UsePlane();
  struct Case {
    double umin, umax, vmin, vmax;
    std::int32_t nu, nv;
  };
  const Case cases[] = {
      {0.1, 2.9, -0.3, 0.7, 241, 241},
      {-1.0 / 3.0, 1.0 / 7.0, 0.2, 1.1, 97, 13},
      {0.0, 6.2831853071796, 0.0, 3.1415926535898, 2, 3},
  };
  for (const Case& c : cases) {
    UMin = c.umin, UMax = c.umax, VMin = c.vmin, VMax = c.vmax;
    UResolution = c.nu, VResolution = c.nv;
    // A grid still marked valid would keep the nodes of the case before.
    MySurfaceIsValid = false;
    TheSurfaceType = ParametricType;
    EXPECT_TRUE(CreateMySurfaceArray());
    EXPECT_EQ(TheSurfaceType, ArrayType);
    // The comparison is exact: an end reached by adding up steps could miss c.umax in the last
    // bits.
    EXPECT_EQ((*MySurface)(1, 1), (vector{c.umin, c.vmin, 0})) << c.nu;
    EXPECT_EQ((*MySurface)(c.nu, 1), (vector{c.umax, c.vmin, 0})) << c.nu;
    EXPECT_EQ((*MySurface)(1, c.nv), (vector{c.umin, c.vmax, 0})) << c.nu;
    EXPECT_EQ((*MySurface)(c.nu, c.nv), (vector{c.umax, c.vmax, 0})) << c.nu;
    // Inner nodes at UMin + (i - 1) UStep.
    EXPECT_DOUBLE_EQ((*MySurface)(2, 1).X, c.umin + (c.umax - c.umin) / (c.nu - 1));
  }
}

TEST_F(SurfaceGrid, AValidGridIsKeptButItsNormalsAreRecomputed) {
  UsePlane();
  UResolution = VResolution = 5;
  EXPECT_TRUE(CreateMySurfaceArray());
  (*MySurface)(2, 2) = vector{9, 9, 9};
  (*SurfaceNormalField)(3, 3) = vector{};
  // The grid is still valid from the first call, so the result is false and the planted node
  // survives, while the normal cleared by hand is computed anew.
  EXPECT_FALSE(CreateMySurfaceArray());
  EXPECT_EQ((*MySurface)(2, 2), (vector{9, 9, 9}));  // nodes unchanged
  EXPECT_EQ((*SurfaceNormalField)(3, 3), ZUnit);     // normals again
  RecreateMySurfaceArray();
  EXPECT_EQ((*MySurface)(2, 2).Z, 0.0);
}

TEST_F(SurfaceGrid, SmallResolutionsAndEmptyRangesDivideByNothing) {
  UsePlane();
  struct Case {
    std::int32_t nu, nv;
    double umin, umax;
  };
  // A resolution of 1 makes the divisor n - 1 zero, and 0 makes it -1. The last case has a good
  // divisor but an empty u range, so its step is 0 / 4 = 0.
  const Case cases[] = {{1, 1, 0, 1}, {1, 5, 0, 1}, {0, 0, 0, 1}, {5, 5, 0.5, 0.5}};
  for (const Case& c : cases) {
    UResolution = c.nu, VResolution = c.nv;
    UMin = c.umin, UMax = c.umax;
    MySurfaceIsValid = false;
    TheSurfaceType = ParametricType;
    CreateMySurfaceArray();
    EXPECT_TRUE(std::isfinite(UStep)) << c.nu;
    EXPECT_TRUE(std::isfinite(VStep)) << c.nv;
    // At resolution 0 the loop still reads node 1, which must hold a finite point too.
    for (int i = 1; i <= std::max(c.nu, 1); ++i) {
      const vector p = (*MySurface)(i, 1);
      EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << c.nu << " " << i;
    }
  }
}

TEST_F(SurfaceGrid, RoughNormalsOfThePlaneIncludingTheLastRowAndColumn) {
  UsePlane();
  UResolution = 6, VResolution = 4;
  UMin = 0, UMax = 1, VMin = 0, VMax = 1;
  // The original type differs from the current one here: the nodes come from the plane's formula,
  // the normals from neighbouring nodes.
  TheOriginalSurfaceType = ArrayType;
  MySurfaceIsValid = false;
  TheSurfaceType = ParametricType;
  CreateMySurfaceArray();
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 4; ++j) EXPECT_EQ((*SurfaceNormalField)(i, j), ZUnit) << i << " " << j;
  // Two equal neighbouring nodes: a zero normal, no division.
  (*MySurface)(3, 2) = (*MySurface)(4, 2);
  GetRoughSurfaceNormalField();
  // The u difference at (3, 2) is now the zero vector, and so is the cross product. Scaling it to
  // length 1 would be 0 / 0.
  EXPECT_EQ((*SurfaceNormalField)(3, 2), Origin);
}

TEST_F(SurfaceGrid, ExactNormalsComeFromTheGaussMapAtTheNodes) {
  TheSurface = Torus;
  UResolution = 9, VResolution = 7;
  MySurfaceIsValid = false;
  CreateMySurfaceArray();
  // Nine nodes have eight steps and seven have six, so node (4, 3) lies 3 du and 2 dv from the
  // start.
  const double du = (UMax - UMin) / 8, dv = (VMax - VMin) / 6;
  const vector n = GaussMap(UMin + 3 * du, VMin + 2 * dv);
  EXPECT_EQ((*SurfaceNormalField)(4, 3), n);
  EXPECT_EQ((*SurfaceNormalField)(9, 7), GaussMap(UMax, VMax));
}

// A datum whose two Gauss maps ignore their arguments and return G, so that the expected normal
// depends on G and the genus alone.
class TestWeierstrassDatum : public WeierstrassDatum {
 public:
  complex G;
  complex GaussMap(const complex&) override { return G; }
  complex GaussRiemannMap(const complex&, const complex&) override { return G; }
};

TEST_F(SurfaceGrid, WeierstrassNormalsAndNodes) {
  auto datum = std::make_unique<TestWeierstrassDatum>();
  WeierstrassDatum* saved = MyWeierstrassDatum;
  MyWeierstrassDatum = datum.get();
  TheSurface = 901;
  TheSurfaceType = TheOriginalSurfaceType = WeierstrassType;
  UResolution = VResolution = 2;
  struct Case {
    std::int16_t genus;
    complex G;
    vector n;
  };
  // The rows agree with (2 Re G, 2 Im G, |G|^2 - 1), divided by |G|^2 + 1 for genus 0. For G = 0.6
  // + 0.8i this is (1.2, 1.6, 0), and half of it after scaling.
  const Case cases[] = {
      {0, {0, 0}, {0, 0, -1}},
      {0, {0.6, 0.8}, {0.6, 0.8, 0}},    // |G| = 1: horizontal, scaled to length 1
      {1, {0.6, 0.8}, {1.2, 1.6, 0}},    // genus 1: stored without scaling
      {3, {0, 0}, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    datum->ItsGenus = c.genus;
    datum->G = c.G;
    GetSurfaceNormalField();
    EXPECT_NEAR(Distance3D((*SurfaceNormalField)(2, 2), c.n), 0.0, 1e-15) << c.genus;
  }
  // The global holds a plain pointer to an object the unique_ptr destroys at the end of the test,
  // so the old one goes back first.
  MyWeierstrassDatum = saved;

  // Nodes from the complex grid by the associate-family angle.
  MyComplex3DGrid = new Complex3DGrid();
  (*MyComplex3DGrid)(1, 2) = ComplexVector{{1, 2}, {3, 4}, {5, 6}};
  AssociateFamilyParameter = 0;
  EXPECT_EQ(MySurfaceFunction(1, 2), (vector{1, 3, 5}));
  AssociateFamilyParameter = 1;
  EXPECT_EQ(MySurfaceFunction(1, 2), (vector{2, 4, 6}));
  // Halfway, the real and imaginary parts weigh 1 / sqrt(2) each: X is (1 + 2) / sqrt(2) and Z is
  // (5 + 6) / sqrt(2).
  AssociateFamilyParameter = 0.5;
  const vector h = MySurfaceFunction(1, 2);
  EXPECT_NEAR(h.X, 3 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(h.Z, 11 / std::sqrt(2.0), 1e-12);
  delete MyComplex3DGrid;
  MyComplex3DGrid = nullptr;
  AssociateFamilyParameter = 0;
}

TEST_F(SurfaceGrid, RiemannSphereNodes) {
  TheSurface = BryantsWillmoreRP2S;
  AnimationInProgress = true;
  WantsColorMorphing = true;
  UMin = 0, UMax = 1, VMin = 0, VMax = 1;
  UResolution = VResolution = 3;
  EXPECT_NEAR(Distance3D(MySurfaceFunction(1, 1), vector{1, 0, 0}), 0.0, 1e-15);
  // Node (1, 1) sits at UMin, so moving UMin moves the node from the equator to within rounding of
  // the pole.
  UMin = -60;
  EXPECT_NEAR(Distance3D(MySurfaceFunction(1, 1), vector{0, 0, -1}), 0.0, 1e-15);
  AnimationInProgress = false;
  // The fixture's SetUp does not reset this flag, so it would carry over into later tests.
  WantsColorMorphing = false;
}

TEST_F(SurfaceGrid, StripNodesAndTheTubeGridWithinItsBounds) {
  for (int j = 1; j <= MaxCurveRes; ++j) {
    (*MySpaceCurve)[j] = vector{static_cast<double>(j), 0, 0};
    (*FirstNormalField)[j] = YUnit;
    (*SecondNormalField)[j] = ZUnit;
    (*TangentField)[j] = XUnit;
  }
  II = 2.0;
  WantsTubeDisplay = WantsStripDisplay = true;
  UResolution = 5;
  CurrentTile = 1;
  // II is the radius r = 2, so the strip runs from -3 to 3 in four steps of 1.5 along the first
  // normal. Tile 2 uses the second normal instead.
  const double expected[] = {-3.0, -1.5, 0.0, 1.5, 3.0};  // -1.5 r .. 1.5 r
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(TubeXYZ(static_cast<std::int16_t>(i), 7), (vector{7, expected[i - 1], 0}));
  CurrentTile = 2;
  EXPECT_EQ(TubeXYZ(1, 7), (vector{7, 0, -3.0}));

  // A full tube: 241 around is cut to 19, 5000 along to 3072; its block is
  // its own, not the surface grid's.
  WantsStripDisplay = false;
  TheSurfaceType = TheOriginalSurfaceType = TubeType;
  UResolution = 241;
  VResolution = 241;
  TResolution = 5000;
  MySurfaceIsValid = false;
  CreateMySurfaceArray();
  ASSERT_NE(MyTubeArray, nullptr);
  EXPECT_NE(static_cast<void*>(MyTubeArray), static_cast<void*>(MySurface));
  // The angle step comes from the uncut 241, so the 19 rows kept span 18 / 240 of a turn, or 27
  // degrees.
  const double phi = 18 * 6.2831853071796 / 240;  // row 19 of a tube of 241 around
  EXPECT_NEAR(Distance3D((*MyTubeArray)(19, 3072), vector{3072, 2 * std::cos(phi), 2 * std::sin(phi)}), 0.0, 1e-9);
  EXPECT_FALSE(TubeNodeInRange(20, 1));
  EXPECT_FALSE(TubeNodeInRange(1, 3073));
  EXPECT_TRUE(TubeNodeInRange(19, 3072));
  WantsTubeDisplay = false;
  UResolution = VResolution = 25;
}

TEST_F(SurfaceGrid, SnailShellTracesOnlyForKnownParameters) {
  TheSurface = SnailShell;
  UResolution = VResolution = 3;
  AA = 1, BB = 0.5, CC = 0.1, DD = 0, EE = -2;
  CreateMySurfaceArray();
  EXPECT_TRUE(gSurfaceMessages.empty());
  AA = 1.6;
  // Neither the valid flag nor the type is put back before this call, and the message is expected
  // all the same.
  CreateMySurfaceArray();
  ASSERT_EQ(gSurfaceMessages.size(), 1u);
  EXPECT_EQ(gSurfaceMessages[0], "No selfintersections computed for the chosen parameters");
}

}  // namespace
