// Voxel clouds: the box and its voxel numbers, the densities, the mass table
// and its bisection, the seeded cloud, the slicing pieces, and the objects of
// Surfaces > Voxel Clouds drawn through the real menus.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/RandomNumbers.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/VoxelClouds.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "support/FilmRecording.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

class VoxelTables : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {VoxelsXMin, VoxelsXMax, VoxelsYMin, VoxelsYMax, VoxelsZMin, VoxelsZMax, II, GG};
    savedVoxels_ = NumberOfVoxels;
    savedPoints_ = NumPointsInVoxelCloud;
    savedSurface_ = TheSurface;
    savedSymmetric_ = VoxelDensityZAxisRotationallySymmetric;
    savedTwister_ = WantsMersenneTwisterRNG;
    WantsMersenneTwisterRNG = false;
    Box(-2, 2, -2, 2, -2, 2);
    NumberOfVoxels = 100000;
    II = 0.1;
  }
  void TearDown() override {
    Box(saved_[0], saved_[1], saved_[2], saved_[3], saved_[4], saved_[5]);
    II = saved_[6];
    GG = saved_[7];
    NumberOfVoxels = savedVoxels_;
    NumPointsInVoxelCloud = savedPoints_;
    TheSurface = savedSurface_;
    VoxelDensityZAxisRotationallySymmetric = savedSymmetric_;
    WantsMersenneTwisterRNG = savedTwister_;
    VoxelPointCloudIsCreated = false;
    SetVoxelMassDensityTestHook(nullptr);
  }
  static void Box(double x0, double x1, double y0, double y1, double z0, double z1) {
    VoxelsXMin = x0;
    VoxelsXMax = x1;
    VoxelsYMin = y0;
    VoxelsYMax = y1;
    VoxelsZMin = z0;
    VoxelsZMax = z1;
  }
  // A new seeded cloud of `points` points of the current object.
  static void Build(std::int32_t points) {
    // The same random points whatever earlier tests drew from the generators.
    Manually_Initialize_Seeds(1, 100);
    InitializeVoxelPointCloudStructures();
    GG = points;
    CreateTheVoxelPointCloudAccountingForSymmetry();
  }
  std::vector<double> saved_;
  std::int32_t savedVoxels_ = 0, savedPoints_ = 0;
  std::int16_t savedSurface_ = 0;
  bool savedSymmetric_ = false, savedTwister_ = false;
};

TEST_F(VoxelTables, VoxelNumbersAndIndicesAreInverseOverTheBox) {
  // The first build's box of a voxel object: z from -2 to a mean density.
  Box(-2, 2, -2, 2, -2, 0.004);
  const std::int32_t X = VoxelsXResolution(), Y = VoxelsYResolution(), Z = VoxelsZResolution();
  ASSERT_GT(X * Y * Z, 1000);
  EXPECT_EQ(NumberOfVoxelsInBox(), X * Y * Z);
  std::int32_t expected = 0;
  for (std::int32_t I = 1; I <= X; ++I)
    for (std::int32_t J = 1; J <= Y; ++J)
      for (std::int32_t K = 1; K <= Z; ++K) {
        const std::int32_t v = VoxelNumber(I, J, K);
        ASSERT_EQ(v, ++expected);  // K runs fastest
        std::int32_t i = 0, j = 0, k = 0;
        GetVoxelIndices(v, i, j, k);
        ASSERT_EQ(i, I);
        ASSERT_EQ(j, J);
        ASSERT_EQ(k, K);
      }
  // The lowest corner of voxel (1, 1, 1) is the box's corner.
  EXPECT_EQ(VoxelPosition(1, 1, 1), (vector{-2, -2, -2}));
  EXPECT_NEAR(VoxelPosition(2, 1, 1).X, -2 + VoxelEdgeLength(), 1e-15);
}

