// The depth sorts: the segment store's sort and the painter's HeightSort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "../math/MessageRecorder.h"
#include "math/MyGlobals.h"
#include "render/PainterSort.h"
#include "render/SegmentStore.h"
#include "shell/SharedArrays.h"

namespace {

// Keys must come out by decreasing height and be a permutation of 1..N.
template <typename H>
void ExpectSortedPermutation(const std::int32_t* key, const H* height, std::int64_t n) {
  // Keys and heights count from 1, so the vector has n + 1 places and place 0 stays unused.
  std::vector<bool> seen(n + 1, false);
  for (std::int64_t i = 1; i <= n; ++i) {
    // The range is asserted before the key is used as an index into seen and height. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_GE(key[i], 1);
    ASSERT_LE(key[i], n);
    ASSERT_FALSE(seen[key[i]]) << "key " << key[i] << " twice";
    seen[key[i]] = true;
    // Starts at the second entry because place 0 is not part of the sorted range. Equal heights
    // may come out in either order.
    if (i > 1) {
      ASSERT_GE(double(height[key[i - 1]]), double(height[key[i]])) << "at " << i;
    }
  }
}

TEST(QSortKeys, OrdersLikeStdSortOnManyShapesOfInput) {
  // A fixed seed makes the random shapes the same on each run.
  std::mt19937 rng(7);
  const std::int64_t n = 20000;
  // Ordered, constant and organ pipe inputs are the classic cases where a quicksort with poorly
  // chosen pivots becomes quadratic or recurses too deeply. Organ rises to n / 2 and falls back to
  // 0.
  enum Shape { Random, Ascending, Descending, AllEqual, FewValues, Organ };
  for (Shape shape : {Random, Ascending, Descending, AllEqual, FewValues, Organ}) {
    std::vector<double> h(n + 1);
    for (std::int64_t i = 1; i <= n; ++i) {
      switch (shape) {
        case Random: h[i] = std::uniform_real_distribution<double>(-5, 5)(rng); break;
        case Ascending: h[i] = double(i); break;
        case Descending: h[i] = double(-i); break;
        case AllEqual: h[i] = 1.5; break;
        case FewValues: h[i] = double(rng() % 3); break;
        case Organ: h[i] = double(std::min(i, n - i)); break;
      }
    }
    std::vector<std::int32_t> key(n + 1);
    // The sort permutes keys that must start as the identity. Heights are looked up through them,
    // so the i-th farthest entry is h[key[i]].
    for (std::int64_t i = 0; i <= n; ++i) key[i] = std::int32_t(i);
    QSortKeys(key.data(), h.data(), 1, n);
    ExpectSortedPermutation(key.data(), h.data(), n);
  }
}

// Puts fresh stores behind the four globals that the segment sort works on. TearDown puts the
// earlier pointers back before the unique_ptr members free the stores, so no global is left
// pointing at freed memory.
class SegmentStoreSort : public testing::Test {
 protected:
  void SetUp() override {
    store_ = std::make_unique<ArrayOfSegments3D>();
    thick_ = std::make_unique<ArrayOfThickSegments3D>();
    keys_ = std::make_unique<SegmentKeyArray>();
    heights_ = std::make_unique<SegmentHeightArray>();
    // The running program's stores (an earlier test may have started it) are
    // given back afterwards.
    program_ = {MyArrayOfSegments3D, MyArrayOfThickSegments3D, SegmentKey, SegmentHeight};
    MyArrayOfSegments3D = store_.get();
    MyArrayOfThickSegments3D = thick_.get();
    SegmentKey = keys_.get();
    SegmentHeight = heights_.get();
  }
  void TearDown() override {
    MyArrayOfSegments3D = program_.segments;
    MyArrayOfThickSegments3D = program_.thick;
    SegmentKey = program_.keys;
    SegmentHeight = program_.heights;
  }
  struct ProgramStores {
    ArrayOfSegments3D* segments = nullptr;
    ArrayOfThickSegments3D* thick = nullptr;
    SegmentKeyArray* keys = nullptr;
    SegmentHeightArray* heights = nullptr;
  } program_;
  std::unique_ptr<ArrayOfSegments3D> store_;
  std::unique_ptr<ArrayOfThickSegments3D> thick_;
  std::unique_ptr<SegmentKeyArray> keys_;
  std::unique_ptr<SegmentHeightArray> heights_;
};

TEST_F(SegmentStoreSort, FarthestFirst) {
  const double h[] = {3, 1, 2, 4};
  for (int i = 0; i < 4; ++i) (*MyArrayOfSegments3D)[i + 1].Height = h[i];
  // The first argument is half the number of entries, so 2 sorts entries 1 to 4. The second picks
  // the store: 1 here, and 2 for the thick segments in the next test.
  SortMyArrayOfSegments3D(2, 1);
  EXPECT_EQ((*SegmentKey)[1], 4);
  EXPECT_EQ((*SegmentKey)[2], 1);
  EXPECT_EQ((*SegmentKey)[3], 3);
  EXPECT_EQ((*SegmentKey)[4], 2);
  EXPECT_EQ((*SegmentKey)[0], 0);
  // Place 0 holds a sentinel with key 0 and a height above ordinary depths. It is written even
  // when nothing is sorted.
  EXPECT_EQ((*SegmentHeight)[0], 1e200);
}

TEST_F(SegmentStoreSort, ThickStoreAndEmptySort) {
  (*SegmentKey)[1] = 77;
  SortMyArrayOfSegments3D(0, 2);
  EXPECT_EQ((*SegmentKey)[0], 0);
  EXPECT_EQ((*SegmentHeight)[0], 1e200);
  EXPECT_EQ((*SegmentKey)[1], 77);  // nothing sorted
  (*MyArrayOfThickSegments3D)[1].Height = -1;
  (*MyArrayOfThickSegments3D)[2].Height = 5;
  SortMyArrayOfSegments3D(1, 2);
  EXPECT_EQ((*SegmentKey)[1], 2);
  EXPECT_EQ((*SegmentKey)[2], 1);
}

TEST_F(SegmentStoreSort, HeightsThatAreNotNumbersOrHugeKeepTheSortSound) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // NaN compares false with everything and would break the ordering, and 1e300 and inf exceed the
  // sentinel's 1e200. The stored heights must therefore be made comparable before sorting. Both
  // NaN entries end up ahead of entry 8, whose height is 0.
  const double h[] = {1, nan, 1e300, -inf, 2, nan, inf, 0};
  for (int i = 0; i < 8; ++i) (*MyArrayOfSegments3D)[i + 1].Height = h[i];
  SortMyArrayOfSegments3D(4, 1);
  ExpectSortedPermutation(&(*SegmentKey)[0], &(*SegmentHeight)[0], 8);
  EXPECT_EQ((*SegmentKey)[0], 0);  // the sentinel stays first
  EXPECT_EQ((*SegmentKey)[8], 4);  // -inf nearest
  EXPECT_EQ((*SegmentKey)[7], 8);
}

