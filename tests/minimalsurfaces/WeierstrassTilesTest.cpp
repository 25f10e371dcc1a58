// Symmetry orbits, tile matrices and centring of the Weierstrass surfaces on
// grids filled in code: the orbit lengths of every surface, points built
// within the length and isometric to the fundamental piece, the tile matrices
// agreeing with the orbits, the reflections switch, and the centring rules.
#include "minimalsurfaces/WeierstrassTiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "minimalsurfaces/WeierstrassCentre.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "render/TileOrbits.h"
#include "toolbox/Polling.h"

namespace {

// Drives the orbit, tile matrix and centring code, which takes its input from globals, on grids
// whose node values come from a formula. The fixture lends its own two grids and datum to those
// globals, and each test sets a surface with its parameters, makes the calls and then reads back
// the orbit, the tile count or the moved grid. A table of settings with expected orbit lengths
// feeds the orbit tests, one row at a time. Orbit buffers start out full of NaN, so a point that
// was not built shows up as not finite. The last test needs no fixture, as the plane geometry
// functions get everything through their arguments.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// NaN survives arithmetic, so a point computed from a slot that was not yet filled is caught as
// well as the empty slot itself.
const ComplexVector kStale{{kNaN, kNaN}, {kNaN, kNaN}, {kNaN, kNaN}};

// One bad part out of six is enough for false, so a point that was only partly written counts as
// not built.
bool Finite(const ComplexVector& c) {
  return std::isfinite(c.X.Re) && std::isfinite(c.X.Im) && std::isfinite(c.Y.Re) && std::isfinite(c.Y.Im) &&
         std::isfinite(c.Z.Re) && std::isfinite(c.Z.Im);
}
double Dist(const vector& a, const vector& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
vector Re(const ComplexVector& c) { return vector{c.X.Re, c.Y.Re, c.Z.Re}; }
vector Im(const ComplexVector& c) { return vector{c.X.Im, c.Y.Im, c.Z.Im}; }

// A smooth grid whose nodes are all different, in both parts.
ComplexVector NodeValue(std::int32_t i, std::int32_t j, double shift) {
  // The shift tells the two grids apart. With 2 instead of 0, X.Re and Z.Im grow by 2 and Y.Re
  // drops by 2, so a value read from the wrong piece does not match.
  return ComplexVector{complex{i + 0.1 * j * j + shift, 0.3 * i - j},
                       complex{0.2 * i * j - shift, i + j / 7.0},
                       complex{j - 0.05 * i * i, 0.4 * j + shift}};
}

// Owns the grids and the datum for one test. The globals hold plain pointers to them, so TearDown
// has to restore the old pointers before these members are destroyed.
class Tiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // TearDown reads this list and the next one back by position, so an entry added here must keep
    // the order in step with the indices there.
    saved_ = {EE, DD, FF, AA, EEC, AssociateFamilyParameter};
    savedInts_ = {TheSurface, UResolution, VResolution, ChosenAssemblyNr, NrTranslationPeriods, NumberOfTiles,
                  RFW, SFW, TFW};
    savedReflections_ = WantsReflections;
    savedGrid_ = MyComplex3DGrid;
    savedGrid0_ = MyComplex3DGrid0;
    savedDatum_ = MyWeierstrassDatum;
    grid_ = std::make_unique<Complex3DGrid>();
    grid0_ = std::make_unique<Complex3DGrid>();
    MyComplex3DGrid = grid_.get();
    MyComplex3DGrid0 = grid0_.get();
    MyWeierstrassDatum = &datum_;
    UResolution = 31;
    VResolution = 28;
    Fill();
    for (int k = 1; k <= 3; ++k) {
      // The breakpoints become 6, 10, 14 in u and 6, 11, 16 in v, the symmetry indices 3, 6, 9 and
      // 7, 9, 11. All lie inside the 31 by 28 grid, and no array repeats a value, so picking the
      // wrong entry picks another node.
      datum_.ItsUDetourIndexArray[k] = static_cast<std::int16_t>(4 * k + 2);
      datum_.ItsVDetourIndexArray[k] = static_cast<std::int16_t>(5 * k + 1);
      datum_.ItsSymmetryUIndexArray[k] = static_cast<std::int16_t>(3 * k);
      datum_.ItsSymmetryVIndexArray[k] = static_cast<std::int16_t>(2 * k + 5);
    }
    // Shift 0.5 is used by neither grid, so this point differs from node (3, 3) of both.
    datum_.ItsComplexRandomPoint = NodeValue(3, 3, 0.5);
    WantsReflections = true;
    AssociateFamilyParameter = 0.0;
    ChosenAssemblyNr = 1;
    NrTranslationPeriods = 1;
    EE = 3.0;
    DD = 3.0;
    FF = 0.0;
    AA = 0.1;
    EEC = 1.5;
  }
  void TearDown() override {
    EE = saved_[0], DD = saved_[1], FF = saved_[2], AA = saved_[3], EEC = saved_[4];
    AssociateFamilyParameter = saved_[5];
    TheSurface = static_cast<std::int16_t>(savedInts_[0]);
    UResolution = savedInts_[1], VResolution = savedInts_[2];
    ChosenAssemblyNr = static_cast<std::int16_t>(savedInts_[3]);
    NrTranslationPeriods = static_cast<std::int16_t>(savedInts_[4]);
    NumberOfTiles = savedInts_[5];
    RFW = savedInts_[6], SFW = savedInts_[7], TFW = savedInts_[8];
    WantsReflections = savedReflections_;
    MyComplex3DGrid = savedGrid_;
    MyComplex3DGrid0 = savedGrid0_;
    MyWeierstrassDatum = savedDatum_;
    // Without this, a key source installed by one test would stay in place for the tests after it.
    SetModifierSourceForTesting(nullptr);
  }
  // Fills up to MaxRes and not just to the current resolution, so a test may change UResolution
  // and still find formula values. Calling it again undoes a centring that has moved the nodes.
  void Fill() {
    for (std::int32_t i = 1; i <= MaxRes; ++i)
      for (std::int32_t j = 1; j <= MaxRes; ++j) {
        (*grid_)(i, j) = NodeValue(i, j, 0.0);
        (*grid0_)(i, j) = NodeValue(i, j, 2.0);
      }
  }
  // The orbit of node (i, j) into a buffer full of stale values.
  ComplexVectorOrbit OrbitOf(std::int16_t i, std::int16_t j) {
    ComplexVectorOrbit o;
    // All 64 slots are marked, not only those within the expected length, so a test can also see
    // where building stopped.
    for (int k = 1; k <= 64; ++k) o.ItsPoints[k] = kStale;
    GetComplexVectorOrbitInd(i, j, o);
    return o;
  }