TEST_F(VoxelTables, OversizedCountsAreClampedToTheTables) {
  NumberOfVoxels = 90000000;
  EXPECT_LE(NumberOfVoxelsInBox(), kMaxVoxels);
  EXPECT_GT(NumberOfVoxelsInBox(), kMaxVoxels / 2);
  // A box whose rounded product would exceed the table.
  Box(-2, 2, -2, 2, -2, 2.03);
  NumberOfVoxels = kMaxVoxels;
  EXPECT_LE(NumberOfVoxelsInBox(), kMaxVoxels);
  // An empty box holds no voxel and gives no point.
  Box(-2, 2, -2, 2, 0.5, 0.5);
  EXPECT_EQ(NumberOfVoxelsInBox(), 0);
  TheSurface = 1401;
  Build(100);
  EXPECT_EQ(CurrentNumberOfPointsInVoxelCloud, 0);
  // More points than the cloud holds: 250000 stored.
  Box(-2, 2, -2, 2, -2, 2);
  NumberOfVoxels = 1000;
  VoxelDensityZAxisRotationallySymmetric = false;
  Build(9000000);
  EXPECT_EQ(NumPointsInVoxelCloud, kMaxPointsInCloud);
  EXPECT_EQ(CurrentNumberOfPointsInVoxelCloud, kMaxPointsInCloud);
}

TEST_F(VoxelTables, BisectionFindsTheFirstVoxelWhoseCumulativeMassExceeds) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (const std::int32_t n : {1, 2, 3, 7, 64, 1000, 98838}) {
    SCOPED_TRACE(n);
    MassRange.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (std::int32_t v = 1; v <= n; ++v)  // every third voxel empty
      MassRange[v] = MassRange[v - 1] + (v % 3 == 0 ? 0.0 : u(rng));
    const double total = MassRange[n];
    for (int t = 0; t < 2000; ++t) {
      const double m = u(rng) * total;
      const auto first = std::upper_bound(MassRange.begin() + 1, MassRange.end(), m) - MassRange.begin();
      ASSERT_EQ(VoxelOfMass(m, n), first) << m;
      if (n >= 3) { ASSERT_NE(VoxelOfMass(m, n) % 3, 0); }  // empty voxels never chosen
    }
  }
  // No mass at all: the last voxel.
  MassRange.assign(11, 0.0);
  EXPECT_EQ(VoxelOfMass(0.0, 10), 10);
}

TEST_F(VoxelTables, DensitiesOfTheTable) {
  struct Case {
    std::int16_t id;
    double x, y, z, density;
  };
  const double s = 1.0, e1 = std::exp(-s), e2 = std::exp(-s / 2), e3 = std::exp(-s / 3);
  const double c = 0.6, sn = 0.8;  // the point (0.08, 0, 0.06): r = 0.1, s = 1
  const Case cases[] = {
      {1401, 0.08, 0, 0.06, 1},
      {1402, 0.08, 0, 0.06, e1 * e1},
      {1403, 0.08, 0, 0.06, (2 - s) * e2 * (2 - s) * e2},
      {1404, 0.08, 0, 0.06, std::pow(s * e2 * c, 2)},
      {1405, 0.08, 0, 0.06, std::pow(s * e2 * sn, 2)},
      {1406, 0.08, 0, 0.06, std::pow((27 - 18 * s + 2 * s * s) * e3, 2)},
      {1407, 0.08, 0, 0.06, std::pow(s * (6 - s) * e3 * c, 2)},
      {1408, 0.08, 0, 0.06, std::pow(s * (6 - s) * e3 * sn, 2)},
      {1409, 0.08, 0, 0.06, std::pow(s * s * e3 * (3 * c * c - 1), 2)},
      {1410, 0.08, 0, 0.06, std::pow(s * s * e3 * sn * c, 2)},
      {1411, 0.08, 0, 0.06, std::pow(s * s * e3 * sn * sn, 2)},
      {1412, 0.08, 0, 0.06, 0},
      {1113, 0.08, 0, 0.06, 0},
      // No dependence on the longitude.
      {1411, 0, 0.08, 0.06, std::pow(s * s * e3 * sn * sn, 2)},
      {1404, -0.048, 0.064, 0.06, std::pow(s * e2 * c, 2)},
  };
  for (const Case& k : cases) {
    TheSurface = k.id;
    EXPECT_NEAR(VoxelMassDensity(k.x, k.y, k.z), k.density, 1e-12) << k.id;
  }
  // 1403 is not 1402.
  TheSurface = 1402;
  const double d2 = VoxelMassDensity(0.1, 0.2, 0.3);
  TheSurface = 1403;
  EXPECT_GT(std::fabs(VoxelMassDensity(0.1, 0.2, 0.3) - d2), 1e-3);
}

