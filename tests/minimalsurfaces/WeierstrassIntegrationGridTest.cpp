// Grid lines through partition points, line concentration and the
// nearest-to-zero searches of the integration grid.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsParameters.h"
#include "math/MyGlobalsResolutions.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "minimalsurfaces/WeierstrassPreimageGrid.h"

namespace {

// The partition calls read the nominal line counts and the resolution factor and write the current
// counts, so all five globals are put back after each test. UCoordinates and VCoordinates are
// shared too but are not saved; a test here must fill the entries it reads.
class Partition : public ::testing::Test {
 protected:
  void SetUp() override {
    // TearDown reads these four back by position, so a new entry belongs at the end of both lists.
    saved_ = {UResolution, VResolution, Nominal_UResolution, Nominal_VResolution};
    savedFactor_ = ResolutionFactor;
  }
  void TearDown() override {
    UResolution = saved_[0], VResolution = saved_[1], Nominal_UResolution = saved_[2], Nominal_VResolution = saved_[3];
    ResolutionFactor = savedFactor_;
  }
  std::vector<std::int32_t> saved_;
  std::int16_t savedFactor_ = 0;
};

TEST_F(Partition, LinesFallOnThePartitionPoints) {
  struct Case {
    std::int16_t factor;
    std::int32_t nominal;
    std::vector<double> points;         // UP[1..n+1]
    std::int32_t lines;
    std::vector<std::int16_t> indices;  // UI[1..n+1]
  };
  // The fourth case meets the limit of 241 lines, which is 240 steps: 42 + 42 + 162 = 246 is 6 too
  // many, and the longest piece gives them up. The last case reaches base 10 as the first does,
  // with half the nominal count and twice the factor.
  const Case cases[] = {
      {1, 60, {0, 1}, 61, {1, 61}},                    // base 10: round(10.5) ties to 10
      {1, 66, {-2, 2}, 73, {1, 73}},                   // base 11: round(11.5) ties to 12
      {1, 60, {0, 1, 4}, 67, {1, 19, 67}},             // 6 round(3) + 6 round(8)
      {1, 241, {0, 1, 2, 6}, 241, {1, 43, 85, 241}},   // 42 + 42 + 162 cut to 156
      {2, 30, {0, 0.5, 1}, 73, {1, 37, 73}},  // base 10: 6 round(5.5) = 36 each
  };
  for (const Case& c : cases) {
    WeierstrassDatum d;
    ResolutionFactor = c.factor;
    Nominal_UResolution = c.nominal;
    // The call takes the number of sub-intervals, one less than the number of points; the detour
    // arrays count from 1 while the vector counts from 0, hence the shift by one below.
    const std::int32_t n = static_cast<std::int32_t>(c.points.size()) - 1;
    for (std::int32_t k = 1; k <= n + 1; ++k) d.ItsUDetourPositions[k] = c.points[k - 1];
    d.ReadjustUResolutionAndGridPartition(n);
    EXPECT_EQ(UResolution, c.lines) << c.nominal << " " << n;
    for (std::int32_t k = 1; k <= n + 1; ++k) {
      EXPECT_EQ(d.ItsUDetourIndexArray[k], c.indices[k - 1]) << c.nominal << " " << k;
      // The index alone could be right while the coordinates are not, so the line it names is also
      // looked up in UCoordinates.
      EXPECT_NEAR(UCoordinates[d.ItsUDetourIndexArray[k]], c.points[k - 1], 1e-12) << c.nominal << " " << k;
    }
    // Strict growth catches a point shared by two sub-intervals being written twice, once as an
    // end and once as a start.
    for (std::int32_t i = 2; i <= UResolution; ++i) EXPECT_GT(UCoordinates[i], UCoordinates[i - 1]) << i;
  }
}

TEST_F(Partition, TheVOperationWritesOnlyVAndNeverPassesTheLimit) {
  WeierstrassDatum d;
  // With 241 lines only 240 steps are allowed. Even if the longer piece gave up all its 726 steps,
  // the other 246 would still be 6 too many, so the cut has to reach both pieces.
  ResolutionFactor = 4;
  Nominal_VResolution = 241;
  Nominal_UResolution = 10;
  // Neither this value nor the nominal 10 fits the v partition, so a v call that wrote the u count
  // by mistake would show up as something other than 17.
  UResolution = 17;
  // 726 + 246 steps: more than the longest sub-interval alone can give back.
  d.ItsVDetourPositions[1] = 0, d.ItsVDetourPositions[2] = 3, d.ItsVDetourPositions[3] = 4;
  d.ReadjustVResolutionAndGridPartition(2);
  EXPECT_EQ(VResolution, 241);
  EXPECT_EQ(UResolution, 17);
  EXPECT_EQ(d.ItsVDetourIndexArray[1], 1);
  EXPECT_EQ(d.ItsVDetourIndexArray[3], 241);
  // How the cut is shared between the two pieces is left open: the middle line may have any number
  // strictly inside the grid, as long as its coordinate is exactly the point 3.
  const std::int16_t mid = d.ItsVDetourIndexArray[2];
  EXPECT_GT(mid, 1);
  EXPECT_LT(mid, 241);
  EXPECT_NEAR(VCoordinates[mid], 3.0, 1e-12);
  EXPECT_NEAR(VCoordinates[241], 4.0, 1e-12);
  for (std::int32_t j = 2; j <= 241; ++j) EXPECT_GT(VCoordinates[j], VCoordinates[j - 1]) << j;
}

// UConcentrate changes UCoordinates in place between two line numbers, which may come in either
// order. The last argument selects the side where lines crowd: 0 the lower end, 1 the upper, 2
// both, and a value outside these, here 7, leaves the even spacing.
TEST_F(Partition, ConcentrationKeepsTheEndsAndOrder) {
  WeierstrassDatum d;
  for (std::int32_t choose : {0, 1, 2, 7}) {
    for (std::int32_t i = 1; i <= 21; ++i) UCoordinates[i] = 0.5 * (i - 1);
    d.UConcentrate(15, 5, choose);  // swapped to 5..15
    // Up to the rounding of the program's pi.
    EXPECT_NEAR(UCoordinates[5], 2.0, 1e-12) << choose;
    EXPECT_NEAR(UCoordinates[15], 7.0, 1e-12) << choose;
    // The neighbours just outside the stretch are compared exactly, because they must not be
    // written at all.
    EXPECT_EQ(UCoordinates[4], 1.5);
    EXPECT_EQ(UCoordinates[16], 7.5);
    for (std::int32_t i = 6; i <= 15; ++i) EXPECT_GT(UCoordinates[i], UCoordinates[i - 1]) << choose << " " << i;
    const double first = UCoordinates[6] - UCoordinates[5], last = UCoordinates[15] - UCoordinates[14];
    switch (choose) {
      case 0: EXPECT_LT(first, 0.5 * last); break;  // crowded towards I1
      case 1: EXPECT_GT(first, 2.0 * last); break;  // towards I2
      case 2:
        // Crowding at both ends makes the outer steps small against one in the middle, and the
        // next check asks for the two outer steps to be equal.
        EXPECT_LT(first, 0.5 * (UCoordinates[11] - UCoordinates[10]));
        EXPECT_NEAR(first, last, 1e-12);
        break;
      default: EXPECT_EQ(UCoordinates[10], 4.5);
    }
  }
}

// The u search runs along the last v line of the pre-image grid, the v search along the last u
// line of the integration grid. Both leave out the first and last node and keep the earlier of two
// equal candidates.
TEST_F(Partition, NearZeroSearchesSkipTheEndsAndPreferTheFirst) {
  WeierstrassDatum d;
  auto pre = std::make_unique<ComplexGrid>();
  auto img = std::make_unique<ComplexGrid>();
  d.ItsPreGrid = pre.get();
  d.ItsIntegrationGrid = img.get();
  UResolution = 6, VResolution = 5;
  const double u[] = {0, 0.0, 3, 1, 2, 1, 0.0};  // ends are 0 but never chosen; 1 ties at 3 and 5
  // The sizes stand in the imaginary part here and in the real part for the v search. A search
  // that looked at the wrong part alone would see a row of zeros and stop at 2 instead of 3.
  for (std::int32_t i = 1; i <= 6; ++i) (*pre)(i, 5) = complex{0, u[i]};
  EXPECT_EQ(d.UIndexNearZero(), 3);
  const double v[] = {0, 0.0, 2, 0.5, 0.5, 0.0};
  for (std::int32_t j = 1; j <= 5; ++j) (*img)(6, j) = complex{v[j], 0};
  EXPECT_EQ(d.VIndexNearZero(), 3);
  (*img)(6, 4) = complex{0, 0.25};
  // The new node has size 0.25 against 0.5 at node 3, so a strictly smaller value further along
  // does replace the first one found.
  EXPECT_EQ(d.VIndexNearZero(), 4);
}

}  // namespace