TEST_F(SegmentStoreSort, NeverSortsBeyondTheHeightArray) {
  // Rising heights expose the cut: if all 12288 entries took part, key 12288 would come first
  // instead of 6144.
  for (int i = 1; i <= 12288; ++i) (*MyArrayOfSegments3D)[i].Height = i;
  SortMyArrayOfSegments3D(6144, 1);  // asks for 12288 entries; 6144 fit
  ExpectSortedPermutation(&(*SegmentKey)[0], &(*SegmentHeight)[0], kMaxSortedSegments);
  EXPECT_EQ((*SegmentKey)[1], 6144);
}

TEST(SegmentStore, CollarPenSizes) {
  // The collar adds 4 to the pen up to size 4 and 6 from size 5 on: 4 gives 8, 5 gives 11.
  const int expected[] = {5, 6, 7, 8, 11, 12};
  for (int dot = 1; dot <= 6; ++dot) EXPECT_EQ(CollarPenSize(dot), expected[dot - 1]) << "DotSize " << dot;
}

// A small grid for the painter's sort: node (i, j) at depth i + 10 j along
// ViewDirection = z.
class HeightSortTest : public testing::Test {
 protected:
  void SetUp() override {
    surface_ = std::make_unique<Surface>();
    segments_ = std::make_unique<ArrayOfSegments3D4S>();
    // The running program's arrays (an earlier test may have started it) are
    // given back afterwards.
    programSurface_ = MySurface;
    programSegments_ = MyArrayOfSegments3D4S;
    MySurface = surface_.get();
    MyArrayOfSegments3D4S = segments_.get();
    ViewDirection = vector{0, 0, 1};
    TheSurfaceType = ArrayType;
    TheSurface = 1514;
    NumberOfTiles = 1;
    WantsContourSegments = false;
    NumContSegments = 0;
    NrSelfIntersect = 0;
    CurrentScaleFactor = 1;
    // Fills the whole 241 x 241 grid, so a test may ask for any resolution up to that without
    // reading unset nodes.
    for (int i = 1; i <= 241; ++i)
      for (int j = 1; j <= 241; ++j) (*MySurface)(i, j) = vector{double(i), double(j), double(i + 10 * j)};
  }
  void TearDown() override {
    // HeightSort hands its arrays to the caller, who must release them. Tests that already did so
    // in a loop come through here again, so the release has to accept pointers it has been given
    // before.
    ReleaseKeyAndHeightArrays(key_, height_);
    MySurface = programSurface_;
    MyArrayOfSegments3D4S = programSegments_;
    NumberOfTiles = 1;
    WantsContourSegments = false;
    NumContSegments = 0;
  }
  std::unique_ptr<Surface> surface_;
  Surface* programSurface_ = nullptr;
  ArrayOfSegments3D4S* programSegments_ = nullptr;
  std::unique_ptr<ArrayOfSegments3D4S> segments_;
  KeyArrayPtr key_ = nullptr;
  HeightArrayPtr height_ = nullptr;
};