TEST_F(VoxelTables, MassesAreTheSameOnOneThreadAndOnMany) {
  TheSurface = 1404;
  std::vector<double> one, many;
  ComputeVoxelMasses(one, 1);
  ComputeVoxelMasses(many, 5);
  ASSERT_EQ(one.size(), static_cast<std::size_t>(NumberOfVoxelsInBox()));
  EXPECT_EQ(one, many);
  // Each mass is |density| at the lowest corner times the voxel's volume.
  std::int32_t I = 0, J = 0, K = 0;
  GetVoxelIndices(5000, I, J, K);
  EXPECT_DOUBLE_EQ(one[4999], GetMassOfVoxel(I, J, K));
  // The statistics of the box.
  TheSurface = 1401;
  GetMaxMinAndMeanVoxelDensities();
  EXPECT_NEAR(MeanDensityOfVoxel, 1.0, 0.05);
  EXPECT_NEAR(MaxDensityOfVoxel, 1.0, 1e-12);
  EXPECT_NEAR(MinDensityOfVoxel, 1.0, 1e-12);
}

// The constant density without the wedge in the first build's box: uniform,
// every point inside the box; the same seeds give the same cloud.
TEST_F(VoxelTables, ConstantDensityCloudIsUniformInItsBoxAndSeeded) {
  Box(-2, 2, -2, 2, -2, 1);
  TheSurface = 1401;
  VoxelDensityZAxisRotationallySymmetric = false;
  Build(40000);
  ASSERT_EQ(CurrentNumberOfPointsInVoxelCloud, 40000);
  int octant[8] = {};
  for (std::int32_t i = 1; i <= 40000; ++i) {
    const vector& p = (*TheVoxelPointCloud)[i];
    ASSERT_GE(p.X, -2);
    ASSERT_LE(p.X, 2);
    ASSERT_GE(p.Y, -2);
    ASSERT_LE(p.Y, 2);
    ASSERT_GE(p.Z, -2);
    ASSERT_LE(p.Z, 1);
    ++octant[(p.X > 0) + 2 * (p.Y > 0) + 4 * (p.Z > -0.5)];
  }
  // 5000 expected per octant of the box; 5 standard deviations is about 350.
  for (int o = 0; o < 8; ++o) EXPECT_NEAR(octant[o], 5000, 350) << o;
  const vector first = (*TheVoxelPointCloud)[1], last = (*TheVoxelPointCloud)[40000];
  Build(40000);
  EXPECT_EQ((*TheVoxelPointCloud)[1], first);
  EXPECT_EQ((*TheVoxelPointCloud)[40000], last);
}

// With a box whose voxels number fewer than NumberOfVoxels (51 x 51 x 38
// against 100000) the search stays in the filled table: no point lands
// outside the box.
TEST_F(VoxelTables, PointsStayInTheBoxWhenItHoldsFewerVoxelsThanAsked) {
  Box(-2, 2, -2, 2, -2, 1);
  ASSERT_LT(NumberOfVoxelsInBox(), NumberOfVoxels);
  TheSurface = 1402;
  II = 0.5;
  VoxelDensityZAxisRotationallySymmetric = false;
  Build(20000);
  ASSERT_EQ(CurrentNumberOfPointsInVoxelCloud, 20000);
  for (std::int32_t i = 1; i <= 20000; ++i) ASSERT_LE((*TheVoxelPointCloud)[i].Z, 1.0) << i;
}