namespace {

// Rounded to 13 decimals, about 7e-15 above the exact pi; keep this in mind before tightening a
// tolerance of 1e-14 or 1e-15.
constexpr double kPi = 3.1415926535898;

// A datum on its own pre-image and integration grids with the globals of a
// pass saved and restored.
class IntegrationGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    savedPre_ = PreImageComplexGrid;
    // The global and the datum must point to the same grid: CreateStandardPreimageGrid is called
    // without the datum, while the datum goes on from ItsPreGrid.
    PreImageComplexGrid = pre_.get();
    d_.ItsPreGrid = pre_.get();
    d_.ItsIntegrationGrid = img_.get();
    // The slots are matched by number in TearDown. QQ1 and BasicPieceNr are not among them, so
    // tests that set those put them back themselves.
    savedD_[0] = UMin, savedD_[1] = UMax, savedD_[2] = VMin, savedD_[3] = VMax, savedD_[4] = AA, savedD_[5] = BB;
    savedDD_ = DD;
    savedD_[6] = CC, savedD_[7] = EE, savedD_[8] = RR1, savedD_[9] = RR2, savedD_[10] = EEC;
    savedI_[0] = UResolution, savedI_[1] = VResolution, savedI_[2] = Nominal_UResolution, savedI_[3] = Nominal_VResolution;
    savedFactor_ = ResolutionFactor;
    savedSurface_ = TheSurface;
    savedMarks_[0] = Mark1, savedMarks_[1] = Mark2, savedMarks_[2] = Mark3;
    ResolutionFactor = 1;
    // Surfaces that partition a direction take its line count from these nominal values, not from
    // the counts passed to Build. Tests of such surfaces therefore read UResolution or VResolution
    // again after building.
    Nominal_UResolution = 30, Nominal_VResolution = 30;
  }
  void TearDown() override {
    // The grids are owned by the fixture and die after TearDown, so the global pointer has to
    // leave them here or it would dangle.
    PreImageComplexGrid = savedPre_;
    DD = savedDD_;
    UMin = savedD_[0], UMax = savedD_[1], VMin = savedD_[2], VMax = savedD_[3], AA = savedD_[4], BB = savedD_[5];
    CC = savedD_[6], EE = savedD_[7], RR1 = savedD_[8], RR2 = savedD_[9], EEC = savedD_[10];
    UResolution = savedI_[0], VResolution = savedI_[1], Nominal_UResolution = savedI_[2], Nominal_VResolution = savedI_[3];
    ResolutionFactor = savedFactor_;
    TheSurface = savedSurface_;
    Mark1 = savedMarks_[0], Mark2 = savedMarks_[1], Mark3 = savedMarks_[2];
  }
  // Starts a pass the way the drawing does: the even pre-image grid first.
  void Build(std::int16_t surface, double umin, double umax, double vmin, double vmax, std::int32_t nu = 13,
             std::int32_t nv = 11) {
    // Surface, ranges and line counts are all set before the two creation calls, which take no
    // arguments and get them from the globals.
    TheSurface = surface;
    UMin = umin, UMax = umax, VMin = vmin, VMax = vmax;
    UResolution = nu, VResolution = nv;
    CreateStandardPreimageGrid();
    d_.CreateItsIntegrationGrid();
  }
  // Compares the integration grid with the map of the pre-image grid as it stands after the build.
  // A node moved in parameter space before the map passes; a node moved after the map does not, so
  // tests of such surfaces check single nodes instead. A failed ASSERT leaves this helper only,
  // and the calling test goes on.
  void ExpectMapped(const char* what) {
    for (std::int32_t i = 1; i <= UResolution; ++i)
      for (std::int32_t j = 1; j <= VResolution; ++j) {
        const complex want = d_.ItsGridMap(P()(i, j));
        ASSERT_NEAR(I()(i, j).Re, want.Re, 1e-12) << what << " " << i << "," << j;
        ASSERT_NEAR(I()(i, j).Im, want.Im, 1e-12) << what << " " << i << "," << j;
      }
  }
  ComplexGrid& P() { return *pre_; }
  ComplexGrid& I() { return *img_; }

  std::unique_ptr<ComplexGrid> pre_ = std::make_unique<ComplexGrid>();
  std::unique_ptr<ComplexGrid> img_ = std::make_unique<ComplexGrid>();
  WeierstrassDatum d_;

 private:
  ComplexGrid* savedPre_ = nullptr;
  double savedD_[11] = {};
  double savedDD_ = 0.0;
  std::int32_t savedI_[4] = {};
  std::int16_t savedFactor_ = 0, savedSurface_ = 0;
  complex savedMarks_[3] = {};
};

