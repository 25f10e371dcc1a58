// Tiles of symmetric surfaces: points and normals of tile M, the tile maps'
// algebra, the associate-family decoding, segment orbits, and the normal
// correctors with the rotation counts of the minimal surfaces.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "RecordingPortFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/SurfaceGridServices.h"
#include "render/TileOrbits.h"
#include "shell/SharedArrays.h"
#include "support/SurfaceArrays.h"

namespace {

// Writes tile k into the table. The first three arguments are the images of the unit vectors x, y
// and z and fill rows 1 to 3, and t, the translation, fills row 4. The second index of TMatrix
// picks the component of the image, so a point p maps to p.X * c1 + p.Y * c2 + p.Z * c3 + t.
void SetTile(int k, const vector& c1, const vector& c2, const vector& c3, const vector& t) {
  const vector cols[4] = {c1, c2, c3, t};
  for (int a = 1; a <= 4; ++a) {
    TMatrix(a, 1)[k] = cols[a - 1].X;
    TMatrix(a, 2)[k] = cols[a - 1].Y;
    TMatrix(a, 3)[k] = cols[a - 1].Z;
  }
}

// Compares within 1e-12, because the decoded and rotated vectors pass through sines, cosines and
// square roots that need not give the literals exactly.
void ExpectNear(const vector& a, const vector& b) {
  EXPECT_NEAR(a.X, b.X, 1e-12);
  EXPECT_NEAR(a.Y, b.Y, 1e-12);
  EXPECT_NEAR(a.Z, b.Z, 1e-12);
}

// Fixture with one known grid node, (2, 3), and two tiles. The node's point, its normal and its
// second normal all differ, so an expected value shows which of them a result was taken from.
class Tiles : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    // The arrays must exist before the assignments below dereference them.
    EnsureArray(MySurface);
    EnsureArray(SurfaceNormalField);
    EnsureArray(SurfaceNormalFieldP0);
    EnsureArray(MyComplex3DGrid);
    (*MySurface)(2, 3) = vector{1, 2, 3};
    (*SurfaceNormalField)(2, 3) = vector{0.6, 0, 0.8};
    (*SurfaceNormalFieldP0)(2, 3) = vector{0, 1, 0};
    TheSurface = ImportedSurface;
    TheSurfaceType = ArrayType;
    NumberOfTiles = 2;
    // Tile 2: a half turn about the z axis, moved by (5, 0, 0), corrector -1.
    SetTile(1, XUnit, YUnit, ZUnit, Origin);
    SetTile(2, vector{-1, 0, 0}, vector{0, -1, 0}, ZUnit, vector{5, 0, 0});
    NormalCorrectors[1] = 1;
    NormalCorrectors[2] = -1;
    AssociateFamilyParameter = 0;
    WantsCyclicMorphing = false;
    WantsRefinedPhongShading = WantsAnaglyphStereo = false;
  }
  // These are globals shared with the other tests, so the tile count, the angle and the morphing
  // flag go back to plain values.
  void TearDown() override {
    NumberOfTiles = 1;
    AssociateFamilyParameter = 0;
    WantsCyclicMorphing = false;
    RecordingPortTest::TearDown();
  }
};

TEST_F(Tiles, ImportedSurfaceMapsPointsAffinelyAndNormalsLinearlyTimesTheCorrector) {
  EXPECT_EQ(GetOrbitPoint(1, 2, 3), (vector{1, 2, 3}));
  EXPECT_EQ(GetOrbitNormal(1, 2, 3), (vector{0.6, 0, 0.8}));
  // The half turn takes (1, 2, 3) to (-1, -2, 3), and adding (5, 0, 0) gives (4, -2, 3).
  ExpectNear(GetOrbitPoint(2, 2, 3), vector{4, -2, 3});
  // A normal takes no translation: (0.6, 0, 0.8) turns to (-0.6, 0, 0.8), and the corrector -1
  // makes it (0.6, 0, -0.8).
  ExpectNear(GetOrbitNormal(2, 2, 3), vector{0.6, 0, -0.8});
  ExpectNear(ApplyLinearTMatrixTo(vector{1, 2, 3}, 2), vector{-1, -2, 3});
}