TEST_F(HeightSortTest, PatchKeysOfTwoTilesAndContourKeysAfterThem) {
  NumberOfTiles = 2;
  WantsContourSegments = true;
  NumContSegments = 2;
  NrSelfIntersect = 1;
  (*MyArrayOfSegments3D4S)[1] = Segment3D4S{{0, 0, 0.2}, {0, 0, 0.7}, 0};
  (*MyArrayOfSegments3D4S)[2] = Segment3D4S{{0, 0, 0.7}, {0, 0, 0.2}, 0};
  HeightSort(key_, height_, 3, 3);
  // Stops here if no arrays were delivered, since the lines below index them.
  ASSERT_NE(key_, nullptr);
  // Three nodes a side make 2 x 2 patches; times two tiles that is 8, plus the 2 contour segments.
  EXPECT_EQ(NumberOfAllObjectsToSort, 10);
  EXPECT_EQ(ActualKeyArraySize, 4 * (7 * 2 * 7 + 2));
  // Patch keys decode to (i, j, t) in the order of the layout.
  const int expected[8][3] = {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}, {2, 1, 1}, {2, 1, 2}, {2, 2, 1}, {2, 2, 2}};
  // The tile runs fastest, then j, then i: k = ((i - 1) * 2 + (j - 1)) * 2 + t. Key 5, for
  // example, is patch (2, 1) of tile 1.
  for (int k = 1; k <= 8; ++k) {
    std::int32_t t, i, j;
    DecodePatchKey(k, 3, t, i, j);
    EXPECT_EQ(i, expected[k - 1][0]);
    EXPECT_EQ(j, expected[k - 1][1]);
    EXPECT_EQ(t, expected[k - 1][2]);
  }
  // Patch (1, 1): mean depth of nodes (1, 1) and (2, 2) = (11 + 22) / 2.
  EXPECT_FLOAT_EQ(height_[1], 16.5f);
  // The self-intersection segment is lifted by 8 d, the contour by d.
  EXPECT_FLOAT_EQ(height_[9], -3.8f);
  // Both segments have ends at depths 0.2 and 0.7, in opposite order. The values fit the smaller
  // depth with d = 0.5: 0.2 - 8 * 0.5 = -3.8 and 0.2 - 0.5 = -0.3. A smaller depth is nearer the
  // eye and is drawn later.
  EXPECT_FLOAT_EQ(height_[10], -0.3f);
  ExpectSortedPermutation(key_, height_, 10);
  EXPECT_EQ(key_[9], 10);
  EXPECT_EQ(key_[10], 9);  // the most lifted comes last, drawn over everything
  EXPECT_EQ(key_[0], 0);
  EXPECT_EQ(height_[0], std::numeric_limits<float>::infinity());
}

TEST_F(HeightSortTest, FailedPointsAreDrawnFirstAndTheSortStaysSound) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  (*MySurface)(5, 5) = vector{nan, nan, nan};
  (*MySurface)(9, 3) = vector{0, 0, std::numeric_limits<double>::infinity()};
  HeightSort(key_, height_, 40, 40);
  ASSERT_NE(key_, nullptr);
  ExpectSortedPermutation(key_, height_, NumberOfAllObjectsToSort);
  std::int32_t t, i, j;
  // A patch takes its depth from nodes (i, j) and (i + 1, j + 1), so the failed node (5, 5)
  // affects patches (4, 4) and (5, 5), and node (9, 3) is the far corner of patch (8, 2).
  DecodePatchKey(key_[1], 40, t, i, j);
  EXPECT_TRUE((i == 4 && j == 4) || (i == 5 && j == 5) || (i == 8 && j == 2)) << i << "," << j;
}