TEST_F(VoxelTables, SymmetricBuildTakesThreeTimesTheCountAndShowsTheWedge) {
  TheSurface = 1402;
  II = 0.5;
  VoxelDensityZAxisRotationallySymmetric = true;
  Build(2000);
  EXPECT_EQ(GG, 2000);
  EXPECT_EQ(CurrentNumberOfPointsInVoxelCloud, 6000);
  struct Case {
    vector p;
    bool shown;
  };
  const Case cases[] = {{{1, 1, 0}, true},
                        {{std::cos(0.40), std::sin(0.40), 0.3}, true},
                        {{std::cos(1.17), std::sin(1.17), -0.3}, true},
                        {{std::cos(0.39), std::sin(0.39), 0.3}, false},
                        {{std::cos(1.18), std::sin(1.18), 0.3}, false},
                        {{0, 0, 0.5}, false},  // the z axis: longitude 0
                        {{-1, -1, 0}, false}};
  for (const Case& c : cases) EXPECT_EQ(VoxelPointIsInShownWedge(c.p), c.shown) << c.p.X << "," << c.p.Y;
  int shown = 0;
  for (std::int32_t i = 1; i <= 6000; ++i) shown += VoxelPointIsInShownWedge((*TheVoxelPointCloud)[i]);
  EXPECT_NEAR(shown, 750, 120);  // an eighth of 6000
  VoxelDensityZAxisRotationallySymmetric = false;
  EXPECT_TRUE(VoxelPointIsInShownWedge(vector{0, 0, 0.5}));
}

TEST(VoxelPieces, BoundaryPointsBelongToNoPiece) {
  const double right = std::atan2(1.0, 0.0);  // a right angle as the measure gives it
  struct Case {
    VoxelPiece piece;
    vector inside, onLow, onHigh;
    double q1, t;
  };
  const Case cases[] = {
      {VoxelPiece::Shell, {0, 0, 0.6}, {0.5, 0, 0}, {0, 0.75, 0}, 0.5, 0.25},
      {VoxelPiece::Shell, {0, 0, 0.05}, {0, 0, 0}, {0, 0, 0.125}, 0.0, 0.125},
      {VoxelPiece::LatitudeCone, {1, 0, 1}, {0, 0, 1}, {1, 0, 0}, 0.0, right},
      {VoxelPiece::LongitudeWedge, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}, 0.0, right},
      {VoxelPiece::Cylinder, {0.5, 0.5, 9}, {0.5, 0, -3}, {0, 0.75, 1}, 0.5, 0.25},
      {VoxelPiece::XSlab, {-1.9, 5, 5}, {-2, 0, 0}, {-1.75, 0, 0}, -2, 0.25},
      {VoxelPiece::YSlab, {0, 0.1, 0}, {0, 0, 0}, {0, 0.25, 0}, 0, 0.25},
      {VoxelPiece::ZSlab, {0, 0, 1.9}, {0, 0, 1.75}, {0, 0, 2}, 1.75, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.piece));
    EXPECT_TRUE(VoxelPointIsInPiece(c.piece, c.inside, c.q1, c.t));
    EXPECT_FALSE(VoxelPointIsInPiece(c.piece, c.onLow, c.q1, c.t));
    EXPECT_FALSE(VoxelPointIsInPiece(c.piece, c.onHigh, c.q1, c.t));
  }
  // Beyond 2 no slab and no shell of the series reaches.
  EXPECT_FALSE(VoxelPointIsInPiece(VoxelPiece::XSlab, {2.5, 0, 0}, 1.8, 0.2));
  EXPECT_FALSE(VoxelPointIsInPiece(VoxelPiece::Shell, {2.5, 0, 0}, 1.9, 0.1));
}

// ---------------------------------------------------------------------------
// Through the real menus
// ---------------------------------------------------------------------------

std::uint64_t gNow = 0;
std::uint64_t FastClock() { return gNow += 20000; }

class VoxelMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    SetAnimationFrameObserverForTesting(nullptr);
    SetVoxelPieceObserverForTesting(nullptr);
    if (XGraphicsWindow != nullptr) {
      gdk_display_sync(gdk_display_get_default());
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      RereadPolledInput();
    }
    MenuChoiceTest::TearDown();
  }
  static bool Reddish(gui::Colour c) { return (c >> 16) > 120 && ((c >> 8) & 0xFF) < 80; }
  static bool Greenish(gui::Colour c) { return ((c >> 8) & 0xFF) > 120 && (c >> 16) < 80; }
};