  std::vector<double> saved_;
  std::vector<std::int32_t> savedInts_;
  bool savedReflections_ = false;
  Complex3DGridPtr savedGrid_ = nullptr, savedGrid0_ = nullptr;
  WeierstrassDatum* savedDatum_ = nullptr;
  WeierstrassDatum datum_;
  std::unique_ptr<Complex3DGrid> grid_, grid0_;
};

// One row of settings and the orbit length they must give. Rows that leave out r, s and t get
// zeros, which Apply then writes to RFW, SFW and TFW.
struct OrbitCase {
  const char* what;
  std::int16_t surface;
  double ee, dd, ff, afp;
  std::int16_t assembly, periods;
  std::int32_t length;
  std::int32_t r = 0, s = 0, t = 0;  // symmetry numbers of 938
};

// Several tests pick rows by position (4, 14, 22, 48, 50), so inserting a row anywhere but at the
// end shifts what they run on. The lengths show how settings enter: the 914 rows fit 4 * ee *
// periods (4 * 3 * 2 = 24, 4 * 2 * 4 = 32), and the 927 rows fit 16 * ee up to the limit of 64,
// where ee 5 would give 80.
const OrbitCase kOrbitCases[] = {
    {"909", NoLopezRoss2, 3, 3, 0, 0, 1, 1, 2},
    {"914 ee 3, two periods", SaddleTower, 3, 3, 0, 0, 1, 2, 24},
    {"914 ee 2, four periods", SaddleTower, 2, 3, 0, 0, 1, 4, 32},
    {"915 ee 3, three periods", TwistedScherk, 3, 3, 0, 0, 1, 3, 18},
    {"916 ee 5, angle 0", Symmetric4noid, 5, 3, 0, 0, 1, 1, 5},
    {"917 angle 0", Skew4noid, 3, 3, 0, 0, 1, 1, 4},
    {"917 angle 0.5", Skew4noid, 3, 3, 0, 0.5, 1, 1, 1},
    {"918", DoublyPeriodicJD, 3, 3, 0, 0, 1, 1, 8},
    {"919", DoublyPeriodicJE, 3, 3, 0, 0, 1, 1, 8},
    {"920 ee 1", Riemann, 1, 3, 0, 0, 1, 1, 4},
    {"920 ee 3", Riemann, 3, 3, 0, 0, 1, 1, 8},
    {"921 dd 4", ChenGackstatter, 3, 4, 0, 0, 1, 1, 8},
    {"921 dd 4, angle 0.2", ChenGackstatter, 3, 4, 0, 0.2, 1, 1, 1},
    {"923 dd 3", Costa_Hoffman_Meeks, 3, 3, 0, 0, 1, 1, 6},
    {"922 angle 0", Costa, 3, 3, 0, 0, 1, 1, 4},
    {"922 angle 0.5", Costa, 3, 3, 0, 0.5, 1, 1, 2},
    {"924 ee 3", CatenoidFence, 3, 3, 0, 0, 1, 1, 6},
    {"924 ee 10", CatenoidFence, 10, 3, 0, 0, 1, 1, 8},
    {"924 angle 0.5", CatenoidFence, 3, 3, 0, 0.5, 1, 1, 2},
    {"925", NoSchoenHandle, 3, 3, 0, 0, 1, 1, 2},
    {"926", Scherk_Handle, 3, 3, 0, 0, 1, 1, 8},
    {"927 ee 1", Schwarz_PD_Family, 1, 3, 0, 0, 1, 1, 16},
    {"927 ee 2.5", Schwarz_PD_Family, 2.5, 3, 0, 0, 1, 1, 40},
    {"927 ee 5", Schwarz_PD_Family, 5, 3, 0, 0, 1, 1, 64},
    {"928 ee 4", Gyroid, 4, 3, 0, 0, 1, 1, 64},
    {"929 ee 2", Schwarz_H_Family, 2, 3, 0, 0, 1, 1, 12},
    {"930 ee 7", Lidinoid, 7, 3, 0, 0, 1, 1, 36},
    {"931 angle 0", Neovius, 3, 3, 0, 0, 1, 1, 48},
    {"931 angle 0.3", Neovius, 3, 3, 0, 0.3, 1, 1, 6},
    {"932 first, angle 0", SchoenSSFamily, 3, 3, 0, 0, 1, 1, 8},
    {"932 first, angle 0.3", SchoenSSFamily, 3, 3, 0, 0.3, 1, 1, 2},
    {"932 second, angle 0", SchoenSSFamily, 3, 3, 0, 0, 2, 1, 8},
    {"932 second, angle 0.3", SchoenSSFamily, 3, 3, 0, 0.3, 2, 1, 4},
    {"933 first, angle 0", SchoenHT, 3, 3, 0, 0, 1, 1, 24},
    {"933 first, angle 0.3: the two built points", SchoenHT, 3, 3, 0, 0.3, 1, 1, 2},
    {"933 second, angle 0", SchoenHT, 3, 3, 0, 0, 2, 1, 24},
    {"933 second, angle 0.3", SchoenHT, 3, 3, 0, 0.3, 2, 1, 12},
    {"934 first, angle 0", SchoenTW, 3, 3, 0, 0, 1, 1, 24},
    {"934 first, angle 0.3", SchoenTW, 3, 3, 0, 0.3, 1, 1, 2},
    {"934 second, angle 0", SchoenTW, 3, 3, 0, 0, 2, 1, 24},
    {"934 second, angle 0.3", SchoenTW, 3, 3, 0, 0.3, 2, 1, 12},
    {"937", CatenoidField, 3, 3, 0, 0, 1, 1, 16},
    {"938 second assembly", FujimoriWeber, 3, 3, 5, 0, 2, 1, 6, 3, 3, 3},
    {"938 ff 1: rotations", FujimoriWeber, 3, 3, 1, 0, 1, 1, 12, 2, 3, 6},
    {"938 ff 0: mirrors", FujimoriWeber, 3, 3, 0, 0, 1, 1, 12, 6, 3, 2},
    {"938 ff 9", FujimoriWeber, 3, 3, 9, 0, 1, 1, 12, 6, 2, 3},
    {"938 ff 2", FujimoriWeber, 3, 3, 2, 0, 1, 1, 8, 2, 4, 4},
    {"938 ff 8: the reflections alone", FujimoriWeber, 3, 3, 8, 0, 1, 1, 8, 4, 4, 2},
    {"939 ee 3", CatenoidChain, 3, 3, 0, 0, 1, 1, 3},
    {"940", Planar2Cat2, 3, 3, 0, 0, 1, 1, 4},
    {"910", Enneper_Weier, 3, 3, 0, 0, 1, 1, 1},
    {"911", Cat_Enneper, 3, 3, 0, 0, 1, 1, 1},
    {"912", Planar_Enneper, 3, 3, 0, 0, 1, 1, 1},
    {"913", DoubleEnneper, 3, 3, 0, 0, 1, 1, 1},
    {"935", 935, 3, 3, 0, 0, 1, 1, 1},
    {"936", User_Defined_Weier, 3, 3, 0, 0, 1, 1, 1},
};