TEST_F(IntegrationGrid, PartitionedSurfacesPutLinesOnTheirSpecialValues) {
  struct Case {
    std::int16_t surface;
    double aa;
    std::vector<double> u;  // the u values that must be grid lines, ends included
  };
  // Riemann's inner lines lie at plus and minus ln aa. For aa = 1 both are 0 and merge, leaving
  // three points instead of four. For aa = 2 and aa = 0.5 the logarithm changes sign, yet the
  // points must come out in the same rising order.
  const Case cases[] = {
      {Riemann, 1.0, {-2.0, 0.0, 2.0}},
      {Riemann, 2.0, {-2.0, -std::log(2.0), std::log(2.0), 2.0}},
      {Riemann, 0.5, {-2.0, -std::log(2.0), std::log(2.0), 2.0}},
      {ChenGackstatter, 1.0, {-2.0, 0.0, 2.0}},
      {Costa, 1.0, {-2.0, 0.0, 2.0}},
      {Costa_Hoffman_Meeks, 1.0, {-2.0, 0.0, 2.0}},
  };
  for (const Case& c : cases) {
    AA = c.aa;
    Build(c.surface, -2.0, 2.0, -1.0, 1.0);
    // With the ends included, entry n of the index array is the last grid line.
    const std::size_t n = c.u.size();
    EXPECT_EQ(d_.ItsUDetourIndexArray[1], 1) << c.surface;
    EXPECT_EQ(d_.ItsUDetourIndexArray[n], UResolution) << c.surface << " aa " << c.aa;
    for (std::size_t k = 1; k <= n; ++k)
      EXPECT_NEAR(P()(d_.ItsUDetourIndexArray[k], 5).Re, c.u[k - 1], 1e-12) << c.surface << " aa " << c.aa << " " << k;
    // v is not partitioned: its lines run evenly from VMin to VMax.
    EXPECT_EQ(P()(1, 1).Im, -1.0);
    EXPECT_NEAR(P()(1, VResolution).Im, 1.0, 1e-12);
    ExpectMapped("partitioned");
  }
}

TEST_F(IntegrationGrid, SurfacesWithoutOwnGridMapTheEvenGrid) {
  // The handle's b (in QQ1) as its parameters would set it.
  const complex savedQQ1 = QQ1;
  QQ1 = complex{0.5, 0.0};
  for (std::int16_t s : {NoLopezRoss2, Enneper_Weier, CatenoidFence, NoSchoenHandle}) {
    AA = 0.5, EE = 1.0, RR1 = 0.3, RR2 = 1.0;
    Build(s, -1.0, 1.0, -1.0, 1.0, 7, 5);
    // No partition takes place for these surfaces, so the 7 x 5 lines passed to Build survive,
    // unlike in the partitioned cases.
    EXPECT_EQ(UResolution, 7);
    EXPECT_EQ(VResolution, 5);
    ExpectMapped("even");
  }
  QQ1 = savedQQ1;
}

TEST_F(IntegrationGrid, SaddleTowerMovesTheNodeNearestZeroOnTheLastLine) {
  EE = 3.0;
  d_.K = 2;
  Build(SaddleTower, 0.0, 1.0, 0.0, 2.0 * kPi, 9, 25);
  const std::int16_t nu = 9;
  const std::int16_t jz = d_.ItsSymmetryVIndexArray[1];
  EXPECT_EQ(d_.ItsSymmetryUIndexArray[1], nu);
  // The first and last node are not candidates in the search for the node nearest zero, which
  // leaves 2 to 24 of the 25.
  EXPECT_GE(jz, 2);
  EXPECT_LE(jz, 24);
  // The moved node is placed at radius 0.001 and angle pi/6, that is near (0.00087, 0.0005),
  // instead of on zero itself.
  EXPECT_NEAR(I()(nu, jz).Re, 0.001 * std::cos(kPi / 6.0), 1e-12);
  EXPECT_NEAR(I()(nu, jz).Im, 0.001 * std::sin(kPi / 6.0), 1e-12);
  // Every other node is the map of its parameter point.
  const complex other = d_.ItsGridMap(P()(nu, jz == 2 ? 3 : 2));
  // Node 2 serves as the untouched one unless it is the moved node, in which case node 3 takes its
  // place.
  EXPECT_NEAR(I()(nu, jz == 2 ? 3 : 2).Re, other.Re, 1e-12);
}