TEST_F(VoxelMenu, HydrogenOrbitalIsAnAnaglyphWedgeOfDotsTheSameTwice) {
  Choose(1404, "Hydrogen n = 2, l = 1, m = 0");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(TheSurface, 1404);
  EXPECT_EQ(TheSurfaceType, VoxelsType);
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_TRUE(VoxelDensityZAxisRotationallySymmetric);
  EXPECT_EQ(GG, 30000);
  EXPECT_EQ(HH, 100000);
  EXPECT_EQ(II, 0.1);
  // The level is the mean density of the box [-2, 2]^3 with its morph ends.
  ASSERT_GT(FF, 0.0);
  EXPECT_DOUBLE_EQ(FF0, FF / 8);
  EXPECT_DOUBLE_EQ(FF1, FF * 8);
  // The first build uses z from -2 up to that level; three times gg points.
  EXPECT_TRUE(VoxelPointCloudIsCreated);
  EXPECT_EQ(VoxelsZMax, FF);
  ASSERT_EQ(CurrentNumberOfPointsInVoxelCloud, 90000);
  for (std::int32_t i = 1; i <= 90000; i += 37) ASSERT_LE((*TheVoxelPointCloud)[i].Z, FF + 1e-12);

  const gui::Snapshot pane = PaneBelowMenuStrip();
  const gui::Colour background = pane.At(2, 2);
  const gui::PixelBox box = pane.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  long red = 0, green = 0;
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x) {
      red += Reddish(pane.At(x, y));
      green += Greenish(pane.At(x, y));
    }
  EXPECT_GT(red, 200);
  EXPECT_GT(green, 200);
  EXPECT_LT(pane.CountDifferent(background, box), long(box.Width()) * box.Height() * 9 / 10);

  const vector first = (*TheVoxelPointCloud)[1], last = (*TheVoxelPointCloud)[90000];
  Choose(1404, "Hydrogen n = 2, l = 1, m = 0");
  EXPECT_EQ(CountDiffering(pane, PaneBelowMenuStrip()), 0);

  // A turned view draws the same points again: no new build.
  LookTowardsOriginFrom(10, -12, 6);
  FastDrawTheSurface();
  gui::PumpEvents();
  EXPECT_EQ(CurrentNumberOfPointsInVoxelCloud, 90000);
  EXPECT_EQ((*TheVoxelPointCloud)[1], first);
  EXPECT_EQ((*TheVoxelPointCloud)[90000], last);
  EXPECT_NE(CountDiffering(pane, PaneBelowMenuStrip()), 0);
}

TEST_F(VoxelMenu, OptionAndShiftTurnTheWedgeOffAndOneTenUsesTenThousandPoints) {
  // Option held also skips the drawing of the choice; the next draw builds.
  SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier | kMBShiftModifier; });
  Choose(1410, "Hydrogen n = 3, l = 2, m = 1");
  SetModifierSourceForTesting(nullptr);
  EXPECT_FALSE(VoxelDensityZAxisRotationallySymmetric);
  EXPECT_EQ(GG, 10000);
  DrawSelectedObject();
  EXPECT_EQ(CurrentNumberOfPointsInVoxelCloud, 10000);
  // Without the keys the wedge is on and three times the points are built.
  Choose(1410, "Hydrogen n = 3, l = 2, m = 1");
  EXPECT_TRUE(VoxelDensityZAxisRotationallySymmetric);
  EXPECT_EQ(CurrentNumberOfPointsInVoxelCloud, 30000);
}

// Monocular Vision draws the cloud again, and its drawing switches the
// cloud's anaglyph back on. Chosen with Option held, which draws nothing, it
// leaves the state the plain item leaves, so that a save then holds the view
// the open's drawing shows.
TEST_F(VoxelMenu, MonocularVisionWithOptionHeldLeavesTheAnaglyphThePlainItemLeaves) {
  Choose(1404, "Hydrogen n = 2, l = 1, m = 0");
  for (const bool option : {false, true}) {
    if (option) SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier; });
    Choose(kCmdViewMonocularVision, "Monocular Vision");
    SetModifierSourceForTesting(nullptr);
    const char* how = option ? "with Option held" : "plain";
    EXPECT_TRUE(WantsAnaglyphStereo) << how;
    EXPECT_FALSE(WantsColorView) << how;
    EXPECT_EQ(SurfaceColorationOption, 20) << how;
    EXPECT_EQ(TheBackground, 1) << how;
  }
}