// Writes a row to the globals, with EEC held at half of EE. Nothing derived is recomputed here, so
// a caller that needs the symmetry centres must ask for them afterwards.
void Apply(const OrbitCase& c) {
  TheSurface = c.surface;
  EE = c.ee;
  EEC = c.ee / 2.0;
  DD = c.dd;
  FF = c.ff;
  AssociateFamilyParameter = c.afp;
  ChosenAssemblyNr = c.assembly;
  NrTranslationPeriods = c.periods;
  RFW = c.r, SFW = c.s, TFW = c.t;
}

TEST_F(Tiles, EverySurfaceBuildsItsWholeOrbitWithThePointFirst) {
  for (const OrbitCase& c : kOrbitCases) {
    SCOPED_TRACE(c.what);
    Apply(c);
    // Has to follow Apply: it takes no arguments and so can only work from the settings now in the
    // globals.
    ComputeItsSymmetryCenters();
    // No tile count can be -7, so finding the right length below proves that the orbit call itself
    // wrote NumberOfTiles.
    NumberOfTiles = -7;
    const ComplexVectorOrbit o = OrbitOf(12, 9);
    EXPECT_EQ(o.ItsLength, c.length);
    EXPECT_EQ(MyComplexSegmentOrbit.ItsLength, c.length);
    EXPECT_EQ(NumberOfTiles, c.length);
    EXPECT_EQ(o.ItsPoints[1], (*MyComplex3DGrid)(12, 9));
    for (int k = 1; k <= o.ItsLength; ++k) EXPECT_TRUE(Finite(o.ItsPoints[k])) << "point " << k << " not built";
  }
}