TEST_F(IntegrationGrid, Symmetric4noidNodesLeaveTheBranchPoints) {
  EEC = 2.0;
  Build(Symmetric4noid, -1.0, 1.0, 0.0, kPi, 11, 9);
  const std::int16_t u0 = d_.ItsUDetourIndexArray[1];
  EXPECT_EQ(u0, 6);
  // The range is divided by the number of lines, 11, not by the 10 steps: 2 / 11000 is about
  // 0.00018 and 2 / 8800 about 0.00023. The two ends get different amounts.
  const double ds1 = 2.0 / (1000.0 * 11), ds2 = 2.0 / (800.0 * 11);
  // The v value is replaced, not shifted: the node that stood at pi now holds -ds1, just below
  // zero.
  EXPECT_NEAR(P()(u0, 9).Im, -ds1, 1e-15);
  EXPECT_NEAR(P()(u0, 1).Im, ds2, 1e-15);
  EXPECT_NEAR(P()(u0, 5).Im, kPi / 2.0, 1e-12);  // other nodes stay
  ExpectMapped("916");
  // A range beside u = 0 (one the snap keeps as typed): the nodes moved are
  // those of the line nearest 0, never nodes past the grid's last line.
  for (const auto& [umin, umax, want] : {std::tuple{1.0, 1.5, 1}, std::tuple{-1.5, -1.0, 11}}) {
    Build(Symmetric4noid, umin, umax, 0.0, kPi, 11, 9);
    EXPECT_EQ(d_.ItsUDetourIndexArray[1], want) << umin << ".." << umax;
    EXPECT_EQ(d_.ItsUDetourIndexArray[2], want) << umin << ".." << umax;
    // The offset follows the width of the range, here 0.5 / 11000 or about 0.000045, even though
    // no line passes through u = 0.
    EXPECT_NEAR(P()(want, 9).Im, -(umax - umin) / (1000.0 * 11), 1e-15);
  }
}

TEST_F(IntegrationGrid, Skew4noidLinesThroughTheCriticalAnglesPulledInAtTheEnd) {
  AA = 0.6, RR1 = 0.4;
  Build(Skew4noid, 0.0, 1.0, -0.5 * kPi, 1.5 * kPi);
  // With aa = 0.6 the squares are 0.36 and 0.1296, so a = atan(-0.72 / 0.8704), about -0.69. Both
  // a and pi - a, about 3.83, lie inside the range from -pi/2 to 3 pi/2.
  const double a = std::atan(-2.0 * 0.36 / (1.0 - 0.1296));
  const std::int32_t nu = UResolution;
  const std::int16_t m2 = d_.ItsVDetourIndexArray[2], m3 = d_.ItsVDetourIndexArray[3];
  EXPECT_NEAR(P()(1, m2).Im, a, 1e-12);
  EXPECT_NEAR(P()(1, m3).Im, kPi - a, 1e-12);
  EXPECT_NEAR(P()(nu, m2).Re, 1.0 - 0.001, 1e-12);
  EXPECT_NEAR(P()(nu, m3).Re, 1.0 - 0.001, 1e-12);
  // The neighbouring node keeps u = 1, so the pull is limited to the node on the critical angle.
  EXPECT_NEAR(P()(nu, m2 + 1).Re, 1.0, 1e-12);
  EXPECT_EQ(d_.ItsSymmetryUIndexArray[1], nu);
  EXPECT_EQ(d_.ItsSymmetryVIndexArray[1], m2);
  ExpectMapped("917");
}

TEST_F(IntegrationGrid, DoublyPeriodicGridsShiftTheirSpecialNodesAfterTheMap) {
  // 918: the four lines at +-bb pi, (1 -+ bb) pi are pulled in by 0.995 on the outer circle.
  BB = 0.25;
  Build(DoublyPeriodicJD, 0.2, 1.0, -0.5 * kPi, 1.5 * kPi);
  const std::int32_t nu = UResolution;
  const double angles[] = {-0.25 * kPi, 0.25 * kPi, 0.75 * kPi, 1.25 * kPi};
  // Entry 1 is the line at the lower end of the range, so the four special angles are entries 2 to
  // 5 and the angle list is read at k - 2.
  for (std::int32_t k = 2; k <= 5; ++k) {
    const std::int16_t m = d_.ItsVDetourIndexArray[k];
    EXPECT_NEAR(I()(nu, m).Re, 0.995 * std::cos(angles[k - 2]), 1e-12) << k;
    EXPECT_NEAR(I()(nu, m).Im, 0.995 * std::sin(angles[k - 2]), 1e-12) << k;
    // One u line further in, the modulus is still the parameter u, so the factor 0.995 touches the
    // outer circle only.
    EXPECT_NEAR(AbsComplex(I()(nu - 1, m)), P()(nu - 1, m).Re, 1e-12) << k;
  }
  EXPECT_EQ(d_.ItsSymmetryUIndexArray[1], nu);
  EXPECT_EQ(d_.ItsSymmetryVIndexArray[1], d_.ItsVDetourIndexArray[3]);

  // 919: the lines u = +-ln aa move right by 0.006 at both v ends only.
  AA = 0.5;
  // With aa = 0.5 the lines are at -0.693 and 0.693, and their radii e^u are 0.5 and 2.
  Build(DoublyPeriodicJE, -2.0, 2.0, 0.0, kPi);
  const std::int32_t nv = VResolution;
  for (std::int32_t k = 2; k <= 3; ++k) {
    const std::int16_t i = d_.ItsUDetourIndexArray[k];
    EXPECT_NEAR(P()(i, 1).Re, k == 2 ? std::log(0.5) : -std::log(0.5), 1e-12);
    const double r = std::exp(P()(i, 1).Re);
    // The shift is added to the image, not to the parameter. At v = 0 the points 0.5 and 2 go to
    // 0.506 and 2.006; at v = pi the points -0.5 and -2 go to -0.494 and -1.994. This is why
    // ExpectMapped is not used here.
    EXPECT_NEAR(I()(i, 1).Re, r + 0.006, 1e-12) << k;
    EXPECT_NEAR(I()(i, nv).Re, -r + 0.006, 1e-12) << k;
    EXPECT_NEAR(I()(i, 2).Re, d_.ItsGridMap(P()(i, 2)).Re, 1e-12) << k;
  }
  EXPECT_EQ(d_.ItsSymmetryUIndexArray[1], d_.ItsUDetourIndexArray[2]);
  EXPECT_EQ(d_.ItsSymmetryVIndexArray[1], 1);
}

