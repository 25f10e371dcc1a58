// Grid lines through partition points, line concentration and the
// nearest-to-zero searches of the integration grid.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "math/MyGlobalsResolutions.h"
#include "minimalsurfaces/WeierstrassDatum.h"

namespace {

class Partition : public ::testing::Test {
 protected:
  void SetUp() override {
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
    const std::int32_t n = static_cast<std::int32_t>(c.points.size()) - 1;
    for (std::int32_t k = 1; k <= n + 1; ++k) d.ItsUDetourPositions[k] = c.points[k - 1];
    d.ReadjustUResolutionAndGridPartition(n);
    EXPECT_EQ(UResolution, c.lines) << c.nominal << " " << n;
    for (std::int32_t k = 1; k <= n + 1; ++k) {
      EXPECT_EQ(d.ItsUDetourIndexArray[k], c.indices[k - 1]) << c.nominal << " " << k;
      EXPECT_NEAR(UCoordinates[d.ItsUDetourIndexArray[k]], c.points[k - 1], 1e-12) << c.nominal << " " << k;
    }
    for (std::int32_t i = 2; i <= UResolution; ++i) EXPECT_GT(UCoordinates[i], UCoordinates[i - 1]) << i;
  }
}

TEST_F(Partition, TheVOperationWritesOnlyVAndNeverPassesTheLimit) {
  WeierstrassDatum d;
  ResolutionFactor = 4;
  Nominal_VResolution = 241;
  Nominal_UResolution = 10;
  UResolution = 17;
  // 726 + 246 steps: more than the longest sub-interval alone can give back.
  d.ItsVDetourPositions[1] = 0, d.ItsVDetourPositions[2] = 3, d.ItsVDetourPositions[3] = 4;
  d.ReadjustVResolutionAndGridPartition(2);
  EXPECT_EQ(VResolution, 241);
  EXPECT_EQ(UResolution, 17);
  EXPECT_EQ(d.ItsVDetourIndexArray[1], 1);
  EXPECT_EQ(d.ItsVDetourIndexArray[3], 241);
  const std::int16_t mid = d.ItsVDetourIndexArray[2];
  EXPECT_GT(mid, 1);
  EXPECT_LT(mid, 241);
  EXPECT_NEAR(VCoordinates[mid], 3.0, 1e-12);
  EXPECT_NEAR(VCoordinates[241], 4.0, 1e-12);
  for (std::int32_t j = 2; j <= 241; ++j) EXPECT_GT(VCoordinates[j], VCoordinates[j - 1]) << j;
}

TEST_F(Partition, ConcentrationKeepsTheEndsAndOrder) {
  WeierstrassDatum d;
  for (std::int32_t choose : {0, 1, 2, 7}) {
    for (std::int32_t i = 1; i <= 21; ++i) UCoordinates[i] = 0.5 * (i - 1);
    d.UConcentrate(15, 5, choose);  // swapped to 5..15
    // Up to the rounding of the program's pi.
    EXPECT_NEAR(UCoordinates[5], 2.0, 1e-12) << choose;
    EXPECT_NEAR(UCoordinates[15], 7.0, 1e-12) << choose;
    EXPECT_EQ(UCoordinates[4], 1.5);
    EXPECT_EQ(UCoordinates[16], 7.5);
    for (std::int32_t i = 6; i <= 15; ++i) EXPECT_GT(UCoordinates[i], UCoordinates[i - 1]) << choose << " " << i;
    const double first = UCoordinates[6] - UCoordinates[5], last = UCoordinates[15] - UCoordinates[14];
    switch (choose) {
      case 0: EXPECT_LT(first, 0.5 * last); break;  // crowded towards I1
      case 1: EXPECT_GT(first, 2.0 * last); break;  // towards I2
      case 2:
        EXPECT_LT(first, 0.5 * (UCoordinates[11] - UCoordinates[10]));
        EXPECT_NEAR(first, last, 1e-12);
        break;
      default: EXPECT_EQ(UCoordinates[10], 4.5);
    }
  }
}

TEST_F(Partition, NearZeroSearchesSkipTheEndsAndPreferTheFirst) {
  WeierstrassDatum d;
  auto pre = std::make_unique<ComplexGrid>();
  auto img = std::make_unique<ComplexGrid>();
  d.ItsPreGrid = pre.get();
  d.ItsIntegrationGrid = img.get();
  UResolution = 6, VResolution = 5;
  const double u[] = {0, 0.0, 3, 1, 2, 1, 0.0};  // ends are 0 but never chosen; 1 ties at 3 and 5
  for (std::int32_t i = 1; i <= 6; ++i) (*pre)(i, 5) = complex{0, u[i]};
  EXPECT_EQ(d.UIndexNearZero(), 3);
  const double v[] = {0, 0.0, 2, 0.5, 0.5, 0.0};
  for (std::int32_t j = 1; j <= 5; ++j) (*img)(6, j) = complex{v[j], 0};
  EXPECT_EQ(d.VIndexNearZero(), 3);
  (*img)(6, 4) = complex{0, 0.25};
  EXPECT_EQ(d.VIndexNearZero(), 4);
}

}  // namespace