TEST_F(Tiles, EachTileMovesThePieceRigidlyAndAgreesWithItsMatrix) {
  const std::int16_t nodes[][2] = {{1, 1}, {12, 9}, {31, 28}, {7, 20}};
  for (const OrbitCase& c : kOrbitCases) {
    if (c.surface == Planar2Cat2) continue;  // its second tile is the other basic piece
    SCOPED_TRACE(c.what);
    Apply(c);
    ComputeItsSymmetryCenters();
    // Called before any orbit of this row is built, so the count checked next was not written by
    // OrbitOf for the same settings.
    GetNumberOfTilesAndTMatrixForWeierstrassSurface();
    EXPECT_EQ(NumberOfTiles, c.length);
    // Tile 1 is the identity.
    EXPECT_EQ(ApplyAffineTMatrixTo(vector{0.3, -2.0, 5.0}, 1), (vector{0.3, -2.0, 5.0}));
    ComplexVectorOrbit o[4];
    for (int n = 0; n < 4; ++n) o[n] = OrbitOf(nodes[n][0], nodes[n][1]);
    for (int m = 1; m <= c.length; ++m) {
      for (int a = 0; a < 4; ++a) {
        const ComplexVector& p = o[a].ItsPoints[m];
        // Matrices and orbit points must share one numbering: matrix m carries point 1 of any node
        // onto point m of that node. Only the real part is compared here.
        EXPECT_LT(Dist(ApplyAffineTMatrixTo(Re(o[a].ItsPoints[1]), static_cast<std::int16_t>(m)), Re(p)), 1e-9)
            << "tile " << m;
        // Four nodes give six distances per tile. Rotations, reflections and translations keep
        // them all, while a tile that scaled the piece would not. Real and imaginary parts are
        // measured apart, as each is a figure in space of its own.
        for (int b = a + 1; b < 4; ++b) {
          const ComplexVector& q = o[b].ItsPoints[m];
          EXPECT_NEAR(Dist(Re(p), Re(q)), Dist(Re(o[a].ItsPoints[1]), Re(o[b].ItsPoints[1])), 1e-9) << "tile " << m;
          EXPECT_NEAR(Dist(Im(p), Im(q)), Dist(Im(o[a].ItsPoints[1]), Im(o[b].ItsPoints[1])), 1e-9) << "tile " << m;
        }
      }
    }
  }
}

TEST_F(Tiles, WithoutReflectionsAGridPointIsAloneButSpecialPointsKeepTheirOrbit) {
  WantsReflections = false;
  for (const OrbitCase& c : {kOrbitCases[14], kOrbitCases[22], kOrbitCases[50]}) {
    SCOPED_TRACE(c.what);
    Apply(c);
    // This value must survive the next call: with reflections off, the orbit of a grid node leaves
    // NumberOfTiles alone.
    NumberOfTiles = 77;
    const ComplexVectorOrbit o = OrbitOf(5, 6);
    const bool planar = c.surface == Planar2Cat2;
    EXPECT_EQ(o.ItsLength, planar ? 2 : 1);
    EXPECT_EQ(MyComplexSegmentOrbit.ItsLength, o.ItsLength);
    EXPECT_EQ(NumberOfTiles, 77);
    EXPECT_EQ(o.ItsPoints[1], (*MyComplex3DGrid)(5, 6));
    if (planar) { EXPECT_EQ(o.ItsPoints[2], (*MyComplex3DGrid0)(5, 6)); }
    // The origin, the unit vectors and the random point get the whole orbit.
    for (std::int16_t iz = -4; iz <= 0; ++iz) {
      // A first index of 0 or below names a special point and not a node; the checks after the
      // loop show -1 as the x unit vector and 0 as the random point. For these the switch has no
      // effect, and NumberOfTiles is written again.
      const ComplexVectorOrbit s = OrbitOf(iz, 1);
      EXPECT_EQ(s.ItsLength, c.length) << iz;
      EXPECT_EQ(NumberOfTiles, c.length) << iz;
    }
    EXPECT_EQ(OrbitOf(-1, 1).ItsPoints[1], ComplexXUnit);
    EXPECT_EQ(OrbitOf(0, 1).ItsPoints[1], datum_.ItsComplexRandomPoint);
  }
}