TEST_F(IntegrationGrid, CatenoidFieldLiftsTheFirstNodeOfItsTwoInnerLines) {
  AA = 0.5;
  Build(CatenoidField, -2.0, 2.0, -kPi, kPi);
  const double lift = 2.0 * kPi / (128.0 * VResolution);
  for (std::int32_t k = 2; k <= 3; ++k) {
    const std::int16_t i = d_.ItsUDetourIndexArray[k];
    EXPECT_NEAR(P()(i, 1).Re, k == 2 ? std::log(0.5) : std::log(2.0), 1e-12);
    // The first node takes the small positive value itself in place of -pi; the second node,
    // checked next, keeps its even coordinate.
    EXPECT_NEAR(P()(i, 1).Im, lift, 1e-15);
    EXPECT_NEAR(P()(i, 2).Im, VCoordinates[2], 1e-15);
  }
  ExpectMapped("937");
}

TEST_F(IntegrationGrid, FujimoriWeberKeepsTheSquashedParameterGrid) {
  CC = 0.8, RR2 = 0.5;
  Build(FujimoriWeber, 0.0, 4.0, 0.0, 1.0);
  const std::int32_t nu = UResolution, nv = VResolution;
  const auto& UI = d_.ItsUDetourIndexArray;
  EXPECT_NEAR(P()(UI[2], 1).Re, 0.5, 1e-12);
  EXPECT_NEAR(P()(UI[3], 1).Re, 3.5, 1e-12);
  EXPECT_NEAR(P()(1, 1).Re, 0.0, 1e-12);
  EXPECT_NEAR(P()(nu, 1).Re, 4.0, 1e-12);
  for (std::int32_t i = 2; i <= nu; ++i) EXPECT_GT(P()(i, 1).Re, P()(i - 1, 1).Re) << i;
  // v = 1 gives (cos(pi/2) - 1) cc/2 = -0.4; the two inner lines end one line early.
  EXPECT_NEAR(P()(1, nv).Im, -0.4, 1e-12);
  // On these lines the last node repeats the v of the one before it, so it stops short of the -0.4
  // that the other lines reach.
  EXPECT_NEAR(P()(UI[2], nv).Im, P()(UI[2], nv - 1).Im, 1e-15);
  EXPECT_GT(P()(UI[2], nv).Im, -0.4 + 1e-6);
  EXPECT_EQ(P()(1, 1).Im, 0.0);
  for (std::int32_t i = 1; i <= nu; ++i)
    for (std::int32_t j = 1; j <= nv; ++j) {
      // No map is applied to this surface: the integration grid is a copy of the parameter grid,
      // so the values are compared exactly.
      ASSERT_EQ(I()(i, j).Re, P()(i, j).Re);
      ASSERT_EQ(I()(i, j).Im, P()(i, j).Im);
    }
}

TEST_F(IntegrationGrid, CatenoidChainNudgesTheEndNodesAndSetsTheMarks) {
  AA = 0.25;
  Build(CatenoidChain, -0.95, 1.0, -1.0, 1.0);
  const std::int32_t nu = UResolution;
  // The range is divided by the line count, not the step count, and the nudges are a quarter of
  // it. With 39 lines du would be 0.05 and the nudge 0.0125.
  const double du = 1.95 / nu;
  const auto& VI = d_.ItsVDetourIndexArray;
  EXPECT_EQ(VI[1], 1);
  EXPECT_EQ(VI[3], VResolution);
  EXPECT_NEAR(P()(nu, VI[2]).Im, 0.0, 1e-12);
  for (std::int32_t k = 1; k <= 3; ++k) EXPECT_NEAR(P()(nu, VI[k]).Re, 1.0 - 0.25 * du, 1e-12) << k;
  // Beside the three partition lines the next nodes are drawn in to the same quarter distance in
  // v, the middle line from both sides, the ends from inside.
  EXPECT_NEAR(P()(nu, VI[1] + 1).Im, -1.0 + 0.25 * du, 1e-12);
  EXPECT_NEAR(P()(nu, VI[2] - 1).Im, -0.25 * du, 1e-12);
  EXPECT_NEAR(P()(nu, VI[2] + 1).Im, 0.25 * du, 1e-12);
  EXPECT_NEAR(P()(nu, VI[3] - 1).Im, 1.0 - 0.25 * du, 1e-12);
  // One u line before the last, the v values are still the plain partition coordinates.
  EXPECT_NEAR(P()(nu - 1, VI[2] + 1).Im, VCoordinates[VI[2] + 1], 1e-15);
  ExpectMapped("939");
  // The marks are taken from the mapped grid, so they include the nudges made before the map.
  EXPECT_EQ(Mark1.Re, I()(nu, VI[1]).Re);
  EXPECT_EQ(Mark2.Im, I()(nu, VI[2]).Im);
  EXPECT_NEAR(Mark3.Re, -kPi / 2.0, 1e-12);
  EXPECT_EQ(Mark3.Im, 0.0);
}