TEST_F(Tiles, PointsOfOtherSurfacesAreTheirGridNodes) {
  TheSurface = Torus;
  // Tile 2 still holds the half turn in the table, yet the node comes back unmoved, so for the
  // torus the table does not enter the point.
  EXPECT_EQ(GetOrbitPoint(2, 2, 3), (vector{1, 2, 3}));
  // Tile 1 of any surface keeps the stored normal.
  for (int s : {Torus, Hyperboloid2, InvertedBoys, ProjectedSphere, Planar2Cat2}) {
    TheSurface = s;
    EXPECT_EQ(GetOrbitNormal(1, 2, 3), (vector{0.6, 0, 0.8})) << s;
  }
}

TEST_F(Tiles, NormalsOfTheSurfacesThatMakeTheirOwnTiles) {
  // The sine of 120 degrees. With InvertBoy 3 the stored normal (0.6, 0, 0.8) is turned about z by
  // -120 degrees for tile 2 and by +120 for tile 3: x becomes 0.6 * -0.5 = -0.3 and y becomes -0.6
  // r or +0.6 r.
  const double r = std::sqrt(0.75);
  struct Case {
    int surface;
    std::int16_t invert, sphere;
    int tile;
    vector normal;
  };
  const Case cases[] = {
      {Scherk, 0, 0, 2, {0.6, 0, 0.8}},
      {Hyperboloid2, 0, 0, 2, {0.6, 0, -0.8}},
      {Planar2Cat2, 0, 0, 2, {0, 1, 0}},
      {Planar2Cat2, 0, 0, 3, {-0.6, 0, -0.8}},
      {Planar2Cat2, 0, 0, 4, {0, 1, 0}},
      {InvertedBoys, 3, 0, 2, {-0.3, -r * 0.6, 0.8}},
      {InvertedBoys, 3, 0, 3, {-0.3, r * 0.6, 0.8}},
      {InvertedBoys, 2, 0, 2, {0.6, 0, 0.8}},
      {ProjectedSphere, 0, 0, 2, {1, 0, 0}},
      {ProjectedSphere, 0, 1, 2, {0, 0, 1}},
      {ProjectedSphere, 0, 2, 3, {0, 0, 1}},
      {ProjectedSphere, 0, 5, 2, {0.6, 0, 0.8}},
      {Torus, 0, 0, 2, {0.6, 0, -0.8}},  // the tile map and corrector
  };
  for (const Case& c : cases) {
    TheSurface = c.surface;
    InvertBoy = c.invert;
    SphereChoice = c.sphere;
    SCOPED_TRACE(c.surface);
    ExpectNear(GetOrbitNormal(c.tile, 2, 3), c.normal);
  }
  // Both choices are globals that the loop left at the values of its last row.
  InvertBoy = 0;
  SphereChoice = 0;
}

TEST_F(Tiles, DeterminantIsMinusOneForAReflectionPlusOneForARotation) {
  SetTile(3, vector{1, 0, 0}, vector{0, 1, 0}, vector{0, 0, -1}, Origin);
  // A quarter turn about z. Its translation (7, 7, 7) must not enter the determinant, which is
  // taken of rows 1 to 3 alone.
  SetTile(4, vector{0, 1, 0}, vector{-1, 0, 0}, ZUnit, vector{7, 7, 7});
  SetTile(5, vector{2, 0, 0}, vector{0, 3, 0}, ZUnit, Origin);
  EXPECT_DOUBLE_EQ(DeterminantTMatrix(2), 1);
  EXPECT_DOUBLE_EQ(DeterminantTMatrix(3), -1);
  EXPECT_DOUBLE_EQ(DeterminantTMatrix(4), 1);
  // 2 * 3 * 1 = 6: the value itself is returned, not just its sign.
  EXPECT_DOUBLE_EQ(DeterminantTMatrix(5), 6);
}

TEST_F(Tiles, WeierstrassPointsDecodeTheComplexGridByTheAssociateFamilyAngle) {
  TheSurface = Costa;
  TheSurfaceType = WeierstrassType;
  // The real parts are (1, 2, 3) and the imaginary parts (4, 5, 6), so a decoded vector shows at
  // once which part the angle selected.
  const ComplexVector q{complex{1, 4}, complex{2, 5}, complex{3, 6}};
  (*MyComplex3DGrid)(2, 3) = q;
  MyComplexVectorOrbit.ItsLength = 2;
  // Tile 2 is read from this stored orbit. The affine map in the table would give (4, -2, 3)
  // instead of the expected (-1, -2, 3).
  MyComplexVectorOrbit.ItsPoints[2] = ComplexVector{complex{-1, -4}, complex{-2, -5}, complex{3, 6}};
  ExpectNear(GetOrbitPoint(1, 2, 3), vector{1, 2, 3});
  ExpectNear(GetOrbitPoint(2, 2, 3), vector{-1, -2, 3});
  // Without cyclic morphing the parameter 1 stands for a quarter turn, which selects the imaginary
  // parts.
  AssociateFamilyParameter = 1;
  ExpectNear(GetOrbitPoint(1, 2, 3), vector{4, 5, 6});
  ExpectNear(GetOrbitPoint(2, 2, 3), vector{-4, -5, 6});
  WantsCyclicMorphing = true;  // the angle is pi: the negated real parts
  ExpectNear(DecodeComplexVector(q), vector{-1, -2, -3});
  // Cyclic morphing doubles the angle per unit of the parameter, so 0.5 now gives the quarter turn
  // that 1 gave before.
  AssociateFamilyParameter = 0.5;
  ExpectNear(DecodeComplexVector(q), vector{4, 5, 6});
}