TEST_F(Tiles, SchwarzPDWithFortyTilesBuildsThroughPointFortyEightOnly) {
  // Row 22 has ee 2.5, which gives 16 * 2.5 = 40 tiles.
  Apply(kOrbitCases[22]);
  ComputeItsSymmetryCenters();
  const ComplexVectorOrbit o = OrbitOf(10, 10);
  ASSERT_EQ(o.ItsLength, 40);
  // Points 41 to 48 are built although they lie past the length, whereas slots 49 to 64 must still
  // hold the NaN that OrbitOf put there.
  for (int k = 33; k <= 48; ++k) EXPECT_TRUE(Finite(o.ItsPoints[k])) << k;
  for (int k = 49; k <= 64; ++k) EXPECT_FALSE(Finite(o.ItsPoints[k])) << k;
}

TEST_F(Tiles, CatenoidChainClampsEeIntoOneToEight) {
  const OrbitCase chain = kOrbitCases[48];
  for (const auto& [ee, after] : {std::pair{12.0, 8.0}, std::pair{0.3, 1.0}, std::pair{5.0, 5.0}}) {
    Apply(chain);
    // Must come after Apply, which sets EE to the row's own value of 3.
    EE = ee;
    const ComplexVectorOrbit o = OrbitOf(4, 4);
    // The clamp changes the global itself and not a local copy: 12 becomes 8, 0.3 becomes 1 and 5
    // stays. The length then follows the clamped value.
    EXPECT_EQ(EE, after);
    EXPECT_EQ(o.ItsLength, static_cast<int>(after));
    // Eight points are always built.
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(Finite(o.ItsPoints[k])) << ee << " " << k;
  }
}

// These two answer the modifier query in place of the keyboard, so the result does not depend on
// keys held while the tests run.
std::uint32_t OptionHeld() { return kMBOptionModifier; }
std::uint32_t NothingHeld() { return 0; }

TEST_F(Tiles, SymmetricKNoidWithAnAngleHasTwoTilesWhileOptionIsHeld) {
  Apply(kOrbitCases[4]);
  AssociateFamilyParameter = 0.25;
  SetModifierSourceForTesting(NothingHeld);
  // The row has ee 5, but with a non-zero angle the length is no longer ee: it is 3 here, and 2
  // with the key down.
  EXPECT_EQ(OrbitOf(3, 3).ItsLength, 3);
  SetModifierSourceForTesting(OptionHeld);
  EXPECT_EQ(OrbitOf(3, 3).ItsLength, 2);
  AssociateFamilyParameter = 0.0;
  EE = 6.4;
  // Option still counts as held, but at angle 0 it no longer matters. The length comes from ee
  // again, with 6.4 counting as 6.
  EXPECT_EQ(OrbitOf(3, 3).ItsLength, 6);
}

TEST_F(Tiles, OutOfRangeSettingsStayWithinTheBufferAndTheGrid) {
  // What a settings file could hold: every orbit stays within 64 points and
  // every fixed point within the grid.
  const OrbitCase wild[] = {
      {"914 ee 9, four periods", SaddleTower, 9, 3, 0, 0, 1, 4, 64},
      {"915 ee 40, three periods", TwistedScherk, 40, 3, 0, 0, 1, 3, 64},
      {"921 dd 50", ChenGackstatter, 3, 50, 0, 0, 1, 1, 64},
      {"916 ee 90", Symmetric4noid, 90, 3, 0, 0, 1, 1, 64},
      {"938 no symmetry numbers", FujimoriWeber, 3, 3, 1, 0, 1, 1, 2},
  };
  // With 31 by 28 nodes counted from 1, 400 lies past the last u line and -5 before the first v
  // line. A fixed point looked up through these entries has to be brought back into the grid.
  datum_.ItsUDetourIndexArray[2] = 400;
  datum_.ItsVDetourIndexArray[3] = -5;
  for (const OrbitCase& c : wild) {
    SCOPED_TRACE(c.what);
    Apply(c);
    const ComplexVectorOrbit o = OrbitOf(2, 2);
    // By the pattern of the table, 914 would ask for 4 * 9 * 4 = 144 points and 915 for 2 * 40 * 3
    // = 240; both stop at 64, the size of the buffer.
    EXPECT_EQ(o.ItsLength, c.length);
    EXPECT_EQ(o.ItsPoints[1], (*MyComplex3DGrid)(2, 2));
  }
}

// ---------------------------------------------------------------- centring

ComplexVector Mean() {
  ComplexVector s{};
  for (std::int32_t i = 1; i <= UResolution; ++i)
    for (std::int32_t j = 1; j <= VResolution; ++j) {
      const ComplexVector& c = (*MyComplex3DGrid)(i, j);
      s = ComplexVector{s.X + c.X, s.Y + c.Y, s.Z + c.Z};
    }
  // One test compares ItsComplexCG with this mean by equality, so the order of summation and the
  // multiplication by a reciprocal matter: another way of computing the same mean could differ in
  // the last bit.
  const double f = 1.0 / (UResolution * VResolution);
  return ComplexVector{f * s.X, f * s.Y, f * s.Z};
}