TEST_F(IntegrationGrid, PolarSurfacesWriteTheirOwnParameterLines) {
  // 929: u runs from UMin through aa (at the middle line) to UMax; v spans
  // the third of a turn, with the two end nodes of the middle u line (nu/2 +
  // 1), which meet the branch points, pulled in; no other line's.
  AA = 0.4;
  Build(Schwarz_H_Family, 0.1, 1.0, 0.0, 1.0, 9, 7);
  const double third = 2.0943951023932;
  EXPECT_NEAR(P()(1, 3).Re, 0.1, 1e-12);
  // The middle line of nine is 9 / 2 + 1 = 5 in whole numbers, and aa sits there although it is
  // not half-way between 0.1 and 1.
  EXPECT_NEAR(P()(5, 3).Re, 0.4, 1e-12);
  EXPECT_NEAR(P()(9, 3).Re, 1.0, 1e-12);
  EXPECT_NEAR(P()(2, 1).Im, 0.0, 1e-15);
  EXPECT_NEAR(P()(2, 7).Im, third, 1e-12);
  EXPECT_NEAR(P()(2, 4).Im, third / 2.0, 1e-12);
  EXPECT_NEAR(P()(5, 1).Im, 0.001, 1e-15);
  EXPECT_NEAR(P()(5, 7).Im, third - 0.001, 1e-12);
  EXPECT_NEAR(P()(4, 1).Im, 0.0, 1e-15);
  EXPECT_NEAR(P()(4, 7).Im, third, 1e-12);
  for (std::int32_t i = 1; i <= 9; ++i)
    for (std::int32_t j = 1; j <= 7; ++j) {
      // For this surface the real part of a parameter node is a radius and the imaginary part an
      // angle, and the map is the change to plane coordinates.
      ASSERT_NEAR(I()(i, j).Re, P()(i, j).Re * std::cos(P()(i, j).Im), 1e-12);
      ASSERT_NEAR(I()(i, j).Im, P()(i, j).Re * std::sin(P()(i, j).Im), 1e-12);
    }

  // 931: v reaches pi/3 at line jm + 1 = 5, the lines of u crowd towards UMax.
  Build(Neovius, 0.2, 1.0, 0.0, 1.0, 9, 9);
  EXPECT_EQ(d_.ItsVDetourIndexArray[1], 4);
  EXPECT_NEAR(P()(3, 1).Im, 0.0, 1e-15);
  EXPECT_NEAR(P()(3, 5).Im, kPi / 3.0, 1e-12);
  EXPECT_NEAR(P()(3, 9).Im, kPi, 1e-12);
  EXPECT_NEAR(P()(1, 2).Re, 0.2, 1e-12);
  EXPECT_NEAR(P()(9, 2).Re, 1.0, 1e-12);
  EXPECT_GT(P()(5, 2).Re, 0.6);
  const complex w = P()(6, 5);
  const complex z = Zero_I_1_0(complex{w.Re * std::cos(w.Im), w.Re * std::sin(w.Im)});
  EXPECT_NEAR(I()(6, 5).Re, z.Re, 1e-12);
  EXPECT_NEAR(I()(6, 5).Im, z.Im, 1e-12);

  // 927 with cc = dd = 0: the breakpoints keep t, only the sine wobble stays.
  CC = 0.0, DD = 0.0;
  Build(Schwarz_PD_Family, -1.0, 1.0, 0.0, kPi, 5, 13);
  for (std::int32_t j : {1, 3, 7, 10, 13}) {
    double t = 1.0 - (j - 1) / 12.0;
    t += std::sin(6.0 * kPi * t) / (6.0 * kPi);
    EXPECT_NEAR(P()(2, j).Im, (1.0 - t) * kPi, 1e-12) << j;
  }
  EXPECT_NEAR(P()(1, 1).Re, -1.0, 1e-12);
  EXPECT_NEAR(P()(3, 1).Re, 0.0, 1e-12);
  EXPECT_NEAR(P()(5, 1).Re, 1.0, 1e-12);
}

TEST_F(IntegrationGrid, Planar2Cat2PiecesFollowOneSquareRootBranch) {
  const std::int16_t savedPiece = BasicPieceNr;
  const complex savedQQ1 = QQ1;
  QQ1 = complex{0.3, 0.0}, RR1 = 1.0, RR2 = -1.0, RR3 = 1.0, CC = 0.5;
  BasicPieceNr = 2;
  Build(Planar2Cat2, -2.0, 1.0, -kPi, kPi);
  const std::int32_t nu = UResolution, nv = VResolution;
  const auto& VI = d_.ItsVDetourIndexArray;
  EXPECT_NEAR(P()(1, VI[2]).Im, -1.0, 1e-12);
  EXPECT_NEAR(P()(1, VI[3]).Im, 1.0, 1e-12);
  EXPECT_NEAR(P()(nu, VI[2]).Re, 1.0 - 0.001, 1e-12);
  // At z = i and z = -i the radicand 1 + z * z is zero and z + q is z itself; the two nodes hold
  // these imaginary parts exactly.
  EXPECT_EQ(I()(nu, VI[2]).Im, 1.0);
  EXPECT_EQ(I()(nu, VI[3]).Im, -1.0);
  complex before{};
  for (std::int32_t i = 1; i <= nu; ++i)
    for (std::int32_t j = 1; j <= nv; ++j) {
      // These two nodes were set by hand and fit no root of their own z. Skipping them leaves the
      // earlier q in place, so the next node is compared across the gap.
      if (i == nu && (j == VI[2] || j == VI[3])) continue;
      const complex z = d_.ItsGridMap(P()(i, j));
      const complex q = I()(i, j) - z;
      const complex diff = q * q - (1.0 + z * z);
      ASSERT_LT(AbsComplex(diff), 1e-9) << i << "," << j;
      if (i == 1 && j == 1) {  // the root near 1
        EXPECT_GT(q.Re, 0.0);
      }
      if (j > 1) {
        // Both roots satisfy the equation just checked, so the branch is tested by continuity: q
        // must be nearer to its predecessor than to the negative of it. The first node of each u
        // line has no neighbour in this order and is left out.
        ASSERT_LT(AbsComplex(q - before), AbsComplex(q + before)) << i << "," << j;
      }
      before = q;
    }
  // Piece 1 starts its u range at UMin / 2.5 and sends z + q through the
  // Moebius map and a reflection.
  BasicPieceNr = 1;
  Build(Planar2Cat2, -2.0, 1.0, -kPi, kPi);
  EXPECT_NEAR(P()(1, 1).Re, -0.8, 1e-12);
  const complex z = d_.ItsGridMap(P()(2, 2));
  const complex w = Conjugate(I()(2, 2));  // (cc - (z + q)) / (cc (z + q) + 1)
  // The Moebius map is its own inverse: solving w = (cc - x) / (cc x + 1) for x gives the same
  // form, here with cc = 0.5.
  const complex zq = (0.5 - w) / (0.5 * w + 1.0);
  EXPECT_LT(AbsComplex((zq - z) * (zq - z) - (1.0 + z * z)), 1e-9);
  BasicPieceNr = savedPiece;
  QQ1 = savedQQ1;
}