// The eye is at y = -10 and the clip distance is 1, so the end at y = -9.5, only 0.5 ahead, is too
// near. The whole second segment is dropped although its other end is visible. One unit is 100
// pixels about the centre (400, 300), with z upwards.
TEST_F(Tiles, SegmentOrbitsDrawOnlySegmentsWithBothEndsInFront) {
  FocalLengthMultiplier = 1.0;
  SetViewingParameters();
  NewFocalLength(10.0);
  LookTowardsOriginFrom(0, -10, 0);
  TheProjection = Orthographic;
  ClipDistance = 1.0;
  BoxClippingIsWanted = false;
  AssociateFamilyParameter = 0;
  ComplexSegmentOrbit cso;
  cso.ItsLength = 3;
  auto cv = [](double x, double y, double z) { return ComplexVector{complex{x, 0}, complex{y, 0}, complex{z, 0}}; };
  cso.Orbit1.ItsPoints[1] = cv(0, 0, 0);
  cso.Orbit2.ItsPoints[1] = cv(1, 0, 0);
  cso.Orbit1.ItsPoints[2] = cv(0, -9.5, 0);  // behind the clip plane
  cso.Orbit2.ItsPoints[2] = cv(1, 0, 1);
  cso.Orbit1.ItsPoints[3] = cv(0, 0, 1);
  cso.Orbit2.ItsPoints[3] = cv(-1, 0, 1);
  DisplayCSO(cso);
  EXPECT_THAT(Lines("MoveTo"), ::testing::ElementsAre("MoveTo 400 300", "MoveTo 400 200"));
  EXPECT_THAT(Lines("LineTo"), ::testing::ElementsAre("LineTo 500 300", "LineTo 300 200"));
}

// The normal correctors of the minimal surfaces, with the tile maps set here
// as the symmetry group would set them.
class NormalCorrectorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheSurfaceType = WeierstrassType;
    WantsRefinedPhongShading = WantsAnaglyphStereo = false;
    for (int k = 1; k <= 64; ++k) {
      // Odd tiles rotations (det +1), even tiles reflections (det -1).
      SetTile(k, XUnit, YUnit, k % 2 == 0 ? vector{0, 0, -1} : ZUnit, Origin);
      // A marker value that no corrector computed here takes, so an entry left alone can be
      // recognised.
      NormalCorrectors[k] = 7;
    }
  }
  void TearDown() override {
    TheSurfaceType = ParametricType;
    WantsRefinedPhongShading = false;
    NumberOfTiles = 1;
    EE = DD = 0;
    NrTranslationPeriods = 0;
  }
  // Returns the counts of tiles first to last for a surface. It leaves TheSurface set to that
  // surface, and the row also depends on EE, DD and NrTranslationPeriods where the surface uses
  // them, so set those before the call.
  static std::vector<int> Counts(int surface, int first, int last) {
    TheSurface = surface;
    RotationCounts C;
    GetRotationCounts(C);
    std::vector<int> out;
    for (int k = first; k <= last; ++k) out.push_back(C[k]);
    return out;
  }
};

using Ints = std::vector<int>;