TEST_F(Tiles, CentringPutsEachSurfacesPointAtTheOrigin) {
  struct Case {
    std::int16_t surface;
    std::int32_t i, j;  // the node that becomes exactly zero; 0: the mean does
  };
  const auto& SU = datum_.ItsSymmetryUIndexArray;
  const auto& SV = datum_.ItsSymmetryVIndexArray;
  const std::int32_t nv = VResolution;
  // With the fixture's indices the first five surfaces put node (3, 7) at the origin, SchoenHT
  // node (7, 28) and TwistedScherk node (6, 28).
  const Case cases[] = {
      {SaddleTower, SU[1], SV[1]}, {Skew4noid, SU[1], SV[1]}, {DoublyPeriodicJD, SU[1], SV[1]},
      {DoublyPeriodicJE, SU[1], SV[1]}, {Riemann, SU[1], SV[1]}, {SchoenHT, datum_.ItsUDetourIndexArray[1] + 1, nv},
      {TwistedScherk, SU[2], nv}, {NoSchoenHandle, 0, 0}, {Gyroid, 0, 0}, {Enneper_Weier, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surface);
    // The previous case moved the grid, so each one starts from the formula values again.
    Fill();
    TheSurface = c.surface;
    // The two calls form a pair and must run in this order: the centre is determined first, and
    // the grid is looked at only after both.
    datum_.GetItsComplexCG();
    const ComplexVector cg = datum_.ItsComplexCG;
    datum_.SetItsComplexCGToZero();
    if (c.i == 0) {
      EXPECT_NE(cg, ComplexVector{});
      const ComplexVector m = Mean();
      // Subtracting a rounded mean leaves rounding errors, hence the tolerance; a node that is
      // itself the centre is subtracted from itself and gives exact zeros below.
      for (double x : {m.X.Re, m.X.Im, m.Y.Re, m.Y.Im, m.Z.Re, m.Z.Im}) EXPECT_NEAR(x, 0.0, 1e-12);
    } else {
      EXPECT_EQ((*MyComplex3DGrid)(c.i, c.j), ComplexVector{});
    }
  }
  // 915 keeps ItsComplexCG zero and turns the grid so that node [1, nv]
  // lies in the plane y = 0, recording the angle.
  Fill();
  TheSurface = TwistedScherk;
  // Both nodes are copied before the calls move them, because the expected angle is worked out
  // from the old positions.
  const ComplexVector corner = (*MyComplex3DGrid)(1, nv), centre = (*MyComplex3DGrid)(SU[2], nv);
  datum_.GetItsComplexCG();
  EXPECT_EQ(datum_.ItsComplexCG, ComplexVector{});
  datum_.SetItsComplexCGToZero();
  EXPECT_NEAR((*MyComplex3DGrid)(1, nv).Y.Re, 0.0, 1e-12);
  // The corner starts at (79.4, 5.6) and the centre at (84.4, 33.6) in x and y. The slope is -28 /
  // -5 = 5.6, and a turn by -atan(5.6) lays the line between them into y = 0.
  EXPECT_DOUBLE_EQ(datum_.ItsDetourSize[10],
                   -std::atan((corner.Y.Re - centre.Y.Re) / (corner.X.Re - centre.X.Re)));
}

TEST_F(Tiles, CostaTakesItsRealCentreFromTheBoundaryLines) {
  for (std::int16_t s : {ChenGackstatter, Costa, Costa_Hoffman_Meeks}) {
    TheSurface = s;
    datum_.GetItsComplexCG();
    const ComplexVector m = Mean();
    const ComplexVector& cg = datum_.ItsComplexCG;
    // Only the real part has a centre of its own. The imaginary parts stay at the mean, while real
    // z is taken straight from the last node of the line v = 1.
    EXPECT_DOUBLE_EQ(cg.X.Im, m.X.Im);
    EXPECT_DOUBLE_EQ(cg.Y.Im, m.Y.Im);
    EXPECT_DOUBLE_EQ(cg.Z.Im, m.Z.Im);
    EXPECT_NE(cg.X.Re, m.X.Re);
    EXPECT_EQ(cg.Z.Re, (*MyComplex3DGrid)(UResolution, 1).Z.Re);
  }
  // The two lines through nodes nu and nu - 5 of v = 1 and v = nv cross at
  // the centre: check it lies on both.
  const ComplexVector& cg = datum_.ItsComplexCG;
  // cg refers to the member, so it now holds the centre of the last surface in the loop above.
  for (std::int32_t j : {1, VResolution}) {
    const ComplexVector &a = (*MyComplex3DGrid)(UResolution, j), &b = (*MyComplex3DGrid)(UResolution - 5, j);
    // The cross product of the line's direction with the offset from a to the centre; it is zero
    // exactly when the centre lies on the line.
    const double cross = (b.X.Re - a.X.Re) * (cg.Y.Re - a.Y.Re) - (b.Y.Re - a.Y.Re) * (cg.X.Re - a.X.Re);
    EXPECT_NEAR(cross, 0.0, 1e-9) << j;
  }
  // A grid too short for node nu - 5 keeps the mean.
  UResolution = 5;
  // With UResolution 5 the index nu - 5 is 0, and nodes count from 1, so the lines lack their
  // second point.
  datum_.GetItsComplexCG();
  EXPECT_EQ(datum_.ItsComplexCG, Mean());
}