TEST_F(IntegrationGrid, ScherkHandleCrowdsItsLinesAndNudgesFourEndNodes) {
  RR1 = 0.5, EE = 2.0;
  Build(Scherk_Handle, -1.0, 1.0, 0.0, 1.0, 13, 9);
  // k1 = round(3.25) = 3, k2 = round(6.5) = 6 (tie to even), k3 = 10.
  const auto& VI = d_.ItsVDetourIndexArray;
  EXPECT_EQ(VI[1], 3);
  EXPECT_EQ(VI[2], 6);
  EXPECT_EQ(VI[3], 10);
  EXPECT_NEAR(P()(1, 2).Re, -1.0, 1e-12);
  EXPECT_NEAR(P()(4, 2).Re, -0.5, 1e-12);    // the middle stretch starts at -RR1
  EXPECT_NEAR(P()(11, 2).Re, 0.5, 1e-12);    // and ends at RR1
  EXPECT_NEAR(P()(13, 2).Re, 1.0, 1e-12);
  for (std::int32_t i = 2; i <= 13; ++i) EXPECT_GT(P()(i, 2).Re, P()(i - 1, 2).Re) << i;
  EXPECT_NEAR(P()(1, 1).Im, 0.0, 1e-15);
  EXPECT_NEAR(P()(1, 9).Im, kPi, 1e-12);
  for (std::int32_t i : {4, 11, 6}) {
    EXPECT_NEAR(P()(i, 9).Im, 0.2 * kPi + 0.8 * P()(i, 8).Im, 1e-12) << i;
    EXPECT_NEAR(P()(i, 9).Re, P()(i, 8).Re, 1e-12) << i;
  }
  EXPECT_NEAR(P()(6, 1).Im, 0.8 * P()(6, 2).Im, 1e-12);
  EXPECT_NEAR(P()(5, 9).Im, kPi, 1e-12);
  const complex want = 0.5 * Polar1_1(P()(7, 4));
  EXPECT_NEAR(I()(7, 4).Re, want.Re, 1e-12);
  EXPECT_NEAR(I()(7, 4).Im, want.Im, 1e-12);
}

}  // namespace

namespace {

// The nodes of every line share their parameter value, apart from the
// nudged nodes listed.
void ExpectLinesShareTheirValues(ComplexGrid& P, std::int32_t nu, std::int32_t nv,
                                 std::initializer_list<std::pair<std::int32_t, std::int32_t>> nudged) {
  // Reference values come from node 1 of each line, so a node nudged on the first line of the
  // direction compared would spoil every check against it. The lists passed in name nodes on the
  // last u line only.
  auto isNudged = [&](std::int32_t i, std::int32_t j) {
    for (auto [a, b] : nudged)
      if (a == i && b == j) return true;
    return false;
  };
  for (std::int32_t i = 1; i <= nu; ++i)
    for (std::int32_t j = 1; j <= nv; ++j) {
      if (isNudged(i, j)) continue;
      ASSERT_EQ(P(i, j).Re, P(i, 1).Re) << i << "," << j;
      ASSERT_EQ(P(i, j).Im, P(1, j).Im) << i << "," << j;
    }
}

}  // namespace