TEST_F(NormalCorrectorsTest, CountRowsOfTheSurfaces) {
  EXPECT_EQ(Counts(Costa, 1, 6), (Ints{0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(Counts(Gyroid, 1, 4), (Ints{0, 1, 0, 1}));
  EXPECT_EQ(Counts(Gyroid, 39, 42), (Ints{1, 0, 1, 0}));
  // Tiles 57, 58, 63 and 64 follow the first 38 tiles' pattern.
  EXPECT_EQ(Counts(Gyroid, 55, 64), (Ints{1, 0, 0, 1, 1, 0, 1, 0, 0, 1}));
  EXPECT_EQ(Counts(Neovius, 1, 12), (Ints{0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1}));
  // The six-tile pattern of three 0s and three 1s still holds at tile 48, and the row is 0 from
  // there at tile 49.
  EXPECT_EQ(Counts(Neovius, 48, 49), (Ints{1, 0}));
  EXPECT_EQ(Counts(Lidinoid, 5, 8), (Ints{0, 0, 1, 1}));
  EXPECT_EQ(Counts(Lidinoid, 24, 25), (Ints{1, 0}));
  EXPECT_EQ(Counts(DoublyPeriodicJE, 1, 8), (Ints{0, 1, 0, 1, 1, 2, 1, 2}));
  EXPECT_EQ(Counts(CatenoidChain, 1, 8), (Ints{0, 1, 0, 1, 1, 0, 1, 0}));
  EXPECT_EQ(Counts(Symmetric4noid, 1, 4), (Ints{0, 0, 0, 0}));
  // With DD = 3 the row has three 0s, then three 1s, then 0 at tile 7.
  DD = 3;
  EXPECT_EQ(Counts(ChenGackstatter, 1, 7), (Ints{0, 0, 0, 1, 1, 1, 0}));
  EE = 2;
  EXPECT_EQ(Counts(TwistedScherk, 1, 12), (Ints{0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(NormalCorrectorsTest, SaddleTowerRepeatsOverItsPeriodsAndStopsAtTile64) {
  EE = 2;
  NrTranslationPeriods = 2;
  // The block 0, 1, 1, 2 fills sixteen tiles for these values, and tiles 17 and 18 after it are 0.
  EXPECT_EQ(Counts(SaddleTower, 1, 16), (Ints{0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1, 2}));
  EXPECT_EQ(Counts(SaddleTower, 17, 18), (Ints{0, 0}));
  // Far more tiles than 64: the row stops at the last corrector.
  EE = 40;
  NrTranslationPeriods = 4;
  EXPECT_EQ(Counts(SaddleTower, 61, 64), (Ints{0, 1, 1, 2}));
}

TEST_F(NormalCorrectorsTest, CostaFlatGivesSignedDeterminantsPhongGivesSigns) {
  TheSurface = Costa;
  NumberOfTiles = 4;
  RotationCounts C;
  GetRotationCounts(C);
  SetNormalCorrectorsFromCounts(C);
  // Flat shading multiplies the determinant by -1 for each rotation counted. The determinants 1,
  // -1, 1, -1 and the counts 0, 0, 1, 1 give 1, -1, -1, 1.
  EXPECT_EQ((Ints{int(NormalCorrectors[1]), int(NormalCorrectors[2]), int(NormalCorrectors[3]),
                  int(NormalCorrectors[4])}),
            (Ints{1, -1, -1, 1}));
  EXPECT_EQ(NormalCorrectors[5], 7);  // beyond the tiles: untouched
  // Phong shading drops the determinant and keeps the sign from the count alone, so the same
  // counts give 1, 1, -1, -1.
  WantsRefinedPhongShading = true;
  SetNormalCorrectorsFromCounts(C);
  EXPECT_EQ((Ints{int(NormalCorrectors[1]), int(NormalCorrectors[2]), int(NormalCorrectors[3]),
                  int(NormalCorrectors[4])}),
            (Ints{1, 1, -1, -1}));
  WantsAnaglyphStereo = true;  // anaglyph keeps the determinants
  SetNormalCorrectorsFromCounts(C);
  // Tile 2 tells the two rules apart: its count is 0, so the sign alone would be 1, and the
  // determinant makes it -1.
  EXPECT_EQ(NormalCorrectors[2], -1);
  WantsAnaglyphStereo = false;
}

TEST_F(NormalCorrectorsTest, OtherSurfacesKeepTheirCorrectors) {
  // Two separate reasons to leave the correctors alone: a type other than Weierstrass, and the
  // imported surface even when its type is Weierstrass. The value -3 is one that neither rule for
  // the correctors would produce here.
  for (auto [type, surface] : {std::pair{ParametricType, Torus}, std::pair{WeierstrassType, ImportedSurface}}) {
    TheSurfaceType = type;
    TheSurface = surface;
    NormalCorrectors[2] = -3;
    GetNormalCorrectors();
    EXPECT_EQ(NormalCorrectors[2], -3) << surface;
  }
}

}  // namespace