TEST_F(HeightSortTest, TileCountStaysWithinTheTileTables) {
  auto grid = std::make_unique<Complex3DGrid>();
  MyComplex3DGrid = grid.get();
  TheSurfaceType = WeierstrassType;
  TheSurface = 914;
  NumberOfTiles = 2;
  NrTranslationPeriods = 4;
  EE = 8;  // 4 * 4 * 8 = 128 tiles asked for
  const bool reflections = WantsReflections;
  WantsReflections = true;
  HeightSort(key_, height_, 3, 3);
  // The 128 tiles asked for are cut to 64, and with 4 patches each that leaves 256 objects.
  EXPECT_EQ(NumberOfTiles, 64);
  EXPECT_EQ(NumberOfAllObjectsToSort, 4 * 64);
  ExpectSortedPermutation(key_, height_, NumberOfAllObjectsToSort);
  // The global must let go of the grid before the local unique_ptr frees it. The checks above do
  // not leave the test early, so these restoring lines are reached even after a failure.
  MyComplex3DGrid = nullptr;
  TheSurfaceType = ArrayType;
  WantsReflections = reflections;
}

// Without reflections the orbits of the nodes hold the node alone (and the
// node of the first basic piece for 940): only those tiles are sorted.
// With them the catenoid fence sorts its orbit's tiles.
TEST_F(HeightSortTest, WeierstrassTileCountsWithAndWithoutReflections) {
  auto grid = std::make_unique<Complex3DGrid>();
  MyComplex3DGrid = grid.get();
  TheSurfaceType = WeierstrassType;
  const bool reflections = WantsReflections;
  WantsReflections = false;
  for (const auto& [surface, tiles] : {std::pair{922, 1}, std::pair{927, 1}, std::pair{940, 2}}) {
    TheSurface = static_cast<std::int16_t>(surface);
    // Presets a count that none of the cases expects, so the right number can only come from
    // HeightSort.
    NumberOfTiles = 16;
    HeightSort(key_, height_, 3, 3);
    EXPECT_EQ(NumberOfTiles, tiles) << surface;
    EXPECT_EQ(NumberOfAllObjectsToSort, 4 * tiles) << surface;
    ReleaseKeyAndHeightArrays(key_, height_);
  }
  // The catenoid fence with reflections: the orbit length at angle 0, else 2.
  WantsReflections = true;
  TheSurface = 924;
  MyComplexSegmentOrbit.ItsLength = 6;
  const double angle = AssociateFamilyParameter;
  // At angle 0 the orbit length 6 gives 4 * 6 = 24 objects; at 0.4 the count is 2 whatever the
  // orbit, giving 8.
  for (const auto& [afp, tiles] : {std::pair{0.0, 6}, std::pair{0.4, 2}}) {
    AssociateFamilyParameter = afp;
    NumberOfTiles = 9;
    HeightSort(key_, height_, 3, 3);
    EXPECT_EQ(NumberOfAllObjectsToSort, 4 * tiles) << afp;
    ReleaseKeyAndHeightArrays(key_, height_);
  }
  AssociateFamilyParameter = angle;
  MyComplex3DGrid = nullptr;
  TheSurfaceType = ArrayType;
  WantsReflections = reflections;
}

TEST_F(HeightSortTest, ContoursStopAtTheStoreAndTheKeyLimit) {
  MessageRecorder messages;
  WantsContourSegments = true;
  NumContSegments = 100000;  // more than the store holds
  for (int m = 1; m <= 49152; ++m) (*MyArrayOfSegments3D4S)[m] = Segment3D4S{{0, 0, 1}, {0, 0, 2}, 0};
  HeightSort(key_, height_, 121, 121);  // 14400 patches
  // The 100000 contours are first held to the 49152 in the store. Together with 14400 patches that
  // would be 63552, so the key limit of 58073 leaves room for 43673 of them, and the user is told.
  EXPECT_EQ(NumberOfAllObjectsToSort, 58073);
  // The size is asserted first because the next line reads element 0.
  ASSERT_EQ(MessageRecorder::Messages().size(), 1u);
  EXPECT_EQ(MessageRecorder::Messages()[0], "No complete Contours with this Resolution");
  ExpectSortedPermutation(key_, height_, NumberOfAllObjectsToSort);
}

TEST_F(HeightSortTest, FullGridInNaturalOrderSortsCompletely) {
  HeightSort(key_, height_, 241, 241);
  ASSERT_NE(key_, nullptr);
  // 240 x 240 patches, the most the grid can give, still fit under the key limit of 58073. In
  // natural order depth grows along each row, the opposite of the order wanted.
  EXPECT_EQ(NumberOfAllObjectsToSort, 57600);
  ExpectSortedPermutation(key_, height_, NumberOfAllObjectsToSort);
}

}  // namespace
