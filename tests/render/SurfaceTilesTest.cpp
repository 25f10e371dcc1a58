// Tile matrices of the tiled surfaces that are not given by Weierstrass data:
// the mirror of the two-sheet hyperboloid, -I of the loop in SO(3), the
// quaternion moves of the linked Hopf tori, the identity elsewhere; the tile
// count is never changed and the imported surface keeps its stored tiles.
#include <gtest/gtest.h>

#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Quaternions.h"
#include "render/SurfaceGridServices.h"

namespace {

// Image of p under tile m as the matrix stores it.
vector ApplyTile(const vector& p, int m) {
  vector q;
  double* out[3] = {&q.X, &q.Y, &q.Z};
  for (int c = 1; c <= 3; ++c)
    *out[c - 1] = p.X * TMatrix(1, c)[m] + p.Y * TMatrix(2, c)[m] + p.Z * TMatrix(3, c)[m] + TMatrix(4, c)[m];
  return q;
}

// Rows 1-3 the linear part (given row by row), row 4 the translation.
void ExpectTile(int m, const double (&rows)[4][3], const char* what) {
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c)
      EXPECT_NEAR(TMatrix(r, c)[m], rows[r - 1][c - 1], 1e-12) << what << " tile " << m << " [" << r << "," << c << "]";
}

constexpr double kIdentity[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
constexpr double kMirrorZ[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 0}};
constexpr double kMinusI[4][3] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 0}};

void FillTMatrixWith(double value) {
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c)
      for (int m = 1; m <= 64; ++m) TMatrix(r, c)[m] = value;
}

class SurfaceTiles : public ::testing::Test {
 protected:
  void SetUp() override {
    TheSurfaceType = TheOriginalSurfaceType = ParametricType;
    FillTMatrixWith(7.0);  // stale values of an earlier surface
    for (int m = 1; m <= 64; ++m) NormalCorrectors[m] = (m % 2 == 0) ? -1.0 : 0.0;
  }
};

TEST_F(SurfaceTiles, EachSurfaceGetsTheMapsOfItsTiles) {
  struct Case {
    int surface;
    int tiles;
    const double (*tile2)[4][3];
  } cases[] = {
      {Hyperboloid2, 2, &kMirrorZ},
      {Hyperboloid1, 2, &kMirrorZ},
      {LoopForSO3, 2, &kMinusI},
      {1514, 3, &kIdentity},  // the torus: every tile is the piece itself
      {Hyperboloid2, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surface);
    SetUp();
    TheSurface = c.surface;
    NumberOfTiles = c.tiles;
    GetTMatrixForNon_WeierstrassSurface();
    EXPECT_EQ(NumberOfTiles, c.tiles);
    ExpectTile(1, kIdentity, "tile 1");
    if (c.tile2 != nullptr) ExpectTile(2, *c.tile2, "tile 2");
    for (int m = 3; m <= c.tiles; ++m) ExpectTile(m, kIdentity, "later tile");
    // Tiles beyond the count are cleared, up to the 32 that are cleared.
    for (int m = c.tiles + 1; m <= 32; ++m) EXPECT_EQ(TMatrix(4, 3)[m], 0.0) << m;
    for (int m = 1; m <= c.tiles; ++m) EXPECT_EQ(NormalCorrectors[m], 1.0) << m;
  }
  // The mirror carries a point of the upper sheet onto the lower one.
  TheSurface = Hyperboloid2;
  NumberOfTiles = 2;
  GetTMatrixForNon_WeierstrassSurface();
  EXPECT_EQ(ApplyTile(vector{0.5, -0.25, 2.0}, 2), (vector{0.5, -0.25, -2.0}));
}

TEST_F(SurfaceTiles, TheImportedSurfaceKeepsTheTilesOfItsFile) {
  TheSurface = ImportedSurface;
  TheSurfaceType = TheOriginalSurfaceType = ArrayType;
  NumberOfTiles = 2;
  GetTMatrixForNon_WeierstrassSurface();
  EXPECT_EQ(NumberOfTiles, 2);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(TMatrix(r, c)[2], 7.0);
  EXPECT_EQ(NormalCorrectors[1], 0.0);
  EXPECT_EQ(NormalCorrectors[2], -1.0);
}

// The linked Hopf tori move tiles 2, 3, 4 through the 3-sphere by QT2, QT3,
// QT4, which the routine computes from the parameters first: with ee = 0 and
// gg = 0 those quaternions are 1 and tiles 2 and 4 are the piece itself,
// while ff and cc move tile 3.
TEST_F(SurfaceTiles, LinkedHopfToriMoveTheirTilesByTheCurrentQuaternions) {
  TheSurface = LinkedClifford_HopfTori;
  SetStereographicProjectionPoint(std::cos(0.3), 0.0, std::sin(0.3), 0.0);
  EE = 0.0, BB = 0.7, FF = 0.4, CC = 0.9, GG = 0.0, DD = 1.1;
  QT2 = QT3 = QT4 = quaternion{0.0, 0.0, 0.0, 1.0};  // left by another surface
  NumberOfTiles = 5;
  GetTMatrixForNon_WeierstrassSurface();
  EXPECT_EQ(NumberOfTiles, 5);
  for (int m : {1, 2, 4, 5}) {
    SCOPED_TRACE(m);
    ExpectTile(m, kIdentity, "unmoved tile");
  }
  // Tile 3 is the affine map through the images of the origin and the unit
  // vectors under the exact move.
  auto exact = [](const vector& p) {
    quaternion s;
    StereographiclyProjectR3ToS3(p, s);
    vector back;
    StereographiclyProjectS3ToR3(QuaternionProduct(QT3, s), back);
    return back;
  };
  for (const vector& p : {vector{0, 0, 0}, vector{1, 0, 0}, vector{0, 1, 0}, vector{0, 0, 1}}) {
    const vector a = ApplyTile(p, 3), b = exact(p);
    EXPECT_NEAR(a.X, b.X, 1e-12);
    EXPECT_NEAR(a.Y, b.Y, 1e-12);
    EXPECT_NEAR(a.Z, b.Z, 1e-12);
  }
  EXPECT_GT(std::fabs(TMatrix(4, 1)[3]) + std::fabs(TMatrix(4, 2)[3]) + std::fabs(TMatrix(4, 3)[3]), 0.1);
}

TEST_F(SurfaceTiles, ATileCountBeyondTheTableFillsOnlyTheTable) {
  TheSurface = LoopForSO3;
  NumberOfTiles = 70;
  GetTMatrixForNon_WeierstrassSurface();
  EXPECT_EQ(NumberOfTiles, 70);
  ExpectTile(2, kMinusI, "tile 2");
  ExpectTile(64, kIdentity, "tile 64");
}

}  // namespace
