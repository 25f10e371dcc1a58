// Contour segments and principal curvature crosses of single grid cells,
// drawn into a recording port under a parallel view along +y.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RecordingPortFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/PatchOrnaments.h"
#include "render/Projection.h"
#include "shell/SharedArrays.h"

namespace {

template <typename T>
void Ensure(T*& p) {
  if (p == nullptr) p = new T();
}

class PatchOrnaments : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    Ensure(MySurface);
    Ensure(SurfaceNormalField);
    Ensure(SurfaceNormalFieldM);
    Ensure(FirstBasisFieldE1);
    Ensure(A11_A12_A22Field);
    FocalLengthMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(10.0);
    LookTowardsOriginFrom(0, -10, 0);  // (x, z) lands on pixel (400 + 100 x, 300 - 100 z)
    TheProjection = Orthographic;
    ClipDistance = 1;
    TheSurface = 0;
    TheSurfaceType = ArrayType;
    UResolution = VResolution = 3;
    // A unit square cell in the x-z plane: node (i, j) at (i - 1, 0, j - 1).
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) (*MySurface)(i, j) = vector{double(i - 1), 0, double(j - 1)};
    WantsContourSegments = true;
    WantsPrincipalCurvatureFields = true;
    MM = 0;
  }
  void TearDown() override {
    WantsContourSegments = WantsPrincipalCurvatureFields = false;
    RecordingPortTest::TearDown();
  }
  // Node normals whose view components at the corners (1,1), (2,1), (2,2),
  // (1,2) are the given values.
  void SetViewComponents(double d1, double d2, double d3, double d4) {
    const vector v = ViewDirection;
    (*SurfaceNormalField)(1, 1) = ScalarTimesVector(d1, v);
    (*SurfaceNormalField)(2, 1) = ScalarTimesVector(d2, v);
    (*SurfaceNormalField)(2, 2) = ScalarTimesVector(d3, v);
    (*SurfaceNormalField)(1, 2) = ScalarTimesVector(d4, v);
  }
  static vector ScalarTimesVector(double a, const vector& v) { return vector{a * v.X, a * v.Y, a * v.Z}; }
};

TEST_F(PatchOrnaments, ContourSegmentOfACellByItsViewComponents) {
  struct Case {
    double d1, d2, d3, d4;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      // Edges 1 and 3 change sign halfway: the segment runs across at x = 0.5.
      {1, -1, -1, 1, {"MoveTo 450 300", "LineTo 450 200"}},
      // Edges 1 and 4: corner (1,1) alone in front, crossings at a quarter.
      {3, -1, -1, -1, {"MoveTo 475 300", "LineTo 400 225"}},
      {0, -1, -1, 1, {}},     // a corner exactly 0
      {1, 2, 3, 4, {}},       // no sign change
      {1, -1, 1, -1, {}},     // saddle: every edge changes sign
  };
  for (const Case& c : cases) {
    SetViewComponents(c.d1, c.d2, c.d3, c.d4);
    port_.ClearLog();
    DrawContourSegment(1, 1);
    EXPECT_EQ(port_.Log, c.log) << c.d1 << " " << c.d2 << " " << c.d3 << " " << c.d4;
  }
}

TEST_F(PatchOrnaments, ContourSegmentLiftedByMmAndNoneBeyondTheLastGridLine) {
  SetViewComponents(1, -1, -1, 1);
  // The node normal at (1,1) is ViewDirection (+y here), so mm moves along y
  // only; lift instead along z by turning the corner normal.
  (*SurfaceNormalField)(1, 1) = vector{0, 1, 1};
  MM = 50;  // 0.5 along (0, 1, 1): half a unit up in z
  DrawContourSegment(1, 1);
  ASSERT_EQ(port_.Log.size(), 2u);
  EXPECT_EQ(port_.Log[0], "MoveTo 450 250");
  EXPECT_EQ(port_.Log[1], "LineTo 450 150");
  port_.ClearLog();
  DrawContourSegment(3, 1);
  DrawContourSegment(1, 3);
  WantsContourSegments = false;
  DrawContourSegment(1, 1);
  EXPECT_TRUE(port_.Log.empty());
}

TEST_F(PatchOrnaments, CurvatureCrossAlongTheFrameOrNoneNearUmbilics) {
  // Cell (1,1): centre (0.5, 0, 0.5), diagonal sqrt 2, half length sqrt 2 / 4.
  (*SurfaceNormalFieldM)(1, 1) = vector{0, -1, 0};
  const double r = std::sqrt(0.5);
  (*FirstBasisFieldE1)(1, 1) = vector{r, 0, r};  // e2 = n x e1 = (-r, 0, r)
  struct Case {
    vector a;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      // a12 = 0: strokes along e1 and e2, half length sqrt 2 / 4.
      {{2, 0, 1}, {"MoveTo 475 225", "LineTo 425 275", "MoveTo 425 225", "LineTo 475 275"}},
      {{1, 0, 1}, {"MoveTo 475 225", "LineTo 425 275", "MoveTo 425 225", "LineTo 475 275"}},
      // a12 != 0 and nearly umbilic: nothing.
      {{1, 1e-4, 1}, {}},
      // A cylinder's shape operator turned by 45 degrees: one stroke along
      // e1 + e2 (vertical), one along e2 - e1 (horizontal).
      {{0.5, 0.5, 0.5}, {"MoveTo 450 215", "LineTo 450 285", "MoveTo 415 250", "LineTo 485 250"}},
  };
  for (const Case& c : cases) {
    (*A11_A12_A22Field)(1, 1) = c.a;
    port_.ClearLog();
    DrawPrincipalCurvatureFields(1, 1);
    EXPECT_EQ(port_.Log, c.log) << c.a.X << " " << c.a.Y << " " << c.a.Z;
  }
  WantsPrincipalCurvatureFields = false;
  port_.ClearLog();
  DrawPrincipalCurvatureFields(1, 1);
  EXPECT_TRUE(port_.Log.empty());
}

}  // namespace