std::vector<std::pair<VoxelPiece, std::int32_t>> gPieces;
void RecordPiece(VoxelPiece piece, std::int32_t i) { gPieces.emplace_back(piece, i); }
std::uint32_t AbortAfterTheShells() {
  return gPieces.size() >= 20 ? static_cast<std::uint32_t>(kMBButtonModifier) : 0u;
}

TEST_F(VoxelMenu, CoordinateSlicesRunSevenSeriesAndAnAbortEndsThemAfterTheShells) {
  Choose(1402, "Hydrogen n = 1, l = 0, m = 0");
  GG = 500;  // a quick cloud
  VoxelPointCloudIsCreated = false;
  SetMicrosecondClockForTesting(&FastClock);
  SetVoxelPieceObserverForTesting(&RecordPiece);
  gPieces.clear();
  ShowAllCoordinateSlices();
  ASSERT_EQ(gPieces.size(), 140u);
  const VoxelPiece order[] = {VoxelPiece::Shell,    VoxelPiece::LatitudeCone, VoxelPiece::LongitudeWedge,
                              VoxelPiece::Cylinder, VoxelPiece::XSlab,        VoxelPiece::YSlab,
                              VoxelPiece::ZSlab};
  for (std::size_t k = 0; k < 140; ++k) {
    EXPECT_EQ(gPieces[k].first, order[k / 20]) << k;
    EXPECT_EQ(gPieces[k].second, static_cast<std::int32_t>(k % 20 + 1)) << k;
  }
  EXPECT_EQ(NumPointsInVoxelCloud, 1500);
  EXPECT_EQ(GG, 500);

  gPieces.clear();
  SetModifierSourceForTesting(&AbortAfterTheShells);
  ShowAllCoordinateSlices();
  SetModifierSourceForTesting(nullptr);
  EXPECT_EQ(gPieces.size(), 20u);
}

std::uint64_t gMorphNow = 0;
std::uint64_t MorphClock() { return gMorphNow += 20000; }
double gLevelOfFrame[4] = {};
void ObserveFrame(std::int16_t i) {
  if (i >= 1 && i <= 3) gLevelOfFrame[i] = FF;
}

TEST_F(VoxelMenu, MorphOfTheLevelRecordsTheSeededCloudAndTheCleanUpBuildsTheCloudOfTheParametersLeft) {
  Choose(1404, "Hydrogen n = 2, l = 1, m = 0");
  SetMicrosecondClockForTesting(&MorphClock);
  MorphingStripLength = 3;
  const double level = FF;
  const auto film = gui::RecordFilm([&] { Choose(kCmdAnimateMorph, "Morph"); }, &ObserveFrame);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(film.size(), 3u);
  EXPECT_DOUBLE_EQ(gLevelOfFrame[1], FF0);
  EXPECT_DOUBLE_EQ(gLevelOfFrame[3], FF1);
  EXPECT_EQ(FF, level);
  // Each frame redraws the cloud already built: the same seeded dots.
  auto frame = [](int i) {
    return gui::Grab(reinterpret_cast<GdkDrawable*>((*MyFilmStrip)[i]->foPixmap), 0, 0, ScreenWidth, ScreenHeight);
  };
  long ink[4] = {};
  for (int i = 1; i <= 3; ++i) {
    const gui::Snapshot f = frame(i);
    ink[i] = f.CountDifferent(f.At(2, 2), {0, 0, f.Width(), f.Height()});
    EXPECT_GT(ink[i], 500) << i;
  }
  EXPECT_EQ(CountDiffering(frame(1), frame(3)), 0);
  // After the clean-up: the cloud of the parameters left, built again.
  EXPECT_TRUE(VoxelPointCloudIsCreated);
  EXPECT_EQ(VoxelsZMax, level);
  ASSERT_EQ(CurrentNumberOfPointsInVoxelCloud, 90000);
  for (std::int32_t i = 1; i <= 90000; i += 41) ASSERT_LE((*TheVoxelPointCloud)[i].Z, level + 1e-12);
}

}  // namespace
