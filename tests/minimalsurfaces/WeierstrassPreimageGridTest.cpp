// The pre-image grids: even spacing with exact corners, and the partitioned
// grid read from the line coordinates.
#include "minimalsurfaces/WeierstrassPreimageGrid.h"

#include <gtest/gtest.h>

#include <memory>

#include "math/MyGlobalsResolutions.h"
#include "math/MyTypes.h"
#include "minimalsurfaces/WeierstrassDatum.h"

namespace {

// Runs the two pre-image grid builders and compares the nodes with values known beforehand. The
// builders take no arguments: they read ranges, resolutions and line coordinates from globals and
// write through PreImageComplexGrid. SetUp therefore points that global at a grid owned by the
// fixture, and TearDown puts the pointer, ranges and resolutions back.
class PreimageGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = PreImageComplexGrid;
    PreImageComplexGrid = grid_.get();
    savedRange_[0] = UMin, savedRange_[1] = UMax, savedRange_[2] = VMin, savedRange_[3] = VMax;
    savedRes_[0] = UResolution, savedRes_[1] = VResolution;
  }
  void TearDown() override {
    PreImageComplexGrid = saved_;
    UMin = savedRange_[0], UMax = savedRange_[1], VMin = savedRange_[2], VMax = savedRange_[3];
    UResolution = savedRes_[0], VResolution = savedRes_[1];
  }
  std::unique_ptr<ComplexGrid> grid_ = std::make_unique<ComplexGrid>();

 private:
  ComplexGrid* saved_ = nullptr;
  double savedRange_[4] = {};
  std::int32_t savedRes_[2] = {};
};

TEST_F(PreimageGrid, StandardGridIsEvenWithExactCorners) {
  // Ranges whose steps are not exact in binary.
  UMin = -0.1, UMax = 0.7, VMin = 0.3, VMax = 3.1415926535898;
  UResolution = 7, VResolution = 13;
  CreateStandardPreimageGrid();
  const ComplexGrid& P = *grid_;
  // The corners are compared exactly, so a last node reached by adding up rounded steps could fail
  // here.
  EXPECT_EQ(P(1, 1).Re, -0.1);
  EXPECT_EQ(P(1, 1).Im, 0.3);
  EXPECT_EQ(P(7, 13).Re, 0.7);
  EXPECT_EQ(P(7, 13).Im, 3.1415926535898);
  EXPECT_EQ(P(7, 1).Re, 0.7);
  EXPECT_EQ(P(1, 13).Im, 3.1415926535898);
  for (int i = 1; i <= 7; ++i) {
    for (int j = 1; j <= 13; ++j) {
      // Seven lines cut the width 0.8 into six steps: i = 4 gives -0.1 + 3 * 0.8 / 6 = 0.3. Inner
      // nodes may differ by rounding.
      EXPECT_NEAR(P(i, j).Re, -0.1 + (i - 1) * 0.8 / 6, 1e-15);
      EXPECT_NEAR(P(i, j).Im, 0.3 + (j - 1) * (3.1415926535898 - 0.3) / 12, 1e-15);
    }
  }
}

TEST_F(PreimageGrid, SpecialGridFollowsTheLineCoordinates) {
  UResolution = 4, VResolution = 3;
  const double u[] = {-2.0, -0.5, 0.0, 3.0}, v[] = {0.0, 0.25, 1.0};
  // The line coordinates count from 1, the local arrays from 0.
  for (int i = 1; i <= 4; ++i) UCoordinates[i] = u[i - 1];
  for (int j = 1; j <= 3; ++j) VCoordinates[j] = v[j - 1];
  CreateSpecialPreimageGrid();
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j) {
      EXPECT_EQ((*grid_)(i, j).Re, u[i - 1]);
      EXPECT_EQ((*grid_)(i, j).Im, v[j - 1]);
    }
}

}  // namespace