// Degenerate grids give finite centres: parallel boundary lines keep the
// mean, and a Twisted Scherk corner at its centre is not turned.
TEST_F(Tiles, DegenerateCentresStayFinite) {
  const std::int32_t nu = UResolution, nv = VResolution;
  TheSurface = Costa;
  // Each boundary line gets two nodes of equal y, 1 on the first and nv on the last. Both then run
  // along x and never cross.
  for (std::int32_t j : {1, nv}) {
    (*MyComplex3DGrid)(nu, j).X.Re = 1.0, (*MyComplex3DGrid)(nu, j).Y.Re = j;
    (*MyComplex3DGrid)(nu - 5, j).X.Re = 3.0, (*MyComplex3DGrid)(nu - 5, j).Y.Re = j;
  }
  datum_.GetItsComplexCG();
  const ComplexVector m = Mean();
  EXPECT_EQ(datum_.ItsComplexCG.X.Re, m.X.Re);
  EXPECT_EQ(datum_.ItsComplexCG.Y.Re, m.Y.Re);

  Fill();
  TheSurface = TwistedScherk;
  (*MyComplex3DGrid)(1, nv) = (*MyComplex3DGrid)(datum_.ItsSymmetryUIndexArray[2], nv);
  // Copied before the calls, like the centre below, to have the unmoved positions for the check.
  const ComplexVector other = (*MyComplex3DGrid)(7, 7);
  const ComplexVector centre = (*MyComplex3DGrid)(datum_.ItsSymmetryUIndexArray[2], nv);
  datum_.GetItsComplexCG();
  datum_.SetItsComplexCGToZero();
  // Corner and centre coincide, so the slope would be 0 / 0 and the angle NaN. The recorded turn
  // must be 0 instead, which leaves a plain shift for the other nodes.
  EXPECT_EQ(datum_.ItsDetourSize[10], 0.0);
  EXPECT_EQ((*MyComplex3DGrid)(7, 7).X.Re, other.X.Re - centre.X.Re);
  EXPECT_TRUE(Finite((*MyComplex3DGrid)(nu, nv)));
}

TEST_F(Tiles, TheTwoPiecesOf940MoveEachByItsOwnMidpoint) {
  TheSurface = Planar2Cat2;
  const auto& VI = datum_.ItsVDetourIndexArray;
  const std::int32_t nu = UResolution;
  // The two breakpoints are 11 and 16, so the ends of the segment are nodes (31, 11) and (31, 16).
  const ComplexVector a = (*MyComplex3DGrid)(nu, VI[2]), b = (*MyComplex3DGrid)(nu, VI[3]);
  const ComplexVector a0 = (*MyComplex3DGrid0)(nu, VI[2]), b0 = (*MyComplex3DGrid0)(nu, VI[3]);
  datum_.GetItsComplexCG();
  EXPECT_EQ(datum_.ItsComplexCG, ComplexVector{});
  datum_.SetItsComplexCGToZero();
  const ComplexVector m = (*MyComplex3DGrid)(nu, VI[2]), m0 = (*MyComplex3DGrid0)(nu, VI[2]);
  // Once the midpoint is at the origin, the first end lies at a - (a + b) / 2 = (a - b) / 2. The
  // second piece is checked against its own ends, which the shift of 2 sets apart from these.
  EXPECT_NEAR(m.X.Re, (a.X.Re - b.X.Re) / 2, 1e-12);
  EXPECT_NEAR(m.Z.Im, (a.Z.Im - b.Z.Im) / 2, 1e-12);
  EXPECT_NEAR(m0.X.Re, (a0.X.Re - b0.X.Re) / 2, 1e-12);
  EXPECT_NEAR(m0.Y.Im, (a0.Y.Im - b0.Y.Im) / 2, 1e-12);
}

TEST_F(Tiles, SchoenSSOnASmallGridUsesItsLastLineForTheFarIndices) {
  TheSurface = SchoenSSFamily;
  UResolution = 20;  // round(0.667 nu + 9) = 22 and round(0.3333 nu + 9) = 16
  const ComplexVector far = (*MyComplex3DGrid)(20, VResolution), im = (*MyComplex3DGrid)(16, 1);
  datum_.GetItsComplexCG();
  datum_.SetItsComplexCGToZero();
  EXPECT_EQ((*MyComplex3DGrid)(20, VResolution).X.Re, 0.0);
  EXPECT_NEAR((*MyComplex3DGrid)(16, 1).X.Im, 0.0, 0.0);
  // Confirms that the zeros above were produced by the calls: before them the two values were 98.4
  // and 3.8.
  EXPECT_NE(far.X.Re, 0.0);
  EXPECT_NE(im.X.Im, 0.0);
}