// The Schoen surfaces write their own polar parameter lines through the
// pre-images of the cubic's roots, then map them.
TEST_F(IntegrationGrid, SchoenSurfacesWriteLinesThroughTheirRootsAndMapThePolarGrid) {
  // RR3 is not among the globals the fixture saves.
  const double savedRR3 = RR3;
  // 932 at its default size: 37 x 31 lines.
  RR1 = 0.6, RR2 = 1.7, RR3 = 3.1, BB = 0.001;
  Build(SchoenSSFamily, 0.02, 1.0, 0.001, 0.999, 37, 31);
  EXPECT_EQ(d_.ItsUDetourIndexArray[1], 12);  // round(33 / 3) + 1
  EXPECT_EQ(d_.ItsUDetourIndexArray[2], 21);  // 12 + 1 + round(8.25)
  EXPECT_EQ(d_.ItsVDetourIndexArray[1], 10);
  EXPECT_EQ(d_.ItsVDetourIndexArray[2], 21);
  const complex r1 = PM1_1Root(complex{RR1, 0.0}), r2 = PM1_1Root(complex{RR2, 0.0});
  const complex r3 = PM1_1Root(complex{RR3, 0.0});
  EXPECT_GT(std::fabs(r3.Im), 0.1);  // a root beyond 1 has a pre-image off the real line
  const double a = -BB + std::atan(std::fabs(r3.Im / r3.Re));
  EXPECT_NEAR(P()(1, 2).Re, 0.02, 1e-15);
  EXPECT_NEAR(P()(13, 2).Re, r1.Re, 1e-14);
  EXPECT_NEAR(P()(22, 2).Re, r2.Re, 1e-14);
  EXPECT_NEAR(P()(37, 2).Re, 1.0, 1e-15);
  EXPECT_NEAR(P()(5, 1).Im, 0.001 * kPi, 1e-15);
  EXPECT_NEAR(P()(5, 10).Im, a, 1e-14);
  EXPECT_NEAR(P()(5, 22).Im, kPi - a, 1e-14);
  EXPECT_NEAR(P()(5, 31).Im, 0.999 * kPi, 1e-14);
  // Nodes 15 and 16 of the last u line are pulled towards the line before.
  ExpectLinesShareTheirValues(P(), 37, 31, {{37, 15}, {37, 16}});
  for (std::int32_t j : {15, 16}) {
    const complex want = 0.2 * complex{1.0, P()(1, j).Im} + 0.8 * complex{P()(36, 1).Re, P()(1, j).Im};
    EXPECT_NEAR(P()(37, j).Re, want.Re, 1e-15) << j;
  }
  for (std::int32_t i = 1; i <= 37; ++i)
    for (std::int32_t j = 1; j <= 31; ++j) {
      const complex want = PM1_1Square(PolarTransform(P()(i, j)));
      ASSERT_EQ(I()(i, j).Re, want.Re);
      ASSERT_EQ(I()(i, j).Im, want.Im);
    }

  // 933: the roots become non-negative, three u lines fall on them, and the
  // order of the v ends follows the sign of RR1 RR2.
  struct HTCase {
    double rr1, rr2, rr3;
    std::int16_t vi2, vi3;
  };
  // The product RR1 RR2 is negative in the first case and positive in the second, which swaps the
  // ends 1 and 19.
  for (const HTCase& c : {HTCase{-0.2, 0.45, 0.8, 1, 19}, HTCase{0.2, 0.45, -0.8, 19, 1}}) {
    SCOPED_TRACE(c.rr1);
    // Build overwrites the roots with their absolute values, so the signed values must be set
    // again before each case.
    RR1 = c.rr1, RR2 = c.rr2, RR3 = c.rr3, AA = 0.7, BB = 0.002;
    Build(SchoenHT, 0.02, 1.0, 0.0, 1.0, 25, 19);
    EXPECT_EQ(RR1, std::fabs(c.rr1));
    EXPECT_EQ(RR3, std::fabs(c.rr3));
    const std::int16_t k1 = d_.ItsUDetourIndexArray[1], k2 = d_.ItsUDetourIndexArray[2];
    const std::int16_t k3 = d_.ItsUDetourIndexArray[3];
    EXPECT_LT(k1, k2);
    EXPECT_LT(k2, k3);
    // Each root lies on the line after its index, so the last index has to stay below 25 for that
    // line to exist.
    EXPECT_LT(k3, 25);
    EXPECT_NEAR(P()(k1 + 1, 3).Re, RR1, 1e-15);
    EXPECT_NEAR(P()(k2 + 1, 3).Re, RR2, 1e-15);
    EXPECT_NEAR(P()(k3 + 1, 3).Re, RR3, 1e-15);
    EXPECT_NEAR(P()(1, 3).Re, 0.02, 1e-15);
    EXPECT_EQ(d_.ItsVDetourIndexArray[1], 19);
    EXPECT_EQ(d_.ItsVDetourIndexArray[2], c.vi2);
    EXPECT_EQ(d_.ItsVDetourIndexArray[3], c.vi3);
    EXPECT_NEAR(P()(3, 1).Im, 0.002, 1e-15);
    EXPECT_NEAR(P()(3, 19).Im, 2.0 * (kPi / 2.0 - 0.002 / 0.7) + 0.002, 1e-14);
    ExpectLinesShareTheirValues(P(), 25, 19, {{25, 19}});
    EXPECT_NEAR(P()(25, 19).Re, 0.14 * 1.0 + 0.86 * P()(24, 1).Re, 1e-15);
    const complex want = Inverse(Disc2RightHalf(PolarTransform(P()(7, 9))));
    EXPECT_EQ(I()(7, 9).Re, want.Re);
    EXPECT_EQ(I()(7, 9).Im, want.Im);
  }
  RR3 = savedRR3;
}

// 934 crowds its v lines round the two roots; lines that would fall outside
// a short grid are not written.
TEST_F(IntegrationGrid, HandlesToVerticesLinesMeetTheRootsAndStayInsideAShortGrid) {
  RR1 = 0.5, RR2 = 0.9;
  Build(SchoenTW, 0.005, 0.9999, -1.0, 1.0, 16, 28);
  EXPECT_EQ(d_.ItsVDetourIndexArray[1], 8);   // round(14) - 6
  EXPECT_EQ(d_.ItsVDetourIndexArray[2], 15);  // 8 + max(5, round(6.5) + 1), the tie to even
  EXPECT_EQ(d_.ItsVDetourIndexArray[3], 21);  // 15 + max(5, round(5.2) + 1)
  const double q = kPi / 2.0;
  EXPECT_NEAR(P()(2, 1).Im, -q, 1e-15);
  // The lines after the indices 8, 15 and 21 carry the angles 0, 0.5 q and 0.9 q.
  EXPECT_NEAR(P()(2, 9).Im, 0.0, 1e-15);
  EXPECT_NEAR(P()(2, 16).Im, 0.5 * q, 1e-15);
  EXPECT_NEAR(P()(2, 22).Im, 0.9 * q, 1e-15);
  EXPECT_NEAR(P()(2, 28).Im, q, 1e-14);
  // The scale and offset add up to 0.9999, so u runs from about 0.0128 on the first line to about
  // 0.9999 on the last.
  EXPECT_NEAR(P()(1, 4).Re, 0.9949 * std::sin(q * 0.005) + 0.005, 1e-15);
  EXPECT_NEAR(P()(16, 4).Re, 0.9949 * std::sin(q * 0.9999) + 0.005, 1e-15);
  ExpectLinesShareTheirValues(P(), 16, 28, {{16, 9}});
  EXPECT_NEAR(P()(16, 9).Re, 0.97 * P()(16, 1).Re + 0.03 * P()(15, 1).Re, 1e-15);
  const complex want = Disc2UpperHalf(PolarTransform(P()(5, 20)));
  EXPECT_EQ(I()(5, 20).Re, want.Re);
  EXPECT_EQ(I()(5, 20).Im, want.Im);

  // Seven v lines put the first block before line 1 and the last beyond nv:
  // every line inside the grid is still written once, in order.
  for (std::int32_t i = 1; i <= 16; ++i)
    for (std::int32_t j = 1; j <= 10; ++j) P()(i, j) = complex{std::nan(""), std::nan("")};
  Build(SchoenTW, 0.005, 0.9999, -1.0, 1.0, 16, 7);
  // Half of 7 is 3.5, which rounds to the even 4, and 4 - 6 = -2.
  EXPECT_EQ(d_.ItsVDetourIndexArray[1], -2);
  for (std::int32_t j = 1; j <= 7; ++j) {
    ASSERT_TRUE(std::isfinite(P()(3, j).Im)) << j;
    if (j > 1) { EXPECT_GE(P()(3, j).Im, P()(3, j - 1).Im) << j; }
  }
}