TEST_F(Tiles, GoodCentreIsTheOrbitMeanAndTheShiftIsUndone) {
  TheSurface = SchoenSSFamily;
  // Both settings are deliberately not the ones the centre is computed with, so the test sees that
  // FindAGoodCenter works with its own and puts the caller's back.
  WantsReflections = false;
  ChosenAssemblyNr = 2;
  FindAGoodCenter();
  EXPECT_FALSE(WantsReflections);
  EXPECT_EQ(ChosenAssemblyNr, 2);
  // The orbit of the middle of the last v line, all reflections, assembly 1.
  WantsReflections = true;
  ChosenAssemblyNr = 1;
  // The middle line is (31 + 1) / 2 = 16, so this is the orbit of node (16, 28).
  const ComplexVectorOrbit o = OrbitOf((UResolution + 1) / 2, VResolution);
  ComplexVector sum{};
  for (int m = 1; m <= o.ItsLength; ++m)
    sum = ComplexVector{sum.X + o.ItsPoints[m].X, sum.Y + o.ItsPoints[m].Y, sum.Z + o.ItsPoints[m].Z};
  EXPECT_NEAR(GoodCenter.X.Re, sum.X.Re / o.ItsLength, 1e-12);
  EXPECT_NEAR(GoodCenter.Z.Im, sum.Z.Im / o.ItsLength, 1e-12);
  EXPECT_EQ(NumberOfTiles, 8);

  const ComplexVector before = (*MyComplex3DGrid)(4, 5);
  bool moved = false;
  // The flag is passed by reference and follows the state of the grid: this call subtracts
  // GoodCenter and sets it, the later one adds the centre back and clears it. The round trip is
  // not exact in floating point, hence the tolerances.
  MoveGoodCenter(true, moved);
  EXPECT_TRUE(moved);
  EXPECT_NEAR((*MyComplex3DGrid)(4, 5).Y.Re, before.Y.Re - GoodCenter.Y.Re, 1e-12);
  MoveGoodCenter(false, moved);
  EXPECT_FALSE(moved);
  const ComplexVector after = (*MyComplex3DGrid)(4, 5);
  EXPECT_NEAR(after.X.Re, before.X.Re, 1e-12);
  EXPECT_NEAR(after.Y.Im, before.Y.Im, 1e-12);
  EXPECT_EQ((*MyComplex3DGrid0)(4, 5), NodeValue(4, 5, 2.0));  // the other piece stays
}

TEST(SymmetryLines, ProjectionAndIntersectionOfPlanes) {
  // A unit vector, since 0.36 + 0.64 = 1, so a distance along it can be read off the dot product.
  const vector n{0.0, 0.6, 0.8};
  const vector onPlane{3.0, 5.0, 0.0};  // n . p = 3
  EXPECT_EQ(MovePointOrthogonalOntoPlane(onPlane, n, 3.0), onPlane);
  // Here n . p is 1.4, so the point moves 1.6 along n to (1, 1.96, 2.28), where 0.6 * 1.96 + 0.8 *
  // 2.28 = 3.
  const vector q = MovePointOrthogonalOntoPlane(vector{1, 1, 1}, n, 3.0);
  EXPECT_NEAR(DotProd(q, n), 3.0, 1e-12);

  // Planes x = Pt1.x and y = Pt2.y.
  const vector n1{1, 0, 0}, n2{0, 1, 0};
  // The planes are x = 1 and y = 2, and p1 satisfies both.
  const vector p1{1.0, 2.0, 4.0}, p2{3.0, 2.0, -1.0};
  // Pt1 already on the other plane: Pt1 exactly; the mirrored case: Pt2.
  EXPECT_EQ(CorrectIntersectionOfSymmetryLines(p1, p2, n1, n2), p1);
  // Again the planes are x = 1 and y = 2, but now only the second point lies on both.
  const vector p3{1.0, 7.0, 0.0}, p4{1.0, 2.0, 3.0};
  EXPECT_EQ(CorrectIntersectionOfSymmetryLines(p3, p4, n1, n2), p4);
  // Both off the line: the result lies on both planes.
  const vector r = CorrectIntersectionOfSymmetryLines(vector{1.0, 2.3, 0.0}, vector{1.4, 2.0, 1.0}, n1, n2);
  // The height is left open: the common line runs along z, so each z on it satisfies both planes.
  EXPECT_NEAR(r.X, 1.0, 1e-12);
  EXPECT_NEAR(r.Y, 2.0, 1e-12);
  // Degenerate: parallel planes, or both points on the line, give Pt1.
  EXPECT_EQ(CorrectIntersectionOfSymmetryLines(p3, p4, n1, n1), p3);
  // These differ only in z and both lie on the line x = 1, y = 2, so either would do; the first is
  // the one returned.
  const vector l1{1, 2, 0}, l2{1, 2, 5};
  EXPECT_EQ(CorrectIntersectionOfSymmetryLines(l1, l2, n1, n2), l1);
}

}  // namespace
